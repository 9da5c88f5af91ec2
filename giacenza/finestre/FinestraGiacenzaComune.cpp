/*
 * Gives the held-goods entry windows their common frame and the handlers that their tables of
 * fields call. The constructor takes the library's context, from which come the connections and
 * the database path used by the lookups. The handlers receive the controls they work on as
 * arguments, so each window decides which ones are meant. The date check ends in
 * mostraGiorniSosta, which can also be called alone.
 */
#include "FinestraGiacenzaComune.h"

#include "CostiGiacenza.h"
#include "StampaGiacenza.h"

#include "Sistema.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace giacenza {

FinestraGiacenzaComune::FinestraGiacenzaComune(Libreria &libreria, const QString &nome, QWidget *parent)
    : FinestraConUscita(parent), m_contesto(libreria.contesto()), m_fonte(m_contesto.connessioni())
{
    setObjectName(nome);
    ConfineErrori::di(this).impostaTitolo(TitoloGiacenza);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
}

void FinestraGiacenzaComune::Attiva()
{
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

Messaggi::Risposta FinestraGiacenzaComune::avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo,
                                                  Messaggi::Pulsanti pulsanti)
{
    return Messaggi::mostra(this, testo, titolo.isEmpty() ? TitoloGiacenza : titolo, icona, pulsanti);
}

void FinestraGiacenzaComune::aggiungiNaturaMerce(QComboBox *box)
{
    ModuloPrincipale::SalvaVoceCombo(box, m_contesto, TitoloGiacenza);
    // Reloaded after saving, so that the list shows the entry just added.
    ModuloPrincipale::CaricaListaCombo(box, m_contesto, TitoloGiacenza);
}

void FinestraGiacenzaComune::cercaFiliale(QLineEdit *codice, AdvancedBar *descrizione)
{
    Pellinor cerca(this);
    cerca.setPercorsoDatabase(m_contesto.PercorsoDatabase);
    cerca.setSQL(QStringLiteral("select codice, descrizione from filiali;"));
    cerca.setCaption(QStringLiteral("Ricerca Filiale"));
    // Connected before the search is shown, since `cerca` lives only as long as this method. A
    // value missing from the row gives an empty text.
    ConfineErrori::di(this).collega(&cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [codice, descrizione](const QStringList &valori) {
                                        codice->setText(valori.value(0));
                                        descrizione->setCaption(valori.value(1));
                                    });
    cerca.Mostra();
    Attiva();
}

bool FinestraGiacenzaComune::controllaDataGiacenza(CampoData *data, const QLabel *buonFine, AdvancedBar *giorni,
                                                   bool trattieni)
{
    // An empty date is allowed and leaves the days shown as they were.
    if (data->vuoto())
        return true;
    if (!data->data().isValid()) {
        avvisa(QStringLiteral("Controllare l'immissione della data giacenza."), Messaggi::Icona::Esclamazione);
        // False keeps the focus in the field, so it is returned only when `trattieni` asks for it.
        return !trattieni;
    }
    mostraGiorniSosta(data, buonFine, giorni);
    return true;
}

void FinestraGiacenzaComune::mostraGiorniSosta(const CampoData *data, const QLabel *buonFine, AdvancedBar *giorni)
{
    // Tested again here because callers can come without controllaDataGiacenza; the old caption
    // then stays.
    if (!data->data().isValid())
        return;
    giorni->setCaption(
        QString::number(CalcoloGiorniSosta(data->data(), DataEtichetta(buonFine->text()), Sistema::oggi())));
}

} // namespace giacenza
