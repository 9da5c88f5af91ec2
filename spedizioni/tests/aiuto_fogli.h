#pragma once

// The company and the workstation's three work tables of a travel sheet being
// built, for the travel-sheet suites.

#include "ArchivioFogliViaggio.h"
#include "DittaDiProva.h"

#include <gtest/gtest.h>

namespace aiuto_fogli {

inline DittaDiProva::Opzioni senzaDemo()
{
    DittaDiProva::Opzioni o;
    o.datiDemo = false;
    return o;
}

struct FoglioDiProva : ::testing::Test {
    DittaDiProva ditta{senzaDemo()};
    Connessione &conn = *ditta.conn;
    TabellaLavoro movimenti = ArchivioFogliViaggio::lavoroMovimenti(ditta.contesto.PercorsoFileIni);
    TabellaLavoro testata = ArchivioFogliViaggio::lavoroTestata(ditta.contesto.PercorsoFileIni);
    TabellaLavoro vettori = ArchivioFogliViaggio::lavoroVettori(ditta.contesto.PercorsoFileIni);
};

} // namespace aiuto_fogli
