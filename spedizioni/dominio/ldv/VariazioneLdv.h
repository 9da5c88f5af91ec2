#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"
#include "ldv/RegistrazioneLdv.h"

#include <QString>

class Connessione;
class TabellaLavoro;

namespace spedizioni {

// What the change of a saved note shows on the screen afterwards.
struct EsitoVariazione {
    bool segnacolliRinnovati = false;
    qint64 primoSegnacollo = 0;   // barSegnacolloDa
    qint64 ultimoSegnacollo = 0;  // barSegnacolloAl
};

// Saves the changes of a saved note from the entry window's boxes: the note put
// into the workstation's work table, its columns written in letve00f and in the
// work table, then, when the pallets changed, a new range of parcel labels taken
// and written into both in one last statement (the counters stay locked from it
// to COMMIT only), all in one transaction. For freight collect the invoice
// amounts follow the new freight.
class VariazioneLdv
{
public:
    explicit VariazioneLdv(const ContestoLibreria &contesto) : m_contesto(contesto) {}

    // `schermo` holds the boxes' texts (its branch, number and date are not used:
    // the note is the one of `chiave`); the label captions and the pallets text as
    // the load left it come apart. Opens its connection and transaction.
    EsitoVariazione SalvaVariazioneLdv(const ChiaveLdv &chiave, const NuovaLdv &schermo,
                                       const QString &segnacolloDa, const QString &segnacolloAl,
                                       const QString &pallettCaricati);

    // The same change inside the transaction open on `conn`; `tabellaLavoro` is
    // prepared.
    static EsitoVariazione Salva(Connessione &conn, const TabellaLavoro &tabellaLavoro, const ChiaveLdv &chiave,
                                 const NuovaLdv &schermo, const QString &segnacolloDa,
                                 const QString &segnacolloAl, const QString &pallettCaricati);

    static inline const QString Origine = QStringLiteral("Salva Variazione LDV");

private:
    ContestoLibreria m_contesto;
};

} // namespace spedizioni
