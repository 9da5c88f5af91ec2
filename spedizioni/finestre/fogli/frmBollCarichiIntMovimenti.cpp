// The movements of the sheet being built: stored, listed, loaded back,
// changed and deleted.

#include "fogli/frmBollCarichiInt.h"

#include "LibreriaSpedizioni.h"

#include "ui/AdvancedBar.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

#include <QTreeWidget>

namespace spedizioni {

namespace {

// Number and year are kept as item data in column 0, apart from the visible text, so a click can
// find the movement whatever the columns show.
constexpr int RuoloNumero = Qt::UserRole;
constexpr int RuoloAnno = Qt::UserRole + 1;

} // namespace

// Client code, branch, working date and movement number are not part of the result: the callers
// pass them beside it.
MovimentoFoglio frmBollCarichiInt::ValoriSchermo() const
{
    MovimentoFoglio m;
    CampiFinestra::leggi(*this, campi(), m);
    return m;
}

void frmBollCarichiInt::scriviRiga(QTreeWidgetItem &voce, const MovimentiFoglio::Riga &riga)
{
    // The order must match the columns of ListaFoglio, and the 7 of the loop the number of texts
    // here.
    const QString testi[] = {riga.rifMitt,         riga.dataRifMitt, riga.cliente, riga.luogoScarico,
                             riga.localitaScarico, riga.colli,       riga.peso};
    for (int i = 0; i < 7; ++i)
        voce.setText(i, testi[i]);
    voce.setData(0, RuoloNumero, riga.numero);
    voce.setData(0, RuoloAnno, riga.anno);
}

void frmBollCarichiInt::aggiungiRiga(const MovimentiFoglio::Riga &riga)
{
    // Built with the tree as parent, the item is appended to the list and owned by it.
    auto *voce = new QTreeWidgetItem(ListaFoglio);
    scriviRiga(*voce, riga);
    ModuloPrincipale::AdattaColonneLista(ListaFoglio, true);
}

void frmBollCarichiInt::cmdSalvaBolle_Click()
{
    if (!ControlloCampiObbligatori())
        return;
    // Even after the required fields pass, an empty loading place stops the save: its own check
    // runs and nothing is stored.
    if (txtMittente->text().isEmpty()) {
        txtMittente_Validate();
        return;
    }
    if (m_stato == StatoCarichiInteri::VariazioneMovimento) {
        SalvaModificheMovimento();
        m_stato = StatoCarichiInteri::MovimentoEliminato;
        ImpostaStatoSchermo();
        // Set after ImpostaStatoSchermo, so the button ends up disabled whatever the new state
        // sets, until a row is clicked.
        cmdEliminaSpedizioni->setEnabled(false);
        return;
    }
    SalvaMovimento();
    m_statoFoglio = StatoFoglio::DaStampare;
    ImpostaStatoSchermo();
    txtCodiceCli->setEnabled(true);
    txtCodiceCli->setReadOnly(false);
    txtCodiceCli->setFocus(Qt::OtherFocusReason);
}

void frmBollCarichiInt::SalvaMovimento()
{
    // The provisional numbers go on across sheets and openings of the window.
    qint64 &provvisorio = libreriaSpedizioni().numeroMovimentoProvvisorio;
    // The number advances only once the insert has succeeded. With 7 stored, 8 is tried; if
    // inserisci throws, the counter stays at 7 and 8 is used next time.
    const MovimentiFoglio::Riga riga = m_movimenti.inserisci(m_regole.codiceFiliale(), provvisorio + 1,
                                                             m_codiceCliente, m_regole.dataLavoro(), ValoriSchermo());
    ++provvisorio;
    aggiungiRiga(riga);
}

void frmBollCarichiInt::SalvaModificheMovimento()
{
    // The key is the one CaricaMovimento stored when the row was clicked, so the update reaches
    // that movement.
    const MovimentiFoglio::Riga riga =
        m_movimenti.aggiorna(m_regole.codiceFiliale(), m_numeroMovimento, m_annoMovimento, ValoriSchermo());
    if (m_rigaLista) {
        scriviRiga(*m_rigaLista, riga);
        ModuloPrincipale::AdattaColonneLista(ListaFoglio, true);
    }
}

void frmBollCarichiInt::cmdEliminaSpedizioni_Click()
{
    m_stato = StatoCarichiInteri::MovimentoEliminato;
    m_movimenti.elimina(m_regole.codiceFiliale(), m_numeroMovimento, m_annoMovimento);
    // Deleting the item also takes it out of the tree, so the count below no longer includes it.
    // The pointer is cleared because SalvaModificheMovimento tests it before writing to the row.
    delete m_rigaLista;
    m_rigaLista = nullptr;
    // With the last movement gone there is nothing to print: the window returns to its opening
    // state.
    if (ListaFoglio->topLevelItemCount() == 0) {
        m_stato = StatoCarichiInteri::Apertura;
        m_statoFoglio = StatoFoglio::Vuoto;
        cmdSalvaBolle->setText(StatoCarichiInteri::TestoInserisci);
        ResettaSchermo();
    }
    ImpostaStatoSchermo();
    cmdEliminaSpedizioni->setEnabled(false);
}

void frmBollCarichiInt::cmdRicercaSped_Click()
{
    m_stato = StatoCarichiInteri::NuovoMovimento;
    ImpostaStatoSchermo();
}

void frmBollCarichiInt::ListaFoglio_Click(QTreeWidgetItem *riga)
{
    if (!riga)
        return;
    cmdEliminaSpedizioni->setEnabled(true);
    m_rigaLista = riga;
    m_stato = StatoCarichiInteri::VariazioneMovimento;
    // Each row keeps its movement's key.
    const Recordset movimento = m_movimenti.leggi(m_regole.codiceFiliale(), riga->data(0, RuoloNumero).toLongLong(),
                                                  riga->data(0, RuoloAnno).toInt());
    if (!movimento.vuoto())
        CaricaMovimento(movimento);
    ImpostaStatoSchermo();
}

void frmBollCarichiInt::CaricaMovimento(const Recordset &movimento)
{
    // Loaded as the clerk would type it, checks suspended.
    m_regole.stato().saltaControlli = true;
    // Number and year become the key for a later change or deletion of this movement.
    m_numeroMovimento = movimento[QStringLiteral("LENRLV")].intero();
    m_annoMovimento = int(movimento[QStringLiteral("LEANLV")].intero());
    CampiFinestra::carica(*this, campi(), movimento, &Campo::colonna, TestoCampo);
    m_codiceCliente = movimento[QStringLiteral("LECODI")].testo();
    m_regole.clienteScelto(m_codiceCliente, 0);
    // The movement's own working date replaces the current one, then the label is refreshed from
    // it.
    m_regole.impostaDataLavoro(movimento[QStringLiteral("LEDTLV")].data());
    mostraDataLavoro();
}

} // namespace spedizioni
