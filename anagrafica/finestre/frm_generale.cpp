/*
 * Shows the settings row in a window and writes back what the user changed. The table in campi()
 * drives it all: the constructor builds the controls from it, apri() fills them from the row, and
 * cmdAggiorna_Click() compares them with that row. m_mostrata, the row as last read or written, is
 * the common reference, so apri() has to run before an update makes sense. The default carrier is
 * the exception: its code sits in a label without a column in the table, and both loading and
 * saving handle it by hand.
 */
#include "frm_generale.h"

#include "ArchivioSoggetti.h"
#include "RigaImpostazioni.h"
#include "frmRicercaVettore.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"

#include <QHBoxLayout>

namespace anagrafica {

namespace {

using F = frm_generale;
using Campo = frm_generale::Campo;
// Stands in lblNomeVettore until a carrier's name replaces it, so it remains on screen when the
// row's carrier code is blank or matches no supplier.
const QString NessunVettore = QStringLiteral("codice fornitore");

// Each enumerator is the position of its box in riquadri(), from Contatori at 0 to Comandi at 8.
// The two orders must change together, or fields land in the wrong box.
enum Riquadro { Contatori, FatturaLibera, Informazioni, Bordereau, Giacenza, Distinte, Vettore, Codifica, Comandi };

// Puts a text box in grid column 1 with its caption in column 0. Captions are read as UTF-8, while
// column names are plain ASCII.
Campo casella(const char *nome, QLineEdit *F::*membro, int riquadro, int riga, const char *didascalia,
              const char *colonna)
{
    return Campo{.nome = nome,
                 .controllo = membro,
                 .posto = {riquadro, riga, 1},
                 .didascalia = {QString::fromUtf8(didascalia), 0},
                 .colonna = QString::fromLatin1(colonna)};
}

// The tick box carries its own text, so it starts in column 0 and spans 2, the width that
// casella() gives to caption and box together. This is why txtUltimoCodCliente, beside such a tick
// box, is placed in column 2.
Campo spunta(const char *nome, QCheckBox *F::*membro, int riquadro, int riga, const char *testo, const char *colonna)
{
    return Campo{.nome = nome,
                 .controllo = membro,
                 .posto = {riquadro, riga, 0, 2},
                 .testo = QString::fromUtf8(testo),
                 .colonna = QString::fromLatin1(colonna)};
}

// The order follows the Riquadro enumeration above. The last entry has a null member pointer,
// since the window keeps no pointer to the box around the buttons.
const std::vector<CampiFinestra::Riquadro<F>> &riquadri()
{
    static const std::vector<CampiFinestra::Riquadro<F>> r = {
        {"fraContatori", &F::fraContatori, QString(), 0, {1}},
        {"fraFatturaLibera", &F::fraFatturaLibera, QStringLiteral("Su fattura tracciato libero:"), 0, {}},
        {"fraInformazioni", &F::fraInformazioni, QStringLiteral("Informazioni generali"), 0, {}},
        {"fraBordereau", &F::fraBordereau, QStringLiteral("Emissione su bordereau:"), 0, {}},
        {"fraGiacenza", &F::fraGiacenza, QStringLiteral("Su documenti giacenza:"), 0, {}},
        {"fraDistinte", &F::fraDistinte, QStringLiteral("Su distinte di versamento:"), 0, {}},
        {"fraVettore", &F::fraVettore, QString(), 0, {2}},
        {"fraCodifica", &F::fraCodifica, QString(), 0, {1}},
        {"comandi", nullptr, QString(), 0, {}},
    };
    return r;
}

} // namespace

// An entry with a column name is built, loaded and saved with no further code. An entry without
// one is only built: the loops in apri() and cmdAggiorna_Click() skip it, as they do for the
// labels and buttons.
const std::vector<frm_generale::Campo> &frm_generale::campi()
{
    static const std::vector<Campo> c = {
        casella("txtCodFiliale", &F::txtCodFiliale, Contatori, 0, "Codice filiale:", "CodFiliale"),
        casella("txtUltimoNumLDV", &F::txtUltimoNumLDV, Contatori, 1, "Ultimo num. l.d.v.:", "UltimoNumLDV"),
        casella("txtUltimoNumFattura", &F::txtUltimoNumFattura, Contatori, 2, "Ultimo num. fattura differita:",
                "UltimoNumFattura"),
        casella("txtUltimoNumFatPA", &F::txtUltimoNumFatPA, Contatori, 3, "Ultimo num. fatt. immediata:",
                "UltimoNumFatPA"),
        casella("txtUltimoNumArchiviazione", &F::txtUltimoNumArchiviazione, Contatori, 4, "Ultimo numero archivio:",
                "UltimoNumArchiviazione"),
        casella("txtUltimoNumBordereau", &F::txtUltimoNumBordereau, Contatori, 5, "Ultimo numero bordereau:",
                "UltimoNumBordereau"),
        casella("txtUltimoNrFoglioViaggio", &F::txtUltimoNrFoglioViaggio, Contatori, 6, "Ultimo num. Foglio viaggio :",
                "UltimoNrFoglioViaggio"),
        casella("txtUltimoNumDistVersam", &F::txtUltimoNumDistVersam, Contatori, 7, "Ultimo num.  distinte vers.:",
                "UltimoNumDistVersam"),
        casella("txtCodIncassoContrass", &F::txtCodIncassoContrass, Contatori, 8, "Conto incasso contrass.:",
                "CodIncassoContrass"),
        casella("txtCodRicavVendite", &F::txtCodRicavVendite, Contatori, 9, "Conto  ricavo generale:",
                "CodRicavVendite"),
        casella("txtUltimoNumGiacenza", &F::txtUltimoNumGiacenza, Contatori, 10, "Ultimo numero giacenza:",
                "UltimoNumGiacenza"),
        casella("txtUltimoNumSegnacollo", &F::txtUltimoNumSegnacollo, Contatori, 11, "Ultimo numero segnacollo:",
                "UltimoNumSegnacollo"),
        spunta("chkFlagIntAziendFattLibera", &F::chkFlagIntAziendFattLibera, FatturaLibera, 0, "Intestazione:",
               "FlagIntAziendFattLibera"),
        spunta("chkFlagGestAutomezzi", &F::chkFlagGestAutomezzi, Informazioni, 0, "Gestione automezzi:",
               "FlagGestAutomezzi"),
        spunta("chkFlagIntestoRimesse", &F::chkFlagIntestoRimesse, Informazioni, 1, "Gestione etichette:",
               "FlagIntestoRimesse"),
        spunta("chkFlagPrintCompetPadroncino", &F::chkFlagPrintCompetPadroncino, Bordereau, 0,
               "Competenze padroncino:", "FlagPrintCompetPadroncino"),
        spunta("chkFlagPrintSegnacollo", &F::chkFlagPrintSegnacollo, Bordereau, 1, "Stampa segnacollo:",
               "FlagPrintSegnacollo"),
        spunta("chkFlagPrintNaturaMerce", &F::chkFlagPrintNaturaMerce, Bordereau, 2, "Stampa natura merci:",
               "FlagPrintNaturaMerce"),
        spunta("chkFlagIntestazioneAzien", &F::chkFlagIntestazioneAzien, Bordereau, 3, "Intestazione:",
               "FlagIntestazioneAzien"),
        spunta("chkFlagRiepilogoBorde", &F::chkFlagRiepilogoBorde, Bordereau, 4, "Stampa riep. su bordereau:",
               "FlagRiepilogoBorde"),
        spunta("chkFlagRigheIndirizzoBorde", &F::chkFlagRigheIndirizzoBorde, Bordereau, 5, "Righe indirizzo:",
               "FlagRigheIndirizzoBorde"),
        spunta("chkFlagIntestazGiacenza", &F::chkFlagIntestazGiacenza, Giacenza, 0, "Intestazione :",
               "FlagIntestazGiacenza"),
        // Bound to no column: shown, disabled.
        spunta("chkIntestazioneDistinte", &F::chkIntestazioneDistinte, Distinte, 0, "Intestazione :", ""),
        Campo{.nome = "lblCodVettore",
              .controllo = &F::lblCodVettore,
              .posto = {Vettore, 0, 1},
              .didascalia = {QStringLiteral("Vettore generale:"), 0}},
        Campo{.nome = "lblNomeVettore", .controllo = &F::lblNomeVettore, .posto = {Vettore, 0, 2}, .testo = NessunVettore},
        Campo{.nome = "cmdCambia", .controllo = &F::cmdCambia, .posto = {Vettore, 0, 3}, .testo = QStringLiteral("Cambia")},
        casella("txtUltimoNumAccredito", &F::txtUltimoNumAccredito, Vettore, 1, "Ultimo Nr. accredito :",
                "UltimoNumAccredito"),
        casella("txtUltimoNumAbbonamento", &F::txtUltimoNumAbbonamento, Vettore, 2, "Ultimo Nr. abbonamento :",
                "UltimoNumAbbonamento"),
        spunta("chkCodificaAutomaticaCliente", &F::chkCodificaAutomaticaCliente, Codifica, 0,
               "Codifica autom. clienti:", "CodificaAutomaticaCliente"),
        Campo{.nome = "txtUltimoCodCliente",
              .controllo = &F::txtUltimoCodCliente,
              .posto = {Codifica, 0, 2},
              .colonna = QStringLiteral("UltimoCodCliente")},
        spunta("chkCodificaAutomaticaVettore", &F::chkCodificaAutomaticaVettore, Codifica, 1,
               "Codifica autom. vettori:", "CodificaAutomaticaVettore"),
        Campo{.nome = "txtUltimoCodVettore",
              .controllo = &F::txtUltimoCodVettore,
              .posto = {Codifica, 1, 2},
              .colonna = QStringLiteral("UltimoCodVettore")},
        Campo{.nome = "cmdAggiorna", .controllo = &F::cmdAggiorna, .posto = {Comandi, 0, 0}, .testo = QStringLiteral("AGGIORNA")},
        Campo{.nome = "cmdEsci", .controllo = &F::cmdEsci, .posto = {Comandi, 0, 1}, .testo = QStringLiteral("ESCI")},
    };
    return c;
}

// m_connessione is made from m_fonte, and members are initialised in the order the class declares
// them, so m_fonte must stay declared before it.
frm_generale::frm_generale(Libreria &libreria, QWidget *parent)
    : FinestraAnagrafica(parent),
      m_libreria(libreria),
      m_fonte(libreria.contesto().connessioni()),
      m_connessione(m_fonte)
{
    setObjectName(QStringLiteral("frm_generale"));
    setWindowTitle(QStringLiteral("Tabella dati Generali"));
    // Error messages carry the title "Anagrafica", not the window's own "Tabella dati Generali".
    ConfineErrori::di(this).impostaTitolo(Titolo);
    m_controlli = new ControlloCampi(this);
    auto *colonna = new QVBoxLayout(this);
    // Fills the member pointers, which are null until here; the lines below dereference them and
    // so must follow.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, nullptr);
    chkIntestazioneDistinte->setEnabled(false);

    ConfineErrori &confine = ConfineErrori::di(this);
    // Both tick boxes share one slot, which reads the two states again and so need not know which
    // box changed.
    confine.collega(chkCodificaAutomaticaCliente, &QCheckBox::toggled, this, &frm_generale::caselleCodifica);
    confine.collega(chkCodificaAutomaticaVettore, &QCheckBox::toggled, this, &frm_generale::caselleCodifica);
    confine.collega(cmdCambia, &QPushButton::clicked, this, &frm_generale::cmdCambia_Click);
    confine.collega(cmdAggiorna, &QPushButton::clicked, this, &frm_generale::cmdAggiorna_Click);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

frm_generale::~frm_generale() = default;

void frm_generale::apri()
{
    // The row is kept in m_mostrata as well as shown, because the update later measures each
    // control against it.
    m_mostrata = m_connessione.esegui([](Connessione &c) { return RigaImpostazioni::leggi(c); });
    for (const Campo &c : campi()) {
        if (c.colonna.isEmpty())
            continue;
        const Valore &v = m_mostrata[c.colonna];
        QWidget *w = CampiFinestra::controlloDi(*this, c);
        if (auto *spunta = qobject_cast<QCheckBox *>(w))
            spunta->setChecked(!v.nullo() && v.intero() != 0);
        else
            CampiFinestra::impostaTesto(*w, TestoCampo(v));
    }
    // The carrier code has no entry with a column in the table, so it is set here. mostraVettore()
    // reads the code back from this label and must come after.
    lblCodVettore->setText(TestoCampo(m_mostrata[QStringLiteral("CodVettore")]));
    mostraVettore();
    // toggled fires only when a state changes. If both boxes load unticked there is no signal, and
    // without this call the two last-code boxes would stay visible.
    caselleCodifica();
}

// Shows each last-code box only while its automatic coding is on. Hiding does not clear it: the
// hidden text is still checked and compared when the user updates.
void frm_generale::caselleCodifica()
{
    txtUltimoCodCliente->setVisible(chkCodificaAutomaticaCliente->isChecked());
    txtUltimoCodVettore->setVisible(chkCodificaAutomaticaVettore->isChecked());
}

// Looks up the carrier's name among the suppliers by the code in the label. The name label is
// changed only when a row is found.
void frm_generale::mostraVettore()
{
    bool intero = false;
    const qint64 codice = lblCodVettore->text().trimmed().toLongLong(&intero);
    // An empty text also fails the conversion, so a row without a carrier code ends here with no
    // query.
    if (!intero)
        return;
    const Recordset vettore = m_connessione.esegui(
        [&](Connessione &c) { return ArchivioSoggetti(Soggetto::Fornitori()).leggi(c, codice); });
    if (!vettore.vuoto())
        lblNomeVettore->setText(vettore[QStringLiteral("RagioneSociale")].testo());
}

// Lets the user pick another default carrier. Only the two labels change; the new code reaches the
// database with the next cmdAggiorna_Click().
void frm_generale::cmdCambia_Click()
{
    const QString prima = lblCodVettore->text();
    const std::shared_ptr<Recordset> scelto = frmRicercaVettore(m_libreria.contesto(), 2, this);
    // A null result leaves both labels as they were; an empty recordset is a separate case and
    // gets the message below.
    if (!scelto)
        return;
    if (scelto->eof() || scelto->bof()) {
        Messaggi::mostra(this, QStringLiteral("Codice inesistente,riformulare la ricerca"), windowTitle(),
                         Messaggi::Icona::Informazione);
    } else {
        lblCodVettore->setText(TestoCampo((*scelto)[QStringLiteral("Codice")]));
        lblNomeVettore->setText((*scelto)[QStringLiteral("RagioneSociale")].testo());
    }
    // If the chosen row has a blank code, the label goes back to the code it had before the
    // search.
    if (lblCodVettore->text().trimmed().isEmpty())
        lblCodVettore->setText(prima);
}

// Collects the differences first and writes afterwards in a single call. One unacceptable number
// anywhere stops the whole update, so the valid changes are not written without the others.
void frm_generale::cmdAggiorna_Click()
{
    const QString fallito = QStringLiteral("Impossibile aggiornare la tabella, controllare i valori immessi");
    std::vector<RigaImpostazioni::Modifica> modifiche;
    // A box of a number column takes a whole number; text in it writes nothing.
    const auto nuovo = [&](const QString &colonna, const QString &testo, std::optional<Valore> &valore) {
        // The return value tells whether the text is acceptable, and valore is filled only if it
        // differs from the row. With 120 shown, "121" gives true and a value, "120" gives true and
        // no value, "12a" gives false.
        const Valore &mostrato = m_mostrata[colonna];
        if (mostrato.eIntero()) {
            bool intero = false;
            const qint64 n = testo.trimmed().toLongLong(&intero);
            // Emptying a number box counts as a bad value too, since an empty text does not
            // convert.
            if (!intero)
                return false;
            // Numbers are compared as numbers, so "007" over a stored 7 is no change.
            if (n != mostrato.intero())
                valore = Valore(n);
        } else if (testo != mostrato.testo()) {
            // Text is compared exactly and untrimmed, so an added trailing space counts as a
            // change.
            valore = Valore(testo);
        }
        return true;
    };
    bool buoni = true;
    for (const Campo &c : campi()) {
        if (c.colonna.isEmpty())
            continue;
        std::optional<Valore> valore;
        const QWidget *w = CampiFinestra::controlloDi(*this, c);
        if (const auto *spunta = qobject_cast<const QCheckBox *>(w)) {
            const Valore &mostrato = m_mostrata[c.colonna];
            // Compares on and off, not the numbers. A stored -1 whose box stays ticked is left as
            // -1; unticking it writes 0, and ticking a null or 0 writes 1.
            if (spunta->isChecked() != (!mostrato.nullo() && mostrato.intero() != 0))
                valore = Valore(spunta->isChecked() ? 1 : 0);
        } else {
            // nuovo() stands on the left of && so that it runs for each box even after an earlier
            // one failed; buoni only carries the failure forward.
            buoni = nuovo(c.colonna, CampiFinestra::testoDi(*w), valore) && buoni;
        }
        if (valore)
            modifiche.push_back({c.colonna, m_mostrata[c.colonna], *valore});
    }
    std::optional<Valore> vettore;
    // The label goes through the same check as the boxes: if the stored carrier code is a whole
    // number, the label must hold one as well.
    buoni = nuovo(QStringLiteral("CodVettore"), lblCodVettore->text(), vettore) && buoni;
    if (vettore)
        modifiche.push_back({QStringLiteral("CodVettore"), m_mostrata[QStringLiteral("CodVettore")], *vettore});

    bool scritto = false;
    if (buoni) {
        try {
            scritto = m_connessione.esegui([&](Connessione &conn) { return RigaImpostazioni::aggiorna(conn, modifiche); });
        } catch (const std::exception &) {
            // Returns at once so that the general failure message below is not shown a second
            // time.
            ConfineErrori::di(this).segnalaCorrente(fallito, Titolo, Messaggi::Icona::Informazione);
            return;
        }
    }
    // Reached with false either because a value was refused, and the database was not touched, or
    // because aggiorna() reported failure. m_mostrata is left alone, so the next click finds the
    // same differences again.
    if (!scritto) {
        Messaggi::mostra(this, fallito, Titolo, Messaggi::Icona::Informazione);
        return;
    }
    // What was written is what the screen now shows; the rest stays as it was read.
    for (const RigaImpostazioni::Modifica &m : modifiche)
        m_mostrata.impostaValore(0, m_mostrata.indiceCampo(m.colonna), m.nuovo);
    Messaggi::mostra(this, QStringLiteral("Aggiornamento effettuato"), Titolo, Messaggi::Icona::Informazione);
}

} // namespace anagrafica
