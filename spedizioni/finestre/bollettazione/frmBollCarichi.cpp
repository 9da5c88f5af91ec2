#include "bollettazione/frmBollCarichi.h"

#include "bollettazione/BarraStatoBollettazione.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "fogli/frmRicercaSpedizioni.h"

#include "ArchivioLdv.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace spedizioni {

frmBollCarichi::frmBollCarichi(Libreria &libreria, QWidget *parent)
    : FinestraBollettazione(libreria, StatoBollettazione::tabella(), TabellaLavoro::ldv(libreria.contesto().PercorsoFileIni),
                            parent)
{
    setObjectName(QStringLiteral("frmBollCarichi"));
    setWindowTitle(QStringLiteral("Bollettazione"));
    StatusBar = new BarraStatoBollettazione(this);
    costruisci().addWidget(StatusBar);
    setFixedSize(pixel(12015), pixel(9480));
}

frmBollCarichi::~frmBollCarichi() = default;

void frmBollCarichi::apri()
{
    // The model starts as the opening wants it: no client, state "note issued"
    // with the opening action, today as working date.
    cmbNaturaMerce->setEditText(ModelloBollettazione::NaturaPredefinita);
    chkPrintEtich->setChecked(true);
    apriComune();
    LdvDaStampare(false);
    // The last note of this workstation whose outcome stayed unknown (the
    // window or the program closed meanwhile): the clerk learns what became of it.
    const QString sospesa = SalvataggioLdv::esitoSospeso(m_contesto);
    if (!sospesa.isEmpty())
        Messaggi::mostra(this, sospesa, windowTitle(), Messaggi::Icona::Informazione);
}

QString frmBollCarichi::TestoPannello(int pannello) const
{
    return StatusBar->testo(pannello);
}

bool frmBollCarichi::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The amount boxes, the lookups (F12) and the goods-nature list (F11), by the table.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    if (invio && oggetto == txtCodiceCli && !cmdEsegui->isEnabled()) {
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (tasto->key() == Qt::Key_Tab && tasto->modifiers() == Qt::NoModifier && oggetto == txtCodiceCli) {
        // Tab goes on to the consignee's name. While no client is confirmed the
        // note frames are locked: the code is left for "&Cerca", which runs its
        // check, and a client it confirms opens the frames.
        if (!fraDestinatario->isEnabled()) {
            if (!cmdCercaCliente->isEnabled())
                return false;
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            if (!fraDestinatario->isEnabled())
                return true;
        }
        txtDestinatario->setFocus(Qt::TabFocusReason);
        return true;
    }
    // In the notes Enter issues the note as everywhere else; Ctrl+Enter or
    // Shift+Enter starts a new line.
    if (invio && oggetto == txtNote) {
        if (tasto->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            txtNote->insertPlainText(QStringLiteral("\n"));
        else if (cmdEsegui->isEnabled())
            cmdEsegui->click();
        return true;
    }
    return false;
}

void frmBollCarichi::cmdRicercaSped_Click()
{
    m_modello.stato().azioneMaschera = StatoBollettazione::Azione::Resetta;
    m_modello.dataLavoroOggi();
    mostraDataLavoro();
    if (!m_modello.ricercaSpedizioniAmmessa())
        return;
    m_tabellaLavoro->prepara();
    frmRicercaSpedizioni ricerca(m_contesto, this);
    ricerca.setNomeTabella(ArchivioLdv::Archivio);
    ricerca.setCodiceCliente(m_modello.codiceClienteCorrente());
    ricerca.setDataLavoro(m_modello.testoDataLavoro());
    // Only this branch's notes: the window addresses a note by branch, number and year.
    ricerca.setFiliale(m_modello.codiceFiliale());
    ricerca.setRagioneSocialeCliente(barCliente->Caption());
    Dialoghi::esegui(ricerca);
    const QString numero = ricerca.NumLetVett();
    if (numero.isEmpty())
        return;
    m_modello.ldvScelta(numero, ricerca.AnnoLdv());
    const bool caricata = CaricaLdvCliente(numero);
    const NuovaLdv caricati = ValoriSchermo();
    m_modello.ldvCaricata(caricata, caricati.colli, caricati.pallett);
}

} // namespace spedizioni
