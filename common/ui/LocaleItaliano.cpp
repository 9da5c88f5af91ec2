/*
 * Sets the Italian default locale, then loads Qt's base translations into a translator owned by
 * the application object.
 */
#include "ui/LocaleItaliano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace LocaleItaliano {

bool installa(QCoreApplication &applicazione)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    auto *traduzioni = new QTranslator(&applicazione);
    if (!traduzioni->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Being a child of the application, the unused translator would otherwise live as long as
        // it does.
        delete traduzioni;
        return false;
    }
    QCoreApplication::installTranslator(traduzioni);
    return true;
}

} // namespace LocaleItaliano
