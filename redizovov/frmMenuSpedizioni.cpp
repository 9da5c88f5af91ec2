#include "frmMenuSpedizioni.h"

frmMenu::Descrizione frmMenuSpedizioni::modello()
{
    return {
        QStringLiteral("frmMenuSpedizioni"),
        QStringLiteral("3"),
        QStringLiteral("Gestione Spedizioni "),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QString(), Stato::Nascosto, Membro::Nessuno},
            {1, QStringLiteral("Bollettazione "), Stato::Visibile, Membro::Assente},
            {2, QStringLiteral("Ric./ variazione Rimessa giro Spedizioni"), Stato::Visibile, Membro::Assente},
            {3, QString(), Stato::Nascosto, Membro::Nessuno},
            {4, QString(), Stato::Disabilitato, Membro::Nessuno},
            {5, QString(), Stato::Disabilitato, Membro::Nessuno},
            {6, QStringLiteral("Immissione Ritiri"), Stato::Visibile, Membro::Assente},
            {7, QString(), Stato::Visibile, Membro::Nessuno},
        },
        281,
    };
}

frmMenuSpedizioni::frmMenuSpedizioni(mdiMenu &principale, QWidget *parent) : frmMenu(principale, modello(), parent) {}
