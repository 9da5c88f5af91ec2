#pragma once

#include <QString>

namespace impostazione {

// The server the program works on: the ODBC data source Kolvex when there is
// one, else the connection string of the settings file, else port 3306 and
// the user root. Server and password are taken from page 0 at each step.
struct DatiDSN {
    static QString nomeOrigine() { return QStringLiteral("Kolvex"); }

    QString nome = nomeOrigine();  // the name shown: a DSN value of the data source, else Kolvex
    QString server;
    int porta = 3306;
    QString utente = QStringLiteral("root");
    QString password;
    QString database;

    // Fills the record from the data source Kolvex; false when it has no values.
    bool LeggiDatiDSN();
    // The data source, else [DataBase] Stringa of the settings file.
    static DatiDSN leggi(const QString &percorsoFileIni);

    // DRIVER={MariaDB Unicode};SERVER=…;PORT=…;DATABASE=…;UID=…;PWD=…;OPTION=3,
    // without PWD when the password is empty, and then without UID too when the
    // user is root.
    QString stringaConnessione(const QString &nomeDatabase) const;

    // Writes the data source Kolvex with this record (database included) and
    // lists it under the user's data sources.
    void ScriviOrigineDati() const;
};

} // namespace impostazione
