/*
 * Shows the four-page settings window and passes its text to and from m_imposta, which holds the
 * values and the rules. leggi copies the boxes into m_imposta.valori and mostra copies them back,
 * so an action on typed text starts with leggi, and one that changes the values ends with mostra.
 * Logo pictures are not part of that copy: mostraLoghi reads them from files whose paths m_imposta
 * gives. The owner calls apri after construction to load the values; until then the boxes hold
 * their built-in defaults.
 */
#include "frmImposta.h"

#include "Errore.h"
#include "FiscalCodeChecker.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/FinestraOccupata.h"
#include "ui/LimiteDigitazione.h"
#include "ui/Messaggi.h"
#include "ui/Pellinor.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace impostazione {

namespace {

using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;

// A `limite` of 0 leaves the box without a typing limit, and `maiuscole` then has no effect.
QLineEdit *casella(QWidget *padre, const QString &nome, int limite = 0,
                   LimiteDigitazione::Maiuscole maiuscole = LimiteDigitazione::Maiuscole::No)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nome);
    if (limite > 0)
        LimitaDigitazione(c, limite, maiuscole);
    return c;
}

// A caption and its box on a row of the grid.
void riga(QGridLayout *g, int r, const QString &didascalia, QWidget *campo)
{
    auto *etichetta = new QLabel(didascalia, campo->parentWidget());
    etichetta->setBuddy(campo);
    g->addWidget(etichetta, r, 0);
    g->addWidget(campo, r, 1);
}

QLabel *immagine(QWidget *padre, const QString &nome)
{
    auto *img = new QLabel(padre);
    img->setObjectName(nome);
    // Fixed, because mostraLogo scales to the label's current size and may run before any layout
    // has been done.
    img->setFixedSize(160, 80);
    img->setFrameShape(QFrame::Box);
    img->setAlignment(Qt::AlignCenter);
    return img;
}

// The picture of a logo file, or none when the file is not there.
void mostraLogo(QLabel *img, const QString &file)
{
    // A file that exists but can't be decoded also gives a null pixmap, so it clears the label
    // just as a missing one does.
    const QPixmap logo = QFile::exists(file) ? QPixmap(file) : QPixmap();
    if (logo.isNull())
        img->clear();
    else
        img->setPixmap(logo.scaled(img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPushButton *pulsanteImmagine(QWidget *padre, const QString &nome, QStyle::StandardPixmap icona,
                              const QString &suggerimento)
{
    auto *p = new QPushButton(padre);
    p->setObjectName(nome);
    p->setIcon(padre->style()->standardIcon(icona));
    p->setIconSize(QSize(32, 32));
    p->setToolTip(suggerimento);
    p->setAccessibleName(suggerimento);
    return p;
}

} // namespace

// The widgets are built before anything is connected, so the signals they send while being filled
// reach no slot here. The connections and checks below use the widget pointers, so
// costruisciPagine has to come first.
frmImposta::frmImposta(const QString &cartella, QWidget *parent)
    : QWidget(parent), m_imposta(cartella)
{
    setObjectName(QStringLiteral("frmImposta"));
    setWindowTitle(QStringLiteral("Creazione Nuova società..."));
    m_controlli = new ControlloCampi(this);
    costruisciPagine();

    // Several of these slots let exceptions out, for example cmdInsLogo_Click with its own Errore,
    // and Qt doesn't support exceptions leaving a slot it calls. A new slot that can throw should
    // be connected through `confine` as well.
    auto &confine = ConfineErrori::di(this).impostaTitolo(titolo());
    confine.collega(SSTab, &QTabWidget::currentChanged, this, &frmImposta::cambiaPagina);
    confine.collega(cmdAvanti, &QPushButton::clicked, this, &frmImposta::cmdAvanti_Click);
    confine.collega(cmdIndietro, &QPushButton::clicked, this, &frmImposta::cmdIndietro_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &QWidget::close);
    confine.collega(cmdModificaDSN, &QPushButton::clicked, this, &frmImposta::cmdModificaDSN_Click);
    confine.collega(cmdCerca, &QPushButton::clicked, this, &frmImposta::cmdCerca_Click);
    confine.collega(cmdNuovaDitta, &QPushButton::clicked, this, &frmImposta::cmdNuovaDitta_Click);
    confine.collega(cmdInsLogo1, &QPushButton::clicked, [this] { cmdInsLogo_Click(true); });
    confine.collega(cmdInsLogo2, &QPushButton::clicked, [this] { cmdInsLogo_Click(false); });
    confine.collega(txtNumCopie, &QLineEdit::textChanged, this, &frmImposta::txtNumCopie_Change);
    // The arrows only write the text box; the text's own change then runs txtNumCopie_Change. The
    // box is therefore the one source of the number, and leggi reads it and not UpDown1.
    confine.collega(UpDown1, &QSpinBox::valueChanged, [this](int n) { txtNumCopie->setText(QString::number(n)); });

    // Each check returns true to accept the box and false to refuse it, and shows its own message
    // or question before refusing.
    m_controlli->aggiungi(txtServer, [this] { return controllaServer(); });
    m_controlli->aggiungi(txtPassword, [this] { return controllaPassword(); });
    m_controlli->aggiungi(txtSocieta[4], [this] { return controllaPartitaIva(); },
                          ControlloCampi::SeFallisce::SelezionaTesto);
    // Cancel leaves whatever the boxes hold.
    m_controlli->senzaControllo(cmdAnnulla);
}

void frmImposta::costruisciPagine()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    // Page 0: the server.
    auto *pagina0 = new QWidget(SSTab);
    auto *fraDSN = new QGroupBox(QStringLiteral("Imposta DSN"), pagina0);
    fraDSN->setObjectName(QStringLiteral("fraDSN"));
    auto *g0 = new QGridLayout(fraDSN);
    lblDSN = new QLabel(DatiDSN::nomeOrigine(), fraDSN);
    lblDSN->setObjectName(QStringLiteral("lblDSN"));
    g0->addWidget(new QLabel(QStringLiteral("Data Source Name:"), fraDSN), 0, 0);
    g0->addWidget(lblDSN, 0, 1);
    txtServer = casella(fraDSN, QStringLiteral("txtDati_0"));
    riga(g0, 1, QStringLiteral("Server :"), txtServer);
    txtPassword = casella(fraDSN, QStringLiteral("txtDati_2"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    riga(g0, 2, QStringLiteral("Password :"), txtPassword);
    auto *v0 = new QVBoxLayout(pagina0);
    v0->addWidget(fraDSN);
    v0->addStretch();
    SSTab->addTab(pagina0, QStringLiteral("Impostazione DSN"));

    // Page 1: the company.
    auto *pagina1 = new QWidget(SSTab);
    auto *g1 = new QGridLayout(pagina1);
    const std::pair<QString, int> societa[] = {
        {QStringLiteral("Codice Società :"), 2}, {QStringLiteral("Ragione Sociale :"), 80},
        {QStringLiteral("Località :"), 60},      {QStringLiteral("Provincia :"), 2},
        {QStringLiteral("Partita Iva :"), 11},
    };
    // The index is the field: 0 code, 1 company name, 2 town, 3 province, 4 VAT number. leggi,
    // mostra and the checks use the same numbers, so a change of order here must be made there
    // too. The code and the province are typed in capitals.
    for (int i = 0; i < 5; ++i) {
        const bool maiuscole = i == 0 || i == 3;
        txtSocieta[i] = casella(pagina1, QStringLiteral("txtSocieta_%1").arg(i), societa[i].second,
                                maiuscole ? LimiteDigitazione::Maiuscole::Si : LimiteDigitazione::Maiuscole::No);
        riga(g1, i, societa[i].first, txtSocieta[i]);
    }
    chkSocieta = new QCheckBox(QStringLiteral("Società in uso"), pagina1);
    chkSocieta->setObjectName(QStringLiteral("chkSocieta"));
    chkSocieta->setChecked(true);
    g1->addWidget(chkSocieta, 5, 1);
    cmdNuovaDitta = new QPushButton(QStringLiteral("Nuova Ditta"), pagina1);
    cmdNuovaDitta->setObjectName(QStringLiteral("cmdNuovaDitta"));
    // Hidden until there is a company to leave: cambiaPagina or cerca_ValoreDiRitorno shows it
    // once the code box has text.
    cmdNuovaDitta->hide();
    cmdCerca = new QPushButton(QStringLiteral("Seleziona Ditta"), pagina1);
    cmdCerca->setObjectName(QStringLiteral("cmdCerca"));
    auto *comandi1 = new QHBoxLayout;
    comandi1->addStretch();
    comandi1->addWidget(cmdNuovaDitta);
    comandi1->addWidget(cmdCerca);
    g1->addLayout(comandi1, 6, 0, 1, 2);
    g1->setRowStretch(7, 1);
    SSTab->addTab(pagina1, QStringLiteral("Creazione Ditta"));

    // Page 2: the travel-sheet heading and logo.
    auto *pagina2 = new QWidget(SSTab);
    auto *fraFoglio = new QGroupBox(QStringLiteral("Foglio Viaggio"), pagina2);
    fraFoglio->setObjectName(QStringLiteral("fraFoglio"));
    auto *g2 = new QGridLayout(fraFoglio);
    for (int i = 0; i < 4; ++i) {
        txtRiga[i] = casella(fraFoglio, QStringLiteral("txtRiga%1").arg(i + 1), 120);
        riga(g2, i, i == 0 ? QStringLiteral("Intestazione riga1") : QStringLiteral("Intestazione riga %1").arg(i + 1),
             txtRiga[i]);
    }
    imgLogoFoglio = immagine(fraFoglio, QStringLiteral("imgLogoFoglio"));
    riga(g2, 4, QStringLiteral("Logo su foglio viaggio:"), imgLogoFoglio);
    cmdInsLogo1 = new QPushButton(QStringLiteral("Inserisci Logo"), fraFoglio);
    cmdInsLogo1->setObjectName(QStringLiteral("cmdInsLogo1"));
    g2->addWidget(cmdInsLogo1, 5, 1, Qt::AlignLeft);
    auto *v2 = new QVBoxLayout(pagina2);
    v2->addWidget(fraFoglio);
    v2->addStretch();
    SSTab->addTab(pagina2, QStringLiteral("Imposta Foglio Viaggio"));

    // Page 3: the invoice options and logo.
    auto *pagina3 = new QWidget(SSTab);
    auto *fraFattura = new QGroupBox(QStringLiteral("Fattura Differita"), pagina3);
    fraFattura->setObjectName(QStringLiteral("fraFattura"));
    auto *g3 = new QGridLayout(fraFattura);
    txtNumCopie = casella(fraFattura, QStringLiteral("txtNumCopie"));
    txtNumCopie->setText(QStringLiteral("1"));
    txtNumCopie->setMaximumWidth(40);
    // The up-down control beside the box: only its arrows show.
    UpDown1 = new QSpinBox(fraFattura);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The same limits as regolaCopie. With a narrower range the spin box would clamp a number that
    // the text box accepts, and the two would differ.
    UpDown1->setRange(1, 5);
    // As wide as it is high, which leaves no room for the number.
    UpDown1->setFixedWidth(UpDown1->sizeHint().height());
    auto *copie = new QHBoxLayout;
    copie->addWidget(txtNumCopie);
    copie->addWidget(UpDown1);
    copie->addStretch();
    auto *etichettaCopie = new QLabel(QStringLiteral("N. copie da stampare:"), fraFattura);
    etichettaCopie->setBuddy(txtNumCopie);
    g3->addWidget(etichettaCopie, 0, 0);
    g3->addLayout(copie, 0, 1);
    txtIntestaCampoLibero = casella(fraFattura, QStringLiteral("txtIntestaCampoLibero"));
    riga(g3, 1, QStringLiteral("Intestazione campo libero su fattura: "), txtIntestaCampoLibero);
    txtDescriviCampoLibero = casella(fraFattura, QStringLiteral("txtDescriviCampoLibero"));
    riga(g3, 2, QStringLiteral("Descrizione campo libero su fattura: "), txtDescriviCampoLibero);
    auto *fraLogo = new QGroupBox(QStringLiteral("Stampa Logo su fattura"), fraFattura);
    fraLogo->setObjectName(QStringLiteral("fraLogo"));
    auto *scelta = new QHBoxLayout(fraLogo);
    const QString opzioni[] = {QStringLiteral("Sì"), QStringLiteral("No")};
    // Index 0 is yes and 1 is no, as leggi and mostra expect. Having fraLogo as their common
    // parent makes the two buttons exclude each other.
    for (int i = 0; i < 2; ++i) {
        optLogo[i] = new QRadioButton(opzioni[i], fraLogo);
        optLogo[i]->setObjectName(QStringLiteral("optLogo_%1").arg(i));
        scelta->addWidget(optLogo[i]);
    }
    optLogo[0]->setChecked(true);
    g3->addWidget(fraLogo, 3, 0, 1, 2);
    imgLogoFatt = immagine(fraFattura, QStringLiteral("imgLogoFatt"));
    riga(g3, 4, QStringLiteral("Logo"), imgLogoFatt);
    cmdInsLogo2 = new QPushButton(QStringLiteral("Inserisci Logo"), fraFattura);
    cmdInsLogo2->setObjectName(QStringLiteral("cmdInsLogo2"));
    g3->addWidget(cmdInsLogo2, 5, 1, Qt::AlignLeft);
    auto *v3 = new QVBoxLayout(pagina3);
    v3->addWidget(fraFattura);
    v3->addStretch();
    SSTab->addTab(pagina3, QStringLiteral("Imposta Fattura Differita"));

    cmdIndietro = pulsanteImmagine(this, QStringLiteral("cmdIndietro"), QStyle::SP_ArrowBack,
                                   QStringLiteral("<< Indietro"));
    cmdAnnulla = pulsanteImmagine(this, QStringLiteral("cmdAnnulla"), QStyle::SP_DialogCancelButton,
                                  QStringLiteral("Annulla"));
    cmdAvanti = pulsanteImmagine(this, QStringLiteral("cmdAvanti"), QStyle::SP_ArrowForward,
                                 QStringLiteral("Avanti >>"));
    cmdModificaDSN = pulsanteImmagine(this, QStringLiteral("cmdModificaDSN"), QStyle::SP_DialogSaveButton,
                                      QStringLiteral("Salva"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *p : {cmdIndietro, cmdAnnulla, cmdAvanti, cmdModificaDSN})
        pulsanti->addWidget(p);

    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(SSTab, 1);
    tutto->addLayout(pulsanti);
    resize(520, 400);
    // Called by hand because currentChanged isn't connected yet: this gives the buttons their
    // state for page 0, with Save off and Avanti on.
    cambiaPagina();
}

// Carica fills the values first, since the source name, the boxes and the logo paths are all taken
// from them.
void frmImposta::apri()
{
    m_imposta.Carica();
    lblDSN->setText(m_imposta.datiLetti().nome);
    mostra();
    mostraLoghi();
}

// Overwrites the values with the boxes as they stand, without trimming or checking. Members with
// no box, such as the logo paths, keep what they had. Methods of m_imposta that work on the server
// or the code see typed text only after this has run.
void frmImposta::leggi()
{
    ValoriImposta &v = m_imposta.valori;
    v.server = txtServer->text();
    v.password = txtPassword->text();
    Ditta &d = v.ditta;
    d.codice = txtSocieta[0]->text();
    d.ragioneSociale = txtSocieta[1]->text();
    d.localita = txtSocieta[2]->text();
    d.provincia = txtSocieta[3]->text();
    d.partitaIva = txtSocieta[4]->text();
    v.societaInUso = chkSocieta->isChecked();
    for (size_t i = 0; i < 4; ++i)
        d.intestazioni[i] = txtRiga[i]->text();
    v.copie = txtNumCopie->text();
    d.campoLiberoFattura = txtIntestaCampoLibero->text();
    d.descrizioneCampoLibero = txtDescriviCampoLibero->text();
    // Only the yes button is read; the no button is its opposite.
    d.stampaLogoFattura = optLogo[0]->isChecked();
}

// Replaces whatever is in the boxes, so text typed since the last leggi is lost. Setting the
// copies box can run txtNumCopie_Change, which corrects the box and UpDown1 but leaves the values
// alone.
void frmImposta::mostra()
{
    const ValoriImposta &v = m_imposta.valori;
    txtServer->setText(v.server);
    txtPassword->setText(v.password);
    const Ditta &d = v.ditta;
    const QString societa[] = {d.codice, d.ragioneSociale, d.localita, d.provincia, d.partitaIva};
    for (int i = 0; i < 5; ++i)
        txtSocieta[i]->setText(societa[i]);
    chkSocieta->setChecked(v.societaInUso);
    for (size_t i = 0; i < 4; ++i)
        txtRiga[i]->setText(d.intestazioni[i]);
    txtNumCopie->setText(v.copie);
    txtIntestaCampoLibero->setText(d.campoLiberoFattura);
    txtDescriviCampoLibero->setText(d.descrizioneCampoLibero);
    // Checking one button unchecks the other, so neither has to be set to false.
    optLogo[d.stampaLogoFattura ? 0 : 1]->setChecked(true);
}

// The paths come from the values and not from the boxes: a code just typed counts only after
// leggi.
void frmImposta::mostraLoghi()
{
    mostraLogo(imgLogoFoglio, m_imposta.fileLogoFoglio());
    mostraLogo(imgLogoFatt, m_imposta.fileLogoFattura());
}

// Runs at each change of page, by tab or by button, and so keeps the buttons right for both ways.
// Save is enabled on the last page alone, where Avanti is off.
void frmImposta::cambiaPagina()
{
    const int pagina = SSTab->currentIndex();
    // Enabled on page 0 too; cmdIndietro_Click turns it off there when pressed, and the next
    // change of page turns it on again.
    cmdIndietro->setEnabled(true);
    cmdAvanti->setEnabled(pagina < 3);
    cmdModificaDSN->setEnabled(pagina == 3);
    // This only shows the button. Hiding it is left to cmdNuovaDitta_Click and to a lookup that
    // ends with an empty code.
    if (pagina == 1 && !txtSocieta[0]->text().isEmpty())
        cmdNuovaDitta->show();
}

void frmImposta::cmdAvanti_Click()
{
    if (SSTab->currentIndex() < 3)
        SSTab->setCurrentIndex(SSTab->currentIndex() + 1);
}

// setCurrentIndex brings cambiaPagina in through currentChanged, so the button states need no care
// here except on page 0, where the page doesn't change.
void frmImposta::cmdIndietro_Click()
{
    if (SSTab->currentIndex() == 0)
        cmdIndietro->setEnabled(false);
    else
        SSTab->setCurrentIndex(SSTab->currentIndex() - 1);
}

// Success closes the window; a failure keeps it open on the page that paginaErrore picks for the
// error number. For example, on a wrong code Save throws, that page comes up, the boxes are
// refilled and only then is the error reported.
void frmImposta::cmdModificaDSN_Click()
{
    leggi();
    try {
        // The mysql client may run for a while: the window waits busy, painted.
        FinestraOccupata::esegui(this, [this] { m_imposta.Salva(); });
    } catch (const std::exception &e) {
        // An exception that isn't an Errore has no number and is passed as 0.
        const auto *errore = dynamic_cast<const Errore *>(&e);
        SSTab->setCurrentIndex(ImpostazioneDitta::paginaErrore(errore ? errore->numero() : 0));
        // Save works on the values and may have changed some before it failed, so the boxes are
        // brought back in step with them.
        mostra();
        // Has to stay inside the catch: it is given no exception, and the current one exists only
        // here.
        ConfineErrori::di(this).segnalaCorrente();
        return;
    }
    close();
}

bool frmImposta::controllaServer()
{
    if (!txtServer->text().isEmpty())
        return true;
    Messaggi::mostra(this, QStringLiteral("Inserire il nome o l'indirizzo IP del server"), titolo(),
                     Icona::Informazione);
    return false;
}

// An empty password is allowed if the user says so. The question asks whether one must be entered,
// so No accepts the empty box, while any other answer refuses it and brings up page 0, where the
// box is.
bool frmImposta::controllaPassword()
{
    if (!txtPassword->text().isEmpty())
        return true;
    if (Messaggi::mostra(this, QStringLiteral("Bisogna inserire una password nel database si/no?"), titolo(),
                         Icona::Informazione, Pulsanti::SiNo)
        == Risposta::No)
        return true;
    SSTab->setCurrentIndex(0);
    return false;
}

// An empty number passes without a question. One that fails the check is still accepted when the
// user answers Yes, so code that uses partitaIva can't count on a valid number.
bool frmImposta::controllaPartitaIva()
{
    const QString iva = txtSocieta[4]->text();
    if (iva.isEmpty() || FiscalCodeChecker::verificaPartitaIva(iva))
        return true;
    // Yes is the accepting answer here, the reverse of controllaPassword.
    return Messaggi::mostra(this, QStringLiteral("Iva errata utilizzare il valore anche se errato?"), titolo(),
                            Icona::Informazione, Pulsanti::SiNo)
           == Risposta::Si;
}

// Runs for typing, for the arrows and for mostra. Typing "7" gives "5": setText calls this slot
// again with "5", which needs no correction, and that inner call sets UpDown1 to 5. An emptied box
// becomes "1" in the same way. This ends because regolaCopie returns its own results unchanged; a
// rule that altered them again would recurse without end.
void frmImposta::txtNumCopie_Change(const QString &testo)
{
    const QString regolato = ImpostazioneDitta::regolaCopie(testo);
    if (regolato != testo) {
        txtNumCopie->setText(regolato);
        // The inner call has already set UpDown1.
        return;
    }
    // Without the blocker, valueChanged would write the number back into the box that is being
    // handled.
    const QSignalBlocker fermo(UpDown1);
    UpDown1->setValue(regolato.toInt());
}

void frmImposta::cmdCerca_Click()
{
    // The search uses the server typed on page 0, even if it hasn't been saved, so the boxes are
    // read first. They stay read into the values when the lookup is then cancelled.
    leggi();
    // An empty code asks whether there is any company at all, so that no empty list is opened.
    if (!m_imposta.EsisteDitta({})) {
        Messaggi::mostra(this, QStringLiteral("Impossibile selezionare la ditta, nessuna ditta esistente."), titolo(),
                         Icona::Informazione);
        return;
    }
    Pellinor cerca(this);
    cerca.setCaption(QStringLiteral("Seleziona la ditta da usare"));
    cerca.setPercorsoDatabase(m_imposta.stringaDitte());
    cerca.setSQL(ArchivioDitte::sqlElenco());
    // Connected before Mostra because `cerca` is a local: it is destroyed when this method ends,
    // and a row can reach the window only while it lives.
    ConfineErrori::di(this).collega(&cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), this,
                                    &frmImposta::cerca_ValoreDiRitorno);
    cerca.Mostra();
}

// No leggi here: the boxes still show the former company and would overwrite the chosen one. If
// Scegli throws, the boxes, the pictures and the button stay as they were.
void frmImposta::cerca_ValoreDiRitorno(const QStringList &riga)
{
    m_imposta.Scegli(riga);
    mostra();
    mostraLoghi();
    cmdNuovaDitta->setVisible(!txtSocieta[0]->text().isEmpty());
}

// The values are reset first and then shown, so the boxes end up with what NuovaDitta left. The
// pictures are cleared directly, with no file looked up. The button hides itself, and cambiaPagina
// can show it again once a code is there.
void frmImposta::cmdNuovaDitta_Click()
{
    m_imposta.NuovaDitta();
    mostra();
    imgLogoFoglio->clear();
    imgLogoFatt->clear();
    cmdNuovaDitta->hide();
}

// `foglio` picks the travel-sheet logo when true and the invoice logo when false. The picture is
// written to the company's own file, so later changes to the chosen file have no effect on it.
void frmImposta::cmdInsLogo_Click(bool foglio)
{
    leggi();
    // The target file is named after the code, so a bad code must stop here, before the dialog
    // opens; the Errore leaves through the connection made in the constructor.
    m_imposta.controllaCodice();
    QFileDialog dialogo(this, QStringLiteral("Inserisci Logo"), m_imposta.cartella(),
                        QStringLiteral("Immagini bitmap (*.bmp)"));
    dialogo.setObjectName(QStringLiteral("Dialogo"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling writes no file, but the values keep what leggi took from the boxes.
    if (Dialoghi::esegui(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString scelto = dialogo.selectedFiles().first();
    if (!QFile::exists(scelto))
        return;
    // The whole picture is in memory before the target is opened for writing, so choosing the
    // company's present logo file works too. Decoding it first also means that a file that isn't a
    // picture never replaces the old logo.
    const QImage logo(scelto);
    if (logo.isNull())
        throw Errore(NumeroErrore::ImmagineNonValida, QStringLiteral("Inserisci Logo"),
                     QStringLiteral("Il file %1 non contiene un'immagine valida.").arg(scelto));
    const QString file = foglio ? m_imposta.fileLogoFoglio() : m_imposta.fileLogoFattura();
    // Encoded again as BMP, whatever format the content was read from.
    if (!logo.save(file, "BMP"))
        throw Errore(NumeroErrore::ErroreAccessoFile, QStringLiteral("Inserisci Logo"),
                     QStringLiteral("Impossibile scrivere %1.").arg(file));
    // Told only after a successful save, so the values don't record a logo that couldn't be
    // written.
    if (foglio)
        m_imposta.logoFoglioScritto();
    else
        m_imposta.logoFatturaScritto();
    // Loads both pictures from disk again, so the window shows the file as written and not the one
    // chosen.
    mostraLoghi();
}

} // namespace impostazione
