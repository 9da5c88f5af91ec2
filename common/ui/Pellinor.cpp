/*
 * Runs a stored statement, shows its rows in a filterable grid and signals the row picked. Mostra
 * drives it all: it loads the recordset into m_modello, which the grid sees through the proxy
 * m_filtro, then runs the dialog modally. Meanwhile scegli copies the picked row into m_scelta and
 * accepts, and Mostra emits the two signals once the dialog has closed. The connection string and
 * statement must be set before Mostra.
 */
#include "ui/Pellinor.h"

#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/GrigliaScelta.h"
#include "ui/ModelloRecordset.h"
#include "ui/TestoCampo.h"
#include "db/FonteConnessioni.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

Pellinor::Pellinor(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Pellinor"));
    resize(520, 380);

    auto *etichetta = new QLabel(QStringLiteral("&Filtro:"), this);
    txtFiltro = new QLineEdit(this);
    txtFiltro->setObjectName(QStringLiteral("txtFiltro"));
    etichetta->setBuddy(txtFiltro);

    m_modello = new ModelloRecordset(this);
    m_filtro = new QSortFilterProxyModel(this);
    m_filtro->setSourceModel(m_modello);
    // -1 makes the filter search every column, so the code and the description both match.
    m_filtro->setFilterKeyColumn(-1);
    m_filtro->setFilterCaseSensitivity(Qt::CaseInsensitive);

    grdElenco = GrigliaScelta::crea(this, "grdElenco", m_filtro, GrigliaScelta::NumeriRiga::Nascosti);
    grdElenco->horizontalHeader()->setStretchLastSection(true);

    const auto pulsanti = GrigliaScelta::pulsantiOkAnnulla(this, GrigliaScelta::Predefinito::OK);
    cmdOK = pulsanti.cmdOK;
    cmdAnnulla = pulsanti.cmdAnnulla;
    // Qt makes dialog buttons auto-default, so with the focus here Enter would cancel; without it
    // Enter goes to OK.
    cmdAnnulla->setAutoDefault(false);

    auto *filtro = new QHBoxLayout;
    filtro->addWidget(etichetta);
    filtro->addWidget(txtFiltro, 1);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(filtro);
    tutto->addWidget(grdElenco, 1);
    tutto->addLayout(pulsanti.fila);

    auto &confine = ConfineErrori::di(this);
    confine.collega(txtFiltro, &QLineEdit::textChanged, [this](const QString &t) {
        // A fixed string takes characters such as "." and "*" literally. The first remaining row
        // is then selected, so that OK works straight after typing.
        m_filtro->setFilterFixedString(t);
        if (m_filtro->rowCount() > 0)
            grdElenco->selectRow(0);
    });
    confine.collega(cmdOK, &QPushButton::clicked, this, &Pellinor::scegli);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    confine.collega(grdElenco, &QTableView::activated, this, &Pellinor::scegli);
}

Pellinor::~Pellinor() = default;

void Pellinor::setSQL(const QString &sql, const Parametri &parametri)
{
    m_sql = sql;
    m_parametri = parametri;
}

void Pellinor::setDecimali(const QString &campo, int decimali)
{
    m_modello->impostaDecimali(campo, decimali);
}

void Pellinor::scegli()
{
    // One key press or double click can arrive both as activated and as a click on OK. The first
    // accept() hides the dialog, and a second call ends here.
    if (!isVisible())
        return;
    const QModelIndex corrente = grdElenco->currentIndex();
    if (!corrente.isValid())
        return;
    // View rows count only what the filter lets through: if source rows 3 and 7 remain, picking
    // the second one is view row 1 and must read record 7.
    const int riga = m_filtro->mapToSource(corrente).row();
    m_scelta.clear();
    for (const Valore &v : m_modello->recordset().riga(riga))
        m_scelta.append(TestoCampo(v));
    accept();
}

void Pellinor::Mostra()
{
    // Emptied first, so that an earlier pick cannot be signalled again by this run.
    m_scelta.clear();
    try {
        Connessione conn = FonteConnessioni(m_percorsoDatabase).apri();
        m_modello->impostaRecordset(conn.interroga(m_sql, m_parametri));
    } catch (...) {
        // Reported over the window that asked for the lookup.
        ConfineErrori::di(parentWidget() ? parentWidget() : this)
            .segnalaCorrente(windowTitle(), Messaggi::Icona::Nessuna);
        return;
    }
    // Clearing a leftover filter brings all rows back through textChanged. An empty field sends no
    // signal, hence the explicit selection below.
    txtFiltro->clear();
    grdElenco->resizeColumnsToContents();
    if (m_filtro->rowCount() > 0)
        grdElenco->selectRow(0);
    txtFiltro->setFocus();
    if (Dialoghi::esegui(*this) != QDialog::Accepted || m_scelta.isEmpty())
        return;
    const QStringList valori = m_scelta;
    // A handler may delete the dialog during the first signal. The local copy of the values and
    // this guarded pointer allow for that before the second one.
    QPointer<Pellinor> vivo(this);
    emit ValoreDiRitorno(valori);
    if (vivo)
        emit ValoreDiRitorno(valori.first());
}
