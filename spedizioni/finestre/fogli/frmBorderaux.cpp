/*
 * Finds a client's travel sheet, shows its shipments with their totals and reprints it. A client
 * is typed or searched for, then a sheet number is looked up for that client within the year of
 * the working date; if it is not found, a search window offers the client's sheets instead. Both
 * routes end in VisualizzaBorderau, which keeps the key that RistampaFoglio needs. ImpostaStato is
 * the single place where the window moves between its initial, client-chosen and sheet-shown
 * states. The constructor only builds the window, so apri() must run before use to set the date
 * and the first state.
 */
#include "fogli/frmBorderaux.h"

#include "FoglioViaggioAperto.h"
#include "fogli/LettureFogli.h"

#include "Sistema.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/TestoCampo.h"
#include "ui/frmCalendario.h"
#include "ui/frmLdv.h"
#include "ui/frmRicerca.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace spedizioni {

namespace {

// Gives a value only when the whole trimmed text is a number that fits 64 bits: " 12 " gives 12,
// while "12a", an empty text or an overflow gives nothing. Callers can thus tell a real 0 from bad
// input.
std::optional<qint64> intero(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

frmBorderaux::frmBorderaux(Libreria &libreria, QWidget *parent)
    : FinestraConUscita(parent)
    , m_contesto(libreria.contesto())
    , m_conn(m_contesto.connessioni(), ConnessioneTenuta::Ripresa::Riapri)
{
    setObjectName(QStringLiteral("frmBorderaux"));
    setWindowTitle(QStringLiteral("Foglio Viaggio"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    auto &confine = ConfineErrori::di(this).impostaTitolo(Titolo);

    // Names a widget and returns it with its own type, so creation, naming and assignment fit in
    // one statement.
    auto nome = [](auto *w, const char *n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    auto *colonna = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    txtCodiceCli = nome(new QLineEdit(this), "txtCodiceCli");
    auto *lblCliente = new QLabel(QStringLiteral("Cliente :"), this);
    lblCliente->setBuddy(txtCodiceCli);
    cmdCercaCliente = nome(new QPushButton(QStringLiteral("&Cerca"), this), "cmdCercaCliente");
    barCliente = nome(new AdvancedBar(this), "barCliente");
    txtCodice = nome(new QLineEdit(this), "txtCodice");
    txtCodice->hide();
    g->addWidget(lblCliente, 0, 0);
    g->addWidget(txtCodiceCli, 0, 1);
    g->addWidget(cmdCercaCliente, 0, 2);
    g->addWidget(barCliente, 0, 3, 1, 3);
    lblDataLav = nome(new QLabel(this), "lblDataLav");
    cmdData = nome(new QPushButton(QStringLiteral("Cambia"), this), "cmdData");
    g->addWidget(new QLabel(QStringLiteral("Data Lavoro :"), this), 1, 0);
    g->addWidget(lblDataLav, 1, 1);
    g->addWidget(cmdData, 1, 2);
    lblRiferimento = nome(new QLabel(QStringLiteral("Rif. numero:"), this), "lblRiferimento");
    txtRiferimento = nome(new QLineEdit(this), "txtRiferimento");
    lblRiferimento->setBuddy(txtRiferimento);
    lblF12 = nome(new QLabel(QStringLiteral("F12 - Ricerca spedizioni"), this), "lblF12");
    cmdAggiungi = nome(new QPushButton(QStringLiteral("Aggiungi spedizione"), this), "cmdAggiungi");
    g->addWidget(lblRiferimento, 2, 0);
    g->addWidget(txtRiferimento, 2, 1);
    g->addWidget(lblF12, 2, 2);
    g->addWidget(cmdAggiungi, 2, 3);
    colonna->addLayout(g);

    fraBorderau = nome(new QGroupBox(QStringLiteral("Ultimo Foglio Viaggio inserito"), this), "fraBorderau");
    auto *gFoglio = new QHBoxLayout(fraBorderau);
    advbarBorderau = nome(new AdvancedBar(fraBorderau), "advbarBorderau");
    advbarDataBorde = nome(new AdvancedBar(fraBorderau), "advbarDataBorde");
    gFoglio->addWidget(new QLabel(QStringLiteral(" Numero:"), fraBorderau));
    gFoglio->addWidget(advbarBorderau, 1);
    gFoglio->addWidget(new QLabel(QStringLiteral("data :"), fraBorderau));
    gFoglio->addWidget(advbarDataBorde, 1);
    colonna->addWidget(fraBorderau);

    auto *lista = new QHBoxLayout;
    ListView = nome(new QTreeWidget(this), "ListView");
    ListView->setRootIsDecorated(false);
    // The column order matters beyond display: cmdVisualizzaSped_Click reads the shipment number
    // from column 0 and the issue date from column 3.
    ListView->setHeaderLabels({QStringLiteral("Num_LDV"), QStringLiteral("Cliente"), QStringLiteral("Destinatario"),
                               QStringLiteral("Data_Emissione"), QStringLiteral("Peso"), QStringLiteral("Colli"),
                               QStringLiteral("Linea_1"), QStringLiteral("Linea_2")});
    QPalette sfondo = ListView->palette();
    sfondo.setColor(QPalette::Base, QColor(235, 235, 214));
    ListView->setPalette(sfondo);
    lista->addWidget(ListView, 1);
    cmdVisualizzaSped = nome(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this),
                             "cmdVisualizzaSped");
    cmdVisualizzaSped->setToolTip(QStringLiteral("Visualizza la spedizione selezionata"));
    lista->addWidget(cmdVisualizzaSped, 0, Qt::AlignTop);
    colonna->addLayout(lista, 1);

    cmdRicercaBorde = nome(new QPushButton(QStringLiteral("&Nuova Ricerca "), this), "cmdRicercaBorde");
    cmdStampa = nome(new QPushButton(QStringLiteral("&Stampa"), this), "cmdStampa");
    cmdEsci = nome(new QPushButton(QStringLiteral("&Esci"), this), "cmdEsci");
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {cmdRicercaBorde, cmdStampa, cmdEsci})
        pulsanti->addWidget(b);
    colonna->addLayout(pulsanti);

    StatusBar = nome(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    pnlModo = nome(new QLabel(StatusBar), "pnlModo");
    pnlPeso = nome(new QLabel(StatusBar), "pnlPeso");
    pnlSpedizioni = nome(new QLabel(StatusBar), "pnlSpedizioni");
    StatusBar->addWidget(pnlModo, 1);
    StatusBar->addWidget(pnlPeso, 1);
    StatusBar->addWidget(pnlSpedizioni, 1);
    colonna->addWidget(StatusBar);
    resize(780, 520);

    // The client code is checked on leaving its box, never refused; the sheet
    // number holds the focus until it is a number, while it is asked for.
    m_controlli = new ControlloCampi(this);
    m_controlli->aggiungi(txtCodiceCli, [this] {
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Controllo del cliente"), [this] { ControllaCliente(); });
        return true;
    });
    // The check refuses a non-number only while the box is in use; see the conditions in
    // txtRiferimento_Validate.
    m_controlli->aggiungi(txtRiferimento, [this] { return txtRiferimento_Validate(); },
                          ControlloCampi::SeFallisce::SelezionaTesto);
    // Closing is never held by a check.
    m_controlli->senzaControllo(cmdEsci);
    m_controlli->escSenzaControllo();
    // The filters let eventFilter see Enter and F12 before the boxes and the dialog do.
    txtCodiceCli->installEventFilter(this);
    txtRiferimento->installEventFilter(this);

    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmBorderaux::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmBorderaux::cmdData_Click);
    confine.collega(cmdAggiungi, &QPushButton::clicked, this, &frmBorderaux::CercaFoglioViaggio);
    // The row is remembered by index, not by pointer, because the items are destroyed whenever the
    // list is cleared; SvuotaLista sets the index back to -1.
    confine.collega(ListView, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *voce) {
        m_rigaSelezionata = ListView->indexOfTopLevelItem(voce);
        cmdVisualizzaSped->setEnabled(true);
    });
    confine.collega(cmdVisualizzaSped, &QPushButton::clicked, this, &frmBorderaux::cmdVisualizzaSped_Click);
    confine.collega(cmdRicercaBorde, &QPushButton::clicked, [this] { ImpostaStato(Inserimento, Iniziale); });
    confine.collega(cmdStampa, &QPushButton::clicked, this, &frmBorderaux::RistampaFoglio);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmBorderaux::close);
}

frmBorderaux::~frmBorderaux() = default;

void frmBorderaux::apri()
{
    // The date comes first because the sheet searches take their year from it.
    m_dataLavoro = Sistema::oggi();
    lblDataLav->setText(m_dataLavoro.toString(QStringLiteral("dd/MM/yyyy")));
    ImpostaStato(Inserimento, Iniziale);
}

// --- states -------------------------------------------------------------------------

void frmBorderaux::ImpostaStato(Modo modo, Stato stato)
{
    // The callers use three pairs: Inserimento with Iniziale, and Ricerca with ClienteScelto or
    // FoglioMostrato. The mode matters later too, since Cerca_ValoreDiRitorno ignores a choice
    // made outside Ricerca.
    m_modo = modo;
    m_stato = stato;
    pnlModo->setText(modo == Inserimento ? QStringLiteral("Inserimento borderau") : QStringLiteral("Ricerca borderau"));
    const bool iniziale = stato == Iniziale, cliente = stato == ClienteScelto, mostrato = stato == FoglioMostrato;
    // A state change moves the focus: the sheet number is no longer pending.
    m_controlli->dimentica();
    ListView->setEnabled(!iniziale);
    lblRiferimento->setText(iniziale ? QStringLiteral("Rif. numero:") : QStringLiteral("Foglio Viaggio n.:"));
    // The number box, its label, the hint and the button are visible only between choosing a
    // client and showing a sheet. The casts give the braced list a single element type, which the
    // loop needs.
    for (QWidget *w : {static_cast<QWidget *>(lblRiferimento), static_cast<QWidget *>(txtRiferimento),
                       static_cast<QWidget *>(lblF12), static_cast<QWidget *>(cmdAggiungi)})
        w->setVisible(cliente);
    cmdAggiungi->setText(iniziale ? QStringLiteral("Aggiungi spedizione") : QStringLiteral("Visualizza Foglio Viaggio"));
    cmdRicercaBorde->setEnabled(mostrato);
    cmdStampa->setEnabled(mostrato);
    // The title is changed only here and put back by PulisciSchermo, so it stays as it was when a
    // client is chosen.
    if (mostrato)
        fraBorderau->setTitle(QStringLiteral("Foglio Viaggio visualizzato"));
    // The screen is cleared before the last sheet is read. The read runs as a guarded operation of
    // its own, after the widgets have been set, so a database error does not leave the change of
    // state half done.
    if (iniziale) {
        PulisciSchermo();
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Lettura dell'ultimo foglio viaggio"),
                                                 [this] { MostraUltimoFoglio(); });
    }
}

void frmBorderaux::PulisciSchermo()
{
    // Client, list and typed number are forgotten, but the working date is kept for the next
    // search.
    barCliente->setCaption(QString());
    SvuotaLista();
    for (QLineEdit *t : {txtCodice, txtCodiceCli, txtRiferimento})
        t->clear();
    m_codiceCliente.clear();
    fraBorderau->setTitle(QStringLiteral("Ultimo Foglio Viaggio inserito"));
}

void frmBorderaux::MostraUltimoFoglio()
{
    // Emptied before the query, so if it fails or finds nothing no number from an earlier sheet
    // remains on show.
    advbarBorderau->setCaption(QString());
    advbarDataBorde->setCaption(QString());
    const auto ultimo = m_conn.esegui([](Connessione &c) { return LettureFogli::ultimoFoglio(c); });
    if (!ultimo)
        return;
    advbarBorderau->setCaption(QString::number(ultimo->numero));
    // A number of 0 is displayed without a date.
    if (ultimo->numero != 0)
        advbarDataBorde->setCaption(TestoCampo(ultimo->data));
}

void frmBorderaux::SvuotaLista()
{
    // Items, selection and totals are reset together: an index or a weight left from the previous
    // list would describe rows that no longer exist. The shipment button goes off with them, since
    // it needs a selected row.
    ListView->clear();
    m_rigaSelezionata = -1;
    m_conteggio = 0;
    m_peso = Decimale();
    pnlPeso->clear();
    pnlSpedizioni->clear();
    cmdVisualizzaSped->setEnabled(false);
}

void frmBorderaux::MostraTotali()
{
    pnlPeso->setText(QStringLiteral("Tot.peso: ") + TestoCampo(m_peso));
    pnlSpedizioni->setText(QStringLiteral("Tot.spedizioni inserite: ") + QString::number(m_conteggio));
}

// --- client and working date ------------------------------------------------------------

void frmBorderaux::ControllaCliente()
{
    // The list is emptied before any check, so shipments of the previous client do not stay beside
    // a new code. An empty box then ends quietly, and a wrong or unknown code ends with a message;
    // in these cases the state does not change.
    SvuotaLista();
    const QString testo = txtCodiceCli->text().trimmed();
    if (testo.isEmpty())
        return;
    const auto codice = intero(testo);
    if (!codice) {
        Messaggi::mostra(this, TestoClienteErrato, Titolo, Messaggi::Icona::Esclamazione);
        return;
    }
    // The code is stored in its plain numeric form: "00123" typed becomes "123".
    m_codiceCliente = QString::number(*codice);
    Connessione conn = m_contesto.connessioni().apri();
    const auto nome = LettureFogli::ragioneSocialeCliente(conn, *codice);
    if (!nome) {
        Messaggi::mostra(this, TestoClienteInesistente, Titolo, Messaggi::Icona::Informazione);
        return;
    }
    barCliente->setCaption(*nome);
    ImpostaStato(Ricerca, ClienteScelto);
}

void frmBorderaux::cmdCercaCliente_Click()
{
    SvuotaLista();
    const auto scelto =
        ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"), OpzioniRicerca::Spedizioni(), this);
    // Without a choice the method stops here: client and state are untouched, but the list has
    // already been emptied.
    if (!scelto)
        return;
    if (!scelto->eof() && !scelto->bof()) {
        const QString codice = (*scelto)[QStringLiteral("Codice")].testo();
        // The code used in the queries comes from field 1 of the chosen record, while the boxes
        // show its "Codice" column.
        m_codiceCliente = scelto->campo(1).testo();
        txtCodice->setText(codice);
        txtCodiceCli->setText(codice);
        barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
    }
    ImpostaStato(Ricerca, ClienteScelto);
}

void frmBorderaux::cmdData_Click()
{
    SvuotaLista();
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(m_dataLavoro);
    Dialoghi::esegui(calendario);
    // An invalid date leaves the working date as it was. The sheet searches use only its year, so
    // moving from 3 March to 9 May of one year does not change what they find.
    if (calendario.DataAttuale().isValid()) {
        m_dataLavoro = calendario.DataAttuale();
        lblDataLav->setText(m_dataLavoro.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// --- the sheet ----------------------------------------------------------------------

bool frmBorderaux::txtRiferimento_Validate()
{
    // Passes unless a client is chosen, the box is visible and its text is not a number. "12x" is
    // refused there, yet the same text passes once the box is hidden, so a box that cannot be seen
    // does not trap the focus.
    return m_stato != ClienteScelto || !txtRiferimento->isVisible() || intero(txtRiferimento->text()).has_value();
}

void frmBorderaux::CercaFoglioViaggio()
{
    // Checked again here because the button and Enter reach this method without relying on the
    // check made on leaving the box.
    const auto numero = intero(txtRiferimento->text());
    if (!numero) {
        txtRiferimento->setFocus(Qt::OtherFocusReason);
        txtRiferimento->selectAll();
        return;
    }
    const Recordset fogli = m_conn.esegui([&](Connessione &c) {
        return LettureFogli::fogliCliente(c, *numero, m_codiceCliente.toLongLong(), m_dataLavoro.year());
    });
    txtRiferimento->clear();
    // No match is not an error: the search window opens on the client's sheets of that year. With
    // several matches the first row is the one shown.
    if (fogli.vuoto()) {
        ApriRicerca();
        return;
    }
    VisualizzaBorderau(TestoCampo(fogli.valore(0, QStringLiteral("Num_Borderau"))),
                       TestoCampo(fogli.valore(0, QStringLiteral("Data_borderau"))));
}

void frmBorderaux::ApriRicerca()
{
    const auto [sql, valori] = LettureFogli::fogliPrecedenti(m_codiceCliente.toLongLong(), m_dataLavoro.year());
    // Held in a member so that the search window outlives this call, as its answer comes through a
    // signal. A new search destroys the one before it.
    m_cerca = std::make_unique<Pellinor>(this);
    m_cerca->setObjectName(QStringLiteral("Cerca"));
    m_cerca->setCaption(QStringLiteral("Selezione per riferimento spedizione"));
    m_cerca->setPercorsoDatabase(m_contesto.PercorsoDatabase);
    m_cerca->setSQL(sql, valori);
    // Connected before Mostra(), so that a choice cannot arrive unheard. qOverload selects the
    // ValoreDiRitorno that takes a list of strings.
    ConfineErrori::di(this).collega(m_cerca.get(), qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), this,
                                    &frmBorderaux::Cerca_ValoreDiRitorno);
    m_cerca->Mostra();
}

void frmBorderaux::Cerca_ValoreDiRitorno(const QStringList &valori)
{
    // A choice arriving after the window has gone back to Inserimento is dropped. value() gives an
    // empty string when an element is absent, which VisualizzaBorderau then treats as not found.
    if (m_modo == Ricerca)
        VisualizzaBorderau(valori.value(0), valori.value(1));
}

void frmBorderaux::VisualizzaBorderau(const QString &strNumBord, const QString &strDataBord)
{
    const auto numero = intero(strNumBord);
    const QDate data = CampoData::leggiData(strDataBord.trimmed());
    // Stays empty when number or date cannot be read, so bad input and a sheet without movements
    // share one message and leave the current state alone.
    Recordset movimenti;
    if (numero && data.isValid())
        movimenti = m_conn.esegui([&](Connessione &c) { return LettureFogli::movimentiPerNumero(c, *numero, data); });
    if (movimenti.vuoto()) {
        Messaggi::mostra(this, TestoNonTrovato, TitoloBorderau, Messaggi::Icona::Informazione);
        return;
    }
    // The reprint uses this key, not the sheet number shown on screen; it is taken from the first
    // row, as the rows belong to one sheet.
    m_chiaveFoglio = movimenti.valore(0, QStringLiteral("idborderau")).testo();
    ModuloPrincipale::RiempiListaDaRecordset(ListView, movimenti, m_conteggio, m_peso);
    ModuloPrincipale::AdattaColonneLista(ListView, true);
    // Only the Iniziale state clears the list, so it can be filled before this call. The captions
    // and totals are written afterwards to match it.
    ImpostaStato(Ricerca, FoglioMostrato);
    advbarBorderau->setCaption(strNumBord);
    advbarDataBorde->setCaption(strDataBord);
    MostraTotali();
}

void frmBorderaux::cmdVisualizzaSped_Click()
{
    // Nothing is opened unless the list has rows and one was clicked; -1 means none.
    if (ListView->topLevelItemCount() == 0 || m_rigaSelezionata < 0)
        return;
    const QTreeWidgetItem *voce = ListView->topLevelItem(m_rigaSelezionata);
    frmLdv::mostra(m_vista, this, voce->text(0), voce->text(3), m_conn.connessione());
    // Disabled until another click on a row, which is what enables it.
    cmdVisualizzaSped->setEnabled(false);
    cmdData->setFocus(Qt::OtherFocusReason);
}

void frmBorderaux::RistampaFoglio()
{
    const bool stampato = ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Stampa del foglio viaggio"), [this] {
        m_conn.esegui([this](Connessione &c) { FoglioViaggioAperto::ristampa(m_contesto, c, m_chiaveFoglio.toLongLong()); });
    });
    // Only a successful print returns to the initial state. After a failure the sheet and its key
    // remain, so the print can be tried again.
    if (stampato)
        ImpostaStato(Inserimento, Iniziale);
}

// --- window ---------------------------------------------------------------------------

bool frmBorderaux::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Returning false lets an event go on to its box; the keys handled below return true, which
    // ends their journey here. Without that, Enter would also reach the dialog and could press its
    // default button.
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<QKeyEvent *>(evento)->key();
    if (oggetto == txtCodiceCli && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Controllo del cliente"), [this] { ControllaCliente(); });
        return true;
    }
    // F12 goes straight to the list of the client's sheets, with no number needed, whereas Enter
    // below looks up the number typed.
    if (oggetto == txtRiferimento && tasto == Qt::Key_F12) {
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Ricerca dei fogli viaggio"), [this] { ApriRicerca(); });
        return true;
    }
    if (oggetto == txtRiferimento && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Ricerca del foglio viaggio"),
                                                 [this] { CercaFoglioViaggio(); });
        return true;
    }
    return false;
}

} // namespace spedizioni
