/*
 * Runs the cancellation window from typed number and date to the outcome message. The click
 * handler checks both fields and asks for confirmation; the private AnnullaRimessa then opens a
 * connection, calls the domain function of the same name and tells the clerk what was found. The
 * fields are emptied after a success and kept in the other cases, so that the clerk can correct or
 * retry.
 */
#include "frmAnnullaRimessa.h"

#include "LibreriaIncassi.h"
#include "RimessaContrassegni.h"

#include "TestiNumeri.h"
#include "db/Connessione.h"
#include "ui/Libreria.h"

namespace incassi {

namespace {

const QString TitoloApplicazione = QStringLiteral("Incassi");

// The values are positions in the list `riquadri` returns, so both must keep the same order.
enum Riquadro { Dati, Comandi };

} // namespace

const std::vector<CampiFinestra::Riquadro<frmAnnullaRimessa>> &frmAnnullaRimessa::riquadri()
{
    static const std::vector<CampiFinestra::Riquadro<frmAnnullaRimessa>> r = {
        {"dati", nullptr, {}, 1, {1}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

const std::vector<frmAnnullaRimessa::Campo> &frmAnnullaRimessa::campi()
{
    // The table describes the controls that the constructor has built; each entry's `controllo`
    // names the member pointer that receives the widget.
    static const std::vector<Campo> c = {
        {.nome = "txtNum", .controllo = &frmAnnullaRimessa::txtNum, .posto = {Dati, 0, 1},
         .didascalia = {QStringLiteral("Numero rimessa :"), 0}, .tab = 1, .limite = 9,
         .campione = QStringLiteral("999999999"), .valore = &ValoriAnnullaRimessa::numero},
        {.nome = "txtData", .controllo = &frmAnnullaRimessa::txtData, .posto = {Dati, 1, 1},
         .didascalia = {QStringLiteral("Data rimessa :"), 0}, .tab = 2, .comeData = true},
        {.nome = "cmdAnnullaRimessa", .controllo = &frmAnnullaRimessa::cmdAnnullaRimessa, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Annulla Rimessa"), .tab = 3},
        {.nome = "cmdEsci", .controllo = &frmAnnullaRimessa::cmdEsci, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("&Esci"), .tab = 4, .senzaControllo = true},
    };
    return c;
}

frmAnnullaRimessa::frmAnnullaRimessa(Libreria &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_contesto(libreria.contesto()), m_fonte(m_contesto.connessioni())
{
    setObjectName(QStringLiteral("frmAnnullaRimessa"));
    setWindowTitle(QStringLiteral("Annulla Rimessa contrassegni"));
    // The title is set before the handlers are connected, so errors reported through this boundary
    // carry it from the start.
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto *controlli = new ControlloCampi(this);
    controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    // The widget pointers have no value until this call creates the controls, so the connections
    // below must come after it.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *controlli, nullptr);
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdAnnullaRimessa, &QPushButton::clicked, this, &frmAnnullaRimessa::cmdAnnullaRimessa_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmAnnullaRimessa::close);
}

frmAnnullaRimessa::~frmAnnullaRimessa() = default;

void frmAnnullaRimessa::cmdAnnullaRimessa_Click()
{
    // An empty result covers an empty box as well as text that is no whole number.
    const auto numero = TestiNumeri::intero(txtNum->text());
    if (!numero || !txtData->data().isValid()) {
        Messaggi::mostra(this, QStringLiteral("Indicare il numero e la data della rimessa da annullare."),
                         TitoloApplicazione, Messaggi::Icona::Esclamazione);
        (numero ? static_cast<QWidget *>(txtData) : txtNum)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing is written unless the answer is Si.
    if (Messaggi::mostra(this,
                         QStringLiteral("Annullare la rimessa %1 del %2?").arg(txtNum->text(), txtData->testo()),
                         TitoloApplicazione, Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si)
        AnnullaRimessa(*numero);
}

void frmAnnullaRimessa::AnnullaRimessa(qint64 numero)
{
    EsitoAnnullamento esito;
    // Opening the connection is inside the try as well, so an unreachable server gets the same
    // message as a failed cancellation.
    try {
        Connessione conn = m_fonte.apri();
        // The namespace is needed because the member function of the same name hides the domain
        // function.
        esito = incassi::AnnullaRimessa(conn, numero, txtData->data());
    } catch (const std::exception &) {
        ConfineErrori::di(this).segnalaCorrente(QStringLiteral("Impossibile annullare la rimessa contrassegni."),
                                                TitoloApplicazione, Messaggi::Icona::Esclamazione);
        return;
    }
    // The text is built from the fields while they are still filled; they are emptied further
    // down.
    const QString rimessa = QStringLiteral("Rimessa contrassegni: %1 del %2").arg(txtNum->text(), txtData->testo());
    // Not found means that neither a note nor a payment row matched; one of the two is enough to
    // count as cancelled.
    if (!esito.trovata()) {
        Messaggi::mostra(this, rimessa + QStringLiteral(" non trovata."), TitoloApplicazione,
                         Messaggi::Icona::Esclamazione);
        return;
    }
    Messaggi::mostra(this, rimessa + QStringLiteral(" annullata."), TitoloApplicazione, Messaggi::Icona::Informazione);
    txtNum->clear();
    txtData->impostaTesto(QString());
}

} // namespace incassi
