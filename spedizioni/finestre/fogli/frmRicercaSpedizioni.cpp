/*
 * Runs a modal search whose rows sit in one Recordset inside the table model; the grid, the column
 * widths, the button switching and the final choice read that same set. Setting the client's name
 * runs the first query, so the other values have to be in place before it. Visualizza repeats the
 * query from a typed date, and VerificaRisultato follows each listing to offer either Seleziona or
 * Esci. Those two handlers set the flag that closeEvent checks, and Seleziona leaves the note's
 * number, year and branch for the caller to read.
 */
#include "fogli/frmRicercaSpedizioni.h"

#include "ArchivioLdv.h"
#include "fogli/NoteCliente.h"
#include "db/Connessione.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/GrigliaScelta.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace spedizioni {

// The listed notes: the columns as the query names them.
class ModelloSpedizioni : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Swaps the whole set in one model reset, since rows and columns may both change. The reset
    // also drops the view's selection, which is why elenca selects a row again afterwards.
    void imposta(Recordset righe)
    {
        beginResetModel();
        m_righe = std::move(righe);
        endResetModel();
    }
    const Recordset &righe() const { return m_righe; }

    // A table has no child rows, so a valid parent gets 0 here and in columnCount.
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_righe.conteggio(); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_righe.numeroCampi(); }
    QVariant data(const QModelIndex &i, int ruolo) const override
    {
        if (ruolo != Qt::DisplayRole || !i.isValid())
            return {};
        // Other roles have already returned an empty value, so alignment, colours and fonts stay
        // the view's defaults.
        const Valore &v = m_righe.riga(i.row()).at(size_t(i.column()));
        // Dates get a fixed day-first form whatever the system locale: 5 March 2024 shows as
        // 05/03/2024.
        if (v.eData())
            return v.data().toString(QStringLiteral("dd/MM/yyyy"));
        return v.testo();
    }
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override
    {
        // Before the first query the set has no fields, so the bound keeps a header request from
        // indexing an empty name list.
        if (ruolo == Qt::DisplayRole && o == Qt::Horizontal && sezione < m_righe.numeroCampi())
            return m_righe.nomiCampi().at(sezione);
        return QAbstractTableModel::headerData(sezione, o, ruolo);
    }

private:
    Recordset m_righe;
};

frmRicercaSpedizioni::frmRicercaSpedizioni(const ContestoLibreria &contesto, QWidget *parent)
    : frmRicercaSpedizioni(contesto, QStringLiteral("frmRicercaSpedizioni"),
                           QStringLiteral("Ricerca spedizioni per cliente e per data"),
                           {QStringLiteral("Numero_LDV"), QStringLiteral("Data_LDV")}, parent)
{
}

// Shared by this search and the ones derived from it, which pass their own window name, title and
// column names. It runs no query, because the caller's values are not set yet.
frmRicercaSpedizioni::frmRicercaSpedizioni(const ContestoLibreria &contesto, const QString &nome,
                                           const QString &titolo, Colonne colonne, QWidget *parent)
    : QDialog(parent), m_contesto(contesto), m_colonne(std::move(colonne))
{
    setObjectName(nome);
    setWindowTitle(titolo);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    // The model has to exist before the grid, which receives it on creation.
    m_modello = new ModelloSpedizioni(this);
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello, GrigliaScelta::NumeriRiga::Nascosti);
    auto *lblDataInizio = new QLabel(QStringLiteral("Data Inizio :"), this);
    txtDataInizio = new CampoData(this);
    txtDataInizio->setObjectName(QStringLiteral("txtDataInizio"));
    lblDataInizio->setBuddy(txtDataInizio);
    cmdVisualizza = new QPushButton(QStringLiteral("&Visualizza"), this);
    cmdVisualizza->setObjectName(QStringLiteral("cmdVisualizza"));
    // Enter in the date field then starts the search.
    cmdVisualizza->setDefault(true);
    cmdSeleziona = new QPushButton(QStringLiteral("&Seleziona"), this);
    cmdSeleziona->setObjectName(QStringLiteral("cmdSeleziona"));
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    lblRisposta = new QLabel(this);
    lblRisposta->setObjectName(QStringLiteral("lblRisposta"));
    lblRisposta->setWordWrap(true);

    auto *riga = new QHBoxLayout;
    riga->addWidget(lblDataInizio);
    riga->addWidget(txtDataInizio);
    riga->addWidget(cmdVisualizza);
    riga->addStretch();
    // Seleziona and Esci share one place: only one of them is shown.
    riga->addWidget(cmdSeleziona);
    riga->addWidget(cmdEsci);
    auto *l = new QVBoxLayout(this);
    l->addWidget(lblCliente);
    l->addWidget(Griglia, 1);
    l->addWidget(lblRisposta);
    l->addLayout(riga);
    resize(560, 380);

    auto &confine = ConfineErrori::di(this);
    confine.collega(cmdVisualizza, &QPushButton::clicked, this, &frmRicercaSpedizioni::Visualizza);
    confine.collega(cmdSeleziona, &QPushButton::clicked, this, &frmRicercaSpedizioni::Seleziona);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRicercaSpedizioni::Esci);
    confine.collega(Griglia, &QTableView::doubleClicked, this, &frmRicercaSpedizioni::Seleziona);
    // The model is still empty, so the dialog starts with Esci shown and Seleziona hidden.
    VerificaRisultato();
}

frmRicercaSpedizioni::~frmRicercaSpedizioni() = default;

// The first call also builds the opening list; later calls only change the label, because
// m_elencata is then set.
void frmRicercaSpedizioni::setRagioneSocialeCliente(const QString &ragioneSociale)
{
    lblCliente->setText(ragioneSociale);
    if (!m_elencata) {
        elenca(false);
        VerificaRisultato();
    }
}

QString frmRicercaSpedizioni::NumLetVett()
{
    // Year and branch are not emptied with the number, so the empty number alone tells the caller
    // that nothing was chosen.
    return std::exchange(m_numLetVett, QString());
}

// Runs the query and refreshes the grid. With dallaData false the date is the working date,
// otherwise the one typed in txtDataInizio. Callers run VerificaRisultato afterwards, since the
// buttons are not touched here.
void frmRicercaSpedizioni::elenca(bool dallaData)
{
    // Set before the query, so a listing that fails still counts as the opening one and is not
    // repeated by the next name change.
    m_elencata = true;
    const QDate lavoro = CampoData::leggiData(m_dataLavoro.trimmed());
    const QDate dal = dallaData ? txtDataInizio->data() : lavoro;
    // A code that reads as a number is passed as a number, any other as the text it was given: "
    // 123 " becomes 123, while "AB1" stays text.
    const auto cliente = Decimale::daTestoItaliano(m_codiceCliente.trimmed());

    Connessione conn = m_contesto.connessioni().apri();
    // The call to righe is virtual: a derived search changes the query here and keeps the rest of
    // the dialog.
    m_modello->imposta(righe(conn, cliente ? Valore(*cliente) : Valore(m_codiceCliente), dal, dallaData));
    // The branch is read for the choice, not shown.
    Griglia->setColumnHidden(int(m_modello->righe().nomiCampi().indexOf(QStringLiteral("Filiale"))), true);
    // Has to follow the hiding of Filiale, because hidden columns are left out of the width sum.
    adattaColonne();
    if (m_modello->rowCount() > 0)
        Griglia->selectRow(0);
}

Recordset frmRicercaSpedizioni::righe(Connessione &conn, const Valore &cliente, const QDate &data, bool dallaData) const
{
    return noteCliente(conn, {m_contesto.NomeSessione, cliente, data, dallaData, m_filiale}, ArchivioLdv(m_nomeTabella));
}

void frmRicercaSpedizioni::adattaColonne()
{
    // Each column as wide as its content; the window widens, within the
    // screen, until the five show side by side; the consignee's name gives way
    // when the screen is narrower.
    QHeaderView *intestazione = Griglia->horizontalHeader();
    // Column 1 was left stretching by the previous run; it must be resizable again before its
    // content can be measured.
    intestazione->setSectionResizeMode(QHeaderView::Interactive);
    Griglia->resizeColumnsToContents();
    int colonne = 0;
    for (int c = 0; c < m_modello->columnCount(); ++c)
        if (!Griglia->isColumnHidden(c))
            colonne += Griglia->columnWidth(c);
    const QMargins margini = layout()->contentsMargins();
    // With columns of 600, a frame of 1, a scroll bar of 16 and margins of 9 and 9, this gives
    // 636. A window 560 wide grows to 636, or to 600 if the screen offers no more; it never
    // shrinks to fit narrow columns.
    const int necessaria = colonne + 2 * Griglia->frameWidth() + Griglia->verticalScrollBar()->sizeHint().width() +
                           margini.left() + margini.right();
    int larghezza = std::max(width(), necessaria);
    if (const QScreen *schermo = screen())
        larghezza = std::min(larghezza, schermo->availableGeometry().width());
    resize(larghezza, height());
    if (m_modello->columnCount() > 1)
        intestazione->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Also runs at each window activation, so it must depend on the current rows alone and be harmless
// when repeated.
void frmRicercaSpedizioni::VerificaRisultato()
{
    if (m_modello->rowCount() == 0) {
        cmdEsci->show();
        cmdSeleziona->hide();
        lblRisposta->setText(TestoNessuna + m_dataLavoro);
    } else {
        lblRisposta->clear();
        cmdEsci->hide();
        cmdSeleziona->show();
        Griglia->show();
    }
}

bool frmRicercaSpedizioni::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        VerificaRisultato();
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    }
    // The event still goes on to QDialog, so the base handling of activation is kept.
    return QDialog::event(e);
}

void frmRicercaSpedizioni::Visualizza()
{
    // Without a valid date the list already shown stays as it is.
    if (!txtDataInizio->data().isValid())
        return;
    elenca(true);
    VerificaRisultato();
}

// Reached from the button and from a double click on the grid. With no rows it does nothing and
// the dialog stays open.
void frmRicercaSpedizioni::Seleziona()
{
    const Recordset &r = m_modello->righe();
    if (r.vuoto())
        return;
    const QModelIndex corrente = Griglia->currentIndex();
    // Falls back to the first row when the grid has no current cell.
    const int riga = corrente.isValid() ? corrente.row() : 0;
    m_numLetVett = r.valore(riga, m_colonne.numero).testo().trimmed();
    m_annoLdv = r.valore(riga, m_colonne.data).data().year();
    m_filialeLdv = r.valore(riga, QStringLiteral("Filiale")).testo();
    // Set before accept(), so that a close event arriving while the dialog closes is not ignored
    // by closeEvent.
    m_chiusuraAmmessa = true;
    accept();
}

void frmRicercaSpedizioni::Esci()
{
    m_chiusuraAmmessa = true;
    // The base version is named on purpose: the override of reject() calls Esci, so a plain
    // reject() here would recurse without end.
    QDialog::reject();
}

void frmRicercaSpedizioni::reject()
{
    // Esc presses "&Esci" only while it is shown.
    if (cmdEsci->isVisible())
        Esci();
}

void frmRicercaSpedizioni::closeEvent(QCloseEvent *e)
{
    // The close box does not close the dialog.
    if (!m_chiusuraAmmessa)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

} // namespace spedizioni
