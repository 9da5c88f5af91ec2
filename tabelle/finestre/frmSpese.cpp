/*
 * Edits additional charges through a data control whose current row is bound to the text boxes, in
 * two windows: the general charges and those of one client. The shared base builds the form, binds
 * the boxes and handles saving and deleting; each derived window opens its own rows and starts its
 * own insertions. The kind of charge travels as text in a hidden box that the option buttons write
 * to and follow. The fields are enabled only while there is a row to edit, so loading, inserting
 * and deleting each set that state again.
 */
#include "frmSpese.h"

#include "ControlloDati.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "db/Connessione.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Libreria.h"
#include "ui/LimiteDigitazione.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tabelle {

namespace {

void informa(QWidget *finestra, const QString &testo, Messaggi::Icona icona = Messaggi::Icona::Informazione)
{
    Messaggi::mostra(finestra, testo, LibreriaTabelle::Titolo, icona);
}

} // namespace

// The code column is a parameter because the two windows name it differently, Codice and
// CodiceSpesa; the other bound columns have the same names in both. No rows are opened here, so
// the fields start disabled until a derived window loads some.
frmSpese::frmSpese(Libreria &libreria, const char *nome, const QString &titolo, const QString &colonnaCodice,
                   QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titolo);
    ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    auto *colonna = new QVBoxLayout(this);

    fraSpesa = new QGroupBox(this);
    fraSpesa->setObjectName(QStringLiteral("fraSpesa"));
    auto *griglia = new QGridLayout(fraSpesa);
    const QString didascalie[] = {QStringLiteral("Codice Tariffa :"), QStringLiteral("Descrizione :"),
                                  QStringLiteral("Importo :")};
    // A limit of 0 means none is set: the code takes 3 characters, the description 60, and the
    // amount is left free.
    const int limiti[] = {3, 60, 0};
    for (int i = 0; i < 3; ++i) {
        txtPag[size_t(i)] = new QLineEdit(fraSpesa);
        txtPag[size_t(i)]->setObjectName(QStringLiteral("txtPag_%1").arg(i));
        if (limiti[i] > 0)
            LimitaDigitazione(txtPag[size_t(i)], limiti[i]);
        lblPag[size_t(i)] = new QLabel(didascalie[i], fraSpesa);
        lblPag[size_t(i)]->setObjectName(QStringLiteral("lblPag_%1").arg(i));
        lblPag[size_t(i)]->setBuddy(txtPag[size_t(i)]);
        griglia->addWidget(lblPag[size_t(i)], i, 0);
        griglia->addWidget(txtPag[size_t(i)], i, 1);
    }
    fraTipoSpesa = new QGroupBox(QStringLiteral("Tipologia Spesa"), fraSpesa);
    fraTipoSpesa->setObjectName(QStringLiteral("fraTipoSpesa"));
    auto *opzioni = new QVBoxLayout(fraTipoSpesa);
    const QString testi[] = {QStringLiteral("a spedizione"), QStringLiteral("magg.  percentuale"),
                             QStringLiteral("a quintale tassato")};
    for (int i = 0; i < 3; ++i) {
        optTipoSpesa[size_t(i)] = new QRadioButton(testi[i], fraTipoSpesa);
        optTipoSpesa[size_t(i)]->setObjectName(QStringLiteral("optTipoSpesa_%1").arg(i));
        opzioni->addWidget(optTipoSpesa[size_t(i)]);
    }
    griglia->addWidget(fraTipoSpesa, 0, 2, 3, 1);
    // Never shown: it holds the kind as plain text, so that the data control can bind it like the
    // other boxes although the user sees option buttons.
    txtTipoSpesa = new QLineEdit(fraSpesa);
    txtTipoSpesa->setObjectName(QStringLiteral("txtTipoSpesa"));
    txtTipoSpesa->hide();
    colonna->addWidget(fraSpesa, 1);

    AdoTipoFatturazione = new ControlloDati(this);
    colonna->addWidget(AdoTipoFatturazione);
    AdoTipoFatturazione->lega({txtPag[0], colonnaCodice, didascalie[0]});
    AdoTipoFatturazione->lega({txtPag[1], QStringLiteral("Descrizione"), didascalie[1]});
    AdoTipoFatturazione->lega({txtPag[2], QStringLiteral("importo"), didascalie[2], 2});
    AdoTipoFatturazione->lega({txtTipoSpesa, QStringLiteral("TipoSpesa"), fraTipoSpesa->title()});

    auto *fila = new QHBoxLayout;
    cmdInserisci = ModuloTabelle::Pulsante(this, *fila, "cmdInserisci", QStringLiteral("&Inserisci"));
    cmdSalva = ModuloTabelle::Pulsante(this, *fila, "cmdSalva", QStringLiteral("&Salva"));
    cmdElimina = ModuloTabelle::Pulsante(this, *fila, "cmdElimina", QStringLiteral("Elimina"));
    cmdEsci = ModuloTabelle::Pulsante(this, *fila, "cmdEsci", QStringLiteral("&Esci"));
    colonna->addLayout(fila);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdInserisci, &QPushButton::clicked, [this] { cmdInserisci_Click(); });
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmSpese::cmdSalva_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmSpese::cmdElimina_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
    // The button's index is also the index into tipi(), so the captions above must stay in that
    // order. The signal is clicked and not toggled: it does not fire when txtTipoSpesa_Change
    // checks an option from code, so showing a row does not write the kind back.
    for (int i = 0; i < 3; ++i)
        confine.collega(optTipoSpesa[size_t(i)], &QRadioButton::clicked,
                        [this, i] { txtTipoSpesa->setText(SpeseCliente::tipi().at(i)); });
    // textChanged also fires for text set from code, which is how this hidden box gets its values;
    // textEdited would miss them.
    confine.collega(txtTipoSpesa, &QLineEdit::textChanged, this, &frmSpese::txtTipoSpesa_Change);
    confine.collega(AdoTipoFatturazione, &ControlloDati::correnteCambiata, this, &frmSpese::statoRiga);
    DisabilitaCampi();
    statoRiga();
}

frmSpese::~frmSpese() = default;

void frmSpese::AbilitaCampi()
{
    fraSpesa->setEnabled(true);
}

void frmSpese::DisabilitaCampi()
{
    fraSpesa->setEnabled(false);
}

// Used after a load or a delete, when the table may turn out empty: with no current row the whole
// frame is disabled and nothing can be typed.
void frmSpese::campiSecondoRighe()
{
    if (AdoTipoFatturazione->haCorrente())
        AbilitaCampi();
    else
        DisabilitaCampi();
}

QString frmSpese::codiceSpesa() const
{
    return txtPag[0]->text();
}

// The code is typed only into a new row; "&Inserisci" is off while one is entered.
void frmSpese::statoRiga()
{
    const bool inserimento = AdoTipoFatturazione->inInserimento();
    txtPag[0]->setReadOnly(!inserimento);
    cmdInserisci->setEnabled(!inserimento);
}

// The kind's text, its blanks trimmed, picks its option; any other text leaves them.
void frmSpese::txtTipoSpesa_Change()
{
    if (const auto i = SpeseCliente::opzione(txtTipoSpesa->text()))
        optTipoSpesa[size_t(*i)]->setChecked(true);
}

// A failed save is reported here and returns before statoRiga, so the code box and the insert
// button keep the state they had. After a successful save they are set again from the control's
// state.
void frmSpese::cmdSalva_Click()
{
    try {
        AdoTipoFatturazione->salva();
    } catch (...) {
        ModuloTabelle::SegnalaErroreSalva(this);
        return;
    }
    statoRiga();
}

void frmSpese::cmdElimina_Click()
{
    if (!AdoTipoFatturazione->haCorrente())
        return;
    // A true result stops the deletion before the row is touched. The code comes from the box,
    // which is read-only on rows that are not new.
    if (ModuloTabelle::RecordCorrelati(this, TabellaCodici::SpeseAggiuntive, codiceSpesa()))
        return;
    AdoTipoFatturazione->elimina();
    // Moves to the first remaining row before the fields are set again; if the deleted row was the
    // last one left, they end up disabled.
    AdoTipoFatturazione->primo();
    campiSecondoRighe();
    statoRiga();
}

void frmSpese::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    emit Uscita();
}

// --- general charges ---

frmSpeseVarie::frmSpeseVarie(Libreria &libreria, QWidget *parent)
    : frmSpese(libreria, "frmSpeseVarie", QStringLiteral("Spese Varie"), QStringLiteral("Codice"), parent)
{
}

void frmSpeseVarie::apri()
{
    // The condition TRUE restricts nothing, so all general charges are listed, ordered by Codice.
    const TabellaConChiave &t = TabelleCodici::di(TabellaCodici::SpeseAggiuntive);
    AdoTipoFatturazione->apri(m_libreria.contesto().connessioni(), t,
                              t.selezione(QStringLiteral("TRUE"), QStringLiteral("Codice")));
    campiSecondoRighe();
}

void frmSpeseVarie::cmdInserisci_Click()
{
    AdoTipoFatturazione->nuovo();
    // An empty table leaves the frame disabled, so it is enabled here, and before setFocus, since
    // a disabled box cannot take the focus.
    AbilitaCampi();
    txtPag[0]->setFocus();
}

// --- a client's charges ---

frmSpesePersonalizzate::frmSpesePersonalizzate(Libreria &libreria, QWidget *parent)
    : frmSpese(libreria, "frmSpesePersonalizzate", QStringLiteral("Spese Personalizzate cliente"),
               QStringLiteral("CodiceSpesa"), parent)
    , m_controlli(new ControlloCampi(this))
{
    auto *fraCliente = new QGroupBox(this);
    fraCliente->setObjectName(QStringLiteral("fraCliente"));
    auto *griglia = new QGridLayout(fraCliente);
    txtCodiceCli = new QLineEdit(fraCliente);
    txtCodiceCli->setObjectName(QStringLiteral("txtCodiceCli"));
    LimitaDigitazione(txtCodiceCli, 10);
    auto *lblCliente = new QLabel(QStringLiteral("Cliente :"), fraCliente);
    lblCliente->setBuddy(txtCodiceCli);
    cmdCercaCliente = new QPushButton(QStringLiteral("&Cerca"), fraCliente);
    cmdCercaCliente->setObjectName(QStringLiteral("cmdCercaCliente"));
    const auto barra = [fraCliente](const char *nome) {
        auto *b = new AdvancedBar(fraCliente);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    barCliente = barra("barCliente");
    barIndirizzo = barra("barIndirizzo");
    barLocalita = barra("barLocalita");
    barProv = barra("barProv");
    griglia->addWidget(lblCliente, 0, 0);
    griglia->addWidget(txtCodiceCli, 0, 1);
    griglia->addWidget(cmdCercaCliente, 0, 2);
    griglia->addWidget(barCliente, 0, 3, 1, 3);
    griglia->addWidget(new QLabel(QStringLiteral("indirizzo:"), fraCliente), 1, 0);
    griglia->addWidget(barIndirizzo, 1, 1, 1, 5);
    griglia->addWidget(new QLabel(QStringLiteral("località:"), fraCliente), 2, 0);
    griglia->addWidget(barLocalita, 2, 1, 1, 3);
    griglia->addWidget(new QLabel(QStringLiteral("prov:"), fraCliente), 2, 4);
    griglia->addWidget(barProv, 2, 5);
    // The cast relies on the base constructor having installed a QVBoxLayout; index 0 puts the
    // client frame above the charge frame.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, fraCliente);
    setTabOrder(txtCodiceCli, cmdCercaCliente);
    // The description comes from the general charge.
    txtPag[1]->setReadOnly(true);

    txtCodiceCli->installEventFilter(this);
    m_controlli->aggiungi(txtCodiceCli, [this] { return txtCodiceCli_Validate(); });
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmSpesePersonalizzate::cmdCercaCliente_Click);
    // A client whose code is typed anew is not the one found.
    confine.collega(txtCodiceCli, &QLineEdit::textEdited, [this] { m_cliente.reset(); });
}

// Return or Enter in the client code box acts like Tab: the focus goes to the search button, and
// leaving the box starts the check of the code. Returning true consumes the key; other events go
// on to the base class.
bool frmSpesePersonalizzate::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtCodiceCli && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return frmSpese::eventFilter(oggetto, evento);
}

// Leaving the code box: a code is read and its client's charges shown; the
// focus moves on whatever the outcome.
bool frmSpesePersonalizzate::txtCodiceCli_Validate()
{
    const QString testo = txtCodiceCli->text().trimmed();
    // Typing in the box resets m_cliente, so a client still set means the code shown is already
    // loaded and need not be read again.
    if (testo.isEmpty() || m_cliente)
        return true;
    // The returns inside leave only the lambda; the method itself still answers true, which lets
    // the focus go.
    ConfineErrori::di(this).esegui([&] {
        bool numero = false;
        // The flag is tested and not the value: text such as "12a", or a number too large, gives 0
        // with the flag false, and 0 alone could not be told from a typed zero.
        const qint64 codice = testo.toLongLong(&numero);
        if (!numero) {
            informa(this, QStringLiteral("Codice cliente assente o errato"), Messaggi::Icona::Esclamazione);
            return;
        }
        Connessione conn = m_libreria.contesto().connessioni().apri();
        const auto cliente = SpeseCliente::daCodice(conn, codice);
        if (!cliente) {
            informa(this, QStringLiteral("Codice Cliente Inesistente"));
            return;
        }
        mostraCliente(*cliente);
    });
    return true;
}

void frmSpesePersonalizzate::cmdCercaCliente_Click()
{
    // The search gives the client's id, not the code typed in the box, hence daId here and
    // daCodice there. An empty or non-numeric result skips the read and ends in the same message
    // as an id with no client.
    const QString id = ModuloTabelle::CercaCodiceAnagrafica(1, QStringLiteral("Clien"), this);
    bool numero = false;
    const qint64 idclien = id.toLongLong(&numero);
    std::optional<SpeseCliente::Cliente> cliente;
    if (numero) {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        cliente = SpeseCliente::daId(conn, idclien);
    }
    if (!cliente) {
        informa(this, QStringLiteral("Occorrenza non trovata in database"));
        return;
    }
    mostraCliente(*cliente);
}

// Both ways of finding a client end here. The box is rewritten from the record, so a typed "0042"
// becomes "42". setText does not raise textEdited, so it does not reset the client, and m_cliente
// must be set before the charges are loaded, because CaricaSpeseCliente dereferences it.
void frmSpesePersonalizzate::mostraCliente(const SpeseCliente::Cliente &cliente)
{
    txtCodiceCli->setText(QString::number(cliente.codice));
    barCliente->setCaption(cliente.RagioneSociale);
    barIndirizzo->setCaption(cliente.Indirizzo);
    barLocalita->setCaption(cliente.Localita);
    barProv->setCaption(cliente.Provincia);
    m_cliente = cliente;
    CaricaSpeseCliente();
}

void frmSpesePersonalizzate::CaricaSpeseCliente()
{
    // Needs m_cliente set. The client's code both builds the table description and fills the "?"
    // of the condition, so only this client's rows are opened.
    const TabellaConChiave t = TabelleCodici::spesePersonalizzate(m_cliente->codice);
    AdoTipoFatturazione->apri(m_libreria.contesto().connessioni(), t,
                              t.selezione(QStringLiteral("CodClien = ?"), QStringLiteral("CodiceSpesa")),
                              {m_cliente->codice});
    campiSecondoRighe();
}

void frmSpesePersonalizzate::cmdInserisci_Click()
{
    if (!m_cliente) {
        informa(this, QStringLiteral("Non è stato selezionato alcun cliente su cui inserire una spesa personalizzata"));
        return;
    }
    // Nothing is inserted yet: the lookup lists the general charges, and the new row starts only
    // when the chosen code reaches CercaTabella_ValoreDiRitorno.
    const TabellaConChiave &generali = TabelleCodici::di(TabellaCodici::SpeseAggiuntive);
    ModuloTabelle::CercaCodice(this, generali.selezione(QStringLiteral("TRUE"), QStringLiteral("Codice")), {},
                               QStringLiteral("Spese Aggiuntive"),
                               [this](const QString &codice) { CercaTabella_ValoreDiRitorno(codice); });
}

// A general charge picked: a new row of the client copies it, for the clerk to adjust and save.
void frmSpesePersonalizzate::CercaTabella_ValoreDiRitorno(const QString &codice)
{
    if (codice.isEmpty() || !m_cliente)
        return;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // Read before nuovo(), so a code that matches no general charge leaves the control on its
    // present row instead of in a started insertion.
    const auto spesa = SpeseCliente::generale(conn, codice);
    if (!spesa)
        return;
    AdoTipoFatturazione->nuovo();
    // The boxes are filled after nuovo(), so the values belong to the new row. A read-only box
    // refuses typing but not setText, which is how the description gets in. Setting the hidden
    // kind also checks its option button.
    txtPag[0]->setText(spesa->Codice);
    txtPag[1]->setText(spesa->Descrizione);
    txtPag[2]->setText(TestoCampo(spesa->importo));
    txtTipoSpesa->setText(spesa->TipoSpesa);
    AbilitaCampi();
    // The amount is the value to adjust, so the focus goes there, after AbilitaCampi has enabled
    // the frame.
    txtPag[2]->setFocus();
}

} // namespace tabelle
