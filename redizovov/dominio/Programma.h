#pragma once

#include "ContestoLibreria.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace redizovov {

// The run of the main program: its folder, the values every window of the
// program reads, and the services that tests replace (ending the program,
// starting another one).
class Programma
{
public:
    static QString titolo() { return QStringLiteral("KolvoPc"); }

    QString cartella;                 // holds imp, logo.bmp, listbox.dat, Modelli/
    QString programmaImpostazione;    // the settings program; empty when not installed

    QString StringaConnessione;       // read from [DataBase] Stringa when the main window loads
    QString UtenteCorrente;           // the user who logged in
    QString StampanteCorrente;        // the printer last chosen in the main window

    // Ends the program (the production run leaves the event loop).
    std::function<void()> termina;
    // Starts a program without waiting for it; false when it cannot start.
    std::function<bool(const QString &programma)> avvia;
    // Opens a web address with the system's handler.
    std::function<bool(const QUrl &indirizzo)> apriIndirizzo;

    QString percorsoFileIni() const;
    // The users follow the folder: each data folder has its own.
    QString percorsoCredenziali() const;
    QString percorsoLogo() const;

    // The values a library class receives: connection, settings file, logo, user.
    ContestoLibreria contestoLibreria() const;
};

// The settings program beside this program or in the build tree, the first
// that exists and can be run; empty when there is none.
QString cercaProgrammaImpostazione();

} // namespace redizovov
