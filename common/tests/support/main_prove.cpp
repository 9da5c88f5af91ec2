#include "RegistroErrori.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Test programs run their windows offscreen, in the Italian locale the suite
// uses, with the error log in a folder of their own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    QTemporaryDir cartellaRegistro;
    RegistroErrori::impostaCartella(cartellaRegistro.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
