#pragma once

#include "DatabaseDiProva.h"
#include "Programma.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace redizovov {

// A run of the main program on a company database of its own: a folder with
// the settings file pointing at that database, a credential store of its own,
// and services that record what they are asked instead of acting.
class ProgrammaDiProva
{
public:
    explicit ProgrammaDiProva(bool conDatiDemo = false);

    void aggiungiUtente(const QString &utente, const QString &password);
    // Writes [DataBase] Stringa of the settings file.
    void scriviStringa(const QString &stringa);
    // A connection string to a port where no server answers.
    static QString stringaSenzaServer();

    DatabaseDiProva db;
    QTemporaryDir cartella;
    Programma programma;
    int terminazioni = 0;
    QStringList avviati;
    QList<QUrl> indirizzi;
};

} // namespace redizovov
