/*
 * Lets the clerk pick a client, a period and count or issue, then carries out the invoice run on
 * the window's own thread. Avvia leads to CreaFattura, whose callback processes window events
 * while the run is still on the stack, so other slots can execute in the middle of it. Two flags
 * keep them in step: m_inCorso says that a run is active, m_annulla asks it to stop. Annulla, Esc
 * and the close button all set the second one. The work table is prepared by apri, before the
 * window is used.
 */
#include "FinestraCorsa.h"

#include "CorsaFattura.h"
#include "Errore.h"
#include "LettureTabelle.h"
#include "Sistema.h"
#include "StampaFattura.h"
#include "importo/TabellaFattura.h"
#include "db/Connessione.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fatturazione {

namespace {

const QString Titolo = QStringLiteral("Fatturazione");
// The run hands the window its turn at most this often (ms), to repaint and read Annulla.
constexpr int IntervalloEventi = 50;

// The wait cursor while the run lasts.
struct CursoreAttesa {
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The explicit hints leave a title bar with a close button and no minimize or maximize. The kind
// is held by reference, so it must outlive the window, as the static constants of TipoCorsa do.
FinestraCorsa::FinestraCorsa(Libreria &libreria, const TipoCorsa &tipo, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_libreria(libreria),
      m_tipo(tipo),
      m_controlli(new ControlloCampi(this)),
      Label3(new QLabel(QStringLiteral("Cliente :"), this)),
      txtCodiceCli(new QLineEdit(this)),
      barCliente(new AdvancedBar(this)),
      cmdCercaCliente(new QPushButton(QStringLiteral("&Cerca"), this)),
      Label1(new QLabel(QStringLiteral("Fatturazione  dal:"), this)),
      dataPar(new CampoData(this)),
      Label2(new QLabel(QStringLiteral("Fatturazione  al:"), this)),
      dataFine(new CampoData(this)),
      optSoloConteggio(new QRadioButton(QStringLiteral("Solo conteggio"), this)),
      optEmissione(new QRadioButton(QStringLiteral("Emissione fattura"), this)),
      chkAnteprima(new QCheckBox(QStringLiteral("Anteprima stampa"), this)),
      cmdAvvia(new QPushButton(QStringLiteral("&Avvia"), this)),
      cmdAnnulla(new QPushButton(QStringLiteral("A&nnulla"), this))
{
    setObjectName(m_tipo.finestra);
    setWindowTitle(m_tipo.titolo);
    // Object names don't always match the members: the two radio buttons are optSimulazione0 and
    // optSimulazione1, and a lookup by name must use those.
    const std::pair<QWidget *, const char *> nomi[] = {
        {Label3, "Label3"},         {txtCodiceCli, "txtCodiceCli"},        {barCliente, "barCliente"},
        {cmdCercaCliente, "cmdCercaCliente"}, {Label1, "Label1"},         {dataPar, "dataPar"},
        {Label2, "Label2"},         {dataFine, "dataFine"},                {optSoloConteggio, "optSimulazione0"},
        {optEmissione, "optSimulazione1"}, {chkAnteprima, "chkAnteprima"}, {cmdAvvia, "cmdAvvia"},
        {cmdAnnulla, "cmdAnnulla"},
    };
    for (const auto &[w, nome] : nomi)
        w->setObjectName(QString::fromLatin1(nome));
    barCliente->setColori(palette().color(QPalette::Light), QColor(160, 160, 160));
    barCliente->setColoreTesto(QColor(128, 0, 0));
    QFont f = barCliente->font();
    f.setBold(true);
    barCliente->setFont(f);
    barCliente->setMinimumHeight(22);
    // Qt makes push buttons in a dialog auto-default, so Enter in a field would click one of them.
    // It is turned off because Enter in the client code moves to the next control instead.
    for (QPushButton *b : {cmdCercaCliente, cmdAvvia, cmdAnnulla})
        b->setAutoDefault(false);

    // Adding the widgets to this grid makes the frame their parent. The two radio buttons stay
    // siblings there, which is what makes them exclude each other.
    auto *cornice = new QGroupBox(this);
    auto *g = new QGridLayout(cornice);
    g->addWidget(Label3, 0, 0);
    g->addWidget(txtCodiceCli, 0, 1);
    g->addWidget(barCliente, 0, 2, 1, 2);
    g->addWidget(cmdCercaCliente, 0, 4);
    g->addWidget(Label1, 1, 0);
    g->addWidget(dataPar, 1, 1);
    g->addWidget(Label2, 1, 2);
    g->addWidget(dataFine, 1, 3);
    g->addWidget(optSoloConteggio, 2, 0, 1, 2);
    g->addWidget(optEmissione, 2, 2);
    g->addWidget(chkAnteprima, 2, 3, 1, 2);
    auto *griglia = new QGridLayout(this);
    griglia->addWidget(cornice, 0, 0, 1, 3);
    griglia->addWidget(cmdAvvia, 1, 1);
    griglia->addWidget(cmdAnnulla, 1, 2);
    setTabOrder(txtCodiceCli, cmdCercaCliente);
    setTabOrder(cmdCercaCliente, dataPar);
    setTabOrder(dataPar, dataFine);
    setTabOrder(dataFine, optSoloConteggio);
    // The second radio button is left out of the chain, since the arrow keys move between the two.
    setTabOrder(optSoloConteggio, chkAnteprima);
    setTabOrder(chkAnteprima, cmdAvvia);
    setTabOrder(cmdAvvia, cmdAnnulla);

    const QDate oggi = Sistema::oggi();
    // The period proposed runs from the first of the month to today: opened on 15 March 2024, it
    // shows 1 March to 15 March.
    dataPar->impostaData(QDate(oggi.year(), oggi.month(), 1));
    dataFine->impostaData(oggi);
    optSoloConteggio->setChecked(true);

    auto &confine = ConfineErrori::di(this).impostaTitolo(Titolo);
    // The check answers true whatever the validation found, so a refused code is reported by its
    // message and not through this result.
    m_controlli->aggiungi(txtCodiceCli, [this] {
        ConfineErrori::di(this).esegui([this] { txtCodiceCli_Validate(); });
        return true;
    });
    m_controlli->senzaControllo(cmdAnnulla);
    m_controlli->escSenzaControllo();
    confine.collega(txtCodiceCli, &QLineEdit::returnPressed, [this] { focusNextChild(); });
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &FinestraCorsa::cmdCercaCliente_Click);
    confine.collega(cmdAvvia, &QPushButton::clicked, this, &FinestraCorsa::cmdAvvia_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &FinestraCorsa::cmdAnnulla_Click);
}

FinestraCorsa::~FinestraCorsa() = default;

// The connection is local to the opening; the run gets its own access through the connections
// object.
void FinestraCorsa::apri()
{
    Connessione conn = m_libreria.contesto().connessioni().apri();
    TabellaFattura::Tabella().prepara(conn);
}

// A number becomes the run's client, whose name the bar shows when it exists;
// anything else is refused and the earlier client stays.
void FinestraCorsa::txtCodiceCli_Validate()
{
    const QString testo = txtCodiceCli->text().trimmed();
    // An empty field is accepted in silence here; ControlloDatiImmessi refuses it when the run
    // starts.
    if (testo.isEmpty())
        return;
    bool numero = false;
    // The whole trimmed text must be a number: " 50 " gives 50, while "50a" is refused.
    const qint64 codice = testo.toLongLong(&numero);
    if (!numero) {
        Messaggi::mostra(this, QStringLiteral("Codice cliente errato o mancante."), Titolo,
                         Messaggi::Icona::Esclamazione);
        return;
    }
    m_cliente = codice;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto nome = LettureTabelle::RagioneSocialeCliente(conn, codice);
    if (!nome) {
        Messaggi::mostra(this, QStringLiteral("Codice Cliente Inesistente"), Titolo, Messaggi::Icona::Informazione);
        return;
    }
    barCliente->setCaption(*nome);
}

void FinestraCorsa::cmdCercaCliente_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_libreria.contesto(), 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(Titolo, false), this);
    // No choice, or a recordset not standing on a row, leaves the earlier client untouched.
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    m_cliente = (*scelto)[QStringLiteral("Codice")].intero();
    txtCodiceCli->setText(QString::number(m_cliente));
    barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
}

void FinestraCorsa::ControlloDatiImmessi() const
{
    // Both tests are needed: the field may have been emptied after a client was accepted, or may
    // hold text while m_cliente is still 0.
    if (txtCodiceCli->text().trimmed().isEmpty() || m_cliente == 0)
        throw Errore(NumeroErrore::DatoMancante, Titolo, QStringLiteral("Selezionare il cliente"));
}

void FinestraCorsa::inCorso(bool si)
{
    m_inCorso = si;
    // Annulla is missing from this list on purpose: it must stay enabled to stop a run.
    for (QWidget *w : std::initializer_list<QWidget *>{txtCodiceCli, cmdCercaCliente, dataPar, dataFine,
                                                       optSoloConteggio, optEmissione, chkAnteprima, cmdAvvia})
        w->setEnabled(!si);
}

// The print is tied to the run by two steps: its settings are prepared before the commit, where an
// error can still undo the run, and the printing itself comes after it.
void FinestraCorsa::CreaFattura()
{
    const bool emissione = optEmissione->isChecked();
    const bool anteprima = chkAnteprima->isChecked();
    const qint64 cliente = m_cliente;
    // The print object and the timer are declared before the run because its callbacks hold them
    // by reference.
    StampaFattura stampa(m_libreria.contesto(), m_tipo.modello);
    QElapsedTimer turno;
    CorsaFattura corsa(m_libreria.contesto().connessioni(), [this, &turno] {
        // The timer is invalid at the first call, so events are processed at once, then again when
        // 50 ms have passed. It restarts after processEvents, so time spent handling events
        // doesn't count. The cancel flag is returned at each call, even when no events were
        // processed.
        if (!turno.isValid() || turno.elapsed() >= IntervalloEventi) {
            QCoreApplication::processEvents();
            turno.start();
        }
        return m_annulla;
    }, m_tipo);
    CorsaFattura::Passi passi;
    passi.primaDelCommit = [&stampa](Connessione &conn) { stampa.prepara(conn); };
    passi.dopoIlCommit = [&](const EsitoFattura &esito) {
        // A print that failed after the commit may be tried again from the
        // lines, kept until it is printed or the clerk gives up.
        while (!stampa.stampa(cliente, !emissione, anteprima, esito.data)) {
            const QString testo = emissione ? QStringLiteral("La fattura n. %1 è stata emessa ma non stampata. "
                                                             "Riprovare la stampa?")
                                                  .arg(esito.numero)
                                            : QStringLiteral("Il conteggio non è stato stampato. Riprovare la stampa?");
            // Any answer but yes leaves the loop without a print; the invoice stays issued, since
            // the commit is already done.
            if (Messaggi::mostra(this, testo, Titolo, Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo)
                != Messaggi::Risposta::Si)
                break;
        }
    };
    const EsitoFattura esito = corsa.esegui({.cliente = cliente, .dal = dataPar->data(), .al = dataFine->data(),
                                             .emissione = emissione},
                                            passi);
    // Nothing to invoice leaves the window open, so that the client or the period can be changed.
    if (!esito.movimenti) {
        Messaggi::mostra(this, CorsaFattura::NessunMovimento, Titolo, Messaggi::Icona::Informazione);
        return;
    }
    // Must come before close(): with m_inCorso still set, closeEvent would ignore the event and
    // treat it as Annulla.
    inCorso(false);
    close();
}

void FinestraCorsa::cmdAvvia_Click()
{
    // Events are processed during a run, so this slot could be entered again; a second run must
    // not start inside the first.
    if (m_inCorso)
        return;
    // Clears a request left by an earlier run, which would otherwise cancel this one at its first
    // check.
    m_annulla = false;
    // The window's controls back as they were however the run ends.
    struct FineCorsa {
        FinestraCorsa *f;
        ~FineCorsa() { f->inCorso(false); }
    };
    try {
        // Destruction goes in reverse: the cursor is restored first, then the controls. Both
        // happen before a catch block runs, so messages appear with the normal cursor and close()
        // there finds m_inCorso already false.
        FineCorsa fine{this};
        CursoreAttesa cursore;
        inCorso(true);
        ControlloDatiImmessi();
        CreaFattura();
    } catch (const Errore &e) {
        auto &confine = ConfineErrori::di(this);
        if (e.numero() == NumeroErrore::DatoMancante || e.numero() == NumeroErrore::DatoNonValido) {
            confine.segnalaCorrente(e.descrizione(), Titolo, Messaggi::Icona::Informazione);
            // Cancelled: the run has rolled back; the window goes.
            if (m_annulla)
                close();
            return;
        }
        // Other errors show their number too, in the form "number - description".
        confine.segnalaCorrente(QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descrizione()), Titolo,
                                Messaggi::Icona::Nessuna);
        if (m_annulla)
            close();
    }
}

void FinestraCorsa::cmdAnnulla_Click()
{
    // During a run this just sets the flag and hides the window; the run sees the flag at its next
    // callback. Destroying the window here would pull it from under CreaFattura, still on the
    // stack.
    m_annulla = true;
    if (m_inCorso)
        hide();
    else
        close();
}

// QDialog calls this on Esc; its own version would dismiss the dialog without asking the run to
// stop.
void FinestraCorsa::reject()
{
    cmdAnnulla_Click();
}

void FinestraCorsa::closeEvent(QCloseEvent *e)
{
    // Closed during a run: as Annulla, the window goes when the run has ended.
    if (m_inCorso) {
        // Refusing the event keeps the window alive until cmdAvvia_Click closes it after the run.
        e->ignore();
        cmdAnnulla_Click();
        return;
    }
    // Not QDialog's, which would reject() back into Annulla.
    e->accept();
}

// Both show() and hide() pass through here. Hiding always goes ahead; showing is turned into
// hiding while a cancelled run is still active.
void FinestraCorsa::setVisible(bool visibile)
{
    // A cancelled run's window is not shown again while the run rolls back.
    QDialog::setVisible(visibile && !(m_inCorso && m_annulla));
}

} // namespace fatturazione
