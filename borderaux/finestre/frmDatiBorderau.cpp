/*
 * Collects a bordereau's header data in a modal dialog and leaves it in m_valori. The constructor
 * copies the incoming values, builds the controls from the tables in riquadri() and campi(), and
 * fills them from those values only for Modifica. A carrier code reaches its field by typing or
 * through GestioneRicerche; m_daRicerca records a completed search, and txtVettore_Validate uses
 * it to decide whether a lookup is needed. cmdOK_Click looks the carrier up again, writes the
 * fields to m_valori and sets confermato, which reject() clears, so that flag tells whether the
 * rest was accepted.
 */
#include "frmDatiBorderau.h"

#include "frmValoreBorde.h"

#include "RicercheBorderau.h"

#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

#include <QKeyEvent>

namespace borderaux {

namespace {

// Same order as the rows of riquadri(): Tipo is 1 and stands for the row of Frame1. The posto
// entries in campi() name their area by these values.
enum Riquadro { Dati, Tipo, Comandi };
const QString TitoloSuite = QStringLiteral("KolvoPc");
const QString SuggerimentoVettore = QStringLiteral("F12 - Ricerca vettore");

} // namespace

const std::vector<CampiFinestra::Riquadro<frmDatiBorderau>> &frmDatiBorderau::riquadri()
{
    static const std::vector<CampiFinestra::Riquadro<frmDatiBorderau>> r = {
        {"dati", nullptr, {}, 1, {2}},
        {"Frame1", &frmDatiBorderau::Frame1, QString(), 0, {}},
        {"comandi", nullptr, {}, 0, {0}},
    };
    return r;
}

const std::vector<frmDatiBorderau::Campo> &frmDatiBorderau::campi()
{
    // Built once and shared by later dialogs, so the handlers take the dialog as a parameter
    // instead of capturing one. cmdOK and cmdAnnulla are the two rows with senzaControllo;
    // cmdOK_Click makes its own check of the carrier.
    static const std::vector<Campo> c = {
        {.nome = "txtVettore", .controllo = &frmDatiBorderau::txtVettore, .posto = {Dati, 0, 1},
         .didascalia = {QStringLiteral("Cod. vettore:"), 0, 1, false, SuggerimentoVettore}, .tab = 1, .limite = 9,
         .suggerimento = SuggerimentoVettore, .campione = QStringLiteral("999999999"),
         .verifica = [](frmDatiBorderau &f, QWidget &) { return f.txtVettore_Validate(); },
         .valore = &ValoriTestata::vettore, .barra = &frmDatiBorderau::barVettore, .tasto = Qt::Key_F12,
         .alTasto = [](frmDatiBorderau &f, QWidget &) { f.GestioneRicerche(); }},
        {.nome = "barVettore", .controllo = &frmDatiBorderau::barVettore, .posto = {Dati, 0, 2}},
        {.nome = "cmbConsegna", .controllo = &frmDatiBorderau::cmbConsegna, .posto = {Dati, 1, 1, 2},
         .didascalia = {QStringLiteral("Consegna:"), 0}, .tab = 2, .modificabile = true,
         .valore = &ValoriTestata::consegna},
        {.nome = "txtTarga", .controllo = &frmDatiBorderau::txtTarga, .posto = {Dati, 2, 1, 2},
         .didascalia = {QStringLiteral("Targa automezzo :"), 0}, .tab = 3, .limite = 20, .valore = &ValoriTestata::targa},
        {.nome = "txtAutista", .controllo = &frmDatiBorderau::txtAutista, .posto = {Dati, 3, 1, 2},
         .didascalia = {QStringLiteral("Autista :"), 0}, .tab = 4, .limite = 50, .valore = &ValoriTestata::autista},
        {.nome = "txtCosto", .controllo = &frmDatiBorderau::txtCosto, .posto = {Dati, 4, 1},
         .didascalia = {QStringLiteral("Costo Borderau :"), 0}, .tab = 5, .limite = 15,
         .campione = QStringLiteral("999.999,99"),
         .verifica = [](frmDatiBorderau &f, QWidget &) { return f.txtCosto_Validate(); },
         .seFallisce = ControlloCampi::SeFallisce::SelezionaTesto, .valore = &ValoriTestata::costo},
        {.nome = "txtFilialeDest", .controllo = &frmDatiBorderau::txtFilialeDest, .posto = {Dati, 5, 1, 2},
         .didascalia = {QStringLiteral("Filiale Destino :"), 0}, .tab = 6, .limite = 50,
         .valore = &ValoriTestata::filialeDestinazione},
        {.nome = "txtCorrispondente", .controllo = &frmDatiBorderau::txtCorrispondente, .posto = {Dati, 6, 1, 2},
         .didascalia = {QStringLiteral("Corrispondente :"), 0}, .tab = 7, .limite = 80,
         .valore = &ValoriTestata::corrispondente},
        {.nome = "txtNote", .controllo = &frmDatiBorderau::txtNote, .posto = {Dati, 7, 1, 2},
         .didascalia = {QStringLiteral("Note :"), 0}, .tab = 8, .limite = 500, .altezza = 80,
         .valore = &ValoriTestata::note},
        {.nome = "optDistribuzione", .controllo = &frmDatiBorderau::optDistribuzione, .posto = {Tipo, 0, 0},
         .testo = QStringLiteral("Borderò Distribuzione"), .tab = 9},
        {.nome = "optTrazione", .controllo = &frmDatiBorderau::optTrazione, .posto = {Tipo, 0, 1},
         .testo = QStringLiteral("Borderò Trazione"), .tab = 10},
        {.nome = "cmdValore", .controllo = &frmDatiBorderau::cmdValore, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("Calcola Valore"), .tab = 11},
        {.nome = "cmdOK", .controllo = &frmDatiBorderau::cmdOK, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("&OK"), .tab = 12, .senzaControllo = true},
        {.nome = "cmdAnnulla", .controllo = &frmDatiBorderau::cmdAnnulla, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("&Annulla"), .tab = 13, .senzaControllo = true},
    };
    return c;
}

frmDatiBorderau::frmDatiBorderau(const ContestoLibreria &contesto, Utilizzo utilizzo, const ValoriTestata &ingresso,
                                 QWidget *parent)
    : QDialog(parent), m_contesto(contesto), m_valori(ingresso)
{
    setObjectName(QStringLiteral("frmDatiBorderau"));
    setWindowTitle(QStringLiteral("Richiesta parametri Borderò distribuzione"));
    ConfineErrori::di(this).impostaTitolo(Titolo);
    setModal(true);
    // m_valori is a copy of ingresso, which may arrive already marked as confirmed. Clearing the
    // flag leaves cmdOK_Click as the one place here that sets it.
    m_valori.confermato = false;

    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);
    auto *suggerimento = new QLabel(SuggerimentoVettore, this);
    suggerimento->setObjectName(QStringLiteral("lblRicercaVettore"));
    colonna->insertWidget(1, suggerimento);

    cmbConsegna->addItems({QStringLiteral("Mattina"), QStringLiteral("Pomeriggio")});
    cmbConsegna->setCurrentIndex(0);
    optDistribuzione->setChecked(true);
    // OK starts disabled and is enabled by a carrier found in txtVettore_Validate or by text in
    // txtTarga or txtAutista. That is only a first gate: cmdOK_Click checks the carrier itself.
    cmdOK->setEnabled(false);

    if (utilizzo == Modifica) {
        txtVettore->setText(ingresso.vettore);
        optDistribuzione->setChecked(ingresso.tipo == TestiTestata::Distribuzione);
        optTrazione->setChecked(ingresso.tipo != TestiTestata::Distribuzione);
        // The combo is declared editable, so a stored text other than Mattina or Pomeriggio comes
        // back as it was; choosing by index could not show it.
        cmbConsegna->setEditText(ingresso.consegna);
        txtTarga->setText(ingresso.targa);
        txtAutista->setText(ingresso.autista);
        txtCosto->setText(ingresso.costo);
        txtFilialeDest->setText(ingresso.filialeDestinazione);
        txtCorrispondente->setText(ingresso.corrispondente);
        txtNote->setPlainText(ingresso.note);
        // The connections to abilitaOK are made further down, so the setText calls above do not
        // reach it, and the same rule is applied here by hand.
        if (!ingresso.targa.isEmpty() || !ingresso.autista.isEmpty())
            cmdOK->setEnabled(true);
    }

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(txtTarga, &QLineEdit::textChanged, this, &frmDatiBorderau::abilitaOK);
    confine.collega(txtAutista, &QLineEdit::textChanged, this, &frmDatiBorderau::abilitaOK);
    confine.collega(cmdOK, &QPushButton::clicked, this, &frmDatiBorderau::cmdOK_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &frmDatiBorderau::reject);
    confine.collega(cmdValore, &QPushButton::clicked, this, &frmDatiBorderau::cmdValore_Click);
}

void frmDatiBorderau::cmdValore_Click()
{
    frmValoreBorde valore(m_contesto, this);
    valore.NomeTabella = NomeTabellaMoment;
    // A text that costoDigitato cannot read leaves the cost unset instead of passing a made-up
    // figure. Both settings come before apri().
    if (const auto costo = costoDigitato(txtCosto->text()))
        valore.setCosto(*costo);
    valore.apri();
    Dialoghi::esegui(valore);
}

frmDatiBorderau::~frmDatiBorderau() = default;

QString frmDatiBorderau::nomeVettore(qint64 codice)
{
    Connessione conn = m_contesto.connessioni().apri();
    // A missing carrier and one with a blank name both come back as an empty string, and the
    // callers treat both as nonexistent.
    return RicercheBorderau::nomeVettore(conn, codice).value_or(QString());
}

void frmDatiBorderau::GestioneRicerche()
{
    barVettore->setCaption(QString());
    // Cleared before the search so that, after a cancelled one, txtVettore_Validate looks up the
    // code still in the field and can fill the caption emptied above.
    m_daRicerca = false;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 2, QStringLiteral("Forni"),
                                                          OpzioniRicerca::Libreria(Titolo, true), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    CampiFinestra::rispondi(*txtVettore, barVettore, (*scelto)[QStringLiteral("Codice")].testo(),
                            (*scelto)[QStringLiteral("RagioneSociale")].testo());
    // Set only once a row has been taken: with it, txtVettore_Validate accepts a code without a
    // second query.
    m_daRicerca = true;
}

// Answers true in every case, so a failed code is cleared rather than holding the focus. With 120
// typed and no search made, both shortcuts are passed over and the carrier is looked up: a name
// goes to barVettore and enables cmdOK, while no name brings the message, empties the field and
// disables cmdOK. A code after a completed search, or no code without one, returns at once.
bool frmDatiBorderau::txtVettore_Validate()
{
    const auto codice = codiceDigitato(txtVettore->text());
    if (codice && m_daRicerca)
        return true;
    if (!codice && !m_daRicerca)
        return true;
    const bool numerico = codice.has_value();
    m_daRicerca = false;
    const QString nome = numerico ? nomeVettore(*codice) : QString();
    barVettore->setCaption(nome);
    if (!nome.isEmpty()) {
        cmdOK->setEnabled(true);
        return true;
    }
    Messaggi::mostra(this, QStringLiteral("Vettore inesistente."), TitoloSuite, Messaggi::Icona::Esclamazione);
    txtVettore->clear();
    if (numerico)
        cmdOK->setEnabled(false);
    return true;
}

// A blank cost is allowed; other text must be readable by costoDigitato. The field's row in
// campi() asks for the text to be selected on failure.
bool frmDatiBorderau::txtCosto_Validate()
{
    if (txtCosto->text().trimmed().isEmpty() || costoDigitato(txtCosto->text()))
        return true;
    Messaggi::mostra(this, QStringLiteral("Immettere un valore valido nel campo costo del borderau"), Titolo,
                     Messaggi::Icona::Informazione);
    return false;
}

void frmDatiBorderau::abilitaOK(const QString &testo)
{
    // This only enables: erasing the text again leaves cmdOK as it is.
    if (!testo.isEmpty())
        cmdOK->setEnabled(true);
}

void frmDatiBorderau::cmdOK_Click()
{
    const auto codice = codiceDigitato(txtVettore->text());
    if (!codice) {
        Messaggi::mostra(this, QStringLiteral("Manca il cod. vettore."), TitoloSuite, Messaggi::Icona::Esclamazione);
        return;
    }
    // A code typed over a searched one was never looked up: a bordereau goes
    // only to a carrier that exists.
    const QString nome = nomeVettore(*codice);
    if (nome.isEmpty()) {
        Messaggi::mostra(this, QStringLiteral("Vettore inesistente."), TitoloSuite, Messaggi::Icona::Esclamazione);
        return;
    }
    barVettore->setCaption(nome);
    // Nothing is written to m_valori until both carrier checks have passed, so a refused OK leaves
    // its values as they were and the dialog open.
    m_valori.vettore = txtVettore->text().trimmed();
    m_valori.tipo = optDistribuzione->isChecked() ? TestiTestata::Distribuzione : TestiTestata::Trazione;
    m_valori.consegna = cmbConsegna->currentText();
    m_valori.targa = txtTarga->text().trimmed();
    m_valori.autista = txtAutista->text().trimmed();
    m_valori.costo = txtCosto->text().trimmed();
    m_valori.filialeDestinazione = txtFilialeDest->text().trimmed();
    m_valori.corrispondente = txtCorrispondente->text().trimmed();
    m_valori.note = txtNote->toPlainText().trimmed();
    // Set before accept(), which closes the dialog and signals its end, so whoever reacts to that
    // finds the values complete.
    m_valori.confermato = true;
    accept();
}

// Esc and the window's close button also arrive here through QDialog, so clearing the flag in this
// override covers them as well as cmdAnnulla.
void frmDatiBorderau::reject()
{
    m_valori.confermato = false;
    QDialog::reject();
}

bool frmDatiBorderau::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Key presses and loss of focus are handled with the field table, which holds the F12 binding
    // of txtVettore; other events go to the base class.
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::FocusOut)
        return CampiFinestra::filtraEvento(*this, campi(), oggetto, evento);
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace borderaux
