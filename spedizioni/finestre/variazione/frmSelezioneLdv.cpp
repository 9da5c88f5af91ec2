/*
 * Runs a note-selection dialog whose filter boxes, queries and result columns all follow from the
 * preset fixed at construction. The constructor builds the widgets and connects the buttons;
 * carica then runs the preset's first query and cmdVisualizza_Click the filtered one. Both go
 * through elenca, which replaces the recordset in m_modello that the grid shows.
 * cmdSeleziona_Click copies number, date and branch from the current row into members, which the
 * caller reads after the dialog closes. Branch and customer must be set before carica, since both
 * queries take them from the members.
 */
#include "variazione/frmSelezioneLdv.h"

#include "db/Connessione.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/GrigliaScelta.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace spedizioni {

using namespace SelezioniLdv;

// The context is kept by reference and used again at each query, so it must outlive the dialog.
frmSelezioneLdv::frmSelezioneLdv(const ContestoLibreria &contesto, Preset preset, QWidget *parent)
    : QDialog(parent), m_contesto(contesto), m_preset(preset)
{
    setObjectName(nomeMembro(preset));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ConfineErrori::di(this).impostaTitolo(QStringLiteral("Spedizioni"));
    // Created ahead of the fields because creaFiltri registers the date check with it.
    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();

    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblRisposta = new QLabel(this);
    lblRisposta->setObjectName(QStringLiteral("lblRisposta"));
    m_modello = new ModelloRecordset(this);
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello, GrigliaScelta::NumeriRiga::Nascosti);

    cmdVisualizza = new QPushButton(QStringLiteral("&Visualizza"), this);
    cmdVisualizza->setObjectName(QStringLiteral("cmdVisualizza"));
    cmdSeleziona = new QPushButton(QStringLiteral("&Seleziona"), this);
    cmdSeleziona->setObjectName(QStringLiteral("cmdSeleziona"));
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    // Esci is exempted from the field checks, like the Esc key above, so that an unfinished date
    // does not stop the user from leaving.
    m_controlli->senzaControllo(cmdEsci);

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(lblCliente);
    // creaFiltri appends to the dialog's layout, so the place of this call is what puts the
    // filters between the client label and the grid.
    creaFiltri();
    colonna->addWidget(Griglia, 1);
    colonna->addWidget(lblRisposta);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    for (QPushButton *b : {cmdVisualizza, cmdSeleziona, cmdEsci})
        comandi->addWidget(b);
    colonna->addLayout(comandi);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdVisualizza, &QPushButton::clicked, this, &frmSelezioneLdv::cmdVisualizza_Click);
    confine.collega(cmdSeleziona, &QPushButton::clicked, this, &frmSelezioneLdv::cmdSeleziona_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 420);
}

frmSelezioneLdv::~frmSelezioneLdv() = default;

QString frmSelezioneLdv::nomeMembro(Preset preset)
{
    // ClienteRiferimento and Destinatario have no case of their own and share the default name, as
    // they share their filter boxes.
    switch (preset) {
    case ClienteData:
        return QStringLiteral("frmSelezioneData");
    case Destinazione:
        return QStringLiteral("frmSelLocDestDataRif");
    case Ldv:
        return QStringLiteral("frmSelezioneRicLDV");
    case PrimoMittente:
        return QStringLiteral("frmSelezioneMittente");
    default:
        return QStringLiteral("frmSelezione");
    }
}

void frmSelezioneLdv::creaFiltri()
{
    auto *griglia = new QGridLayout;
    // The cast relies on the constructor having already installed a QVBoxLayout on the dialog.
    static_cast<QVBoxLayout *>(layout())->addLayout(griglia);
    int colonna = 0;
    // Creates a widget of the member's own declared type, so txtLocalita gets a QLineEdit and
    // txtDataLDV a CampoData from the same code. Each call uses two grid columns: the first field
    // takes 0 and 1, the second 2 and 3.
    const auto campo = [&](auto *&membro, const char *nome, const QString &didascalia, QLabel **etichetta = nullptr) {
        membro = new std::remove_reference_t<decltype(*membro)>(this);
        membro->setObjectName(QString::fromLatin1(nome));
        auto *l = new QLabel(didascalia, this);
        l->setBuddy(membro);
        if (etichetta)
            *etichetta = l;
        griglia->addWidget(l, 0, colonna++);
        griglia->addWidget(membro, 0, colonna++);
    };
    switch (m_preset) {
    case ClienteRiferimento:
    case Destinatario:
        campo(txtValore, "txtValore", QStringLiteral("Rif. Cliente :"), &lblRif);
        campo(txtAnnoData, "txtAnnoData", QStringLiteral("Anno :"), &lblAnno);
        // Here the year is shown but cannot be edited; cmdVisualizza_Click still passes its text
        // to the filter.
        if (m_preset == ClienteRiferimento) {
            txtAnnoData->setEnabled(false);
            lblAnno->setEnabled(false);
        }
        break;
    case ClienteData:
        campo(txtDataLDV, "txtDataLDV", QStringLiteral("Data Spedizione :"));
        break;
    case Destinazione:
        campo(txtLocalita, "txtLocalita", QStringLiteral("Località :"));
        campo(txtDataLDV, "txtDataLDV", QStringLiteral("Data Spedizione :"));
        break;
    case Ldv:
        campo(txtSpedizione, "txtSpedizione", QStringLiteral("Num. Spedizione :"));
        campo(txtDataLDV, "txtDataLDV", QStringLiteral("Data Spedizione :"));
        break;
    default:
        campo(txtMitt, "txtMitt", QStringLiteral("Mittente :"));
        campo(txtDest, "txtDest", QStringLiteral("Destinatario :"));
        campo(txtDataLDV, "txtDataLDV", QStringLiteral("Data Riferimento :"));
        break;
    }
    // The stretch goes to the first unused column, for example column 4 after two fields, which
    // keeps the fields together on the left.
    griglia->setColumnStretch(colonna, 1);
    // Presets without a date box leave the pointer null and register no check.
    if (txtDataLDV)
        m_controlli->aggiungi(txtDataLDV, [this] { return txtDataLDV_Validate(); },
                              ControlloCampi::SeFallisce::SelezionaTesto);
}

QString frmSelezioneLdv::CaptionLabel() const
{
    // The label exists only for ClienteRiferimento and Destinatario; with other presets the
    // caption reads as empty and setting it does nothing.
    return lblRif ? lblRif->text() : QString();
}

void frmSelezioneLdv::setCaptionLabel(const QString &didascalia)
{
    if (lblRif)
        lblRif->setText(didascalia);
}

void frmSelezioneLdv::carica()
{
    // Only the number is cleared, since an empty number is the sign that nothing was chosen; date
    // and branch mean something only when the number is filled.
    m_numLetVett.clear();
    switch (m_preset) {
    case ClienteRiferimento:
    case ClienteData:
        lblCliente->setText(m_ragioneSociale);
        break;
    case Ldv:
    case PrimoMittente:
        lblCliente->setText(QStringLiteral("Filiale  - ") + m_filiale);
        break;
    default:
        break;
    }
    elenca(primo(m_preset, m_filiale, m_codiceCliente));
}

void frmSelezioneLdv::elenca(const Interrogazione &interrogazione)
{
    // The connection ends with this method while the model keeps the recordset, which
    // cmdSeleziona_Click reads later: the rows must stay readable without it.
    Connessione conn = m_contesto.connessioni().apri();
    m_modello->impostaRecordset(conn.preparata(interrogazione.sql).interroga(interrogazione.parametri));
    m_modello->impostaCampi(elenco(m_preset).colonne);
    // Selecting the first row lets cmdSeleziona work at once, without a click in the grid.
    if (m_modello->rowCount() > 0)
        Griglia->selectRow(0);
    Griglia->resizeColumnsToContents();
    MostraRisposta();
}

void frmSelezioneLdv::MostraRisposta()
{
    // A list with rows clears the label, so the message of an earlier empty search does not
    // linger.
    const bool vuoto = m_modello->rowCount() == 0;
    lblRisposta->setText(vuoto ? elenco(m_preset).messaggioVuoto : QString());
}

bool frmSelezioneLdv::event(QEvent *e)
{
    // The message is refreshed each time the window becomes active, and the event still goes on to
    // QDialog for its normal handling.
    if (e->type() == QEvent::WindowActivate)
        MostraRisposta();
    return QDialog::event(e);
}

// Reached through the registration in creaFiltri, which is made only when the date box exists, so
// the pointer needs no test here.
bool frmSelezioneLdv::txtDataLDV_Validate()
{
    // Only the client-and-date member lets the untouched date go.
    if (CampoData::DataValida(txtDataLDV->testo()) || (m_preset == ClienteData && txtDataLDV->vuoto()))
        return true;
    Messaggi::mostra(this, QStringLiteral("Controllare l'immissione della data"), QStringLiteral("Spedizioni"),
                     Messaggi::Icona::Esclamazione);
    return false;
}

void frmSelezioneLdv::cmdVisualizza_Click()
{
    Filtri f;
    // Boxes the preset did not create are null and give an empty string, so one Filtri serves all
    // the presets.
    const auto testo = [](const QLineEdit *c) { return c ? c->text() : QString(); };
    f.valore = testo(txtValore);
    f.anno = testo(txtAnnoData);
    f.localita = testo(txtLocalita);
    f.spedizione = testo(txtSpedizione);
    f.mittente = testo(txtMitt);
    f.destinatario = testo(txtDest);
    // Without a date box, f.data keeps its initial value.
    if (txtDataLDV)
        f.data = txtDataLDV->data();
    elenca(filtrato(m_preset, m_filiale, m_codiceCliente, f));
}

void frmSelezioneLdv::cmdSeleziona_Click()
{
    if (m_modello->rowCount() > 0) {
        // With no current cell the first row is taken. The grid's row number is used directly on
        // the recordset, so both must keep the same order: a sorted view in between would hand
        // back the wrong note.
        const int riga = Griglia->currentIndex().isValid() ? Griglia->currentIndex().row() : 0;
        const Elenco &e = elenco(m_preset);
        const Recordset &rs = m_modello->recordset();
        // The values come from the recordset by the field names of the preset's Elenco, not from
        // the grid's cells.
        m_numLetVett = TestoCampo(rs.valore(riga, e.campoNumero)).trimmed();
        m_dataLdv = TestoCampo(rs.valore(riga, e.campoData)).trimmed();
        m_filialeLdv = TestoCampo(rs.valore(riga, e.campoFiliale)).trimmed();
    }
    // The dialog is accepted even when the list is empty, and the number is then not touched. The
    // caller must therefore test the number, not the dialog's result, to know whether a note was
    // chosen.
    accept();
}

} // namespace spedizioni
