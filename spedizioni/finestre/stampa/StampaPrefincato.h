#pragma once

#include "ContestoLibreria.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "stampa/ModelloPrefincato.h"

#include <QString>

struct ChiaveLdv;
class TabellaLavoro;

namespace spedizioni {

// The notes of a workstation's work table on the carrier's pre-printed form,
// shared by the entry window, the print from a record and the pickups.
namespace StampaPrefincato {

// How the form prints: the note printer already resolved (empty: the default)
// and the note-print columns of the settings row.
struct Formato {
    QString stampante;
    QString carattere;
    int dimensioneCarattere;
    int stileCarattere;
    bool anteprima;
    double altezzaModulo;    // cm
    double larghezzaModulo;  // cm
    int direzione;           // DirezioneStampaLDV as stored

    // From the note-print columns of the settings row, "(PREDEFINITA)" in any
    // case naming the printer that is the default now.
    static Formato da(const ImpostazioniStampaLdv &imp);
};

// Prints on the layout of [ModuloPrefincato] TIPODOCUMENTO and TRASPORTATORE,
// the carrier matched as `chiave` says; with `solo`, only that note. Errors
// 515 "Mancano le impostazioni di stampa del modello prefincato." and "Non ci
// sono Lettere di vettura da stampare" (source "Stampa su Prefincato").
void stampa(const ContestoLibreria &contesto, const TabellaLavoro &lavoro, ModelloPrefincato::Trasportatore chiave,
            const Formato &formato, const ChiaveLdv *solo = nullptr);

} // namespace StampaPrefincato

} // namespace spedizioni
