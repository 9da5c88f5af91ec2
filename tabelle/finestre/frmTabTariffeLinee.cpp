/*
 * Runs the window for the tariff of one party, branch, zone, page and custom table. The header
 * boxes give the key and, through their validators and look-ups, the descriptions.
 * cmdVisualizza_Click checks the key, reads the row and stores the key in m_rigaAperta;
 * PreparaTariffa then fills the boxes or marks a new row. cmdSalva_Click saves under that stored
 * key and chiudiRiga ends the editing. Changes in the header hide the detail, so the row has to be
 * asked for again. The table in caselle() is shared by the building, the loading and the saving of
 * the boxes beside the bands.
 */
#include "frmTabTariffeLinee.h"

#include "CondizioniFatturazione.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "db/Connessione.h"
#include "ui/AdvancedBar.h"
#include "ui/CTextBoxNum.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Libreria.h"
#include "ui/LimiteDigitazione.h"
#include "ui/TestoCampo.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabelle {

namespace {

// Kept in m_ricercaInCorso while a look-up is open; CercaTabelle_ValoreDiRitorno switches on it to
// find the box for the code picked.
enum Ricerca { RicercaZona = 3, RicercaTabella = 5, RicercaFiliale = 6 };

const QString Normale = CondizioniFatturazione::StandardDescrizione;
// Used both by the amount boxes' CTextBoxNum and by CaricaTariffa, so an amount read from the row
// looks the same as one typed.
const QString FormatoImporto = QStringLiteral("#,##0.00");

// The editing boxes beside the bands: caption, object name, typing limit, the
// value it gives, and the column it shows.
struct Casella {
    const char *nome;
    QString didascalia;
    int limite;
    // Where testi() puts the box's text for the save; colonna is the way in from the row. The two
    // must stand for the same value, or a save would write one column's content into another.
    QString TestiTariffa::*valore;
    QString colonna;
    QLineEdit *frmTabTariffeLinee::*membro;
};

using F = frmTabTariffeLinee;
using T = TestiTariffa;

const std::vector<Casella> &caselle()
{
    // The order is that of the grid rows and of the tab key. A new entry needs nothing more in
    // costruisci, CaricaTariffa or testi(), which all loop over this list.
    static const std::vector<Casella> c = {
        {"txtFascia", QStringLiteral("Fascia di riferimento :"), 10, &T::TZFAS, QStringLiteral("TZFAS"), &F::txtFascia},
        {"txtCostoKg", QStringLiteral("Oltre costo al Kg/Collo :"), 5, &T::TZC1KG, QStringLiteral("TZC1KG"),
         &F::txtCostoKg},
        {"txtCostoBancale", QStringLiteral("Costo Bancale :"), 10, &T::TZSFUS, QStringLiteral("TZSFUS"),
         &F::txtCostoBancale},
        {"txtCostoInoltro", QStringLiteral("Costo Inoltro :"), 10, &T::TZINOL, QStringLiteral("TZINOL"),
         &F::txtCostoInoltro},
        {"txtCostoSpedizione", QStringLiteral("Costo Sped. Sing :"), 10, &T::TZSPED, QStringLiteral("TZSPED"),
         &F::txtCostoSpedizione},
        {"txtGGcons", QStringLiteral("GG. cons. :"), 10, &T::TZGIOC, QStringLiteral("TZGIOC"), &F::txtGGcons},
    };
    return c;
}

QLineEdit *nuovaCasella(QWidget *padre, const QString &nome, int limite)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nome);
    // A limit of 0 leaves the typing unlimited, as for the party code and the two hidden key
    // boxes.
    if (limite > 0)
        LimitaDigitazione(c, limite);
    return c;
}

AdvancedBar *nuovaBarra(QWidget *padre, const char *nome)
{
    auto *b = new AdvancedBar(padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QPushButton *nuovoPulsante(QWidget *padre, const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel *etichetta(QWidget *padre, const QString &testo, QWidget *campo)
{
    auto *l = new QLabel(testo, padre);
    l->setBuddy(campo);
    return l;
}

} // namespace

const VarianteTariffe &VarianteTariffe::Clienti()
{
    // The values are positional, so the run of flags must stay in the order of the struct's
    // fields. The message about missing terms is kept in two halves around the party code, and the
    // blanks at their inner ends belong to it: with code 125 it reads "Per il cliente codice 125
    // mancano i dati di fatturazione" and goes on from there.
    static const VarianteTariffe v{"frmTabTariffeLineeCli",
                                   QStringLiteral("Tabella Tariffe Linee Clienti"),
                                   &TipoParte::Clienti(),
                                   QStringLiteral("Cliente :"),
                                   QStringLiteral("Codice Cliente inesistente."),
                                   false,
                                   QStringLiteral("Per il cliente codice "),
                                   QStringLiteral(" mancano i dati di fatturazione. Per procedere inserirli nella "
                                                  "relativa tabella'."),
                                   Messaggi::Icona::Critica,
                                   true,
                                   true,
                                   false,
                                   false,
                                   true,
                                   10};
    return v;
}

const VarianteTariffe &VarianteTariffe::Fornitori()
{
    // Differs from the clients' variant in texts, icon, flags and the typing limit as well as in
    // the party type. The code below asks these fields and not which window it is, so a new
    // difference belongs here as a field.
    static const VarianteTariffe v{"frmTabTariffeLineeFornitori",
                                   QStringLiteral("Tariffe linee fornitori"),
                                   &TipoParte::Fornitori(),
                                   QStringLiteral("Fornitore :"),
                                   QStringLiteral("Codice Fornitore inesistente"),
                                   true,
                                   QStringLiteral("Per il Fornitore codice "),
                                   QStringLiteral(" mancano i dati di fatturazione. Per procedere inserirli nella  "
                                                  "relativa tabella."),
                                   Messaggi::Icona::Esclamazione,
                                   false,
                                   false,
                                   true,
                                   true,
                                   false,
                                   64};
    return v;
}

// The variant is kept by reference, so it must outlive the window; the two derived windows pass
// the static objects above.
frmTabTariffeLinee::frmTabTariffeLinee(Libreria &libreria, const VarianteTariffe &variante, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
    , m_variante(variante)
    , m_controlli(new ControlloCampi(this))
{
    setObjectName(QString::fromLatin1(variante.nome));
    setWindowTitle(variante.titolo);
    ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    // All widgets exist before collega connects them, so no handler can run on a pointer that is
    // not set yet.
    costruisci();
    collega();
    // Opening: the header alone; the tariff tables are looked up once a party is read.
    cmdCercaPersonalizzata->setEnabled(false);
    NascondiDettaglio();
}

frmTabTariffeLinee::~frmTabTariffeLinee() = default;

frmTabTariffeLineeCli::frmTabTariffeLineeCli(Libreria &l, QWidget *p) : frmTabTariffeLinee(l, VarianteTariffe::Clienti(), p)
{
}

frmTabTariffeLineeFornitori::frmTabTariffeLineeFornitori(Libreria &l, QWidget *p)
    : frmTabTariffeLinee(l, VarianteTariffe::Fornitori(), p)
{
}

void frmTabTariffeLinee::costruisci()
{
    // Builds the header, the detail and the command row from top to bottom. The parent given to
    // each box counts as much as its place, because PulisciCampi chooses by parent.
    auto *colonna = new QVBoxLayout(this);

    fraAnagrafica = new QGroupBox(QStringLiteral("Dati Anagrafici:"), this);
    fraAnagrafica->setObjectName(QStringLiteral("fraAnagrafica"));
    auto *testa = new QGridLayout(fraAnagrafica);
    txtCliente = nuovaCasella(fraAnagrafica, QStringLiteral("txtCliente"), 0);
    lblParte = etichetta(fraAnagrafica, m_variante.etichettaParte, txtCliente);
    lblParte->setObjectName(QStringLiteral("lblParte"));
    barCliente = nuovaBarra(fraAnagrafica, "barCliente");
    cmdCerca = nuovoPulsante(fraAnagrafica, "cmdCerca", QStringLiteral("Cerca"));
    txtPersonalizzata = nuovaCasella(fraAnagrafica, QStringLiteral("txtPersonalizzata"), 2);
    txtDescPersonalizzata = nuovaBarra(fraAnagrafica, "txtDescPersonalizzata");
    cmdCercaPersonalizzata = nuovoPulsante(fraAnagrafica, "cmdCercaPersonalizzata", QStringLiteral("Cerca"));
    txtFiliale = nuovaCasella(fraAnagrafica, QStringLiteral("txtFiliale"), 2);
    barFiliale = nuovaBarra(fraAnagrafica, "barFiliale");
    cmdCercaFiliale = nuovoPulsante(fraAnagrafica, "cmdCercaFiliale", QStringLiteral("Cerca"));
    txtZona = nuovaCasella(fraAnagrafica, QStringLiteral("txtZona"), 3);
    cmdCercaZona = nuovoPulsante(fraAnagrafica, "cmdCercaZona", QStringLiteral("Cerca"));
    txtPagina = nuovaCasella(fraAnagrafica, QStringLiteral("txtPagina"), 2);
    cmdVisualizza = nuovoPulsante(fraAnagrafica, "cmdVisualizza", QStringLiteral("Visualizza"));
    // One entry for each header row. Zone and page have no bar in the header: the zone's
    // description, province and region are shown in the detail frame, and a page has no
    // description.
    const struct {
        QString didascalia;
        QLineEdit *casella;
        QWidget *barra;
        QPushButton *cerca;
    } righe[] = {
        {QString(), txtCliente, barCliente, cmdCerca},
        {QStringLiteral("Tabella personalizzata:"), txtPersonalizzata, txtDescPersonalizzata, cmdCercaPersonalizzata},
        {QStringLiteral("Filiale :"), txtFiliale, barFiliale, cmdCercaFiliale},
        {QStringLiteral("Codice Zona :"), txtZona, nullptr, cmdCercaZona},
        {QStringLiteral("Pagina nr. :"), txtPagina, nullptr, cmdVisualizza},
    };
    // The 5 is the number of entries in righe and must change with them. Row 0 uses the ready-made
    // lblParte, because its text depends on the variant.
    for (int r = 0; r < 5; ++r) {
        testa->addWidget(r == 0 ? lblParte : etichetta(fraAnagrafica, righe[r].didascalia, righe[r].casella), r, 0);
        righe[r].casella->setFixedWidth(70);
        testa->addWidget(righe[r].casella, r, 1);
        if (righe[r].barra)
            testa->addWidget(righe[r].barra, r, 2);
        testa->addWidget(righe[r].cerca, r, 3);
    }
    testa->setColumnStretch(2, 1);
    colonna->addWidget(fraAnagrafica);

    // PulisciCampi empties every QLineEdit inside this frame. An editing box must therefore be a
    // child of it, and a box that has to keep its text must not be.
    fraCozzo = new QGroupBox(this);
    fraCozzo->setObjectName(QStringLiteral("fraCozzo"));
    auto *corpo = new QGridLayout(fraCozzo);
    barDescZona = nuovaBarra(fraCozzo, "barDescZona");
    barProv = nuovaBarra(fraCozzo, "barProv");
    lblRegione = new QLabel(fraCozzo);
    lblRegione->setObjectName(QStringLiteral("lblRegione"));
    barDescReg = nuovaBarra(fraCozzo, "barDescReg");
    corpo->addWidget(new QLabel(QStringLiteral("Descrizione:"), fraCozzo), 0, 0);
    corpo->addWidget(barDescZona, 0, 1, 1, 3);
    corpo->addWidget(new QLabel(QStringLiteral("Sigla Prov.:"), fraCozzo), 0, 4);
    corpo->addWidget(barProv, 0, 5);
    corpo->addWidget(new QLabel(QStringLiteral("Codice Regionale :"), fraCozzo), 1, 0);
    corpo->addWidget(lblRegione, 1, 1);
    corpo->addWidget(barDescReg, 1, 2, 1, 4);
    txtLineaP = nuovaCasella(fraCozzo, QStringLiteral("txtLineaP"), 2);
    txtLineaA = nuovaCasella(fraCozzo, QStringLiteral("txtLineaA"), 2);
    corpo->addWidget(etichetta(fraCozzo, QStringLiteral("Linea P. :"), txtLineaP), 2, 0);
    corpo->addWidget(txtLineaP, 2, 1);
    corpo->addWidget(etichetta(fraCozzo, QStringLiteral("Linea A. :"), txtLineaA), 2, 2);
    corpo->addWidget(txtLineaA, 2, 3);

    // The ten bands: weight, rounding and amount side by side, row i band i + 1.
    corpo->addWidget(new QLabel(QStringLiteral("Scaglioni :"), fraCozzo), 3, 1);
    corpo->addWidget(new QLabel(QStringLiteral("Arrotondamento :"), fraCozzo), 3, 2);
    corpo->addWidget(new QLabel(QStringLiteral("Importi :"), fraCozzo), 3, 3);
    // Remembers the last box placed, so the tab key runs on from the lines through the bands to
    // the boxes of caselle().
    QWidget *precedente = txtLineaA;
    QWidget::setTabOrder(txtLineaP, txtLineaA);
    // Index 0 is the first band: it is captioned "1°" and sits in grid row 4, and index 9 is "10°"
    // in row 13. Weight, rounding and amount of a band share the index in their three arrays.
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        txtScaglione[size_t(i)] = nuovaCasella(fraCozzo, QStringLiteral("txtScaglione_%1").arg(i), 5);
        txtArrotondamento[size_t(i)] = nuovaCasella(fraCozzo, QStringLiteral("txtArrotondamento_%1").arg(i), 5);
        txtImporto[size_t(i)] = nuovaCasella(fraCozzo, QStringLiteral("txtImporto_%1").arg(i), 5);
        // Just the amounts get a numeric helper; weights and roundings stay plain text boxes. The
        // window owns the helper, so no pointer is kept.
        auto *numero = new CTextBoxNum(this);
        numero->setTextBox(txtImporto[size_t(i)]);
        numero->Formato = FormatoImporto;
        numero->Decimali = true;
        corpo->addWidget(new QLabel(QStringLiteral("%1°").arg(i + 1), fraCozzo), 4 + i, 0, Qt::AlignRight);
        // Column by column within a row, so the tab key goes from weight to rounding to amount and
        // then to the next band.
        for (int c = 0; c < 3; ++c) {
            QLineEdit *w = c == 0 ? txtScaglione[size_t(i)] : c == 1 ? txtArrotondamento[size_t(i)] : txtImporto[size_t(i)];
            corpo->addWidget(w, 4 + i, 1 + c);
            QWidget::setTabOrder(precedente, w);
            precedente = w;
        }
    }
    // The six boxes beside the bands start in the same grid row as the first band, in columns 4
    // and 5, and end in row 9.
    int riga = 4;
    for (const Casella &c : caselle()) {
        // The limit of txtFascia depends on the variant, so the one written for it in caselle()
        // has no effect.
        QLineEdit *w = nuovaCasella(fraCozzo, QString::fromLatin1(c.nome),
                                    c.membro == &F::txtFascia ? m_variante.limiteFascia : c.limite);
        this->*c.membro = w;
        corpo->addWidget(etichetta(fraCozzo, c.didascalia, w), riga, 4);
        corpo->addWidget(w, riga++, 5);
        QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
    colonna->addWidget(fraCozzo, 1);

    auto *comandi = new QHBoxLayout;
    cmdSalva = nuovoPulsante(this, "cmdSalva", QStringLiteral("&Aggiorna"));
    cmdEsci = nuovoPulsante(this, "cmdEsci", QStringLiteral("Esci"));
    // The hidden boxes hold party type and code of the row shown. Their parent is the window and
    // not fraCozzo, which keeps them out of PulisciCampi.
    txtTipoCodice = nuovaCasella(this, QStringLiteral("txtTipoCodice"), 0);
    txtCodice = nuovaCasella(this, QStringLiteral("txtCodice"), 0);
    txtTipoCodice->hide();
    txtCodice->hide();
    comandi->addStretch();
    comandi->addWidget(cmdSalva);
    comandi->addWidget(cmdEsci);
    colonna->addLayout(comandi);

    // Header tab order: the five boxes, "Visualizza", then the four look-ups.
    const QList<QWidget *> ordine = {txtCliente, txtPersonalizzata, txtFiliale,      txtZona,     txtPagina,
                                     cmdVisualizza, cmdCerca,       cmdCercaPersonalizzata, cmdCercaFiliale, cmdCercaZona,
                                     txtLineaP};
    // The chain ends at txtLineaP, so the tab key passes from the last look-up button into the
    // detail.
    for (qsizetype i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

void frmTabTariffeLinee::collega()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    // A validator that answers false refuses the value typed, after giving its own message;
    // SelezionaTesto then applies to the box.
    m_controlli->aggiungi(txtCliente, [this] { return txtCliente_Validate(); }, ControlloCampi::SeFallisce::SelezionaTesto);
    m_controlli->aggiungi(txtZona, [this] { return txtZona_Validate(); }, ControlloCampi::SeFallisce::SelezionaTesto);
    // The party search works from an empty party box.
    m_controlli->senzaControllo(cmdCerca);
    // These five are the widgets that eventFilter treats specially. A new case there also needs
    // its widget in this list.
    for (QWidget *w : std::initializer_list<QWidget *>{txtCliente, txtPagina, txtLineaP, cmdCercaFiliale, cmdCercaZona})
        w->installEventFilter(this);

    // Any change of the party code, typed or set by CaricaAnagrafica, empties the editing boxes so
    // that one party's tariff is not left under another's code.
    confine.collega(txtCliente, &QLineEdit::textChanged, [this] { PulisciCampi(); });
    confine.collega(txtFiliale, &QLineEdit::textChanged, this, &frmTabTariffeLinee::txtFiliale_Change);
    confine.collega(txtPersonalizzata, &QLineEdit::textChanged, this, &frmTabTariffeLinee::txtPersonalizzata_Change);
    // A change of zone or page hides the detail but does not empty the boxes or close the row:
    // m_rigaAperta keeps its key until chiudiRiga, the closing or the next cmdVisualizza_Click.
    confine.collega(txtZona, &QLineEdit::textChanged, [this] { NascondiDettaglio(); });
    confine.collega(txtPagina, &QLineEdit::textChanged, [this] { NascondiDettaglio(); });
    confine.collega(cmdCerca, &QPushButton::clicked, this, &frmTabTariffeLinee::cmdCerca_Click);
    // The party code and the table are read when the button is clicked, so the list follows the
    // party currently loaded.
    confine.collega(cmdCercaPersonalizzata, &QPushButton::clicked, [this] {
        cerca(RicercaTabella, CondizioniFatturazione::istruzionePersonalizzate(),
              CondizioniFatturazione::parametriPersonalizzate(m_variante.tipo->falcod, m_codiceAnagrafica.toLongLong()),
              QStringLiteral("Seleziona il Codice di fatturazione"));
    });
    confine.collega(cmdCercaFiliale, &QPushButton::clicked, [this] {
        cerca(RicercaFiliale, QStringLiteral("SELECT Codice, Descrizione FROM filiali ORDER BY Codice"), {},
              QStringLiteral("Seleziona la Filiale"));
    });
    confine.collega(cmdCercaZona, &QPushButton::clicked, [this] {
        cerca(RicercaZona, QStringLiteral("SELECT Codice, Descrizione FROM codicizona ORDER BY Codice"), {},
              QStringLiteral("Seleziona la Zona"));
    });
    confine.collega(cmdVisualizza, &QPushButton::clicked, this, &frmTabTariffeLinee::cmdVisualizza_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmTabTariffeLinee::cmdSalva_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
}

void frmTabTariffeLinee::apri()
{
    // Setting the branch raises txtFiliale_Change, which also brings in its description. For this
    // the signals must already be connected, as they are once the constructor has ended.
    txtFiliale->setText(QStringLiteral("01"));
    txtCliente->setFocus();
}

bool frmTabTariffeLinee::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtCliente && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        // Return acts as Tab and is consumed here. Moving on takes the focus off the party box.
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (oggetto == txtPagina && evento->type() == QEvent::FocusOut) {
        // The page is the last part of the key, so leaving its box offers "Visualizza" again.
        cmdVisualizza->show();
    } else if (oggetto == txtLineaP && evento->type() == QEvent::FocusIn) {
        // Focus in the first detail box means a row is being edited, so the button that opens one
        // goes away.
        cmdVisualizza->hide();
    } else if ((oggetto == cmdCercaFiliale || oggetto == cmdCercaZona) && evento->type() == QEvent::FocusIn
               && m_rigaAperta) {
        // Entering one of these two look-ups means a part of the key is about to change, so the
        // open row is closed before the look-up starts. What was typed and not saved is dropped.
        ConfineErrori::di(this).esegui([this] { chiudiRiga(); });
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmTabTariffeLinee::closeEvent(QCloseEvent *evento)
{
    // The key is dropped and nothing is written; unsaved tariffs are lost on closing.
    m_rigaAperta.reset();
    evento->accept();
    emit Uscita();
}

void frmTabTariffeLinee::messaggio(const QString &testo, Messaggi::Icona icona, const QString &titolo)
{
    // An empty title stands for the library's usual one.
    Messaggi::mostra(this, testo, titolo.isEmpty() ? LibreriaTabelle::Titolo : titolo, icona);
}

void frmTabTariffeLinee::MostraDettaglio()
{
    // "Visualizza" and the detail take turns: this method and NascondiDettaglio switch the four
    // widgets together, so that one of the two ways on is offered.
    fraCozzo->show();
    cmdSalva->show();
    cmdEsci->show();
    cmdVisualizza->hide();
}

void frmTabTariffeLinee::NascondiDettaglio()
{
    fraCozzo->hide();
    cmdSalva->hide();
    cmdEsci->hide();
    cmdVisualizza->show();
}

// Every editing box empty; the key boxes and the caption bars stay.
void frmTabTariffeLinee::PulisciCampi()
{
    for (QLineEdit *c : fraCozzo->findChildren<QLineEdit *>())
        c->clear();
}

void frmTabTariffeLinee::chiudiRiga(bool svuotaTabella)
{
    // The key goes first: from here cmdSalva_Click would do nothing, so the boxes emptied next
    // can't be saved over the row.
    m_rigaAperta.reset();
    PulisciCampi();
    // Clearing a code that was there raises txtPersonalizzata_Change. CaricaAnagrafica asks for
    // this because a custom table belongs to one party and must not be carried over to the next.
    if (svuotaTabella)
        txtPersonalizzata->clear();
    NascondiDettaglio();
}

bool frmTabTariffeLinee::txtCliente_Validate()
{
    // An empty box is not a number either, so it is refused with the same message. The name is
    // cleared too, since it belongs to another code.
    bool numero = false;
    txtCliente->text().toLongLong(&numero);
    if (!numero) {
        barCliente->setCaption(QString());
        messaggio(QStringLiteral("Inserire un codice cliente valido"), Messaggi::Icona::Esclamazione);
        return false;
    }
    // Taken as typed; CaricaAnagrafica replaces it with the plain number once the party is found.
    m_codiceAnagrafica = txtCliente->text();
    return CaricaAnagrafica(false);
}

// m_codiceAnagrafica is both input and result. On entry it holds the party's id when perId is true
// and the party's code otherwise; after a success it holds the code in both cases. Answers false,
// with a message already shown, when the party can't be read or does not exist.
bool frmTabTariffeLinee::CaricaAnagrafica(bool perId)
{
    cmdCercaPersonalizzata->setEnabled(true);
    // The open row belongs to the party shown until now, so it is closed, with its custom table,
    // before the new one is read.
    if (m_rigaAperta)
        chiudiRiga(true);
    const TipoParte &tipo = *m_variante.tipo;
    std::optional<TerminiFatturazione::Parte> parte;
    try {
        bool numero = false;
        // The throw sits inside the try so that a value that is no number is reported in the same
        // way as a failed read.
        const qint64 valore = m_codiceAnagrafica.toLongLong(&numero);
        if (!numero)
            throw Errore(NumeroErrore::TipoNonCorrispondente, LibreriaTabelle::Titolo,
                         QStringLiteral("Codice non numerico: %1").arg(m_codiceAnagrafica));
        Connessione conn = m_libreria.contesto().connessioni().apri();
        if (perId) {
            parte = TerminiFatturazione::parteDaId(conn, tipo, valore);
        } else if (const auto nome = TerminiFatturazione::nomeDaCodice(conn, tipo, valore)) {
            parte = TerminiFatturazione::Parte{valore, *nome};
        }
    } catch (const std::exception &) {
        // Called inside the catch block because it reports the exception being handled. The
        // variant merely chooses the words.
        if (m_variante.letturaComeParametri)
            ConfineErrori::di(this).segnalaCorrente(QStringLiteral("Selezionare i parametri di ricerca"),
                                                    QStringLiteral("Mancano parametri"), Messaggi::Icona::Critica);
        else
            ConfineErrori::di(this).segnalaCorrente(QStringLiteral("Controllare il codice cliente immesso"),
                                                    LibreriaTabelle::Titolo, Messaggi::Icona::Critica);
        return false;
    }
    // An unknown party is a normal answer and not an exception. The code and name on screen stay,
    // and the validator passes the false on.
    if (!parte) {
        messaggio(m_variante.inesistente, Messaggi::Icona::Informazione);
        return false;
    }
    // From the number back to text: "007" becomes "7", and an id becomes the code that the terms
    // and tariffs are keyed by.
    m_codiceAnagrafica = QString::number(parte->codice);
    // If this changes the text, the textChanged handler empties the editing boxes; no row is open
    // at this point.
    txtCliente->setText(m_codiceAnagrafica);
    barCliente->setCaption(parte->nome);
    txtDescPersonalizzata->setCaption(Normale);
    return true;
}

void frmTabTariffeLinee::cmdCerca_Click()
{
    // The search gives an id and not a code, hence the true below; an empty answer means nobody
    // was chosen.
    m_codiceAnagrafica = ModuloTabelle::CercaCodiceAnagrafica(m_variante.tipo->tipoRicerca, m_variante.tipo->tabella, this);
    if (!m_codiceAnagrafica.isEmpty())
        CaricaAnagrafica(true);
}

// A branch typed or picked: its description, the editing boxes emptied and hidden.
void frmTabTariffeLinee::txtFiliale_Change()
{
    PulisciCampi();
    // Runs at each character: typing "01" asks first for "0" and then for "01". A code without a
    // description leaves the caption as it was.
    if (const auto d = ModuloTabelle::Descrizione(TabellaCodici::Filiali, txtFiliale->text()))
        barFiliale->setCaption(*d);
    NascondiDettaglio();
}

void frmTabTariffeLinee::txtPersonalizzata_Change()
{
    // Empties the detail for a new table code and looks for its terms. The caption changes just
    // when a row is found; the tariff itself is not read until "Visualizza".
    PulisciCampi();
    bool numero = false;
    const qint64 codice = m_codiceAnagrafica.toLongLong(&numero);
    // Before a party is loaded there is no number to look under, so the read is skipped and the
    // code is simply accepted.
    if (numero) {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        const Recordset r =
            CondizioniFatturazione::leggi(conn, {m_variante.tipo->falcod, codice, txtPersonalizzata->text()});
        if (!r.vuoto()) {
            const QString descrizione = r[QStringLiteral("FADEFA")].testo();
            // An empty description is shown as the standard table's name.
            txtDescPersonalizzata->setCaption(descrizione.isEmpty() ? Normale : descrizione);
        }
    }
    NascondiDettaglio();
}

bool frmTabTariffeLinee::txtZona_Validate()
{
    // An empty zone may be left so that the user can move about the header; ControlloParametri
    // asks for it before a tariff is opened.
    if (txtZona->text().isEmpty())
        return true;
    if (m_variante.pulisciPrimaDellaZona)
        PulisciCampi();
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto zona = TariffeZona::zona(conn, txtZona->text());
    // The bars keep the last valid zone's data, and false refuses the code.
    if (!zona) {
        messaggio(QStringLiteral("Codice zona inesistente. Inserirlo nella tabella:\n'Codici zona'"),
                  Messaggi::Icona::Esclamazione);
        return false;
    }
    barDescZona->setCaption(zona->descrizione);
    barProv->setCaption(zona->provincia);
    lblRegione->setText(zona->codiceRegione);
    barDescReg->setCaption(zona->descrizioneRegione);
    return true;
}

void frmTabTariffeLinee::cerca(int ricerca, const QString &istruzione, const Parametri &parametri,
                               const QString &titolo)
{
    // Set before the look-up opens, because the callback uses it to choose the box.
    m_ricercaInCorso = ricerca;
    ModuloTabelle::CercaCodice(this, istruzione, parametri, titolo,
                               [this](const QString &valore) { CercaTabelle_ValoreDiRitorno(valore); });
}

void frmTabTariffeLinee::CercaTabelle_ValoreDiRitorno(const QString &valore)
{
    // An empty value means nothing was picked: boxes and focus stay as they are, though a row
    // still open is closed below in any case.
    if (!valore.isEmpty()) {
        switch (m_ricercaInCorso) {
        case RicercaZona:
            // Setting the text hides the detail through textChanged, and the focus goes on to the
            // page, the next part of the key to fill in.
            txtZona->setText(valore);
            txtPagina->setFocus();
            break;
        case RicercaTabella:
            txtPersonalizzata->setText(valore);
            if (m_variante.fuocoDopoTabella)
                txtFiliale->setFocus();
            break;
        case RicercaFiliale:
            txtFiliale->setText(valore);
            txtZona->setFocus();
            break;
        }
    }
    if (m_rigaAperta)
        chiudiRiga();
}

// Answers with the message to show, or with nothing when the tariff may be opened. The boxes are
// tried in the order party, branch, zone, page, and the first empty one decides the message.
std::optional<QString> frmTabTariffeLinee::ControlloParametri()
{
    const auto vuoto = [](const QString &campo) {
        return QStringLiteral("Campo '%1' vuoto, controllare i parametri immessi").arg(campo);
    };
    if (txtCliente->text().isEmpty())
        return vuoto(QStringLiteral("Cliente"));
    if (txtFiliale->text().isEmpty())
        return vuoto(QStringLiteral("Filiale"));
    if (txtZona->text().isEmpty())
        return vuoto(QStringLiteral("Zona"));
    if (txtPagina->text().isEmpty())
        return vuoto(QStringLiteral("Pagina"));
    bool numero = false;
    const qint64 codice = txtCliente->text().toLongLong(&numero);
    bool termini = false;
    // A party code that is no number is not looked up; it leaves termini false and ends in the
    // message about missing invoicing data. The page is tested for being empty here and for being
    // a number in cmdVisualizza_Click.
    if (numero) {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        termini = !CondizioniFatturazione::leggi(conn, {m_variante.tipo->falcod, codice, txtPersonalizzata->text()}).vuoto();
    }
    // A tariff can be opened just for a party and table that already have invoicing terms, even
    // when the tariff row itself does not exist yet.
    if (termini)
        return std::nullopt;
    // With party 125 and table "AB" the clients' text runs "Per il cliente codice 125 e la tabella
    // personalizzata 'AB' mancano i dati di fatturazione". A table code of blanks counts as none
    // and takes the shorter message.
    if (!txtPersonalizzata->text().trimmed().isEmpty())
        return m_variante.perIlCodice + txtCliente->text() + QStringLiteral(" e la tabella personalizzata '") +
               txtPersonalizzata->text() +
               QStringLiteral("' mancano i dati di fatturazione. Per procedere inserirli nella relativa tabella.");
    return m_variante.perIlCodice + txtCliente->text() + m_variante.fineSenzaTabella;
}

void frmTabTariffeLinee::cmdVisualizza_Click()
{
    if (const auto errore = ControlloParametri()) {
        messaggio(*errore, m_variante.iconaVisualizza);
        if (m_variante.fuocoDopoControllo)
            txtCliente->setFocus();
        return;
    }
    if (m_rigaAperta) {
        // The old key is dropped before the new read, so if that fails no row is left open and a
        // save does nothing.
        m_rigaAperta.reset();
        if (m_variante.pulisciAVisualizza)
            PulisciCampi();
    }
    bool codiceNumero = false, paginaNumero = false;
    // The party comes from m_codiceAnagrafica, the normalised code, and not from the box. The zone
    // is trimmed, so blanks around it don't make a different key. The two flags are filled while
    // this is built and tested just below.
    ChiaveTariffa chiave{m_variante.tipo->falcod,
                         m_codiceAnagrafica.toLongLong(&codiceNumero),
                         txtFiliale->text(),
                         txtZona->text().trimmed(),
                         txtPagina->text().toLongLong(&paginaNumero),
                         txtPersonalizzata->text()};
    Recordset riga;
    try {
        // Thrown inside the try so that a page such as "1a" is reported together with the read
        // errors.
        if (!codiceNumero || !paginaNumero)
            throw Errore(NumeroErrore::TipoNonCorrispondente, LibreriaTabelle::Titolo,
                         QStringLiteral("Chiave della tariffa non numerica."));
        Connessione conn = m_libreria.contesto().connessioni().apri();
        riga = TariffeZona::leggi(conn, chiave);
    } catch (const std::exception &) {
        ConfineErrori::di(this).segnalaCorrente(QStringLiteral("Selezionare i parametri di ricerca"),
                                                QStringLiteral("Mancano parametri"), m_variante.iconaVisualizza);
        return;
    }
    // Stored after a successful read and used by cmdSalva_Click, so the save goes to the row that
    // was opened whatever the header boxes say by then.
    m_rigaAperta = chiave;
    PreparaTariffa(riga);
    MostraDettaglio();
    txtLineaP->setFocus();
}

void frmTabTariffeLinee::PreparaTariffa(const Recordset &riga)
{
    // No row for this key: the boxes are not emptied here, and what they show is the starting
    // point of the new tariff. The mark and the button text turn the next save into an insert.
    if (riga.vuoto()) {
        txtTipoCodice->setText(m_variante.tipo->falcod);
        txtCodice->setText(m_codiceAnagrafica);
        m_nuovoRecord = true;
        cmdSalva->setText(QStringLiteral("&Salva"));
        return;
    }
    txtTipoCodice->setText(riga[QStringLiteral("TZTIPF")].testo());
    txtCodice->setText(riga[QStringLiteral("TZCODI")].testo());
    // Before the load, never after it, or the values just read would be lost.
    if (m_variante.pulisciAllaRiga)
        PulisciCampi();
    CaricaTariffa(riga);
    m_nuovoRecord = false;
    cmdSalva->setText(QStringLiteral("&Aggiorna"));
}

void frmTabTariffeLinee::CaricaTariffa(const Recordset &riga)
{
    const auto valore = [&riga](const QString &colonna) { return riga[colonna]; };
    txtLineaP->setText(valore(QStringLiteral("TZPART")).testo());
    txtLineaA->setText(valore(QStringLiteral("TZARRI")).testo());
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        // Each band has three columns whose names differ from band to band by this suffix alone,
        // so TZPES, TZARR and TZTAR are completed with the same one.
        const QString s = TariffeZona::suffisso(i);
        txtScaglione[size_t(i)]->setText(TestoCampo(valore(QStringLiteral("TZPES") + s)));
        txtArrotondamento[size_t(i)]->setText(TestoCampo(valore(QStringLiteral("TZARR") + s)));
        // The amount is formatted here explicitly because it is set by code and not typed.
        txtImporto[size_t(i)]->setText(CTextBoxNum::formatta(TestoCampo(valore(QStringLiteral("TZTAR") + s)), FormatoImporto));
    }
    for (const Casella &c : caselle()) {
        // The lambda returns a copy; binding it to a const reference keeps that copy alive until
        // the end of the loop step. A null column is shown as "0" in these boxes, so saving the
        // row again writes the text "0" for it.
        const Valore &v = valore(c.colonna);
        (this->*c.membro)->setText(v.nullo() ? QStringLiteral("0") : TestoCampo(v));
    }
}

TestiTariffa frmTabTariffeLinee::testi() const
{
    // Collects the texts exactly as shown, without converting or checking them; that is left to
    // TariffeZona::salva. What CaricaTariffa shows must be collected here as well, band by band
    // with the same index.
    TestiTariffa t;
    t.TZPART = txtLineaP->text();
    t.TZARRI = txtLineaA->text();
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        t.pesi[size_t(i)] = txtScaglione[size_t(i)]->text();
        t.arrotondamenti[size_t(i)] = txtArrotondamento[size_t(i)]->text();
        t.importi[size_t(i)] = txtImporto[size_t(i)]->text();
    }
    for (const Casella &c : caselle())
        t.*c.valore = (this->*c.membro)->text();
    return t;
}

// Every box is checked before anything is written; a refused value or save
// is reported and the row stays on screen as typed.
void frmTabTariffeLinee::cmdSalva_Click()
{
    // Without an open row there is no key to save under.
    if (!m_rigaAperta)
        return;
    try {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        // The flag set by PreparaTariffa tells whether the row is new; the key is the one stored
        // when the row was opened.
        TariffeZona::salva(conn, *m_rigaAperta, m_nuovoRecord, testi());
    } catch (...) {
        // Called while the exception is still being handled. The function passed with it turns a
        // column name into the caption the user knows. m_rigaAperta stays set, so the save can be
        // tried again.
        ModuloTabelle::SegnalaErroreSalva(this, [](const QString &colonna) { return TariffeZona::didascalia(colonna); });
        return;
    }
    // Reached just after a successful save: the row is closed, the boxes are emptied and the focus
    // returns to the party for the next tariff.
    chiudiRiga();
    txtCliente->setFocus();
}

} // namespace tabelle
