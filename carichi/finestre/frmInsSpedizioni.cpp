/*
 * Collects one shipment, checks it and writes it on the connection the sheet's editor holds open.
 * The table returned by campi() drives building, reading and loading the fields. m_datiVari works
 * both ways: it must hold the sheet's branch, key and date before apri, and after a save it holds
 * the new row. The Validate methods check one field at a time, then cmdSalva_Click checks the
 * whole shipment and sends the clerk back to the first bad field. Reads use short connections of
 * their own; only the save uses the editor's.
 */
#include "frmInsSpedizioni.h"

#include "ColonneTabelle.h"
#include "Errore.h"
#include "LettureCarichi.h"
#include "LettureTabelle.h"
#include "LibreriaCarichi.h"
#include "LocalitaScarico.h"
#include "ModificaFoglio.h"
#include "ValoriDigitati.h"
#include "importo/PrezzoServizio.h"
#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmDestinatari.h"
#include "ui/frmRicerca.h"

#include <QKeyEvent>

namespace carichi {

using SpedizioneAggiunta::Messaggio;

namespace {

// The line message is titled as the full-load sheet.
const QString TitoloCaricoCompleto = QStringLiteral("Carico Completo");

} // namespace

frmInsSpedizioni::frmInsSpedizioni(LibreriaCarichi &libreria, QWidget *parent)
    : QDialog(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmInsSpedizioni"));
    setWindowTitle(Titolo);
    setModal(true);
    ConfineErrori &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    // Created before the fields because costruisci takes it by reference.
    m_controlli = new ControlloCampi(this);

    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(4);
    // The widget pointers have no value until this call builds the fields, so nothing may touch a
    // field above it.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);

    for (QLineEdit *c : {txtDati10, txtDati11, txtDati20, txtDati26})
        c->setAlignment(Qt::AlignRight);
    cmbNaturaMerce->setEditText(QStringLiteral("VEDI DDT"));
    // Every shipment added here takes the first freight terms.
    cmbPorto->setEnabled(false);
    // Push buttons in a dialog are auto-default, so Enter in a field would press one of them. With
    // both flags off, Enter saves or cancels nothing by accident.
    for (QPushButton *p : {cmdSalva, cmdAnnulla, cmdCercaCliente, cmdCercaDest, cmdSalvaAnagraf}) {
        p->setAutoDefault(false);
        p->setDefault(false);
    }

    confine.collega(txtDati5, &QLineEdit::textChanged, this, &frmInsSpedizioni::txtLinea_Change);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmInsSpedizioni::cmdCercaCliente_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &frmInsSpedizioni::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &frmInsSpedizioni::cmdSalvaAnagraf_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmInsSpedizioni::cmdSalva_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &frmInsSpedizioni::cmdAnnulla_Click);
    resize(640, 700);
}

frmInsSpedizioni::~frmInsSpedizioni() = default;

void frmInsSpedizioni::apri()
{
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // Without sheet data the branch caption is left as it is. With it, code "3" and name "Verona"
    // show "3 - Verona", and a code with no branch empties the caption.
    if (m_datiVari.isValid()) {
        const auto filiale = LettureCarichi::descrizioneFiliale(conn, datoFoglio(0));
        barfiliale->setCaption(filiale ? datoFoglio(0) + QStringLiteral(" - ") + *filiale : QString());
    }
    caricaNaturaMerce();
    // Cleared first so that a second opening does not list the terms twice. Each entry carries its
    // id as item data beside the text shown.
    cmbPorto->clear();
    for (const LettureTabelle::Porto &p : LettureTabelle::Porti(conn))
        cmbPorto->addItem(p.testo, p.id);
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
    txtCodiceCli->setFocus(Qt::OtherFocusReason);
}

// Reads the sheet's data by place: 0 branch code, 1 sheet key, 2 sheet date; a missing place gives
// an empty text. It holds only until the save, when m_datiVari is replaced by the row to list and
// the places mean something else.
QString frmInsSpedizioni::datoFoglio(int indice) const
{
    return m_datiVari.toStringList().value(indice);
}

// Builds the shipment from the field table, then adds what the table does not supply: the sheet's
// three texts and the customer's name, taken from the caption and not read again from the
// database.
SpedizioneDigitata frmInsSpedizioni::valori() const
{
    SpedizioneDigitata s;
    CampiFinestra::leggi(*this, campi(), s);
    s.filiale = datoFoglio(0);
    s.idFoglio = datoFoglio(1);
    s.dataFoglio = datoFoglio(2);
    s.nomeCliente = barCliente->Caption();
    return s;
}

// Takes the wording from the ini file by message, where mostra is given the text itself. An empty
// title falls back to the usual one.
void frmInsSpedizioni::mostraCampo(Messaggio messaggio, Messaggi::Icona icona, const QString &titolo)
{
    Messaggi::mostra(this, SpedizioneAggiunta::testo(m_libreria.contesto().PercorsoFileIni, messaggio),
                     titolo.isEmpty() ? TitoloCarichi : titolo, icona);
}

void frmInsSpedizioni::mostra(const QString &testo, Messaggi::Icona icona)
{
    Messaggi::mostra(this, testo, TitoloCarichi, icona);
}

void frmInsSpedizioni::maiuscolo(QLineEdit *campo)
{
    const QString m = campo->text().toUpper();
    // Writing only on a real change avoids a needless textChanged, which on the line field would
    // repeat its lookup. The cursor goes back to the start because setText leaves it at the end,
    // where a long text would hide its beginning.
    if (m != campo->text()) {
        campo->setText(m);
        campo->setCursorPosition(0);
    }
}

// --- field checks -------------------------------------------------------------------------

bool frmInsSpedizioni::nonVuoto(QLineEdit *campo, Messaggio messaggio)
{
    // Only a text of no characters is refused; blanks alone pass. A false result means the field
    // is not accepted.
    if (campo->text().isEmpty()) {
        mostraCampo(messaggio);
        return false;
    }
    maiuscolo(campo);
    return true;
}

bool frmInsSpedizioni::maiuscolo_Validate(QWidget &campo)
{
    // The cast is unchecked, so this check may be given to line edits only.
    maiuscolo(static_cast<QLineEdit *>(&campo));
    return true;
}

// Warns but accepts on every path, so the clerk can leave the field. A code of the wrong form is
// stopped later, in cmdSalva_Click.
bool frmInsSpedizioni::txtCodiceCli_Validate()
{
    const QString testo = txtCodiceCli->text();
    if (testo.isEmpty())
        return true;
    const auto codice = SpedizioneAggiunta::codiceCliente(testo);
    if (!codice) {
        mostra(SpedizioneAggiunta::TestoCodiceCliente, Messaggi::Icona::Esclamazione);
        return true;
    }
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto nome = LettureTabelle::RagioneSocialeCliente(conn, *codice);
    if (nome)
        barCliente->setCaption(*nome);
    else
        mostra(TestoClienteInesistente, Messaggi::Icona::Informazione);
    return true;
}

bool frmInsSpedizioni::txtDestinatario_Validate()
{
    return nonVuoto(txtDati0, Messaggio::Destinatario);
}

bool frmInsSpedizioni::txtLocalita_Validate()
{
    if (txtDati3->text().isEmpty()) {
        mostraCampo(Messaggio::Destinatario);
        return false;
    }
    return controllaLocalita();
}

// Looks up the unloading place and, when found, overwrites province, postcode, line and
// kilometres, even if typed by hand. An unknown place is only warned about: the four fields keep
// their contents and the result is still true. Also used after a recipient search.
bool frmInsSpedizioni::controllaLocalita()
{
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto localita = LocalitaScarico::leggi(conn, txtDati3->text());
    if (localita) {
        txtDati4->setText(localita->provincia);
        txtDati2->setText(localita->cap);
        // A changed line sets off txtLinea_Change, which brings the line's description up to date.
        txtDati5->setText(localita->linea);
        txtDati26->setText(localita->km);
    } else {
        mostra(TestoLocalitaInesistente, Messaggi::Icona::Esclamazione);
    }
    maiuscolo(txtDati3);
    return true;
}

void frmInsSpedizioni::txtLinea_Change()
{
    // Looked up at every change from two characters on, whoever wrote it.
    const QString linea = txtDati5->text();
    // Typing "A12" does nothing at "A", then looks up "A1" and "A12". Below two characters the
    // caption stays as it was.
    if (linea.size() < 2)
        return;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const auto descrizione = LettureCarichi::descrizioneLinea(conn, linea);
    if (descrizione) {
        barLineaCli->setCaption(*descrizione);
        return;
    }
    barLineaCli->setCaption(QString());
    mostraCampo(Messaggio::CodLinea1, Messaggi::Icona::Critica, TitoloCaricoCompleto);
}

bool frmInsSpedizioni::txtLinea_Validate()
{
    return nonVuoto(txtDati5, Messaggio::CodLinea);
}

bool frmInsSpedizioni::txtRifMitt_Validate()
{
    if (txtDati7->text().isEmpty()) {
        mostraCampo(Messaggio::RifMitt);
        return false;
    }
    return true;
}

// Shared by numeric fields, which is why the weight's message is shown whichever of them fails.
bool frmInsSpedizioni::txtNumero_Validate(QLineEdit *campo)
{
    if (SpedizioneAggiunta::numero(campo->text()))
        return true;
    mostraCampo(Messaggio::Peso);
    return false;
}

bool frmInsSpedizioni::txtMittente_Validate()
{
    // Only a warning: Save refuses an empty loading place.
    if (txtDati15->text().isEmpty())
        mostra(SpedizioneAggiunta::TestoLuogoCarico, Messaggi::Icona::Esclamazione);
    maiuscolo(txtDati15);
    return true;
}

bool frmInsSpedizioni::txtDataRifMitt_Validate()
{
    if (ValoriDigitati::dataCompleta(txtDataRifMitt->testo()).isValid())
        return true;
    mostraCampo(Messaggio::DataRifMitt);
    return false;
}

bool frmInsSpedizioni::txtDataCons_Validate()
{
    // Left empty, the delivery date is the sheet's.
    if (ValoriDigitati::vuoto(txtDataCons->testo())) {
        txtDataCons->impostaTesto(datoFoglio(2));
        return true;
    }
    if (ValoriDigitati::dataCompleta(txtDataCons->testo()).isValid())
        return true;
    mostra(TestoDataNonValida, Messaggi::Icona::Nessuna);
    return false;
}

bool frmInsSpedizioni::cmbNaturaMerce_Validate()
{
    const QString testo = cmbNaturaMerce->currentText();
    if (testo.isEmpty()) {
        mostraCampo(Messaggio::Natura);
        return false;
    }
    if (testo.toUpper() != testo) {
        cmbNaturaMerce->setEditText(testo.toUpper());
        cmbNaturaMerce->lineEdit()->setCursorPosition(0);
    }
    return true;
}

// Takes the field that Save found invalid, moves the focus to it and runs that field's own check
// again, so the clerk gets the same message as when filling it in. A field not in the list shows
// nothing and gives true.
bool frmInsSpedizioni::controllaCampo(SpedizioneAggiunta::Campo campo)
{
    using C = SpedizioneAggiunta::Campo;
    const std::pair<C, QWidget *> controlli[] = {
        {C::Destinatario, txtDati0}, {C::LocalitaDest, txtDati3},        {C::RifMitt, txtDati7},
        {C::DataRifMitt, txtDataRifMitt}, {C::NaturaMerce, cmbNaturaMerce}, {C::Peso, txtDati10},
        {C::Colli, txtDati11},      {C::Linea, txtDati5},
    };
    for (const auto &[c, w] : controlli) {
        if (c != campo)
            continue;
        // Save calls this before each focus move it makes; keep the order.
        m_controlli->dimentica();
        w->setFocus(Qt::OtherFocusReason);
        // The date, weight and package fields are selected whole so that typing replaces the wrong
        // value. A widget that is no QLineEdit gives a null cast and is only focused.
        if (auto *casella = qobject_cast<QLineEdit *>(w); casella && (c == C::DataRifMitt || c == C::Peso ||
                                                                      c == C::Colli))
            casella->selectAll();
        // A line of one character has a check of its own only here.
        if (c == C::Linea && !txtDati5->text().isEmpty()) {
            mostraCampo(Messaggio::CodLinea1);
            return false;
        }
        const Campo *riga = CampiFinestra::campoDi(*this, campi(), w);
        // A field with no row in the table, or with no check in its row, counts as not valid.
        return riga && riga->verifica ? riga->verifica(*this, *w) : false;
    }
    return true;
}

// --- commands -----------------------------------------------------------------------------

void frmInsSpedizioni::cmdCercaCliente_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_libreria.contesto(), 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(TitoloCarichi, true), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    txtCodiceCli->setText((*scelto)[QStringLiteral("Codice")].testo());
    barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
}

void frmInsSpedizioni::cmdCercaDest_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_libreria.contesto(), 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Libreria(TitoloCarichi, true), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    // A recipient picked from the registry is already in it, so the button for registering one is
    // switched off.
    cmdSalvaAnagraf->setEnabled(false);
    CampiFinestra::carica(*this, campi(), *scelto, &Campo::colonnaAnagrafica,
                          [](const Valore &v) { return v.testo(); });
    // Must follow the load, since it looks up the place now in the field. Province and postcode
    // then come from the locality table when it knows the place.
    controllaLocalita();
}

void frmInsSpedizioni::cmdSalvaAnagraf_Click()
{
    // Shown over this dialog; what the clerk does there changes nothing here.
    auto *destinatari = new frmDestinatari(m_libreria.contesto(), this, TitoloCarichi);
    // show() returns at once, so the window has to free itself when closed. As a child of this
    // modal dialog it can still take input.
    destinatari->setAttribute(Qt::WA_DeleteOnClose);
    destinatari->InserisciValori(txtDati0->text(), txtDati1->text(), txtDati2->text(), txtDati3->text(),
                                 txtDati4->text(), QString());
    destinatari->show();
    destinatari->raise();
    destinatari->activateWindow();
}

void frmInsSpedizioni::caricaNaturaMerce()
{
    // The list of listbox.dat, shown sorted; the text typed stays.
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_libreria.contesto(), TitoloCarichi);
    cmbNaturaMerce->model()->sort(0);
}

void frmInsSpedizioni::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_libreria.contesto(), TitoloCarichi);
    // Loaded again after saving the entry, so the list is sorted with the new one in its place.
    caricaNaturaMerce();
}

void frmInsSpedizioni::cmdSalva_Click()
{
    // A copy of everything, the sheet's key and date included, so m_datiVari can be overwritten by
    // the save's result further down.
    SpedizioneDigitata s = valori();
    if (const auto campo = SpedizioneAggiunta::primoCampoNonValido(s)) {
        controllaCampo(*campo);
        return;
    }
    if (s.mittente.isEmpty()) {
        mostra(SpedizioneAggiunta::TestoLuogoCarico, Messaggi::Icona::Esclamazione);
        return;
    }
    if (!SpedizioneAggiunta::codiceCliente(s.cliente)) {
        mostra(SpedizioneAggiunta::TestoCodiceCliente, Messaggi::Icona::Esclamazione);
        m_controlli->dimentica();
        txtCodiceCli->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A text no column takes is refused before a number is taken, dialog open.
    SpedizioneAggiunta::Movimento movimento = SpedizioneAggiunta::movimento(s);
    try {
        // Thrown inside the try so that a closed editor connection ends like a failed write:
        // reported, then the dialog closes with no row.
        if (!m_libreria.modifica)
            throw Errore(NumeroErrore::OggettoChiuso, Titolo,
                         QStringLiteral("La connessione di modifica del foglio viaggio è chiusa."));
        m_datiVari = SpedizioneAggiunta::salva(m_libreria.contesto().connessioni(), *m_libreria.modifica, s,
                                               std::move(movimento));
    } catch (...) {
        ConfineErrori::di(this).segnalaCorrente(ConfineErrori::Titolo::FinestraEOrigine);
        // Cleared by hand, because m_salvata tells reject to leave the value alone.
        m_datiVari = QVariant();
        m_salvata = true;
        reject();
        return;
    }
    m_salvata = true;
    accept();
}

void frmInsSpedizioni::cmdAnnulla_Click()
{
    m_datiVari = QVariant();
    reject();
}

// --- lookups ------------------------------------------------------------------------------

void frmInsSpedizioni::GestioneRicerche(int tipo)
{
    if (tipo != RicercaLocalita && tipo != RicercaSpesaAggiuntiva)
        return;
    // One lookup at a time: a new one replaces the old. Deletion is deferred, so the old window
    // may still answer, and the comparison in the handler below drops that answer.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_tipoRicerca = tipo;
    // On the heap, so the answer may also come after Mostra has returned. The kind is kept in
    // m_tipoRicerca because the answer carries only texts.
    auto *cerca = new Pellinor(this);
    m_cercaTabelle = cerca;
    cerca->setPercorsoDatabase(m_libreria.contesto().PercorsoDatabase);
    if (tipo == RicercaLocalita) {
        // The list starts at the name typed and runs to the end of the alphabet: "MI" skips "LODI"
        // and can begin at "MILANO". Binding the text lets a name with an apostrophe, such as
        // "L'AQUILA", through unchanged.
        cerca->setSQL(QStringLiteral("SELECT LONOME AS `Località`, LOPROV AS Provincia, LOCAP AS CAP FROM local00f "
                                     "WHERE LONOME >= ? ORDER BY LONOME"),
                      {txtDati3->text()});
        cerca->setCaption(QStringLiteral("Ricerca Località"));
    } else {
        // The answer is read by position, code first and description second, so the order of these
        // columns matters.
        cerca->setSQL(QStringLiteral("SELECT %1 FROM speseaggiuntive")
                          .arg(ColonneTabelle::elenco(QStringLiteral("speseaggiuntive"))));
        cerca->setCaption(QStringLiteral("Ricerca Spese Aggiuntive"));
        cerca->setDecimali(QStringLiteral("importo"), 2);
    }
    ConfineErrori::di(this).collega(cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [this, cerca](const QStringList &valori) {
                                        if (cerca == m_cercaTabelle)
                                            CercaTabelle_ValoreDiRitorno(valori);
                                    });
    cerca->Mostra();
}

void frmInsSpedizioni::CercaTabelle_ValoreDiRitorno(const QStringList &valori)
{
    // Every step goes on whatever the one before did.
    if (m_tipoRicerca == RicercaLocalita) {
        // The positions follow the SELECT of the locality lookup. Empty values are skipped: an
        // answer of "MILANO", "MI" and an empty postcode changes name and province and keeps the
        // postcode shown.
        const std::pair<int, QLineEdit *> campi[] = {{0, txtDati3}, {1, txtDati4}, {2, txtDati2}};
        for (const auto &[i, campo] : campi)
            if (!valori.value(i).isEmpty())
                campo->setText(valori.value(i));
    } else if (m_tipoRicerca == RicercaSpesaAggiuntiva) {
        CampiFinestra::rispondi(*txtSer1, barServ1, valori.value(0), valori.value(1));
        // A service that cannot be priced keeps the amount shown.
        const SpedizioneDigitata s = this->valori();
        if (const auto prezzo = PrezzoServizio(m_libreria.contesto(), {s.cliente, QStringLiteral("0"), QString(),
                                                                       s.linea, s.peso, QStringLiteral("0"),
                                                                       s.servizio, s.colli}))
            txtValServ1->setText(*prezzo);
    }
    // This runs inside the lookup window's own signal, so the window cannot be deleted on the
    // spot. Clearing the pointer makes any further answer from it fail the comparison and be
    // ignored.
    if (m_cercaTabelle)
        m_cercaTabelle->deleteLater();
    m_cercaTabelle.clear();
    m_tipoRicerca = 0;
}

// --- keys and closing ---------------------------------------------------------------------

bool frmInsSpedizioni::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The field table's keys come first; an event it consumes goes no further.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    if (oggetto == txtCodiceCli && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter in the customer code goes on to the search button instead of reaching the
            // dialog. Both the main and the keypad key count.
            cmdCercaCliente->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmInsSpedizioni::reject()
{
    // Closed any way but by a save (Esc, the close box): nothing to add.
    if (!m_salvata)
        m_datiVari = QVariant();
    QDialog::reject();
}

} // namespace carichi
