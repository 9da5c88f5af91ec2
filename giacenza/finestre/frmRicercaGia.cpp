/*
 * Lists a client's held-goods notes or records and returns the row chosen. The caller fills the
 * public fields and then calls apri, which copies them into the filter, adapts the boxes to the
 * search kind and loads the first list. carica reads the rows for whatever the filter holds at
 * that moment, so the handler of "Visualizza" changes the filter first and then loads again.
 * Selecting copies the row into the result members before the window closes, while leaving by
 * "Esci" empties them.
 */
#include "frmRicercaGia.h"

#include "StampaGiacenza.h"

#include "Sistema.h"
#include "db/Connessione.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace giacenza {

namespace {

// What an untouched date mask displays: the mask set in eventFilter with "_" in each digit place.
// The two must change together, or an empty box would no longer be recognised.
const QString Vuota = QStringLiteral("__/__/____");

// The grid's model: the column Bord_Inv shows "*" for a note gone out on a
// bordereau (a stored 'True' or a number other than zero), nothing otherwise.
class ModelloRicercaGia : public ModelloRecordset
{
public:
    using ModelloRecordset::ModelloRecordset;
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        // Only the display text is replaced; other roles and columns get the base model's answer.
        // The column is found by name, so its place in the query may change.
        if (ruolo == Qt::DisplayRole && nomeCampo(indice.column()).compare(QStringLiteral("Bord_Inv"),
                                                                           Qt::CaseInsensitive) == 0)
            return SuBordero(valore(indice.row(), indice.column())) ? QStringLiteral("*") : QString();
        return ModelloRecordset::data(indice, ruolo);
    }
};

} // namespace

// The context is kept by reference, so it must outlive the window.
frmRicercaGia::frmRicercaGia(const ContestoLibreria &contesto, QWidget *parent)
    : ElencoNote(new ModelloRicercaGia, parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmRicercaGia"));
    ConfineErrori::di(this).impostaTitolo(TitoloGiacenza);
    lblAnno = new QLabel(QStringLiteral("Anno :"), this);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    txtAnnoData = new QLineEdit(this);
    txtAnnoData->setObjectName(QStringLiteral("txtAnnoData"));
    // Without this, eventFilter would not see the focus events that put the date mask on and take
    // it off.
    txtAnnoData->installEventFilter(this);
    rigaValore->addWidget(lblAnno);
    rigaValore->addWidget(txtAnnoData);
    resize(760, 420);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdVisualizza, &QPushButton::clicked, this, &frmRicercaGia::cmdVisualizza_Click);
    confine.collega(cmdSeleziona, &QPushButton::clicked, this, &frmRicercaGia::cmdSeleziona_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRicercaGia::cmdEsci_Click);
}

frmRicercaGia::~frmRicercaGia() = default;

// Call it after setting the public fields: later changes to most of them do not reach the filter.
// The client is not copied here because setCodiceCliente writes it straight into the filter.
void frmRicercaGia::apri()
{
    setWindowTitle(Titolo);
    lblRif->setText(CaptionLabel);
    lblCliente->setText(RagioneSocialeCliente);
    lblAnno->setText(AnnoOdata.isEmpty() ? QStringLiteral("Anno :") : AnnoOdata);
    ModuloPrincipale::FinestraInPrimoPiano(this, true);

    m_filtro.tipo = TipoRicerca;
    // False marks the opening list, made from the caller's values; cmdVisualizza_Click sets it to
    // true once a value typed by the user is in the filter.
    m_filtro.visualizza = false;
    m_filtro.filiale = Filiale;
    m_filtro.riferimento = RiferimentoCliente;
    m_filtro.numero = NumLetVett;
    m_filtro.anno = AnnoRif_LDV;
    m_filtro.giacenza = Giacenza;
    m_filtro.annoGiacenza = AnnoGiacenza;
    m_filtro.oggi = Sistema::oggi();

    // The value box serves kinds 1 and 7. Kind 11 keeps only the year box, used for a date, and
    // kind 10 hides both, since its record's number and year already fix the list.
    const bool valore = TipoRicerca == FiltroRicercaGia::Riferimento || TipoRicerca == FiltroRicercaGia::Numero;
    lblRif->setVisible(valore);
    txtValore->setVisible(valore);
    const bool anno = TipoRicerca != FiltroRicercaGia::NoteGiacenza;
    lblAnno->setVisible(anno);
    txtAnnoData->setVisible(anno);
    // Kind 1 shows the year box but takes no year.
    txtAnnoData->setEnabled(TipoRicerca != FiltroRicercaGia::Riferimento);
    cmdVisualizza->setVisible(anno);
    // A kind 10 list is only for looking at, so the same button just closes it.
    cmdSeleziona->setText(TipoRicerca == FiltroRicercaGia::NoteGiacenza ? QStringLiteral("&Esci")
                                                                          : QStringLiteral("&Seleziona"));
    carica();
}

void frmRicercaGia::carica()
{
    Connessione conn = m_contesto.connessioni().apri();
    m_modello->impostaRecordset(RicercaGia(conn, m_filtro));
    // These columns stay in the rows because cmdSeleziona_Click builds the note's key from them;
    // they are only kept out of the grid. The same holds for ledtlv in kind 11, which supplies the
    // date.
    QStringList nascoste{QStringLiteral("Filiale_Ldv"), QStringLiteral("Anno_Ldv")};
    if (TipoRicerca == FiltroRicercaGia::Riferimento)
        nascoste << QStringLiteral("lenrlv");
    else if (TipoRicerca == FiltroRicercaGia::Giacenze)
        nascoste << QStringLiteral("ginrlv") << QStringLiteral("ledtlv");
    mostraElenco(nascoste);
}

// A refused value returns before the filter is touched, so the list on screen and its criteria
// still agree.
void frmRicercaGia::cmdVisualizza_Click()
{
    switch (TipoRicerca) {
    case FiltroRicercaGia::Riferimento:
        if (txtValore->text().isEmpty()) {
            Messaggi::mostra(this, QStringLiteral("Indicare un riferimento Cliente."), TitoloGiacenza,
                             Messaggi::Icona::Informazione);
            return;
        }
        m_filtro.riferimento = txtValore->text();
        break;
    case FiltroRicercaGia::Numero:
        // The list compares note numbers by value: a text that is not one is refused as an empty one.
        if (!NumeroIntero(txtValore->text())) {
            Messaggi::mostra(this, QStringLiteral("Indicare il numero di lettera di vettura."), TitoloGiacenza,
                             Messaggi::Icona::Informazione);
            return;
        }
        m_filtro.numero = txtValore->text();
        m_filtro.anno = txtAnnoData->text().trimmed();
        break;
    case FiltroRicercaGia::Giacenze:
        // A text that is not a date sets nothing, but the list is still read again with the filter
        // as it stands.
        if (const QDate d = CampoData::leggiData(txtAnnoData->text()); d.isValid()) {
            m_filtro.dataDa = d;
            m_filtro.visualizza = true;
        }
        carica();
        return;
    default:
        return;
    }
    m_filtro.visualizza = true;
    carica();
}

// With no row chosen the window is accepted all the same and m_scelta is left alone, so a caller
// must test ChiaveScelta, not the dialog's result.
void frmRicercaGia::cmdSeleziona_Click()
{
    if (TipoRicerca != FiltroRicercaGia::NoteGiacenza) {
        if (const int riga = rigaScelta(); riga >= 0) {
            const bool giacenze = TipoRicerca == FiltroRicercaGia::Giacenze;
            // The number is taken by position, from whichever column the list puts first, because
            // its name varies with the kind.
            const Valore &numero = m_modello->valore(riga, m_modello->nomeCampo(0));
            const Valore &data = m_modello->valore(
                riga, giacenze ? QStringLiteral("ledtlv") : QStringLiteral("Data_Emissione"));
            NumLetVett = numero.testo().trimmed();
            // Day first, with leading zeros: 5 January 2025 gives 05/01/2025.
            m_dataLdv = data.data().toString(QStringLiteral("dd/MM/yyyy"));
            m_scelta = ChiaveLdv{m_modello->valore(riga, QStringLiteral("Filiale_Ldv")).testo(), numero.intero(),
                                 int(m_modello->valore(riga, QStringLiteral("Anno_Ldv")).intero())};
        }
    }
    accept();
}

void frmRicercaGia::cmdEsci_Click()
{
    // The caller may have passed a number in through this field; clearing it keeps that from being
    // read as a choice.
    NumLetVett.clear();
    m_scelta.reset();
    reject();
}

bool frmRicercaGia::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Kind 11 takes a date in the box: masked while it has the focus, emptied
    // when left with only the mask.
    if (oggetto == txtAnnoData && TipoRicerca == FiltroRicercaGia::Giacenze) {
        // The mask is set only if there is none, so coming back to a box that already holds a date
        // keeps it. A box left with 15/01/2025 keeps both mask and text.
        if (evento->type() == QEvent::FocusIn && txtAnnoData->inputMask().isEmpty()) {
            txtAnnoData->setInputMask(QStringLiteral("99/99/9999;_"));
        } else if (evento->type() == QEvent::FocusOut && txtAnnoData->displayText() == Vuota) {
            // The mask goes before the clearing: with a mask still on, text() of an empty box
            // would return the two slashes instead of an empty string.
            txtAnnoData->setInputMask(QString());
            txtAnnoData->clear();
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace giacenza
