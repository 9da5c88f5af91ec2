#pragma once

#include <QString>

// The parts of a connection string DRIVER={MariaDB Unicode};SERVER=…;PORT=…;
// DATABASE=…;UID=…;PWD=…;OPTION=3.
struct StringaConnessione {
    QString driver = QStringLiteral("MariaDB Unicode");
    QString server = QStringLiteral("127.0.0.1");
    int porta = 3306;
    QString database;
    QString utente;
    QString password;
    int opzione = 3;

    QString componi() const;
    static StringaConnessione analizza(const QString &stringa);
};
