/*
 * Takes a client, a collection kind and a period, selects the client's notes collected within them
 * and prints the remittance list, registering it first when the user asks for the definitive
 * print. The controls come from two static tables, riquadri() and campi(): the constructor builds
 * the window from them and valori() reads the entries back through the second. cmdRimessa_Click
 * drives a run: criteri() checks the entries, the notes are selected, the user is asked, and on
 * Yes registra() must succeed before anything prints. The table that registra() prepares is
 * removed after the print, or at once when the registration does not go through.
 */
#include "frmRimessa.h"

#include "IncassoNota.h"
#include "LettureIncassi.h"
#include "LibreriaIncassi.h"
#include "StampaRimessa.h"

#include "Errore.h"
#include "Sistema.h"
#include "TestiNumeri.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "ui/FinestraOccupata.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

namespace incassi {

namespace {

const QString TitoloApplicazione = QStringLiteral("Incassi");
const QString Codice = QStringLiteral("99999999");

// Positions in the list of riquadri(), used as the first value of each `posto` in campi(). The two
// must keep the same order: a box added or moved in one and not in the other puts controls in the
// wrong box.
enum Riquadro { Cliente, Date, Assegno, Comandi };

} // namespace

// One row per value of the Riquadro enum, in its order. The two rows with a member pointer give
// the window access to their group box later; AbilitaDatiAssegno needs that for the payment
// details.
const std::vector<CampiFinestra::Riquadro<frmRimessa>> &frmRimessa::riquadri()
{
    static const std::vector<CampiFinestra::Riquadro<frmRimessa>> r = {
        {"cliente", nullptr, {}, 0, {2}},
        {"fraData", &frmRimessa::fraData, QStringLiteral("Data Incasso "), 0, {3}},
        {"fraDatiAssegno", &frmRimessa::fraDatiAssegno, QStringLiteral("Dati Ns. Assegno / Bonifico"), 1, {1}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// Each row ties a control's member pointer to its place, tab position, check and, where it has
// one, the field of ValoriRimessa it fills. The dates have no such field, so valori() does not
// carry them and criteri() reads them straight from their boxes.
const std::vector<frmRimessa::Campo> &frmRimessa::campi()
{
    // Makes the check of a date box from a pointer to member, not from the box itself: the table
    // is static and shared by every window of the class, so the box is looked up on the window `f`
    // when the check runs.
    const auto data = [](CampoData *frmRimessa::*membro) -> Campo::Verifica {
        return [membro](frmRimessa &f, QWidget &) { return f.txtData_Validate(*(f.*membro)); };
    };
    // Built once, on the first call, so a row must hold nothing that belongs to one window. The
    // named initializers have to follow the order in which Campo declares its members, or the row
    // does not compile.
    static const std::vector<Campo> c = {
        {.nome = "txtCodiceCli", .controllo = &frmRimessa::txtCodiceCli, .posto = {Cliente, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .limite = 9, .campione = Codice,
         .verifica = [](frmRimessa &f, QWidget &) { return f.txtCodiceCli_Validate(); },
         .valore = &ValoriRimessa::codiceCliente, .barra = &frmRimessa::barCliente},
        {.nome = "barCliente", .controllo = &frmRimessa::barCliente, .posto = {Cliente, 0, 2}},
        {.nome = "cmdCercaCliente", .controllo = &frmRimessa::cmdCercaCliente, .posto = {Cliente, 0, 3},
         .testo = QStringLiteral("&Cerca"), .tab = 2, .senzaControllo = true},
        {.nome = "cmbCodInc", .controllo = &frmRimessa::cmbCodInc, .posto = {Cliente, 1, 1, 2},
         .didascalia = {QStringLiteral("Tipo Rimessa :"), 0}, .tab = 3, .numero = &ValoriRimessa::tipo},
        {.nome = "txtDataDa", .controllo = &frmRimessa::txtDataDa, .posto = {Date, 0, 1},
         .didascalia = {QStringLiteral("Dal :"), 0}, .tab = 4, .comeData = true, .verifica = data(&frmRimessa::txtDataDa),
         .seFallisce = ControlloCampi::SeFallisce::SelezionaTesto},
        {.nome = "txtDataAl", .controllo = &frmRimessa::txtDataAl, .posto = {Date, 0, 3},
         .didascalia = {QStringLiteral("Al :"), 2}, .tab = 5, .comeData = true, .verifica = data(&frmRimessa::txtDataAl),
         .seFallisce = ControlloCampi::SeFallisce::SelezionaTesto},
        {.nome = "txtRiferimento", .controllo = &frmRimessa::txtRiferimento, .posto = {Assegno, 0, 1},
         .didascalia = {QStringLiteral("Nostro Riferimento :"), 0}, .tab = 6, .limite = 60,
         .valore = &ValoriRimessa::riferimento},
        {.nome = "txtBanca", .controllo = &frmRimessa::txtBanca, .posto = {Assegno, 1, 1},
         .didascalia = {QStringLiteral("Banca :"), 0}, .tab = 7, .limite = 60, .valore = &ValoriRimessa::banca},
        {.nome = "txtImportoAss", .controllo = &frmRimessa::txtImportoAss, .posto = {Assegno, 2, 1},
         .didascalia = {QStringLiteral("Importo :"), 0}, .tab = 8, .limite = 16, .campione = QStringLiteral("9.999.999,99"),
         .valore = &ValoriRimessa::importo},
        {.nome = "cmdRimessa", .controllo = &frmRimessa::cmdRimessa, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Rimessa"), .tab = 9},
        {.nome = "cmdEsci", .controllo = &frmRimessa::cmdEsci, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("&Esci"), .tab = 10, .senzaControllo = true},
    };
    return c;
}

// The control pointers have no value until the window is built from the tables, so filling the
// list, connecting the buttons and clearing the fields all come after that step.
frmRimessa::frmRimessa(Libreria &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_contesto(libreria.contesto()), m_fonte(m_contesto.connessioni())
{
    setObjectName(QStringLiteral("frmRimessa"));
    setWindowTitle(QStringLiteral("Rimessa contrassegni"));
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    auto *controlli = new ControlloCampi(this);
    controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *controlli, this);
    // Puts the empty entry, value 0, at the top of the list; PulisciCampi and criteri() both count
    // on it to mean that no kind is chosen.
    CaricaCodiciIncasso(*cmbCodInc);
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmRimessa::cmdCercaCliente_Click);
    // `activated` comes from a choice made by the user, not from setCurrentIndex, so resetting the
    // list in PulisciCampi does not run this handler.
    confine.collega(cmbCodInc, &QComboBox::activated, this, &frmRimessa::cmbCodInc_Click);
    confine.collega(cmdRimessa, &QPushButton::clicked, this, &frmRimessa::cmdRimessa_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRimessa::close);
    PulisciCampi(true);
}

frmRimessa::~frmRimessa() = default;

// The amount is handed back as typed text; cmdRimessa_Click turns it into a number, and does so
// just for the kinds the firm pays.
ValoriRimessa frmRimessa::valori() const
{
    ValoriRimessa v;
    CampiFinestra::leggi(*this, campi(), v);
    return v;
}

// --- fields ------------------------------------------------------------------------

void frmRimessa::PulisciCampi(bool tutto)
{
    // The casts give the braced list a single element type, without which the loop does not
    // compile: CampoData pointers stand beside plain QLineEdit ones.
    for (QLineEdit *e : {static_cast<QLineEdit *>(txtDataDa), static_cast<QLineEdit *>(txtDataAl), txtRiferimento,
                         txtBanca, txtImportoAss})
        CampiFinestra::impostaTesto(*e, QString());
    // The client stays when `tutto` is false, because the callers that pass false are still
    // working on it: txtCodiceCli_Validate reads the code right after this call.
    if (tutto) {
        txtCodiceCli->clear();
        barCliente->setCaption(QString());
    }
    // Setting the index in code does not reach cmbCodInc_Click, so the payment box has to be
    // closed explicitly on the next line.
    cmbCodInc->setCurrentIndex(0);
    AbilitaDatiAssegno(false);
}

// Disabling the group box disables the reference, bank and amount boxes inside it as well, so they
// open and close together.
void frmRimessa::AbilitaDatiAssegno(bool abilita)
{
    fraDatiAssegno->setEnabled(abilita);
}

// Opens the payment details for the kinds the firm pays: "Bonifico Bancario", value 4, opens them
// and "In Cassa", value 1, closes them. Text already typed stays in the closed boxes, but a run
// reads it just for a paying kind.
void frmRimessa::cmbCodInc_Click()
{
    AbilitaDatiAssegno(PagatoDallaDitta(cmbCodInc->currentData().toInt()));
}

// Starts by emptying period, kind and payment, since they were entered for the previous client.
// The check fails when the text is no whole number; a code with no client is told and leaves the
// bar empty, but the focus still goes on to the kind.
bool frmRimessa::txtCodiceCli_Validate()
{
    PulisciCampi(false);
    const auto codice = TestiNumeri::intero(txtCodiceCli->text());
    if (!codice) {
        barCliente->setCaption(QString());
        Messaggi::mostra(this, QStringLiteral("Codice cliente assente o errato"), TitoloApplicazione,
                         Messaggi::Icona::Esclamazione);
        return false;
    }
    Connessione conn = m_fonte.apri();
    const auto nome = LettureIncassi::ragioneSocialeCliente(conn, *codice);
    barCliente->setCaption(nome.value_or(QString()));
    if (!nome)
        Messaggi::mostra(this, QStringLiteral("Codice Cliente Inesistente"), TitoloSuite, Messaggi::Icona::Informazione);
    cmbCodInc->setFocus(Qt::OtherFocusReason);
    return true;
}

// Shared by both date boxes. An empty box passes, so the user can move through the window freely;
// criteri() is where the dates become required.
bool frmRimessa::txtData_Validate(CampoData &data)
{
    if (data.vuoto() || data.data().isValid())
        return true;
    Messaggi::mostra(this, QStringLiteral("Controllare l'inserimento della data iniziale."), TitoloApplicazione);
    return false;
}

// The other fields are emptied before the search opens, so they are gone even when nothing is
// chosen, while the client code and name stay as they were.
void frmRimessa::cmdCercaCliente_Click()
{
    PulisciCampi(false);
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(TitoloApplicazione, true), this);
    // A result can come back without a current record; both ends are tested before its columns are
    // read.
    if (scelto && !scelto->eof() && !scelto->bof()) {
        txtCodiceCli->setText((*scelto)[QStringLiteral("Codice")].testo());
        barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
    }
}

// --- the run -----------------------------------------------------------------------

std::optional<CriteriRimessa> frmRimessa::criteri()
{
    // Tells the problem, moves the focus to the box concerned and gives the empty result, so that
    // each check below can leave with a single return.
    const auto avvisa = [this](const QString &testo, QWidget *campo) {
        Messaggi::mostra(this, testo, TitoloApplicazione, Messaggi::Icona::Esclamazione);
        campo->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    };
    // Repeats the check of the client box, because the button can be pressed without that box ever
    // having been entered.
    const auto cliente = TestiNumeri::intero(txtCodiceCli->text());
    if (!cliente)
        return avvisa(QStringLiteral("Codice cliente assente o errato"), txtCodiceCli);
    const int tipo = cmbCodInc->currentData().toInt();
    // Catches the empty entry, whose value is 0, and also a list with nothing selected, whose
    // missing data converts to 0.
    if (tipo <= 0)
        return avvisa(QStringLiteral("Selezionare il tipo di rimessa."), cmbCodInc);
    for (CampoData *d : {txtDataDa, txtDataAl})
        if (!d->data().isValid())
            return avvisa(QStringLiteral("Indicare le date del periodo di incasso."), d);
    return CriteriRimessa{*cliente, tipo, txtDataDa->data(), txtDataAl->data()};
}

// Checks, payment and selection come before the question, so the user is asked when there is
// something to remit, and a refusal at any of those steps leaves the entries in place.
void frmRimessa::cmdRimessa_Click()
{
    const std::optional<CriteriRimessa> c = criteri();
    if (!c)
        return;
    // Stays without reference, bank and amount for the kinds the firm does not pay, whatever the
    // closed boxes still hold.
    PagamentoRimessa pagamento;
    if (PagatoDallaDitta(c->tipo)) {
        const ValoriRimessa v = valori();
        pagamento.riferimento = ValoriDigitati::testo(QStringLiteral("Nostro Riferimento"), v.riferimento);
        pagamento.banca = ValoriDigitati::testo(QStringLiteral("Banca"), v.banca);
        if (ValoriDigitati::vuoto(v.importo)) {
            Messaggi::mostra(this, QStringLiteral("Indicare l'importo dell'assegno o del bonifico."), TitoloApplicazione,
                             Messaggi::Icona::Esclamazione);
            txtImportoAss->setFocus(Qt::OtherFocusReason);
            return;
        }
        pagamento.importo = ValoriDigitati::numero(QStringLiteral("Importo"), v.importo, false, 2);
    }
    std::vector<ChiaveLdv> note;
    {
        // The block ends the connection's life before the question below, which can stay open as
        // long as the user likes.
        Connessione conn = m_fonte.apri();
        note = SelezioneRimessa(conn, *c);
    }
    // Besides telling the user, this guarantees a first element for note.front() further down.
    if (note.empty()) {
        Messaggi::mostra(this, MessaggioNessunIncasso(*c), OrigineIncasso, Messaggi::Icona::Esclamazione);
        return;
    }
    // An answer other than Yes does not cancel the run: the list still prints, as not definitive,
    // and nothing is registered.
    const bool definitiva = Messaggi::mostra(this, QStringLiteral("Effettuare la stampa definitiva della rimessa?"),
                                             OrigineIncasso, Messaggi::Icona::Domanda,
                                             Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
    // registra() runs just after a Yes. When it fails it has already told why, and returning here
    // keeps the fields as typed and prints nothing.
    if (definitiva && !registra(*c, note, pagamento))
        return;
    StampaRimessa(m_contesto, RichiestaRimessa(*c, pagamento, note.front(), definitiva), this);
    PulisciCampi(true);
    // A print that is not definitive never prepared the table. An error while removing it is told
    // and goes no further, since by now the remittance is registered and the print has been run.
    if (definitiva) {
        try {
            RegistrazioneRimessa(m_fonte, m_contesto.PercorsoFileIni).eliminaTabella();
        } catch (const Errore &e) {
            ConfineErrori::di(this).segnalaCorrente(
                QStringLiteral("%1 %2\nerrore generato da stampa rimessa contrassegni.").arg(e.numero()).arg(e.descrizione()),
                TitoloRimessa, Messaggi::Icona::Critica);
        }
    }
}

// Gives true just when the registration returned a number. On both other outcomes, an Errore or no
// number, it removes the table and tells the user before giving false.
bool frmRimessa::registra(const CriteriRimessa &c, const std::vector<ChiaveLdv> &note, const PagamentoRimessa &pagamento)
{
    // Local copies, so that the work handed to FinestraOccupata refers to these and the arguments
    // and touches no member of the window.
    const FonteConnessioni fonte = m_fonte;
    const QString ini = m_contesto.PercorsoFileIni;
    const QDate oggi = Sistema::oggi();
    std::optional<qint64> numero;
    try {
        // Inside the try, so that a failure in preparing the table is reported and cleaned up like
        // one in the registration.
        RegistrazioneRimessa(fonte, ini).preparaTabella();
        numero = FinestraOccupata::esegui(
            this, [&] { return RegistrazioneRimessa(fonte, ini).registra(note, c.tipo, pagamento, oggi); });
    } catch (const Errore &e) {
        const QString testo =
            QStringLiteral("%1 %2\nerrore generato da stampa rimessa contrassegni.").arg(e.numero()).arg(e.descrizione());
        ConfineErrori::di(this).segnalaCorrente(testo, TitoloRimessa, Messaggi::Icona::Critica);
        // Goes through the error boundary because this is already the handling of a first error,
        // which the user has been told by now.
        ConfineErrori::di(this).esegui([&] { RegistrazioneRimessa(fonte, ini).eliminaTabella(); });
        return false;
    }
    // The notes were selected before the question was put, so another workstation may have
    // remitted or sent some of them in the meantime. The registration then gives no number instead
    // of raising an error.
    if (!numero) {
        RegistrazioneRimessa(fonte, ini).eliminaTabella();
        Messaggi::mostra(this,
                         QStringLiteral("Una o più spedizioni della rimessa sono state rimesse o inviate nel frattempo "
                                        "da un'altra postazione: la rimessa non è stata registrata."),
                         TitoloRimessa, Messaggi::Icona::Esclamazione);
        return false;
    }
    return true;
}

// --- window ------------------------------------------------------------------------

bool frmRimessa::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Enter in the client box goes on to "&Cerca".
    if (oggetto == txtCodiceCli && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            // Marks the key as handled; otherwise Enter would go on to the dialog, which can
            // answer it by pressing its default button.
            return true;
        }
    }
    return false;
}

} // namespace incassi
