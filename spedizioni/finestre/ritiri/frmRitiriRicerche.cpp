// Lookups of the pickup window (F12), pricing an extra service, the freight
// terms, and loading a stored pickup or a consignee.

#include "ritiri/frmRitiri.h"

#include "ldv/LettureBollettazione.h"
#include "ritiri/LettureRitiri.h"

#include "Errore.h"
#include "db/Connessione.h"
#include "ui/TestoCampo.h"
#include "importo/cImportoFattura.h"
#include "importo/frmVolume.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmRicerca.h"

#include <QComboBox>
#include <QLineEdit>

namespace spedizioni {

void frmRitiri::GestioneRicerche(Ricerca tipo, QWidget &campo)
{
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    if (tipo == RicercaVettore) {
        barVettore->setCaption(QString());
        const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 2, QStringLiteral("Forni"),
                                                              OpzioniRicerca::Spedizioni(), this);
        if (!scelto || scelto->eof() || scelto->bof())
            return;
        CampiFinestra::copia(*this, datiVettore(),
                             LettureBollettazione::Vettore{(*scelto)[QStringLiteral("Codice")].testo(),
                                                           (*scelto)[QStringLiteral("RagioneSociale")].testo()});
        txtLineaReg->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A new lookup replaces one still held: the earlier one's choice no longer counts.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    auto *cerca = new Pellinor(this);
    m_cercaTabelle = cerca;
    m_tipoRicerca = tipo;
    m_campoRicerca = qobject_cast<QLineEdit *>(&campo);
    cerca->setPercorsoDatabase(m_contesto.PercorsoDatabase);
    LettureBollettazione::Interrogazione interrogazione;
    QString titolo;
    switch (tipo) {
    case RicercaLocalita:
        // Every locality from the typed one on.
        interrogazione = LettureBollettazione::ricercaLocalita(txtLocalitaDest->text(), true);
        titolo = QStringLiteral("Ricerca Località");
        break;
    case RicercaSpesaAggiuntiva:
        interrogazione = LettureBollettazione::ricercaSpeseAggiuntive();
        titolo = QStringLiteral("Ricerca Spese Aggiuntive");
        cerca->setDecimali(QStringLiteral("importo"), 2);
        break;
    case RicercaTariffa:
        interrogazione = LettureBollettazione::ricercaCodiciTariffa(m_modello.codiceClienteCorrente());
        titolo = QStringLiteral("Ricerca il codice di fatturazione");
        break;
    case RicercaRegione:
        barLineaReg->setCaption(QString());
        interrogazione = LettureBollettazione::ricercaRegioni();
        titolo = QStringLiteral("Ricerca il codice Regione");
        break;
    case RicercaVettore:
        return;
    }
    cerca->setSQL(interrogazione.sql, interrogazione.parametri);
    cerca->setCaption(titolo);
    ConfineErrori::di(this).collega(cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [this, cerca](const QStringList &valori) {
                                        if (cerca == m_cercaTabelle)
                                            CercaTabelle_ValoreDiRitorno(valori);
                                    });
    cerca->Mostra();
}

void frmRitiri::CercaTabelle_ValoreDiRitorno(const QStringList &valori)
{
    // The code goes into the field whose F12 opened the lookup, the description
    // into its caption bar.
    if (m_campoRicerca)
        CampiFinestra::rispondi(*m_campoRicerca, CampiFinestra::barraDi(*this, campi(), m_campoRicerca.data()),
                                valori.value(0), valori.value(1));
    if (m_tipoRicerca == RicercaSpesaAggiuntiva)
        PrezzaServizioAggiuntivo();
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_cercaTabelle.clear();
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmRitiri::PrezzaServizioAggiuntivo()
{
    // A failed pricing is not reported: the amount stays as it was.
    try {
        const NuovoRitiro v = ValoriSchermo();
        cImportoFattura importo(m_contesto);
        importo.setCodiceCliente(txtCodiceCli->text());
        importo.setImpSpediz(ModelloBollettazione::numeroOZero(v.costo));
        importo.setCodTariffa(v.codTar);
        importo.setLinea(v.lineaCli);
        importo.setPeso(ModelloBollettazione::numeroOZero(v.pesoKg));
        importo.setVolume(ModelloBollettazione::numeroOZero(v.volume));
        importo.setCodSpeseVarie(v.ser1);
        importo.setColli(ModelloBollettazione::numeroOZero(v.colli));
        importo.GeneraImporto(cImportoFattura::Dati);
        const ValoriImporto valori = importo.OttieniValore();
        txtValServ1->setText(valori.servizi.testo().replace(u'.', u','));
    } catch (const Errore &) {
    }
}

void frmRitiri::CalcolaVolume()
{
    frmVolume volume(m_contesto, this);
    volume.setColli(txtColli->text());
    Dialoghi::esegui(volume);
    txtVolume->setText(volume.Volume().testo().replace(u'.', u','));
    CampiFinestra::formattaImporto(*txtVolume);
}

void frmRitiri::CaricaPorti()
{
    cmbPorto->clear();
    for (const auto &p : m_modello.letture().porti())
        cmbPorto->addItem(p.testo, p.id);
}

bool frmRitiri::CaricaRitiroDaNumero(const ChiaveLdv &chiave)
{
    const auto cliente = numeroDigitato(m_modello.codiceClienteCorrente());
    if (!cliente)
        return false;
    Recordset ritiro;
    {
        Connessione conn = m_contesto.connessioni().apri();
        ritiro = LettureRitiri::ritiroCliente(conn, chiave, Valore(*cliente));
    }
    if (ritiro.vuoto())
        return false;
    // The freight terms of a stored pickup cannot be changed.
    cmbPorto->setEnabled(false);
    if (const Valore &data = ritiro[QStringLiteral("LEDTLV")]; !data.nullo()) {
        m_modello.impostaDataLavoro(data.data());
        mostraDataLavoro();
    }
    // Each box receives its column as the clerk would type it, so its change
    // reaction runs (the client line looks its zone up, a carrier "0" disappears).
    CampiFinestra::carica(*this, campi(), ritiro, &Campo::colonna, TestoCampo);
    return true;
}

void frmRitiri::MostraDestinatario(const Recordset &destinatario)
{
    CampiFinestra::carica(*this, campi(), destinatario, &Campo::colonnaAnagrafica, TestoCampo);
    // The locality's rule fills province, postal code, lines and carrier.
    txtLocalitaDest_Validate();
}

} // namespace spedizioni
