/*
 * Carries the behaviour shared by two entry windows, frmBollCarichi and frmRitiri, which pass
 * themselves in as F and their screen values as V. Changes and focus checks go to the model, and
 * what it decides is written back to the controls through CampiFinestra and AzioniBollettazione;
 * filling one field can thus set off the check of another. The mode kept in the model's state is
 * applied to the controls by AggiornaStatoMaschera. The window has to call costruisci before
 * apriComune, which already works on the controls.
 */
#include "bollettazione/FinestraBollettazione.h"

#include "bollettazione/AzioniBollettazione.h"

#include "bollettazione/frmBollCarichi.h"
#include "ritiri/frmRitiri.h"

#include "TabellaLavoro.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "importo/PrezzoServizio.h"
#include "importo/frmVolume.h"
#include "ldv/LettureBollettazione.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/TestoCampo.h"
#include "ui/frmCalendario.h"
#include "ui/frmDestinatari.h"
#include "ui/frmRicerca.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace spedizioni {

using C = CampoBollettazione;
using StatoBollettazione::Azione;
using StatoBollettazione::Stato;

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");
// The line and zone messages are titled as the note-entry window.
const QString TitoloBollettazione = QStringLiteral("Bollettazione");

} // namespace

// Only the base part exists while this runs, so nothing here may reach the derived window.
// Building the controls, which needs F, is left to costruisci.
template<class F, class V>
FinestraBollettazione<F, V>::FinestraBollettazione(Libreria &libreria, std::span<const StatoBollettazione::Voce> stati,
                                                   TabellaLavoro lavoro, QWidget *parent)
    : QDialog(parent),
      m_libreria(libreria),
      m_contesto(libreria.contesto()),
      m_tabellaLavoro(std::make_unique<TabellaPostazioneLdv>(m_contesto, std::move(lavoro))),
      m_modello(m_contesto),
      m_stati(stati)
{
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
}

// Defined here, where TabellaPostazioneLdv is a complete type, as deleting it through its smart
// pointer requires.
template<class F, class V> FinestraBollettazione<F, V>::~FinestraBollettazione() = default;

template<class F, class V> QString FinestraBollettazione<F, V>::NomeTabellaLavoro() const
{
    return m_tabellaLavoro->nome();
}

// Lays out the controls from F's tables, then connects them; the order matters, since the
// connections need the controls. The issuing and shipment-search slots belong to F, the others to
// this base. The column is returned so that the caller can go on filling it.
template<class F, class V> QVBoxLayout &FinestraBollettazione<F, V>::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 0);
    colonna->setSpacing(4);
    CampiFinestra::costruisci(finestra(), F::riquadri(), F::campi(), *colonna, *m_controlli, this);

    using Titolo = ConfineErrori::Titolo;
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &FinestraBollettazione::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &FinestraBollettazione::cmdData_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &FinestraBollettazione::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &FinestraBollettazione::cmdSalvaAnagraf_Click);
    // Issuing and the search report their errors under the caption and the error's source.
    confine.collega(cmdEsegui, &QPushButton::clicked, &finestra(), &F::cmdEsegui_Click, Titolo::FinestraEOrigine);
    confine.collega(cmdResetta, &QPushButton::clicked, this, &FinestraBollettazione::cmdResetta_Click);
    confine.collega(cmdRicercaSped, &QPushButton::clicked, &finestra(), &F::cmdRicercaSped_Click,
                    Titolo::FinestraEOrigine);
    // Goes through close(), so the closing work in closeEvent runs as for the title bar's button.
    confine.collega(cmdEsci, &QPushButton::clicked, this, &QWidget::close);

    // textChanged fires for text set by code as well as for typing, so filling these fields from a
    // lookup, a locality or a mode runs the same handlers. Any code that writes them must expect
    // the model and other fields to react.
    confine.collega(txtCodiceCli, &QLineEdit::textChanged, this, &FinestraBollettazione::txtCodiceCli_Change);
    confine.collega(txtDestinatario, &QLineEdit::textChanged, this, &FinestraBollettazione::txtDestinatario_Change);
    confine.collega(txtLineaCli, &QLineEdit::textChanged, this, &FinestraBollettazione::txtLineaCli_Change);
    confine.collega(txtVettore, &QLineEdit::textChanged, this, &FinestraBollettazione::txtVettore_Change);
    return *colonna;
}

template<class F, class V> void FinestraBollettazione<F, V>::apriComune()
{
    CaricaListaNatura();
    mostraDataLavoro();
    m_modello.leggiCodiceFiliale();
    AggiornaStatoMaschera();
    m_tabellaLavoro->prepara();
    CaricaPorto();
    // The first entry is the default; with no entries the box simply stays empty.
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
}

template<class F, class V> void FinestraBollettazione<F, V>::closeEvent(QCloseEvent *e)
{
    e->accept();
    // A window can receive more than one close event. Each is accepted, but AllaChiusura and
    // Uscita happen only for the first.
    if (m_chiusa)
        return;
    // Raised before the calls below, so that a close() made from within them does not start the
    // closing work again.
    m_chiusa = true;
    finestra().AllaChiusura();
    emit finestra().Uscita();
}

template<class F, class V> void FinestraBollettazione<F, V>::AggiornaStatoMaschera()
{
    // The window passes itself as the target of the mode: the small accessors at the end of the
    // code are what the mode switches through, with m_stati as the table of modes.
    StatoBollettazione::AggiornaStatoMaschera(m_modello.stato(), *this, m_stati);
}

// --- commands ------------------------------------------------------------------------

template<class F, class V> void FinestraBollettazione<F, V>::mostraDataLavoro()
{
    lblDataLav->setText(m_modello.testoDataLavoro());
}

// Routed through close() so that closeEvent, with its one-time work and the Uscita signal, is not
// bypassed.
template<class F, class V> void FinestraBollettazione<F, V>::reject()
{
    // Escape closes the window as "&Esci".
    close();
}

template<class F, class V> void FinestraBollettazione<F, V>::cmdResetta_Click()
{
    // Mode and action are both set before the refresh, which works from the model's state; the
    // fields are not touched directly here.
    m_modello.stato().statoMaschera = Stato::VariazioneLdv;
    m_modello.stato().azioneMaschera = Azione::Resetta;
    AggiornaStatoMaschera();
}

template<class F, class V> void FinestraBollettazione<F, V>::CaricaListaNatura()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

template<class F, class V> void FinestraBollettazione<F, V>::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    // Reloaded after the save, so the list is read again with the new entry already stored.
    CaricaListaNatura();
}

template<class F, class V> void FinestraBollettazione<F, V>::cmdCercaCliente_Click()
{
    if (!m_modello.apriRicercaCliente())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Spedizioni(), this);
    // A recordset may come back and still stand on no row, so eof and bof are tested before a
    // field is read.
    if (!scelto || scelto->eof() || scelto->bof()) {
        // The model was told that a search opened, so it must also hear that it ended with no
        // choice. The consignee's search has no such pair and just returns.
        m_modello.ricercaClienteAnnullata();
        return;
    }
    const Recordset &r = *scelto;
    // The values are given by position: their order must stay that of the fields of
    // LettureBollettazione::Cliente.
    const LettureBollettazione::Cliente cliente{
        r[QStringLiteral("Codice")].testo(),    r[QStringLiteral("RagioneSociale")].testo(),
        int(r[QStringLiteral("CLSTAM")].intero()), r[QStringLiteral("Indirizzo")].testo(),
        r[QStringLiteral("CLCAP")].testo(),     r[QStringLiteral("Localita")].testo(),
        r[QStringLiteral("Provincia")].testo(), r[QStringLiteral("Iva")].testo()};
    // The model learns of the choice before ConfermaCliente writes the code, because that write
    // fires txtCodiceCli_Change, and before the mode is refreshed.
    m_modello.clienteScelto(cliente.codice, cliente.modoStampa);
    ConfermaCliente(cliente);
    // Comes last, since the refresh inside ConfermaCliente may switch this button through
    // abilitaCambia.
    cmdData->setEnabled(false);
}

template<class F, class V> void FinestraBollettazione<F, V>::cmdCercaDest_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    // Told to the model before the fields are filled, because a change of the consignee's name
    // makes txtDestinatario_Change ask the model about the two buttons.
    m_modello.destinatarioDaAnagrafica();
    RiempiDatiDestinatario(*scelto);
    // Placed after the filling, which may have switched this button through
    // txtDestinatario_Change.
    cmdSalvaAnagraf->setEnabled(false);
}

template<class F, class V> void FinestraBollettazione<F, V>::cmdSalvaAnagraf_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    // The library's consignee form, shown modeless.
    const ContestoLibreria &contesto = m_contesto;
    auto *destinatari = m_libreria.apri<frmDestinatari>([&contesto] { return new frmDestinatari(contesto); });
    const V v = finestra().ValoriSchermo();
    destinatari->InserisciValori(v.destinatario, v.indDestinatario, v.capDestinatario, v.localitaDest, v.provDest,
                                 v.pivaDest);
}

template<class F, class V> void FinestraBollettazione<F, V>::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(m_modello.dataLavoro());
    Dialoghi::esegui(calendario);
    // The calendar starts from the current work date, and the date it holds on closing is taken
    // however it was closed.
    m_modello.impostaDataLavoro(calendario.DataAttuale());
    mostraDataLavoro();
}

// --- field checks: each runs when the focus is about to leave its field; what a
// check decides is the model's, here it is applied to the controls ------------------

template<class F, class V>
Messaggi::Risposta FinestraBollettazione<F, V>::mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti)
{
    // The message itself picks its title: with titoloFinestra set it is "Bollettazione", otherwise
    // "Spedizioni".
    return AzioniBollettazione::mostra(this, m_modello, avviso,
                                       avviso.titoloFinestra ? TitoloBollettazione : TitoloApplicazione, pulsanti);
}

template<class F, class V> bool FinestraBollettazione<F, V>::applica(QLineEdit *campo, const Controllo &controllo)
{
    // The caption bar is found from the field through F's table; a field with no bar is accepted
    // too, and then the caption is skipped.
    return AzioniBollettazione::applica(campo, CampiFinestra::barraDi(finestra(), F::campi(), campo), controllo,
                                        [this](const Avviso &a) { mostra(a); });
}

template<class F, class V> bool FinestraBollettazione<F, V>::applica(QLineEdit *campo, CampoBollettazione regola)
{
    // A masked date box is read as the legacy box reads, empty mask included.
    const auto *data = qobject_cast<CampoData *>(campo);
    return applica(campo, m_modello.controlla(regola, data ? data->testo() : campo->text()));
}

// Runs the check of a field the model has named. Locality, client line and goods nature go to
// their own methods, which do more than apply one rule; the others need just the rule. A field not
// listed counts as valid.
template<class F, class V> bool FinestraBollettazione<F, V>::controllaCampo(CampoBollettazione campo)
{
    switch (campo) {
    case C::LocalitaDest:
        return txtLocalitaDest_Validate();
    case C::LineaCli:
        return txtLineaCli_Validate();
    case C::NaturaMerce:
        return cmbNaturaMerce_Validate();
    case C::Destinatario:
        return applica(txtDestinatario, campo);
    case C::RifMitt:
        return applica(txtRifMitt, campo);
    case C::DataRifMitt:
        return applica(txtDataRifMitt, campo);
    case C::PesoKg:
        return applica(txtPesoKg, campo);
    case C::Colli:
        return applica(txtColli, campo);
    default:
        return true;
    }
}

template<class F, class V> void FinestraBollettazione<F, V>::txtCodiceCli_Change()
{
    m_modello.codiceClienteCambiato(txtCodiceCli->text());
}

// Confirms the client when the typed code is found, otherwise shows at most a message. It returns
// true in both cases, so this check does not hold the focus.
template<class F, class V> bool FinestraBollettazione<F, V>::txtCodiceCli_Validate()
{
    const auto esito = m_modello.controllaCodiceCliente(txtCodiceCli->text());
    if (esito.avviso)
        mostra(*esito.avviso);
    if (esito.cliente) {
        // The code as typed.
        LettureBollettazione::Cliente cliente = *esito.cliente;
        // With the code equal to the field's text, ConfermaCliente leaves the field alone and
        // txtCodiceCli_Change does not run again.
        cliente.codice = txtCodiceCli->text();
        ConfermaCliente(cliente);
    }
    return true;
}

// The common end of both ways to a client, the typed code and the search: shows its data, locks
// the code and refreshes the mode, in that order, so the mode is applied to a window already
// filled.
template<class F, class V> void FinestraBollettazione<F, V>::ConfermaCliente(const LettureBollettazione::Cliente &cliente)
{
    if (txtCodiceCli->text() != cliente.codice)
        txtCodiceCli->setText(cliente.codice);
    finestra().MostraCliente(cliente);
    txtCodiceCli->setReadOnly(true);
    AggiornaStatoMaschera();
    // The client box is locked now: the clerk goes on with the consignee.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, once the focus change under way has settled. The focus is
        // moved only if it is nowhere, still on the code, or on a control now disabled; a clerk
        // who has already gone to another live field is left there.
        QWidget *f = focusWidget();
        if (fraDestinatario->isEnabled() && (!f || f == txtCodiceCli || !f->isEnabled()))
            txtDestinatario->setFocus(Qt::OtherFocusReason);
    });
}

template<class F, class V> void FinestraBollettazione<F, V>::txtDestinatario_Change()
{
    AzioniBollettazione::destinatarioCambiato(m_modello, txtDestinatario->text(), cmdCercaDest, cmdSalvaAnagraf);
}

// Works in two rounds. controllaLocalita says what the locality brings, and the copies write it to
// the fields, which may run further checks; only then does esitoLocalita give the final answer.
// Locality data and carrier are separate options, so one can come without the other.
template<class F, class V> bool FinestraBollettazione<F, V>::txtLocalitaDest_Validate()
{
    // No result means there is nothing to decide, and the focus may leave.
    const auto c = m_modello.controllaLocalita(txtLocalitaDest->text());
    if (!c)
        return true;
    if (c->controllo.avviso)
        mostra(*c->controllo.avviso);
    if (c->localita)
        CampiFinestra::copia(finestra(), datiLocalita(), *c->localita);
    if (c->vettore)
        CampiFinestra::copia(finestra(), datiVettore(), *c->vettore);
    if (c->controllo.maiuscolo)
        AzioniBollettazione::maiuscolo(txtLocalitaDest);
    // Filling the client line has run its check: the outcome reads its result.
    const auto esito = m_modello.esitoLocalita(c->controllo.valido);
    if (esito.controllo.avviso)
        mostra(*esito.controllo.avviso);
    if (esito.svuotaLinee) {
        // The three lines are emptied together, so none is left over from a different locality.
        // The carrier goes with them only in a window type whose SvuotaVettore is set.
        CampiFinestra::svuota(finestra(), F::campi(), {txtLineaReg, txtLineaVett, txtLineaCli});
        if (F::SvuotaVettore)
            CampiFinestra::svuota(finestra(), F::campi(), {txtVettore});
    }
    return esito.controllo.valido;
}

template<class F, class V> bool FinestraBollettazione<F, V>::ControllaPartitaIva(QLineEdit *campo)
{
    const auto domanda = ModelloBollettazione::controllaPartitaIva(campo->text());
    // No question means the number raises no doubt, and no box is shown. Otherwise the clerk
    // decides: Yes lets the focus leave, any other answer keeps it in the field.
    return !domanda || mostra(*domanda, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

template<class F, class V> bool FinestraBollettazione<F, V>::txtPivaDest_Validate()
{
    return ControllaPartitaIva(txtPivaDest);
}

template<class F, class V> bool FinestraBollettazione<F, V>::txtPivaMitt_Validate()
{
    return ControllaPartitaIva(txtPivaMitt);
}

template<class F, class V> bool FinestraBollettazione<F, V>::cmbNaturaMerce_Validate()
{
    return AzioniBollettazione::naturaMerce(cmbNaturaMerce, m_modello, [this](const Avviso &a) { mostra(a); });
}

template<class F, class V> bool FinestraBollettazione<F, V>::txtCodTar_Validate()
{
    Controllo c = m_modello.controllaCodiceTariffa(txtCodTar->text(), txtLineaCli->text());
    // A window type without DidascaliaTariffa drops just the caption; the message, the emptying
    // and the validity still apply.
    if (!F::DidascaliaTariffa)
        c.didascalia.reset();
    return applica(txtCodTar, c);
}

template<class F, class V> void FinestraBollettazione<F, V>::txtLineaCli_Change()
{
    // The check runs as soon as the code is long enough, whoever wrote it.
    if (ModelloBollettazione::lineaDaControllareSubito(txtLineaCli->text()))
        txtLineaCli_Validate();
}

// Reached both on leaving the field and, through txtLineaCli_Change, while it is being written, so
// it may run in the middle of a copy that fills several fields.
template<class F, class V> bool FinestraBollettazione<F, V>::txtLineaCli_Validate()
{
    const auto c = m_modello.controllaLinea(txtLineaCli->text());
    // The same caption goes to two bars: the carrier line's here, the client line's own through
    // applica below.
    if (c.controllo.didascalia)
        BarLineaVett->setCaption(*c.controllo.didascalia);
    if (c.lineaVettore)
        txtLineaVett->setText(*c.lineaVettore);
    return applica(txtLineaCli, c.controllo);
}

template<class F, class V> bool FinestraBollettazione<F, V>::txtLineaReg_Validate()
{
    return applica(txtLineaReg, m_modello.controllaLineaRegione(txtLineaReg->text()));
}

template<class F, class V> void FinestraBollettazione<F, V>::txtVettore_Change()
{
    // The result is dropped, as no focus is leaving during a change. Should the rule ask for
    // capitals, the rewrite fires this handler once more and stops there, because the text is then
    // already in upper case.
    applica(txtVettore, ModelloBollettazione::vettoreCambiato(txtVettore->text()));
}

template<class F, class V> bool FinestraBollettazione<F, V>::txtVettore_Validate()
{
    return applica(txtVettore, m_modello.controllaVettore(txtVettore->text()));
}

template<class F, class V> bool FinestraBollettazione<F, V>::ControllaCampiObbligatori()
{
    // The first field missing runs its own check, which shows its message.
    const auto manca = ModelloBollettazione::primoObbligatorioMancante(finestra().ValoriSchermo());
    if (!manca)
        return true;
    // Run for its message alone: whatever it answers, even true for a field controllaCampo does
    // not list, the missing value makes the outcome false.
    controllaCampo(*manca);
    return false;
}

// --- lookups --------------------------------------------------------------------------

template<class F, class V> void FinestraBollettazione<F, V>::GestioneRicerche(Ricerca tipo, QWidget &campo)
{
    // For a table lookup, the matching call with true is in CercaTabelle_ValoreDiRitorno, once a
    // row is chosen.
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    // The carrier is chosen in the register, which has answered by the time the call returns. The
    // other kinds open a table lookup and get their answer later, through a signal.
    if (tipo == RicercaVettore) {
        barVettore->setCaption(QString());
        const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 2, QStringLiteral("Forni"),
                                                              OpzioniRicerca::Spedizioni(), this);
        if (!scelto || scelto->eof() || scelto->bof())
            return;
        CampiFinestra::copia(finestra(), datiVettore(),
                             LettureBollettazione::Vettore{(*scelto)[QStringLiteral("Codice")].testo(),
                                                           (*scelto)[QStringLiteral("RagioneSociale")].testo()});
        txtLineaReg->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A new lookup replaces one still held: the earlier one's choice no longer counts.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    // Kind and field are remembered because the answer arrives after this method has ended. The
    // field is null when the control is not a line edit, and then no field is filled.
    m_tipoRicerca = tipo;
    m_campoRicerca = qobject_cast<QLineEdit *>(&campo);
    LettureBollettazione::Interrogazione interrogazione;
    QString titolo;
    QString importo;
    switch (tipo) {
    case RicercaLocalita:
        interrogazione = LettureBollettazione::ricercaLocalita(txtLocalitaDest->text(), F::TutteLeLocalita);
        titolo = QStringLiteral("Ricerca Località");
        break;
    case RicercaSpesaAggiuntiva:
        interrogazione = LettureBollettazione::ricercaSpeseAggiuntive();
        titolo = QStringLiteral("Ricerca Spese Aggiuntive");
        importo = QStringLiteral("importo");
        break;
    case RicercaTariffa:
        // The codes are asked for the client the model holds, not for the text now in
        // txtCodiceCli.
        interrogazione = LettureBollettazione::ricercaCodiciTariffa(m_modello.codiceClienteCorrente());
        titolo = QStringLiteral("Ricerca il codice di fatturazione");
        break;
    case RicercaRegione:
        barLineaReg->setCaption(QString());
        interrogazione = LettureBollettazione::ricercaRegioni();
        titolo = QStringLiteral("Ricerca il codice Regione");
        break;
    // Dealt with before the switch; the case only lets the switch name this kind as well.
    case RicercaVettore:
        return;
    }
    m_cercaTabelle = AzioniBollettazione::preparaRicerca(
        this, m_contesto, interrogazione, titolo,
        [this](Pellinor *cerca, const QStringList &valori) {
            // deleteLater keeps a replaced lookup alive until the event loop gets to it, so its
            // answer could still come in; the comparison drops it.
            if (cerca == m_cercaTabelle)
                CercaTabelle_ValoreDiRitorno(valori);
        },
        importo);
    m_cercaTabelle->Mostra();
}

template<class F, class V> void FinestraBollettazione<F, V>::CercaTabelle_ValoreDiRitorno(const QStringList &valori)
{
    // The code goes into the field whose F12 opened the lookup, the description
    // into its caption bar.
    if (m_campoRicerca)
        CampiFinestra::rispondi(*m_campoRicerca, CampiFinestra::barraDi(finestra(), F::campi(), m_campoRicerca.data()),
                                valori.value(0), valori.value(1));
    // Must follow the writing of the code: the pricing reads the screen values afresh, ser1 among
    // them.
    if (m_tipoRicerca == RicercaSpesaAggiuntiva)
        PrezzaServizioAggiuntivo();
    // The lookup's own signal is still being delivered here, so it is deleted later, not at once.
    // Clearing the pointer right after keeps GestioneRicerche from taking it for a lookup still
    // open.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_cercaTabelle.clear();
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

template<class F, class V> void FinestraBollettazione<F, V>::PrezzaServizioAggiuntivo()
{
    // A failed pricing is not reported: the amount stays as it was.
    const V v = finestra().ValoriSchermo();
    // The values go by position and must keep the order PrezzoServizio expects. The client's code
    // comes from its field, the rest from the screen values.
    const auto prezzo = PrezzoServizio(
        m_contesto, {txtCodiceCli->text(), v.costo, v.codTar, v.lineaCli, v.pesoKg, v.volume, v.ser1, v.colli});
    if (prezzo)
        txtValServ1->setText(*prezzo);
}

template<class F, class V> void FinestraBollettazione<F, V>::CalcolaVolume()
{
    frmVolume volume(m_contesto, this);
    volume.setColli(txtColli->text());
    Dialoghi::esegui(volume);
    // The decimal point becomes a comma before the field is formatted, so 1.25 is written as 1,25.
    txtVolume->setText(volume.Volume().testo().replace(u'.', u','));
    CampiFinestra::formattaImporto(*txtVolume);
}

template<class F, class V> void FinestraBollettazione<F, V>::CaricaPorto()
{
    // Emptied first, so that loading again does not double the entries. Each entry carries its id
    // as item data behind the text shown.
    cmbPorto->clear();
    for (const auto &p : m_modello.letture().porti())
        cmbPorto->addItem(p.testo, p.id);
}

template<class F, class V> void FinestraBollettazione<F, V>::RiempiDatiDestinatario(const Recordset &r)
{
    // Each field's entry names its register column through colonnaAnagrafica. The locality has to
    // be in its field before the check below, which reads it from there.
    CampiFinestra::carica(finestra(), F::campi(), r, &Campo::colonnaAnagrafica, TestoCampo);
    // The locality's rule fills province, postal code, lines and carrier; whether
    // it would keep the focus does not matter here.
    txtLocalitaDest_Validate();
}

// A locality's check fills province, region, postal code and lines.
template<class F, class V>
const std::vector<CampiFinestra::Copia<F, LettureBollettazione::Localita>> &FinestraBollettazione<F, V>::datiLocalita()
{
    using L = LettureBollettazione::Localita;
    using B = FinestraBollettazione;
    // The locality's one line serves both client and carrier. Writing txtLineaCli may run its
    // check, which can write txtLineaVett itself, so keep the entry of txtLineaVett after it.
    static const std::vector<CampiFinestra::Copia<F, L>> d = {
        {&B::txtProvDest, &L::provincia},  {&B::txtLineaReg, &L::regione},
        {&B::txtCapDestinatario, &L::cap}, {&B::barLineaReg, &L::descrizioneRegione},
        {&B::txtLineaCli, &L::linea},      {&B::txtLineaVett, &L::linea},
    };
    return d;
}

// The carrier a locality gives, or the one chosen from the register.
template<class F, class V>
const std::vector<CampiFinestra::Copia<F, LettureBollettazione::Vettore>> &FinestraBollettazione<F, V>::datiVettore()
{
    using T = LettureBollettazione::Vettore;
    using B = FinestraBollettazione;
    // Keep the code before the name: writing txtVettore fires txtVettore_Change, whose rule may
    // set a caption on the same bar, and the name should be what remains.
    static const std::vector<CampiFinestra::Copia<F, T>> d = {
        {&B::txtVettore, &T::codice},
        {&B::barVettore, &T::ragioneSociale},
    };
    return d;
}

// --- the controls a mode switches --------------------------------------------------------

template<class F, class V> QString FinestraBollettazione<F, V>::testoCodiceCliente() const
{
    return txtCodiceCli->text();
}

// A text that differs from the present one fires txtCodiceCli_Change, so the model hears of a code
// set by the mode as it does of a typed one.
template<class F, class V> void FinestraBollettazione<F, V>::impostaTestoCodiceCliente(const QString &testo)
{
    txtCodiceCli->setText(testo);
}

template<class F, class V> void FinestraBollettazione<F, V>::abilitaRicercaSped(bool acceso)
{
    cmdRicercaSped->setEnabled(acceso);
}

template<class F, class V> void FinestraBollettazione<F, V>::abilitaEmetti(bool acceso)
{
    cmdEsegui->setEnabled(acceso);
}

// Concerns the client's search only; the consignee's button follows the name, in
// txtDestinatario_Change.
template<class F, class V> void FinestraBollettazione<F, V>::abilitaCerca(bool acceso)
{
    cmdCercaCliente->setEnabled(acceso);
}

// Switches the work date's button, which cmdCercaCliente_Click also turns off once a client is
// chosen.
template<class F, class V> void FinestraBollettazione<F, V>::abilitaCambia(bool acceso)
{
    cmdData->setEnabled(acceso);
}

// The method bodies are in this source and not in a header, so each window type needs its
// instantiation here; a further type without one would fail to link.
template class FinestraBollettazione<frmBollCarichi, NuovaLdv>;
template class FinestraBollettazione<frmRitiri, NuovoRitiro>;

} // namespace spedizioni
