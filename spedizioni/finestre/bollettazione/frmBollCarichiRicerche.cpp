// Lookups of the entry window (F12), pricing an extra service, and the reads of
// code tables, settings and a saved note.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/LettureBollettazione.h"

#include "Errore.h"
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

void frmBollCarichi::GestioneRicerche(Ricerca tipo, QWidget &campo)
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
        interrogazione = LettureBollettazione::ricercaLocalita(txtLocalitaDest->text());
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

void frmBollCarichi::CercaTabelle_ValoreDiRitorno(const QStringList &valori)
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

void frmBollCarichi::PrezzaServizioAggiuntivo()
{
    // A failed pricing is not reported: the amount stays as it was.
    try {
        const NuovaLdv v = ValoriSchermo();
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

void frmBollCarichi::CalcolaVolume()
{
    frmVolume volume(m_contesto, this);
    volume.setColli(txtColli->text());
    Dialoghi::esegui(volume);
    txtVolume->setText(volume.Volume().testo().replace(u'.', u','));
    CampiFinestra::formattaImporto(*txtVolume);
}

void frmBollCarichi::CaricaPorto()
{
    cmbPorto->clear();
    for (const auto &p : m_modello.letture().porti())
        cmbPorto->addItem(p.testo, p.id);
}

bool frmBollCarichi::CaricaLdvCliente(const QString &numero)
{
    const Recordset nota = m_modello.letture().ldvCliente(m_modello.codiceFiliale(), numero,
                                                          m_modello.ldvInMano().anno, m_modello.codiceClienteCorrente());
    if (nota.vuoto())
        return false;
    // The freight terms of a saved note cannot be changed.
    cmbPorto->setEnabled(false);
    CaricaCampiLdv(nota);
    return true;
}

} // namespace spedizioni
