/*
 * Lists travel sheets in a grid, narrows them by number, branch and date, and hands the chosen one
 * to the sheet editor. Both the opening read and the filter button go through mostra, which
 * refills the one model behind the grid. Moving through the rows stores the key of the current
 * sheet in m_idFoglio, and OK works from that key alone. The window then stays hidden while the
 * editor is up and closes when the editor announces its own closing.
 */
#include "frmRicFoglioNrData.h"

#include "LettureCarichi.h"
#include "LibreriaCarichi.h"
#include "frmVisFoglio.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/GrigliaScelta.h"
#include "ui/ModelloRecordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace carichi {

// Builds the controls first and connects them last, because the connections need the grid, its
// selection model and the buttons to exist. It reads no data; apri does that.
frmRicFoglioNrData::frmRicFoglioNrData(LibreriaCarichi &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmRicFoglioNrData"));
    setWindowTitle(QStringLiteral("Ricerca per Nr. e data F. Viaggio"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *Frame1 = new QGroupBox(QStringLiteral("Parametri "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtNrFoglio = new QLineEdit(Frame1);
    txtNrFoglio->setObjectName(QStringLiteral("txtNrFoglio"));
    txtFiliale = new QLineEdit(Frame1);
    txtFiliale->setObjectName(QStringLiteral("txtFiliale"));
    txtDataDa = new CampoData(Frame1);
    txtDataDa->setObjectName(QStringLiteral("txtDataDa"));
    cmdFiltra = new QPushButton(QStringLiteral("&Filtra"), Frame1);
    cmdFiltra->setObjectName(QStringLiteral("cmdFiltra"));
    auto *parametri = new QGridLayout(Frame1);
    const std::pair<QString, QWidget *> campi[] = {{QStringLiteral("Nr.Foglio :"), txtNrFoglio},
                                                   {QStringLiteral("Filiale :"), txtFiliale},
                                                   {QStringLiteral("Data :"), txtDataDa}};
    // Labels and fields alternate along one row: labels land in columns 0, 2 and 4, fields in 1, 3
    // and 5, which leaves column 6 for the button.
    int colonna = 0;
    for (const auto &[testo, campo] : campi) {
        auto *etichetta = new QLabel(testo, Frame1);
        etichetta->setBuddy(campo);
        parametri->addWidget(etichetta, 0, colonna++);
        parametri->addWidget(campo, 0, colonna++);
    }
    parametri->addWidget(cmdFiltra, 0, colonna);

    auto *intestazione = new QLabel(QStringLiteral("Foglio Viaggio :"), this);
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    intestazione->setFont(grassetto);
    m_modello = new ModelloRecordset(this);
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello);
    const auto pulsanti = GrigliaScelta::pulsantiOkAnnulla(this, GrigliaScelta::Predefinito::OK);
    cmdOK = pulsanti.cmdOK;
    cmdAnnulla = pulsanti.cmdAnnulla;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(intestazione);
    layout->addWidget(Griglia, 1);
    layout->addLayout(pulsanti.fila);
    resize(820, 480);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    auto *controlli = new ControlloCampi(this);
    controlli->aggiungi(txtDataDa, [this] { return txtDataDa_Valida(); }, ControlloCampi::SeFallisce::SelezionaTesto);
    confine.collega(cmdFiltra, &QPushButton::clicked, this, &frmRicFoglioNrData::cmdFiltra_Click);
    // The selection model belongs to the model given to the grid above. Later reads refill that
    // same model, so this connection is made just once.
    confine.collega(Griglia->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    &frmRicFoglioNrData::rigaCorrente);
    confine.collega(cmdOK, &QPushButton::clicked, this, &frmRicFoglioNrData::cmdOK_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, [this] { close(); });
}

frmRicFoglioNrData::~frmRicFoglioNrData() = default;

namespace {

void mostra(ModelloRecordset *modello, QTableView *griglia, Recordset rs)
{
    modello->impostaRecordset(std::move(rs));
    // Column 0 must stay IdBorderau, since rigaCorrente reads the sheet key from there. The
    // headings below pair with these fields by position.
    modello->impostaCampi({QStringLiteral("IdBorderau"), QStringLiteral("NBord"), QStringLiteral("dataBord"),
                           QStringLiteral("TargaMotrice"), QStringLiteral("TargaRimorchio"), QStringLiteral("carico"),
                           QStringLiteral("Scarico"), QStringLiteral("LEPROD")});
    modello->impostaIntestazioni({QStringLiteral("IdBorderau"), QStringLiteral("Num."), QStringLiteral("Data"),
                                  QStringLiteral("Targa Motrice"), QStringLiteral("Targa Rimorchio"),
                                  QStringLiteral("Carico"), QStringLiteral("Scarico"), QStringLiteral("Prov.")});
    griglia->resizeColumnsToContents();
}

} // namespace

void frmRicFoglioNrData::apri()
{
    // A key left from an earlier row must not survive a fresh read, or OK could open a sheet
    // nobody picked.
    m_idFoglio.clear();
    Connessione conn = m_libreria.contesto().connessioni().apri();
    mostra(m_modello, Griglia, LettureCarichi::fogli(conn, {}));
}

bool frmRicFoglioNrData::txtDataDa_Valida()
{
    // An empty date passes, as it means no date filter; only text that is not a date is refused.
    if (txtDataDa->vuoto() || txtDataDa->data().isValid())
        return true;
    Messaggi::mostra(this, TestoDataNonValida, ConfineErrori::di(this).titoloApplicazione());
    return false;
}

void frmRicFoglioNrData::cmdFiltra_Click()
{
    LettureCarichi::Filtro filtro;
    filtro.filiale = txtFiliale->text();
    if (const QDate d = txtDataDa->data(); d.isValid())
        filtro.data = d;
    bool numero = false;
    // Blanks around the number are dropped, so " 125 " filters on 125, while "12a" or an empty
    // field leaves numero false.
    const qint64 n = txtNrFoglio->text().trimmed().toLongLong(&numero);
    // A number field holding something else is left out of the filter.
    if (numero)
        filtro.numero = n;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    mostra(m_modello, Griglia, LettureCarichi::fogli(conn, filtro));
}

void frmRicFoglioNrData::rigaCorrente(const QModelIndex &indice)
{
    // An invalid index, meaning no current row, leaves the stored key as it was.
    if (indice.isValid())
        m_idFoglio = m_modello->valore(indice.row(), 0).testo();
}

void frmRicFoglioNrData::cmdOK_Click()
{
    bool numero = false;
    // The conversion serves only as a test: with no row picked the key is empty, the test fails
    // and OK does nothing.
    m_idFoglio.toLongLong(&numero);
    if (!numero)
        return;
    frmVisFoglio *editor = frmVisFoglio::mostra(m_libreria, m_idFoglio);
    // If mostra returns the editor already held in frm1, connecting again would run frm1_Uscita
    // twice for one closing.
    if (frm1 != editor) {
        frm1 = editor;
        ConfineErrori::di(this).collega(editor, &frmVisFoglio::Uscita, this, &frmRicFoglioNrData::frm1_Uscita);
    }
    // Hiding does not trigger the delete-on-close attribute, so the window is still there to
    // receive Uscita.
    hide();
}

void frmRicFoglioNrData::frm1_Uscita()
{
    frm1 = nullptr;
    close();
}

} // namespace carichi
