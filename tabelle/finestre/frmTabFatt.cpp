/*
 * Runs the window that shows, edits and saves the invoicing terms of one party, a client or a
 * supplier by variant. The party comes from a typed code (esciCodice) or from the search
 * (cmdCerca_Click); both set m_codiceAnagrafica before CambioAnagrafica reads the standard row. A
 * custom table arrives as text in txtFACMPE, whose change reads that table's row. apriRiga fills
 * m_riga, CaricaCondizioni copies it to the boxes and sets m_nuova, and cmdAggiorna_Click hands
 * the texts to TerminiFatturazione::salva with that mark. The table in campi() drives the
 * building, clearing, loading and reading of the boxes.
 */
#include "frmTabFatt.h"

#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "ui/CTextBoxNum.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace tabelle {

namespace {

using T = TestiTermini;
using F = frmTabFatt;

// Stands in for an empty FADEFA, so a row stored without a description reads the same as the
// standard table.
const QString Normale = CondizioniFatturazione::StandardDescrizione;

// The value is kept in m_ricercaInCorso while a look-up is open and tells
// CercaTabelle_ValoreDiRitorno which box takes the code. There whatever is neither of the first
// two goes to txtFACMPE.
enum Ricerca { RicercaTipo = 1, RicercaPagamento = 2, RicercaPersonalizzata = 5 };

// A terms box: caption, place, width, limit, the value it gives and its column.
F::Campo casella(const char *nome, QLineEdit *F::*membro, int riga, int colonna, const QString &didascalia, int tab,
                 QString T::*valore, int limite = 0, bool importo = false)
{
    // The column name is cut from the object name: "txtFAARRO" without its first three letters
    // gives "FAARRO". A box built here must therefore be named "txt" plus its column. The caption
    // sits in grid column colonna and the box one to its right, so colonna 2 puts the box in
    // column 3. The leading 1 in posto is the terms frame.
    return {.nome = nome,
            .controllo = membro,
            .posto = {1, riga, colonna + 1},
            .didascalia = {didascalia, colonna},
            .tab = tab,
            .limite = limite,
            .campione = importo ? QStringLiteral("999.999,99") : QStringLiteral("WWWWWW"),
            .importo = importo,
            .valore = valore,
            .colonna = QString::fromLatin1(nome).mid(3)};
}

F::Campo importo(const char *nome, QLineEdit *F::*membro, int riga, int colonna, const QString &didascalia, int tab,
                 QString T::*valore)
{
    // A box declared through here also belongs in the constructor's list of amount boxes, since
    // that list and not this flag attaches the CTextBoxNum.
    return casella(nome, membro, riga, colonna, didascalia, tab, valore, 0, true);
}

} // namespace

const VarianteTabFatt &VarianteTabFatt::Clienti()
{
    // The values are positional and must follow the order of the fields in VarianteTabFatt. The
    // static object is built at the first call and outlives the windows' use of it, which lets
    // each window hold a plain reference in m_variante.
    static const VarianteTabFatt v{"frmTabFatt",
                                   QStringLiteral("Tabella Fatturazione Clienti"),
                                   &TipoParte::Clienti(),
                                   QStringLiteral("Cliente:"),
                                   QStringLiteral("&Inserisci Fatturaz. Personalizzata"),
                                   QStringLiteral("Seleziona il Codice di fatturazione"),
                                   QStringLiteral("Controllare l'inserimento del codice cliente"),
                                   QStringLiteral("Codice Cliente Inesistente"),
                                   QStringLiteral("Fatturazione Cliente inserita in database"),
                                   true,
                                   true};
    return v;
}

const VarianteTabFatt &VarianteTabFatt::Fornitori()
{
    // Besides the texts and the party type, the two closing flags differ from the clients' ones:
    // here a cancelled search leaves the save button as it was, and an empty payment description
    // is shown empty.
    static const VarianteTabFatt v{"frmTabFattFornitori",
                                   QStringLiteral("Tabella Fatturazione Fornitori"),
                                   &TipoParte::Fornitori(),
                                   QStringLiteral("Fornitore :"),
                                   QStringLiteral("&Inserisci Fatturazione Personalizzata"),
                                   QStringLiteral("Seleziona il codice di fatturazione"),
                                   QStringLiteral("Controllare l'inserimento del codice fornitore."),
                                   QStringLiteral("Codice Fornitore Inesistente"),
                                   QStringLiteral("Fatturazione Fornitore inserita in database"),
                                   false,
                                   false};
    return v;
}

// One list serves both variants, since it holds pointers to members and not to widgets. Whatever
// differs between clients and suppliers has to be set after the building, as the constructor does
// for lblParte and cmdInserisci.
const std::vector<F::Campo> &frmTabFatt::campi()
{
    // The first number of posto is the frame's place in the constructor's riquadri, followed by
    // row and column. A field with valore takes part in the save and one with colonna in the load.
    // FADEFA has a valore alone because its load replaces an empty text; the two check boxes have
    // neither and are moved by hand. The fields marked conserva must outlast PulisciCampi, which
    // CambioAnagrafica calls after the code and the name are in place.
    static const std::vector<Campo> c = {
        // "Dati Anagrafici:"
        {.nome = "lblParte", .controllo = &F::lblParte, .posto = {0, 0, 0}},
        {.nome = "txtCodice", .controllo = &F::txtCodice, .posto = {0, 0, 1}, .tab = 1, .campione = QStringLiteral("999999"),
         .conserva = true},
        {.nome = "advNome", .controllo = &F::advNome, .posto = {0, 0, 2, 2}, .conserva = true},
        {.nome = "cmdCerca", .controllo = &F::cmdCerca, .posto = {0, 0, 4}, .testo = QStringLiteral("&Cerca"), .tab = 2},
        {.nome = "txtFACMPE", .controllo = &F::txtFACMPE, .posto = {0, 1, 1},
         .didascalia = {QStringLiteral("Tabella personalizzata:"), 0}, .tab = 3, .limite = 2,
         .campione = QStringLiteral("WWW")},
        {.nome = "txtFADEFA", .controllo = &F::txtFADEFA, .posto = {0, 1, 2}, .tab = 4, .limite = 20,
         .valore = &T::FADEFA},
        {.nome = "cmdCercaPers", .controllo = &F::cmdCercaPers, .posto = {0, 1, 3}, .testo = QStringLiteral("Ce&rca"),
         .tab = 5},
        {.nome = "cmdInserisci", .controllo = &F::cmdInserisci, .posto = {0, 2, 1, 2}, .tab = 6},
        {.nome = "cmdNormale", .controllo = &F::cmdNormale, .posto = {0, 2, 3},
         .testo = QStringLiteral("Fatturazione Normale"), .tab = 7},
        // The terms.
        {.nome = "txtFATIPF", .controllo = &F::txtFATIPF, .posto = {1, 0, 1},
         .didascalia = {QStringLiteral("Tipo fatturazione:"), 0}, .tab = 10, .limite = 1,
         .campione = QStringLiteral("WW"), .valore = &T::FATIPF, .colonna = QStringLiteral("FATIPF"),
         .barra = &F::advTipo},
        {.nome = "advTipo", .controllo = &F::advTipo, .posto = {1, 0, 2, 3}},
        {.nome = "cmdCambiaTipo", .controllo = &F::cmdCambiaTipo, .posto = {1, 0, 5},
         .testo = QStringLiteral("Cambia"), .tab = 11},
        {.nome = "chkFASCAL", .controllo = &F::chkFASCAL, .posto = {1, 0, 7},
         .didascalia = {QStringLiteral("Scalare:"), 6}, .tab = 12},
        casella("txtFAARRO", &F::txtFAARRO, 1, 0, QStringLiteral("Arrotondamento :"), 13, &T::FAARRO, 3),
        casella("txtFARAVO", &F::txtFARAVO, 1, 2, QStringLiteral("Rapporto Peso - Volume :"), 14, &T::FARAVO, 5),
        importo("txtFADIRF", &F::txtFADIRF, 1, 4, QStringLiteral(" Diritto fisso:"), 15, &T::FADIRF),
        importo("txtFAPRCO", &F::txtFAPRCO, 2, 0, QStringLiteral("Provv. contr. :"), 16, &T::FAPRCO),
        importo("txtFAQTMA", &F::txtFAQTMA, 2, 2, QStringLiteral(" Massima : "), 17, &T::FAQTMA),
        importo("txtFAQTMI", &F::txtFAQTMI, 2, 4, QStringLiteral(" Minima :"), 18, &T::FAQTMI),
        importo("txtFAQTFI", &F::txtFAQTFI, 2, 6, QStringLiteral(" Fissa :"), 19, &T::FAQTFI),
        importo("txtFAPRPA", &F::txtFAPRPA, 3, 0, QStringLiteral("Provv. P. Ass. :"), 20, &T::FAPRPA),
        importo("txtFAQMAP", &F::txtFAQMAP, 3, 2, QStringLiteral(" Massima : "), 21, &T::FAQMAP),
        importo("txtFAQMIP", &F::txtFAQMIP, 3, 4, QStringLiteral(" Minima :"), 22, &T::FAQMIP),
        importo("txtFAQTFP", &F::txtFAQTFP, 3, 6, QStringLiteral(" Fissa :"), 23, &T::FAQTFP),
        casella("txtFAPEMI", &F::txtFAPEMI, 4, 0, QStringLiteral("Peso minimo fatturabile :"), 24, &T::FAPEMI, 5),
        {.nome = "chkFAIMME", .controllo = &F::chkFAIMME, .posto = {1, 4, 2, 2},
         .testo = QStringLiteral("Fattura Immediata"), .tab = 25},
        importo("txtFAIVA", &F::txtFAIVA, 4, 4, QStringLiteral("Aliquota Iva :"), 26, &T::FAIVA),
        casella("txtFAESEN", &F::txtFAESEN, 4, 6, QStringLiteral("Codice esente Iva :"), 27, &T::FAESEN, 2),
        importo("txtFATGIG", &F::txtFATGIG, 5, 0, QStringLiteral("Tariffa Giacenza giorno :"), 28, &T::FATGIG),
        importo("txtFADFGI", &F::txtFADFGI, 5, 2, QStringLiteral("Diritto fisso Giacenza :"), 29, &T::FADFGI),
        importo("txtFAMIGI", &F::txtFAMIGI, 5, 4, QStringLiteral("Minimo Giacenza fattur. :"), 30, &T::FAMIGI),
        casella("txtFAFRGI", &F::txtFAFRGI, 5, 6, QStringLiteral("Franchigia Giacenza :"), 31, &T::FAFRGI, 2),
        importo("txtFASPFO", &F::txtFASPFO, 6, 0, QStringLiteral("Quota fissa in fattura :"), 32, &T::FASPFO),
        casella("txtFAMAPE", &F::txtFAMAPE, 6, 2, QStringLiteral("Maggiorazione peso % :"), 33, &T::FAMAPE, 3),
        importo("txtFASCTA", &F::txtFASCTA, 6, 4, QStringLiteral("Sconto su tariffe % :"), 34, &T::FASCTA),
        casella("txtFAMATA", &F::txtFAMATA, 6, 6, QStringLiteral("Maggiorazione Tar. % :"), 35, &T::FAMATA, 3),
        {.nome = "txtFACODP", .controllo = &F::txtFACODP, .posto = {1, 7, 1},
         .didascalia = {QStringLiteral("Codice di pagamento :"), 0}, .tab = 36, .limite = 5,
         .campione = QStringLiteral("WWWWWW"), .valore = &T::FACODP, .colonna = QStringLiteral("FACODP"),
         .barra = &F::advPagamento},
        {.nome = "advPagamento", .controllo = &F::advPagamento, .posto = {1, 7, 2, 3}},
        {.nome = "cmdCambiaPagamento", .controllo = &F::cmdCambiaPagamento, .posto = {1, 7, 5},
         .testo = QStringLiteral("Cambia"), .tab = 37},
        casella("txtFACOCO", &F::txtFACOCO, 8, 0, QStringLiteral("Conto contrassegni :"), 38, &T::FACOCO, 10),
        {.nome = "txtContoAnticipate", .controllo = &F::txtContoAnticipate, .posto = {1, 8, 3},
         .didascalia = {QStringLiteral("Conto Anticipate :"), 2}, .tab = 39, .limite = 10,
         .campione = QStringLiteral("WWWWWWWWWW")},
        // The commands, and the key of the row shown.
        {.nome = "cmdAggiorna", .controllo = &F::cmdAggiorna, .posto = {2, 0, 1}, .testo = QStringLiteral("&Aggiorna"),
         .tab = 40},
        {.nome = "cmdEsci", .controllo = &F::cmdEsci, .posto = {2, 0, 2}, .testo = QStringLiteral("&Esci"), .tab = 41},
        {.nome = "txtFALCOD", .controllo = &F::txtFALCOD, .posto = {2, 0, 3}, .conserva = true},
        {.nome = "txtFACODI", .controllo = &F::txtFACODI, .posto = {2, 0, 4}, .conserva = true},
    };
    return c;
}

frmTabFatt::frmTabFatt(Libreria &libreria, QWidget *parent) : frmTabFatt(libreria, VarianteTabFatt::Clienti(), parent)
{
}

// The order matters: the building fills the member pointers, the texts and formats are then set on
// existing widgets, and the signals are connected after that. The opening state comes last.
frmTabFatt::frmTabFatt(Libreria &libreria, const VarianteTabFatt &variante, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
    , m_variante(variante)
{
    setObjectName(QString::fromLatin1(variante.nome));
    setWindowTitle(variante.titolo);
    ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    m_controlli = new ControlloCampi(this);
    // The position in this list is the frame number used in campi(): 0 the header, 1 the terms, 2
    // the commands. Moving an entry would send its boxes to another frame.
    const std::vector<CampiFinestra::Riquadro<frmTabFatt>> riquadri = {
        {"fraAnagrafica", &F::fraAnagrafica, QStringLiteral("Dati Anagrafici:"), 0, {2}},
        {"fraCondizioni", &F::fraCondizioni, QString(), 1, {}},
        {"comandi", nullptr, QString(), 0, {0}},
    };
    auto *colonna = new QVBoxLayout(this);
    // From here on the member pointers of the fields are set; nothing above this call may use
    // them.
    CampiFinestra::costruisci(*this, riquadri, campi(), *colonna, *m_controlli, this);
    lblParte->setText(variante.etichettaParte);
    lblParte->setBuddy(txtCodice);
    cmdInserisci->setText(variante.testoInserisci);
    // The two hidden boxes hold the party type and code of the row shown, and cmdAggiorna_Click
    // builds its key from them.
    txtFALCOD->hide();
    txtFACODI->hide();
    // These are the same fifteen boxes that campi() declares through importo. A box left out here
    // would take and show its amount without the two-decimal format.
    for (QLineEdit *casella : {txtFADIRF, txtFAPRCO, txtFAQTMA, txtFAQTMI, txtFAQTFI, txtFAPRPA, txtFAQMAP, txtFAQMIP,
                               txtFAQTFP, txtFAIVA, txtFATGIG, txtFADFGI, txtFAMIGI, txtFASPFO, txtFASCTA}) {
        // The window is the parent, so Qt deletes these helpers with it and no pointer needs to be
        // kept.
        auto *numero = new CTextBoxNum(this);
        numero->setTextBox(casella);
        numero->Formato = QStringLiteral("#,##0.00");
        numero->Decimali = true;
    }
    collega();

    // Opening: only the header can be used.
    cmdNormale->hide();
    DisattivaPersonalizzata();
    cmdCercaPers->setEnabled(false);
    cmdInserisci->setEnabled(false);
    // The exit button is hidden with the terms, so before a party is accepted the window is closed
    // from its frame.
    NascondiControlli();
}

frmTabFatt::~frmTabFatt() = default;

frmTabFattFornitori::frmTabFattFornitori(Libreria &libreria, QWidget *parent)
    : frmTabFatt(libreria, VarianteTabFatt::Fornitori(), parent)
{
}

void frmTabFatt::collega()
{
    // Handlers here can throw, as apriRiga does with Errore, and Qt does not support an exception
    // leaving a slot. A new handler should be connected through the same object and not with a
    // bare connect.
    ConfineErrori &confine = ConfineErrori::di(this);
    // The mark follows any change of the text, whether typed or set by code; an empty box clears
    // it.
    confine.collega(txtCodice, &QLineEdit::textChanged, [this](const QString &t) { m_modificato = !t.isEmpty(); });
    confine.collega(cmdCerca, &QPushButton::clicked, this, &frmTabFatt::cmdCerca_Click);
    confine.collega(txtFACMPE, &QLineEdit::textChanged, this, &frmTabFatt::txtFACMPE_Change);
    confine.collega(txtFATIPF, &QLineEdit::textChanged, this, &frmTabFatt::descrizioneTipo);
    confine.collega(txtFACODP, &QLineEdit::textChanged, this, &frmTabFatt::descrizionePagamento);
    confine.collega(cmdCambiaTipo, &QPushButton::clicked, [this] {
        cerca(RicercaTipo, QStringLiteral("select codice,descrizione from tipofatturazione"), {},
              QStringLiteral("Seleziona il tipo di fatturazione"));
    });
    confine.collega(cmdCambiaPagamento, &QPushButton::clicked, [this] {
        cerca(RicercaPagamento, QStringLiteral("select codice,descrizione from codicipagamento"), {},
              QStringLiteral("Seleziona il codice di pagamento"));
    });
    // The party is read at the click and not at the connection. The button is enabled by
    // AbilitaPersonalizzata alone, which runs once a party has been found, so the look-up has a
    // party code to filter by.
    confine.collega(cmdCercaPers, &QPushButton::clicked, [this] {
        cerca(RicercaPersonalizzata, CondizioniFatturazione::istruzionePersonalizzate(),
              CondizioniFatturazione::parametriPersonalizzate(m_variante.tipo->falcod, m_codiceAnagrafica.toLongLong()),
              m_variante.titoloCercaPersonalizzate);
    });
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmTabFatt::cmdInserisci_Click);
    confine.collega(cmdNormale, &QPushButton::clicked, this, &frmTabFatt::cmdNormale_Click);
    confine.collega(cmdAggiorna, &QPushButton::clicked, this, &frmTabFatt::cmdAggiorna_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
}

bool frmTabFatt::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtCodice) {
        // With no invoicing type on screen there are no terms worth saving yet. The save button
        // comes back when esciCodice or cmdCerca_Click accepts a party.
        if (evento->type() == QEvent::FocusIn && txtFATIPF->text().isEmpty())
            cmdAggiorna->setEnabled(false);
        if (evento->type() == QEvent::KeyPress) {
            // Return acts as Tab: moving the focus raises the FocusOut handled below, and that
            // accepts the code. The key is consumed here so that it goes no further.
            const int tasto = static_cast<QKeyEvent *>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        // Leaving the box accepts the party; the window losing the focus to
        // another one leaves the terms as they are.
        if (evento->type() == QEvent::FocusOut) {
            // A popup, such as the box's own context menu, also takes the focus for a moment;
            // reading the party again then would replace terms being edited.
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                ConfineErrori::di(this).esegui([this] { esciCodice(); });
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmTabFatt::closeEvent(QCloseEvent *evento)
{
    // Closing is accepted without a question and writes nothing, so unsaved edits are dropped.
    // Uscita follows for whoever opened the window.
    evento->accept();
    emit Uscita();
}

void frmTabFatt::NascondiControlli()
{
    fraCondizioni->hide();
    cmdAggiorna->hide();
    cmdEsci->hide();
}

void frmTabFatt::MostraControlli()
{
    // Called after CaricaCondizioni in the flows that open a row, so the boxes are already filled
    // when they appear. It is called for a missing row too, as the terms are then typed in and
    // inserted.
    fraCondizioni->show();
    cmdAggiorna->show();
    cmdEsci->show();
}

void frmTabFatt::DisattivaPersonalizzata()
{
    // Puts the table area back to the standard table. The code text itself is not touched here;
    // cmdNormale_Click clears it separately.
    txtFACMPE->setEnabled(false);
    txtFACMPE->setReadOnly(false);
    txtFADEFA->setReadOnly(true);
    txtFADEFA->setText(Normale);
}

void frmTabFatt::AttivaPersonalizzata()
{
    // Both boxes become writable because a new custom table needs a code, which is part of its
    // key, and a description of its own.
    txtFACMPE->setEnabled(true);
    txtFACMPE->setReadOnly(false);
    txtFADEFA->setEnabled(true);
    txtFADEFA->setReadOnly(false);
}

void frmTabFatt::BloccatxtPersonalizzata()
{
    // Enabled but read-only: the code stays readable and can be copied, yet it can't be altered
    // while its row is open, since cmdAggiorna_Click takes the table part of the key from this
    // box.
    txtFACMPE->setEnabled(true);
    txtFACMPE->setReadOnly(true);
}

void frmTabFatt::AbilitaPersonalizzata()
{
    cmdCercaPers->setEnabled(true);
    cmdInserisci->setEnabled(true);
}

void frmTabFatt::PulisciCampi(bool descrizioneVuota)
{
    // The check boxes and the two captions are reset by hand afterwards. The captions would not
    // follow by themselves, because descrizioneTipo and descrizionePagamento return at once on an
    // empty code. With descrizioneVuota the description is left for the user to type, as a new
    // custom table wants; otherwise it goes back to the standard name.
    CampiFinestra::azzera(*this, campi());
    chkFASCAL->setChecked(false);
    chkFAIMME->setChecked(false);
    advTipo->setCaption(QString());
    advPagamento->setCaption(QString());
    txtFADEFA->setText(descrizioneVuota ? QString() : Normale);
}

// Reads the row of the party's tariff table `tabella` (empty: the standard one).
void frmTabFatt::apriRiga(const QString &tabella)
{
    std::unique_ptr<Connessione> conn;
    Recordset rs;
    // The row is found by party type, party code and table code together. If it can't be read, the
    // throw comes before m_riga is assigned, so the previous row stays there.
    if (!ModuloTabelle::ApriRecordsetOggettoDati(
            rs, conn, CondizioniFatturazione::istruzioneRiga(),
            ChiaveCondizioni{m_variante.tipo->falcod, m_codiceAnagrafica.toLongLong(), tabella}.parametri(),
            TableAccessProvider::Aggiornabile))
        throw Errore(NumeroErrore::OggettoChiuso, LibreriaTabelle::Titolo,
                     QStringLiteral("Impossibile leggere le condizioni di fatturazione."));
    // The row is handed to m_riga before rs and the connection are closed, since CaricaCondizioni
    // reads it after this method has returned.
    m_riga = rs;
    ModuloTabelle::ChiudiAccessoDati(rs, conn, true);
}

void frmTabFatt::CaricaCondizioni()
{
    // No such row: the key boxes are set for an insert and the other boxes are left alone. That is
    // why CambioAnagrafica empties them first, and why terms already typed for a new custom table
    // survive the typing of its code.
    if (m_riga.bof() || m_riga.eof()) {
        txtFALCOD->setText(m_variante.tipo->falcod);
        txtFACODI->setText(m_codiceAnagrafica);
        m_nuova = true;
        cmdAggiorna->setText(QStringLiteral("&Salva"));
        return;
    }
    txtFALCOD->setText(m_riga[QStringLiteral("FALCOD")].testo());
    txtFACODI->setText(m_riga[QStringLiteral("FACODI")].testo());
    // Without the blocker a changed code would raise txtFACMPE_Change, which would read the row
    // and call this method again.
    const QSignalBlocker blocca(txtFACMPE);
    txtFACMPE->setText(m_riga[QStringLiteral("FACMPE")].testo());
    // The type and payment boxes are not blocked, so a changed code in them also refreshes its
    // caption through descrizioneTipo or descrizionePagamento.
    CampiFinestra::carica(*this, campi(), m_riga, &Campo::colonna, TestoCampo);
    const QString descrizione = m_riga[QStringLiteral("FADEFA")].testo();
    txtFADEFA->setText(descrizione.isEmpty() ? Normale : descrizione);
    // Just 1 counts as ticked; 0 or another number shows the box empty. cmdAggiorna_Click writes
    // back "1" or "0" to match.
    chkFASCAL->setChecked(m_riga[QStringLiteral("FASCAL")].intero() == 1);
    chkFAIMME->setChecked(m_riga[QStringLiteral("FAIMME")].intero() == 1);
    // A stored row is on screen, so the next save updates it. This also ends an insertion begun
    // with cmdInserisci when the code typed turns out to have a row already.
    m_nuova = false;
    m_nuovaPersonalizzata = false;
    cmdAggiorna->setText(QStringLiteral("&Aggiorna"));
}

void frmTabFatt::CambioAnagrafica()
{
    // Read first: if this throws, the terms on screen have not been emptied.
    apriRiga(QString());
    // Needed before CaricaCondizioni, which leaves the boxes as they are when the party has no
    // row; the last party's terms would otherwise appear under the new one.
    PulisciCampi(false);
    NascondiControlli();
    m_nuovaPersonalizzata = false;
    CaricaCondizioni();
    MostraControlli();
}

void frmTabFatt::cmdCerca_Click()
{
    // A click that takes the focus from a freshly typed code has already run esciCodice. This
    // click then merely clears the mark, and the search opens at the next one.
    if (m_modificato) {
        m_modificato = false;
        return;
    }
    const QString id = ModuloTabelle::CercaCodiceAnagrafica(m_variante.tipo->tipoRicerca, m_variante.tipo->tabella, this);
    // After a cancelled search the id is empty, and the variant decides whether the save button is
    // enabled all the same.
    if (m_variante.salvaDopoRicercaAnnullata || !id.isEmpty())
        cmdAggiorna->setEnabled(true);
    if (id.isEmpty())
        return;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // The search gives the party's id, not its code. The terms are keyed by the code, so the party
    // is read here to get it along with the name.
    const auto parte = TerminiFatturazione::parteDaId(conn, *m_variante.tipo, id.toLongLong());
    if (!parte)
        return;
    cmdNormale->hide();
    DisattivaPersonalizzata();
    AbilitaPersonalizzata();
    // Must be set before CambioAnagrafica, because apriRiga builds its key from it.
    m_codiceAnagrafica = QString::number(parte->codice);
    txtCodice->setText(m_codiceAnagrafica);
    advNome->setCaption(parte->nome);
    CambioAnagrafica();
}

// The party whose code was typed. Nothing changes on screen until the party is
// found, so that the tariff-table area always belongs to the row open.
void frmTabFatt::esciCodice()
{
    // Passing through the empty box changes nothing; the party already open stays.
    const QString testo = txtCodice->text().trimmed();
    if (testo.isEmpty())
        return;
    // The whole text has to be a number: "12a" is refused with the variant's message, and the
    // party open before stays open.
    bool numero = false;
    const qint64 codice = testo.toLongLong(&numero);
    if (!numero) {
        Messaggi::mostra(this, m_variante.codiceNonNumerico, LibreriaTabelle::Titolo, Messaggi::Icona::Esclamazione);
        return;
    }
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto nome = TerminiFatturazione::nomeDaCodice(conn, *m_variante.tipo, codice);
    if (!nome) {
        Messaggi::mostra(this, m_variante.codiceInesistente, LibreriaTabelle::Titolo, Messaggi::Icona::Informazione);
        return;
    }
    // The number is turned back to text, so "007" is used as "7" in the key while the box keeps
    // what was typed. There is no comparison with the party already open: leaving the box again
    // reads its row again.
    m_codiceAnagrafica = QString::number(codice);
    cmdAggiorna->setEnabled(true);
    cmdNormale->hide();
    DisattivaPersonalizzata();
    AbilitaPersonalizzata();
    advNome->setCaption(*nome);
    CambioAnagrafica();
}

void frmTabFatt::txtFACMPE_Change()
{
    // An empty code means the standard table, which is reached through cmdNormale_Click and
    // CambioAnagrafica and not from here.
    if (txtFACMPE->text().isEmpty())
        return;
    // Runs at each change of the text, so typing "AB" looks up "A" and then "AB". A code without a
    // row leaves the window ready to insert it.
    apriRiga(txtFACMPE->text());
    CaricaCondizioni();
    MostraControlli();
}

void frmTabFatt::cerca(int ricerca, const QString &istruzione, const Parametri &parametri, const QString &titolo)
{
    // Set before the look-up opens, since the callback reads it to choose the box.
    m_ricercaInCorso = ricerca;
    ModuloTabelle::CercaCodice(this, istruzione, parametri, titolo,
                               [this](const QString &valore) { CercaTabelle_ValoreDiRitorno(valore); });
}

void frmTabFatt::CercaTabelle_ValoreDiRitorno(const QString &valore)
{
    QLineEdit *casella = m_ricercaInCorso == RicercaTipo        ? txtFATIPF
                         : m_ricercaInCorso == RicercaPagamento ? txtFACODP
                                                                : txtFACMPE;
    // An empty value means nothing was picked, and the box keeps its code. Setting a different
    // code raises the box's textChanged, which brings in the caption or the custom row.
    if (!valore.isEmpty())
        casella->setText(valore);
    if (m_ricercaInCorso != RicercaPersonalizzata)
        return;
    BloccatxtPersonalizzata();
    // With a custom code in the box, picked now or open before, the button back to the standard
    // table appears. With none the standard row is read again, and cmdNormale_Click also undoes
    // the enabling done just above.
    if (!txtFACMPE->text().isEmpty())
        cmdNormale->show();
    else
        cmdNormale_Click();
}

void frmTabFatt::descrizioneTipo()
{
    const QString codice = txtFATIPF->text();
    if (codice.isEmpty())
        return;
    // A code of no type leaves the caption as it was.
    if (const auto descrizione = ModuloTabelle::Descrizione(TabellaCodici::TipiFatturazione, codice.trimmed()))
        advTipo->setCaption(*descrizione);
}

void frmTabFatt::descrizionePagamento()
{
    const QString codice = txtFACODP->text();
    if (codice.isEmpty())
        return;
    const auto descrizione = ModuloTabelle::Descrizione(TabellaCodici::CodiciPagamento, codice);
    if (!descrizione)
        return;
    // Two cases differ: a code not found has already returned and leaves the old caption, while a
    // code found with an empty description shows "Come convenuto" for clients and an empty caption
    // for suppliers.
    advPagamento->setCaption(descrizione->isEmpty() && m_variante.comeConvenuto ? QStringLiteral("Come convenuto")
                                                                                 : *descrizione);
}

void frmTabFatt::cmdInserisci_Click()
{
    // Nothing is read or written yet. The party's key boxes are kept by PulisciCampi, so the new
    // table belongs to the party on screen. Typing a code that already has a row makes
    // CaricaCondizioni clear both marks, and the save becomes an update.
    m_nuova = true;
    m_nuovaPersonalizzata = true;
    AttivaPersonalizzata();
    PulisciCampi(true);
}

void frmTabFatt::cmdNormale_Click()
{
    cmdNormale->hide();
    // The standard row is read before the screen is touched, so a failed read leaves the custom
    // code in its box.
    apriRiga(QString());
    DisattivaPersonalizzata();
    {
        const QSignalBlocker blocca(txtFACMPE);
        txtFACMPE->clear();
    }
    m_nuovaPersonalizzata = false;
    CaricaCondizioni();
    MostraControlli();
}

void frmTabFatt::cmdAggiorna_Click()
{
    const QString tabella = txtFACMPE->text();
    // A new custom table needs its code: without one it would be a second standard row.
    if (m_nuovaPersonalizzata && tabella.isEmpty()) {
        Messaggi::mostra(this, QStringLiteral("Inserire il codice della tabella personalizzata."), windowTitle(),
                         Messaggi::Icona::Esclamazione);
        txtFACMPE->setFocus();
        return;
    }
    TestiTermini testi;
    // Collects the texts of the fields that have a valore in campi(); the check boxes are not
    // among them and follow by hand.
    CampiFinestra::leggi(*this, campi(), testi);
    testi.FASCAL = chkFASCAL->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    testi.FAIMME = chkFAIMME->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Type and party come from the hidden boxes and not from txtCodice, so a code typed in the
    // header but not yet accepted can't move the save to another party.
    const ChiaveCondizioni chiave{txtFALCOD->text(), txtFACODI->text().toLongLong(), tabella};
    const bool inserita = m_nuova;
    try {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        TerminiFatturazione::salva(conn, chiave, inserita, testi);
    } catch (const Errore &e) {
        // A type mismatch is left to the caller's error handling; other Errore failures are
        // reported here, with the column's caption in place of its name. A column not found in the
        // list is reported by its own name.
        if (e.numero() == NumeroErrore::TipoNonCorrispondente)
            throw;
        ModuloTabelle::SegnalaErroreSalva(this, [](const QString &colonna) {
            for (const auto &c : TerminiFatturazione::colonne())
                if (c.nome.compare(colonna, Qt::CaseInsensitive) == 0)
                    return c.didascalia;
            return colonna;
        });
        // The marks are not touched, so after a correction the next click tries the same insert or
        // update again.
        return;
    }
    Messaggi::mostra(this, inserita ? m_variante.inserita : QStringLiteral("Aggiornamento eseguito"), windowTitle(),
                     Messaggi::Icona::Informazione);
    // The row now exists, so a second click must update it and not insert it twice.
    m_nuova = false;
    m_nuovaPersonalizzata = false;
    cmdAggiorna->setText(QStringLiteral("&Aggiorna"));
    // The custom code is now part of a stored key; freezing it makes later saves go to the same
    // row.
    if (!tabella.isEmpty())
        BloccatxtPersonalizzata();
}

} // namespace tabelle
