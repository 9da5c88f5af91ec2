/*
 * Writes documents as PDF and reads them back: testoPdf gives the text, pdfinfo the page count,
 * title and sheet size. A two-page sample document feeds these checks, and some tests change their
 * copy of it first. The rest covers Code 39 encoding, the recording of print and preview jobs, and
 * the names that stand for the default printer.
 */
#include "CatturaStampe.h"
#include "CodiceBarre.h"
#include "Errore.h"
#include "ServizioStampa.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs pdfinfo and returns its output, waiting at most 30 seconds. If the program cannot start,
// the result is empty and the checks that search it fail.
QString infoPdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returned by value, so a test can change its copy without affecting the others. The euro sign
// exercises text outside ASCII, and the barcode data holds no asterisks.
Pagine::Documento documentoDiProva()
{
    Pagine::Documento doc;
    doc.titolo = QStringLiteral("Prova PDF");
    Pagine::Pagina p1;
    p1.elementi.push_back(Pagine::Testo{QStringLiteral("a"), {20, 20, 120, 8}, QStringLiteral("Lettera di Vettura 1.234,50 €"), {}, {}, false});
    p1.elementi.push_back(Pagine::Riquadro{QStringLiteral("b"), {10, 10, 190, 100}});
    p1.elementi.push_back(Pagine::Linea{QStringLiteral("c"), {10, 50}, {200, 50}});
    p1.elementi.push_back(Pagine::CodiceBarre39{QStringLiteral("d"), {20, 60, 90, 17}, QStringLiteral("0112342024"), {}, true});
    Pagine::Pagina p2;
    p2.elementi.push_back(Pagine::Testo{QStringLiteral("a"), {20, 20, 120, 8}, QStringLiteral("Seconda pagina"), {}, {}, false});
    doc.pagine = {p1, p2};
    return doc;
}

// A document written as PDF reads back with its texts, the barcode's text and its pages.
TEST(ServizioStampaPdf, TestiEPagine)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("prova.pdf"));
    ServizioStampa::salvaPdf(documentoDiProva(), percorso);
    const QString testo = CatturaStampe::testoPdf(percorso);
    EXPECT_TRUE(testo.contains(QStringLiteral("Lettera di Vettura 1.234,50 €"))) << testo.toStdString();
    // The asterisks are the Code 39 start and stop signs, added on writing; the data is just the
    // ten digits.
    EXPECT_TRUE(testo.contains(QStringLiteral("*0112342024*"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Seconda pagina")));
    const QString info = infoPdf(percorso);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Prova PDF")));
    // The sample sets no format and comes out as A4: 210 mm / 25.4 * 72 = 595.28 pt wide. Either
    // the decimal or the rounded form is accepted.
    EXPECT_TRUE(info.contains(QStringLiteral("595.2")) || info.contains(QStringLiteral("595 x 842"))) << info.toStdString();
}

// A landscape document gets a landscape sheet; a custom form keeps its size.
TEST(ServizioStampaPdf, OrientamentoEFormato)
{
    QTemporaryDir cartella;
    Pagine::Documento doc = documentoDiProva();
    doc.orientamento = QPageLayout::Landscape;
    ServizioStampa::salvaPdf(doc, cartella.filePath(QStringLiteral("o.pdf")));
    EXPECT_TRUE(infoPdf(cartella.filePath(QStringLiteral("o.pdf"))).contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595"))));
    doc.formato = QSizeF(100, 70);
    doc.orientamento = QPageLayout::Landscape;
    // The orientation decides which side is the width: 100 x 70 stays as it is in landscape and
    // becomes 70 x 100 in portrait.
    EXPECT_EQ(doc.dimensioniPagina(), QSizeF(100, 70));
    doc.orientamento = QPageLayout::Portrait;
    EXPECT_EQ(doc.dimensioniPagina(), QSizeF(70, 100));
    ServizioStampa::salvaPdf(doc, cartella.filePath(QStringLiteral("f.pdf")));
    // 70 x 100 mm = 198.4 x 283.5 pt
    EXPECT_TRUE(infoPdf(cartella.filePath(QStringLiteral("f.pdf"))).contains(QRegularExpression(QStringLiteral("Page size:\\s+198[.\\d]* x 283"))));
}

// Code 39 carries digits, capitals and a few signs; anything else fails before printing.
TEST(ServizioStampaPdf, CodiceBarre39)
{
    const Pagine::Barre39 b = Pagine::codifica39(QStringLiteral("0112342024"));
    // 10 characters plus start and stop, 13 modules each with the gaps, 16 per character.
    EXPECT_GT(b.moduli, 150);
    // Five bars per character, start and stop included, give 60. An added check character would
    // make it 65.
    EXPECT_EQ(b.barre.size(), size_t(12 * 5));
    EXPECT_THROW(Pagine::codifica39(QStringLiteral("à")), Errore);

    Pagine::Documento doc = documentoDiProva();
    // Code 39 has no semicolon, so this one element must stop the whole document.
    doc.pagine[0].elementi.push_back(Pagine::CodiceBarre39{QStringLiteral("e"), {0, 0, 50, 10}, QStringLiteral("a;b"), {}, true});
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("no.pdf"));
    try {
        ServizioStampa::salvaPdf(doc, percorso);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
    }
    // The failure must leave no file at the path, even though the other elements can be printed.
    EXPECT_FALSE(QFile::exists(percorso));
}

// The capture records each job with its printer as asked, and its PDF.
TEST(ServizioStampaPdf, CatturaDeiLavori)
{
    CatturaStampe cattura;
    // Two copies make one job with copie at 2, so the list below holds two jobs, not three.
    ServizioStampa::stampa(documentoDiProva(), QStringLiteral("Ufficio"), 2);
    ServizioStampa::anteprima(documentoDiProva());
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QStringLiteral("Ufficio"));
    EXPECT_EQ(cattura.lavori()[0].dati.copie, 2);
    EXPECT_EQ(cattura.lavori()[1].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    EXPECT_TRUE(cattura.lavori()[1].testo().contains(QStringLiteral("Seconda pagina")));
}

// "(Predefinita)" in any case and an empty name both mean the default printer.
TEST(ServizioStampaPdf, NomiDellaPredefinita)
{
    // Letter case and surrounding spaces do not count.
    for (const QString &n : {QString(), QStringLiteral("(Predefinita)"), QStringLiteral("(PREDEFINITA)"),
                             QStringLiteral(" (predefinita) ")})
        EXPECT_TRUE(ServizioStampa::ePredefinita(n)) << n.toStdString();
    EXPECT_FALSE(ServizioStampa::ePredefinita(QStringLiteral("PDF")));
}

} // namespace
