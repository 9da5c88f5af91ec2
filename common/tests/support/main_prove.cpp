#include "ProcessiLavoratori.h"
#include "RegistroErrori.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Test programs run their windows offscreen, in the Italian locale the suite
// uses, with the error log and the data folder in folders of their own. Started as a worker
// process of a test (ProcessiLavoratori), a program does that work instead.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    // The data folder of the program and of its workers: a folder of its own.
    QTemporaryDir cartellaDati;
    if (qEnvironmentVariableIsEmpty("KOLVOPC_HOME"))
        qputenv("KOLVOPC_HOME", QFile::encodeName(cartellaDati.path()));
    if (const std::optional<int> codice = ProcessiLavoratori::eseguiSeLavoratore(app.arguments()))
        return *codice;
    QTemporaryDir cartellaRegistro;
    RegistroErrori::impostaCartella(cartellaRegistro.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
