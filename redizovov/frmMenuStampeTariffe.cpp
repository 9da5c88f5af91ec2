/*
 * Describes the form with tag 5 as plain data for frmMenu to lay out.
 */
#include "frmMenuStampeTariffe.h"

namespace redizovov {

// Entries 0 and 3 head the two columns of 3 rows. The empty ones are both Disabilitato and
// Assente, so changing just one of the two values leaves them greyed.
frmMenu::Descrizione frmMenuStampeTariffe::modello()
{
    return {
        QStringLiteral("frmMenuStampeTariffe"),
        QStringLiteral("5"),
        QStringLiteral("Stampe Tariffe"),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Stampa Tariffe Clienti"), Stato::Visibile, Membro::Assente},
            {1, QString(), Stato::Disabilitato, Membro::Assente},
            {2, QString(), Stato::Disabilitato, Membro::Assente},
            {3, QStringLiteral("Stampa Tariffe Fornitori"), Stato::Visibile, Membro::Assente},
            {4, QString(), Stato::Disabilitato, Membro::Assente},
            {5, QString(), Stato::Disabilitato, Membro::Assente},
        },
        281,
    };
}

frmMenuStampeTariffe::frmMenuStampeTariffe(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
