// Brings company databases to the current schema:
//   aggiorna-schema CARTELLA_MIGRAZIONI DATABASE... < STRINGA_CONNESSIONE
// The connection string comes on standard input, so that its password never
// shows on a command line.
#include "Errore.h"
#include "MigrazioniSchema.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: aggiorna-schema CARTELLA_MIGRAZIONI DATABASE... < STRINGA_CONNESSIONE\n");
        return 2;
    }
    std::string riga;
    std::getline(std::cin, riga);
    const StringaConnessione server = StringaConnessione::analizza(QString::fromStdString(riga));
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    try {
        for (int i = 2; i < argc; ++i) {
            const QString database = QString::fromLocal8Bit(argv[i]);
            const QList<int> applicate = MigrazioniSchema::aggiorna(server, database, cartella);
            const int versione = MigrazioniSchema::versione(server, database);
            if (applicate.isEmpty())
                std::printf("%s: schema alla versione %d\n", qPrintable(database), versione);
            else
                std::printf("%s: schema aggiornato alla versione %d\n", qPrintable(database), versione);
        }
    } catch (const Errore &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.testoMessaggio()));
        return 1;
    }
    return 0;
}
