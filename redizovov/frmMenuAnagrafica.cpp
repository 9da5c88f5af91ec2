/*
 * Supplies the description of the form with tag 1; frmMenu does the building and click handling.
 */
#include "frmMenuAnagrafica.h"

namespace redizovov {

// Seven entries give 4 rows, so 0 to 3 stand left and 4 to 6 right. Each is Assente: shown greyed,
// and refused by eseguibile.
frmMenu::Descrizione frmMenuAnagrafica::modello()
{
    return {
        QStringLiteral("frmMenuAnagrafica"),
        QStringLiteral("1"),
        QStringLiteral("Gestione Anagrafici "),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QStringLiteral("Anagrafica Clienti"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Anagrafica Fornitori"), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Anagrafica Destinatari"), Stato::Visibile, Membro::Assente},
            {3, QStringLiteral("Stampa Anagrafica Clienti"), Stato::Visibile, Membro::Assente},
            {4, QStringLiteral("Stampa Anagrafica Fornitori"), Stato::Visibile, Membro::Assente},
            {5, QStringLiteral("Stampa Anagrafica Destinatari"), Stato::Visibile, Membro::Assente},
            {6, QStringLiteral("Anagrafica mezzi"), Stato::Visibile, Membro::Assente},
        },
        281,
    };
}

// modello() is static, so it can be called before the base class exists.
frmMenuAnagrafica::frmMenuAnagrafica(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
