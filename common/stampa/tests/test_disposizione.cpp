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
    bool oltre;  // fits its box at no legible size: runs below it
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
// below a legible size: a text too long for its box at that size goes on the lines it needs, below the box.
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
            EXPECT_NEAR(disp.area.height() * k, altezzaRighe(disp, &d.pdf), 0.01);
            EXPECT_EQ(disp.area.topLeft(), c.area.topLeft());
            EXPECT_EQ(disp.area.width(), c.area.width());
            continue;
        }
        if (!c.aCapo) {
            EXPECT_LE(disp.righe.size(), 2);
        }
        EXPECT_LE(altezzaRighe(disp, &d.pdf), c.area.height() * k + 0.01);
        EXPECT_EQ(disp.area, c.area);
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

// Printed and read back, every word of every text lies whole inside its box, or below it for a text that runs over.
TEST(DisposizioneTesti, InteriNelPdf)
{
    Pagine::Documento doc;
    doc.titolo = QStringLiteral("Prova");
    // One page per text, so that a text running below its box meets no other.
    for (const Caso &c : Casi) {
        Pagine::Pagina pagina;
        pagina.elementi.push_back(testo(c));
        doc.pagine.push_back(pagina);
    }
    CatturaStampe cattura;
    ServizioStampa::stampa(doc, QString());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    for (const Caso &c : Casi) {
        EXPECT_TRUE(cattura.lavori()[0].interoDoveDisegnato(testo(c)))
            << c.testo << "\n" << cattura.lavori()[0].testo().toStdString();
        if (c.oltre) {
            EXPECT_FALSE(cattura.lavori()[0].interoNelRiquadro(QString::fromUtf8(c.testo), c.area)) << c.testo;
        }
    }
}

} // namespace
