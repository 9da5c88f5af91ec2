/*
 * Gives the windows their shared database reads, searches, command buttons and error messages.
 * Reads open a connection and a recordset through the one data-access object held by
 * libreriaTabelle(), and ChiudiAccessoDati closes them and drops that object, so the next opening
 * creates a new one. Failures travel in two ways: ApriRecordsetOggettoDati turns them into false,
 * while EsistonoRecord and Descrizione raise them. RecordCorrelati and SegnalaErroreSalva are
 * where errors become messages on a window.
 */
#include "ModuloTabelle.h"

#include "ErroriCampo.h"
#include "LibreriaTabelle.h"
#include "db/ErroreDatabase.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Pellinor.h"
#include "ui/frmRicerca.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace tabelle {

// An object that already exists is kept with its settings, so this can be called before each
// opening.
void ModuloTabelle::CreaOggettoDati()
{
    std::optional<TableAccessProvider> &oggetto = libreriaTabelle().oggettoDati();
    if (!oggetto)
        oggetto.emplace();
}

namespace {

// Opens the connection and the rows through the data-access object; a failure is raised.
void apriTramiteOggetto(Recordset &rs, std::unique_ptr<Connessione> &conn, const QString &istruzione,
                        const Parametri &parametri, int modo)
{
    // The order matters: the connection string must be set before ApriConnessione, and the mode
    // and statement before ApriRecordset. All of them are set at each opening because the object
    // is shared and may still carry the values of an earlier one.
    ModuloTabelle::CreaOggettoDati();
    TableAccessProvider &oggetto = *libreriaTabelle().oggettoDati();
    oggetto.setStringaConnessione(libreriaTabelle().contesto().PercorsoDatabase);
    oggetto.ApriConnessione(conn);
    oggetto.setModo(modo);
    oggetto.setSorgente(istruzione, parametri);
    oggetto.ApriRecordset(conn, rs);
}

} // namespace

bool ModuloTabelle::ApriRecordsetOggettoDati(Recordset &rs, std::unique_ptr<Connessione> &conn,
                                             const QString &istruzione, const Parametri &parametri, int modo)
{
    try {
        apriTramiteOggetto(rs, conn, istruzione, parametri, modo);
        return true;
    } catch (const std::exception &) {
        // The rows are dropped before the connection they were read through, and the caller gets
        // both back empty. The reason for the failure is lost here, so a caller that needs it must
        // raise or show its own message. The data-access object itself is kept for the next
        // opening.
        rs = Recordset();
        conn.reset();
        return false;
    }
}

// Rows are closed before their connection on both paths. The reset at the end acts on the
// library's shared object, whichever path was taken, so a reference to it must not be kept across
// this call.
void ModuloTabelle::ChiudiAccessoDati(Recordset &rs, std::unique_ptr<Connessione> &conn, bool tramiteOggetto)
{
    std::optional<TableAccessProvider> &oggetto = libreriaTabelle().oggettoDati();
    if (tramiteOggetto && oggetto) {
        oggetto->ChiudiRecordset(rs);
        oggetto->ChiudiConnessione(conn);
    } else if (!tramiteOggetto) {
        rs = Recordset();
        conn.reset();
    }
    oggetto.reset();
}

bool ModuloTabelle::EsistonoRecord(const QString &istruzione, const Parametri &parametri)
{
    Recordset rs;
    std::unique_ptr<Connessione> conn;
    try {
        // Calls the raising helper rather than ApriRecordsetOggettoDati, so the caller receives
        // the original error. The catch closes what was opened and passes the same exception on.
        apriTramiteOggetto(rs, conn, istruzione, parametri, TableAccessProvider::SolaLettura);
    } catch (...) {
        ChiudiAccessoDati(rs, conn, true);
        throw;
    }
    // Worked out before closing, since rs holds no rows afterwards. An empty result is at both its
    // beginning and its end, which gives false.
    const bool esistono = !rs.bof() && !rs.eof();
    ChiudiAccessoDati(rs, conn, true);
    return esistono;
}

bool ModuloTabelle::EsistonoRecord(const std::vector<TabelleCodici::Verifica> &verifiche)
{
    // The checks run in order and stop at the first one that finds a row; an empty list gives
    // false. An error in one check leaves the function at once, and the later ones are not run.
    return std::any_of(verifiche.begin(), verifiche.end(),
                       [](const TabelleCodici::Verifica &v) { return EsistonoRecord(v.istruzione, v.parametri); });
}

// The result means "do not delete": a caller has to stop on true and show nothing more, because
// the message has already been shown. If no check finds a row, it returns false without any
// message.
bool ModuloTabelle::RecordCorrelati(QWidget *finestra, TabellaCodici tabella, const QString &codice)
{
    static const QString messaggio =
        QStringLiteral("Impossibile eliminare il record, esistono record correlati in altre tabelle");
    try {
        if (!EsistonoRecord(TabelleCodici::correlati(tabella, codice)))
            return false;
    } catch (const std::exception &) {
        // A guard that cannot be read refuses the deletion.
        ConfineErrori::di(finestra).segnalaCorrente(messaggio, LibreriaTabelle::Titolo, Messaggi::Icona::Critica);
        return true;
    }
    Messaggi::mostra(finestra, messaggio, LibreriaTabelle::Titolo, Messaggi::Icona::Critica);
    return true;
}

// The search settings are given before the dialog runs, and the choice is read after it returns,
// while the dialog object still exists.
QString ModuloTabelle::CercaCodiceAnagrafica(int tipo, const QString &tabella, QWidget *padre)
{
    frmRicerca ricerca(OpzioniRicerca::Tabelle(LibreriaTabelle::Titolo), padre);
    ricerca.setClienti_Fornitori(tipo);
    ricerca.setNomeTabella(tabella);
    ricerca.setPercorsoDatabase(libreriaTabelle().contesto().PercorsoDatabase);
    Dialoghi::esegui(ricerca);
    return ricerca.IdRecordTesto();
}

// There are three outcomes: a text when a row has the code, nullopt when none has, and an
// exception when the read fails. Since the opening only reports false, the error raised here is a
// new one that names the code. The table must have a column called Descrizione.
std::optional<QString> ModuloTabelle::Descrizione(TabellaCodici tabella, const QString &codice)
{
    const TabellaConChiave &t = TabelleCodici::di(tabella);
    Recordset rs;
    std::unique_ptr<Connessione> conn;
    if (!ApriRecordsetOggettoDati(rs, conn, t.selezione(t.condizioneChiave()), t.parametriChiave(codice), TableAccessProvider::SolaLettura))
        throw Errore(NumeroErrore::OggettoChiuso, LibreriaTabelle::Titolo,
                     QStringLiteral("Impossibile leggere la descrizione del codice \"%1\".").arg(codice));
    std::optional<QString> descrizione;
    if (!rs.eof() && !rs.bof())
        descrizione = rs.campo(QStringLiteral("Descrizione")).testo();
    // The text was copied into descrizione above, so it outlives the recordset closed here.
    ChiudiAccessoDati(rs, conn, true);
    return descrizione;
}

void ModuloTabelle::CercaCodice(QWidget *finestra, const QString &istruzione, const Parametri &parametri,
                                const QString &titolo, const std::function<void(const QString &)> &scelto)
{
    Pellinor dialogo(finestra);
    dialogo.setPercorsoDatabase(libreriaTabelle().contesto().PercorsoDatabase);
    dialogo.setSQL(istruzione, parametri);
    dialogo.setCaption(titolo);
    // The dialog lives only for this call, so scelto has to be connected before Mostra.
    ConfineErrori::di(finestra).collega(&dialogo, qOverload<const QString &>(&Pellinor::ValoreDiRitorno), scelto);
    dialogo.Mostra();
}

QString ModuloTabelle::TestoDescrizione(TabellaCodici tabella, const QString &codice)
{
    // An empty code is answered without touching the database. A code with no row also gives an
    // empty text, but a failed read still raises its error from Descrizione.
    return codice.isEmpty() ? QString() : Descrizione(tabella, codice).value_or(QString());
}

QPushButton *ModuloTabelle::Pulsante(QWidget *finestra, QBoxLayout &fila, const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo, finestra);
    b->setObjectName(QString::fromLatin1(nome));
    fila.addWidget(b);
    return b;
}

ModuloTabelle::Comandi ModuloTabelle::CreaComandi(QWidget *finestra, QBoxLayout &colonna)
{
    auto *fila = new QHBoxLayout;
    // Braced initialisers are evaluated from left to right, so the buttons enter the row in this
    // order, which also has to match the order of the members of Comandi.
    const Comandi c{Pulsante(finestra, *fila, "cmdInserisci", QStringLiteral("Inserisci")),
                    Pulsante(finestra, *fila, "cmdSalva", QStringLiteral("Salva")),
                    Pulsante(finestra, *fila, "cmdElimina", QStringLiteral("Elimina")),
                    Pulsante(finestra, *fila, "cmdEsci", QStringLiteral("Esci"))};
    colonna.addLayout(fila);
    // Only Esci is connected here; each window connects the other three to its own procedures.
    ConfineErrori::di(finestra).collega(c.cmdEsci, &QPushButton::clicked, [finestra] { finestra->close(); });
    return c;
}

void ModuloTabelle::SegnalaErroreSalva(QWidget *finestra, const ErroriCampo::Didascalia &didascalia)
{
    ConfineErrori &confine = ConfineErrori::di(finestra);
    try {
        // Raises again the exception being handled, to sort it by type. Called outside a catch
        // block, this would end the program. An exception not derived from std::exception matches
        // no handler and goes on to the caller.
        throw;
    } catch (const ErroreDatabase &e) {
        // Without a caption function the message names the column itself. An error that cannot be
        // tied to a field gives an empty result and is shown with its number and description
        // instead.
        const auto campo = ErroriCampo::traduci(
            e, e.origine(), didascalia ? didascalia : [](const QString &c) { return c; }, ErroriCampo::IndiceDuplicato);
        if (campo)
            confine.segnalaCorrente(campo->descrizione(), LibreriaTabelle::Titolo, Messaggi::Icona::Esclamazione);
        else
            confine.segnalaCorrente(QStringLiteral("%1  -  %2").arg(e.numero()).arg(e.descrizione()), e.origine(),
                                    Messaggi::Icona::Critica);
    } catch (const Errore &e) {
        confine.segnalaCorrente(QStringLiteral("%1  -  %2").arg(e.numero()).arg(e.descrizione()), e.origine(),
                                Messaggi::Icona::Critica);
    } catch (const std::exception &e) {
        confine.segnalaCorrente(QString::fromLocal8Bit(e.what()), LibreriaTabelle::Titolo, Messaggi::Icona::Critica);
    }
}

} // namespace tabelle
