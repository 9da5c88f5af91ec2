#include "bollettazione/frmBollCarichi.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "fogli/frmRicercaSpedizioni.h"

#include "ArchivioLdv.h"
#include "Sistema.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace spedizioni {

frmBollCarichi::frmBollCarichi(Libreria &libreria, QWidget *parent)
    : FinestraBollettazione(libreria, StatoBollettazione::tabella(), TabellaLavoro::ldv(libreria.contesto().PercorsoFileIni),
                            parent)
{
    setObjectName(QStringLiteral("frmBollCarichi"));
    setWindowTitle(QStringLiteral("Bollettazione"));
    creaBarraStato(costruisci());
    setFixedSize(pixel(12015), pixel(9480));
}

frmBollCarichi::~frmBollCarichi() = default;

void frmBollCarichi::creaBarraStato(QVBoxLayout &colonna)
{
    // Print mode, caps lock, num lock, insert, date, time.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    const int larghezze[6] = {0, pixel(2028), pixel(1587), pixel(706), pixel(1764), pixel(1058)};
    const char *testi[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "", ""};
    // The widest text each panel shows (date and time: their digits).
    const char *campioni[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "00/00/0000", "00:00"};
    for (int i = 0; i < 6; ++i) {
        m_pannelli[i] = new QLabel(QString::fromLatin1(testi[i]), StatusBar);
        m_pannelli[i]->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        m_pannelli[i]->setFrameShape(QFrame::Panel);
        m_pannelli[i]->setFrameShadow(QFrame::Sunken);
        if (i == 0) {
            // The first panel takes what the others leave, whatever its text.
            m_pannelli[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            StatusBar->addWidget(m_pannelli[i], 1);
        } else {
            // As wide as its text needs, never wider than the legacy panel, so
            // that the first panel's text fits.
            const int testo = m_pannelli[i]->fontMetrics().horizontalAdvance(QString::fromLatin1(campioni[i]));
            m_pannelli[i]->setFixedWidth(std::min(larghezze[i], testo + 2 * m_pannelli[i]->frameWidth() + 12));
            m_pannelli[i]->setAlignment(Qt::AlignCenter);
            StatusBar->addPermanentWidget(m_pannelli[i]);
        }
    }
    // The keyboard states are not readable here: the panels keep their captions
    // greyed, as a lamp that is off.
    m_pannelli[1]->setEnabled(false);
    m_pannelli[2]->setEnabled(false);
    aggiornaOrologio();
    auto *orologio = new QTimer(this);
    ConfineErrori::di(this).collega(orologio, &QTimer::timeout, this, &frmBollCarichi::aggiornaOrologio);
    orologio->start(1000);
    colonna.addWidget(StatusBar);
}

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
    return (pannello >= 1 && pannello <= 6) ? m_pannelli[pannello - 1]->text() : QString();
}

void frmBollCarichi::aggiornaOrologio()
{
    const QDateTime adesso = QDateTime::currentDateTime();
    m_pannelli[4]->setText(Sistema::oggi().toString(QStringLiteral("dd/MM/yyyy")));
    m_pannelli[5]->setText(adesso.time().toString(QStringLiteral("HH:mm")));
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
