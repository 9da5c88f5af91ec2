/*
 * Shows the currency table in an editable grid where rows are added, changed and deleted. The
 * constructor only builds the widgets and wires the buttons; apri must then be called to set the
 * columns and load the rows. Grid and buttons share one data control, AdoTipoFatturazione, which
 * holds the rows and the current position. A successful save or a delete is followed by a reload,
 * and closing the window raises Uscita.
 */
#include "frmTabellaValute.h"

#include "ControlloDati.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/ModelloRecordset.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tabelle {

frmTabellaValute::frmTabellaValute(Libreria &libreria, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmTabellaValute"));
    setWindowTitle(QStringLiteral("Tabella Valute..."));
    ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    auto *colonna = new QVBoxLayout(this);
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->verticalHeader()->hide();
    // The stretch of 1 gives the grid the spare height when the window grows.
    colonna->addWidget(DataGrid1, 1);
    AdoTipoFatturazione = new ControlloDati(this);
    colonna->addWidget(AdoTipoFatturazione);
    AdoTipoFatturazione->lega({nullptr, QStringLiteral("Cambio"), QStringLiteral("Cambio"), 6});

    auto *fila = new QHBoxLayout;
    cmdInserisci = ModuloTabelle::Pulsante(this, *fila, "cmdInserisci", QStringLiteral("Inserisci"));
    cmdSalva = ModuloTabelle::Pulsante(this, *fila, "cmdSalva", QStringLiteral("&Salva"));
    cmdElimina = ModuloTabelle::Pulsante(this, *fila, "cmdElimina", QStringLiteral("Elimina"));
    cmdEsci = ModuloTabelle::Pulsante(this, *fila, "cmdEsci", QStringLiteral("&Esci"));
    colonna->addLayout(fila);
    resize(520, 360);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmTabellaValute::cmdInserisci_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmTabellaValute::cmdSalva_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmTabellaValute::cmdElimina_Click);
    // Goes through close(), so this button and the window's own close box both end in closeEvent.
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
}

frmTabellaValute::~frmTabellaValute() = default;

void frmTabellaValute::apri()
{
    const TabellaConChiave &t = TabelleCodici::di(TabellaCodici::Valute);
    ModelloRecordset &m = AdoTipoFatturazione->modello();
    m.impostaCampi({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Cambio")});
    m.impostaIntestazioni({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Cambio")});
    AdoTipoFatturazione->legaVista(DataGrid1);
    // The condition TRUE holds for every row, so the selection is unfiltered.
    AdoTipoFatturazione->apri(m_libreria.contesto().connessioni(), t, t.selezione(QStringLiteral("TRUE")));
}

void frmTabellaValute::cmdInserisci_Click()
{
    AdoTipoFatturazione->nuovo();
    DataGrid1->setFocus();
    // Editing starts in column 0, Codice, of the current row, so nuovo() has to come first and
    // leave the new row current. Without a current row the index is invalid and no editor opens.
    DataGrid1->edit(DataGrid1->currentIndex().siblingAtColumn(0));
}

void frmTabellaValute::cmdSalva_Click()
{
    try {
        AdoTipoFatturazione->salva();
    } catch (...) {
        ModuloTabelle::SegnalaErroreSalva(this);
        // Leaving here skips the reload, which runs only after a save that did not throw.
        return;
    }
    AdoTipoFatturazione->ricarica();
}

void frmTabellaValute::cmdElimina_Click()
{
    // With no current row the click does nothing, not even a reload.
    if (!AdoTipoFatturazione->haCorrente())
        return;
    AdoTipoFatturazione->elimina();
    AdoTipoFatturazione->ricarica();
}

// Closing writes nothing: an edit not saved is dropped.
void frmTabellaValute::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
