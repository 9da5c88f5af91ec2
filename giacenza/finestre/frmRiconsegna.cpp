/*
 * Issues a new consignment note for goods held under an existing one. Each step enables the
 * buttons of the next: a client found opens the record search, and a note linked to a record
 * allows the list of its shipments and the issue. The keys of client, note and record are kept in
 * members, and the issue works from those, not from the text on screen. It asks for its options in
 * frmPorto, checks the record if told to, and leaves the saving to EmissioneRiconsegna and the
 * shipments component.
 */
#include "frmRiconsegna.h"

#include "CostiGiacenza.h"
#include "LibreriaGiacenza.h"
#include "LettureGiacenza.h"
#include "LettureTabelle.h"
#include "StampaGiacenza.h"
#include "frmPorto.h"
#include "frmRicercaGia.h"

#include "Errore.h"
#include "ISpedizioni.h"
#include "RegistroClassi.h"
#include "Sistema.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"
#include "ui/frmRicerca.h"

#include <QKeyEvent>

namespace giacenza {

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");
// The name the shipments component is created by in RegistroClassi, also quoted in the error when
// it cannot be created.
const QString Spedizioni = QStringLiteral("Spedizioni.cSpedizioni");

} // namespace

frmRiconsegna::frmRiconsegna(LibreriaGiacenza &libreria, QWidget *parent)
    : FinestraGiacenzaComune(libreria, QStringLiteral("frmRiconsegna"), parent), m_libreria(libreria)
{
    // The controls do not exist before this call, so disabling and connecting them must follow it.
    costruisci(*this);
    // Nothing is chosen yet: the first button needs a client, the other two a record.
    for (QPushButton *b : {cmdRicGiac, cmdRiconsegna, cmdRicSped})
        b->setEnabled(false);
    collegaComandi();
}

frmRiconsegna::~frmRiconsegna() = default;

void frmRiconsegna::collegaComandi()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmRiconsegna::cmdCercaCliente_Click);
    confine.collega(cmdRicGiac, &QPushButton::clicked, this, &frmRiconsegna::cmdRicGiac_Click);
    confine.collega(cmdRicSped, &QPushButton::clicked, this, &frmRiconsegna::cmdRicSped_Click);
    confine.collega(cmdRiconsegna, &QPushButton::clicked, this, &frmRiconsegna::cmdRiconsegna_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRiconsegna::close);
}

void frmRiconsegna::apri()
{
    setWindowTitle(m_libreria.DescrizioneReso);
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloGiacenza);
    // Filling an empty combo box can select its first entry; blanking the text afterwards shows
    // that no nature has been chosen.
    cmbNaturaMerce->setEditText(QString());
    txtDataGia->impostaData(Sistema::oggi());
}


// --- client --------------------------------------------------------------------------

bool frmRiconsegna::txtCodiceCli_Validate()
{
    // A confirmed client is not looked up again, and an empty box passes, so the clerk can leave
    // it and search by name.
    if (m_clienteConfermato || txtCodiceCli->text().isEmpty())
        return true;
    const auto codice = NumeroIntero(txtCodiceCli->text());
    if (!codice) {
        avvisa(QStringLiteral("Codice cliente assente o errato"), Messaggi::Icona::Esclamazione);
        return false;
    }
    m_cliente = *codice;
    Connessione conn = m_fonte.apri();
    const auto nome = LettureTabelle::RagioneSocialeCliente(conn, *codice);
    if (!nome) {
        // An unknown code is reported but passes the check, unlike a malformed one. The client
        // stays unconfirmed and the box can still be typed in.
        avvisa(QStringLiteral("Codice Cliente Inesistente"), Messaggi::Icona::Informazione, TitoloSuite);
        return true;
    }
    barCliente->setCaption(*nome);
    m_clienteConfermato = true;
    // Once confirmed, the code is locked so that the box and m_cliente cannot drift apart by
    // typing.
    txtCodiceCli->setReadOnly(true);
    cmdRicGiac->setEnabled(true);
    return true;
}

void frmRiconsegna::cmdCercaCliente_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(TitoloGiacenza, true), this);
    // No result at all withdraws the confirmation, while a result without a current row changes
    // nothing.
    if (!scelto) {
        m_clienteConfermato = false;
    } else if (!scelto->eof() && !scelto->bof()) {
        // The confirmation flag is not set here: if it was false, the next check of the box looks
        // the code up, then confirms and locks it.
        m_cliente = (*scelto)[QStringLiteral("Codice")].intero();
        txtCodiceCli->setText(QString::number(m_cliente));
        barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
        cmdRicGiac->setEnabled(true);
    }
    Attiva();
}

// --- the held note --------------------------------------------------------------------

void frmRiconsegna::cmdRicGiac_Click()
{
    frmRicercaGia picker(m_contesto, this);
    picker.setCodiceCliente(m_cliente);
    picker.CaptionLabel = QStringLiteral("Num. LDV");
    // The branch of the note on show, or "01" while there is none.
    picker.Filiale = m_nota ? m_nota->filiale : QStringLiteral("01");
    picker.RagioneSocialeCliente = barCliente->Caption();
    picker.TipoRicerca = FiltroRicercaGia::Giacenze;
    picker.Titolo = QStringLiteral("Ricerca Giacenze");
    picker.AnnoOdata = QStringLiteral("Data :");
    // Must follow the assignments above, because it copies them into the filter and loads the
    // list; only then is the dialog run.
    picker.apri();
    Dialoghi::esegui(picker);
    // The note of the row chosen, by its branch, number and year.
    if (const auto chiave = picker.ChiaveScelta()) {
        Connessione conn = m_fonte.apri();
        const Recordset riga = LettureGiacenza::notaPerChiave(conn, m_cliente, *chiave);
        // If the note is not found, whatever the window showed before stays.
        if (!riga.vuoto())
            MostraDatiSpedizione(riga);
    }
    Attiva();
}

void frmRiconsegna::MostraDatiSpedizione(const Recordset &riga)
{
    CampiFinestra::carica(*this, campi(), riga, &Campo::colonna, TestoCampo);
    // The keys are taken from the row itself, so later steps do not depend on what the boxes
    // contain.
    m_nota = ChiaveLdv{riga[QStringLiteral("LEFILI")].testo(), riga[QStringLiteral("LENRLV")].intero(),
                       int(riga[QStringLiteral("LEANLV")].intero())};
    const bool conGiacenza = !riga[QStringLiteral("GINRGI")].nullo();
    // The old record is dropped first: a note without one (GINRGI null) must not leave the
    // previous note's record ready for an issue.
    m_giacenza.reset();
    if (conGiacenza)
        m_giacenza = ChiaveGiacenza{riga[QStringLiteral("GINRGI")].intero(), int(riga[QStringLiteral("GIANGI")].intero())};
    cmdRiconsegna->setEnabled(conGiacenza);
    cmdRicSped->setEnabled(conGiacenza);
    {
        // The branch code is read from its box, so the fields must be loaded before this. The
        // inner block releases the connection as soon as the name is found.
        Connessione conn = m_fonte.apri();
        barFilialeGia->setCaption(LettureGiacenza::descrizioneFiliale(conn, txtFilialeGia->text()));
    }
    mostraGiorniSosta(txtDataGia, lblDataBuonFine, barGiorniSosta);
}

void frmRiconsegna::cmdRicSped_Click()
{
    // MostraDatiSpedizione sets m_nota whenever it sets m_giacenza, so this one test also covers
    // the use of m_nota below.
    if (!m_giacenza)
        return;
    frmRicercaGia picker(m_contesto, this);
    picker.setCodiceCliente(m_cliente);
    picker.CaptionLabel = QStringLiteral("Num. LDV");
    picker.Filiale = m_nota->filiale;
    picker.RagioneSocialeCliente = barCliente->Caption();
    picker.TipoRicerca = FiltroRicercaGia::NoteGiacenza;
    picker.Titolo = QStringLiteral("Spedizioni relative alla giacenza selezionata");
    picker.Giacenza = m_giacenza->numero;
    picker.AnnoGiacenza = m_giacenza->anno;
    picker.apri();
    // The list is only for viewing: nothing is read back from the picker.
    Dialoghi::esegui(picker);
    Attiva();
}



// --- the issue -------------------------------------------------------------------------

void frmRiconsegna::cmdRiconsegna_Click()
{
    if (!m_nota || !m_giacenza)
        return;
    frmPorto porto(m_contesto, m_libreria.DescrizioneReso, this);
    porto.apri();
    Dialoghi::esegui(porto);

    std::unique_ptr<ISpedizioni> spedizioni = RegistroClassi::crea<ISpedizioni>(Spedizioni);
    if (!spedizioni)
        throw Errore(NumeroErrore::ComponenteNonDisponibile, TitoloGiacenza,
                     QStringLiteral("Il componente \"%1\" non è disponibile.").arg(Spedizioni));
    spedizioni->setPercorsoDatabase(m_contesto.PercorsoDatabase);
    spedizioni->setPercorsoFileIni(m_contesto.PercorsoFileIni);
    spedizioni->setPercorsoLogoIntestazione(m_contesto.PercorsoLogoIntestazione);
    // The same text that serves as window caption is handed over as the note's remarks.
    spedizioni->setNoteLDV(m_libreria.DescrizioneReso);
    spedizioni->setEmissioneStampaLDV(porto.StampaLDV);
    spedizioni->setRiconsegna(true);
    if (!m_emissione)
        m_emissione = std::make_unique<EmissioneRiconsegna>(m_fonte);

    // Checked again under the record's lock: a state changed meanwhile is shown
    // and asked about anew.
    std::optional<ChiaveLdv> emessa;
    // Repeats until Emetti returns the new note's key. Suppose the check finds 1 redelivery and
    // the clerk agrees to another, but a second is issued meanwhile: Emetti returns no note, and
    // the next turn reads the state again and asks with 2.
    while (!emessa) {
        // Stays without a value when the check is switched off in frmPorto, and Emetti receives it
        // that way.
        std::optional<ControlloRiconsegna> controllo;
        if (porto.ControlloGiacenza) {
            // This connection ends with the block, before Emetti starts its own work.
            Connessione conn = m_fonte.apri();
            controllo = ControlloRiconsegne(conn, *m_giacenza);
            switch (controllo->stato) {
            case ControlloRiconsegna::GiacenzaAssente:
                avvisa(QStringLiteral("Giacenza inesistente immettere la giacenza."), Messaggi::Icona::Esclamazione);
                return;
            case ControlloRiconsegna::Chiusa:
                avvisa(QStringLiteral("la Giacenza è stata chiusa con avviso di buon fine in data: %1.")
                           .arg(controllo->dataBuonFine.toString(FormatoData)),
                       Messaggi::Icona::Esclamazione);
                return;
            // Only a yes goes on to the issue; any other answer leaves with nothing saved. The
            // count just shown travels in controllo, so Emetti can tell whether it still holds.
            case ControlloRiconsegna::GiaEmesse:
                if (avvisa(QStringLiteral("Sono presenti n.%1 riconsegne emettere una nuova riconsegna?")
                               .arg(controllo->riconsegne),
                           Messaggi::Icona::Informazione, {}, Messaggi::Pulsanti::SiNo) != Messaggi::Risposta::Si)
                    return;
                break;
            case ControlloRiconsegna::Emettibile:
                break;
            }
        }
        // Both callbacks work on the connection Emetti gives them. Opening another one inside them
        // would take the note's save out of the transaction that covers the record's check.
        ISpedizioni &s = *spedizioni;
        emessa = m_emissione
                     ->Emetti(
                         *m_nota, *m_giacenza, porto.Porto, controllo, [&s](Connessione &c) { s.PreparaLDV(c); },
                         [&s](Connessione &c, const Recordset &nota) { return s.AggiungiLDVInTransazione(c, nota); })
                     .nota;
    }
    // One issue for each choice: the button comes back when MostraDatiSpedizione shows a note with
    // a record.
    cmdRiconsegna->setEnabled(false);
    // Printing waits until Emetti has returned a key, and uses the key of the new note, not of the
    // held one.
    if (porto.StampaLDV)
        spedizioni->StampaLDVAggiunta(*emessa);
}

// --- goods nature and holding branch ---------------------------------------------------



// --- window ------------------------------------------------------------------------



bool frmRiconsegna::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The common field handling sees each event first; one it consumes goes no further.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    // Enter in the client box goes on to "&Cerca".
    if (evento->type() == QEvent::KeyPress && oggetto == txtCodiceCli) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Moving the focus also makes the box lose it, which runs its check. The key is then
            // consumed, so the dialog does not take Enter as a press of its default button.
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace giacenza
