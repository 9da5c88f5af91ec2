/*
 * Starts the program: sets up the application, fills a Programma with its folder and its links to
 * the system, registers the libraries, shows the splash and runs the event loop. The links are
 * function members, so other code can be put in their place.
 */
#include "Avvio.h"
#include "Librerie.h"
#include "ui/DefaultPrinterSwitch.h"
#include "Programma.h"
#include "Sistema.h"
#include "ui/LocaleItaliano.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QProcess>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(redizovov::Programma::titolo());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(RIVIRERIV_VERSIONE_MAGGIORE)
                                            .arg(RIVIRERIV_VERSIONE_MINORE)
                                            .arg(RIVIRERIV_VERSIONE_REVISIONE));
    QApplication::setDesktopFileName(QStringLiteral("kolvopc"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/rivireriv/kolvopc.png")));
    LocaleItaliano::installa(app);

    redizovov::Programma programma;
    programma.cartella = Sistema::cartellaDati();
    // Creates the data folder, with its parents, before the settings path is used below.
    QDir().mkpath(programma.cartella);
    programma.programmaImpostazione = redizovov::cercaProgrammaImpostazione();
    // Queued, so the call returns first, and a request made before exec() still takes effect once
    // the loop runs.
    programma.termina = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    programma.avvia = [](const QString &eseguibile) { return QProcess::startDetached(eseguibile, {}); };
    programma.apriIndirizzo = [](const QUrl &indirizzo) { return QDesktopServices::openUrl(indirizzo); };
    DefaultPrinterSwitch(programma.percorsoFileIni()).ripristina();

    redizovov::RegistraLibrerie();

    // Lives on the stack until exec() returns, and is destroyed before programma.
    redizovov::Avvio avvio(programma);
    avvio.mostraSplash();
    return app.exec();
}
