/*
 * Builds the frame of a row-choosing dialog and keeps its buttons in step with the model's row
 * count. The constructor only creates and lays out the controls. Once the subclass has filled the
 * model, mostraElenco sets up the columns, selects the first row and calls ControllaRisultato;
 * rigaScelta later reads the choice back from the grid's selection.
 */
#include "ElencoNote.h"

#include "GrigliaScelta.h"
#include "ModelloRecordset.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template<class W> W *nominato(W *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

ElencoNote::ElencoNote(ModelloRecordset *modello, QWidget *parent) : QDialog(parent), m_modello(modello)
{
    auto *colonna = new QVBoxLayout(this);
    lblCliente = nominato(new QLabel(this), "lblCliente");
    colonna->addWidget(lblCliente);
    rigaValore = new QHBoxLayout;
    lblRif = nominato(new QLabel(this), "lblRif");
    txtValore = nominato(new QLineEdit(this), "txtValore");
    lblRif->setBuddy(txtValore);
    rigaValore->addWidget(lblRif);
    rigaValore->addWidget(txtValore, 1);
    colonna->addLayout(rigaValore);

    // As a child of the dialog the model is deleted along with it, so it must have been created
    // with new.
    m_modello->setParent(this);
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello);
    colonna->addWidget(Griglia, 1);
    lblRisposta = nominato(new QLabel(this), "lblRisposta");
    colonna->addWidget(lblRisposta);

    auto *comandi = new QHBoxLayout;
    cmdVisualizza = nominato(new QPushButton(QStringLiteral("&Visualizza"), this), "cmdVisualizza");
    cmdSeleziona = nominato(new QPushButton(QStringLiteral("&Seleziona"), this), "cmdSeleziona");
    cmdEsci = nominato(new QPushButton(QStringLiteral("&Esci"), this), "cmdEsci");
    comandi->addStretch();
    for (QPushButton *b : {cmdVisualizza, cmdSeleziona, cmdEsci})
        comandi->addWidget(b);
    colonna->addLayout(comandi);
}

ElencoNote::~ElencoNote() = default;

void ElencoNote::mostraElenco(const QStringList &nascoste)
{
    for (int c = 0; c < m_modello->columnCount(); ++c) {
        // Columns are matched by field name, not position; a name that matches no column has no
        // effect.
        Griglia->setColumnHidden(c, nascoste.contains(m_modello->nomeCampo(c)));
        // Integer division makes this 66 pixels.
        Griglia->setColumnWidth(c, 1000 / 15);
    }
    if (m_modello->rowCount() > 0)
        Griglia->selectRow(0);
    ControllaRisultato();
}

void ElencoNote::ControllaRisultato()
{
    const bool vuota = m_modello->rowCount() == 0;
    lblRisposta->setText(vuota ? QStringLiteral("Non ci sono spedizioni per il cliente selezionato.") : QString());
    cmdEsci->setVisible(vuota);
    // The default button below follows what is showing. isVisible() is false until the dialog
    // itself is shown, so a call made before that gives a filled list cmdSeleziona as its default.
    cmdSeleziona->setVisible(!vuota);
    (vuota ? cmdEsci : cmdVisualizza->isVisible() ? cmdVisualizza : cmdSeleziona)->setDefault(true);
}

int ElencoNote::rigaScelta() const
{
    if (m_modello->rowCount() == 0)
        return -1;
    // The grid selects single whole rows, so this list holds at most one index.
    const QModelIndexList scelte = Griglia->selectionModel()->selectedRows();
    return scelte.isEmpty() ? 0 : scelte.first().row();
}
