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

namespace {

enum TipoRicerca { Regione = 4, Tariffa = 5, Localita = 7, SpesaAggiuntiva = 8 };

} // namespace

void frmBollCarichi::GestioneRicerche(int tipo)
{
    if (tipo == 2) {
        barVettore->setCaption(QString());
        const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 2, QStringLiteral("Forni"),
                                                              OpzioniRicerca::Spedizioni(), this);
        if (!scelto || scelto->eof() || scelto->bof())
            return;
        txtVettore->setText((*scelto)[QStringLiteral("Codice")].testo());
        barVettore->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
        txtLineaReg->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A new lookup replaces one still held: the earlier one's choice no longer counts.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    auto *cerca = new Pellinor(this);
    m_cercaTabelle = cerca;
    cerca->setPercorsoDatabase(m_contesto.PercorsoDatabase);
    LettureBollettazione::Interrogazione interrogazione;
    QString titolo;
    switch (tipo) {
    case 1:
        m_tipoRicerca = Localita;
        interrogazione = LettureBollettazione::ricercaLocalita(txtLocalitaDest->text());
        titolo = QStringLiteral("Ricerca Località");
        break;
    case 3:
        m_tipoRicerca = SpesaAggiuntiva;
        interrogazione = LettureBollettazione::ricercaSpeseAggiuntive();
        titolo = QStringLiteral("Ricerca Spese Aggiuntive");
        cerca->setDecimali(QStringLiteral("importo"), 2);
        break;
    case 4:
        m_tipoRicerca = Tariffa;
        interrogazione = LettureBollettazione::ricercaCodiciTariffa(m_modello.codiceClienteCorrente());
        titolo = QStringLiteral("Ricerca il codice di fatturazione");
        break;
    case 5:
        barLineaReg->setCaption(QString());
        m_tipoRicerca = Regione;
        interrogazione = LettureBollettazione::ricercaRegioni();
        titolo = QStringLiteral("Ricerca il codice Regione");
        break;
    default:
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
    const QString codice = valori.value(0);
    const QString descrizione = valori.value(1);
    auto riempi = [&](QLineEdit *campo, AdvancedBar *barraCampo) {
        if (!codice.isEmpty()) {
            campo->setText(codice);
            campo->setCursorPosition(0);
        }
        if (barraCampo && !descrizione.isEmpty())
            barraCampo->setCaption(descrizione);
    };
    switch (m_tipoRicerca) {
    case Regione:
        riempi(txtLineaReg, barLineaReg);
        break;
    case Tariffa:
        riempi(txtCodTar, barCodTar);
        break;
    case Localita:
        riempi(txtLocalitaDest, nullptr);
        break;
    case SpesaAggiuntiva:
        riempi(txtSer1, barServ1);
        PrezzaServizioAggiuntivo();
        break;
    default:
        break;
    }
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_cercaTabelle.clear();
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmBollCarichi::PrezzaServizioAggiuntivo()
{
    // A failed pricing is not reported: the amount stays as it was.
    try {
        cImportoFattura importo(m_contesto);
        importo.setCodiceCliente(txtCodiceCli->text());
        importo.setImpSpediz(ModelloBollettazione::numeroOZero(txtCosto->text()));
        importo.setCodTariffa(txtCodTar->text());
        importo.setLinea(txtLineaCli->text());
        importo.setPeso(ModelloBollettazione::numeroOZero(txtPesoKg->text()));
        importo.setVolume(ModelloBollettazione::numeroOZero(txtVolume->text()));
        importo.setCodSpeseVarie(txtSer1->text());
        importo.setColli(ModelloBollettazione::numeroOZero(txtColli->text()));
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
