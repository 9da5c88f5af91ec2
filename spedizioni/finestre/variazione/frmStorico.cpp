/*
 * Builds a dialog with a caption bar, a customer label and a list, then fills it from the archive
 * for one consignment note. The constructor only creates and lays out the widgets; the reading
 * starts from the show event, so the note's number and year must be set before the window is
 * shown. The list's header drives the filling, since it names the fields to read.
 */
#include "variazione/frmStorico.h"

#include "variazione/ArchivioStorico.h"

#include "db/Connessione.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace spedizioni {

frmStorico::frmStorico(const ContestoLibreria &contesto, QWidget *parent) : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmStorico"));
    setWindowTitle(QStringLiteral("Visualizza Storico Rimesse in giro"));
    ConfineErrori::di(this).impostaTitolo(QStringLiteral("Spedizioni"));

    barNumLdv = new AdvancedBar(this);
    barNumLdv->setObjectName(QStringLiteral("barNumLdv"));
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    // These titles double as field names: RicavaStorico looks up each cell by its header text, so
    // rewording one would ask the recordset for a different field.
    Lista->setHeaderLabels({QStringLiteral("InBordero"), QStringLiteral("Riconsegna"), QStringLiteral("Rif_Num"),
                            QStringLiteral("Data_Rif"), QStringLiteral("Destinatario"), QStringLiteral("Nr_Bordero"),
                            QStringLiteral("Data_Bordero"), QStringLiteral("Vettore")});
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &QDialog::accept);

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(barNumLdv);
    colonna->addWidget(lblCliente);
    colonna->addWidget(Lista, 1);
    colonna->addWidget(cmdEsci, 0, Qt::AlignRight);
    resize(720, 320);
}

void frmStorico::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; without this return they would run the queries again.
    if (evento->spontaneous())
        return;
    ConfineErrori::di(this).esegui([this] { RicavaStorico(); });
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmStorico::RicavaStorico()
{
    Connessione conn = m_contesto.connessioni().apri();
    // toInt gives 0 for an empty or non-numeric year, so the queries then run with year 0, while
    // the caption still shows the text as it was set.
    const int anno = m_annoLdv.toInt();
    const Recordset cliente = ArchivioStorico::cliente(conn, m_numLdv, anno);
    // With no customer found the label keeps its previous text, and the history rows are read all
    // the same.
    if (!cliente.vuoto())
        lblCliente->setText(cliente[QStringLiteral("CodClie")].testo() + QStringLiteral(" - ") +
                            cliente[QStringLiteral("RagioneSociale")].testo());
    barNumLdv->setCaption(m_numLdv + QStringLiteral(" del ") + m_annoLdv);
    const Recordset righe = ArchivioStorico::righe(conn, m_numLdv, anno);
    // Removes the rows of an earlier reading but keeps the header, which the loop below needs for
    // the field names.
    Lista->clear();
    // Each column from the field named by its header.
    for (int i = 0; i < righe.conteggio(); ++i) {
        QStringList testi;
        for (int c = 0; c < Lista->columnCount(); ++c)
            testi << TestoCampo(righe.valore(i, Lista->headerItem()->text(c)));
        Lista->addTopLevelItem(new QTreeWidgetItem(testi));
    }
    ModuloPrincipale::AdattaColonneLista(Lista, true);
}

} // namespace spedizioni
