/*
 * Describes the form with tag 2, the longest of the menu lists here, as plain data. frmMenu lays
 * it out and answers its clicks; no entry is Presente, so eseguiVoce is not reached from this
 * form.
 */
#include "frmMenuTabelle.h"

namespace redizovov {

// Sixteen entries give 8 rows, 0 to 7 left and 8 to 15 right. Entry 11 lands in the right column,
// row 3, at x = 16 + 292 = 308 and y = 16 + 3 * 32 = 112. The last row ends at 16 + 7 * 32 + 25 =
// 265, inside the height of 377.
frmMenu::Descrizione frmMenuTabelle::modello()
{
    // The buttons are named cmdTabelle_0 to cmdTabelle_15, and pulsante() searches with this same
    // prefix.
    return {
        QStringLiteral("frmMenuTabelle"),
        QStringLiteral("2"),
        QStringLiteral("Gestione Tabelle "),
        QStringLiteral("cmdTabelle"),
        {
            {0, QStringLiteral("Tabella Generale"), Stato::Visibile, Membro::Assente},
            {1, QStringLiteral("Tabella Fatturazione Clienti"), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Tabella Fatturazione Fornitori"), Stato::Visibile, Membro::Assente},
            {3, QStringLiteral("Tabella Tariffe Clienti"), Stato::Visibile, Membro::Assente},
            {4, QStringLiteral("Tabella Tariffe Fornitori"), Stato::Visibile, Membro::Assente},
            {5, QStringLiteral("Tabella Valute"), Stato::Visibile, Membro::Assente},
            {6, QStringLiteral("Tabella Filiali"), Stato::Visibile, Membro::Assente},
            {7, QStringLiteral("Tabella Impostazione Documenti"), Stato::Visibile, Membro::Assente},
            {8, QStringLiteral("Tabella Codici Tariffa"), Stato::Visibile, Membro::Assente},
            {9, QStringLiteral("Tabella Codici Regione"), Stato::Visibile, Membro::Assente},
            {10, QStringLiteral("Tabella Codici Pagamento"), Stato::Visibile, Membro::Assente},
            {11, QStringLiteral("Tabella Codici Cap"), Stato::Visibile, Membro::Assente},
            {12, QStringLiteral("Tabella Codici Zona"), Stato::Visibile, Membro::Assente},
            {13, QStringLiteral("Tabella Località"), Stato::Visibile, Membro::Assente},
            {14, QStringLiteral("Tabella Spese Aggiuntive"), Stato::Visibile, Membro::Assente},
            {15, QStringLiteral("Tabella Spese Personalizzate"), Stato::Visibile, Membro::Assente},
        },
        377,
    };
}

frmMenuTabelle::frmMenuTabelle(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}

} // namespace redizovov
