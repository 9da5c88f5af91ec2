#pragma once

class QCoreApplication;

// The programs run in Italian whatever the system locale: QLocale(Italian,
// Italy) as default (decimal comma, dd/mm/yyyy) and Qt's own Italian
// translations, so that standard buttons and dialogs read "Sì", "Annulla"...
// Call once after creating the application object. False when the Qt
// translations are not installed (the locale is set anyway).
namespace LocaleItaliano {
bool installa(QCoreApplication &applicazione);
}
