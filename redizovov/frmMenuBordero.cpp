/*
 * Describes the form with tag 6 as plain data, from which frmMenu makes the buttons.
 */
#include "frmMenuBordero.h"

namespace redizovov {

// Six entries give 3 rows: the captioned ones, 0 to 2, fill the left column and the disabled
// spares, 3 to 5, the right one. Reordering the list moves the buttons.
frmMenu::Descrizione frmMenuBordero::modello()
{
    return {
        QStringLiteral("frmMenuBordero"),
        QStringLiteral("6"),
        QStringLiteral("Gestione Borderò "),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Inserimento Borderò da Rif.Mitt. / o da LDV"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Modifica - Ristampa Borderò"), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Conferma Borderò"), Stato::Visibile, Membro::Assente},
            {3, QString(), Stato::Disabilitato, Membro::Nessuno},
            {4, QString(), Stato::Disabilitato, Membro::Nessuno},
            {5, QString(), Stato::Disabilitato, Membro::Nessuno},
        },
        281,
    };
}

frmMenuBordero::frmMenuBordero(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
