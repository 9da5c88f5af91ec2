#include "bollettazione/frmBollCarichi.h"

#include "ldv/LettureBollettazione.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "fogli/frmRicercaSpedizioni.h"
#include "frmDestinatari.h"

#include "ArchivioLdv.h"
#include "Sistema.h"
#include "ldv/SalvataggioLdv.h"
#include "ui/Messaggi.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace spedizioni {

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");

// Sizes in the legacy twips, 15 to a pixel.
constexpr int pixel(int twips) { return twips / 15; }

} // namespace

frmBollCarichi::frmBollCarichi(Libreria &libreria, QWidget *parent)
    : QDialog(parent),
      m_libreria(libreria),
      m_contesto(libreria.contesto()),
      m_tabellaLavoro(
          std::make_unique<TabellaPostazioneLdv>(m_contesto, TabellaLavoro::ldv(m_contesto.PercorsoFileIni))),
      m_modello(m_contesto)
{
    setObjectName(QStringLiteral("frmBollCarichi"));
    setWindowTitle(QStringLiteral("Bollettazione"));
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 0);
    colonna->setSpacing(4);
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);
    creaBarraStato(*colonna);
    collegaComandi();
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

void frmBollCarichi::collegaComandi()
{
    using Titolo = ConfineErrori::Titolo;
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmBollCarichi::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmBollCarichi::cmdData_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &frmBollCarichi::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &frmBollCarichi::cmdSalvaAnagraf_Click);
    // Issuing a note reports its errors under the caption and the error's source.
    confine.collega(cmdEsegui, &QPushButton::clicked, this, &frmBollCarichi::cmdEsegui_Click, Titolo::FinestraEOrigine);
    confine.collega(cmdResetta, &QPushButton::clicked, this, &frmBollCarichi::cmdResetta_Click);
    confine.collega(cmdRicercaSped, &QPushButton::clicked, this, &frmBollCarichi::cmdRicercaSped_Click,
                    Titolo::FinestraEOrigine);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmBollCarichi::close);

    confine.collega(txtCodiceCli, &QLineEdit::textChanged, this, &frmBollCarichi::txtCodiceCli_Change);
    confine.collega(txtDestinatario, &QLineEdit::textChanged, this, &frmBollCarichi::txtDestinatario_Change);
    confine.collega(txtLineaCli, &QLineEdit::textChanged, this, &frmBollCarichi::txtLineaCli_Change);
    confine.collega(txtVettore, &QLineEdit::textChanged, this, &frmBollCarichi::txtVettore_Change);
}

void frmBollCarichi::apri()
{
    // The model starts as the opening wants it: no client, state "note issued"
    // with the opening action, today as working date.
    cmbNaturaMerce->setEditText(ModelloBollettazione::NaturaPredefinita);
    chkPrintEtich->setChecked(true);
    CaricaListaNatura();
    mostraDataLavoro();
    m_modello.leggiCodiceFiliale();
    AggiornaStatoMaschera();
    m_tabellaLavoro->prepara();
    CaricaPorto();
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
    LdvDaStampare(false);
    // The last note of this workstation whose outcome stayed unknown (the
    // window or the program closed meanwhile): the clerk learns what became of it.
    const QString sospesa = SalvataggioLdv::esitoSospeso(m_contesto);
    if (!sospesa.isEmpty())
        Messaggi::mostra(this, sospesa, windowTitle(), Messaggi::Icona::Informazione);
}

QString frmBollCarichi::NomeTabellaLavoro() const
{
    return m_tabellaLavoro->nome();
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

void frmBollCarichi::mostraDataLavoro()
{
    lblDataLav->setText(m_modello.testoDataLavoro());
}

void frmBollCarichi::closeEvent(QCloseEvent *e)
{
    // The closing is never refused.
    e->accept();
    if (m_chiusa)
        return;
    m_chiusa = true;
    LdvDaStampare(true);
    emit Uscita();
}

void frmBollCarichi::reject()
{
    // Escape closes the window as "&Esci".
    close();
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

void frmBollCarichi::cmdResetta_Click()
{
    m_modello.stato().statoMaschera = StatoBollettazione::Stato::VariazioneLdv;
    m_modello.stato().azioneMaschera = StatoBollettazione::Azione::Resetta;
    AggiornaStatoMaschera();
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

void frmBollCarichi::CaricaListaNatura()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

void frmBollCarichi::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    CaricaListaNatura();
}

void frmBollCarichi::cmdCercaCliente_Click()
{
    if (!m_modello.apriRicercaCliente())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof()) {
        m_modello.ricercaClienteAnnullata();
        return;
    }
    m_modello.clienteScelto((*scelto)[QStringLiteral("Codice")].testo(), int((*scelto)[QStringLiteral("CLSTAM")].intero()));
    ConfermaCliente((*scelto)[QStringLiteral("Codice")].testo(), (*scelto)[QStringLiteral("RagioneSociale")].testo());
    cmdData->setEnabled(false);
}

void frmBollCarichi::cmdCercaDest_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    m_modello.destinatarioDaAnagrafica();
    RiempiDatiDestinatario(*scelto);
    cmdSalvaAnagraf->setEnabled(false);
}

void frmBollCarichi::cmdSalvaAnagraf_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    // The library's consignee form, shown modeless.
    const ContestoLibreria &contesto = m_contesto;
    auto *destinatari = m_libreria.apri<frmDestinatari>([&contesto] { return new frmDestinatari(contesto); });
    const NuovaLdv v = ValoriSchermo();
    destinatari->InserisciValori(v.destinatario, v.indDestinatario, v.capDestinatario, v.localitaDest, v.provDest,
                                 v.pivaDest);
}

void frmBollCarichi::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(m_modello.dataLavoro());
    Dialoghi::esegui(calendario);
    m_modello.impostaDataLavoro(calendario.DataAttuale());
    mostraDataLavoro();
}

} // namespace spedizioni
