/*
 * Lists a client's notes in a dialog and keeps the key of the one picked. The opener fills the
 * public fields, calls apri() to set the labels and load the first list, and then runs the dialog.
 * TipoRicerca decides in carica() which query fills the model, and cmdSeleziona_Click has to
 * follow the same choice because the two results name their columns differently.
 * cmdVisualizza_Click loads again from the reference typed; a choice ends in m_scelta, which
 * cmdEsci_Click empties.
 */
#include "frmRicercaIncassi.h"

#include "LettureIncassi.h"
#include "RicercaGiacenze.h"
#include "LibreriaIncassi.h"
#include "TestiIncasso.h"

#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace incassi {

namespace {

// The grid's model: the amounts in the currency form (none for zero), the
// collection states as their names, "*" for a note gone out on a bordereau.
class ModelloStatoIncassi : public ModelloRecordset
{
public:
    using ModelloRecordset::ModelloRecordset;
    // Columns are recognised by name, not position, because the two queries return different ones.
    // Other columns and roles fall through to the base model.
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        if (ruolo == Qt::DisplayRole) {
            const QString nome = nomeCampo(indice.column());
            const Valore &v = valore(indice.row(), indice.column());
            if (Importi.contains(nome))
                return testoImportoIncasso(v);
            if (Stati.contains(nome))
                return testoStatoIncasso(v.testo());
            if (nome == QStringLiteral("Bord_Inv"))
                return giacenza::SuBordero(v) ? QStringLiteral("*") : QString();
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
    : ElencoNote(new ModelloStatoIncassi, parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmRicercaIncassi"));
    ConfineErrori::di(this).impostaTitolo(TitoloIncassi);
    resize(860, 420);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdVisualizza, &QPushButton::clicked, this, &frmRicercaIncassi::cmdVisualizza_Click);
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
    carica(RiferimentoCliente, false);
}

void frmRicercaIncassi::carica(const QString &riferimento, bool visualizza)
{
    Connessione conn = m_contesto.connessioni().apri();
    // Hidden from the grid but still in the recordset: cmdSeleziona_Click builds the key from
    // these columns, so the queries must go on returning them.
    QStringList nascoste{QStringLiteral("Filiale_Ldv"), QStringLiteral("Anno_Ldv")};
    if (TipoRicerca == DaRiferimento) {
        giacenza::FiltroRicercaGia filtro;
        filtro.tipo = giacenza::FiltroRicercaGia::Riferimento;
        filtro.visualizza = visualizza;
        filtro.cliente = CodiceCliente;
        filtro.filiale = Filiale;
        filtro.riferimento = riferimento;
        filtro.anno = AnnoRif_LDV;
        m_modello->impostaRecordset(giacenza::RicercaGia(conn, filtro));
        nascoste << QStringLiteral("lenrlv");
    } else {
        // This query takes neither the year nor visualizza; both count only for the search from a
        // reference.
        m_modello->impostaRecordset(LettureIncassi::StatoIncassi(conn, CodiceCliente, Filiale, riferimento));
    }
    mostraElenco(nascoste);
}

void frmRicercaIncassi::cmdVisualizza_Click()
{
    // Only the search from a reference refuses an empty text; the other kind passes it on to its
    // query.
    if (TipoRicerca == DaRiferimento && txtValore->text().isEmpty()) {
        Messaggi::mostra(this, QStringLiteral("Indicare un riferimento Cliente."), TitoloIncassi,
                         Messaggi::Icona::Informazione);
        return;
    }
    carica(txtValore->text(), true);
}

void frmRicercaIncassi::cmdSeleziona_Click()
{
    // The dialog is accepted even with no row selected, so acceptance alone doesn't prove a
    // choice; CercaNote goes by the key instead.
    if (const int riga = rigaScelta(); riga >= 0) {
        const bool daRiferimento = TipoRicerca == DaRiferimento;
        const Valore &numero = m_modello->valore(riga, daRiferimento ? QStringLiteral("lenrlv") : QStringLiteral("Nr_LDV"));
        m_numero = numero.testo().trimmed();
        m_data = m_modello->valore(riga, daRiferimento ? QStringLiteral("Data_Emissione") : QStringLiteral("Data_LDV"))
                     .data()
                     .toString(QStringLiteral("dd/MM/yyyy"));
        m_scelta = ChiaveLdv{m_modello->valore(riga, QStringLiteral("Filiale_Ldv")).testo(), numero.intero(),
                             int(m_modello->valore(riga, QStringLiteral("Anno_Ldv")).intero())};
    }
    accept();
}

void frmRicercaIncassi::cmdEsci_Click()
{
    // Drops a choice left by an earlier selection, so that leaving this way hands back no note.
    m_numero.clear();
    m_data.clear();
    m_scelta.reset();
    reject();
}

} // namespace incassi
