/*
 * Describes the form with tag 8 as plain data for frmMenu to lay out.
 */
#include "frmMenuIncassi.h"

namespace redizovov {

// The right column, 3 to 5, holds enabled spares without a caption whose clicks do nothing; the
// captioned entries on the left are greyed because they are Assente.
frmMenu::Descrizione frmMenuIncassi::modello()
{
    return {
        QStringLiteral("frmMenuIncassi"),
        QStringLiteral("8"),
        QStringLiteral("Gestione Incassi"),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Incasso / Controllo"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Rimessa Contrassegni"), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Annulla Rimessa Contrassegni"), Stato::Visibile, Membro::Assente},
            {3, QString(), Stato::Visibile, Membro::Nessuno},
            {4, QString(), Stato::Visibile, Membro::Nessuno},
            {5, QString(), Stato::Visibile, Membro::Nessuno},
        },
        281,
    };
}

frmMenuIncassi::frmMenuIncassi(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
