#include "frmMenuSpedizioni.h"

#include "Programma.h"
#include "cSpedizioni.h"
#include "ui/ConfineErrori.h"

namespace redizovov {

frmMenu::Descrizione frmMenuSpedizioni::modello()
{
    return {
        QStringLiteral("frmMenuSpedizioni"),
        QStringLiteral("3"),
        QStringLiteral("Gestione Spedizioni "),
        QStringLiteral("cmdAnagrafici"),
        {
            {0, QString(), Stato::Nascosto, Membro::Nessuno},
            {1, QStringLiteral("Bollettazione "), Stato::Visibile, Membro::Presente},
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

frmMenuSpedizioni::~frmMenuSpedizioni()
{
    // Released with the form: the library closes its windows, and their end
    // must not reach a form that is going.
    if (m_sped)
        m_sped->disconnect(this);
    m_sped.reset();
}

void frmMenuSpedizioni::eseguiVoce(int Index)
{
    if (!m_sped) {
        m_sped = std::make_unique<spedizioni::cSpedizioni>();
        ConfineErrori::di(this).collega(m_sped.get(), &spedizioni::cSpedizioni::fine, this,
                                        &frmMenuSpedizioni::Sped_fine);
    }
    const ContestoLibreria valori = programma().contestoLibreria();
    m_sped->setPercorsoDatabase(valori.PercorsoDatabase);
    m_sped->setPercorsoFileIni(valori.PercorsoFileIni);
    m_sped->setPercorsoLogoIntestazione(valori.PercorsoLogoIntestazione);
    m_sped->setNomeSessione(valori.NomeSessione);
    bool aperta = false;
    switch (Index) {
    case 1: aperta = esegui([this] { m_sped->MostraFrmBollettazione(); }); break;
    default: return;
    }
    if (aperta)
        DisabilitaMenu();
}

// The entry window has closed: the object goes (after the signal that brought
// us here has returned) and the navigation comes back.
void frmMenuSpedizioni::Sped_fine()
{
    if (m_sped) {
        m_sped->disconnect(this);
        m_sped.release()->deleteLater();
    }
    AbilitaMenu();
}

} // namespace redizovov
