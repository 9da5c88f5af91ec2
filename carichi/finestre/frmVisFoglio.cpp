/*
 * Edits one travel sheet: its header, its carriers and its movements. Opening creates a
 * ModificaFoglio in the shared library object, and the carrier and movement lists are read through
 * its connection. Carrier and movement changes are passed to it as they are made, whereas header
 * edits stay in the fields until Save writes them and confirms the lot. Closing without saving
 * drops the ModificaFoglio and with it what was pending. The key must be set before apri, and the
 * static mostra takes care of that order.
 */
#include "frmVisFoglio.h"

#include "Errore.h"
#include "FoglioViaggioAperto.h"
#include "LettureCarichi.h"
#include "LibreriaCarichi.h"
#include "ValoriDigitati.h"
#include "frmElencoVettori.h"
#include "frmInsSpedizioni.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/ListeRecordset.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"
#include "ui/frmLdv.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace carichi {

namespace {

// Used only as the title of the message about a sheet with no movements; the other messages here
// use TitoloCarichi.
const QString TitoloBorderau = QStringLiteral("Gestione Borderau");

// Columns of the carrier list, as the view names them.
enum ColonnaVettore { VIdFoglio, VVettore, VRagioneSociale, VLinea, VSequenza };
// Columns of the movement list, as the query names them.
enum ColonnaMovimento { MNumero, MCliente, MLuogoScarico, MData, MPeso, MColli, MPallett, MLinea };

// Makes a tree widget behave as a flat table: no expanders, and selection and focus cover the
// whole row.
QTreeWidget *lista(QWidget *padre, const QString &nome, const QStringList &intestazioni)
{
    auto *l = new QTreeWidget(padre);
    l->setObjectName(nome);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(intestazioni);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setAllColumnsShowFocus(true);
    return l;
}

QLineEdit *campo(QWidget *padre, const QString &nome)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nome);
    return c;
}

QPushButton *pulsante(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(nome);
    return p;
}

// Returns true only for an explicit Yes, so whatever else closes the question counts as a refusal.
bool chiedi(QWidget *finestra, const QString &domanda)
{
    return Messaggi::mostra(finestra, domanda, TitoloCarichi, Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo) ==
           Messaggi::Risposta::Si;
}

} // namespace

// Lays out the controls and connects them, leaving the fields empty and the commands that need
// data disabled until apri and the user's actions enable them.
frmVisFoglio::frmVisFoglio(LibreriaCarichi &libreria, QWidget *parent)
    : FinestraFoglioViaggio(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmVisFoglio"));
    setWindowTitle(QStringLiteral("Foglio Viaggio"));
    setAttribute(Qt::WA_DeleteOnClose);

    barFoglioV = new AdvancedBar(this);
    barFoglioV->setObjectName(QStringLiteral("barFoglioV"));
    barDataBorde = new AdvancedBar(this);
    barDataBorde->setObjectName(QStringLiteral("barDataBorde"));

    txtDataImbarco = new CampoData(this);
    txtDataImbarco->setObjectName(QStringLiteral("txtDataImbarco"));
    txtImbarco = campo(this, QStringLiteral("txtImbarco"));
    txtDataSbarco = new CampoData(this);
    txtDataSbarco->setObjectName(QStringLiteral("txtDataSbarco"));
    txtSbarco = campo(this, QStringLiteral("txtSbarco"));
    txtImporto = campo(this, QStringLiteral("txtImporto"));
    txtImporto->setToolTip(
        QStringLiteral("Indica il prezzo da  pagare alla ditta che effettua il trasporto (padroncino)"));
    txtAutista = campo(this, QStringLiteral("txtAutista"));
    txtTarga = campo(this, QStringLiteral("txtTarga"));
    txtCassaMobile = campo(this, QStringLiteral("txtCassaMobile"));
    txtCentroScarico = campo(this, QStringLiteral("txtCentroScarico"));
    txtTargaRimorchio = campo(this, QStringLiteral("txtTargaRimorchio"));

    auto *testata = new QGridLayout;
    testata->addWidget(new QLabel(QStringLiteral(" Numero:"), this), 0, 0);
    testata->addWidget(barFoglioV, 0, 1);
    testata->addWidget(new QLabel(QStringLiteral("data :"), this), 0, 2);
    testata->addWidget(barDataBorde, 0, 3);
    const std::pair<QString, QWidget *> campi[] = {
        {QStringLiteral("Data Imbarco :"), txtDataImbarco},
        {QStringLiteral("Luogo Imbarco :"), txtImbarco},
        {QStringLiteral("Data Arrivo :"), txtDataSbarco},
        {QStringLiteral("Luogo Arrivo :"), txtSbarco},
        {QStringLiteral("Costo del trasporto :"), txtImporto},
        {QStringLiteral("Autista :"), txtAutista},
        {QStringLiteral("Targa Motrice :"), txtTarga},
        {QStringLiteral("Cassa Mobile/container :"), txtCassaMobile},
        {QStringLiteral("Centro di scarico :"), txtCentroScarico},
        {QStringLiteral("Targa Rimorchio :"), txtTargaRimorchio},
    };
    // Places the fields two per row below the number and date. Autista, at position 5, gets row 1
    // + 5 / 2 = 3 and column (5 % 2) * 2 = 2, so its label sits in column 2 and its field in
    // column 3. Adding a field to the array shifts the ones after it.
    int posizione = 0;
    for (const auto &[etichetta, controllo] : campi) {
        auto *l = new QLabel(etichetta, this);
        l->setBuddy(controllo);
        const int riga = 1 + posizione / 2;
        const int colonna = (posizione % 2) * 2;
        testata->addWidget(l, riga, colonna);
        testata->addWidget(controllo, riga, colonna + 1);
        ++posizione;
    }

    auto *fraVettori = new QGroupBox(this);
    fraVettori->setObjectName(QStringLiteral("fraVettori"));
    listaVettori = lista(fraVettori, QStringLiteral("listaVettori"),
                         {QStringLiteral("IdFoglioViaggio"), QStringLiteral("Vettore"), QStringLiteral("RagioneSociale"),
                          QStringLiteral("Linea"), QStringLiteral("SequenzaVettore")});
    cmdAggiungiVett = pulsante(fraVettori, QStringLiteral("cmdAggiungiVett"), QStringLiteral("&Aggiungi"));
    cmdModificaVett = pulsante(fraVettori, QStringLiteral("cmdModificaVett"), QStringLiteral("&Modifica"));
    cmdEliminaVett = pulsante(fraVettori, QStringLiteral("cmdEliminaVett"), QStringLiteral("&Elimina"));
    auto *layoutVettori = new QGridLayout(fraVettori);
    auto *etichettaVettori = new QLabel(QStringLiteral("Vettori :"), fraVettori);
    etichettaVettori->setBuddy(listaVettori);
    layoutVettori->addWidget(etichettaVettori, 0, 0);
    layoutVettori->addWidget(listaVettori, 1, 0, 3, 1);
    layoutVettori->addWidget(cmdAggiungiVett, 1, 1);
    layoutVettori->addWidget(cmdModificaVett, 2, 1);
    layoutVettori->addWidget(cmdEliminaVett, 3, 1);

    auto *fraMovimenti = new QGroupBox(QStringLiteral("Movimenti"), this);
    fraMovimenti->setObjectName(QStringLiteral("fraMovimenti"));
    ListView = lista(fraMovimenti, QStringLiteral("ListView"),
                     {QStringLiteral("Num_LDV"), QStringLiteral("Cliente"), QStringLiteral("Luogo_Scarico"),
                      QStringLiteral("Data_Emissione"), QStringLiteral("Peso"), QStringLiteral("Colli"),
                      QStringLiteral("Pallett"), QStringLiteral("Linea")});
    cmdInserisciSped = pulsante(fraMovimenti, QStringLiteral("cmdInserisciSped"), QStringLiteral("+"));
    cmdInserisciSped->setToolTip(QStringLiteral("inserisci nuova spedizione "));
    cmdVisualizzaSped = pulsante(fraMovimenti, QStringLiteral("cmdVisualizzaSped"), QStringLiteral("..."));
    cmdVisualizzaSped->setToolTip(QStringLiteral("Visualizza/ modifica la spedizione selezionata"));
    cmdEliminaSped = pulsante(fraMovimenti, QStringLiteral("cmdEliminaSped"), QStringLiteral("-"));
    auto *layoutMovimenti = new QGridLayout(fraMovimenti);
    layoutMovimenti->addWidget(ListView, 0, 0, 4, 1);
    layoutMovimenti->addWidget(cmdInserisciSped, 0, 1);
    layoutMovimenti->addWidget(cmdVisualizzaSped, 1, 1);
    layoutMovimenti->addWidget(cmdEliminaSped, 2, 1);

    cmdSalva = pulsante(this, QStringLiteral("cmdSalva"), QStringLiteral("&Salva"));
    cmdStampa = pulsante(this, QStringLiteral("cmdStampa"), QStringLiteral("S&tampa"));
    cmdElimina = pulsante(this, QStringLiteral("cmdElimina"), QStringLiteral("&Elimina"));
    cmdEsci = pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("&Esci"));
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    for (QPushButton *p : {cmdSalva, cmdStampa, cmdElimina, cmdEsci})
        comandi->addWidget(p);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testata);
    layout->addWidget(fraVettori);
    layout->addWidget(fraMovimenti, 1);
    layout->addLayout(comandi);
    resize(860, 640);

    // Save waits for a first change and Delete for apri, which knows whether deletion was disabled
    // by the opener. The movement buttons wait for a click on a row.
    cmdSalva->setEnabled(false);
    cmdElimina->setEnabled(false);
    abilitaSpedizione(false);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    // textEdited is emitted for the user's typing and not for setText, so filling the fields from
    // the database does not count as an edit. The casts give the list a single element type.
    for (QLineEdit *c : {static_cast<QLineEdit *>(txtDataImbarco), txtImbarco,
                         static_cast<QLineEdit *>(txtDataSbarco), txtSbarco, txtImporto, txtAutista, txtTarga,
                         txtCassaMobile, txtCentroScarico, txtTargaRimorchio})
        confine.collega(c, &QLineEdit::textEdited, this, &frmVisFoglio::testataCambiata);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmVisFoglio::cmdSalva_Click);
    confine.collega(cmdStampa, &QPushButton::clicked, this, &frmVisFoglio::cmdStampa_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmVisFoglio::cmdElimina_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
    confine.collega(cmdAggiungiVett, &QPushButton::clicked, this, &frmVisFoglio::cmdAggiungiVett_Click);
    confine.collega(cmdModificaVett, &QPushButton::clicked, this, &frmVisFoglio::cmdModificaVett_Click);
    confine.collega(cmdEliminaVett, &QPushButton::clicked, this, &frmVisFoglio::cmdEliminaVett_Click);
    // Stores the position of the clicked row, which Modify and the picker's result use later to
    // find the carrier again.
    confine.collega(listaVettori, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *riga) {
        m_vettoreSelezionato = listaVettori->indexOfTopLevelItem(riga);
    });
    confine.collega(ListView, &QTreeWidget::itemClicked, this, &frmVisFoglio::ListView_Click);
    confine.collega(cmdInserisciSped, &QPushButton::clicked, this, &frmVisFoglio::cmdInserisciSped_Click);
    confine.collega(cmdVisualizzaSped, &QPushButton::clicked, this, &frmVisFoglio::cmdVisualizzaSped_Click);
    confine.collega(cmdEliminaSped, &QPushButton::clicked, this, &frmVisFoglio::cmdEliminaSped_Click);
}

frmVisFoglio::~frmVisFoglio()
{
    // A window deleted without being closed still leaves nothing pending.
    try {
        // An exception leaving a destructor would end the program, so a failure here is swallowed.
        // After a normal close this call does nothing.
        chiudiTransazione();
    } catch (...) {
    }
}

// Single access point to the editing object. It is gone once the sheet is saved or the window
// closed, and a handler that runs after that gets an error instead of a null dereference.
ModificaFoglio &frmVisFoglio::modifica() const
{
    if (!m_libreria.modifica)
        throw Errore(NumeroErrore::OggettoChiuso, QStringLiteral("frmVisFoglio"),
                     QStringLiteral("La connessione di modifica del foglio viaggio è chiusa."));
    return *m_libreria.modifica;
}

qint64 frmVisFoglio::chiave() const
{
    // A key that is empty or not a number converts to 0.
    return IdFoglio().toLongLong();
}

// Loads the window for the key already set. The order matters: the editing object must exist
// before the carriers and movements are loaded, because both reads go through its connection.
void frmVisFoglio::apri()
{
    m_sceltaVettore = SceltaVettore::Modifica;
    m_libreria.modifica = std::make_unique<ModificaFoglio>(m_libreria.contesto().connessioni(), chiave());
    caricaTestata();
    {
        // The block limits this connection to the one read of the branch, which is later handed to
        // the new shipment dialog.
        Connessione conn = m_libreria.contesto().connessioni().apri();
        m_filiale = LettureCarichi::filiale(conn);
    }
    caricaVettori();
    caricaMovimenti();
    cmdElimina->setEnabled(!m_disabilitaElimina);
}

// Shows the editor for a sheet through the library's window opener, passing nuova on to it. The
// lambda holds the steps for building a window.
frmVisFoglio *frmVisFoglio::mostra(LibreriaCarichi &libreria, const QString &idFoglio, bool *nuova,
                                   bool disabilitaElimina)
{
    return libreria.apri<frmVisFoglio>(
        [&libreria, &idFoglio, disabilitaElimina] {
            // The unique_ptr owns the window until everything has loaded. If apri throws, the
            // window is destroyed and its destructor releases the editing object; on success
            // release hands the pointer to the opener.
            auto finestra = std::make_unique<frmVisFoglio>(libreria);
            finestra->setDisabilitaCmdElimina(disabilitaElimina);
            finestra->setIdFoglio(idFoglio);
            finestra->apri();
            return finestra.release();
        },
        nuova);
}

// Fills the header from the stored sheet. When no row is found every field is blanked, which is
// what cmdElimina_Click relies on after a deletion.
void frmVisFoglio::caricaTestata()
{
    // What is stored: read apart from the editing transaction.
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const Recordset rs = LettureCarichi::testata(conn, chiave());
    auto valore = [&rs](const QString &colonna) {
        return rs.vuoto() ? QString() : TestoCampo(rs.valore(0, colonna));
    };
    barFoglioV->setCaption(valore(QStringLiteral("Nbord")));
    barDataBorde->setCaption(valore(QStringLiteral("DataBord")));
    txtDataImbarco->impostaTesto(valore(QStringLiteral("DataImbarco")));
    txtImbarco->setText(valore(QStringLiteral("LuogoImbarco")));
    txtDataSbarco->impostaTesto(valore(QStringLiteral("DataSbarco")));
    txtSbarco->setText(valore(QStringLiteral("LuogoSbarco")));
    txtImporto->setText(rs.vuoto() ? QString()
                                   : rs.valore(0, QStringLiteral("costo")).decimale().testoItaliano(2, false));
    txtAutista->setText(valore(QStringLiteral("Autista")));
    txtTarga->setText(valore(QStringLiteral("targaMotrice")));
    txtCassaMobile->setText(valore(QStringLiteral("CassaMobile")));
    txtCentroScarico->setText(valore(QStringLiteral("Corrispondente")));
    txtTargaRimorchio->setText(valore(QStringLiteral("TargaRimorchio")));
    // The fields now match what is stored, so Save has no header to write until the user types.
    m_testataCambiata = false;
}

// Reads the carriers on the editing connection, so the list comes from the same transaction that
// receives the changes.
void frmVisFoglio::caricaVettori()
{
    listaVettori->clear();
    Recordset rs = FoglioViaggioAperto::vettori(modifica().connessione(), chiave());
    if (!rs.vuoto()) {
        ListeRecordset::RiempiListaDaCampi(listaVettori, rs, 0);
        ModuloPrincipale::AdattaColonneLista(listaVettori, true);
        // The sheet key is the same for each row of this list, so its column is hidden when there
        // are rows. The empty list shows it again.
        listaVettori->setColumnHidden(VIdFoglio, true);
    } else {
        listaVettori->setColumnHidden(VIdFoglio, false);
    }
    // This count supplies the sequence number of the next carrier: with two rows loaded, the next
    // one added becomes number 3.
    m_numeroVettori = listaVettori->topLevelItemCount();
    // The rows were replaced, so an old position could point at a different carrier; -1 means none
    // is selected.
    m_vettoreSelezionato = -1;
}

// Reloads the movements on the editing connection and forgets the selected one, since its position
// belonged to the old rows.
void frmVisFoglio::caricaMovimenti()
{
    ListView->clear();
    m_spedizioneSelezionata = -1;
    Recordset rs = FoglioViaggioAperto::movimenti(modifica().connessione(), chiave());
    if (rs.vuoto()) {
        // A sheet without movements is a normal case: the user is told, the list stays empty and
        // the opening goes on.
        Messaggi::mostra(this, TestoNessunMovimento, TitoloBorderau, Messaggi::Icona::Informazione);
        return;
    }
    ListeRecordset::RiempiEAdattaLista(rs, ListView);
}

void frmVisFoglio::abilitaSalva()
{
    cmdSalva->setEnabled(true);
}

void frmVisFoglio::testataCambiata()
{
    // Kept apart from the Save button's state, because carrier and movement changes enable Save
    // too but need no header update.
    m_testataCambiata = true;
    abilitaSalva();
}

// Viewing and deleting act on the selected movement, so the two buttons are switched together.
void frmVisFoglio::abilitaSpedizione(bool abilita)
{
    cmdVisualizzaSped->setEnabled(abilita);
    cmdEliminaSped->setEnabled(abilita);
}

// --- sheet commands -------------------------------------------------------------------

void frmVisFoglio::cmdSalva_Click()
{
    ModificaFoglio &m = modifica();
    // Without a live transaction there is nothing to confirm, so the command is refused and the
    // window stays open.
    if (!m.viva()) {
        Messaggi::mostra(this, TestoComandoRifiutato, TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    // Carrier and movement changes have already gone to the editing object; only the header is
    // still waiting in the fields.
    if (m_testataCambiata) {
        // Every value is read before anything is written: a refused one keeps the transaction.
        const QDate imbarco = txtDataImbarco->data();
        const QDate sbarco = txtDataSbarco->data();
        // An empty date is accepted. Text that is not a date puts the focus on its field and
        // throws before the update, so the user can correct it and save again.
        for (CampoData *c : {txtDataImbarco, txtDataSbarco})
            if (!c->vuoto() && !c->data().isValid()) {
                c->setFocus(Qt::OtherFocusReason);
                throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("frmVisFoglio"),
                             QStringLiteral("Inserire una data valida."));
            }
        const Decimale costo =
            ValoriDigitati::numero(QStringLiteral("Costo del trasporto"), txtImporto->text(), true, 2);
        const qint64 corrispondente =
            ValoriDigitati::intero(QStringLiteral("Centro di scarico"), txtCentroScarico->text(), true);
        // Names and values pair by position, ten of each, so a column added to one list needs its
        // value at the same place in the other.
        m.modificaTestata({QStringLiteral("DataImbarco"), QStringLiteral("LuogoImbarco"), QStringLiteral("DataSbarco"),
                           QStringLiteral("LuogoSbarco"), QStringLiteral("costo"), QStringLiteral("Autista"),
                           QStringLiteral("targaMotrice"), QStringLiteral("CassaMobile"),
                           QStringLiteral("Corrispondente"), QStringLiteral("TargaRimorchio")},
                          {imbarco, txtImbarco->text(), sbarco, txtSbarco->text(), costo, txtAutista->text(),
                           txtTarga->text(), txtCassaMobile->text(), corrispondente, txtTargaRimorchio->text()});
    }
    // The confirmation comes before the editing object is released, because releasing it first
    // would roll the changes back.
    m.conferma();
    m_libreria.modifica.reset();
    // The sheet is saved: a failed print closes the window all the same.
    try {
        // The print reads through a connection of its own, so it has to follow the confirmation to
        // find the saved values.
        ristampa();
    } catch (...) {
        // The window closes first and the error is then passed on, so the failed print is still
        // reported.
        close();
        throw;
    }
    close();
}

void frmVisFoglio::cmdStampa_Click()
{
    ristampa();
}

// Prints from a new connection, apart from the editing transaction. Used both by the Print button
// and after a save.
void frmVisFoglio::ristampa()
{
    Connessione conn = m_libreria.contesto().connessioni().apri();
    FoglioViaggioAperto::ristampa(m_libreria.contesto(), conn, chiave());
}

void frmVisFoglio::cmdElimina_Click()
{
    ModificaFoglio &m = modifica();
    // Runs before the question, so the editing object has been reopened even when the user then
    // answers No.
    m.riapri();
    if (!chiedi(this, QStringLiteral("Eliminare il foglio viaggio %1 del %2?")
                          .arg(barFoglioV->Caption(), barDataBorde->Caption())))
        return;
    try {
        m.eliminaFoglio();
    } catch (...) {
        // The failure is reported here and the window stays open with its contents, because the
        // steps below assume the sheet is gone.
        ConfineErrori::di(this).segnalaCorrente(TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    ListView->clear();
    // Reading the header again finds no row for a deleted sheet, so the fields go blank behind the
    // message.
    caricaTestata();
    Messaggi::mostra(this, TestoEliminato, TitoloCarichi, Messaggi::Icona::Informazione);
    close();
}

// --- carriers -------------------------------------------------------------------------

void frmVisFoglio::cmdAggiungiVett_Click()
{
    // The picker answers later through its signal, so the kind of request is remembered here for
    // frmElencoVettori_Uscita.
    m_sceltaVettore = SceltaVettore::Aggiungi;
    // An invalid QVariant means there is no carrier to preselect.
    apriElencoVettori(QVariant());
}

void frmVisFoglio::cmdModificaVett_Click()
{
    m_sceltaVettore = SceltaVettore::Modifica;
    // With no selection the position is -1, for which topLevelItem returns null, and the command
    // ends without opening the picker.
    QTreeWidgetItem *riga = listaVettori->topLevelItem(m_vettoreSelezionato);
    if (!riga)
        return;
    apriElencoVettori(QStringList{riga->text(VVettore), riga->text(VRagioneSociale), riga->text(VLinea)});
}

void frmVisFoglio::apriElencoVettori(const QVariant &preset)
{
    // One picker at a time: a new opening replaces the one still up.
    if (m_elencoVettori)
        m_elencoVettori->close();
    auto *elenco = new frmElencoVettori(m_libreria.contesto(), this);
    elenco->setWindowFlag(Qt::Window);
    m_elencoVettori = elenco;
    // The preset is set before apri, so it is already in place when the picker does its opening
    // work.
    elenco->setVettoreLinea(preset);
    elenco->apri();
    ConfineErrori::di(this).collega(elenco, &frmElencoVettori::Uscita, this, &frmVisFoglio::frmElencoVettori_Uscita);
    // The picker is shown without blocking; control returns at once and the choice arrives through
    // Uscita.
    elenco->show();
    elenco->raise();
    elenco->activateWindow();
}

// Applies the picker's choice, as code, name and line in that order, to the list and to the
// editing object. An invalid value means nothing was chosen and changes nothing.
void frmVisFoglio::frmElencoVettori_Uscita(const QVariant &valore)
{
    m_elencoVettori = nullptr;
    if (!valore.isValid())
        return;
    abilitaSalva();
    ModificaFoglio &m = modifica();
    if (!m.viva()) {
        Messaggi::mostra(this, TestoRisultatoRifiutato, TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    const QStringList scelta = valore.toStringList();
    const qint64 vettore = scelta.value(0).toLongLong();
    if (m_sceltaVettore == SceltaVettore::Aggiungi) {
        // The counter goes up before use, so it is the new carrier's sequence: from 2 carriers it
        // becomes 3, both in the row and in the stored record.
        ++m_numeroVettori;
        // Constructing the item with the list as parent appends it and gives the list its
        // ownership.
        new QTreeWidgetItem(listaVettori, {IdFoglio(), scelta.value(0), scelta.value(1), scelta.value(2),
                                           QString::number(m_numeroVettori)});
        m.aggiungiVettore(vettore, scelta.value(2), m_numeroVettori);
        return;
    }
    QTreeWidgetItem *riga = listaVettori->topLevelItem(m_vettoreSelezionato);
    if (!riga)
        return;
    // The old code and line tell the editing object which carrier to change, so they are read
    // before the row is overwritten.
    const qint64 vecchio = riga->text(VVettore).toLongLong();
    const QString vecchiaLinea = riga->text(VLinea);
    riga->setText(VVettore, scelta.value(0));
    riga->setText(VRagioneSociale, scelta.value(1));
    riga->setText(VLinea, scelta.value(2));
    m.modificaVettore(vecchio, vecchiaLinea, vettore, scelta.value(2));
}

// Removes the last carrier whichever row is selected, so the counter can simply go down by one and
// no other row needs a new sequence number.
void frmVisFoglio::cmdEliminaVett_Click()
{
    if (!chiedi(this, QStringLiteral("eliminare l'ultimo vettore della lista?")))
        return;
    ModificaFoglio &m = modifica();
    if (!m.viva()) {
        Messaggi::mostra(this, TestoComandoRifiutato, TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    const int ultima = listaVettori->topLevelItemCount() - 1;
    if (ultima < 0)
        return;
    // Save is enabled whatever the outcome.
    abilitaSalva();
    QTreeWidgetItem *riga = listaVettori->topLevelItem(ultima);
    // The editing object goes first: if it throws, the row and the counter are still as they were.
    m.eliminaVettore(riga->text(VVettore).toLongLong(), riga->text(VLinea));
    // Deleting the item also takes it out of the list, so the count read below is already the new
    // one.
    delete riga;
    --m_numeroVettori;
    // A selection on the removed row is dropped: with three rows and position 2 selected, the
    // count falls to 2 and the position becomes -1.
    if (m_vettoreSelezionato >= listaVettori->topLevelItemCount())
        m_vettoreSelezionato = -1;
}

// --- movements ------------------------------------------------------------------------

void frmVisFoglio::ListView_Click(QTreeWidgetItem *riga)
{
    // The position is kept for the view and delete commands, and the two buttons follow it.
    m_spedizioneSelezionata = ListView->indexOfTopLevelItem(riga);
    abilitaSpedizione(m_spedizioneSelezionata >= 0);
}

void frmVisFoglio::cmdInserisciSped_Click()
{
    // The dialog writes on the editing connection whether or not its
    // transaction is alive; the row is listed all the same.
    frmInsSpedizioni dialogo(m_libreria, this);
    // DatiVari carries data both ways: here the branch, the sheet key and the sheet date go in,
    // and after the dialog ends the new movement comes out.
    dialogo.setDatiVari(QStringList{m_filiale, IdFoglio(), barDataBorde->Caption()});
    dialogo.apri();
    Dialoghi::esegui(dialogo);
    const QVariant dati = dialogo.DatiVari();
    if (!dati.isValid())
        return;
    const QStringList testi = dati.toStringList();
    // The client as its name: what follows the last "-".
    const QString cliente = testi.value(1);
    // "12 - Cliente" has its last dash at 3, so the text from 4 on, trimmed, gives "Cliente".
    // Without a dash lastIndexOf returns -1 and the whole text is kept.
    const QString nome = cliente.mid(cliente.lastIndexOf(u'-') + 1).trimmed();
    // The texts follow the order of ColonnaMovimento, from number to line; only the client is
    // reworked.
    new QTreeWidgetItem(ListView, {testi.value(0), nome, testi.value(2), testi.value(3), testi.value(4),
                                   testi.value(5), testi.value(6), testi.value(7)});
    abilitaSalva();
}

void frmVisFoglio::cmdVisualizzaSped_Click()
{
    QTreeWidgetItem *riga = ListView->topLevelItem(m_spedizioneSelezionata);
    if (!riga)
        return;
    // One movement at a time: an open window comes to the front as it is,
    // keeping the movement it was opened on.
    const bool aperta = m_movimento && m_movimento->isVisible();
    // The window works on the editing connection, which is why closeEvent destroys it before that
    // connection is closed.
    frmLdv *vista = frmLdv::mostra(m_movimento, this, riga->text(MNumero), riga->text(MData),
                                   modifica().connessione(), true);
    // Only a newly opened movement replaces the remembered number and date. Doing it for a window
    // already up would apply its result to another row, and a second connection would apply it
    // twice.
    if (!aperta) {
        m_numeroMovimento = riga->text(MNumero);
        m_dataMovimento = riga->text(MData);
        ConfineErrori::di(this).collega(vista, &frmLdv::Uscita, this, &frmVisFoglio::frmLdv_Uscita);
    }
    // The buttons stay off until a movement is clicked again.
    abilitaSpedizione(false);
}

// Takes the values handed back by the movement window into the list and the editing object. An
// invalid value means there is nothing to apply.
void frmVisFoglio::frmLdv_Uscita(const QVariant &valori)
{
    if (!valori.isValid())
        return;
    ModificaFoglio &m = modifica();
    if (!m.viva()) {
        Messaggi::mostra(this, TestoRisultatoRifiutato, TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    const QStringList testi = valori.toStringList();
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *riga = ListView->topLevelItem(i);
        // The row is found again by number and date, not by the selection, which may have moved
        // while the window was open.
        if (riga->text(MNumero) != m_numeroMovimento || riga->text(MData) != m_dataMovimento)
            continue;
        // The positions are those of the list handed back by the movement window: 0 for the
        // unloading place, 5 for the line, 9 for weight, 10 for packages and 17 for pallets. A
        // missing position gives an empty text.
        riga->setText(MLuogoScarico, testi.value(0));
        riga->setText(MPeso, testi.value(9));
        riga->setText(MColli, testi.value(10));
        riga->setText(MPallett, testi.value(17));
        riga->setText(MLinea, testi.value(5));
    }
    // The date goes from its displayed text back to a date, as number and date together identify
    // the movement.
    m.modificaMovimento(m_numeroMovimento.toLongLong(), CampoData::leggiData(m_dataMovimento), testi);
    abilitaSalva();
}

void frmVisFoglio::cmdEliminaSped_Click()
{
    if (!chiedi(this, QStringLiteral("eliminare la spedizione selezionata?")))
        return;
    ModificaFoglio &m = modifica();
    if (!m.viva()) {
        Messaggi::mostra(this, TestoComandoRifiutato, TitoloCarichi, Messaggi::Icona::Critica);
        return;
    }
    QTreeWidgetItem *riga = ListView->topLevelItem(m_spedizioneSelezionata);
    if (!riga)
        return;
    // Save is enabled whatever the outcome.
    abilitaSalva();
    // The selection is cleared before the deletion, so no position is left pointing at a row that
    // is about to go; riga still holds the item itself.
    m_spedizioneSelezionata = -1;
    abilitaSpedizione(false);
    // The number and date come from the row, so the item can only be deleted after this call. If
    // the call throws, the row stays listed.
    m.eliminaMovimento(riga->text(MNumero).toLongLong(), CampoData::leggiData(riga->text(MData)));
    delete riga;
}

// --- closing --------------------------------------------------------------------------

void frmVisFoglio::chiudiTransazione()
{
    // Rolls back a transaction still alive and closes the editing connection.
    if (!m_chiusa)
        m_libreria.modifica.reset();
}

void frmVisFoglio::closeEvent(QCloseEvent *e)
{
    // The closing work runs once: a second close event is just accepted, and Uscita is not
    // announced again.
    if (!m_chiusa) {
        if (m_elencoVettori)
            m_elencoVettori->close();
        // The movement window goes without handing anything back.
        delete m_movimento.data();
        ConfineErrori::di(this).esegui([this] { chiudiTransazione(); });
        // Set only after chiudiTransazione, which does nothing once the flag is true. From here on
        // the destructor leaves m_libreria.modifica alone, since by then it may belong to another
        // editor.
        m_chiusa = true;
        // Announced last, so listeners run after the closing steps; the search window closes
        // itself on this signal.
        emit Uscita();
    }
    e->accept();
}

} // namespace carichi
