/*
 * Tests the invoice print through the class registry and the IPrtFat interface, from the page
 * model to a real PDF. Each test builds a Fattura, which sets a temporary ini file, header, lines
 * and footer on a new object; then it either reads the pages with pagine() or calls AvviaStampa
 * and looks at the jobs held by a CatturaStampe. The capture must exist before AvviaStampa is
 * called. The last test prints without a capture, so that the job reaches the queue, and reads the
 * resulting file back.
 */
#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "Errore.h"
#include "IniSettings.h"
#include "RegistraDolvane.h"
#include "RegistroClassi.h"
#include "cPrtFat.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stampe {

namespace {

// The result follows the page from top to bottom: for a cell of the table, index 0 is the page's
// first line.
QStringList testiDi(const Pagine::Pagina &p, const char *nome)
{
    QStringList r;
    for (const Pagine::Testo *t : p.testiDi(QString::fromLatin1(nome)))
        r << t->testo;
    return r;
}

QStringList nonVuoti(const QStringList &testi)
{
    QStringList r;
    for (const QString &t : testi)
        if (!t.isEmpty())
            r << t;
    return r;
}

// The text must be a number written with a decimal point, because the result of daTesto is
// dereferenced directly.
Valore numero(const char *testo)
{
    return Valore(*Decimale::daTesto(QString::fromLatin1(testo)));
}

// `n` invoice lines; the first has volume 1234,5, freight 1234,5, 12 storage
// days; the others zeros where a zero prints blank.
Recordset righe(int n)
{
    const QStringList colonne{"DataRifMitt", "RifMitt", "Mittente", "Destinatario", "Note",     "Destinazione",
                              "ProvDest",    "colli",   "peso",     "Volume",       "Nolo",     "CodVarie",
                              "Varie",       "Giacenza", "GGGiac",  "GiacDirFis"};
    std::vector<std::vector<Valore>> r;
    for (int i = 1; i <= n; ++i) {
        const bool prima = i == 1;
        r.push_back({Valore(QDate(2025, 3, i % 28 + 1)), Valore(QStringLiteral("RIF-%1").arg(i)),
                     Valore(QStringLiteral("MITTENTE %1").arg(i)), Valore(QStringLiteral("DESTINATARIO %1").arg(i)),
                     Valore(), Valore(QStringLiteral("ROMA")), Valore(QStringLiteral("RM")), Valore(2),
                     numero("10.5"), prima ? numero("1234.5") : numero("0"), prima ? numero("1234.5") : numero("0"),
                     Valore(prima ? QStringLiteral("F1") : QString()), numero("0"),
                     prima ? numero("30") : numero("0"), Valore(prima ? 12 : 0), prima ? numero("5") : numero("0")});
    }
    return Recordset(colonne, std::move(r));
}

struct Fattura {
    // Declared first so that the folder, which holds the ini file, is removed after the object
    // that was given its path.
    QTemporaryDir cartella;
    std::unique_ptr<IPrtFat> oggetto;

    // spedizioni is the count declared in the footer, linee the number of records; a test makes
    // them differ to get incomplete data.
    explicit Fattura(int spedizioni, int linee, const QString &intestazioneFattura = QStringLiteral("Nr. 12 del 31/03/2025"))
    {
        RegistraDolvane();
        oggetto = RegistroClassi::crea<IPrtFat>(QStringLiteral("Dolvane.cPrtFat"));
        const QString ini = cartella.filePath(QStringLiteral("imp"));
        IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("CaptionLbl1"), QStringLiteral("TRASPORTI SRL"));
        IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("CaptionLbl4"), QStringLiteral("P.IVA 0123"));
        oggetto->setPercorsoFileIni(ini);
        oggetto->setDatiIntestazione({QStringLiteral("BIANCHI SPA"), QStringLiteral("VIA TORINO 8"),
                                      QStringLiteral("20123 MILANO MI"), QVariant(), intestazioneFattura,
                                      QStringLiteral("1"), QStringLiteral("RIMESSA DIRETTA"), QVariant(), QString()});
        oggetto->DatiDaStampare(righe(linee));
        // Amounts are passed as texts with a decimal point, and the page must show them in Italian
        // form: 1011.88 becomes 1.011,88.
        oggetto->setDatiPiePagina({spedizioni, QStringLiteral("262.5"), 50, QStringLiteral("12.3"), 0,
                                   QStringLiteral("4.5"), QStringLiteral("1011.88"), 22, QStringLiteral("222.62"),
                                   QStringLiteral("1234.50")});
        oggetto->setDescrizioneCampoLibero(QStringLiteral("BANCA D'APPOGGIO"));
    }

    // pagine() is reached on the concrete class; the cast to a reference throws std::bad_cast if
    // the registry built another one.
    Pagine::Documento pagine() const { return dynamic_cast<cPrtFat &>(*oggetto).pagine(); }
};

// 25 lines: three landscape pages "1 di 3" to "3 di 3" with 10, 10 and 5
// lines, the totals on the last only; the cells through their patterns, a
// zero blank.
TEST(PrtFat, PagineDellaFattura)
{
    Fattura f(25, 25);
    const Pagine::Documento d = f.pagine();
    EXPECT_EQ(d.orientamento, QPageLayout::Landscape);
    ASSERT_EQ(d.pagine.size(), 3u);
    const int lineePerPagina[] = {10, 10, 5};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Pagine::Pagina &p = d.pagine[i];
        EXPECT_EQ(testiDi(p, "lblPagina"), QStringList{QStringLiteral("%1 di 3").arg(i + 1)});
        // Ten cells even on the third page, where five rows are blank; the next check counts the
        // filled ones.
        EXPECT_EQ(testiDi(p, "lblData").size(), 10);
        EXPECT_EQ(nonVuoti(testiDi(p, "lblData")).size(), lineePerPagina[i]);
        EXPECT_EQ(testiDi(p, "lblRagioneSociale"), QStringList{QStringLiteral("BIANCHI SPA")});
        EXPECT_EQ(testiDi(p, "lblPartitaIva"), QStringList{QString()});
        EXPECT_EQ(testiDi(p, "lblDitta1"), QStringList{QStringLiteral("TRASPORTI SRL")});
        EXPECT_EQ(testiDi(p, "lblCampoLibero"), QStringList{QStringLiteral("BANCA D'APPOGGIO")});
        EXPECT_EQ(testiDi(p, "lblTotFatt"), QStringList{i == 2 ? QStringLiteral("€  1.234,50") : QString()});
        EXPECT_EQ(testiDi(p, "lblImponibile"), QStringList{i == 2 ? QStringLiteral("1.011,88") : QString()});
        EXPECT_EQ(testiDi(p, "lblTotSped"), QStringList{i == 2 ? QStringLiteral("25") : QString()});
    }
    const Pagine::Pagina &prima = d.pagine[0];
    EXPECT_EQ(testiDi(prima, "lblRif").at(0), QStringLiteral("RIF-1"));
    EXPECT_EQ(testiDi(prima, "lblImpGiac").at(0), QStringLiteral("gg.12"));
    // Volume and freight have the same value, 1234.5, but of the two only the freight gets the
    // thousands separator.
    EXPECT_EQ(testiDi(prima, "lblVolume").at(0), QStringLiteral("1234,50"));
    EXPECT_EQ(testiDi(prima, "lblNolo").at(0), QStringLiteral("1.234,50"));
    EXPECT_EQ(testiDi(prima, "lblTot").at(0), QStringLiteral("30,00"));
    EXPECT_EQ(testiDi(prima, "lblFisGiac").at(0), QStringLiteral("5,00"));
    EXPECT_EQ(testiDi(prima, "lblVarie").at(0), QStringLiteral("F1"));
    EXPECT_EQ(testiDi(prima, "lblVarImp").at(0), QString());
    EXPECT_EQ(testiDi(prima, "lblPeso").at(0), QStringLiteral("10,5"));
    // Index 1 is the second line, whose zero amounts, null note and zero storage days must print
    // blank.
    for (const char *vuota : {"lblImpGiac", "lblVolume", "lblNolo", "lblTot", "lblFisGiac", "lblVarie", "lblNote"})
        EXPECT_EQ(testiDi(prima, vuota).at(1), QString()) << vuota;
    EXPECT_EQ(testiDi(d.pagine[2], "lblRif").at(4), QStringLiteral("RIF-25"));
    EXPECT_EQ(testiDi(d.pagine[2], "lblRif").at(5), QString());
}

// Values that cannot make the whole invoice send nothing and raise an error to
// the caller; no line to print sends nothing and says nothing.
TEST(PrtFat, DatiIncompleti)
{
    CatturaStampe cattura;
    {
        // The footer declares 30 lines while 25 exist.
        Fattura f(30, 25);
        EXPECT_THROW(f.oggetto->AvviaStampa(), Errore);
    }
    {
        Fattura f(25, 25);
        f.oggetto->setDatiIntestazione({QStringLiteral("BIANCHI SPA")});
        EXPECT_THROW(f.oggetto->AvviaStampa(), Errore);
    }
    {
        Fattura f(25, 25);
        // Three footer values are given where the page has ten.
        f.oggetto->setDatiPiePagina({25, 1, 2});
        EXPECT_THROW(f.oggetto->AvviaStampa(), Errore);
    }
    {
        Fattura f(0, 25);
        f.oggetto->AvviaStampa();
    }
    // Checked once for the four cases above; the invoice of 11 lines then shows that the capture
    // does record a job, with 10 lines on one page and 1 on the next.
    EXPECT_TRUE(cattura.lavori().empty());
    Fattura f(11, 11);
    f.oggetto->AvviaStampa();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].documento.pagine.size(), 2u);
}

// The printer is the one of exactly that device name; any other name, or
// "(Predefinita)", sends the pages to the default printer.
TEST(PrtFat, StampanteDelNome)
{
    RICHIEDE_CODA_PDF();
    CatturaStampe cattura;
    // An empty expected name stands for the default printer; the lower-case pdf falls there
    // because the match heeds case.
    for (const auto &[nome, attesa] : {std::pair{"PDF", "PDF"}, {"pdf", ""}, {"(Predefinita)", ""}, {"Nessuna", ""}}) {
        SCOPED_TRACE(nome);
        // Without this the jobs of the earlier names would still be counted in the size check.
        cattura.svuota();
        Fattura f(3, 3);
        f.oggetto->setNomeDispositivoStampa(QString::fromLatin1(nome));
        f.oggetto->AvviaStampa();
        ASSERT_EQ(cattura.lavori().size(), 1u);
        EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Stampante);
        EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QString::fromLatin1(attesa));
    }
}

// Through the real queue "PDF": three landscape sheets that read back.
TEST(PrtFat, SullaCodaCups)
{
    RICHIEDE_CODA_PDF();
    // The random mark is printed in the invoice box, so attendiPdf can tell this run's file from
    // others.
    const QString segno = QStringLiteral("kolvexfat%1").arg(QRandomGenerator::global()->bounded(100000000));
    Fattura f(25, 25, segno);
    f.oggetto->setNomeDispositivoStampa(QStringLiteral("PDF"));
    f.oggetto->AvviaStampa();
    const QString pdf = attendiPdf(segno);
    ASSERT_FALSE(pdf.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    const QString testo = CatturaStampe::testoPdf(pdf);
    EXPECT_EQ(testo.count(u'\f'), 3) << testo.toStdString();
    for (const char *atteso : {"1 di 3", "2 di 3", "3 di 3", "1.234,50", "gg.12", "1234,50", "RIF-25", "BIANCHI SPA"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    // The number of spaces between the euro sign and the amount may change in the extracted text,
    // so one or more are accepted.
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("€ +1\\.234,50")))) << testo.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    const QString dimensioni = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(dimensioni);
    ASSERT_TRUE(m.hasMatch()) << dimensioni.toStdString();
    // A landscape sheet, or its content turned on a portrait one (as the queue's filters may hand it over):
    // the lines of text run along the long side.
    bool girata = false;
    // A word printed upright is wider than tall; a taller one means the text was turned by a
    // quarter.
    for (const CatturaStampe::Parola &p : CatturaStampe::paroleDelPdf(pdf))
        if (p.testo == QStringLiteral("DESTINATARIO") && p.area.height() > p.area.width())
            girata = true;
    EXPECT_TRUE(m.captured(1).toDouble() > m.captured(2).toDouble() || girata) << dimensioni.toStdString();
    QFile::remove(pdf);
}

} // namespace

} // namespace stampe
