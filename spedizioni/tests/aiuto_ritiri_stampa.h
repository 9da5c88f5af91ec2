#pragma once

// The print suites' company with its pickups: rows put straight into the
// workstation's RIT work table.

#include "NoteDiProva.h"

#include "TabellaLavoro.h"

namespace spedizioni {

struct RitiriDiProva : NoteDiProva {
    RitiriDiProva()
    {
        const TabellaLavoro ritiri = TabellaLavoro::ritiri(contesto.PercorsoFileIni);
        ritiri.prepara(*conn);
        tabella = ritiri.nome();
    }

    void ritiro(int numero) const { nota(numero, {{"LERITI", Valore(1)}, {"LESIGL", Valore(QString())}}); }
};

} // namespace spedizioni
