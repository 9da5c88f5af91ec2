#include "ProcessiLavoratori.h"
#include "RegistroErrori.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Test programs run their windows offscreen, in the Italian locale the suite
// uses, with the error log in a folder of their own. Started as a worker
// process of a test (ProcessiLavoratori), a program does that work instead.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    if (const std::optional<int> codice = ProcessiLavoratori::eseguiSeLavoratore(app.arguments()))
        return *codice;
    QTemporaryDir cartellaRegistro;
    RegistroErrori::impostaCartella(cartellaRegistro.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
