#pragma once

#include "db/FonteConnessioni.h"

#include <QString>

// The values a library's public class receives from its caller and every
// window of that library reads. One object per library, shared by its windows.
struct ContestoLibreria {
    QString PercorsoDatabase;          // the connection string itself
    QString PercorsoFileIni;           // full path of the settings file `imp`
    QString PercorsoLogoIntestazione;  // heading logo picture
    QString NomeSessione;              // the logged-in user

    // Where every operation of the library takes its connections.
    FonteConnessioni connessioni() const;

    // Folder of the settings file, where listbox.dat and Modelli/ live.
    QString cartellaApplicazione() const;
    QString percorsoListbox() const;
};
