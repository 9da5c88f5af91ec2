#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Test programs run their windows offscreen, in the Italian locale the suite uses.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
