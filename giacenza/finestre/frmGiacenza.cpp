/*
 * Records new held goods for a delivery note and issues the notice for them. The client is
 * confirmed first; Attiva() then loads the note identified by the client, branch, waybill number
 * and date that the opener may have set. Saving needs that note in m_nota: it is checked, stored
 * by AggiungiGiacenza, and the new key goes into m_giacenza. EmissioneAvviso relies on this key to
 * record the notice and print it. The client search, the date choice and the notice all end by
 * calling Attiva() again.
 */
#include "frmGiacenza.h"

#include "AvvisoGiacenza.h"
#include "CostiGiacenza.h"
#include "LettureGiacenza.h"
#include "LettureTabelle.h"
#include "RegistrazioneGiacenza.h"
#include "StampaGiacenza.h"

#include "Sistema.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/FinestraOccupata.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QKeyEvent>

namespace giacenza {

frmGiacenza::frmGiacenza(Libreria &libreria, QWidget *parent)
    : FinestraGiacenzaComune(libreria, QStringLiteral("frmGiacenza"), parent)
{
    setWindowTitle(QStringLiteral("Immissione Giacenze"));

    costruisci(*this);
    for (QPushButton *b : {cmdAvvisoGia, cmdBuonFine, cmdFatturaDest})
        b->setEnabled(false);
    txtFiliale->setText(QStringLiteral("01"));
    collegaComandi();
}

frmGiacenza::~frmGiacenza() = default;

void frmGiacenza::collegaComandi()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmGiacenza::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmGiacenza::cmdData_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmGiacenza::cmdSalva_Click);
    confine.collega(cmdAvvisoGia, &QPushButton::clicked, this, &frmGiacenza::cmdAvvisoGia_Click,
                    ConfineErrori::Titolo::FinestraEOrigine);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmGiacenza::close);
}

void frmGiacenza::apri()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloGiacenza);
    cmbNaturaMerce->setEditText(QString());
    const QString oggi = Sistema::oggi().toString(QStringLiteral("dd/MM/yyyy"));
    txtDataGia->impostaTesto(oggi);
    lblDataLav->setText(oggi);
    // The days are worked out at opening as well, because AggiungiGiacenza reads them back from
    // this caption.
    mostraGiorniSosta(txtDataGia, lblDataBuonFine, barGiorniSosta);
}


void frmGiacenza::Attiva()
{
    // cGiacenza calls this directly, outside the handlers wired by collegaComandi, so the body
    // brings its own error boundary.
    ConfineErrori::di(this).esegui([this] {
        FinestraGiacenzaComune::Attiva();
        // All four values are needed to identify a note. After a plain NuovaGiacenza they are
        // unset, and the window is just activated.
        if (CodiceCliente.isEmpty() || Filiale.isEmpty() || NLettVett.isEmpty() || !CampoData::DataValida(DataLdv))
            return;
        txtCodiceCli->setText(CodiceCliente);
        ControllaCliente();
        // The result of ControllaCliente cannot be used for this test, since it is also true for a
        // code that does not exist.
        if (!ClienteScelto())
            return;
        Connessione conn = m_fonte.apri();
        const Recordset nota = LettureGiacenza::notaPerNumero(conn, txtCodiceCli->text().toLongLong(), Filiale,
                                                              NLettVett.trimmed(), CampoData::leggiData(DataLdv));
        if (nota.vuoto())
            return;
        MostraDatiSpedizione(nota);
        txtFilSped->setFocus(Qt::OtherFocusReason);
    });
}

// --- client ------------------------------------------------------------------------

bool frmGiacenza::txtCodiceCli_Validate()
{
    // An empty code passes, so the clerk can leave the box and use the search; cmdSalva_Click
    // refuses to go on without a code.
    return txtCodiceCli->text().isEmpty() || ControllaCliente();
}

bool frmGiacenza::ControllaCliente()
{
    // Repeated activations come through here, so a confirmed client is neither looked up nor
    // announced again.
    if (m_clienteConfermato)
        return true;
    if (!NumeroIntero(txtCodiceCli->text())) {
        avvisa(QStringLiteral("Codice cliente assente o errato"), Messaggi::Icona::Esclamazione);
        return false;
    }
    Connessione conn = m_fonte.apri();
    const auto nome = LettureTabelle::RagioneSocialeCliente(conn, txtCodiceCli->text().trimmed().toLongLong());
    if (!nome) {
        avvisa(QStringLiteral("Codice Cliente Inesistente"), Messaggi::Icona::Informazione, TitoloSuite);
        // True only lets the focus leave the box. The client stays unconfirmed, so the next check
        // looks the code up again.
        return true;
    }
    barCliente->setCaption(*nome);
    m_clienteConfermato = true;
    // The code is locked once confirmed, because later calls skip the lookup and would not notice
    // a change.
    txtCodiceCli->setReadOnly(true);
    return true;
}

void frmGiacenza::cmdCercaCliente_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(TitoloGiacenza, true), this);
    // A cancelled search and an empty result are treated alike: the confirmation is dropped and
    // the typed code stays.
    if (!scelto || scelto->eof() || scelto->bof()) {
        m_clienteConfermato = false;
    } else {
        txtCodiceCli->setText((*scelto)[QStringLiteral("Codice")].testo());
        barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
        cmdData->setEnabled(false);
    }
    Attiva();
}

// --- dates -------------------------------------------------------------------------

void frmGiacenza::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Giacenza(), this);
    calendario.setDataAttuale(CampoData::leggiData(lblDataLav->text()));
    Dialoghi::esegui(calendario);
    // Without a valid choice the working date remains as it was.
    if (calendario.DataAttuale().isValid())
        lblDataLav->setText(calendario.DataAttuale().toString(QStringLiteral("dd/MM/yyyy")));
    // The held-goods date follows the working date, and the storage days are recalculated after it
    // because they depend on it.
    txtDataGia->impostaTesto(lblDataLav->text());
    mostraGiorniSosta(txtDataGia, lblDataBuonFine, barGiorniSosta);
    Attiva();
}



// --- save and notice ------------------------------------------------------------------

void frmGiacenza::cmdSalva_Click()
{
    // With no client, sender's reference or loaded note there is nothing to store, and the command
    // ends without a message.
    if (txtCodiceCli->text().isEmpty() || txtRifMitt->text().isEmpty() || !m_nota)
        return;
    Connessione conn = m_fonte.apri();
    // This early check spares the clerk a pointless save. The registration returns a check result
    // of its own, which AggiungiGiacenza tests again.
    const EsitoControllo esito = ControlloInserimento(conn, *m_nota);
    if (esito != EsitoControllo::Ammessa) {
        avvisa(messaggioControllo(esito), Messaggi::Icona::Esclamazione);
        return;
    }
    if (!AggiungiGiacenza())
        return;
    avvisa(QStringLiteral("Giacenza aggiunta in database."), Messaggi::Icona::Informazione);
    // Must follow a successful AggiungiGiacenza, which sets the key that the notice is recorded
    // under.
    EmissioneAvviso();
}

bool frmGiacenza::AggiungiGiacenza()
{
    if (!m_nota)
        return false;
    if (!txtDataGia->data().isValid()) {
        avvisa(QStringLiteral("Controllare l'immissione della data giacenza."), Messaggi::Icona::Esclamazione);
        txtDataGia->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const ValoriGiacenza v = valori();
    NuovaGiacenza g;
    g.nota = *m_nota;
    g.cliente = v.codiceCliente.trimmed().toLongLong();
    g.filialeGiacenza = v.filialeGia;
    g.dataGiacenza = txtDataGia->data();
    g.descrizione = v.descGia;
    // toLongLong gives 0 for a caption that is not a number.
    g.giorniSosta = barGiorniSosta->Caption().toLongLong();
    g.dataAvviso = CampoData::leggiData(lblDataAvviso->text());
    g.dataBuonFine = CampoData::leggiData(lblDataBuonFine->text());
    g.imponibile = Decimale::daTestoItaliano(v.imponibile.trimmed(), 2);
    // The earlier record is optional: text that is not a whole number leaves the field at its
    // initial value.
    if (const auto precedente = NumeroIntero(v.giaOld))
        g.giacenzaPrecedente = *precedente;
    g.dataGiacenzaPrecedente = txtDataGiaOld->data();

    EsitoGiacenza esito;
    try {
        const FonteConnessioni fonte = m_fonte;
        // The values are copied into the lambda, so the work does not read the window's controls.
        esito = FinestraOccupata::esegui(this, [fonte, g] { return RegistrazioneGiacenza(fonte).AggiungiGiacenza(g); });
    } catch (const std::exception &) {
        // Reports the exception being handled, so it has to be called inside the catch block.
        // Returning false then keeps cmdSalva_Click from announcing a save or issuing a notice.
        ConfineErrori::di(this).segnalaCorrente(QStringLiteral("Impossibile aggiungere la nuova giacenza."),
                                                TitoloGiacenza, Messaggi::Icona::Critica);
        return false;
    }
    if (esito.controllo != EsitoControllo::Ammessa) {
        avvisa(messaggioControllo(esito.controllo), Messaggi::Icona::Esclamazione);
        return false;
    }
    // From here on the notice command has a record to work on.
    m_giacenza = esito.chiave;
    lblNrGia->setText(QString::number(esito.chiave.numero));
    return true;
}

void frmGiacenza::cmdAvvisoGia_Click()
{
    if (m_giacenza)
        EmissioneAvviso();
}

void frmGiacenza::EmissioneAvviso()
{
    Connessione conn = m_fonte.apri();
    // m_giacenza is dereferenced without a test, so callers must make sure it is set:
    // cmdSalva_Click through a successful save, cmdAvvisoGia_Click by checking it.
    const EsitoAvviso esito = RegistraAvviso(conn, *m_giacenza, Sistema::oggi());
    if (esito.registrato)
        lblDataAvviso->setText(esito.stato.data.toString(QStringLiteral("dd/MM/yyyy")));
    // Printed even when nothing new was registered; in that case the date label keeps its text.
    StampaAvvisoGiacenza(m_contesto, *m_giacenza, this);
    Attiva();
}

// --- goods nature and holding branch ---------------------------------------------------




// --- window ------------------------------------------------------------------------



bool frmGiacenza::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Returning false lets the event go on to its control, so everything but key presses is left
    // alone.
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    if (const auto azione = CampiFinestra::azioneTasto(*this, campi(), oggetto, tasto->key(), tasto->modifiers())) {
        // Event filters run outside the wrapped signal handlers, so an action tied to a key gets
        // the same error boundary here. Returning true then stops the key from reaching the
        // control as well.
        ConfineErrori::di(this).esegui(azione);
        return true;
    }
    // Enter in the client box goes on to "&Cerca".
    if (oggetto == txtCodiceCli && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)) {
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

} // namespace giacenza
