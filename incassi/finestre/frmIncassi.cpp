/*
 * Runs the collection window: it empties and enables the fields, checks what the clerk typed and
 * saves it on the current note. m_nota holds that note's key and is what a save writes to;
 * PulisciCampi empties it together with the fields, so a note must be loaded again before the next
 * save. On a save the typed values pass through `valori`, ControlloCampi and `incasso`, which
 * turns them into the record given to SalvaIncasso.
 */
#include "frmIncassi.h"

#include "LettureIncassi.h"
#include "LibreriaIncassi.h"
#include "frmRicercaIncassi.h"

#include "Sistema.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "ui/FinestraOccupata.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QMouseEvent>

namespace incassi {

frmIncassi::frmIncassi(Libreria &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_contesto(libreria.contesto()), m_fonte(m_contesto.connessioni())
{
    setObjectName(QStringLiteral("frmIncassi"));
    setWindowTitle(QStringLiteral("Incasso contrassegni"));
    ConfineErrori::di(this).impostaTitolo(TitoloIncassi);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    // The leading `::` picks the global class, since inside this window the plain name means the
    // member function ControlloCampi.
    auto *controlli = new ::ControlloCampi(this);
    controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(4);
    // Creates the controls behind the member pointers; the lines below use them and must stay
    // after it.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *controlli, this);
    // The item data is the payment kind as stored. The caption "Assegno Circolare" is also
    // compared in ControlloCampi, so the two texts must change together.
    cmbIncassoCon->addItem(QStringLiteral("Conto Corrente"), 1);
    cmbIncassoCon->addItem(QStringLiteral("Assegno Circolare"), 2);
    cmbIncassoCon->addItem(QStringLiteral("Contanti"), 3);
    for (QComboBox *c : {cmbCodIncContr, cmbCodIncAnt, cmbCodIncAssegnato})
        CaricaCodiciIncasso(*c);
    // Labels have no click signal, so clicks on the two due amounts are caught in eventFilter.
    for (QLabel *l : {lblImpAnt, lblImpAssegnato})
        l->installEventFilter(this);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmIncassi::cmdCercaCliente_Click);
    confine.collega(cmdCerca, &QPushButton::clicked, [this] { CercaNote(frmRicercaIncassi::StatoIncassi); });
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmIncassi::cmdSalva_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmIncassi::close);
    // Brings the new window to the same starting state as a full clearing: no note, default
    // branch, today's collection date, amounts disabled.
    PulisciCampi(true);
}

frmIncassi::~frmIncassi() = default;

Messaggi::Risposta frmIncassi::avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo)
{
    return Messaggi::mostra(this, testo, titolo, icona);
}

ValoriIncasso frmIncassi::valori() const
{
    ValoriIncasso v;
    CampiFinestra::leggi(*this, campi(), v);
    return v;
}

// --- emptying and the kinds ------------------------------------------------------------

void frmIncassi::PulisciCampi(bool tutto)
{
    // Just the controls inside the four frames are emptied here; anything outside them keeps its
    // content unless handled below.
    for (const Campo &c : campi()) {
        QWidget *w = CampiFinestra::controlloDi(*this, c);
        if (!Frame2->isAncestorOf(w) && !fraImporti->isAncestorOf(w) && !fraIncasso->isAncestorOf(w) &&
            !Frame3->isAncestorOf(w))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(-1);
        else if (auto *spunta = qobject_cast<QCheckBox *>(w))
            spunta->setChecked(false);
        else
            CampiFinestra::impostaTesto(*w, QString());
    }
    // These fields identify the note. They are kept after a save and emptied on a full clearing.
    if (tutto) {
        txtRiferimento->clear();
        txtDataRif->impostaTesto(QString());
        txtFiliale->setText(QStringLiteral("01"));
        txtLDV->clear();
        txtDataLdv->impostaTesto(QString());
    }
    // The defaults are set after the loop, which would blank them if it ran later.
    txtFilInc->setText(QStringLiteral("01"));
    txtDataInc->impostaData(Sistema::oggi());
    // Without a key cmdSalva_Click refuses to write, so emptied fields cannot be saved onto the
    // previous note.
    m_nota.reset();
    for (int tipo = 1; tipo <= 3; ++tipo)
        AbilitaIncasso(tipo, false);
}

void frmIncassi::AbilitaIncasso(int tipo, bool abilita)
{
    // Kind 1 is the cash on delivery, 2 the advance, 3 the freight collect, at positions 0 to 2.
    // With `tipo` 2 the entry at 1 is used, that of txtIncAnticipata; a value outside 1..3 makes
    // `at` throw. Disabling leaves the content of the controls as it is.
    const std::array<std::tuple<QLineEdit *, QComboBox *, QCheckBox *>, 3> tipi{
        std::tuple{txtIncContrassegno, cmbCodIncContr, chkInvioContr},
        std::tuple{txtIncAnticipata, cmbCodIncAnt, chkInvioAnticipata},
        std::tuple{txtIncAssegnato, cmbCodIncAssegnato, chkInvioAssegnato}};
    const auto &[importo, codice, inviato] = tipi.at(size_t(tipo - 1));
    importo->setEnabled(abilita);
    codice->setEnabled(abilita);
    inviato->setEnabled(abilita);
}

// --- checks and save -----------------------------------------------------------------

bool frmIncassi::ControlloCampi()
{
    // The checks run in order and stop at the first failure, so the clerk sees one message at a
    // time. Whether a note is loaded is checked later, by cmdSalva_Click.
    const ValoriIncasso v = valori();
    const auto rifiuta = [this](const QString &testo) {
        avvisa(testo, Messaggi::Icona::Esclamazione, TitoloIncassi);
        return false;
    };
    if (cmbIncassoCon->currentText().isEmpty())
        return rifiuta(QStringLiteral("Selezionare un valore dalla lista combinata:'Incasso con'."));
    // Bank, number and place are required for a cashier's cheque and are not asked for with the
    // other two kinds.
    if (cmbIncassoCon->currentText() == QStringLiteral("Assegno Circolare")) {
        if (v.banca.isEmpty())
            return rifiuta(QStringLiteral("Indicare la banca di emissione dell'assegno."));
        if (v.numeroAssegno.isEmpty())
            return rifiuta(QStringLiteral("Indicare il numero dell'assegno."));
        if (v.piazza.isEmpty())
            return rifiuta(QStringLiteral("Indicare il luogo di emissione dell'assegno (piazza)."));
    }
    const std::array<std::pair<QString, int>, 3> importi{std::pair{v.incContrassegno, v.codContrassegno},
                                                        std::pair{v.incAnticipata, v.codAnticipata},
                                                        std::pair{v.incAssegnato, v.codAssegnato}};
    // One amount out of three is enough; the save is refused when the three are empty.
    if (std::all_of(importi.begin(), importi.end(), [](const auto &i) { return ValoriDigitati::vuoto(i.first); }))
        return rifiuta(QStringLiteral("Inserire il valore incassato."));
    if (txtDataInc->vuoto())
        return rifiuta(QStringLiteral("indicare la data di incasso."));
    // Code 0 is the empty entry, so an amount needs a real choice: 150,00 with code 0 is refused.
    // A code without an amount passes, and the save then leaves that amount's columns alone.
    for (const auto &[importo, codice] : importi)
        if (!ValoriDigitati::vuoto(importo) && codice == 0)
            return rifiuta(QStringLiteral("Selezionare il codice incasso."));
    return true;
}

IncassoNota frmIncassi::incasso(const ValoriIncasso &v) const
{
    // An empty box leaves `importo` without a value, which is different from a typed zero: the
    // save skips the first and writes the second. `campo` names the box for messages about its
    // content.
    const auto importo = [](const QString &campo, const QString &testo, int codice, const QCheckBox *inviato) {
        ImportoIncassato i;
        if (!ValoriDigitati::vuoto(testo))
            i.importo = ValoriDigitati::numero(campo, testo, false, 2);
        i.codice = codice;
        i.inviato = inviato->isChecked();
        return i;
    };
    IncassoNota i;
    i.filialeIncasso = ValoriDigitati::testo(QStringLiteral("Filiale di incasso"), v.filialeIncasso);
    i.incassoCon = v.incassoCon;
    i.banca = ValoriDigitati::testo(QStringLiteral("Banca"), v.banca);
    i.numeroAssegno = ValoriDigitati::testo(QStringLiteral("Nr. Assegno"), v.numeroAssegno);
    i.piazza = ValoriDigitati::testo(QStringLiteral("Piazza emissione"), v.piazza);
    i.contrassegno = importo(QStringLiteral("Incasso contrass."), v.incContrassegno, v.codContrassegno, chkInvioContr);
    i.anticipata = importo(QStringLiteral("Incasso anticipata"), v.incAnticipata, v.codAnticipata, chkInvioAnticipata);
    i.assegnato = importo(QStringLiteral("Incasso porto assegnato"), v.incAssegnato, v.codAssegnato, chkInvioAssegnato);
    i.dataIncasso = ValoriDigitati::data(QStringLiteral("Data incasso"), v.dataIncasso);
    i.passaggioContabile = chkPassCont->isChecked();
    return i;
}

void frmIncassi::cmdSalva_Click()
{
    if (!ControlloCampi())
        return;
    // Reached with valid fields but no note loaded, as after a successful save.
    if (!m_nota) {
        avvisa(QStringLiteral("Lettera di vettura non presente in database."), Messaggi::Icona::Esclamazione,
               TitoloIncassi);
        return;
    }
    bool salvata = false;
    try {
        // The conversion is inside the try, so a typed value that it refuses by throwing is
        // reported like a failed save.
        const IncassoNota i = incasso(valori());
        const FonteConnessioni fonte = m_fonte;
        const ChiaveLdv nota = *m_nota;
        // The work receives copies of the connection source, key and values, and opens its own
        // connection. It therefore touches neither the window's members nor its widgets while the
        // window is busy.
        salvata = FinestraOccupata::esegui(this, [fonte, nota, i] {
            Connessione conn = fonte.apri();
            return SalvaIncasso(conn, nota, i);
        });
    } catch (const std::exception &) {
        ConfineErrori::di(this).segnalaCorrente(OrigineIncasso, Messaggi::Icona::Critica);
        // The fields and m_nota are left as they were, so the clerk can correct a value and save
        // again.
        return;
    }
    // The note was loaded but no longer exists at the time of the save; nothing was written.
    if (!salvata) {
        avvisa(QStringLiteral("Lettera di vettura non presente in database."), Messaggi::Icona::Esclamazione,
               TitoloIncassi);
        return;
    }
    avvisa(QStringLiteral("Salvataggio effettuato correttamente."), Messaggi::Icona::Informazione, TitoloSalvataggio);
    // Reference, number, branch and dates of the note stay filled, while its amounts and key are
    // dropped.
    PulisciCampi(false);
}

// --- window ------------------------------------------------------------------------

bool frmIncassi::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A click on the advance's or the freight collect's due amount opens that
    // kind when it is due, and closes it otherwise.
    if (evento->type() == QEvent::MouseButtonPress && (oggetto == lblImpAnt || oggetto == lblImpAssegnato)) {
        // The label's text tells whether something is due: a click on a filled lblImpAnt calls
        // AbilitaIncasso(2, true), on an empty lblImpAssegnato AbilitaIncasso(3, false).
        const auto *etichetta = static_cast<QLabel *>(oggetto);
        AbilitaIncasso(oggetto == lblImpAnt ? 2 : 3, !etichetta->text().isEmpty());
        // The click is not consumed, so the label still gets it.
        return false;
    }
    // The handling shared by the fields comes first; an event it consumes does not reach the Enter
    // rule below.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    // Enter in the client box goes on to "&Cerca".
    if (oggetto == txtCodiceCli && evento->type() == QEvent::KeyPress) {
        // Qt gives the main Enter key and the keypad one different codes, so both are tested.
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            // The key is consumed here: it moves the focus to the button without pressing it, and
            // a second Enter is needed to start the search.
            return true;
        }
    }
    return false;
}

} // namespace incassi
