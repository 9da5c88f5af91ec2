#pragma once

#include "SalvataggioUnico.h"
#include "TabellaLavoro.h"

#include <QString>

class ErroreDatabase;

namespace spedizioni {

// The travel-sheet save: the sheet built in the workstation's three work
// tables (movements, header, carriers) stored in one "save once" transaction
// under the settings row's lock: the sheet number and the movement numbers
// from the counters, the header, one movement per work-table row in the order
// of their provisional numbers, the carriers and the links, and the work
// table's rows renumbered and marked with the sheet's number (LENRBR), so that
// a saved sheet is told from one still being built.
class SalvataggioFoglio
{
public:
    static inline const QString Tipo = QStringLiteral("FGV");
    static inline const QString Descrizione = QStringLiteral("Errore durante il salvataggio del foglio viaggio");

    struct Tabelle {
        TabellaLavoro movimenti;
        TabellaLavoro testata;
        TabellaLavoro vettori;

        // The workstation's three tables; `percorsoFileIni`: the settings file
        // holding their creation template.
        static Tabelle diPostazione(const QString &percorsoFileIni);
    };

    // `fileSospeso`: where a save whose outcome is unknown is kept until known
    // (SalvataggioUnico), so that the next attempt never stores it twice.
    SalvataggioFoglio(FonteConnessioni fonte, QString fileSospeso = {});

    // One attempt; returns the new sheet's IdBorderau. A lock wait, a deadlock
    // or a server that does not answer leaves everything as it was and rethrows
    // the ErroreDatabase (the attempt may pass later: `passeggero`); empty work
    // tables, a movement without its number and any other failure raise 515,
    // more than 32 767 movements raise 6, everything undone.
    qint64 salva(const Tabelle &tabelle);

    // After the commit: the header and carriers work tables are dropped; a
    // failure is ignored (the sheet stays saved).
    void eliminaTestata(const Tabelle &tabelle);

    static bool passeggero(const ErroreDatabase &e);

private:
    qint64 opera(Connessione &conn, const Tabelle &tabelle);

    SalvataggioUnico m_salvataggio;
};

} // namespace spedizioni
