/*
 * Runs the bordereau editor: notes gathered for one client go into a work list and a list on
 * screen, and from there into a new or changed bordereau. A search feeds AggiungiSpedizioni, which
 * writes the work list first and then lets MostraSpedizioni fill the screen; cmdSalvaBorde_Click
 * reads the notes back from the screen rows. Mode and sub-state live in the library object and
 * decide what the same button, key or lookup answer means, so ImpostaStato has to run before the
 * step that depends on them. The on-screen list, the work list, m_conteggio and m_peso describe
 * the same notes and must be changed together. apri must follow the constructor, since it opens
 * the connection and creates the saver.
 */
#include "frmBorderaux.h"

#include "LibreriaBordero.h"
#include "NoteBorderau.h"
#include "StampaBorderau.h"
#include "frmDatiBorderau.h"
#include "frmLdvBorderau.h"

#include "ArchivioBorderaux.h"
#include "Errore.h"
#include "Sistema.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

namespace borderaux {

namespace {

// Serves two cases: a search that finds nothing, and a save refused because one of the listed
// notes has meanwhile left on another bordereau.
const QString NonTrovata =
    QStringLiteral("Spedizione già partita precedentemente o non trovata nel database, riformulare la ricerca");
// Used both to write dates into labels, captions and rows and to parse them back. The screen text
// is the stored value for several of them, so the two directions must keep the same pattern.
const QString Data = QStringLiteral("dd/MM/yyyy");
// The order matters: rows are read back by position, with the note number in column 0 and the date
// and weight at the two indexes below. Moving a heading means moving those indexes too.
const QStringList ColonneLista{QStringLiteral("Num_LDV"),  QStringLiteral("Cliente"),
                               QStringLiteral("Destinatario"), QStringLiteral("Data_Emissione"),
                               QStringLiteral("Peso"),     QStringLiteral("Colli"),
                               QStringLiteral("Linea_1"),  QStringLiteral("Linea_2")};
// Counted from zero: Num_LDV 0, Cliente 1, Destinatario 2, Data_Emissione 3, Peso 4.
constexpr int ColonnaData = 3;
constexpr int ColonnaPeso = 4;

} // namespace

// The parts are built in a fixed order: the table-driven controls first, then the list and status
// bar that sit among them, then the signal connections, which need every sender to exist. The
// texts and buttons that depend on the state are left to apri.
frmBorderaux::frmBorderaux(LibreriaBordero &libreria, Avvio avvio, QWidget *parent)
    : QDialog(parent), m_libreria(libreria), m_avvio(avvio), m_contesto(libreria.contesto())
{
    setObjectName(QStringLiteral("frmBorderaux"));
    setWindowTitle(avvio == Avvio::Nuovo ? QStringLiteral("Inserimento Borderau") : QStringLiteral("Modifica Borderau"));
    ConfineErrori::di(this).impostaTitolo(TitoloSuite);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(4);
    // Creates the frames and fields described by riquadri() and campi(). The control pointers used
    // from here on, such as fraLista and cmdStampa, are not usable before this call.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);

    ListView = new QTreeWidget(fraLista);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setHeaderLabels(ColonneLista);
    ListView->setToolTip(QStringLiteral("F12 - Ricerca spedizioni"));
    // Lets eventFilter catch F12 while the list has the focus.
    ListView->installEventFilter(this);
    // The cast relies on fraLista having a grid layout. The list takes column 0 and spans three
    // rows, beside the buttons of the frame.
    static_cast<QGridLayout *>(fraLista->layout())->addWidget(ListView, 0, 0, 3, 1);
    cmdVisualizzaSped->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdEliminaSpedizioni->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    const QString suggerimenti[3] = {QStringLiteral("Indica lo stato in cui si trova la procedura"),
                                     QStringLiteral("Indica il peso totale della merce in borderau"),
                                     QStringLiteral("Indica il totale delle spedizioni inserite in borderau")};
    // Panel 0 shows the state text, panel 1 the total weight and panel 2 the number of notes;
    // ImpostaStato and AggiornaTotali address them by these indexes.
    for (int i = 0; i < 3; ++i) {
        pannelli[i] = new QLabel(StatusBar);
        pannelli[i]->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        pannelli[i]->setToolTip(suggerimenti[i]);
        StatusBar->addWidget(pannelli[i], 1);
    }
    colonna->addWidget(StatusBar);

    cmdVisualizzaSped->setEnabled(false);
    cmdStampa->setEnabled(false);
    cmdEliminaSpedizioni->setEnabled(false);

    m_riprova = new RiprovaSalvataggio(5000, this);
    ConfineErrori &confine = ConfineErrori::di(this);
    // textEdited fires for the clerk's typing but not for setText. Code that fills the box itself
    // therefore keeps the list, or calls txtCodice_Change by hand when the list has to go.
    confine.collega(txtCodice, &QLineEdit::textEdited, this, &frmBorderaux::txtCodice_Change);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmBorderaux::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmBorderaux::cmdData_Click);
    confine.collega(cmdAggiungi, &QPushButton::clicked, this, &frmBorderaux::cmdAggiungi_Click);
    confine.collega(ListView, &QTreeWidget::itemClicked, this, &frmBorderaux::ListView_Click);
    confine.collega(cmdEliminaSpedizioni, &QPushButton::clicked, this, &frmBorderaux::cmdEliminaSpedizioni_Click);
    confine.collega(cmdVisualizzaSped, &QPushButton::clicked, this, &frmBorderaux::cmdVisualizzaSped_Click);
    confine.collega(cmdSalvaBorde, &QPushButton::clicked, this, &frmBorderaux::cmdSalvaBorde_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmBorderaux::cmdEsci_Click);
    confine.collega(cmdRicercaBorde, &QPushButton::clicked, this, &frmBorderaux::cmdRicercaBorde_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmBorderaux::cmdElimina_Click);
    confine.collega(cmdStampa, &QPushButton::clicked, this, &frmBorderaux::cmdStampa_Click);
    confine.collega(m_riprova, &RiprovaSalvataggio::esito, this, &frmBorderaux::esitoSalvataggio);
}

frmBorderaux::~frmBorderaux() = default;

// The retry object is replaced, and the signal connection dies with the old one, so it is made
// again here. Call this while no save is pending: a save given to the old object could no longer
// report to esitoSalvataggio.
void frmBorderaux::impostaIntervalloTentativi(int millisecondi)
{
    delete m_riprova;
    m_riprova = new RiprovaSalvataggio(millisecondi, this);
    ConfineErrori::di(this).collega(m_riprova, &RiprovaSalvataggio::esito, this, &frmBorderaux::esitoSalvataggio);
}

// Opens the connection on first use and keeps it for later calls. closeEvent drops it, so calling
// this after the end would open another one.
Connessione &frmBorderaux::connessione()
{
    if (!m_conn)
        m_conn = m_contesto.connessioni().apriDaTenere();
    return *m_conn;
}

Messaggi::Risposta frmBorderaux::avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo,
                                        Messaggi::Pulsanti pulsanti)
{
    return Messaggi::mostra(this, testo, titolo, icona, pulsanti);
}

// Mode and sub-state are kept in the library object rather than in the window, so they outlive the
// editor and are visible to the rest of the library.
Modo frmBorderaux::modo() const
{
    return m_libreria.modo;
}

int frmBorderaux::sottostato() const
{
    return m_libreria.sottostato;
}

// --- opening and closing -----------------------------------------------------------

void frmBorderaux::apri()
{
    m_conn = m_contesto.connessioni().apriDaTenere();
    m_salvataggio = std::make_unique<SalvataggioBorderau>(m_contesto.connessioni());
    // The label is the only store of the working date. It is filled before the first ImpostaStato,
    // because a state may derive the year box from it.
    lblDataLav->setText(Sistema::oggi().toString(Data));
    // Asked before prepara, so that the answer tells whether an earlier run had already left a
    // work list here.
    const bool esisteva = m_elenco.esiste(connessione());
    m_elenco.prepara(connessione());
    if (m_avvio == Avvio::Modifica) {
        // A list another editor left behind is dropped.
        PulisciMaschera();
        MostraUltimoBorderau();
        ImpostaStato(Modo::Ricerca, 2);
        return;
    }
    if (!esisteva) {
        ImpostaStato(Modo::Nuovo, 1);
        return;
    }
    // The mode is set without applying a state, because the sub-state depends on whether
    // RipristinaElenco finds rows: 4 with a resumed list, 1 with an empty one.
    m_libreria.modo = Modo::Nuovo;
    if (RipristinaElenco()) {
        MostraUltimoBorderau();
        ImpostaStato(Modo::Nuovo, 4);
    } else {
        ImpostaStato(Modo::Nuovo, 1);
    }
}

// The flag is what lets closeEvent accept. A plain close() without it is ignored.
void frmBorderaux::Chiudi()
{
    m_chiusuraAmmessa = true;
    close();
}

// Asks only when the list holds notes; an empty editor closes at once. Any answer other than Si
// keeps it open.
void frmBorderaux::cmdEsci_Click()
{
    if (ListView->topLevelItemCount() > 0
        && avvisa(QStringLiteral("Vuoi interrompere la procedura senza emettere il borderò?"), Messaggi::Icona::Domanda,
                  TitoloSuite, Messaggi::Pulsanti::SiNo)
               != Messaggi::Risposta::Si)
        return;
    Chiudi();
}

void frmBorderaux::closeEvent(QCloseEvent *e)
{
    // The close box does not close the editor.
    if (!m_chiusuraAmmessa) {
        e->ignore();
        return;
    }
    e->accept();
    if (m_chiusa)
        return;
    // A second close event is accepted but does nothing more, so Uscita is emitted once.
    m_chiusa = true;
    // The retries stop first, so that no further try starts while the work list is emptied and the
    // connection released.
    m_riprova->ferma();
    ConfineErrori::di(this).esegui([this] {
        // Tests m_conn instead of calling connessione(), which would open a connection just to
        // close the window. Emptying the list here is what tells a regular end from an interrupted
        // run: the next apri finds nothing to resume.
        if (m_conn)
            m_elenco.svuota(*m_conn);
    });
    m_conn.reset();
    emit Uscita();
}

void frmBorderaux::reject()
{
    // Esc does not close the editor either.
}

// --- state -------------------------------------------------------------------------

void frmBorderaux::ImpostaStato(Modo modo, int s)
{
    m_libreria.modo = modo;
    m_libreria.sottostato = s;
    const AspettoEditor a = aspettoEditor(modo, s);
    if (a.stato)
        pannelli[0]->setText(*a.stato);
    if (a.salva)
        cmdSalvaBorde->setText(*a.salva);
    // Clearing comes before the settings below, which then act on an emptied form. It also empties
    // the work list and puts the issue text back on cmdSalvaBorde, so a state with this flag
    // discards the gathered notes.
    if (a.pulisciPrima) {
        PulisciMaschera();
        MostraUltimoBorderau();
    }
    if (a.lista)
        ListView->setEnabled(*a.lista);
    if (a.etichettaVisibile)
        Label2->setVisible(*a.etichettaVisibile);
    if (a.etichetta)
        Label2->setText(*a.etichetta);
    if (a.riferimento)
        txtRiferimento->setVisible(*a.riferimento);
    if (a.numero) {
        Label3->setVisible(*a.numero);
        txtNumLdv->setVisible(*a.numero);
    }
    if (a.anno) {
        lblAnno->setVisible(*a.anno);
        txtAnno->setVisible(*a.anno);
    }
    // The year comes from the working date, not from today: with 15/01/2024 in the label the box
    // shows 2024 even if the clock says 2025.
    if (a.annoDiLavoro)
        txtAnno->setText(QString::number(QDate::fromString(lblDataLav->text(), Data).year()));
    if (a.aggiungiVisibile)
        cmdAggiungi->setVisible(*a.aggiungiVisibile);
    if (a.aggiungi)
        cmdAggiungi->setText(*a.aggiungi);
    if (a.elimina)
        cmdElimina->setEnabled(*a.elimina);
    if (a.salvaAttivo)
        cmdSalvaBorde->setEnabled(*a.salvaAttivo);
    if (a.stampa)
        cmdStampa->setEnabled(*a.stampa);
    if (a.totaliEUltimo) {
        AggiornaTotali();
        MostraUltimoBorderau();
    }
    if (a.riquadro)
        fraBorderau->setTitle(*a.riquadro);
}

// Empties the database work list as well as the screen, so it needs a usable connection. The
// client name, the working date and m_cliente are left alone.
void frmBorderaux::PulisciMaschera()
{
    ListView->clear();
    txtCodice->clear();
    txtRiferimento->clear();
    txtNumLdv->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    txtAnno->setText(QString::number(Sistema::oggi().year()));
    cmdVisualizzaSped->setEnabled(false);
    cmdEliminaSpedizioni->setEnabled(false);
    cmdSalvaBorde->setText(TestiEditor::Emissione);
    pannelli[1]->clear();
    pannelli[2]->clear();
    fraBorderau->setTitle(TestiEditor::UltimoInserito);
    m_elenco.svuota(connessione());
}

// Shows the running totals without recounting the rows. Whoever changes the list must first bring
// m_peso and m_conteggio into line.
void frmBorderaux::AggiornaTotali()
{
    pannelli[1]->setText(QStringLiteral("Tot.peso: ") + m_peso.testoItaliano(-1, false));
    pannelli[2]->setText(QStringLiteral("Tot.spedizioni inserite: ") + QString::number(m_conteggio));
}

void frmBorderaux::MostraUltimoBorderau()
{
    // Number 0 stands for no bordereau and leaves both captions blank. cmdStampa_Click reads these
    // captions back to find what to print.
    const RicercheBorderau::UltimoBorderau u = RicercheBorderau::ultimoBorderau(connessione());
    advbarBorderau->setCaption(u.numero == 0 ? QString() : QString::number(u.numero));
    advbarDataBorde->setCaption(u.numero == 0 || !u.data.isValid() ? QString() : u.data.toString(Data));
}

// The one place where the totals can grow: both are handed to the filler along with the rows,
// while the rest of the editor only zeroes or lowers them. Callers wanting a fresh list must clear
// it and both totals beforehand.
void frmBorderaux::aggiungiAllaLista(Recordset &righe)
{
    ModuloPrincipale::RiempiListaDaRecordset(ListView, righe, m_conteggio, m_peso);
    ModuloPrincipale::AdattaColonneLista(ListView, true);
}

// Rebuilds the screen from the stored work list; false means it was empty and nothing was touched.
// The list does not give the client directly, so the client is looked up from the first note.
bool frmBorderaux::RipristinaElenco()
{
    Recordset righe = m_elenco.ripristina(connessione());
    if (righe.vuoto())
        return false;
    aggiungiAllaLista(righe);
    // Filling the list has walked through the rows, so the first one is selected again before it
    // is read.
    righe.primo();
    const qint64 cliente = ElencoBorderau::clienteSpedizione(connessione(), righe[QStringLiteral("Num_LDV")].intero(),
                                                             righe[QStringLiteral("Data_emissione")].data());
    // Filled in by the editor: the state moves, the list stays.
    txtCodice->setText(cliente == 0 ? QString() : QString::number(cliente));
    if (!txtCodice->text().isEmpty())
        ImpostaStato(Modo::Nuovo, 3);
    // Sets m_cliente and shows the client's name. With no client found the box is empty and this
    // returns at once.
    txtCodice_Validate();
    return true;
}

// A note is identified by its number and the year of its issue date: a row with 123 and 05/03/2024
// gives {123, 2024}. Text that does not parse gives 0 for that part.
std::vector<NotaBorderau> frmBorderaux::noteDellaLista() const
{
    std::vector<NotaBorderau> note;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *voce = ListView->topLevelItem(i);
        note.push_back({voce->text(0).trimmed().toLongLong(), QDate::fromString(voce->text(ColonnaData), Data).year()});
    }
    return note;
}

// --- client --------------------------------------------------------------------------

void frmBorderaux::txtCodice_Change()
{
    ListView->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    m_elenco.svuota(connessione());
    if (txtCodice->text().isEmpty())
        return;
    if (modo() == Modo::Nuovo)
        ImpostaStato(Modo::Nuovo, 3);
    else
        ImpostaStato(Modo::Ricerca, 2);
}

// The answer is true in every case: a wrong code is reported but does not hold the clerk in the
// box. A code that cannot be read leaves m_cliente unchanged.
bool frmBorderaux::txtCodice_Validate()
{
    // A box left empty names no client yet: nothing to tell.
    if (txtCodice->text().trimmed().isEmpty())
        return true;
    const auto codice = codiceDigitato(txtCodice->text());
    if (!codice) {
        avvisa(QStringLiteral("Codice cliente errato o mancante"), Messaggi::Icona::Esclamazione, TitoloSuite);
        return true;
    }
    m_cliente = *codice;
    try {
        const auto nome = RicercheBorderau::ragioneSociale(connessione(), m_cliente);
        if (!nome)
            avvisa(QStringLiteral("Codice Cliente Inesistente"), Messaggi::Icona::Informazione, TitoloSuite);
        else
            barCliente->setCaption(*nome);
    } catch (const Errore &) {
        // A failed lookup leaves the name as it was.
    }
    return true;
}

void frmBorderaux::cmdCercaCliente_Click()
{
    // The list is emptied before the lookup opens, so it is gone even if the clerk picks the same
    // client again.
    ListView->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    m_elenco.svuota(connessione());
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("clien"),
                                                          OpzioniRicerca::Libreria(TitoloBorderau, true), this);
    // No result at all closes the whole editor, without the question cmdEsci_Click asks. A result
    // with no current row, tested next, just leaves the editor open.
    if (!scelto) {
        Chiudi();
        return;
    }
    if (scelto->eof() || scelto->bof())
        return;
    const QString codice = (*scelto)[QStringLiteral("Codice")].testo();
    m_cliente = codice.toLongLong();
    txtCodice->setText(codice);
    // setText does not emit textEdited, so the move to the next state is triggered by hand.
    txtCodice_Change();
    barCliente->setCaption(codice + QStringLiteral(" - ") + (*scelto)[QStringLiteral("RagioneSociale")].testo());
}

// --- notes -------------------------------------------------------------------------

bool frmBorderaux::txtNumLdv_Validate()
{
    const QString testo = txtNumLdv->text().trimmed();
    if (testo.isEmpty() || codiceDigitato(testo))
        return true;
    avvisa(QStringLiteral("Immettere un numero di lettera di vettura  valido"), Messaggi::Icona::Informazione,
           TitoloBorderau);
    return false;
}

// One button, three meanings. On a new bordereau it looks for a note; with a saved bordereau shown
// (sub-state 8) it looks for a note to add to it; otherwise it looks for the bordereau itself.
void frmBorderaux::cmdAggiungi_Click()
{
    if (modo() == Modo::Nuovo) {
        CercaSpedizione();
    } else if (sottostato() == 8) {
        // The mode has to change before the search: in Modo::Ricerca, ApriRicerca would list
        // bordereaux and Cerca_ValoreDiRitorno would take the choice for a bordereau number.
        ImpostaStato(Modo::Modifica, sottostato());
        CercaSpedizione();
    } else {
        if (m_avvio == Avvio::Modifica && !codiceDigitato(txtCodice->text())) {
            avvisa(QStringLiteral("Specificare il codice cliente."), Messaggi::Icona::Esclamazione, TitoloSuite);
            return;
        }
        CercaBorderau();
    }
}

QDate frmBorderaux::dataLavoro() const
{
    return QDate::fromString(lblDataLav->text(), Data);
}

// Switches between issuing and searching, with the button's own caption as the memory of which
// side is active. The list and totals are dropped whichever way it goes, even when the client code
// turns out to be missing.
void frmBorderaux::cmdRicercaBorde_Click()
{
    ListView->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    m_elenco.svuota(connessione());
    // Trimmed because the caption is put back with a trailing space. From "&Ricerca " with a
    // client the button becomes "Inserisci Nuovo"; the next click finds a different text and
    // returns to a new bordereau.
    if (cmdRicercaBorde->text().trimmed() != QStringLiteral("&Ricerca")) {
        cmdRicercaBorde->setText(QStringLiteral("&Ricerca "));
        ImpostaStato(Modo::Nuovo, 1);
    } else if (!txtCodice->text().isEmpty()) {
        cmdRicercaBorde->setText(QStringLiteral("Inserisci Nuovo"));
        ImpostaStato(Modo::Ricerca, 2);
    } else {
        avvisa(QStringLiteral("Bisogna inserire il codice cliente"), Messaggi::Icona::Informazione, TitoloSuite);
    }
}

void frmBorderaux::CercaBorderau()
{
    const QString numero = txtRiferimento->text().trimmed();
    if (numero.isEmpty()) {
        avvisa(QStringLiteral("Manca il borderò da visualizzare"), Messaggi::Icona::Informazione, TitoloBordero);
        return;
    }
    const auto n = codiceDigitato(numero);
    // A number that cannot be read is not searched: the default Recordset counts as empty and
    // leads to the lookup, just like a number with no match. The search covers the year of the
    // working date.
    const Recordset r = n ? RicercheBorderau::borderaux(connessione(), m_cliente, dataLavoro().year(), *n) : Recordset();
    if (r.vuoto())
        ApriRicerca();
    else
        VisualizzaBorderau(r[QStringLiteral("Num_Borderau")].testo(),
                           r[QStringLiteral("Data_Borderau")].data().toString(Data));
    txtRiferimento->clear();
}

// Makes a saved bordereau the one being edited. If no notes are found, the previous list and
// m_mostrato stay as they were.
void frmBorderaux::VisualizzaBorderau(const QString &numero, const QString &data)
{
    const QDate giorno = QDate::fromString(data, Data);
    Recordset righe = ModificaBorderau::noteDelBorderau(connessione(), numero.trimmed().toLongLong(), giorno);
    if (righe.vuoto()) {
        avvisa(NonTrovata, Messaggi::Icona::Informazione, TitoloBorderau);
    } else {
        righe.primo();
        m_mostrato = BorderauMostrato{righe[QStringLiteral("idborderau")].intero(), numero.trimmed().toLongLong(), giorno};
        // Additions are counted from this moment, so those left over from a bordereau shown
        // earlier must not be linked to this one.
        m_aggiunte.clear();
        ListView->clear();
        m_conteggio = 0;
        m_peso = Decimale();
        aggiungiAllaLista(righe);
        m_elenco.svuota(connessione());
        // The work list is loaded from the rows just shown, hence after the screen is filled. It
        // then recognises a note already present when the clerk tries to add it again.
        m_elenco.carica(connessione(), noteDellaLista());
        ImpostaStato(Modo::Ricerca, 8);
        // Set after ImpostaStato, because a state may call MostraUltimoBorderau and put the last
        // bordereau's number and date here.
        advbarBorderau->setCaption(numero.trimmed());
        advbarDataBorde->setCaption(data);
    }
    AggiornaTotali();
}

void frmBorderaux::cmdElimina_Click()
{
    // The test on m_mostrato comes first: without a shown bordereau no question is asked, and
    // EliminaBorderau reads it unchecked.
    if (!m_mostrato
        || avvisa(QStringLiteral("Sei sicuro di volere eliminare il Borderò n. %1 del %2?")
                      .arg(advbarBorderau->Caption(), advbarDataBorde->Caption()),
                  Messaggi::Icona::Domanda, TitoloSuite, Messaggi::Pulsanti::SiNo)
               != Messaggi::Risposta::Si)
        return;
    EliminaBorderau();
}

void frmBorderaux::EliminaBorderau()
{
    // The database goes first. If the deletion throws, the list and m_mostrato still describe the
    // bordereau that is there.
    ModificaBorderau::elimina(connessione(), m_mostrato->numero, m_mostrato->data);
    m_mostrato.reset();
    m_aggiunte.clear();
    m_elenco.svuota(connessione());
    ListView->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    ImpostaStato(Modo::Ricerca, 6);
}

// Looks for the client's free notes and acts on how many it finds: none gives a message, one is
// added directly, several open a narrowed lookup. Both search boxes are emptied afterwards in all
// three cases.
void frmBorderaux::CercaSpedizione()
{
    const QString riferimento = txtRiferimento->text().trimmed();
    const QString numero = txtNumLdv->text().trimmed();
    bool annoValido = false;
    const int anno = txtAnno->text().trimmed().toInt(&annoValido);
    Recordset righe;
    // Without a numeric year, or with neither a reference nor a readable number, the database is
    // not asked and righe stays empty, which leads to the message below.
    if (annoValido && (!riferimento.isEmpty() || codiceDigitato(numero)))
        righe = RicercheBorderau::noteLibere(connessione(), m_cliente, riferimento, numero, anno);
    if (righe.vuoto()) {
        avvisa(riferimento.isEmpty() && numero.isEmpty()
                   ? QStringLiteral("Manca il \"Riferimento Mittente\" o il \"Numero di LDV\" ")
                   : NonTrovata,
               Messaggi::Icona::Informazione, TitoloBordero);
    } else if (righe.conteggio() == 1) {
        // The reference wins when both boxes are filled. It is paired with the reference date, the
        // number with the issue date. Rows found by number are passed on for display; those found
        // by reference are read again later.
        if (!riferimento.isEmpty())
            AggiungiSpedizioni(riferimento, righe[QStringLiteral("Data_Riferimento")].data(),
                               ElencoBorderau::Ricerca::Riferimento, nullptr);
        else
            AggiungiSpedizioni(numero, righe[QStringLiteral("Data_Emissione")].data(), ElencoBorderau::Ricerca::Numero,
                               &righe);
    } else {
        ApriRicerca(RicercheBorderau::ricercaNoteRistretta(m_cliente, riferimento, numero));
    }
    txtRiferimento->clear();
    txtNumLdv->clear();
}

void frmBorderaux::AggiungiSpedizioni(const QString &chiave, const QDate &data, ElencoBorderau::Ricerca ricerca,
                                      Recordset *righe)
{
    // The work list decides before the screen changes: a missing or duplicate note gets a message
    // and adds no row.
    switch (m_elenco.aggiungi(connessione(), m_cliente, ricerca, chiave, data)) {
    case ElencoBorderau::Aggiunta::NonTrovate:
        avvisa(NonTrovata, Messaggi::Icona::Informazione, TitoloBorderau);
        break;
    case ElencoBorderau::Aggiunta::GiaInElenco:
        avvisa(QStringLiteral("Spedizione già in elenco"), Messaggi::Icona::Esclamazione, TitoloSuite);
        break;
    case ElencoBorderau::Aggiunta::Aggiunte:
        // By reference every note with that reference and date went in: they are read again.
        MostraSpedizioni(chiave, data, ricerca == ElencoBorderau::Ricerca::Numero ? righe : nullptr);
        break;
    }
}

void frmBorderaux::MostraSpedizioni(const QString &chiave, const QDate &data, Recordset *righe)
{
    // Declared outside the if because righe may point to it until the end of the method.
    Recordset lette;
    if (!righe) {
        lette = RicercheBorderau::notePerRiferimento(connessione(), m_cliente, chiave, data);
        righe = &lette;
    }
    if (righe->vuoto()) {
        avvisa(NonTrovata, Messaggi::Icona::Informazione, TitoloBorderau);
    } else {
        // On a saved bordereau the new notes are also noted in m_aggiunte, which salvaModifiche
        // receives. A new bordereau does not need it, since its save takes the whole list.
        if (modo() != Modo::Nuovo)
            for (righe->primo(); !righe->eof(); righe->successivo())
                m_aggiunte.push_back({(*righe)[QStringLiteral("Num_LDV")].intero(),
                                      (*righe)[QStringLiteral("Data_Emissione")].data().year()});
        aggiungiAllaLista(*righe);
        if (modo() == Modo::Nuovo)
            ImpostaStato(Modo::Nuovo, 4);
        else
            ImpostaStato(Modo::Modifica, sottostato());
    }
    AggiornaTotali();
}

void frmBorderaux::ApriRicerca(const std::optional<RicercheBorderau::Selezione> &selezione)
{
    // A selection passed in wins. Otherwise the mode chooses: bordereaux of the working year in
    // Modo::Ricerca, the client's notes in the other modes.
    const RicercheBorderau::Selezione s = selezione                 ? *selezione
                                          : modo() == Modo::Ricerca ? RicercheBorderau::ricercaBorderaux(m_cliente, dataLavoro().year())
                                                                    : RicercheBorderau::ricercaNote(m_cliente);
    // The earlier lookup is discarded, so a late choice from it cannot arrive. The QPointer is
    // null if that window is already gone, and deleting null does nothing.
    delete m_cerca;
    m_cerca = new Pellinor(this);
    m_cerca->setPercorsoDatabase(m_contesto.PercorsoDatabase);
    m_cerca->setSQL(s.sql, s.parametri);
    m_cerca->setCaption(QStringLiteral("Selezione per riferimento spedizione"));
    ConfineErrori::di(this).collega(m_cerca.data(), qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), this,
                                    &frmBorderaux::Cerca_ValoreDiRitorno);
    // The choice comes back later through the signal, so nothing after this call can count on it.
    m_cerca->Mostra();
}

void frmBorderaux::Cerca_ValoreDiRitorno(const QStringList &valori)
{
    // value(0) gives an empty string for an empty list, so no choice and an empty choice both end
    // here.
    if (valori.value(0).isEmpty())
        return;
    // The mode is read when the answer arrives, not when the lookup was opened. In Modo::Ricerca
    // the two values are a bordereau number and its date, otherwise a reference and its date.
    if (modo() == Modo::Ricerca) {
        VisualizzaBorderau(valori.value(0), valori.value(1));
        return;
    }
    const QDate data = QDate::fromString(valori.value(1), Data);
    AggiungiSpedizioni(valori.value(0), data, ElencoBorderau::Ricerca::Riferimento, nullptr);
}

// --- the list ------------------------------------------------------------------------

void frmBorderaux::ListView_Click()
{
    const bool scelta = ListView->currentItem() != nullptr;
    cmdEliminaSpedizioni->setEnabled(scelta);
    cmdVisualizzaSped->setEnabled(scelta);
}

void frmBorderaux::cmdVisualizzaSped_Click()
{
    const QTreeWidgetItem *voce = ListView->currentItem();
    if (!voce)
        return;
    // One view is reused for all notes. The QPointer turns null if the view is destroyed, and a
    // new one is then made.
    if (!m_vista)
        m_vista = new frmLdv(this);
    m_vista->NumLdv = voce->text(0).trimmed();
    m_vista->DataLdv = voce->text(ColonnaData);
    m_vista->carica(connessione());
    m_vista->show();
    m_vista->raise();
    // Both row buttons stay off until the list is clicked again.
    cmdEliminaSpedizioni->setEnabled(false);
    cmdVisualizzaSped->setEnabled(false);
}

// For a new bordereau the note just leaves the list. With a saved one shown, the removal is
// written to the database at once, after a confirmation, without waiting for cmdSalvaBorde_Click.
void frmBorderaux::cmdEliminaSpedizioni_Click()
{
    QTreeWidgetItem *voce = ListView->currentItem();
    if (!voce)
        return;
    const NotaBorderau nota{voce->text(0).trimmed().toLongLong(),
                            QDate::fromString(voce->text(ColonnaData), Data).year()};
    if (modo() != Modo::Nuovo && sottostato() == 8) {
        if (avvisa(QStringLiteral("Eliminare questa spedizione?"), Messaggi::Icona::Esclamazione, TitoloSuite,
                   Messaggi::Pulsanti::SiNo)
            != Messaggi::Risposta::Si)
            return;
        // The last note cannot be taken out alone: the clerk either gives up the whole bordereau
        // or keeps the note.
        if (ListView->topLevelItemCount() == 1) {
            if (avvisa(QStringLiteral("Eliminando la spedizione selezionata verrà eliminato il borderò continuare?"),
                       Messaggi::Icona::Domanda, TitoloSuite, Messaggi::Pulsanti::SiNo)
                == Messaggi::Risposta::Si)
                EliminaBorderau();
            return;
        }
        std::vector<NotaBorderau> restanti = noteDellaLista();
        std::erase(restanti, nota);
        // Runs before the row is touched, so a failure leaves the screen matching the database.
        // The remaining notes are passed without the removed one, whose row is still in the list
        // at this point.
        ModificaBorderau::rimuoviNota(connessione(), *m_mostrato, nota, restanti);
        // A note added and taken out again before the change is saved is not linked.
        std::erase(m_aggiunte, nota);
    } else if (modo() != Modo::Nuovo) {
        m_elenco.rimuovi(connessione(), nota);
        AggiornaTotali();
        cmdEliminaSpedizioni->setEnabled(false);
        cmdVisualizzaSped->setEnabled(false);
        return;
    }
    // The weight is read from the shown text, so this must come before the row is deleted: a total
    // of 12.5 and a cell of "2,5" leave 10. Unreadable text counts as zero.
    m_peso = m_peso - Decimale::daTestoItaliano(voce->text(ColonnaPeso)).value_or(Decimale());
    --m_conteggio;
    // Deleting the item also takes it out of the tree. The note was copied earlier, so the work
    // list can still be updated below.
    delete voce;
    m_elenco.rimuovi(connessione(), nota);
    AggiornaTotali();
    cmdEliminaSpedizioni->setEnabled(false);
    cmdVisualizzaSped->setEnabled(false);
}

// --- the save ------------------------------------------------------------------------

void frmBorderaux::cmdSalvaBorde_Click()
{
    if (modo() != Modo::Nuovo) {
        if (!m_mostrato)
            return;
        frmDatiBorderau dialogo(m_contesto, frmDatiBorderau::Modifica,
                                ModificaBorderau::valoriTestata(connessione(), m_mostrato->id), this);
        dialogo.NomeTabellaMoment = m_elenco.tabella().nome();
        Dialoghi::esegui(dialogo);
        if (!dialogo.ValoriDiRitorno().confermato)
            return;
        try {
            ModificaBorderau::salvaModifiche(connessione(), *m_mostrato, testataDa(dialogo.ValoriDiRitorno()),
                                             m_aggiunte, noteDellaLista(), dataLavoro());
        } catch (const NoteBorderau::NotaPartita &) {
            avvisa(NonTrovata, Messaggi::Icona::Informazione, TitoloBordero);
            return;
        }
        // These notes are linked now; keeping them would link them a second time at the next save.
        m_aggiunte.clear();
        ImpostaStato(Modo::Ricerca, 5);
        return;
    }
    frmDatiBorderau dialogo(m_contesto, frmDatiBorderau::Nuovo, {}, this);
    dialogo.NomeTabellaMoment = m_elenco.tabella().nome();
    Dialoghi::esegui(dialogo);
    const ValoriTestata valori = dialogo.ValoriDiRitorno();
    if (!valori.confermato)
        return;
    // Header and notes are copied into members because the save may run again after this method
    // has returned and the dialog is gone. Every try therefore writes what was confirmed,
    // including the working date captured below.
    m_testata = testataDa(valori);
    m_noteSalvate = noteDellaLista();
    // Set before avvia, so that the state chosen by esitoSalvataggio is the later one even if the
    // outcome comes quickly.
    ImpostaStato(Modo::Nuovo, 5);
    const QDate dataLavoro = QDate::fromString(lblDataLav->text(), Data);
    m_riprova->avvia([this, dataLavoro] {
        m_salvato = m_salvataggio->salva(m_testata, m_noteSalvate, dataLavoro);
        // An empty result means a note has already left. It is not thrown, so the retry object
        // counts the run as done, and this flag tells esitoSalvataggio that nothing was issued.
        m_notaPartita = !m_salvato;
    });
}

void frmBorderaux::esitoSalvataggio(RiprovaSalvataggio::Esito esito, const QString &messaggio)
{
    switch (esito) {
    case RiprovaSalvataggio::Esito::InAttesa:
        return;
    case RiprovaSalvataggio::Esito::Salvato:
        // Checked before m_salvato is read, which is empty in this case. Sub-state 4 gives the
        // clerk the list back.
        if (m_notaPartita) {
            avvisa(NonTrovata, Messaggi::Icona::Informazione, TitoloBordero);
            ImpostaStato(Modo::Nuovo, 4);
            return;
        }
        m_idCorrente = m_salvato->id;
        advbarBorderau->setCaption(QString::number(m_salvato->numero));
        advbarDataBorde->setCaption(m_salvato->data.toString(Data));
        // The bordereau is saved whatever the print does.
        StampaBorderau(m_idCorrente);
        // Comes after the print, which is handed the work list: a state that clears the form would
        // empty it.
        ImpostaStato(Modo::Nuovo, 1);
        return;
    case RiprovaSalvataggio::Esito::Abbandonato:
    case RiprovaSalvataggio::Esito::Fallito:
        avvisa(messaggio, Messaggi::Icona::Critica, TitoloSuite);
        // The gathered notes are still there, so returning to sub-state 4 lets the clerk try
        // again.
        ImpostaStato(Modo::Nuovo, 4);
        return;
    }
}

bool frmBorderaux::StampaBorderau(qint64 id)
{
    try {
        // The namespace is needed: inside the class the bare name finds this method instead of the
        // printing function.
        borderaux::StampaBorderau(m_contesto, connessione(), m_elenco, id, this);
        return true;
    } catch (const Errore &e) {
        // This kind of error is shown with its own description and origin; other errors go through
        // the general report. Both calls sit inside the handler, while the exception is still
        // current.
        if (e.numero() == NumeroErrore::OperazioneNonEseguibile)
            ConfineErrori::di(this).segnalaCorrente(e.descrizione(), e.origine(), Messaggi::Icona::Critica);
        else
            ConfineErrori::di(this).segnalaCorrente();
        return false;
    }
}

void frmBorderaux::cmdStampa_Click()
{
    // Taken before ImpostaStato overwrites them, to put the editor back if nothing is printed.
    const Modo modoPrima = modo();
    const int sottostatoPrima = sottostato();
    ImpostaStato(Modo::Ricerca, 7);
    // The bordereau is found from the captions rather than m_mostrato, so the last issued one can
    // be printed without having been opened.
    const auto id = ArchivioBorderaux::cerca(connessione(), advbarBorderau->Caption().trimmed().toLongLong(),
                                             QDate::fromString(advbarDataBorde->Caption(), Data));
    if (id)
        m_idCorrente = *id;
    if (!id || !StampaBorderau(*id)) {
        // Only a missing bordereau needs a message here; StampaBorderau has already reported its
        // own failure.
        if (!id)
            avvisa(QStringLiteral("Manca il Borderò da Stampare"), Messaggi::Icona::Critica,
                   QStringLiteral("Stampa su report"));
        // Nothing printed: the bordereau stays on screen.
        ImpostaStato(modoPrima, sottostatoPrima);
        return;
    }
    m_mostrato.reset();
    m_aggiunte.clear();
    m_elenco.svuota(connessione());
    ListView->clear();
    m_conteggio = 0;
    m_peso = Decimale();
    AggiornaTotali();
    ImpostaStato(Modo::Ricerca, 2);
}

void frmBorderaux::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Borderaux(), this);
    calendario.setDataAttuale(QDate::fromString(lblDataLav->text(), Data));
    Dialoghi::esegui(calendario);
    // An invalid date leaves the working date as it was. A valid one changes the year used by the
    // bordereau search and the date passed to a later save.
    if (calendario.DataAttuale().isValid())
        lblDataLav->setText(calendario.DataAttuale().toString(Data));
}

// --- keys --------------------------------------------------------------------------

bool frmBorderaux::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        if (oggetto == ListView && tasto->key() == Qt::Key_F12) {
            // With a saved bordereau on screen F12 is swallowed without opening the lookup.
            if (sottostato() != 8)
                ConfineErrori::di(this).esegui([this] { ApriRicerca(); });
            return true;
        }
        // Any key in the reference box turns viewing into changing, so the search that follows
        // looks for notes. The event is not consumed and still reaches the box.
        if (oggetto == txtRiferimento && sottostato() == 8 && modo() != Modo::Modifica)
            ImpostaStato(Modo::Modifica, sottostato());
        if (oggetto == txtCodice && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)) {
            ConfineErrori::di(this).esegui([this] { txtCodice_Validate(); });
            // Enter is consumed here, otherwise the dialog could also press its default button.
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::FocusOut)
        return CampiFinestra::filtraEvento(*this, campi(), oggetto, evento);
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace borderaux
