/*
 * Describes the form with tag 7 as plain data for frmMenu to lay out.
 */
#include "frmMenuGiacenza.h"

namespace redizovov {

// With 3 rows to a column, the spares 2 and 5 both fall on the bottom row, below the two pairs of
// captioned entries. They are disabled by their stato.
frmMenu::Descrizione frmMenuGiacenza::modello()
{
    return {
        QStringLiteral("frmMenuGiacenza"),
        QStringLiteral("7"),
        QStringLiteral("Gestione Giacenze"),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Immissione giacenza"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Consultazione giacenza"), Stato::Visibile, Membro::Assente},
            {2, QString(), Stato::Disabilitato, Membro::Nessuno},
            {3, QStringLiteral("Riconsegna a destinatario"), Stato::Visibile, Membro::Assente},
            {4, QStringLiteral("Reso a mittente"), Stato::Visibile, Membro::Assente},
            {5, QString(), Stato::Disabilitato, Membro::Nessuno},
        },
        281,
    };
}

frmMenuGiacenza::frmMenuGiacenza(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
