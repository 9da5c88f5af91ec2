/*
 * Describes the form with tag 4 as plain data for frmMenu to lay out.
 */
#include "frmMenuFatturazione.h"

namespace redizovov {

// Entries 0 to 2 stand left and 3 to 5 right. The number in each entry names its button, so
// cmdAnagrafici_4 is the full-load run; the height 281 is already in pixels.
frmMenu::Descrizione frmMenuFatturazione::modello()
{
    return {
        QStringLiteral("frmMenuFatturazione"),
        QStringLiteral("4"),
        QStringLiteral("Gestione Fatturazione"),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Fatturazione Totale"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Fatturazione Riconsegne"), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Fatturazione Soste"), Stato::Visibile, Membro::Assente},
            {3, QStringLiteral("Fatturazione Soste e Riconsegne"), Stato::Visibile, Membro::Assente},
            {4, QStringLiteral("Fatturazione Carichi Completi"), Stato::Visibile, Membro::Assente},
            {5, QString(), Stato::Disabilitato, Membro::Nessuno},
        },
        281,
    };
}

frmMenuFatturazione::frmMenuFatturazione(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
