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
};

// Names as long as their columns allow, in the boxes of the printed note and of a pre-printed form.
const Caso Interi[] = {
    {"Niccolò D'Amico", {102, 6, 19, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false},
    {"BEVANDE IN BOTTIGLIA", {174, 69, 18, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false},
    {"CON", {2, 104, 5, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Centro, false},
    {"ASSICURAZIONE MERCE TRASPORTATA", {8, 104, 37, 4}, carattere("Arial", 8.25), Pagine::Allineamento::Sinistra,
     false},
    {"AUTOTRASPORTI NICCOLÒ D'AMICO & FIGLI S.R.L. - DEPOSITO DI SAN GIULIANO", {15, 40, 80, 5},
     carattere("Courier New", 11, true), Pagine::Allineamento::Sinistra, false},
    {"Consegnare al piano terzo, citofonare Rossi; merce fragile: non capovolgere, non sovrapporre ai bancali "
     "e avvisare il destinatario un'ora prima dell'arrivo.",
     {77, 92, 95, 6}, carattere("Arial", 8.25), Pagine::Allineamento::Sinistra, true},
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

// A text that fits its box is left as it is; one that does not is made smaller, and wrapped on a second line when
// that keeps it larger, so that every line lies inside the box and the lines together are the whole text.
TEST(DisposizioneTesti, InteriNelRiquadro)
{
    Dispositivo d;
    const double k = d.unitaPerMm();
    for (const Caso &c : Interi) {
        const Pagine::Testo t = testo(c);
        const Pagine::Disposizione disp = Pagine::disponi(t, &d.pdf, k);
        const QFontMetricsF m(disp.carattere, &d.pdf);
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(disp.righe.join(u' '), t.testo);
        EXPECT_LE(disp.carattere.pointSizeF(), c.carattere.punti);
        EXPECT_GE(disp.carattere.pointSizeF(), Pagine::CorpoMinimo);
        EXPECT_EQ(disp.carattere.bold(), c.carattere.grassetto);
        if (!c.aCapo) {
            EXPECT_LE(disp.righe.size(), 2);
        }
        if (disp.righe.size() > 1) {
            EXPECT_LE(m.lineSpacing() * double(disp.righe.size() - 1) + m.height(), c.area.height() * k + 0.01);
        }
        for (const QString &riga : disp.righe)
            EXPECT_LE(m.horizontalAdvance(riga), c.area.width() * k + 0.01) << riga.toStdString();
        // A whole size larger would not fit: the text is no smaller than it must be.
        if (disp.carattere.pointSizeF() < c.carattere.punti) {
            QFont grande = disp.carattere;
            grande.setPointSizeF(qMin(disp.carattere.pointSizeF() + 1, c.carattere.punti));
            const QFontMetricsF mg(grande, &d.pdf);
            EXPECT_GT(mg.horizontalAdvance(t.testo), c.area.width() * k) << "una riga entrerebbe più grande";
        }
    }

    // What fits stays at its size on one line; what fits at no size is cut at the smallest.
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
    EXPECT_EQ(l.righe, QStringList{lungo.testo});
}

// Printed and read back, every word of every text lies whole inside its box.
TEST(DisposizioneTesti, InteriNelPdf)
{
    Pagine::Documento doc;
    doc.titolo = QStringLiteral("Prova");
    Pagine::Pagina pagina;
    for (const Caso &c : Interi)
        pagina.elementi.push_back(testo(c));
    doc.pagine = {pagina};
    CatturaStampe cattura;
    ServizioStampa::stampa(doc, QString());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    for (const Caso &c : Interi)
        EXPECT_TRUE(cattura.lavori()[0].interoNelRiquadro(QString::fromUtf8(c.testo), c.area))
            << c.testo << "\n" << cattura.lavori()[0].testo().toStdString();
}

} // namespace
