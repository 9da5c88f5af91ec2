#include "CatturaStampe.h"
#include "Disegno.h"
#include "ServizioStampa.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Pagine::Carattere carattere(const char *famiglia, double punti, bool grassetto = false)
{
    Pagine::Carattere c;
    c.famiglia = QString::fromLatin1(famiglia);
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

struct Caso {
    const char *testo;
    QRectF area;
    Pagine::Carattere carattere;
    Pagine::Allineamento allineamento;
    bool aCapo;
    bool oltre;  // fits its box at no legible size: runs over it
};

// Names as long as their columns allow, in the boxes of the printed note and of a pre-printed form.
const Caso Casi[] = {
    {"Niccolò D'Amico", {102, 6, 19, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false, false},
    {"BEVANDE IN BOTTIGLIA", {174, 69, 18, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false, true},
    {"GENERI ALIMENTARI CONFEZIONATI", {174, 69, 18, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro,
     false, true},
    {"CON", {2, 104, 5, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false, false},
    {"ASSICURAZIONE MERCE TRASPORTATA", {8, 104, 37, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Sinistra,
     false, true},
    {"AUTOTRASPORTI NICCOLÒ D'AMICO & FIGLI S.R.L. - DEPOSITO DI SAN GIULIANO", {15, 40, 80, 5},
     carattere("Courier New", 11, true), Pagine::Allineamento::Sinistra, false, true},
    {"Consegnare al piano terzo, citofonare Rossi; merce fragile: non capovolgere, non sovrapporre ai bancali "
     "e avvisare il destinatario un'ora prima dell'arrivo.",
     {77, 92, 95, 6}, carattere("Arial", 8.25), Pagine::Allineamento::Sinistra, true, false},
};

// The device the PDFs are written on (see ServizioStampa::salvaPdf).
struct Dispositivo {
    QTemporaryDir cartella;
    QPdfWriter pdf{cartella.filePath(QStringLiteral("misure.pdf"))};
    Dispositivo() { pdf.setResolution(600); }
    double unitaPerMm() const { return pdf.logicalDpiX() / 25.4; }
};

Pagine::Testo testo(const Caso &c)
{
    return Pagine::Testo{QStringLiteral("t"), c.area, QString::fromUtf8(c.testo), c.carattere, c.allineamento, c.aCapo};
}

// Height of the lines laid out, in device units.
double altezzaRighe(const Pagine::Disposizione &disp, const QPaintDevice *d)
{
    const QFontMetricsF m(disp.carattere, d);
    return m.lineSpacing() * double(disp.righe.size() - 1) + m.height();
}

// A text that fits its box is left as it is; one that does not is made smaller, and wrapped on a second line when
// that keeps it larger, so that every line lies inside the box and the lines together are the whole text. Never
// below a legible size: a text too long for its box at that size goes on the lines it needs, over the box.
TEST(DisposizioneTesti, InteriNelRiquadro)
{
    Dispositivo d;
    const double k = d.unitaPerMm();
    for (const Caso &c : Casi) {
        const Pagine::Testo t = testo(c);
        const Pagine::Disposizione disp = Pagine::disponi(t, &d.pdf, k);
        const QFontMetricsF m(disp.carattere, &d.pdf);
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(disp.righe.join(u' '), t.testo);
        EXPECT_LE(disp.carattere.pointSizeF(), c.carattere.punti);
        EXPECT_GE(disp.carattere.pointSizeF(), 6.0);
        EXPECT_EQ(disp.carattere.bold(), c.carattere.grassetto);
        for (const QString &riga : disp.righe)
            EXPECT_LE(m.horizontalAdvance(riga), c.area.width() * k + 0.01) << riga.toStdString();
        if (c.oltre) {
            EXPECT_EQ(disp.carattere.pointSizeF(), Pagine::CorpoMinimo);
            EXPECT_GE(disp.righe.size(), 2);
            EXPECT_GT(altezzaRighe(disp, &d.pdf), c.area.height() * k);
            // Set closer than usual, and no closer than 1.2 times the size.
            EXPECT_LE(disp.passo * k, m.lineSpacing() + 0.01);
            EXPECT_NEAR(disp.passo, qMin(m.lineSpacing() / k, 6 * 1.2 * 25.4 / 72), 1e-9);
            EXPECT_NEAR(disp.area.height(),
                        qMax(c.area.height(), disp.passo * double(disp.righe.size() - 1) + m.height() / k), 1e-9);
            EXPECT_NEAR(disp.area.center().y(), c.area.center().y(), 1e-9);
            EXPECT_EQ(disp.area.left(), c.area.left());
            EXPECT_EQ(disp.area.width(), c.area.width());
            continue;
        }
        if (!c.aCapo) {
            EXPECT_LE(disp.righe.size(), 2);
        }
        EXPECT_LE(altezzaRighe(disp, &d.pdf), c.area.height() * k + 0.01);
        EXPECT_EQ(disp.area, c.area);
        EXPECT_NEAR(disp.passo * k, m.lineSpacing(), 1e-9);
        // A whole size larger would not fit: the text is no smaller than it must be.
        if (disp.carattere.pointSizeF() < c.carattere.punti) {
            QFont grande = disp.carattere;
            grande.setPointSizeF(qMin(disp.carattere.pointSizeF() + 1, c.carattere.punti));
            const QFontMetricsF mg(grande, &d.pdf);
            EXPECT_GT(mg.horizontalAdvance(t.testo), c.area.width() * k) << "una riga entrerebbe più grande";
        }
    }

    // What fits stays at its size on one line; a word wider than its box at the smallest size is broken inside.
    const Pagine::Testo breve{QStringLiteral("t"), {102, 6, 19, 4}, QStringLiteral("MARIO"), carattere("Arial", 8.25),
                              Pagine::Allineamento::Centro, false};
    const Pagine::Disposizione b = Pagine::disponi(breve, &d.pdf, k);
    EXPECT_EQ(b.carattere.pointSizeF(), 8.25);
    EXPECT_EQ(b.righe, QStringList{QStringLiteral("MARIO")});
    Pagine::Testo lungo = breve;
    lungo.area = {0, 0, 5, 4};
    lungo.testo = QStringLiteral("SUPERMERCATI ESPOSITO SRL");
    const Pagine::Disposizione l = Pagine::disponi(lungo, &d.pdf, k);
    EXPECT_EQ(l.carattere.pointSizeF(), Pagine::CorpoMinimo);
    EXPECT_GT(l.righe.size(), 3);
    EXPECT_EQ(l.righe.join(QString()).remove(u' '), QString(lungo.testo).remove(u' '));
    const QFontMetricsF ml(l.carattere, &d.pdf);
    for (const QString &riga : l.righe)
        EXPECT_LE(ml.horizontalAdvance(riga), lungo.area.width() * k + 0.01) << riga.toStdString();
}

// A text that runs over its box goes below it; above it when a line or another text is in the way below; centred on
// its box when both ways are taken. Lines that only border the way (the cell's sides) are no obstacle.
TEST(DisposizioneTesti, OltreDoveCeSpazio)
{
    Dispositivo d;
    const double k = d.unitaPerMm();
    const Pagine::Testo natura{QStringLiteral("LENATU"), {174, 69, 18, 4},
                               QStringLiteral("GENERI ALIMENTARI CONFEZIONATI"), carattere("Arial", 8.25),
                               Pagine::Allineamento::Centro, false};
    const double altezza = Pagine::disponi(natura, &d.pdf, k).area.height();
    ASSERT_GT(altezza, 4.0);
    const auto linea = [](double x1, double y1, double x2, double y2) {
        return Pagine::Elemento(Pagine::Linea{QString(), {x1, y1}, {x2, y2}});
    };
    const auto altro = [](double cima, double alto) {
        return Pagine::Elemento(Pagine::Testo{QStringLiteral("altro"), {174, cima, 20, alto},
                                              QStringLiteral("Natura Merce:"), carattere("Arial", 6),
                                              Pagine::Allineamento::Sinistra, false});
    };
    const Pagine::Elemento lati[] = {linea(173, 61, 173, 99), linea(193, 61, 193, 99)};
    const struct {
        const char *caso;
        std::vector<Pagine::Elemento> altri;
        double cima;
    } casi[] = {
        {"libero", {lati[0], lati[1]}, 69},
        {"linea sotto", {lati[0], lati[1], linea(173, 74, 193, 74)}, 73 - altezza},
        {"didascalia sopra", {lati[0], lati[1], linea(173, 74, 193, 74), altro(73 - altezza - 4, 3.5)}, 73 - altezza},
        {"vuoto sopra", {linea(173, 74, 193, 74), Pagine::Testo{QStringLiteral("altro"), {174, 66, 20, 2}}},
         73 - altezza},
        {"testo sotto", {altro(74, 3.5)}, 73 - altezza},
        {"entrambi", {linea(173, 74, 193, 74), altro(73 - altezza + 0.5, 2)}, 71 - altezza / 2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Pagine::Pagina pagina;
        pagina.elementi.push_back(natura);
        pagina.elementi.insert(pagina.elementi.end(), c.altri.begin(), c.altri.end());
        const auto &t = std::get<Pagine::Testo>(pagina.elementi[0]);
        const Pagine::Disposizione disp = Pagine::disponi(t, pagina, &d.pdf, k);
        EXPECT_NEAR(disp.area.top(), c.cima, 1e-9);
        EXPECT_NEAR(disp.area.height(), altezza, 1e-9);
        EXPECT_EQ(disp.carattere.pointSizeF(), Pagine::CorpoMinimo);
    }
}

// Printed and read back, every word of every text lies whole inside its box, or inside the taller area centred on it
// for a text that runs over.
TEST(DisposizioneTesti, InteriNelPdf)
{
    Pagine::Documento doc;
    doc.titolo = QStringLiteral("Prova");
    // One page per text, so that a text running over its box meets no other.
    for (const Caso &c : Casi) {
        Pagine::Pagina pagina;
        pagina.elementi.push_back(testo(c));
        doc.pagine.push_back(pagina);
    }
    CatturaStampe cattura;
    ServizioStampa::stampa(doc, QString());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    for (const Pagine::Pagina &pagina : lavoro.documento.pagine) {
        const auto &t = std::get<Pagine::Testo>(pagina.elementi.at(0));
        EXPECT_TRUE(lavoro.interoDoveDisegnato(t)) << t.testo.toStdString() << "\n" << lavoro.testo().toStdString();
    }
}

} // namespace
