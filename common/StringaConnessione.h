#pragma once

#include <QList>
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
    // One key=value pair: the key in upper case, the value without its braces,
    // and the pair as it is written.
    struct Voce {
        QString chiave;
        QString valore;
        QString testo;
    };
    static QList<Voce> voci(const QString &stringa);
};
