#pragma once

#include "db/Recordset.h"

#include <QString>
#include <array>
#include <optional>

class Connessione;

namespace borderaux {

class ElencoBorderau;

// The print settings of the settings row a bordereau print reads, at every print.
struct ImpostazioniStampaBorderau {
    QString stampante;  // StampanteFoglioViaggio; empty or "(Predefinita)": the default
    bool anteprima = false;
    bool intestazione = false;
    bool competenze = false;
    bool segnacolli = false;
    bool naturaMerce = false;
    bool riepilogo = false;
    bool righeIndirizzo = false;

    static ImpostazioniStampaBorderau leggi(Connessione &conn);
};

// One company heading line of the settings file's section [Bord].
struct RigaIntestazioneBorderau {
    QString testo;
    QString carattere;                 // empty: the report's own
    std::optional<double> dimensione;  // none: the report's own
    bool grassetto = false;
};

// What the settings file's section [Bord] gives a bordereau print.
struct FileStampaBorderau {
    // NumCopieBordero: empty or not a 16-bit whole number prints one copy.
    int copie = 1;
    std::array<RigaIntestazioneBorderau, 4> righe;

    static FileStampaBorderau leggi(const QString &percorsoIni);
};

// The rows a bordereau print lays out.
struct DatiStampaBorderau {
    // The header with the carrier's name (`Vettore`), the carrier joined on its code.
    Recordset testata;
    // The bordereau's rows of the workstation's work list, refreshed first.
    Recordset note;

    // Error 515 "Manca il Borderò da Stampare" when the id names no bordereau
    // or its carrier is not in the register; the work list is refreshed first.
    static DatiStampaBorderau leggi(Connessione &conn, const ElencoBorderau &elenco, qint64 id);
};

} // namespace borderaux
