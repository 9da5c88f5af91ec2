/*
 * Describes the form with tag 9 as plain data for frmMenu to lay out.
 */
#include "frmMenuCarichi.h"

namespace redizovov {

// Eight entries give two columns of 4. Spares 2 and 5 are greyed, while 6 and 7 are Visibile with
// Nessuno, so they stay enabled without a caption and a click on them stops at eseguibile.
frmMenu::Descrizione frmMenuCarichi::modello()
{
    return {
        QStringLiteral("frmMenuCarichi"),
        QStringLiteral("9"),
        QStringLiteral("Gestione Carichi Completi "),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Bollettazione Foglio Viaggio"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Posizione Automezzi"), Stato::Visibile, Membro::Assente},
            {2, QString(), Stato::Disabilitato, Membro::Nessuno},
            {3, QStringLiteral(" Ricerca per Nr. e data F. Viaggio"), Stato::Visibile, Membro::Assente},
            {4, QStringLiteral("Ricerca per altri parametri F. Viaggio"), Stato::Visibile, Membro::Assente},
            {5, QString(), Stato::Disabilitato, Membro::Nessuno},
            {6, QString(), Stato::Visibile, Membro::Nessuno},
            {7, QString(), Stato::Visibile, Membro::Nessuno},
        },
        281,
    };
}

frmMenuCarichi::frmMenuCarichi(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
