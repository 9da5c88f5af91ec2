/*
 * Drives the window where full loads are typed, checked and listed until they become a travel
 * sheet. `apri` fills the combos, lists the movements left in the work table and applies the first
 * screen state. Later changes of screen go through ImpostaStatoSchermo, which looks up the row for
 * `m_stato`, switches the widgets and moves `m_stato` on to the next state. A client, typed or
 * searched, enters through clienteAccettato, while one field table drives the building, clearing,
 * loading and checking of the fields. `m_statoFoglio` is separate from the screen state and
 * decides whether closeEvent asks before it empties the work table.
 */
#include "fogli/frmBollCarichiInt.h"

#include "LibreriaSpedizioni.h"
#include "bollettazione/AzioniBollettazione.h"
#include "bollettazione/BarraStatoBollettazione.h"

#include "ArchivioFogliViaggio.h"
#include "ValoriDigitati.h"
#include "importo/PrezzoServizio.h"
#include "ldv/MessaggiCampo.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmDestinatari.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>

namespace spedizioni {

using C = CampoBollettazione;

namespace {

// The zone-line message is titled as the full-load sheet.
const QString TitoloCaricoCompleto = QStringLiteral("Carico Completo");

// The switch has three values: Invariato leaves the widget as earlier steps set it, so a state row
// changes only what it names.
void imposta(QWidget *w, StatoCarichiInteri::Interruttore i)
{
    if (i != StatoCarichiInteri::Interruttore::Invariato)
        w->setEnabled(i == StatoCarichiInteri::Interruttore::Acceso);
}

} // namespace

// `m_regole` and `m_movimenti` are built from `m_contesto`, so `m_contesto` must stay declared
// before them in the class.
frmBollCarichiInt::frmBollCarichiInt(Libreria &libreria, QWidget *parent)
    : QDialog(parent),
      m_libreria(libreria),
      m_contesto(libreria.contesto()),
      m_regole(m_contesto),
      m_movimenti(m_contesto.connessioni(), ArchivioFogliViaggio::lavoroMovimenti(m_contesto.PercorsoFileIni))
{
    setObjectName(QStringLiteral("frmBollCarichiInt"));
    setWindowTitle(Titolo);
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    // Must exist before costruisci, which hands it to the field table by reference.
    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    costruisci();
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    // Single shot: each wait ends in one call of timer_Timer, and another wait needs a new start.
    timer->setSingleShot(true);
    timer->setInterval(5000);
    ConfineErrori::di(this).collega(timer, &QTimer::timeout, this, &frmBollCarichiInt::timer_Timer);
}

frmBollCarichiInt::~frmBollCarichiInt() = default;

void frmBollCarichiInt::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(4);
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);

    // The list goes between the frames and the commands.
    ListaFoglio = new QTreeWidget(this);
    ListaFoglio->setObjectName(QStringLiteral("ListaFoglio"));
    ListaFoglio->setRootIsDecorated(false);
    ListaFoglio->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaFoglio->setHeaderLabels({QStringLiteral("Rif_Mitt"), QStringLiteral("Data_Rif_Mitt"), QStringLiteral("Cliente"),
                                  QStringLiteral("Luogo_Scarico"), QStringLiteral("Località_Scarico"),
                                  QStringLiteral("Colli"), QStringLiteral("Peso")});
    ListaFoglio->setMinimumHeight(120);
    // `count() - 1` is the index of the last item, so the list lands just before the command row.
    // With three items, for example, it goes in at index 2 and the commands move to 3. This has to
    // come before the status bar is added, or the list would end up below the commands.
    colonna->insertWidget(colonna->count() - 1, ListaFoglio, 1);
    colonna->addWidget(new BarraStatoBollettazione(this));

    ConfineErrori &confine = ConfineErrori::di(this);
    using Titolo = ConfineErrori::Titolo;
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmBollCarichiInt::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmBollCarichiInt::cmdData_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &frmBollCarichiInt::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &frmBollCarichiInt::cmdSalvaAnagraf_Click);
    // Storing reports its errors under the caption and the error's source.
    confine.collega(cmdSalvaBolle, &QPushButton::clicked, this, &frmBollCarichiInt::cmdSalvaBolle_Click,
                    Titolo::FinestraEOrigine);
    confine.collega(cmdEliminaSpedizioni, &QPushButton::clicked, this, &frmBollCarichiInt::cmdEliminaSpedizioni_Click);
    confine.collega(cmdRicercaSped, &QPushButton::clicked, this, &frmBollCarichiInt::cmdRicercaSped_Click);
    confine.collega(cmdEsegui, &QPushButton::clicked, this, &frmBollCarichiInt::cmdEsegui_Click);
    // Goes through close() and so through closeEvent, where the question about unprinted movements
    // is asked.
    confine.collega(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    confine.collega(ListaFoglio, &QTreeWidget::itemClicked, this, &frmBollCarichiInt::ListaFoglio_Click);
    confine.collega(txtCodiceCli, &QLineEdit::textChanged,
                    [this](const QString &testo) { m_regole.codiceClienteCambiato(testo); });
    // textChanged also fires when code writes the field, so loading a consignee or a town runs
    // these two handlers as typing does.
    confine.collega(txtDestinatario, &QLineEdit::textChanged, this, &frmBollCarichiInt::txtDestinatario_Change);
    confine.collega(txtLineaCli, &QLineEdit::textChanged, this, &frmBollCarichiInt::txtLineaCli_Change);
    cmdEliminaSpedizioni->setEnabled(false);
    cmdRicercaSped->setEnabled(false);
    resize(780, 720);
}

// The order matters: the state is set before ImpostaStatoSchermo reads it, and the work table is
// prepared before riprendi reads it.
void frmBollCarichiInt::apri()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    cmbNaturaMerce->setEditText(ModelloBollettazione::NaturaPredefinita);
    m_stato = StatoCarichiInteri::Apertura;
    mostraDataLavoro();
    m_statoFoglio = StatoFoglio::Vuoto;
    m_regole.leggiCodiceFiliale();
    ImpostaStatoSchermo();
    m_movimenti.prepara();
    CaricaPorto();

    // Movements left by an abnormal end, unless their sheet was saved.
    const MovimentiFoglio::Ripresa ripresa = m_movimenti.riprendi();
    qint64 &provvisorio = libreriaSpedizioni().numeroMovimentoProvvisorio;
    // The provisional number is shared through the library object and is only raised here, so
    // resumed movements keep their numbers to themselves. With the counter at 3 and a highest
    // resumed number of 7 it becomes 7; with the counter at 9 it stays 9.
    provvisorio = std::max(provvisorio, ripresa.massimo);
    if (!ripresa.righe.isEmpty()) {
        for (const MovimentiFoglio::Riga &r : ripresa.righe)
            aggiungiRiga(r);
        // Resumed movements are stored and not printed: leaving asks first.
        m_statoFoglio = StatoFoglio::DaStampare;
        // With rows resumed the screen skips the opening state's successor and goes straight to
        // that of a movement already stored.
        m_stato = StatoCarichiInteri::MovimentoInserito;
        ImpostaStatoSchermo();
    }
}

// On a timer already running, Qt starts the wait again with the new value.
void frmBollCarichiInt::setAttesaRitento(int millisecondi)
{
    timer->setInterval(millisecondi);
}

bool frmBollCarichiInt::RitentoInAttesa() const
{
    return timer->isActive();
}

// --- states and clearing --------------------------------------------------------------

void frmBollCarichiInt::ImpostaStatoSchermo()
{
    // `m_stato` names the row to apply now; a state without a row leaves the screen and `m_stato`
    // untouched.
    const auto r = StatoCarichiInteri::riga(m_stato);
    if (!r)
        return;
    if (r->svuotaLista) {
        ListaFoglio->clear();
        // clear() deletes the items, so the pointer to the clicked row would dangle.
        m_rigaLista = nullptr;
    }
    // The reset comes before the switches below because ResettaSchermo enables and disables some
    // of the same buttons; the row must have the last word. For example, the reset turns cmdEsegui
    // off, and a row with `stampa` at Acceso then turns it on again.
    if (r->resetta)
        ResettaSchermo();
    m_regole.stato().saltaControlli = r->controlliSospesi;
    // From here `m_stato` is the state the next call will apply, not the one just drawn. The
    // handlers that compare it with ClienteAccettato or MovimentoInserito rely on this meaning.
    m_stato = r->prossimo;
    imposta(fraDestinatario, r->riquadri);
    imposta(fraBollettazione, r->riquadri);
    imposta(cmdRicercaSped, r->nuovaSpedizione);
    imposta(cmdSalvaBolle, r->salva);
    if (r->testoSalva)
        cmdSalvaBolle->setText(*r->testoSalva);
    imposta(cmdEsegui, r->stampa);
    // A new movement asked with movements listed: the sheet can still be printed.
    if (r->stampa == StatoCarichiInteri::Interruttore::Spento && ListaFoglio->topLevelItemCount() > 0 &&
        !r->svuotaLista)
        cmdEsegui->setEnabled(true);
    imposta(cmdCercaCliente, r->cercaCliente);
    // Enabled and read-only are switched together, so the code is either open for typing or fully
    // locked.
    if (r->codiceCliente != StatoCarichiInteri::Interruttore::Invariato) {
        const bool acceso = r->codiceCliente == StatoCarichiInteri::Interruttore::Acceso;
        txtCodiceCli->setEnabled(acceso);
        txtCodiceCli->setReadOnly(!acceso);
    }
    imposta(cmdData, r->cambia);
    imposta(cmdEliminaSpedizioni, r->elimina);
    if (r->fuocoCliente)
        txtCodiceCli->setFocus(Qt::OtherFocusReason);
}

// Clears the typed movement only: the list, `m_stato` and `m_statoFoglio` are left alone. The
// working date label is written again after the fields are cleared, and the freight terms go back
// to the first entry if there is one.
void frmBollCarichiInt::ResettaSchermo()
{
    m_regole.resetta();
    m_controlli->dimentica();
    CampiFinestra::azzera(*this, campi());
    cmdCercaCliente->setEnabled(true);
    cmdData->setEnabled(true);
    mostraDataLavoro();
    cmdEsegui->setEnabled(false);
    cmdSalvaBolle->setEnabled(true);
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
}

void frmBollCarichiInt::mostraDataLavoro()
{
    lblDataLav->setText(m_regole.testoDataLavoro());
}

// No loop arises from this: closeEvent is overridden and does not call QDialog::closeEvent, which
// would call reject again.
void frmBollCarichiInt::reject()
{
    // Escape leaves as "&Esci".
    close();
}

bool frmBollCarichiInt::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The field table sees each event first; what it consumes never reaches the client code's own
    // key handling below.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    if (oggetto != txtCodiceCli)
        return false;
    if (invio) {
        // The key is consumed, so Enter in the client code moves to the search button without
        // pressing a default button of the dialog.
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (tasto->key() == Qt::Key_Tab && tasto->modifiers() == Qt::NoModifier && !fraDestinatario->isEnabled()) {
        // While no client is accepted the frames are locked: Tab leaves the
        // code for "&Cerca", which runs its check; an accepted client opens
        // the frames and the consignee comes next.
        if (!cmdCercaCliente->isEnabled())
            return false;
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        // Read after setFocus has returned, so it sees the frames as the code's check left them.
        // Code accepted: clienteAccettato has opened the frame and the focus goes on to the
        // consignee. Code empty or refused: the frame is still locked and the focus stays on the
        // search button.
        if (fraDestinatario->isEnabled())
            txtDestinatario->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// --- client, consignee, working date ------------------------------------------------------

void frmBollCarichiInt::clienteAccettato(const QString &codice, const QString &ragioneSociale)
{
    m_codiceCliente = codice;
    if (txtCodiceCli->text() != codice)
        txtCodiceCli->setText(codice);
    barCliente->setCaption(ragioneSociale);
    // Accepting a client moves the screen from waiting to typing a movement.
    if (m_stato == StatoCarichiInteri::ClienteAccettato)
        ImpostaStatoSchermo();
    // The code is locked now: the clerk goes on with the consignee.
    QTimer::singleShot(0, this, [this] {
        QWidget *f = focusWidget();
        if (fraDestinatario->isEnabled() && (!f || f == txtCodiceCli || !f->isEnabled()))
            txtDestinatario->setFocus(Qt::OtherFocusReason);
    });
}

void frmBollCarichiInt::cmdCercaCliente_Click()
{
    if (!m_regole.apriRicercaCliente())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Spedizioni(), this);
    // No recordset at all means the search was cancelled: the rules are told, and the screen state
    // does not move.
    if (!scelto) {
        m_regole.ricercaClienteAnnullata();
        return;
    }
    if (!scelto->eof() && !scelto->bof()) {
        const Recordset &r = *scelto;
        // The rules learn of the choice before clienteAccettato writes the code into its field,
        // since that write fires textChanged and reaches codiceClienteCambiato.
        m_regole.clienteScelto(r[QStringLiteral("Codice")].testo(), 0);
        cmdData->setEnabled(false);
        clienteAccettato(r[QStringLiteral("Codice")].testo(), r[QStringLiteral("RagioneSociale")].testo());
        return;
    }
    if (m_stato == StatoCarichiInteri::ClienteAccettato)
        ImpostaStatoSchermo();
}

void frmBollCarichiInt::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    // The dialog's result is not examined: whatever date the calendar holds once closed becomes
    // the working date. It therefore starts from the current one.
    calendario.setDataAttuale(m_regole.dataLavoro());
    Dialoghi::esegui(calendario);
    m_regole.impostaDataLavoro(calendario.DataAttuale());
    mostraDataLavoro();
}

void frmBollCarichiInt::cmdCercaDest_Click()
{
    if (m_stato != StatoCarichiInteri::MovimentoInserito)
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    // Told to the rules before the fields are filled, because filling the name fires
    // txtDestinatario_Change, which consults them.
    m_regole.destinatarioDaAnagrafica();
    cmdSalvaAnagraf->setEnabled(false);
    RiempiDestinatario(*scelto);
}

void frmBollCarichiInt::RiempiDestinatario(const Recordset &r)
{
    // The same field table serves here with the registry's column names in place of the
    // movement's.
    CampiFinestra::carica(*this, campi(), r, &Campo::colonnaAnagrafica, [](const Valore &v) { return v.testo(); });
    // Run by hand, as writing the fields does not pass through their leaving check. When the town
    // is found, its province, postcode, line and kilometres replace those just loaded from the
    // registry.
    txtLocalitaDest_Validate();
}

void frmBollCarichiInt::cmdSalvaAnagraf_Click()
{
    if (m_stato != StatoCarichiInteri::MovimentoInserito)
        return;
    const ContestoLibreria &contesto = m_contesto;
    auto *destinatari = m_libreria.apri<frmDestinatari>([&contesto] { return new frmDestinatari(contesto); });
    // The values are taken from the screen as typed, so the movement need not be stored first.
    const MovimentoFoglio m = ValoriSchermo();
    destinatari->InserisciValori(m.destinatario, m.indDestinatario, m.capDestinatario, m.localitaDest, m.provDest,
                                 QString());
}

void frmBollCarichiInt::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    // Reloaded after the save, so that the list shows the entry just added.
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

void frmBollCarichiInt::CaricaPorto()
{
    cmbPorto->clear();
    // The id goes into the item's data, so the choice can be read back by id rather than by its
    // text.
    for (const auto &p : m_regole.letture().porti())
        cmbPorto->addItem(p.testo, p.id);
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
}

// --- field checks ------------------------------------------------------------------------

void frmBollCarichiInt::mostra(const Avviso &avviso, const QString &titolo)
{
    AzioniBollettazione::mostra(this, m_regole, avviso, titolo.isEmpty() ? TitoloApplicazione : titolo);
}

bool frmBollCarichiInt::applica(QLineEdit *campo, const Controllo &controllo)
{
    return AzioniBollettazione::applica(campo, CampiFinestra::barraDi(*this, campi(), campo), controllo,
                                        [this](const Avviso &a) { mostra(a); });
}

bool frmBollCarichiInt::applica(QLineEdit *campo, CampoBollettazione regola)
{
    // Date fields are read through their own testo(); any other field gives its plain text.
    const auto *data = qobject_cast<CampoData *>(campo);
    return applica(campo, m_regole.controlla(regola, data ? data->testo() : campo->text()));
}

bool frmBollCarichiInt::controllaCampo(CampoBollettazione campo)
{
    // The field's own check, as its table row declares it.
    const std::pair<CampoBollettazione, QWidget *> controlli[] = {
        {C::Destinatario, txtDestinatario}, {C::LocalitaDest, txtLocalitaDest}, {C::RifMitt, txtRifMitt},
        {C::DataRifMitt, txtDataRifMitt},   {C::NaturaMerce, cmbNaturaMerce},   {C::PesoKg, txtPesoKg},
        {C::Colli, txtColli},               {C::LineaCli, txtLineaCli},
    };
    // Finds the field's row in the table and runs the check declared there. A field outside this
    // list, or a row without a check, counts as passed; the delivery date, for one, is not listed.
    for (const auto &[c, w] : controlli) {
        const Campo *riga = c == campo ? CampiFinestra::campoDi(*this, campi(), w) : nullptr;
        if (riga && riga->verifica)
            return riga->verifica(*this, *w);
    }
    return true;
}

bool frmBollCarichiInt::txtCodiceCli_Validate()
{
    // An empty code leaves the client to the search.
    if (txtCodiceCli->text().isEmpty())
        return true;
    const auto esito = m_regole.controllaCodiceCliente(txtCodiceCli->text());
    if (esito.avviso)
        mostra(*esito.avviso);
    // The warning and the client are handled independently, so a client can be accepted with a
    // warning. Every path returns true: a refused code is reported but does not hold the clerk in
    // the field.
    if (esito.cliente)
        clienteAccettato(txtCodiceCli->text(), esito.cliente->ragioneSociale);
    return true;
}

bool frmBollCarichiInt::txtLocalitaDest_Validate()
{
    if (SaltaControlli())
        return true;
    if (txtLocalitaDest->text().isEmpty()) {
        mostra(Avviso::campo(MessaggiCampo::Destinatario));
        return false;
    }
    // An empty town fails the check, while an unknown one is only reported and passes, leaving
    // province, postcode, line and kilometres as they were.
    const auto localita = m_regole.letture().localitaScarico(txtLocalitaDest->text());
    if (localita) {
        txtProvDest->setText(localita->provincia);
        txtCapDestinatario->setText(localita->cap);
        // This write runs txtLineaCli_Change at once; if the town's line has no zone, that handler
        // schedules the discarding of the movement.
        txtLineaCli->setText(localita->linea);
        txtKm->setText(localita->km);
    } else {
        mostra(Avviso::fisso(QStringLiteral("Località inesistente, inserirla nella tabella località"),
                             Avviso::Icona::Esclamazione));
    }
    AzioniBollettazione::maiuscolo(txtLocalitaDest);
    return true;
}

void frmBollCarichiInt::txtLineaCli_Change()
{
    // Looked up at every change from two characters on, whoever wrote it.
    const QString linea = txtLineaCli->text();
    if (!ModelloBollettazione::lineaDaControllareSubito(linea))
        return;
    const auto descrizione = m_regole.letture().descrizioneZona(linea);
    if (descrizione) {
        barLineaCli->setCaption(*descrizione);
        return;
    }
    // A line that does not exist discards the movement being typed.
    barLineaCli->setCaption(QString());
    mostra(Avviso::campo(MessaggiCampo::LineaInesistente, Avviso::Icona::Critica), TitoloCaricoCompleto);
    m_stato = StatoCarichiInteri::NuovoMovimento;
    // The reset waits for the event loop because this slot can run inside another method's
    // setText: txtLocalitaDest_Validate, for instance, still has the kilometres to write, and
    // after an immediate reset they would land on a cleared screen. The timer call is not
    // connected through `collega`, hence the explicit pass through ConfineErrori.
    QTimer::singleShot(0, this, [this] { ConfineErrori::di(this).esegui([this] { ImpostaStatoSchermo(); }); });
}

bool frmBollCarichiInt::txtLineaCli_Validate()
{
    if (SaltaControlli())
        return true;
    // Only emptiness is tested here; the lookup of the line belongs to txtLineaCli_Change.
    if (txtLineaCli->text().isEmpty()) {
        mostra(Avviso::campo(MessaggiCampo::LineaVuota));
        return false;
    }
    AzioniBollettazione::maiuscolo(txtLineaCli);
    return true;
}

bool frmBollCarichiInt::txtDataCons_Validate()
{
    // An empty delivery date is the working date.
    if (ValoriDigitati::vuoto(txtDataCons->testo())) {
        txtDataCons->setText(m_regole.testoDataLavoro());
        return true;
    }
    return applica(txtDataCons, C::DataCons);
}

bool frmBollCarichiInt::txtMittente_Validate()
{
    // Only a warning: the store refuses an empty loading place.
    if (txtMittente->text().isEmpty())
        mostra(Avviso::fisso(QStringLiteral("Luogo Carico assente."), Avviso::Icona::Esclamazione));
    AzioniBollettazione::maiuscolo(txtMittente);
    return true;
}

bool frmBollCarichiInt::cmbNaturaMerce_Validate()
{
    return AzioniBollettazione::naturaMerce(cmbNaturaMerce, m_regole, [this](const Avviso &a) { mostra(a); });
}

void frmBollCarichiInt::txtDestinatario_Change()
{
    AzioniBollettazione::destinatarioCambiato(m_regole, txtDestinatario->text(), cmdCercaDest, cmdSalvaAnagraf);
}

bool frmBollCarichiInt::ControlloCampiObbligatori()
{
    // The note window's list of mandatory fields, in its order; the first one
    // missing runs its own check, which shows its message.
    const MovimentoFoglio m = ValoriSchermo();
    // Copied into the note's type so that both windows share one rule. A field that becomes
    // mandatory in that rule must be copied here too, or it would be reported missing however it
    // is filled.
    NuovaLdv n;
    n.destinatario = m.destinatario;
    n.localitaDest = m.localitaDest;
    n.rifMitt = m.rifMitt;
    n.dataRifMitt = m.dataRifMitt;
    n.naturaMerce = m.naturaMerce;
    n.pesoKg = m.pesoKg;
    n.colli = m.colli;
    n.lineaCli = m.lineaCli;
    const auto manca = ModelloBollettazione::primoObbligatorioMancante(n);
    if (!manca)
        return true;
    // The whole-record check runs the field's check even while checks are suspended.
    const bool sospesi = SaltaControlli();
    // While checks are suspended, those of the town and the line return true at once without a
    // message, and the clerk would see the save refused with no reason. The previous setting is
    // put back afterwards, and the result is false whatever the field's check returns.
    m_regole.stato().saltaControlli = false;
    controllaCampo(*manca);
    m_regole.stato().saltaControlli = sospesi;
    return false;
}

// --- lookups --------------------------------------------------------------------------

void frmBollCarichiInt::GestioneRicerche(Ricerca tipo, QWidget &campo)
{
    // A new lookup replaces one still held: the earlier one's choice no longer counts.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    // Type and target field are stored before the lookup is shown, because its answer is handled
    // from these members. A target that is not a line edit becomes null, and the answer then skips
    // it.
    m_tipoRicerca = tipo;
    m_campoRicerca = qobject_cast<QLineEdit *>(&campo);
    const bool localita = tipo == RicercaLocalita;
    m_cercaTabelle = AzioniBollettazione::preparaRicerca(
        this, m_contesto,
        localita ? LettureBollettazione::ricercaLocalita(txtLocalitaDest->text(), true)
                 : LettureBollettazione::ricercaSpeseAggiuntive(),
        localita ? QStringLiteral("Ricerca Località") : QStringLiteral("Ricerca Spese Aggiuntive"),
        [this](Pellinor *cerca, const QStringList &valori) {
            // A replaced lookup is deleted later, not at once, and could still answer; comparing
            // it with the current one drops such an answer.
            if (cerca == m_cercaTabelle)
                CercaTabelle_ValoreDiRitorno(valori);
        },
        localita ? QString() : QStringLiteral("importo"));
    m_cercaTabelle->Mostra();
}

void frmBollCarichiInt::CercaTabelle_ValoreDiRitorno(const QStringList &valori)
{
    // The guarded pointer is null if the field has gone meanwhile. `value(0)` and `value(1)` give
    // an empty string when the row has fewer columns.
    if (m_campoRicerca)
        CampiFinestra::rispondi(*m_campoRicerca, CampiFinestra::barraDi(*this, campi(), m_campoRicerca.data()),
                                valori.value(0), valori.value(1));
    if (m_tipoRicerca == RicercaSpesaAggiuntiva) {
        // A service that cannot be priced keeps the amount shown.
        const MovimentoFoglio m = ValoriSchermo();
        // Priced after the answer has been written to the field, so the values read from the
        // screen already include the service just chosen.
        const auto prezzo = PrezzoServizio(
            m_contesto, {txtCodiceCli->text(), QStringLiteral("0"), QString(), m.lineaCli, m.pesoKg,
                         QStringLiteral("0"), m.ser1, m.colli});
        if (prezzo)
            txtValServ1->setText(*prezzo);
    }
    // deleteLater, because this runs inside the lookup's own callback. Clearing the pointer right
    // away makes any further answer from it fail the comparison in GestioneRicerche.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_cercaTabelle.clear();
}

// --- closing -------------------------------------------------------------------------------

void frmBollCarichiInt::closeEvent(QCloseEvent *e)
{
    // A second close is accepted without asking, emptying or announcing again.
    if (m_chiusa) {
        e->accept();
        return;
    }
    // Movements stored and not printed: leaving is asked first, whichever way
    // the window is closed; No saves and prints the sheet, and the window goes
    // only once it is saved.
    if (m_statoFoglio == StatoFoglio::DaStampare) {
        const auto risposta =
            Messaggi::mostra(this, QStringLiteral("Vuoi uscire dalla procedura senza stampare il Foglio Viaggio?"),
                             TitoloApplicazione, Messaggi::Icona::Informazione, Messaggi::Pulsanti::SiNo);
        // Any answer but Yes, not just No, takes the saving path.
        if (risposta != Messaggi::Risposta::Si) {
            // Refused first, since the save may end later, after a retry; the flag is set before
            // cmdEsegui_Click because the save may also end inside that call.
            e->ignore();
            m_esciDopoSalvataggio = true;
            ConfineErrori::di(this).esegui([this] { cmdEsegui_Click(); });
            // Not saved yet: the window stays open. Already closed during the call: the nested
            // close has done the rest and announced it. Saved but still open: control falls
            // through, and the accept below overrides the earlier ignore.
            if (m_statoFoglio != StatoFoglio::Salvato || m_chiusa)
                return;
        }
    }
    e->accept();
    // Set before Uscita is emitted, so a handler that closes the window again meets the early
    // return above. Stopping the timer keeps a pending retry from firing on a closed window.
    m_chiusa = true;
    timer->stop();
    // The work table holds only what this window stored and did not save.
    try {
        // After a Yes to the question this deletes the unprinted movements, so they are not
        // resumed at the next opening.
        m_movimenti.svuota();
    } catch (const std::exception &) {
        // What stays is listed again at the next opening.
    }
    // Last, so that listeners find the timer stopped and the emptying already attempted.
    emit Uscita();
}

} // namespace spedizioni
