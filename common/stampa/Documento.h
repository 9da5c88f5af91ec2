#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// The page model every print goes through: a document is a list of pages, a
// page a list of texts, lines, boxes, pictures and barcodes placed in
// millimetres from the top-left corner of the sheet. Building a document is
// kept apart from sending it, so its content can be checked without a printer.
namespace Pagine {

struct Carattere {
    QString famiglia = QStringLiteral("Arial");
    double punti = 8.25;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
};

enum class Allineamento { Sinistra, Centro, Destra };

struct Testo {
    QString nome;  // the control that produced it, for checks
    QRectF area;
    QString testo;
    Carattere carattere;
    Allineamento allineamento = Allineamento::Sinistra;
    bool aCapo = false;  // wraps inside its area; otherwise one line, or two when it must (see disponi)
};

struct Linea {
    QString nome;
    QPointF da;
    QPointF a;
    double spessore = 0.2;
};

struct Riquadro {
    QString nome;
    QRectF area;
    double spessore = 0.2;
};

struct Immagine {
    QString nome;
    QRectF area;
    QImage immagine;  // scaled into the area keeping its proportions
};

// Code 39: the bars of `dati` (start and stop characters added when drawn),
// with the text between asterisks printed under the bars when asked.
struct CodiceBarre39 {
    QString nome;
    QRectF area;
    QString dati;
    Carattere carattere;
    bool testoLeggibile = true;
};

using Elemento = std::variant<Testo, Linea, Riquadro, Immagine, CodiceBarre39>;

struct Pagina {
    std::vector<Elemento> elementi;

    // The texts of the page in drawing order (barcodes give their readable text).
    QStringList testi() const;
    // Texts produced by the control `nome`, in drawing order.
    std::vector<const Testo *> testiDi(const QString &nome) const;
    std::vector<const CodiceBarre39 *> codiciBarre() const;
};

struct Documento {
    QString titolo;
    QSizeF formato{210.0, 297.0};  // sheet in portrait, mm
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    std::vector<Pagina> pagine;

    // Width and height of the sheet as the pages are laid out.
    QSizeF dimensioniPagina() const;
    QPageLayout impaginazione() const;
};

// Text printed under a Code 39 barcode.
QString testoLeggibile39(const QString &dati);

} // namespace Pagine
