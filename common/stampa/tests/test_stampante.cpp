/*
 * Exercises the print service against a real CUPS queue and through its preview window. The queue
 * tests print a one-page document built around a unique marker, wait for a PDF carrying that
 * marker and read its text back. The other two skip the queue check: one expects an Errore for an
 * unknown printer, the other inspects the preview from inside a dialog handler.
 */
#include "CodaPdf.h"
#include "DialoghiAttesi.h"
#include "Errore.h"
#include "ServizioStampa.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

QString testoPdf(const QString &percorso)
{
    // The "-" makes pdftotext write to standard output. If the tool cannot start, the result is
    // empty and the caller's text check fails.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

Pagine::Documento documento(const QString &titolo, const QString &testo)
{
    Pagine::Documento doc;
    doc.titolo = titolo;
    Pagine::Pagina p;
    p.elementi.push_back(Pagine::Testo{QStringLiteral("t"), {20, 20, 150, 10}, testo, {}, {}, false});
    doc.pagine.push_back(p);
    return doc;
}

QString segnoUnico()
{
    // The process id keeps parallel runs apart, the random part keeps tests of one run apart: pid
    // 4321 and 77 give "kolvex4321x77".
    return QStringLiteral("kolvex%1x%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(1000000));
}

// A job for a named CUPS printer reaches that queue: cups-pdf writes it as a PDF.
TEST(ServizioStampaCups, StampanteConNome)
{
    RICHIEDE_CODA_PDF();
    const QString segno = segnoUnico();
    // The marker is both title and body text: attendiPdf gets it to find the file, testoPdf then
    // proves the content.
    ServizioStampa::stampa(documento(segno, QStringLiteral("Stampa su coda %1").arg(segno)), QStringLiteral("pdf"));
    const QString pdf = attendiPdf(segno);
    ASSERT_FALSE(pdf.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    EXPECT_TRUE(testoPdf(pdf).contains(QStringLiteral("Stampa su coda %1").arg(segno)));
    QFile::remove(pdf);
}

// "(PREDEFINITA)" sends the job to the system default printer.
TEST(ServizioStampaCups, StampantePredefinita)
{
    RICHIEDE_CODA_PDF();
    if (ServizioStampa::stampantePredefinita().isEmpty())
        GTEST_SKIP() << "nessuna stampante predefinita";
    EXPECT_EQ(ServizioStampa::risolvi(QStringLiteral("(PREDEFINITA)")), ServizioStampa::stampantePredefinita());
    // An empty printer name must resolve like the "(PREDEFINITA)" token.
    EXPECT_EQ(ServizioStampa::risolvi(QString()), ServizioStampa::stampantePredefinita());
    // The output is looked for as a PDF, so printing goes on only when the default is that queue;
    // the resolution checks above have run by then.
    if (ServizioStampa::stampantePredefinita() != QStringLiteral("PDF"))
        GTEST_SKIP() << "la predefinita non è la coda PDF";
    const QString segno = segnoUnico();
    ServizioStampa::stampa(documento(segno, QStringLiteral("Predefinita %1").arg(segno)), QStringLiteral("(PREDEFINITA)"));
    const QString pdf = attendiPdf(segno);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(testoPdf(pdf).contains(QStringLiteral("Predefinita %1").arg(segno)));
    QFile::remove(pdf);
}

// A printer that is not installed fails the job with error 482 naming it.
TEST(ServizioStampaCups, StampanteInesistente)
{
    try {
        ServizioStampa::stampa(documento(QStringLiteral("x"), QStringLiteral("x")), QStringLiteral("Nessuna Stampante Così"));
        // Reached only when stampa returns normally.
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), ServizioStampa::ErroreStampante);
        EXPECT_EQ(e.descrizione(), QStringLiteral("La stampante \"Nessuna Stampante Così\" non è installata."));
    }
}

// The preview is a modal print-preview window shown through the dialog service, with the document's pages.
TEST(ServizioStampaCups, Anteprima)
{
    DialoghiAttesi dialoghi;
    // Stays -1 if the handler never runs or an ASSERT leaves it early, since ASSERT returns from
    // the lambda only; the final comparison then fails.
    int pagine = -1;
    dialoghi.gestisci([&](QDialog &d) {
        auto *finestra = qobject_cast<QPrintPreviewDialog *>(&d);
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Anteprima lettera"));
        auto *vista = finestra->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(vista, nullptr);
        // The pages are generated here, before they are counted.
        vista->updatePreview();
        pagine = vista->pageCount();
        d.reject();
    });
    Pagine::Documento doc = documento(QStringLiteral("Anteprima lettera"), QStringLiteral("uno"));
    // A copy of the first page makes the expected count 2.
    doc.pagine.push_back(doc.pagine.front());
    ServizioStampa::anteprima(doc);
    EXPECT_EQ(pagine, 2);
}

} // namespace
