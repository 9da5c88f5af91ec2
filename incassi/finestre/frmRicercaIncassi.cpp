#include "frmRicercaIncassi.h"

#include "LettureIncassi.h"
#include "LibreriaIncassi.h"
#include "TestiIncasso.h"

#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace incassi {

namespace {

// The grid's model: the amounts in the currency form (none for zero), the
// collection states as their names.
class ModelloStatoIncassi : public ModelloRecordset
{
public:
    using ModelloRecordset::ModelloRecordset;
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        if (ruolo == Qt::DisplayRole) {
            const QString nome = nomeCampo(indice.column());
            const Valore &v = valore(indice.row(), indice.column());
            if (Importi.contains(nome))
                return testoImportoIncasso(v);
            if (Stati.contains(nome))
                return testoStatoIncasso(v.testo());
        }
        return ModelloRecordset::data(indice, ruolo);
    }

private:
    inline static const QStringList Importi{QStringLiteral("Contrassegno"), QStringLiteral("Anticipata"),
                                            QStringLiteral("Porto_Ass")};
    inline static const QStringList Stati{QStringLiteral("Inc_contr"), QStringLiteral("Inc_Anticip"),
                                          QStringLiteral("Inc_PortoAss")};
};

} // namespace

frmRicercaIncassi::frmRicercaIncassi(const ContestoLibreria &contesto, QWidget *parent)
    : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmRicercaIncassi"));
    ConfineErrori::di(this).impostaTitolo(TitoloIncassi);
    auto *colonna = new QVBoxLayout(this);
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    colonna->addWidget(lblCliente);
    auto *valore = new QHBoxLayout;
    lblRif = new QLabel(this);
    lblRif->setObjectName(QStringLiteral("lblRif"));
    txtValore = new QLineEdit(this);
    txtValore->setObjectName(QStringLiteral("txtValore"));
    lblRif->setBuddy(txtValore);
    valore->addWidget(lblRif);
    valore->addWidget(txtValore, 1);
    colonna->addLayout(valore);

    Griglia = new QTableView(this);
    Griglia->setObjectName(QStringLiteral("Griglia"));
    Griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    Griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_modello = new ModelloStatoIncassi(this);
    Griglia->setModel(m_modello);
    colonna->addWidget(Griglia, 1);
    lblRisposta = new QLabel(this);
    lblRisposta->setObjectName(QStringLiteral("lblRisposta"));
    colonna->addWidget(lblRisposta);

    auto *comandi = new QHBoxLayout;
    cmdVisualizza = new QPushButton(QStringLiteral("&Visualizza"), this);
    cmdVisualizza->setObjectName(QStringLiteral("cmdVisualizza"));
    cmdSeleziona = new QPushButton(QStringLiteral("&Seleziona"), this);
    cmdSeleziona->setObjectName(QStringLiteral("cmdSeleziona"));
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    comandi->addStretch();
    for (QPushButton *b : {cmdVisualizza, cmdSeleziona, cmdEsci})
        comandi->addWidget(b);
    colonna->addLayout(comandi);
    resize(860, 420);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdVisualizza, &QPushButton::clicked, [this] { carica(txtValore->text()); });
    confine.collega(cmdSeleziona, &QPushButton::clicked, this, &frmRicercaIncassi::cmdSeleziona_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRicercaIncassi::cmdEsci_Click);
}

frmRicercaIncassi::~frmRicercaIncassi() = default;

void frmRicercaIncassi::apri()
{
    setWindowTitle(Titolo);
    lblRif->setText(CaptionLabel);
    lblCliente->setText(RagioneSocialeCliente);
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
    carica(RiferimentoCliente);
}

void frmRicercaIncassi::carica(const QString &riferimento)
{
    Connessione conn = m_contesto.connessioni().apri();
    m_modello->impostaRecordset(LettureIncassi::StatoIncassi(conn, CodiceCliente, Filiale, riferimento));
    for (int c = 0; c < m_modello->columnCount(); ++c) {
        const QString nome = m_modello->nomeCampo(c);
        Griglia->setColumnHidden(c, nome == QStringLiteral("Filiale_Ldv") || nome == QStringLiteral("Anno_Ldv"));
    }
    if (m_modello->rowCount() > 0)
        Griglia->selectRow(0);
    ControllaRisultato();
}

void frmRicercaIncassi::ControllaRisultato()
{
    const bool vuota = m_modello->rowCount() == 0;
    lblRisposta->setText(vuota ? QStringLiteral("Non ci sono spedizioni per il cliente selezionato.") : QString());
    cmdEsci->setVisible(vuota);
    cmdSeleziona->setVisible(!vuota);
    cmdVisualizza->setDefault(true);
}

void frmRicercaIncassi::cmdSeleziona_Click()
{
    const QModelIndexList scelte = Griglia->selectionModel()->selectedRows();
    const int riga = scelte.isEmpty() ? 0 : scelte.first().row();
    if (riga < m_modello->rowCount()) {
        const Valore &numero = m_modello->valore(riga, QStringLiteral("Nr_LDV"));
        m_numero = numero.testo().trimmed();
        m_data = m_modello->valore(riga, QStringLiteral("Data_LDV")).data().toString(QStringLiteral("dd/MM/yyyy"));
        m_scelta = ChiaveLdv{m_modello->valore(riga, QStringLiteral("Filiale_Ldv")).testo(), numero.intero(),
                             int(m_modello->valore(riga, QStringLiteral("Anno_Ldv")).intero())};
    }
    accept();
}

void frmRicercaIncassi::cmdEsci_Click()
{
    m_numero.clear();
    m_data.clear();
    m_scelta.reset();
    reject();
}

} // namespace incassi
