/*
 * Runs a modal search dialog whose widgets are built once and whose state is reset on each
 * opening. The radio buttons write the search field and match mode into m_provider; avviaRicerca
 * checks the text, locks the inputs and fills m_risultato through the provider. An exact search
 * (code or VAT) ends there and accepts, while the other fields go through riempiLista, and scegli
 * turns the chosen line back into a record. The answer is m_idRecord, which shares the recordset
 * of m_risultato, so its cursor position is part of the result. The party type, table and path
 * must be set before the dialog is shown.
 */
#include "ui/frmRicerca.h"

#include "Errore.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <limits>

namespace {

// Window size of the old dialog, in twips (it opens centred over its owner).
constexpr int Larghezza = 7365 / 15;
// At 15 twips to the pixel the window measures 491 by 323 pixels.
constexpr int Altezza = 4845 / 15;

// Blanks only, as VB's Trim.
QString senzaSpazi(const QString &t)
{
    // fine is exclusive. "  Alfa " has 7 characters and stops at inizio 2 and fine 6, which gives
    // mid(2, 4); a text of blanks only ends with both indexes equal and gives an empty string.
    // Tabs are kept, unlike with trimmed().
    qsizetype inizio = 0, fine = t.size();
    while (inizio < fine && t.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && t.at(fine - 1) == u' ')
        --fine;
    return t.mid(inizio, fine - inizio);
}

// Convertible to a number with the workstation's settings: sign, decimal
// comma and thousands points allowed.
bool numerico(const QString &testo)
{
    bool ok = false;
    // Either reading is enough: first the default locale, then the Italian format, so an Italian
    // number still counts as one when the default locale rejects it.
    QLocale().toDouble(testo.trimmed(), &ok);
    return ok || Decimale::daTestoItaliano(testo).has_value();
}

// The parent does more than own the button: radio buttons with the same parent exclude one
// another, so each group box keeps its own single choice.
QRadioButton *opzione(QWidget *padre, const char *nome, const QString &caption, const QString &suggerimento)
{
    auto *o = new QRadioButton(caption, padre);
    o->setObjectName(QString::fromLatin1(nome));
    o->setToolTip(suggerimento);
    return o;
}

} // namespace

// CustomizeWindowHint with only the title hint leaves the title bar without a close button.
// m_opzioni has to be initialised before costruisci, which reads the button caption and the
// message title from it.
frmRicerca::frmRicerca(OpzioniRicerca opzioni, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_opzioni(std::move(opzioni))
{
    setObjectName(QStringLiteral("frmRicerca"));
    costruisci();
}

frmRicerca::~frmRicerca() = default;

// Creates the widgets and links their signals, once per dialog. Values that depend on the party
// type or on the previous search belong in carica, which runs at each opening.
void frmRicerca::costruisci()
{
    setFixedSize(Larghezza, Altezza);

    Label1 = new QLabel(QStringLiteral("Ricerca:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCerca = new QLineEdit(this);
    txtCerca->setObjectName(QStringLiteral("txtCerca"));
    Label1->setBuddy(txtCerca);

    const QPixmap avviso = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
    auto segno = [&](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setPixmap(avviso);
        l->setFixedSize(16, 16);
        // The explicit hide keeps the mark hidden when the dialog shows its children; erroreTesto
        // shows it for the time of a message.
        l->hide();
        return l;
    };
    Image2 = segno("Image2");
    Image3 = segno("Image3");
    Image4 = segno("Image4");

    fraSelezione = new QGroupBox(QStringLiteral("Selezione Ricerca"), this);
    fraSelezione->setObjectName(QStringLiteral("fraSelezione"));
    fraSelezione->setToolTip(QStringLiteral("Selezionare  il tipo di ricerca"));
    optCodice = opzione(fraSelezione, "optCodice", QStringLiteral("cod.fornitore"),
                        QStringLiteral("ricerca per codice fornitore"));
    optRagSoc = opzione(fraSelezione, "optRagSoc", QStringLiteral("Rag. Sociale"),
                        QStringLiteral("ricerca per Ragione sociale"));
    optIva = opzione(fraSelezione, "optIva", QStringLiteral("P. Iva"), QStringLiteral("ricerca per P.Iva"));
    optLocalita = opzione(fraSelezione, "optLocalita", QStringLiteral("località"), QStringLiteral("ricerca per località"));
    optProvincia = opzione(fraSelezione, "optProvincia", QStringLiteral("Provincia"),
                           QStringLiteral("ricerca per Provincia"));
    auto *selezione = new QGridLayout(fraSelezione);
    selezione->addWidget(optCodice, 0, 0);
    selezione->addWidget(Image2, 0, 1);
    selezione->addWidget(optRagSoc, 1, 0);
    selezione->addWidget(optIva, 2, 0);
    selezione->addWidget(Image3, 2, 1);
    selezione->addWidget(optLocalita, 3, 0);
    selezione->addWidget(optProvincia, 4, 0);

    fraTipoStringa = new QGroupBox(QStringLiteral("Tipo Ricerca"), this);
    fraTipoStringa->setObjectName(QStringLiteral("fraTipoStringa"));
    fraTipoStringa->setToolTip(
        QStringLiteral("Specifica come verrà utilizzata la stringa inserita nel campo ricerca"));
    optIniziale = opzione(fraTipoStringa, "optIniziale", QStringLiteral("Normale"),
                          QStringLiteral("Cerca nel database il record che inizia con la stringa specificata nel campo "
                                         "ricerca"));
    optInterna = opzione(fraTipoStringa, "optInterna", QStringLiteral("Speciale"),
                         QStringLiteral("Cerca nel database i records che contengono al loro interno la stringa "
                                        "specificata nel campo ricerca"));
    auto *tipo = new QVBoxLayout(fraTipoStringa);
    tipo->addWidget(optIniziale);
    tipo->addWidget(optInterna);
    tipo->addStretch();

    lstCerca = new QListWidget(this);
    lstCerca->setObjectName(QStringLiteral("lstCerca"));
    // Focus events reach the list and not the dialog, so eventFilter needs this to see them.
    lstCerca->installEventFilter(this);

    cmdRicerca = new QPushButton(QStringLiteral("&Avvia Ricerca"), this);
    cmdRicerca->setObjectName(QStringLiteral("cmdRicerca"));
    cmdRicerca->setToolTip(QStringLiteral("Avvia la ricerca nel database"));
    cmdRicerca->setDefault(true);
    cmdAnnulla = new QPushButton(m_opzioni.captionAnnulla, this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // Without this the button would become the default one on taking the focus, and Enter would
    // cancel instead of starting the search.
    cmdAnnulla->setAutoDefault(false);

    auto *riga = new QHBoxLayout;
    riga->addWidget(Label1);
    riga->addWidget(txtCerca, 1);
    riga->addWidget(Image4);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(fraSelezione);
    sinistra->addWidget(fraTipoStringa);
    auto *centro = new QHBoxLayout;
    centro->addLayout(sinistra);
    centro->addWidget(lstCerca, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdRicerca);
    pulsanti->addWidget(cmdAnnulla);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(riga);
    tutto->addLayout(centro, 1);
    tutto->addLayout(pulsanti);

    setTabOrder(txtCerca, optRagSoc);
    setTabOrder(optRagSoc, optIniziale);
    setTabOrder(optIniziale, lstCerca);
    setTabOrder(lstCerca, cmdRicerca);
    setTabOrder(cmdRicerca, cmdAnnulla);

    auto &confine = ConfineErrori::di(this).impostaTitolo(m_opzioni.titoloApplicazione);
    // The links use clicked, which setChecked does not emit. Code that checks a button itself, as
    // carica and sceltaCampo do, must therefore also write the matching values into m_provider.
    // Code and VAT search for the exact text and switch the match type group off; the other three
    // fields start with the initial match and leave it on.
    confine.collega(optCodice, &QRadioButton::clicked, [this] { sceltaCampo(SearchDataProvider::Codice, SearchDataProvider::Esatta, false); });
    confine.collega(optIva, &QRadioButton::clicked, [this] { sceltaCampo(SearchDataProvider::Iva, SearchDataProvider::Esatta, false); });
    confine.collega(optRagSoc, &QRadioButton::clicked, [this] { sceltaCampo(SearchDataProvider::RagioneSociale, SearchDataProvider::Iniziale, true); });
    confine.collega(optLocalita, &QRadioButton::clicked, [this] { sceltaCampo(SearchDataProvider::Localita, SearchDataProvider::Iniziale, true); });
    confine.collega(optProvincia, &QRadioButton::clicked, [this] { sceltaCampo(SearchDataProvider::Provincia, SearchDataProvider::Iniziale, true); });
    confine.collega(optIniziale, &QRadioButton::clicked, [this] { if (m_provider) m_provider->TipoRicerca = SearchDataProvider::Iniziale; });
    confine.collega(optInterna, &QRadioButton::clicked, [this] { if (m_provider) m_provider->TipoRicerca = SearchDataProvider::Interna; });
    confine.collega(cmdRicerca, &QPushButton::clicked, this, &frmRicerca::avviaRicerca);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &frmRicerca::reject);
    // A line is chosen by a click or by Enter (or a double click) on it.
    confine.collega(lstCerca, &QListWidget::itemClicked, this, &frmRicerca::scegli);
    // The list passes Enter on after activating the line, so the same key also presses the default
    // button cmdRicerca; the visibility test in avviaRicerca stops that second call.
    confine.collega(lstCerca, &QListWidget::itemActivated, this, &frmRicerca::scegli);
}

// Every opening starts afresh, with the settings given before it.
void frmRicerca::carica()
{
    // A new recordset, not a cleared one: a caller that still holds the IdRecord of an earlier
    // opening keeps its rows and position.
    m_risultato = std::make_shared<Recordset>();
    m_idRecord.reset();
    m_nonTrovata = false;
    m_listaMostrata = false;
    m_provider.reset();
    lstCerca->clear();
    txtCerca->clear();
    txtCerca->setEnabled(true);
    fraSelezione->setEnabled(true);
    fraTipoStringa->setEnabled(true);
    // Checking a button unchecks the others in its group but runs no handler, so the same two
    // choices are written into m_provider further down.
    optRagSoc->setChecked(true);
    optIniziale->setChecked(true);
    optIniziale->setEnabled(true);
    optInterna->setEnabled(true);
    lstCerca->setEnabled(false);
    coloraLista(false);

    switch (m_tipo) {
    case 1:
        setWindowTitle(QStringLiteral("Ricerca Cliente"));
        optCodice->setText(QStringLiteral("Cod. Cliente"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Ricerca Fornitore"));
        optCodice->setText(QStringLiteral("Cod.Fornitore"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("Ricerca Destinatario"));
        optCodice->setText(QStringLiteral("Cod.Destinatario"));
        break;
    // Any other type leaves the caption of optCodice as it was and m_provider empty, so
    // avviaRicerca stops before the query.
    default:
        setWindowTitle(QStringLiteral("Prove tecniche di trasmissione"));
        break;
    }
    if (m_tipo >= 1 && m_tipo <= 3) {
        // The provider is created here because it needs the party type; its field and mode must
        // agree with optRagSoc and optIniziale checked above.
        m_provider.emplace(m_tipo);
        m_provider->CampoRicerca = SearchDataProvider::RagioneSociale;
        m_provider->TipoRicerca = SearchDataProvider::Iniziale;
    }
    txtCerca->setFocus();
}

void frmRicerca::showEvent(QShowEvent *e)
{
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Resetting then would wipe a search in progress.
    if (!e->spontaneous())
        carica();
    QDialog::showEvent(e);
    if (m_opzioni.inPrimoPiano)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmRicerca::changeEvent(QEvent *e)
{
    // ActivationChange arrives both on gaining and on losing activation; isActiveWindow lets only
    // the gain through.
    if (e->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() && m_opzioni.inPrimoPiano)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    QDialog::changeEvent(e);
}

void frmRicerca::coloraLista(bool attiva)
{
    QPalette p = lstCerca->palette();
    // The colour is read from the dialog's palette, not from the list's, whose Base is overwritten
    // here. That is why the normal background can be brought back after the grey one.
    p.setColor(QPalette::Base, palette().color(attiva ? QPalette::Base : QPalette::Button));
    lstCerca->setPalette(p);
}

// Applies a new search field: the provider gets field and mode, and the match type group is opened
// or closed with tipoAttivo. The list is switched off, since its lines are not a result for the
// new field.
void frmRicerca::sceltaCampo(int campo, int modo, bool tipoAttivo)
{
    if (m_provider) {
        m_provider->CampoRicerca = campo;
        m_provider->TipoRicerca = modo;
    }
    txtCerca->setEnabled(true);
    // This shows the initial match again without emitting clicked, so it cannot overwrite the mode
    // just stored. With a code or VAT search the provider keeps Esatta while the disabled group
    // shows optIniziale.
    optIniziale->setChecked(true);
    fraTipoStringa->setEnabled(tipoAttivo);
    optIniziale->setEnabled(tipoAttivo);
    optInterna->setEnabled(tipoAttivo);
    lstCerca->setEnabled(false);
    coloraLista(false);
}

// The marks stay visible as long as the message call lasts. The text is cleared only after it, so
// the clerk can still read the refused value behind the message, and the focus goes back to the
// field for a new try.
void frmRicerca::erroreTesto(const QString &messaggio, QList<QLabel *> segni, bool svuota)
{
    for (QLabel *s : segni)
        s->show();
    Messaggi::mostra(this, messaggio, m_opzioni.titoloApplicazione, Messaggi::Icona::Informazione);
    if (svuota)
        txtCerca->clear();
    txtCerca->setFocus();
    for (QLabel *s : segni)
        s->hide();
}

// The checks run from general to specific, and the first that fails reports and ends the test.
// With "12345", a company name search is refused because the text is numeric, a code search
// passes, and a VAT search gets past the numeric check but is refused for having 5 characters
// instead of 11.
bool frmRicerca::controllaTesto()
{
    const QString testo = txtCerca->text();
    const bool codiceOIva = optCodice->isChecked() || optIva->isChecked();
    if (testo.isEmpty()) {
        erroreTesto(QStringLiteral("Campo Ricerca vuoto! Bisogna inserire una stringa da ricercare"), {Image4}, false);
        return false;
    }
    if (codiceOIva && !numerico(testo)) {
        erroreTesto(QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si seleziona la "
                                   "ricerca per 'CODICE' o per 'P.IVA'"),
                    {Image2, Image3, Image4}, true);
        return false;
    }
    if (!codiceOIva && numerico(testo)) {
        erroreTesto(QStringLiteral("Selezionando la ricerca per 'Ragione Sociale','Località','Provincia'; bisogna "
                                   "inserire nella casella ricerca un valore non numerico"),
                    {Image4}, true);
        return false;
    }
    if (optIva->isChecked() && testo.size() != 11) {
        erroreTesto(QStringLiteral("Selezionando la ricerca per 'partita iva'; bisogna inserire nella casella ricerca "
                                   "un valore numerico di 11 caratteri"),
                    {Image3, Image4}, true);
        return false;
    }
    return true;
}

// Serves both the first press, which searches, and a later press with the list on show, which
// closes the dialog as a cancel.
void frmRicerca::avviaRicerca()
{
    if (!isVisible())
        return;  // already closed by a choice made with the same key
    if (m_listaMostrata) {
        reject();
        return;
    }
    lstCerca->clear();
    if (!controllaTesto())
        return;
    // The inputs are locked before the query and stay so until carica opens them again. If the
    // query fails, m_listaMostrata is still false, so another press repeats the search with the
    // same text.
    txtCerca->setEnabled(false);
    fraSelezione->setEnabled(false);
    fraTipoStringa->setEnabled(false);
    if (!m_provider)
        return;  // no kind of party: nothing to search

    try {
        m_provider->TestoRicerca = txtCerca->text();
        m_provider->NomeTabella = m_tabella;
        m_provider->PercorsoDatabase = m_percorsoDatabase;
        m_provider->Esegui(*m_risultato);
    } catch (...) {
        ConfineErrori::di(this).segnalaCorrente(m_opzioni.titoloApplicazione, Messaggi::Icona::Nessuna);
        return;
    }

    // The field is read from the provider, which is what the query used, and decides whether the
    // result is handed back at once or listed.
    const int campo = m_provider->CampoRicerca;
    if (campo == SearchDataProvider::Codice || campo == SearchDataProvider::Iva) {
        // Only with idRecordTesto does an empty result end as a cancel with a message. Otherwise
        // the dialog accepts with an empty recordset and NonTrovataOccorrenza stays false, so the
        // caller has to look at the recordset itself.
        if (m_opzioni.idRecordTesto && m_risultato->vuoto()) {
            Messaggi::mostra(this, QStringLiteral("Occorrenza non trovata nel database."),
                             m_opzioni.titoloApplicazione, Messaggi::Icona::Informazione);
            m_provider->Rilascia(*m_risultato);
            // Lets the caller tell "nothing found" from a plain cancel, as both end in reject,
            // which leaves this flag alone.
            m_nonTrovata = true;
            reject();
            return;
        }
        m_risultato->primo();
        // This shares the recordset and copies nothing: later moves through m_risultato move the
        // caller's record too.
        m_idRecord = m_risultato;
        accept();
        return;
    }
    // Set before the list is filled, so that after an error in riempiLista the next press of
    // cmdRicerca closes the dialog instead of searching again.
    m_listaMostrata = true;
    riempiLista();
}

// Builds one line per record, with a text that depends on the field: a locality search gives "Alfa
// ---Milano", a province search "MI ---Alfa", a company name search just the name. An empty result
// closes the dialog as not found.
void frmRicerca::riempiLista()
{
    if (m_risultato->vuoto()) {
        Messaggi::mostra(this, QStringLiteral("Occorrenza non trovata nel database."), m_opzioni.titoloApplicazione,
                         Messaggi::Icona::Informazione);
        m_provider->Rilascia(*m_risultato);
        m_nonTrovata = true;
        reject();
        return;
    }
    try {
        const int campo = m_provider->CampoRicerca;
        Recordset &rs = *m_risultato;
        for (rs.primo(); !rs.eof(); rs.successivo()) {
            QString riga;
            const QString ragione = rs.campo(QStringLiteral("RagioneSociale")).testo();
            if (campo == SearchDataProvider::Localita)
                riga = senzaSpazi(ragione) + QStringLiteral(" ---") + rs.campo(QStringLiteral("Localita")).testo();
            else if (campo == SearchDataProvider::Provincia)
                riga = senzaSpazi(rs.campo(QStringLiteral("Provincia")).testo()) + QStringLiteral(" ---") + ragione;
            else
                riga = ragione;
            // The code is kept in the line as a 32-bit integer, so a larger one must not be cut
            // down silently: 2147483647 is accepted, 2147483648 throws and ends the filling in the
            // catch below.
            const qint64 codice = rs.campo(QStringLiteral("Codice")).intero();
            if (codice < std::numeric_limits<qint32>::min() || codice > std::numeric_limits<qint32>::max())
                throw Errore(NumeroErrore::Overflow, QStringLiteral("frmRicerca"), QStringLiteral("Overflow"));
            auto *voce = new QListWidgetItem(riga, lstCerca);
            // The line's text may occur twice or carry added parts, so scegli finds the record by
            // this code.
            voce->setData(Qt::UserRole, qint32(codice));
        }
        // The loop ends at eof; going back to the first row leaves the cursor on a record.
        rs.primo();
    } catch (...) {
        // Lines added before the error stay in the list, but it remains disabled and grey, so none
        // of them can be clicked.
        ConfineErrori::di(this).segnalaCorrente(m_opzioni.titoloApplicazione, Messaggi::Icona::Nessuna);
        return;
    }
    // The list opens for choosing only once all rows are in.
    lstCerca->setEnabled(true);
    coloraLista(true);
}

// Taking the focus with a line already selected chooses it, as a click does.
bool frmRicerca::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Focus taken with the mouse is left out: the click reports its own line through itemClicked,
    // whereas acting here would choose the line selected before it.
    if (oggetto == lstCerca && evento->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::MouseFocusReason) {
        const QList<QListWidgetItem *> scelte = lstCerca->selectedItems();
        if (!scelte.isEmpty())
            ConfineErrori::di(this).esegui([&] { scegli(scelte.first()); });
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Finds the record behind a line by walking the result from the start and comparing codes as text;
// if two records have the same code, the first one wins.
void frmRicerca::scegli(QListWidgetItem *voce)
{
    // One gesture can arrive twice, as a click and then as an activation. After the first has
    // accepted, the dialog is hidden and the second stops here.
    if (!voce || !isVisible() || !m_risultato)
        return;
    const QString codice = QString::number(voce->data(Qt::UserRole).toInt());
    Recordset &rs = *m_risultato;
    for (rs.primo(); !rs.eof(); rs.successivo()) {
        if (rs.campo(QStringLiteral("Codice")).testo() == codice) {
            // The cursor is left on the matching row, and that position is what the caller
            // receives.
            m_idRecord = m_risultato;
            accept();
            return;
        }
    }
    // With no match the dialog stays open and the cursor returns to the first row.
    rs.primo();
}

// The common exit for the cancel button, Escape, an empty result and a second press of cmdRicerca.
// Clearing m_idRecord first makes IdRecord return nullptr after each of them.
void frmRicerca::reject()
{
    m_idRecord.reset();
    QDialog::reject();
}

QString frmRicerca::IdRecordTesto() const
{
    // The cursor is shared with whoever holds IdRecord, so a caller that has moved it past either
    // end gets an empty text here.
    if (!m_idRecord || m_idRecord->eof() || m_idRecord->bof())
        return {};
    return m_idRecord->campo(0).testo();
}
