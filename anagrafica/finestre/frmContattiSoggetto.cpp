/*
 * Shows and edits the contact rows of one party in a grid whose model does the database work. The
 * constructor wires table, view and buttons but reads nothing; impostaSoggetto must then give the
 * party code, which selects the rows and is also stamped on each one inserted. Button clicks and
 * the final write on closing go through the window's ConfineErrori, and closeEvent lets the window
 * go only if that write succeeded.
 */
#include "frmContattiSoggetto.h"

#include "Errore.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace anagrafica {

frmContattiSoggetto::frmContattiSoggetto(Libreria &libreria, const Soggetto &soggetto, const QString &nome,
                                         const QString &intestazioneSoggetto, QWidget *parent)
    : QWidget(parent), m_archivio(soggetto)
{
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Visualizza Contatti"));
    ConfineErrori::di(this).impostaTitolo(Titolo);
    resize(640, 320);

    // The model and the widgets are children of the window, so Qt deletes them with it and the
    // destructor has nothing to free.
    m_modello = new ModelloRecordset(this);
    // The party code is given by the window, not typed.
    m_modello->impostaTabella(libreria.contesto().connessioni(), m_archivio.contatti(),
                              {QStringLiteral("contatto"), QStringLiteral("mansione"), QStringLiteral("Email"),
                               QStringLiteral("cellulare")});
    // Six headings in column order: the two codes, then the four typed columns, which puts the
    // name at column 2.
    m_modello->impostaIntestazioni({QStringLiteral("Codice Contatto"), intestazioneSoggetto, QStringLiteral("contatto"),
                                    QStringLiteral("mansione"), QStringLiteral("Email"), QStringLiteral("cellulare")});

    auto *etichetta = new QLabel(QStringLiteral("Contatti :"), this);
    GrigliaDati = new QTableView(this);
    GrigliaDati->setObjectName(QStringLiteral("GrigliaDati"));
    GrigliaDati->setModel(m_modello);
    GrigliaDati->setSelectionBehavior(QAbstractItemView::SelectItems);
    GrigliaDati->setSelectionMode(QAbstractItemView::SingleSelection);
    GrigliaDati->horizontalHeader()->setStretchLastSection(true);
    m_modello->collegaVista(GrigliaDati);
    etichetta->setBuddy(GrigliaDati);

    cmdInserisci = new QPushButton(QStringLiteral("&Inserisci"), this);
    cmdInserisci->setObjectName(QStringLiteral("cmdInserisci"));
    cmdElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    cmdElimina->setObjectName(QStringLiteral("cmdElimina"));
    cmdChiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdInserisci);
    pulsanti->addWidget(cmdElimina);
    pulsanti->addWidget(cmdChiudi);
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(etichetta);
    tutto->addWidget(GrigliaDati, 1);
    tutto->addLayout(pulsanti);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmContattiSoggetto::cmdInserisci_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmContattiSoggetto::cmdElimina_Click);
    confine.collega(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
}

frmContattiSoggetto::~frmContattiSoggetto() = default;

void frmContattiSoggetto::impostaSoggetto(qint64 codice)
{
    // Kept because cmdInserisci_Click stamps it on new rows; it is 0 until the first call.
    m_codice = codice;
    m_modello->carica(m_archivio.selezioneContatti(), {codice});
}

void frmContattiSoggetto::cmdInserisci_Click()
{
    // The new row gets only its party column; the rest is typed in the grid afterwards, at the row
    // number returned here.
    const int riga = m_modello->inserisci({{m_archivio.soggetto().colonnaContatti, Valore(m_codice)}});
    // The clerk types the person's name first.
    GrigliaDati->setFocus();
    GrigliaDati->setCurrentIndex(m_modello->index(riga, 2));
}

void frmContattiSoggetto::cmdElimina_Click()
{
    // Without a current cell, as in an empty grid, there is nothing to delete.
    const QModelIndex corrente = GrigliaDati->currentIndex();
    if (!corrente.isValid())
        return;
    try {
        m_modello->elimina(corrente.row());
    } catch (const Errore &e) {
        // A failed deletion is reported here with its number and description, and the handler then
        // ends normally.
        ConfineErrori::di(this).segnalaCorrente(QStringLiteral("%1 %2").arg(e.numero()).arg(e.descrizione()), Titolo,
                                                Messaggi::Icona::Critica);
    }
}

bool frmContattiSoggetto::event(QEvent *e)
{
    // The activation is only observed; the event still goes on to QWidget.
    if (e->type() == QEvent::WindowActivate)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    return QWidget::event(e);
}

void frmContattiSoggetto::closeEvent(QCloseEvent *e)
{
    // An edited row not yet left is written; a refusal keeps the window open.
    if (!ConfineErrori::di(this).esegui([this] { m_modello->scriviModifiche(); }))
        e->ignore();
    else
        e->accept();
}

} // namespace anagrafica
