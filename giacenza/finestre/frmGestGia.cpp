/*
 * Finds a held-goods record by number and date and runs the refusal, release and reprint commands
 * on it. A successful search fills the fields and stores the record's key in m_giacenza; the
 * commands do nothing without that key, and validating the number box clears it again. The refusal
 * and the release write to the database first and print afterwards, while a reprint only prints.
 * The date labels also act as state: a release date blocks a new notice, and a missing notice date
 * blocks the release.
 */
#include "frmGestGia.h"

#include "AvvisoGiacenza.h"
#include "BuonFineGiacenza.h"
#include "CostiGiacenza.h"
#include "LettureGestione.h"
#include "LettureGiacenza.h"
#include "StampaGiacenza.h"
#include "frmRifiuto.h"

#include "Errore.h"
#include "Sistema.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/FinestraOccupata.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

#include <QKeyEvent>

namespace giacenza {

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");

} // namespace

frmGestGia::frmGestGia(Libreria &libreria, QWidget *parent)
    : FinestraGiacenzaComune(libreria, QStringLiteral("frmGestGia"), parent)
{
    setWindowTitle(QStringLiteral("Consultazione Giacenza"));

    costruisci(*this);
    // The release order carries its cost section unless the clerk picks the other option.
    optCosti0->setChecked(true);
    cmdRicGiac->setEnabled(false);
    // The three record commands stay off until MostraDatiSpedizione has a key for them to work on.
    AbilitaAzioni(false);
    collegaComandi();
}

frmGestGia::~frmGestGia() = default;

void frmGestGia::collegaComandi()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdRicGiac, &QPushButton::clicked, this, &frmGestGia::cmdRicGiac_Click);
    confine.collega(cmdAvvisoGia, &QPushButton::clicked, this, &frmGestGia::cmdAvvisoGia_Click,
                    ConfineErrori::Titolo::FinestraEOrigine);
    confine.collega(cmdBuonFine, &QPushButton::clicked, this, &frmGestGia::cmdBuonFine_Click,
                    ConfineErrori::Titolo::FinestraEOrigine);
    confine.collega(cmdRistampa, &QPushButton::clicked, this, &frmGestGia::cmdRistampa_Click,
                    ConfineErrori::Titolo::FinestraEOrigine);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmGestGia::close);
}

void frmGestGia::apri()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloGiacenza);
    cmbNaturaMerce->setEditText(QString());
    const QString oggi = Sistema::oggi().toString(FormatoData);
    txtDataGia->impostaTesto(oggi);
    lblDataLav->setText(oggi);
}

void frmGestGia::Attiva()
{
    FinestraGiacenzaComune::Attiva();
    txtNGiace->setEnabled(true);
    txtDataGiace->setEnabled(true);
}


// --- search --------------------------------------------------------------------------

bool frmGestGia::txtNGiace_Validate()
{
    // A changed number no longer belongs to the record shown, so the record, its key and its
    // commands are dropped before the next search.
    Svuota();
    return true;
}

void frmGestGia::Svuota()
{
    CampiFinestra::azzera(*this, campi());
    for (QLabel *l : {lblDataAvviso, lblDataBuonFine, lblNrGia, lblFattura})
        l->clear();
    // The general emptying blanks the dates too, so today's date is put back as the starting
    // value.
    txtDataGia->impostaData(Sistema::oggi());
    lblDataLav->setText(Sistema::oggi().toString(FormatoData));
    // No action on an empty key.
    m_giacenza.reset();
    m_descrizione.clear();
    AbilitaAzioni(false);
}

void frmGestGia::AbilitaAzioni(bool abilita)
{
    for (QPushButton *b : {cmdAvvisoGia, cmdBuonFine, cmdRistampa})
        b->setEnabled(abilita);
}

bool frmGestGia::txtDataGiace_Validate()
{
    // An empty date is accepted so that the clerk can leave the box; cmdRicGiac_Click is where a
    // date becomes compulsory.
    if (txtDataGiace->vuoto())
        return true;
    if (!txtDataGiace->data().isValid()) {
        avvisa(QStringLiteral("Inserire una data valida."), Messaggi::Icona::Nessuna);
        return false;
    }
    // The constructor disables the search button, and a first valid date unlocks it.
    cmdRicGiac->setEnabled(true);
    cmdRicGiac->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmGestGia::cmdRicGiac_Click()
{
    // The button's state depends on the date alone, so the number has to be checked here, and the
    // date again with it.
    if (txtNGiace->text().trimmed().isEmpty()) {
        avvisa(QStringLiteral("Manca il numero della giacenza."), Messaggi::Icona::Esclamazione);
        txtNGiace->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!txtDataGiace->data().isValid()) {
        avvisa(QStringLiteral("Manca la data della giacenza."), Messaggi::Icona::Esclamazione);
        txtDataGiace->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A number that is not one finds no record.
    Recordset riga;
    if (const auto numero = NumeroIntero(txtNGiace->text())) {
        Connessione conn = m_fonte.apri();
        riga = LettureGestione::giacenzaPerNumero(conn, *numero, txtDataGiace->data());
    }
    if (riga.vuoto()) {
        avvisa(QStringLiteral("Giacenza: %1 del %2 non trovata.").arg(txtNGiace->text(), txtDataGiace->testo()),
               Messaggi::Icona::Esclamazione);
        return;
    }
    MostraDatiSpedizione(riga);
    txtFilSped->setFocus(Qt::OtherFocusReason);
}

void frmGestGia::MostraDatiSpedizione(const Recordset &riga)
{
    CampiFinestra::carica(*this, campi(), riga, &Campo::colonna, TestoCampo);
    // Later writes use this key from the record found, not the search boxes, so retyping the date
    // cannot point them at another record.
    m_giacenza = ChiaveGiacenza{riga[QStringLiteral("GINRGI")].intero(), int(riga[QStringLiteral("GIANGI")].intero())};
    // Kept apart from the text box because QPlainTextEdit does not preserve CR LF line ends: it
    // gives its text back with plain line feeds.
    m_descrizione = riga[QStringLiteral("GIDES1")].testo();
    {
        Connessione conn = m_fonte.apri();
        // The branch code is read from the box, so the fields must be loaded before this lookup.
        barFilialeGia->setCaption(LettureGiacenza::descrizioneFiliale(conn, txtFilialeGia->text()));
    }
    AbilitaAzioni(true);
    // Works on the dates just loaded. EmissioneBuonFine later reads the resulting caption as the
    // number of storage days.
    mostraGiorniSosta(txtDataGia, lblDataBuonFine, barGiorniSosta);
}



// --- refusal, release, reprint ---------------------------------------------------------

void frmGestGia::cmdAvvisoGia_Click()
{
    if (!m_giacenza)
        return;
    // The label holds a date only when a release is known, so a closed record stops here, before
    // the clerk is asked for a reason.
    if (DataEtichetta(lblDataBuonFine->text()).isValid()) {
        avvisa(QStringLiteral("La giacenza risulta chiusa,in data: %1.").arg(lblDataBuonFine->text()),
               Messaggi::Icona::Informazione, TitoloSuite);
        return;
    }
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    frmRifiuto rifiuto(this);
    Dialoghi::esegui(rifiuto);
    if (!rifiuto.Rifiuto) {
        // No printing follows a cancelled refusal, so the window returns to the top layer here.
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
        return;
    }
    // The refusal is added as a new last line, for example "05/03/2024 - " followed by the reason.
    // It extends the stored description, not the text currently in the box, which is then
    // overwritten.
    m_descrizione += QStringLiteral("\r\n") + rifiuto.DataRifiuto.toString(FormatoData) + QStringLiteral(" - ") +
                     rifiuto.MotivoRifiuto;
    txtDescGia->setPlainText(m_descrizione);
    EmissioneAvviso(false, m_descrizione);
}

void frmGestGia::cmdRistampa_Click()
{
    if (m_giacenza)
        EmissioneAvviso(true, QString());
}

void frmGestGia::EmissioneAvviso(bool ristampa, const QString &descrizione)
{
    // A reprint skips this whole block, so neither the notice date nor the description is written
    // again.
    if (!ristampa) {
        if (DataEtichetta(lblDataBuonFine->text()).isValid()) {
            avvisa(QStringLiteral("E' già stato rilasciato il buon fine per questa giacenza."),
                   Messaggi::Icona::Esclamazione);
            return;
        }
        Connessione conn = m_fonte.apri();
        const EsitoAvviso esito = RegistraAvviso(conn, *m_giacenza, Sistema::oggi(), descrizione);
        // The label tested above dates from the search. A release stored since then shows up only
        // in this result, so its date is copied to the label and nothing is printed.
        if (esito.rilasciata.isValid()) {
            lblDataBuonFine->setText(esito.rilasciata.toString(FormatoData));
            avvisa(QStringLiteral("E' già stato rilasciato il buon fine per questa giacenza."),
                   Messaggi::Icona::Esclamazione);
            return;
        }
        // The ISO form, such as "2024-03-05", is still recognised by DataEtichetta when
        // EmissioneBuonFine looks for a notice date.
        if (esito.registrato)
            lblDataAvviso->setText(esito.stato.data.toString(Qt::ISODate));
    }
    StampaAvvisoGiacenza(m_contesto, *m_giacenza, this);
}

void frmGestGia::cmdBuonFine_Click()
{
    if (m_giacenza)
        EmissioneBuonFine();
}

void frmGestGia::EmissioneBuonFine()
{
    if (!DataEtichetta(lblDataAvviso->text()).isValid()) {
        avvisa(QStringLiteral("Non è stato ancora emesso un avviso di giacenza."), Messaggi::Icona::Esclamazione);
        return;
    }
    // The conversion is checked because an empty or non-numeric caption would otherwise become 0
    // days and enter the charges unnoticed.
    bool numero = false;
    const qint64 giorni = barGiorniSosta->Caption().toLongLong(&numero);
    if (!numero)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("Buon fine giacenza"),
                     QStringLiteral("Tipo non corrispondente"));
    const ChiaveGiacenza chiave = *m_giacenza;
    const QDate oggi = Sistema::oggi();
    // The work below captures copies and opens its own connection, so it touches neither the
    // widgets nor the members of the window.
    const FonteConnessioni fonte = m_fonte;
    const EsitoBuonFine esito = FinestraOccupata::esegui(this, [fonte, chiave, giorni, oggi] {
        Connessione conn = fonte.apri();
        // The namespace is needed: inside the class the bare name finds the member function, not
        // the free function that stores the release.
        return giacenza::EmissioneBuonFine(conn, chiave, giorni, oggi);
    });
    // Shown once stored.
    if (esito.primo)
        lblDataBuonFine->setText(esito.dataBuonFine.toString(FormatoData));
    // Printing does not depend on esito.primo, so repeating the command on a released record
    // prints the order again without changing the date shown.
    StampaBuonFineGiacenza(m_contesto, chiave, optCosti0->isChecked(), this);
}

// --- goods nature and holding branch ---------------------------------------------------



// --- window ------------------------------------------------------------------------



bool frmGestGia::eventFilter(QObject *oggetto, QEvent *evento)
{
    return CampiFinestra::filtraEvento(*this, campi(), oggetto, evento) || QDialog::eventFilter(oggetto, evento);
}

} // namespace giacenza
