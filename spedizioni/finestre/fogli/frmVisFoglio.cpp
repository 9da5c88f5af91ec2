/*
 * Fills a read-only window from three reads that share one sheet key: the header fields, the
 * carrier grid and the movement list. The constructor only lays out and connects the widgets; apri
 * then does the reads through the held connection m_conn. A click in the movement list stores its
 * row in m_posizione, which the view button uses to open that note. Printing reads the key again
 * when pressed, while deletion works on a connection of its own and, once it succeeds, empties the
 * lists and closes the window.
 */
#include "fogli/frmVisFoglio.h"

#include "FoglioViaggioAperto.h"
#include "fogli/LettureFogli.h"

#include "ArchivioFogliViaggio.h"
#include "Decimale.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/FinestraOccupata.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"
#include "ui/frmLdv.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace spedizioni {

// m_conn is built from m_contesto, so m_contesto has to stay declared before it in the class.
// m_contesto is a reference into the library object, which must outlive this window.
frmVisFoglio::frmVisFoglio(Libreria &libreria, QWidget *parent)
    : FinestraFoglioViaggio(parent)
    , m_contesto(libreria.contesto())
    , m_conn(m_contesto.connessioni(), ConnessioneTenuta::Ripresa::Riapri)
{
    setObjectName(QStringLiteral("frmVisFoglio"));
    setWindowTitle(QStringLiteral("Foglio Viaggio"));
    // The buttons of the title bar are listed one by one; maximise is left out.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    auto &confine = ConfineErrori::di(this).impostaTitolo(Titolo);

    auto *colonna = new QVBoxLayout(this);
    auto *testata = new QGridLayout;
    // Puts a caption in column col and its field in the next one, so a pair takes two grid
    // columns: col 2 means caption in 2 and field in 3. The caption becomes the field's buddy, and
    // the object name is set here too.
    auto etichetta = [&](QWidget *w, const char *nome, const char *didascalia, int riga, int col, int larghezza = 1) {
        w->setObjectName(QString::fromLatin1(nome));
        auto *l = new QLabel(QString::fromUtf8(didascalia), this);
        l->setBuddy(w);
        testata->addWidget(l, riga, col);
        testata->addWidget(w, riga, col + 1, 1, larghezza);
    };
    // Read-only rather than disabled, so the text can still be selected and copied.
    auto casella = [this] {
        auto *t = new QLineEdit(this);
        t->setReadOnly(true);
        return t;
    };
    auto data = [this] {
        auto *d = new CampoData(this);
        d->setReadOnly(true);
        return d;
    };
    // These two hold the sheet's number and date as captions, which cmdElimina_Click reads back
    // for its question.
    barFoglioV = new AdvancedBar(this);
    barDataBorde = new AdvancedBar(this);
    etichetta(barFoglioV, "barFoglioV", " Numero:", 0, 0);
    etichetta(barDataBorde, "barDataBorde", "data :", 0, 2);
    // The assignment inside the call sets the member and places the widget in one step; the helper
    // receives the finished field.
    etichetta(txtDataImbarco = data(), "txtDataImbarco", "Data Imbarco :", 1, 0);
    etichetta(txtImbarco = casella(), "txtImbarco", "Luogo Imbarco :", 1, 2);
    etichetta(txtDataSbarco = data(), "txtDataSbarco", "Data Arrivo :", 2, 0);
    etichetta(txtSbarco = casella(), "txtSbarco", "Luogo Arrivo :", 2, 2);
    etichetta(txtImporto = casella(), "txtImporto", "Costo del trasporto :", 3, 0);
    txtImporto->setAlignment(Qt::AlignRight);
    txtImporto->setToolTip(
        QStringLiteral("Indica il prezzo da  pagare alla ditta che effettua il trasporto (padroncino)"));
    etichetta(txtAutista = casella(), "txtAutista", "Autista :", 3, 2);
    etichetta(txtTarga = casella(), "txtTarga", "Targa Motrice :", 4, 0);
    etichetta(txtTargaRimorchio = casella(), "txtTargaRimorchio", "Targa Rimorchio :", 4, 2);
    etichetta(txtCassaMobile = casella(), "txtCassaMobile", "Cassa Mobile/container :", 5, 0);
    etichetta(txtCentroScarico = casella(), "txtCentroScarico", "Centro di scarico :", 5, 2);
    colonna->addLayout(testata);

    colonna->addWidget(new QLabel(QStringLiteral("Vettori :"), this));
    grigliaDati = new QTableView(this);
    grigliaDati->setObjectName(QStringLiteral("grigliaDati"));
    m_vettori = new ModelloRecordset(this);
    m_vettori->impostaIntestazioni({QStringLiteral("IdFoglioViaggio"), QStringLiteral("Cod. Vettore"),
                                    QStringLiteral("Ragione Sociale"), QStringLiteral("Linea"),
                                    QStringLiteral("SequenzaVettore")});
    grigliaDati->setModel(m_vettori);
    grigliaDati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grigliaDati->setSelectionBehavior(QAbstractItemView::SelectRows);
    grigliaDati->verticalHeader()->hide();
    grigliaDati->setMaximumHeight(130);
    colonna->addWidget(grigliaDati);

    auto *movimenti = new QGroupBox(QStringLiteral("Movimenti"), this);
    auto *lMovimenti = new QHBoxLayout(movimenti);
    ListView = new QTreeWidget(movimenti);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    // The order matters: cmdVisualizzaSped_Click takes the note's number from column 0 and its
    // date from column 3.
    ListView->setHeaderLabels({QStringLiteral("Num_LDV"), QStringLiteral("Cliente"), QStringLiteral("Luogo_Scarico"),
                               QStringLiteral("Data_Emissione"), QStringLiteral("Peso"), QStringLiteral("Colli"),
                               QStringLiteral("Pallett"), QStringLiteral("Linea")});
    lMovimenti->addWidget(ListView, 1);
    cmdVisualizzaSped = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), movimenti);
    cmdVisualizzaSped->setObjectName(QStringLiteral("cmdVisualizzaSped"));
    cmdVisualizzaSped->setToolTip(QStringLiteral("Visualizza la spedizione selezionata"));
    // Stays off until a movement is clicked, because there is no row to open before that.
    cmdVisualizzaSped->setEnabled(false);
    lMovimenti->addWidget(cmdVisualizzaSped, 0, Qt::AlignTop);
    colonna->addWidget(movimenti, 1);

    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    cmdElimina->setObjectName(QStringLiteral("cmdElimina"));
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {cmdStampa, cmdElimina, cmdEsci})
        pulsanti->addWidget(b);
    colonna->addLayout(pulsanti);
    resize(760, 560);

    // Keeps the row's index and not the item pointer, since clearing the list deletes its items
    // and would leave the pointer dangling.
    confine.collega(ListView, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *voce) {
        m_posizione = ListView->indexOfTopLevelItem(voce);
        cmdVisualizzaSped->setEnabled(true);
    });
    confine.collega(cmdVisualizzaSped, &QPushButton::clicked, this, &frmVisFoglio::cmdVisualizzaSped_Click);
    confine.collega(cmdStampa, &QPushButton::clicked, this, &frmVisFoglio::StampaFoglio);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmVisFoglio::cmdElimina_Click);
    // Leaves through close(), the same path as the title bar's close button.
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmVisFoglio::close);
}

frmVisFoglio::~frmVisFoglio() = default;

// Turns the text of IdFoglio into the key used by the reads, the print and the deletion. " 42 "
// gives 42; empty or non-numeric text gives 0. Nothing is cached, so IdFoglio must be set before
// apri and stay the same while the window is in use.
qint64 frmVisFoglio::chiave() const
{
    return IdFoglio().trimmed().toLongLong();
}

// The reads run one after another and nothing is caught here: an exception in one skips those
// after it and reaches the opener.
void frmVisFoglio::apri()
{
    caricaTestata();
    m_vettori->impostaRecordset(m_conn.esegui([this](Connessione &c) { return FoglioViaggioAperto::vettori(c, chiave()); }));
    // Done after the rows are in place, because the widths are measured on their content.
    grigliaDati->resizeColumnsToContents();
    VisualizzaMovimenti();
}

void frmVisFoglio::caricaTestata()
{
    // Only the columns named here are fetched. A field added to the window needs its name both in
    // this list and in the assignments below.
    const Recordset r = m_conn.esegui([this](Connessione &c) {
        return ArchivioFogliViaggio::leggiFoglio(
            c, chiave(),
            {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("DataImbarco"),
             QStringLiteral("LuogoImbarco"), QStringLiteral("DataSbarco"), QStringLiteral("LuogoSbarco"),
             QStringLiteral("costo"), QStringLiteral("Autista"), QStringLiteral("targaMotrice"),
             QStringLiteral("TargaRimorchio"), QStringLiteral("CassaMobile"), QStringLiteral("Corrispondente")});
    });
    // If no sheet has this key the fields keep what they held, with no message from here; the
    // caller goes on to the other reads.
    if (r.vuoto())
        return;
    // Reads from the first row by column name. It captures r by reference, so it must not outlive
    // this method.
    auto campo = [&r](const char *nome) { return r.valore(0, QString::fromLatin1(nome)); };
    barFoglioV->setCaption(TestoCampo(campo("Nbord")));
    barDataBorde->setCaption(TestoCampo(campo("DataBord")));
    // The date fields take a date value, whereas the bar above takes the date already turned into
    // text.
    txtDataImbarco->impostaData(campo("DataImbarco").data());
    txtImbarco->setText(TestoCampo(campo("LuogoImbarco")));
    txtDataSbarco->impostaData(campo("DataSbarco").data());
    txtSbarco->setText(TestoCampo(campo("LuogoSbarco")));
    // The cost is always written with two decimals, even when it is a whole amount.
    txtImporto->setText(campo("costo").decimale().testoItaliano(2));
    txtAutista->setText(TestoCampo(campo("Autista")));
    txtTarga->setText(TestoCampo(campo("targaMotrice")));
    txtTargaRimorchio->setText(TestoCampo(campo("TargaRimorchio")));
    txtCassaMobile->setText(TestoCampo(campo("CassaMobile")));
    txtCentroScarico->setText(TestoCampo(campo("Corrispondente")));
}

void frmVisFoglio::VisualizzaMovimenti()
{
    Recordset rs = m_conn.esegui([this](Connessione &c) { return FoglioViaggioAperto::movimenti(c, chiave()); });
    // Returns before the list is cleared, so rows from an earlier fill stay on screen behind the
    // message.
    if (rs.vuoto()) {
        Messaggi::mostra(this, TestoNonTrovato, TitoloBorderau, Messaggi::Icona::Informazione);
        return;
    }
    ListView->clear();
    // The stored row belonged to the old content. Without this reset, the button could open
    // whichever note now stands at that index.
    m_posizione = -1;
    cmdVisualizzaSped->setEnabled(false);
    // The fill call takes a row count and a weight; neither is used afterwards in this method.
    qint16 righe = 0;
    Decimale peso;
    ModuloPrincipale::RiempiListaDaRecordset(ListView, rs, righe, peso);
    ModuloPrincipale::AdattaColonneLista(ListView, true);
}

void frmVisFoglio::cmdVisualizzaSped_Click()
{
    // Both tests are needed. A position of -1 has no item, and cmdElimina_Click empties the list
    // without resetting m_posizione; in either case topLevelItem would return null and be
    // dereferenced below.
    if (ListView->topLevelItemCount() == 0 || m_posizione < 0)
        return;
    const QTreeWidgetItem *voce = ListView->topLevelItem(m_posizione);
    // The view is tracked by a QPointer, which turns null by itself when that window is destroyed,
    // so no dangling pointer is left here. It is handed the connection this window already holds.
    frmLdv::mostra(m_vista, this, voce->text(0), voce->text(3), m_conn.connessione());
    // A new click on a movement is needed to enable the button again; m_posizione itself is kept.
    cmdVisualizzaSped->setEnabled(false);
}

// Two layers: the outer one runs the print as a named operation, the inner one supplies the held
// connection.
void frmVisFoglio::StampaFoglio()
{
    ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Stampa del foglio viaggio"), [this] {
        m_conn.esegui([this](Connessione &c) { FoglioViaggioAperto::ristampa(m_contesto, c, chiave()); });
    });
}

void frmVisFoglio::cmdElimina_Click()
{
    // The two-argument form of arg fills both places in one pass, so a "%1" inside a caption would
    // not be replaced in turn.
    const QString domanda = QStringLiteral("Eliminare il foglio viaggio %1 del %2?")
                                .arg(barFoglioV->Caption(), barDataBorde->Caption());
    // Any answer other than Si, such as closing the question, leaves the sheet untouched.
    if (Messaggi::mostra(this, domanda, Titolo, Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo) !=
        Messaggi::Risposta::Si)
        return;
    // The source and the key are copied into locals, so the deletion below captures them by value
    // and touches no member of the window.
    const FonteConnessioni fonte = m_contesto.connessioni();
    const qint64 id = chiave();
    const bool eliminato =
        ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Eliminazione del foglio viaggio"), [&] {
            FinestraOccupata::esegui(this, [fonte, id] {
                Connessione conn = fonte.apri();
                // Declared after conn, so it is destroyed first, while its connection still
                // exists. If eliminaFoglio throws, conferma is not reached and the deletion is
                // left unconfirmed.
                Transazione t(conn);
                ArchivioFogliViaggio::eliminaFoglio(conn, id);
                t.conferma();
            });
        });
    // After a failed deletion the window stays open with its content, and the user can try again.
    if (!eliminato)
        return;
    ListView->clear();
    m_vettori->impostaRecordset(Recordset());
    // Shown before close(), while this window can still be its parent.
    Messaggi::mostra(this, TestoEliminato, Titolo, Messaggi::Icona::Informazione);
    close();
}

} // namespace spedizioni
