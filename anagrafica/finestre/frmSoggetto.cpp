/*
 * Runs the record card of one kind of party: search, display, insertion, change, deletion and
 * field checks, driven by a DescrizioneSoggetto holding fields, columns and texts. A search fills
 * lstCerca or, for an exact kind, shows its first hit at once. MostraRecord loads the boxes and
 * keeps the row's key in m_chiaveMostrata; cmdSalvaRec_Click reads the boxes back through valori
 * and inserts or updates according to NuovoRecord. The paired enable and disable methods keep the
 * controls in step with that state. The IBAN and print-mode parts work only when the descriptor
 * names their columns.
 */
#include "frmSoggetto.h"

#include "CheckBancari.h"
#include "ErroriCampo.h"
#include "FiscalCodeChecker.h"
#include "SalvataggioUnico.h"
#include "db/ErroreDatabase.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/TestoCampo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>

namespace anagrafica {

namespace {

using Icona = Messaggi::Icona;

const QString MessaggioVuoto = QStringLiteral("Campo Ricerca vuoto! Bisogna inserire una stringa da ricercare");
const QString Nuovo = QStringLiteral("&Nuovo Record");
const QString TornaARicerca = QStringLiteral("&Ricerca");

// Ties each frame's name to the member that receives it. Only f_Scheda takes a title, from the
// descriptor; "Frame1" has no member, hence the null pointer.
std::vector<CampiFinestra::Riquadro<frmSoggetto>> riquadri(const QString &titoloScheda)
{
    return {
        {"f_Scheda", &frmSoggetto::f_Scheda, titoloScheda, 1, {1, 3, 5}},
        {"fraBollettino", &frmSoggetto::fraBollettino, QString(), 0, {}},
        {"Frame1", nullptr, QString(), 0, {}},
    };
}

} // namespace

// Members are initialised in the order of their declaration, so m_fonte has to be declared before
// m_connessione, which is built on it.
frmSoggetto::frmSoggetto(Libreria &libreria, const DescrizioneSoggetto &descrizione, QWidget *parent)
    : FinestraAnagrafica(parent),
      m_libreria(libreria),
      m_descrizione(descrizione),
      m_archivio(descrizione.soggetto),
      m_fonte(libreria.contesto().connessioni()),
      m_connessione(m_fonte)
{
    const TestiSoggetto &t = descrizione.testi;
    setObjectName(t.nomeFinestra);
    setWindowTitle(t.titolo);
    ConfineErrori::di(this).impostaTitolo(Titolo);

    m_controlli = new ControlloCampi(this);
    auto *tutto = new QHBoxLayout(this);
    auto *sinistra = new QVBoxLayout;
    tutto->addLayout(sinistra, 3);
    // The fields and frames used further down, such as fotelex and fraBollettino, come from this
    // call, so it precedes every line that touches them.
    CampiFinestra::costruisci(*this, riquadri(t.titoloScheda), descrizione.campi, *sinistra, *m_controlli, nullptr);
    auto *destra = new QVBoxLayout;
    tutto->addLayout(destra, 2);
    creaRicerca(*destra);

    // The telex only travels from the display to the save.
    fotelex->hide();
    // The label is found through its buddy, so it disappears together with the box it names.
    for (QLabel *l : findChildren<QLabel *>())
        if (l->buddy() == fotelex)
            l->hide();
    // The window opens without a record: there is nothing to save, to delete or to show contacts
    // for until one is loaded or begun.
    cmdSalvaRec->setEnabled(false);
    cmdElimina->setEnabled(false);
    cmdContact->setEnabled(false);
    cmdAltro->hide();
    focodi->setEnabled(false);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setEnabled(false);
    fraBollettino->setEnabled(false);
    // The choice of print mode is shown only for kinds that have a column to store it.
    fraBollettino->setVisible(!descrizione.colonnaModoStampa.isEmpty());
    lstCerca->setEnabled(false);
    // Connected last, so the setChecked calls made while building reach no handler; the first
    // search uses the kind and mode the members start with.
    collega();
}

frmSoggetto::~frmSoggetto() = default;

void frmSoggetto::creaRicerca(QBoxLayout &destra)
{
    fraRicerca = new QGroupBox(this);
    fraRicerca->setObjectName(QStringLiteral("fraRicerca"));
    destra.addWidget(fraRicerca);
    auto *colonna = new QVBoxLayout(fraRicerca);

    // Creates one option and adds it to its layout. Radio buttons with the same parent exclude one
    // another, so each group box must be the parent of its own options.
    const auto opzione = [](QWidget *padre, QLayout *l, const char *nome, const QString &testo, const QString &tip) {
        auto *o = new QRadioButton(testo, padre);
        o->setObjectName(QString::fromLatin1(nome));
        o->setToolTip(tip);
        l->addWidget(o);
        return o;
    };
    fraSelezione = new QGroupBox(QStringLiteral("Selezione Ricerca"), fraRicerca);
    fraSelezione->setObjectName(QStringLiteral("fraSelezione"));
    fraSelezione->setToolTip(QStringLiteral("Selezionare  il tipo di ricerca"));
    auto *selezione = new QVBoxLayout(fraSelezione);
    // Created with an empty name because this option's object name depends on the kind of party
    // and is set from the descriptor just below.
    optCliente = opzione(fraSelezione, selezione, "", m_descrizione.testi.opzioneCodice,
                         m_descrizione.testi.suggerimentoCodice);
    optCliente->setObjectName(m_descrizione.testi.nomeOpzioneCodice);
    optRagSoc = opzione(fraSelezione, selezione, "optRagSoc", QStringLiteral("Rag. Sociale"),
                        QStringLiteral("ricerca per Ragione sociale"));
    optIva = opzione(fraSelezione, selezione, "optIva", QStringLiteral("P. Iva"), QStringLiteral("ricerca per P.Iva"));
    optLocalita = opzione(fraSelezione, selezione, "optLocalita", QStringLiteral("località"),
                          QStringLiteral("ricerca per località"));
    optProvincia = opzione(fraSelezione, selezione, "optProvincia", QStringLiteral("Provincia"),
                           QStringLiteral("ricerca per Provincia"));
    optRagSoc->setChecked(true);
    colonna->addWidget(fraSelezione);

    fraTipoStringa = new QGroupBox(QStringLiteral("Tipo Ricerca"), fraRicerca);
    fraTipoStringa->setObjectName(QStringLiteral("fraTipoStringa"));
    fraTipoStringa->setToolTip(
        QStringLiteral("Specifica come verrà utilizzata la stringa inserita nel campo ricerca"));
    auto *tipo = new QVBoxLayout(fraTipoStringa);
    optIniziale = opzione(fraTipoStringa, tipo, "optIniziale", QStringLiteral("Normale"),
                          QStringLiteral("Cerca nel database il record che inizia con la stringa specificata nel "
                                         "campo ricerca"));
    optInterna = opzione(fraTipoStringa, tipo, "optInterna", QStringLiteral("Speciale"),
                         QStringLiteral("Cerca nel database i records che contengono al loro interno la stringa "
                                        "specificata nel campo ricerca"));
    optIniziale->setChecked(true);
    colonna->addWidget(fraTipoStringa);

    auto *riga = new QHBoxLayout;
    lblRicerca = new QLabel(QStringLiteral("Ricerca:"), fraRicerca);
    lblRicerca->setObjectName(QStringLiteral("lblRicerca"));
    txtCerca = new QLineEdit(fraRicerca);
    txtCerca->setObjectName(QStringLiteral("txtCerca"));
    lblRicerca->setBuddy(txtCerca);
    riga->addWidget(lblRicerca);
    riga->addWidget(txtCerca, 1);
    colonna->addLayout(riga);
    cmdRicerca = new QPushButton(QStringLiteral("&Avvia Ricerca"), fraRicerca);
    cmdRicerca->setObjectName(QStringLiteral("cmdRicerca"));
    cmdRicerca->setToolTip(QStringLiteral("Avvia la ricerca nel database"));
    colonna->addWidget(cmdRicerca);
    lstCerca = new QListWidget(fraRicerca);
    lstCerca->setObjectName(QStringLiteral("lstCerca"));
    colonna->addWidget(lstCerca, 1);

    // The warning marks shown while a search message is up.
    const QPixmap avviso = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24);
    auto *segni = new QHBoxLayout;
    // Each pair holds the address of a member, so the loop can create a label and store it in the
    // right place.
    for (auto [membro, nome] : {std::pair{&Image2, "Image2"}, {&Image3, "Image3"}, {&Image4, "Image4"}}) {
        *membro = new QLabel(fraRicerca);
        (*membro)->setObjectName(QString::fromLatin1(nome));
        (*membro)->setPixmap(avviso);
        (*membro)->hide();
        segni->addWidget(*membro);
    }
    colonna->addLayout(segni);
}

void frmSoggetto::collega()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    // These numbers are the search kinds used throughout the class: 1 code, 2 company name, 3 VAT
    // number, 4 town, 5 province. TipoRicerca is 0 while a new record is being entered.
    const std::pair<QRadioButton *, int> tipi[] = {
        {optCliente, 1}, {optRagSoc, 2}, {optIva, 3}, {optLocalita, 4}, {optProvincia, 5}};
    // clicked reports only the user's choice. A setChecked from code does not run sceltaTipo,
    // which is why cmdInserisci_Click calls it explicitly.
    for (const auto &[opzione, tipo] : tipi)
        confine.collega(opzione, &QRadioButton::clicked, [this, tipo] { sceltaTipo(tipo); });
    // toggled, unlike clicked, also answers setChecked, so ModoConfronto follows when sceltaTipo
    // forces the option: 1 matches the start of the text, 2 any part of it.
    confine.collega(optIniziale, &QRadioButton::toggled, [this](bool acceso) {
        if (acceso)
            ModoConfronto = 1;
    });
    confine.collega(optInterna, &QRadioButton::toggled, [this](bool acceso) {
        if (acceso)
            ModoConfronto = 2;
    });
    confine.collega(cmdRicerca, &QPushButton::clicked, this, &frmSoggetto::cmdRicerca_Click);
    confine.collega(lstCerca, &QListWidget::currentRowChanged, this, &frmSoggetto::sceltaVoce);
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmSoggetto::cmdInserisci_Click);
    confine.collega(cmdAltro, &QPushButton::clicked, this, &frmSoggetto::cmdAltro_Click);
    confine.collega(cmdSalvaRec, &QPushButton::clicked, this, &frmSoggetto::cmdSalvaRec_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmSoggetto::cmdElimina_Click);
    confine.collega(cmdContact, &QPushButton::clicked, this, &frmSoggetto::cmdContact_Click);
    confine.collega(cmd_uscita, &QPushButton::clicked, this, &QWidget::close);
    // A full IBAN box passes the cursor on to the next.
    const QList<QLineEdit *> iban = m_descrizione.colonnaIban.isEmpty() ? QList<QLineEdit *>() : caselleIban();
    // The last box has no successor and is left out. textEdited ignores setText, so loading a
    // record does not move the cursor. A code of 27 characters fills six boxes of 4 and leaves 3
    // for the seventh.
    for (qsizetype i = 0; i + 1 < iban.size(); ++i)
        confine.collega(iban[i], &QLineEdit::textEdited, [this, i](const QString &testo) {
            if (testo.size() == 4)
                caselleIban().at(i + 1)->setFocus(Qt::TabFocusReason);
        });
}

QList<QLineEdit *> frmSoggetto::caselleIban() const
{
    // In the order of the code: ibanDigitato joins the boxes and MostraRecord fills them by this
    // index.
    return {txtIban0, txtIban1, txtIban2, txtIban3, txtIban4, txtIban5, txtIban6};
}

QList<QRadioButton *> frmSoggetto::opzioniStampa() const
{
    // The position in this list is the value stored in the print-mode column, so changing the
    // order would change the meaning of saved records.
    return {optBollettino0, optBollettino1, optBollettino2, optBollettino3};
}

QString frmSoggetto::ibanDigitato() const
{
    // The texts are joined without separators or trimming; seven empty boxes give an empty string.
    QString iban;
    for (const QLineEdit *c : caselleIban())
        iban += c->text();
    return iban;
}

void frmSoggetto::attivata()
{
    // During an insertion the search box is disabled, and the focus then stays where it is.
    if (txtCerca->isEnabled())
        txtCerca->setFocus();
}

// --- search ----------------------------------------------------------------------

void frmSoggetto::sceltaTipo(int tipo)
{
    // Codes and VAT numbers are searched exactly, so for them the match mode is forced to the
    // first option and locked. The other kinds unlock it but keep the mode in force.
    const bool esatta = tipo == 1 || tipo == 3;
    if (esatta)
        optIniziale->setChecked(true);
    fraTipoStringa->setEnabled(!esatta);
    optIniziale->setEnabled(!esatta);
    optInterna->setEnabled(!esatta);
    TipoRicerca = tipo;
    // The hits belong to the former kind of search and are dropped, since the class interprets the
    // list by the kind now selected.
    lstCerca->clear();
    lstCerca->setEnabled(false);
}

void frmSoggetto::avvisoRicerca(const QString &testo, bool codice)
{
    // Image4 shows with every message, Image2 and Image3 only when the text should have been
    // numeric. mostra returns with the answer, and then all three go.
    for (QLabel *segno : {Image2, Image3, Image4})
        segno->setVisible(segno == Image4 || codice);
    Messaggi::mostra(this, testo, Titolo, Icona::Informazione);
    for (QLabel *segno : {Image2, Image3, Image4})
        segno->hide();
}

void frmSoggetto::cmdRicerca_Click()
{
    lstCerca->clear();
    focodi->setEnabled(false);
    const QString testo = txtCerca->text();
    if (testo.isEmpty()) {
        txtCerca->setFocus();
        avvisoRicerca(MessaggioVuoto, false);
        return;
    }
    // Kinds 1 and 3 need a number, so a text such as "abc" is stopped before the query. Trimming
    // serves this test only; the archive gets the text as typed.
    if ((TipoRicerca == 1 || TipoRicerca == 3) && !Decimale::daTestoItaliano(testo.trimmed())) {
        avvisoRicerca(m_descrizione.testi.messaggioNumerico, true);
        txtCerca->clear();
        txtCerca->setFocus();
        return;
    }
    const Ricerca ricerca{TipoRicerca, ModoConfronto, testo};
    const Recordset righe = m_connessione.esegui([&](Connessione &c) { return m_archivio.cerca(c, ricerca); });
    // Set before RiempiLista, which decides by it whether to show the row or fill the list.
    RicercaEsatta = TipoRicerca == 1 || TipoRicerca == 3;
    // From here on cmdContact_Click may open the contact window.
    RicercaAperta = true;
    RiempiLista(testo, righe);
}

void frmSoggetto::RiempiLista(const QString &testo, const Recordset &righe)
{
    // A search without hits clears its own text only; the fields keep what they showed.
    if (righe.vuoto()) {
        Messaggi::mostra(this, QStringLiteral("Nessuna occorrenza '%1' trovata nel database").arg(testo), Titolo,
                         Icona::Informazione);
        txtCerca->clear();
        txtCerca->setFocus();
        return;
    }
    SbloccaCampi();
    if (RicercaEsatta) {
        // An exact search shows its first hit: that row is copied into a recordset of its own for
        // MostraRecord, and further rows are left aside.
        Recordset primo(righe.nomiCampi(), {righe.riga(0)});
        MostraRecord(primo);
        return;
    }
    lstCerca->setEnabled(true);
    // Silences currentRowChanged while the list fills, so no entry counts as chosen and sceltaVoce
    // reads nothing.
    const QSignalBlocker quieto(lstCerca);
    for (int i = 0; i < righe.conteggio(); ++i) {
        const QString nome = righe.valore(i, QStringLiteral("RagioneSociale")).testo();
        QString voce = nome;
        // The entry also shows what was searched: "Name ---Town" for kind 4, "Province ---Name"
        // for kind 5, the bare name otherwise.
        if (TipoRicerca == 4)
            voce = nome.trimmed() + QStringLiteral(" ---") + righe.valore(i, QStringLiteral("Localita")).testo();
        else if (TipoRicerca == 5)
            voce = righe.valore(i, QStringLiteral("Provincia")).testo().trimmed() + QStringLiteral(" ---") + nome;
        auto *item = new QListWidgetItem(voce, lstCerca);
        // The code travels with the entry, so the choice does not depend on the text, which two
        // parties may share.
        item->setData(Qt::UserRole, righe.valore(i, QStringLiteral("Codice")).intero());
    }
    lstCerca->setCurrentRow(-1);
}

void frmSoggetto::sceltaVoce()
{
    const QListWidgetItem *voce = lstCerca->currentItem();
    // Clearing the list also changes the current row, and then there is no entry to show.
    if (!voce)
        return;
    const qint64 codice = voce->data(Qt::UserRole).toLongLong();
    // The party is read again: a party deleted meanwhile shows nothing.
    const Recordset record = m_connessione.esegui([&](Connessione &c) { return m_archivio.leggi(c, codice); });
    if (!record.vuoto())
        MostraRecord(record);
}

void frmSoggetto::MostraRecord(const Recordset &record)
{
    try {
        CampiFinestra::carica(*this, m_descrizione.campi, record, &DescrizioneSoggetto::Campo::colonna, TestoCampo);
        // Check boxes get a pass of their own because they hold a state, not a text: any value
        // other than 0 ticks them. Those without a column are skipped.
        for (const DescrizioneSoggetto::Campo &c : m_descrizione.campi)
            if (auto *spunta = qobject_cast<QCheckBox *>(CampiFinestra::controlloDi(*this, c));
                spunta && !c.colonna.isEmpty())
                spunta->setChecked(record[c.colonna].intero() != 0);
        if (!m_descrizione.colonnaIban.isEmpty()) {
            const Valore &iban = record[m_descrizione.colonnaIban];
            // A null IBAN is replaced by 27 blanks, so the split works on a text of full length.
            const auto caselle = DividiIban(iban.nullo() ? QString(27, u' ') : iban.testo());
            for (int i = 0; i < 7; ++i)
                caselleIban().at(i)->setText(caselle[size_t(i)]);
        }
        if (!m_descrizione.colonnaModoStampa.isEmpty()) {
            const qint64 modo = record[m_descrizione.colonnaModoStampa].intero();
            // A mode outside 0 to 3 falls back to the first option: 2 checks optBollettino2, 7
            // checks optBollettino0.
            opzioniStampa().at(modo >= 0 && modo < 4 ? int(modo) : 0)->setChecked(true);
        }
        // This key, taken from the row and not from the code box, identifies the record in a later
        // update.
        m_chiaveMostrata = record[m_descrizione.soggetto.chiave];
    } catch (const Errore &e) {
        mostraErrore(e, Icona::Critica);
        return;
    }
    txtCerca->clear();
    txtCerca->setFocus();
    // Reached only after a complete load, so a failed one enables none of these buttons.
    cmdContact->setEnabled(true);
    AbilitaPulsanti();
}

// --- control groups ----------------------------------------------------------------

void frmSoggetto::SbloccaCampi()
{
    // The code box is left out because the code identifies the record; it is opened separately for
    // manual numbering or after a clash of codes. findChildren also reaches boxes nested in inner
    // frames.
    for (QLineEdit *c : f_Scheda->findChildren<QLineEdit *>())
        if (c != focodi)
            c->setReadOnly(false);
    for (QCheckBox *c : f_Scheda->findChildren<QCheckBox *>())
        c->setEnabled(true);
    fraBollettino->setEnabled(true);
}

void frmSoggetto::BloccaCampi()
{
    // Takes in the code box too, unlike SbloccaCampi, so a code opened for typing is read-only
    // again.
    for (QLineEdit *c : f_Scheda->findChildren<QLineEdit *>())
        c->setReadOnly(true);
    for (QCheckBox *c : f_Scheda->findChildren<QCheckBox *>())
        c->setEnabled(false);
    fraBollettino->setEnabled(false);
}

void frmSoggetto::PulisciCampi()
{
    // Covers the whole window, so the search text and the code are emptied along with the card.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        c->clear();
    // An exclusive group cannot be cleared by unchecking, so the empty state is the first option.
    if (optBollettino0)
        optBollettino0->setChecked(true);
    m_controlli->dimentica();
}

void frmSoggetto::AbilitaRicerca()
{
    for (QWidget *w : {static_cast<QWidget *>(lblRicerca), static_cast<QWidget *>(txtCerca),
                       static_cast<QWidget *>(lstCerca), static_cast<QWidget *>(cmdRicerca),
                       static_cast<QWidget *>(fraSelezione), static_cast<QWidget *>(fraTipoStringa)})
        w->setEnabled(true);
    // Enabling a frame does not revive a child that was disabled by itself, as sceltaTipo does
    // with the two match options, so each option is enabled in turn.
    for (QRadioButton *o : fraRicerca->findChildren<QRadioButton *>())
        o->setEnabled(true);
}

void frmSoggetto::DisabilitaRicerca()
{
    lstCerca->clear();
    for (QWidget *w : {static_cast<QWidget *>(lblRicerca), static_cast<QWidget *>(txtCerca),
                       static_cast<QWidget *>(lstCerca), static_cast<QWidget *>(cmdRicerca),
                       static_cast<QWidget *>(fraSelezione), static_cast<QWidget *>(fraTipoStringa)})
        w->setEnabled(false);
    for (QRadioButton *o : fraRicerca->findChildren<QRadioButton *>())
        o->setEnabled(false);
}

void frmSoggetto::AbilitaPulsanti()
{
    cmdSalvaRec->setEnabled(true);
    cmdElimina->setEnabled(true);
}

void frmSoggetto::DisabilitaPulsanti()
{
    cmdSalvaRec->setEnabled(false);
    cmdElimina->setEnabled(false);
    cmdAltro->hide();
}

void frmSoggetto::StatoContatti()
{
    // Only for kinds with contattiDaStato does the button follow the insertion: off while a new
    // record is open, on otherwise. For the rest it keeps the state set by the last caller.
    if (m_descrizione.contattiDaStato)
        cmdContact->setEnabled(!NuovoRecord);
}

// --- record operations -------------------------------------------------------------

void frmSoggetto::cmdInserisci_Click()
{
    const TestiSoggetto &t = m_descrizione.testi;
    // The caption is the state of this two-way button: "&Nuovo Record" opens an insertion,
    // anything else returns to searching. Setting the text elsewhere would change what the next
    // click does.
    if (cmdInserisci->text() == Nuovo) {
        // Numbering is automatic unless the kind has a controller that says otherwise. It is asked
        // before any control changes, so a database failure leaves the window in search mode.
        int modalita = IControlloCodice::Automatica;
        if (m_descrizione.controlloCodice) {
            const auto controllo = m_descrizione.controlloCodice();
            modalita = m_connessione.esegui([&](Connessione &c) { return controllo->ModalitaInserimento(c); });
        }
        DisabilitaRicerca();
        cmdInserisci->setText(TornaARicerca);
        cmdInserisci->setToolTip(t.suggerimentoRicerca);
        cmdContact->setEnabled(true);
        TipoRicerca = 0;
        NuovoRecord = true;
        PulisciCampi();
        SbloccaCampi();
        AbilitaPulsanti();
        // Depends on NuovoRecord and so comes after it is set; it may switch off the contacts
        // button enabled above.
        StatoContatti();
        // With manual numbering the code box opens and typing starts there. With automatic
        // numbering it stays shut and typing starts at the company name.
        const bool manuale = modalita != IControlloCodice::Automatica;
        focodi->setEnabled(manuale);
        focodi->setReadOnly(!manuale);
        (manuale ? focodi : forags)->setFocus();
        RicercaAperta = true;
        // No stored row is shown any more, so its key must not survive into a later update.
        m_chiaveMostrata = Valore();
        return;
    }
    AbilitaRicerca();
    PulisciCampi();
    NuovoRecord = false;
    optRagSoc->setChecked(true);
    // setChecked alone does not emit clicked; this call brings TipoRicerca back from 0 to the
    // company name and unlocks the match options.
    sceltaTipo(2);
    BloccaCampi();
    cmdInserisci->setText(Nuovo);
    cmdInserisci->setToolTip(t.suggerimentoNuovo);
    DisabilitaPulsanti();
    StatoContatti();
}

void frmSoggetto::cmdAltro_Click()
{
    // Begins another insertion after a saved one. The fields are still unlocked from the first, so
    // emptying them and setting the insertion state again is enough.
    cmdAltro->hide();
    cmdSalvaRec->setEnabled(true);
    PulisciCampi();
    NuovoRecord = true;
}

TabellaConChiave::Assegnazioni frmSoggetto::valori() const
{
    TabellaConChiave::Assegnazioni v;
    for (const DescrizioneSoggetto::Campo &c : m_descrizione.campi) {
        // Fields without a column exist only in the window. The code is not among the values: an
        // insertion passes it separately and an update leaves it unchanged.
        if (c.colonna.isEmpty() || c.colonna.compare(QStringLiteral("Codice"), Qt::CaseInsensitive) == 0)
            continue;
        const QWidget *w = CampiFinestra::controlloDi(*this, c);
        if (const auto *spunta = qobject_cast<const QCheckBox *>(w))
            v.emplace_back(c.colonna, Valore(spunta->isChecked() ? 1 : 0));
        else
            v.emplace_back(c.colonna, Valore(CampiFinestra::testoDi(*w)));
    }
    // The IBAN is spread over seven boxes and the mode over four options, so neither fits the loop
    // above. The mode is the index of the checked option, for example 2 for optBollettino2; with
    // none checked the column is not written.
    if (!m_descrizione.colonnaIban.isEmpty())
        v.emplace_back(m_descrizione.colonnaIban, Valore(ibanDigitato()));
    if (!m_descrizione.colonnaModoStampa.isEmpty()) {
        const QList<QRadioButton *> modi = opzioniStampa();
        for (int i = 0; i < modi.size(); ++i)
            if (modi.at(i)->isChecked())
                v.emplace_back(m_descrizione.colonnaModoStampa, Valore(i));
    }
    return v;
}

void frmSoggetto::mostraErrore(const Errore &e, Icona icona)
{
    ConfineErrori::di(this).segnalaCorrente(QStringLiteral("%1 %2").arg(e.numero()).arg(e.descrizione()), Titolo, icona);
}

void frmSoggetto::cmdSalvaRec_Click()
{
    const TestiSoggetto &t = m_descrizione.testi;
    // Read once, before the database work, and used by both the insertion and the update.
    const TabellaConChiave::Assegnazioni v = valori();
    // A refused value is told as its field's message.
    const auto didascalia = [this](const QString &colonna) {
        for (const DescrizioneSoggetto::Campo &c : m_descrizione.campi)
            if (c.colonna.compare(colonna, Qt::CaseInsensitive) == 0)
                return c.didascalia.testo;
        // A column that no field shows is called by its own name.
        return colonna;
    };
    try {
        // The inner level turns a database error into the message of the field concerned; the
        // outer one chooses the text and icon to show.
        try {
            if (NuovoRecord) {
                // Stays null for kinds without a controller, and is passed on to the archive as
                // such.
                const auto controllo =
                    m_descrizione.controlloCodice ? m_descrizione.controlloCodice() : std::unique_ptr<IControlloCodice>();
                const QString digitato = focodi->text();
                qint64 codice = 0;
                SalvataggioUnico salvataggio(m_fonte, m_descrizione.soggetto.tipoSalvataggio);
                // Both callbacks end with codice set: the first inserts the party and returns its
                // code as text, the second receives such a text and only reads the code back.
                salvataggio.salva(
                    [&](Connessione &c) {
                        codice = m_archivio.inserisciNuovo(c, controllo.get(), digitato, v);
                        return QString::number(codice);
                    },
                    [&](Connessione &, const QString &documento) { codice = documento.toLongLong(); });
                focodi->setText(QString::number(codice));
                // The insertion yields the code, not the row's key. The key is therefore left
                // empty, and an update of this record has to look it up by code.
                m_chiaveMostrata = Valore();
                NuovoRecord = false;
                // Switched off so that a second click cannot insert the party again; cmdAltro then
                // offers the next insertion.
                cmdSalvaRec->setEnabled(false);
                cmdAltro->show();
                Messaggi::mostra(this, QStringLiteral("Anagrafica inserita correttamente."), Titolo,
                                 Icona::Informazione);
            } else {
                const qint64 codice = focodi->text().toLongLong();
                m_connessione.esegui([&](Connessione &c) {
                    // A party saved as new is found by its code.
                    const Valore chiave = !m_chiaveMostrata.nullo()
                                              ? m_chiaveMostrata
                                              : m_archivio.leggi(c, codice).valore(0, m_descrizione.soggetto.chiave);
                    // No row updated is treated as a record that is gone. The exception skips the
                    // success message and reaches the outer catch.
                    if (m_archivio.aggiorna(c, chiave, v) == 0)
                        throw Errore(NumeroErrore::NessunRecordCorrente, t.nomeFinestra,
                                     QStringLiteral("Il record non esiste più nel database."));
                });
                Messaggi::mostra(this, QStringLiteral("Anagrafica modificata correttamente."), Titolo,
                                 Icona::Informazione);
            }
        } catch (const ErroreDatabase &e) {
            // The translated error replaces the original; one that concerns no field goes on
            // unchanged.
            if (auto campo = ErroriCampo::traduci(e, t.nomeFinestra, didascalia))
                throw *campo;
            throw;
        }
    } catch (const Errore &e) {
        // The three code errors have their own texts in the descriptor; the others show number and
        // description.
        switch (e.numero()) {
        case NumeroErrore::CodiceEsistenteAutomatico:
            ConfineErrori::di(this).segnalaCorrente(t.codiceEsistenteAutomatico, Titolo, Icona::Critica);
            // For kinds that allow it, a clash of the automatic code opens the emptied code box,
            // so that a number can be typed by hand.
            if (m_descrizione.codiceDopoEsistente) {
                focodi->setEnabled(true);
                focodi->setReadOnly(false);
                focodi->clear();
                focodi->setFocus();
            }
            break;
        case NumeroErrore::CodiceEsistenteManuale:
            ConfineErrori::di(this).segnalaCorrente(t.codiceEsistenteManuale, Titolo, Icona::Informazione);
            break;
        case NumeroErrore::CodiceMancante:
            ConfineErrori::di(this).segnalaCorrente(t.codiceMancante, Titolo, Icona::Informazione);
            break;
        default:
            mostraErrore(e, Icona::Critica);
        }
        // After a refused save the typed values and NuovoRecord are unchanged, so they can be
        // corrected and saved again.
        return;
    }
    // Reached only after a successful save. NuovoRecord is now false, so the contacts button comes
    // on for the kinds that depend on it.
    StatoContatti();
}

void frmSoggetto::cmdElimina_Click()
{
    const TestiSoggetto &t = m_descrizione.testi;
    if (Messaggi::mostra(this, t.domandaElimina, Titolo, Icona::Esclamazione, Messaggi::Pulsanti::SiNo) !=
        Messaggi::Risposta::Si)
        return;
    const qint64 codice = focodi->text().toLongLong();
    bool eliminato = false;
    try {
        eliminato = m_connessione.esegui([&](Connessione &c) { return m_archivio.elimina(c, codice); });
    } catch (const std::exception &) {
        ConfineErrori::di(this).segnalaCorrente(t.eliminaImpossibile, Titolo, Icona::Esclamazione);
        return;
    }
    if (!eliminato) {
        Messaggi::mostra(this, t.eliminaImpossibile, Titolo, Icona::Esclamazione);
        return;
    }
    // The list entry goes once the party is gone.
    if (!optCliente->isChecked() && !optIva->isChecked())
        delete lstCerca->currentItem();
    // Has to follow the removal: when the current entry goes, the list can move to a neighbour and
    // sceltaVoce loads that record, which is cleared here.
    PulisciCampi();
    cmdElimina->setEnabled(false);
    cmdSalvaRec->setEnabled(false);
    cmdContact->setEnabled(false);
    BloccaCampi();
    m_chiaveMostrata = Valore();
}

void frmSoggetto::cmdContact_Click()
{
    if (!RicercaAperta || focodi->text().isEmpty())
        return;
    // A code that is not a whole number, such as "12a", leaves this false and no window opens.
    bool intero = false;
    const qint64 codice = focodi->text().trimmed().toLongLong(&intero);
    if (intero)
        m_descrizione.apriContatti(m_libreria, codice);
}

// --- field checks --------------------------------------------------------------------

bool frmSoggetto::verificaCodiceFiscale(frmSoggetto &f, QWidget &casella)
{
    const QString testo = static_cast<QLineEdit &>(casella).text();
    // An empty code passes, and so does one equal to the VAT number. For anything else that fails
    // the check the user decides: yes keeps the value, no returns false.
    if (testo.isEmpty() || testo == f.fopiva->text() || FiscalCodeChecker::verificaCodiceFiscale(testo))
        return true;
    return Messaggi::mostra(&f, QStringLiteral("il codice fiscale risulta inesatto utilizzare il valore anche se non "
                                               "corretto?"),
                            Titolo, Icona::Informazione, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

bool frmSoggetto::verificaPartitaIva(frmSoggetto &f, QWidget &casella)
{
    const QString testo = static_cast<QLineEdit &>(casella).text();
    // Follows the fiscal code's rule: empty or correct passes, otherwise the user's answer is the
    // result.
    if (testo.isEmpty() || FiscalCodeChecker::verificaPartitaIva(testo))
        return true;
    return Messaggi::mostra(&f, QStringLiteral("Iva errata utilizzare il valore anche se errato?"), Titolo,
                            Icona::Informazione, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

bool frmSoggetto::verificaCin(frmSoggetto &f, QWidget &)
{
    CheckBancari b;
    b.setAbi(f.foabi->text());
    b.setCab(f.focab->text());
    b.setContoCorrente(f.txtC_C->text());
    // The check letter is computed from bank, branch and account and compared with the one typed.
    // A difference only warns; the result is true either way, so the field is not refused.
    b.setCin(b.CalcolaCin());
    if (b.Cin() != f.txtCin->text())
        Messaggi::mostra(&f, QStringLiteral("Codice Cin errato. Controllare l'inserimento del codice Cin"), Titolo,
                         Icona::Informazione);
    return true;
}

bool frmSoggetto::verificaIban(frmSoggetto &f, QWidget &)
{
    f.CodiceIban = f.ibanDigitato();
    const TestiSoggetto &t = f.m_descrizione.testi;
    // Without bank, branch and account, or with an account longer than the 12 characters an
    // Italian IBAN has room for, there is nothing to compare with, so the check ends with a
    // notice.
    if (f.foabi->text().isEmpty() || f.focab->text().isEmpty() || f.txtC_C->text().isEmpty() ||
        f.txtC_C->text().size() > 12) {
        Messaggi::mostra(&f, t.ibanIncompleto, Titolo, Icona::Informazione);
        return true;
    }
    CheckBancari b;
    b.setAbi(f.foabi->text());
    b.setCab(f.focab->text());
    b.setContoCorrente(f.txtC_C->text());
    // A typed check letter is used as it stands, so a wrong one shows up as a different IBAN; it
    // is computed only when the box is empty.
    b.setCin(f.txtCin->text().isEmpty() ? b.CalcolaCin() : f.txtCin->text());
    // Each part is set before the next is computed. The Italian BBAN has 1 + 5 + 5 + 12 = 23
    // characters; country code and check digits bring it to 27, the length the seven boxes hold.
    b.setBBAN(b.CalcolaBBAN());
    b.setIBAN(b.CalcolaIBAN());
    // Compared exactly with the joined boxes, so spaces or lower-case letters count as
    // differences. Here too a mismatch warns without refusing the field.
    if (b.IBAN() != f.CodiceIban)
        Messaggi::mostra(&f, t.ibanErrato, Titolo, Icona::Informazione);
    return true;
}

} // namespace anagrafica
