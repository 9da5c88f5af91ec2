/*
 * Shows the regions table in a grid whose model holds the edits. The constructor only builds and
 * connects the widgets; apri must follow to load the rows and attach the model to the grid. After
 * that the buttons act on the model: saving and deleting both end by reading the table again, so
 * the grid shows what is stored.
 */
#include "frmCodiceRegioni.h"

#include "IdentificatoriSql.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "ui/ConfineErrori.h"
#include "ui/ModelloRecordset.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tabelle {

frmCodiceRegioni::frmCodiceRegioni(Libreria &libreria, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
    , m_modello(new ModelloRecordset(this))
    , DataGrid1(new QTableView(this))
{
    setObjectName(QStringLiteral("frmCodiceRegioni"));
    setWindowTitle(QStringLiteral("Codice Regioni"));
    ConfineErrori &confine = ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(DataGrid1, 1);
    const ModuloTabelle::Comandi comandi = ModuloTabelle::CreaComandi(this, *colonna);
    cmdInserisci = comandi.cmdInserisci;
    cmdSalva = comandi.cmdSalva;
    cmdElimina = comandi.cmdElimina;
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmCodiceRegioni::cmdInserisci_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmCodiceRegioni::cmdSalva_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmCodiceRegioni::cmdElimina_Click);
}

frmCodiceRegioni::~frmCodiceRegioni() = default;

void frmCodiceRegioni::apri()
{
    const TabellaConChiave &t = TabelleCodici::di(TabellaCodici::Regioni);
    m_modello->impostaTabella(m_libreria.contesto().connessioni(), t);
    // The condition TRUE leaves no region out.
    m_modello->carica(t.selezione(QStringLiteral("TRUE"), IdentificatoriSql::ColonnaSql(t.chiave())));
    DataGrid1->setModel(m_modello);
    m_modello->collegaVista(DataGrid1);
    // The selection model belongs to the model just set, so this connection has to follow
    // setModel. It comes before the first cell is made current, so that selection passes through
    // cellaCorrente too.
    ConfineErrori::di(this).collega(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                    &frmCodiceRegioni::cellaCorrente);
    if (m_modello->rowCount() > 0)
        DataGrid1->setCurrentIndex(m_modello->index(0, 0));
}

// A cell of two characters or more is a description: the current cell goes back to the code.
void frmCodiceRegioni::cellaCorrente(const QModelIndex &indice)
{
    // "Lazio" in column 1 sends the current cell back to column 0, while an empty or one-character
    // description can stay current, as in a row just added. The move raises the signal again, but
    // column 0 fails the test and the chain ends there.
    if (indice.isValid() && indice.column() != 0 && indice.data().toString().size() >= 2)
        DataGrid1->setCurrentIndex(m_modello->index(indice.row(), 0));
}

void frmCodiceRegioni::cmdInserisci_Click()
{
    const int riga = m_modello->aggiungiNuova();
    // The new row's code cell is made current first, so that edit opens its editor there and
    // typing can start at once.
    DataGrid1->setCurrentIndex(m_modello->index(riga, 0));
    DataGrid1->edit(DataGrid1->currentIndex());
}

void frmCodiceRegioni::cmdSalva_Click()
{
    try {
        m_modello->scriviModifiche();
    } catch (...) {
        // Returning here skips the reload, which would replace the edits still waiting in the grid
        // with the stored rows.
        ModuloTabelle::SegnalaErroreSalva(this);
        return;
    }
    m_modello->ricarica();
}

void frmCodiceRegioni::cmdElimina_Click()
{
    const QModelIndex indice = DataGrid1->currentIndex();
    // With no current cell, as in an empty table, there is nothing to delete.
    if (!indice.isValid())
        return;
    if (ModuloTabelle::RecordCorrelati(this, TabellaCodici::Regioni, indice.data().toString()))
        return;
    m_modello->elimina(indice.row());
    m_modello->ricarica();
}

void frmCodiceRegioni::closeEvent(QCloseEvent *evento)
{
    // The window closes without asking, and changes still held by the model are not written here.
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
