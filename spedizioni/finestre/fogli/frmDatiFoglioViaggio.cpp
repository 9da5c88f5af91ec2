/*
 * Collects a travel sheet's header and carriers in a modal dialog, over two work tables whose
 * names come from the workstation's ini file. The first show prepares the tables, takes the
 * provisional number and fills the lists. From then on the header lives in the widgets until the
 * save, while carrier rows are written as soon as they are added, deleted or completed, and the
 * grid is read back after such a write. A carrier's position, counted from 1, is the key the grid
 * and the table share. The two lists are enabled by adding a row and disabled once that row has
 * both its values or a row is deleted.
 */
#include "fogli/frmDatiFoglioViaggio.h"

#include "db/Connessione.h"
#include "fogli/TestataFoglio.h"
#include "ui/AdvancedBar.h"
#include "ui/CTextBoxNum.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/GrigliaScelta.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace spedizioni {

namespace {

// The object name lets findChild and style sheets reach the field; the parent owns it.
QLineEdit *casella(QWidget *padre, const char *nome)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The label is the sole store of the sheet's date, so this format must match the one Apri and
// cmdCambia_Click write. On a mismatch fromString gives an invalid QDate, which cmdSalva_Click
// would pass on without a message.
QDate dataEtichetta(const QLabel *l)
{
    return QDate::fromString(l->text(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Builds and connects the widgets without opening a connection; the queries wait for the first
// show. The context is held by reference, so it must outlive the dialog.
frmDatiFoglioViaggio::frmDatiFoglioViaggio(const ContestoLibreria &contesto, QWidget *parent)
    : QDialog(parent),
      m_contesto(contesto),
      m_tabelle(SalvataggioFoglio::Tabelle::diPostazione(contesto.PercorsoFileIni))
{
    setObjectName(QStringLiteral("frmDatiFoglioViaggio"));
    setWindowTitle(QStringLiteral("Richiesta Parametri Foglio Viaggio"));
    auto &confine = ConfineErrori::di(this).impostaTitolo(Titolo);
    m_controlli = new ControlloCampi(this);

    lblDataLav = new QLabel(this);
    lblDataLav->setObjectName(QStringLiteral("lblDataLav"));
    cmdCambia = new QPushButton(QStringLiteral("Cambia"), this);
    cmdCambia->setObjectName(QStringLiteral("cmdCambia"));
    txtTarga = casella(this, "txtTarga");
    txtTargaRimorchio = casella(this, "txtTargaRimorchio");
    txtCassaMobile = casella(this, "txtCassaMobile");
    txtCentroScarico = casella(this, "txtCentroScarico");
    txtCentroScarico->setPlaceholderText(QStringLiteral("F12 - Ricerca"));
    barScarico = new AdvancedBar(this);
    barScarico->setObjectName(QStringLiteral("barScarico"));
    txtAutista = casella(this, "txtAutista");
    txtImporto = casella(this, "txtImporto");
    txtImporto->setToolTip(QStringLiteral("Indica il prezzo da  pagare alla ditta che effettua il trasporto (padroncino)"));
    // Works on txtImporto from outside, as a separate object. The text it formats is parsed again
    // by Decimale::daTestoItaliano at the save, so format and parser have to agree.
    m_importo = new CTextBoxNum(this);
    m_importo->Decimali = true;
    m_importo->Formato = QStringLiteral("#,##0.00");
    m_importo->SelezionaTutto = true;
    m_importo->setTextBox(txtImporto);
    txtDataImbarco = new CampoData(this);
    txtDataImbarco->setObjectName(QStringLiteral("txtDataImbarco"));
    txtImbarco = casella(this, "txtImbarco");
    txtDataSbarco = new CampoData(this);
    txtDataSbarco->setObjectName(QStringLiteral("txtDataSbarco"));
    txtSbarco = casella(this, "txtSbarco");
    cmdSalva = new QPushButton(QStringLiteral("&Salva"), this);
    cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
    // Enter pressed in a text field triggers the save.
    cmdSalva->setDefault(true);

    auto *fraVettori = new QGroupBox(QStringLiteral("Vettori e linee"), this);
    grigliaDati = new QTableWidget(0, 4, fraVettori);
    grigliaDati->setObjectName(QStringLiteral("grigliaDati"));
    grigliaDati->setHorizontalHeaderLabels({QStringLiteral("Posizione"), QStringLiteral("Codice Vettore"),
                                            QStringLiteral("Vettore"), QStringLiteral("Linea")});
    GrigliaScelta::imposta(grigliaDati, GrigliaScelta::NumeriRiga::Nascosti);
    dtaVettore = new QComboBox(fraVettori);
    dtaVettore->setObjectName(QStringLiteral("dtaVettore"));
    dtaLinea = new QComboBox(fraVettori);
    dtaLinea->setObjectName(QStringLiteral("dtaLinea"));
    cmdAggiungi = new QPushButton(QStringLiteral("&Aggiungi"), fraVettori);
    cmdAggiungi->setObjectName(QStringLiteral("cmdAggiungi"));
    cmdElimina = new QPushButton(QStringLiteral("&Elimina"), fraVettori);
    cmdElimina->setObjectName(QStringLiteral("cmdElimina"));

    auto *griglia = new QGridLayout(this);
    int r = 0;
    // Adds one label and field to the grid and moves r on; r is captured by reference, so the
    // layout lines after the calls see the final count.
    const auto riga = [&](const QString &etichetta, QWidget *campo, QWidget *accanto = nullptr) {
        auto *l = new QLabel(etichetta, this);
        l->setBuddy(campo);
        griglia->addWidget(l, r, 0);
        griglia->addWidget(campo, r, 1);
        if (accanto)
            griglia->addWidget(accanto, r, 2);
        ++r;
    };
    riga(QStringLiteral("Data Foglio Viaggio :"), lblDataLav, cmdCambia);
    riga(QStringLiteral("Targa Motrice :"), txtTarga);
    riga(QStringLiteral("Targa Rimorchio :"), txtTargaRimorchio);
    riga(QStringLiteral("Cassa Mobile/container :"), txtCassaMobile);
    riga(QStringLiteral("Centro di scarico :"), txtCentroScarico, barScarico);
    riga(QStringLiteral("Autista :"), txtAutista);
    riga(QStringLiteral("Costo del trasporto :"), txtImporto);
    riga(QStringLiteral("Data Imbarco :"), txtDataImbarco);
    riga(QStringLiteral("Luogo Imbarco :"), txtImbarco);
    riga(QStringLiteral("Data Arrivo :"), txtDataSbarco);
    riga(QStringLiteral("Luogo Arrivo :"), txtSbarco);
    auto *vettori = new QGridLayout(fraVettori);
    vettori->addWidget(grigliaDati, 0, 0, 1, 4);
    vettori->addWidget(new QLabel(QStringLiteral("Vettore:"), fraVettori), 1, 0);
    vettori->addWidget(dtaVettore, 1, 1);
    vettori->addWidget(new QLabel(QStringLiteral("Linea:"), fraVettori), 1, 2);
    vettori->addWidget(dtaLinea, 1, 3);
    vettori->addWidget(cmdAggiungi, 2, 0);
    vettori->addWidget(cmdElimina, 2, 1);
    // Eleven rows have been added, so r is 11: the carriers box spans rows 0 to 10 beside the
    // fields, and the save button goes in row 11.
    griglia->addWidget(fraVettori, 0, 3, r, 1);
    griglia->addWidget(cmdSalva, r, 3, Qt::AlignRight);

    // Plates, driver and places in upper case once left.
    for (QLineEdit *c : {txtTarga, txtTargaRimorchio, txtCassaMobile, txtAutista, txtImbarco, txtSbarco})
        confine.collega(c, &QLineEdit::editingFinished, [c] { c->setText(c->text().toUpper()); });
    // Both landing dates share one check, each lambda holding its own field; a refused date has
    // its text selected for retyping.
    for (CampoData *d : {txtDataImbarco, txtDataSbarco})
        m_controlli->aggiungi(d, [this, d] { return dataValida(d); }, ControlloCampi::SeFallisce::SelezionaTesto);
    m_importo->collegaControllo(*m_controlli);
    // These three fields send their events through eventFilter, which tells them apart by pointer.
    // A further field with an F12 lookup needs both the installation here and a branch there.
    txtCentroScarico->installEventFilter(this);
    txtTarga->installEventFilter(this);
    txtTargaRimorchio->installEventFilter(this);

    confine.collega(cmdCambia, &QPushButton::clicked, this, &frmDatiFoglioViaggio::cmdCambia_Click);
    confine.collega(cmdAggiungi, &QPushButton::clicked, this, &frmDatiFoglioViaggio::cmdAggiungi_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmDatiFoglioViaggio::cmdElimina_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmDatiFoglioViaggio::cmdSalva_Click);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so resetting
    // the lists in code writes nothing to the carriers table.
    for (QComboBox *lista : {dtaVettore, dtaLinea})
        confine.collega(lista, &QComboBox::activated, [this, lista] { scelta(lista); });
    // With no row added yet there is nothing for a choice to fill.
    abilitaListe(false);
}

// Qt may deliver a show event more than once in a dialog's life. The flag keeps Apri to the first,
// since preparing the tables again would lose the carriers entered. It is set before Apri runs, so
// a failed opening is not repeated at the next show.
void frmDatiFoglioViaggio::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!m_aperto) {
        m_aperto = true;
        ConfineErrori::di(this).esegui([this] { Apri(); });
    }
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmDatiFoglioViaggio::Apri()
{
    m_eseguita = false;
    lblDataLav->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Connessione conn = m_contesto.connessioni().apri();
    // Must come before caricaVettori, which reads the table prepared here. The number returned
    // goes with later carrier additions and with the save.
    m_numero = TestataFoglio::prepara(conn, m_tabelle);
    dtaVettore->clear();
    const Recordset forni =
        conn.interroga(QStringLiteral("SELECT Codice, RagioneSociale FROM forni ORDER BY RagioneSociale"));
    // The list shows the name but keeps the code as item data, which is what scelta writes. The
    // lines below need no data, their text being the code itself.
    for (int i = 0; i < forni.conteggio(); ++i)
        dtaVettore->addItem(forni.valore(i, QStringLiteral("RagioneSociale")).testo(),
                            forni.valore(i, QStringLiteral("Codice")).intero());
    dtaLinea->clear();
    const Recordset linee = conn.interroga(QStringLiteral("SELECT Codice FROM codicizona ORDER BY Codice"));
    for (int i = 0; i < linee.conteggio(); ++i)
        dtaLinea->addItem(linee.valore(i, QStringLiteral("Codice")).testo());
    // Adding the first item to an empty combo box makes it current; -1 removes that, so no carrier
    // or line looks chosen.
    dtaVettore->setCurrentIndex(-1);
    dtaLinea->setCurrentIndex(-1);
    caricaVettori(-1);
}

// Handles F12 in the filtered fields and returns true, so the key goes no further; other events
// follow the dialog's normal course. The event is cast to QKeyEvent after its type is tested.
bool frmDatiFoglioViaggio::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F12) {
        if (oggetto == txtCentroScarico) {
            ConfineErrori::di(this).esegui([this] { CercaCentroScarico(); });
            return true;
        }
        if (oggetto == txtTarga || oggetto == txtTargaRimorchio) {
            QLineEdit *campo = static_cast<QLineEdit *>(oggetto);
            ConfineErrori::di(this).esegui([this, campo] { CercaMezzo(campo); });
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmDatiFoglioViaggio::CercaMezzo(QLineEdit *targa)
{
    Pellinor Cerca(this);
    Cerca.setPercorsoDatabase(m_contesto.PercorsoDatabase);
    Cerca.setSQL(QStringLiteral("SELECT Targa, Descrizione, CodVettore, Vettore FROM vmezzi"));
    Cerca.setCaption(QStringLiteral("Ricerca mezzo."));
    // Connected before Mostra, and for the life of the local Cerca, so a choice has to arrive
    // before this method returns. value(0) gives an empty string for an empty list, in which case
    // the plate already typed stays.
    ConfineErrori::di(this).collega(&Cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [targa](const QStringList &valori) {
                                        // Upper-cased as leaving the field does: a text set
                                        // here is not an edit the field's check sees.
                                        if (!valori.value(0).isEmpty())
                                            targa->setText(valori.value(0).toUpper());
                                    });
    Cerca.Mostra();
}

// The caption is cleared first, so a search without a result leaves the code in the field but no
// name beside it. A code typed by hand gets no name here; the save checks that it is a number.
void frmDatiFoglioViaggio::CercaCentroScarico()
{
    barScarico->setCaption(QString());
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    // Both no result and a recordset without a current row end here, before the fields are read.
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    txtCentroScarico->setText(scelto->campo(0).testo());
    barScarico->setCaption(scelto->campo(QStringLiteral("RagioneSociale")).testo());
}

void frmDatiFoglioViaggio::cmdCambia_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(dataEtichetta(lblDataLav));
    Dialoghi::esegui(calendario);
    // An invalid date leaves the label as it was, so dataEtichetta can still parse it.
    if (calendario.DataAttuale().isValid())
        lblDataLav->setText(calendario.DataAttuale().toString(QStringLiteral("dd/MM/yyyy")));
}

// An empty field passes, because the boarding and arrival dates are optional; other text must be a
// valid date, or the message appears and the check fails.
bool frmDatiFoglioViaggio::dataValida(CampoData *campo)
{
    if (campo->vuoto() || CampoData::DataValida(campo->testo()))
        return true;
    Messaggi::mostra(this, TestoData, Titolo, Messaggi::Icona::Informazione);
    return false;
}

void frmDatiFoglioViaggio::abilitaListe(bool abilita)
{
    dtaVettore->setEnabled(abilita);
    dtaLinea->setEnabled(abilita);
}

// Gives the position shown in column 0 of the current row, or 0 when no row is current, which
// callers take as nothing to do. The cell can be read without a null test because caricaVettori
// fills all four columns.
int frmDatiFoglioViaggio::posizioneCorrente() const
{
    const int riga = grigliaDati->currentRow();
    return riga < 0 ? 0 : grigliaDati->item(riga, 0)->text().toInt();
}

// Rebuilds the grid from the carriers table and then selects riga, a row index from 0; -1 asks for
// no selection. Callers pass position - 1, which relies on the rows arriving in position order,
// numbered from 1 without gaps.
void frmDatiFoglioViaggio::caricaVettori(int riga)
{
    Connessione conn = m_contesto.connessioni().apri();
    const Recordset v = TestataFoglio::vettori(conn, m_tabelle);
    grigliaDati->setRowCount(v.conteggio());
    for (int i = 0; i < v.conteggio(); ++i) {
        const qint64 codice = v.valore(i, QStringLiteral("Vettore")).intero();
        // A carrier code of zero or less becomes an empty cell, which scelta reads as a carrier
        // still to be chosen.
        const QString testi[] = {QString::number(v.valore(i, QStringLiteral("SequenzaVettore")).intero()),
                                 codice > 0 ? QString::number(codice) : QString(),
                                 v.valore(i, QStringLiteral("RagioneSociale")).testo(),
                                 v.valore(i, QStringLiteral("Linea")).testo()};
        for (int c = 0; c < 4; ++c)
            grigliaDati->setItem(i, c, new QTableWidgetItem(testi[c]));
    }
    if (riga >= 0 && riga < grigliaDati->rowCount())
        grigliaDati->setCurrentCell(riga, 0);
}

void frmDatiFoglioViaggio::cmdAggiungi_Click()
{
    Connessione conn = m_contesto.connessioni().apri();
    const int posizione = TestataFoglio::aggiungiVettore(conn, m_tabelle, m_numero);
    // Position 3, for example, is grid row 2. The new row becomes current, so the choices that
    // follow go to it.
    caricaVettori(posizione - 1);
    // Clears what was chosen for the previous row, so the lists do not suggest values the new one
    // lacks.
    dtaVettore->setCurrentIndex(-1);
    dtaLinea->setCurrentIndex(-1);
    abilitaListe(true);
    dtaVettore->setFocus();
}

void frmDatiFoglioViaggio::cmdElimina_Click()
{
    const int posizione = posizioneCorrente();
    if (posizione == 0)
        return;
    Connessione conn = m_contesto.connessioni().apri();
    TestataFoglio::eliminaVettore(conn, m_tabelle, posizione);
    caricaVettori(-1);
    // The row the lists were completing may be the one just deleted, so they close until another
    // is added.
    abilitaListe(false);
}

// Writes the choice at once to the current row, which need not be the last one added if the user
// has moved in the grid meanwhile. The list's pointer decides whether the carrier or the line is
// set.
void frmDatiFoglioViaggio::scelta(QComboBox *lista)
{
    const int posizione = posizioneCorrente();
    if (posizione == 0 || lista->currentIndex() < 0)
        return;
    Connessione conn = m_contesto.connessioni().apri();
    if (lista == dtaVettore)
        TestataFoglio::impostaVettore(conn, m_tabelle, posizione, lista->currentData().toLongLong());
    else
        TestataFoglio::impostaLinea(conn, m_tabelle, posizione, lista->currentText());
    // Reloads and selects the same row again, so a second choice lands on it and the test below
    // sees what the table now holds. After a carrier alone, column 3 is still empty and the lists
    // stay enabled; the line then fills it and they are disabled.
    caricaVettori(posizione - 1);
    // The row is complete once it has its carrier and its line: the lists wait for the next Aggiungi.
    if (!grigliaDati->item(posizione - 1, 1)->text().isEmpty() && !grigliaDati->item(posizione - 1, 3)->text().isEmpty())
        abilitaListe(false);
}

// Reads and checks the fields first and opens the connection afterwards, so a refused cost or
// centre returns with nothing written and the focus on the field at fault.
void frmDatiFoglioViaggio::cmdSalva_Click()
{
    TestataFoglio::Testata t;
    t.data = dataEtichetta(lblDataLav);
    t.targaMotrice = txtTarga->text();
    t.targaRimorchio = txtTargaRimorchio->text();
    t.autista = txtAutista->text();
    // A blank cost is accepted and leaves the value Testata starts with. Otherwise the text is
    // read in Italian notation and rounded to two decimals: 125,456 becomes 125.46.
    if (!txtImporto->text().trimmed().isEmpty()) {
        const auto costo = Decimale::daTestoItaliano(txtImporto->text().trimmed());
        if (!costo) {
            Messaggi::mostra(this, QStringLiteral("Inserire un costo del trasporto valido."), Titolo,
                             Messaggi::Icona::Informazione);
            txtImporto->setFocus();
            return;
        }
        t.costo = costo->arrotonda(2);
    }
    if (!txtCentroScarico->text().trimmed().isEmpty()) {
        bool numero = false;
        // Text such as 12A sets numero to false; the partly filled t is then dropped with the
        // return.
        t.corrispondente = txtCentroScarico->text().trimmed().toLongLong(&numero);
        if (!numero) {
            Messaggi::mostra(this, QStringLiteral("Il centro di scarico deve essere il codice di un destinatario."),
                             Titolo, Messaggi::Icona::Informazione);
            txtCentroScarico->setFocus();
            return;
        }
    }
    // A date that is blank or invalid is not copied, so Testata keeps its initial value for it.
    if (CampoData::DataValida(txtDataImbarco->testo()))
        t.dataImbarco = txtDataImbarco->data();
    if (CampoData::DataValida(txtDataSbarco->testo()))
        t.dataSbarco = txtDataSbarco->data();
    t.luogoImbarco = txtImbarco->text();
    t.luogoSbarco = txtSbarco->text();
    t.cassaMobile = txtCassaMobile->text();

    Connessione conn = m_contesto.connessioni().apri();
    // Runs before the header is saved, so the movements are numbered even when the save is then
    // refused, and again at the next attempt.
    TestataFoglio::numeraMovimenti(conn, m_tabelle);
    // A false result means position 1 has no carrier. The dialog stays open with its fields and
    // rows intact, so the user can add the carrier and save again.
    if (!TestataFoglio::salva(conn, m_tabelle, m_numero, t)) {
        Messaggi::mostra(this, TestoPrimoVettore, Titolo, Messaggi::Icona::Esclamazione);
        return;
    }
    // Set before accept ends the modal run, so the opener finds it true as soon as it regains
    // control.
    m_eseguita = true;
    accept();
}

} // namespace spedizioni
