/*
 * Shows the rows still waiting to be printed and records the clerk's answer in two places:
 * sceltaStampa in the library-wide state, which outlives the dialog, and m_eliminati in this
 * instance. The constructor takes the list headers from Colonne(), setElencoSpedizioni fills the
 * rows by those headers, and both buttons end in scegli.
 */
#include "ritiri/frmLdvDaStampare.h"

#include "LibreriaSpedizioni.h"

#include "ui/ConfineErrori.h"
#include "ui/ListeRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace spedizioni {

const QStringList &frmLdvDaStampare::Colonne()
{
    // These texts are both the visible headers and the field names used to fill the rows, so a
    // changed or misspelt one no longer matches its field.
    static const QStringList colonne = {
        QStringLiteral("Rif_Mitt"),  QStringLiteral("Data_Rif_Mitt"), QStringLiteral("Cliente"),
        QStringLiteral("Destinatario"), QStringLiteral("Località_Dest"), QStringLiteral("Colli"),
        QStringLiteral("Peso"),      QStringLiteral("Volume"),        QStringLiteral("Capi_App"),
        QStringLiteral("Capi_Dist"), QStringLiteral("Paia"),
    };
    return colonne;
}

frmLdvDaStampare::frmLdvDaStampare(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLdvDaStampare"));
    setWindowTitle(QStringLiteral("Elenco LDV da Stampare"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Le LDV elencate di seguito, non sono state ancora stampate. Cosa bisogna fare, "
                                       "stamparle o eliminarle dall'elenco di stampa?"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    ListaFoglio = new QTreeWidget(this);
    ListaFoglio->setObjectName(QStringLiteral("ListaFoglio"));
    ListaFoglio->setRootIsDecorated(false);
    ListaFoglio->setHeaderLabels(Colonne());
    ListaFoglio->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    cmdElimina->setObjectName(QStringLiteral("cmdElimina"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(cmdElimina);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(ListaFoglio, 1);
    l->addLayout(pulsanti);
    resize(720, 300);

    auto &confine = ConfineErrori::di(this);
    confine.collega(cmdStampa, &QPushButton::clicked, [this] { scegli(true); });
    confine.collega(cmdElimina, &QPushButton::clicked, [this] { scegli(false); });
}

void frmLdvDaStampare::setElencoSpedizioni(const Recordset &elenco)
{
    // Clearing comes before the empty check, so an empty recordset leaves an empty list instead of
    // the previous rows.
    ListaFoglio->clear();
    if (elenco.vuoto())
        return;
    // Each column from the field its header names, then sized to its widest text.
    Recordset righe = elenco;
    ListeRecordset::RiempiEAdattaLista(righe, ListaFoglio);
}

bool frmLdvDaStampare::EseguiStampa()
{
    return libreriaSpedizioni().sceltaStampa;
}

bool frmLdvDaStampare::event(QEvent *e)
{
    // The activation is only observed: the event still goes on to QDialog.
    if (e->type() == QEvent::WindowActivate)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    return QDialog::event(e);
}

void frmLdvDaStampare::scegli(bool stampa)
{
    // Both flags are set before accept() or reject() ends the modal loop, so the caller finds them
    // settled. Esc also rejects the dialog but does not pass here, so the result code alone cannot
    // tell it from "&Elimina".
    libreriaSpedizioni().sceltaStampa = stampa;
    m_eliminati = !stampa;
    if (stampa)
        accept();
    else
        reject();
}

} // namespace spedizioni
