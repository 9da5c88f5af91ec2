/*
 * Serves one kind of party, picked by the Soggetto given to the constructor, so the same
 * statements work for clients, suppliers and recipients. Table and column names enter the SQL text
 * as identifiers, while codes and typed text travel as bound values. Contact rows hang on the
 * party's Codice rather than on its key, which is why deletion goes by code and updating by key.
 * inserisciNuovo and elimina open a Transazione first and confirm it last, so a throw or a refusal
 * on the way leaves without confirming.
 */
#include "ArchivioSoggetti.h"

#include "ArchivioDestinatari.h"
#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "ControlloCodice.h"
#include "Errore.h"
#include "IdentificatoriSql.h"

using IdentificatoriSql::IdentificatoreSql;

namespace anagrafica {

namespace {

const QString Origine = QStringLiteral("ArchivioSoggetti");

} // namespace

const Soggetto &Soggetto::Clienti()
{
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // values follow the order of the struct's fields: swapping two compiles, since all are
    // QString, but misdirects the SQL.
    static const Soggetto s{QStringLiteral("clien"),           QStringLiteral("idclien"),
                            QStringLiteral("contatticlienti"), QStringLiteral("IdContattiClienti"),
                            QStringLiteral("IdClienti"),       QStringLiteral("LECODI"),
                            QStringLiteral("CLIENTE")};
    return s;
}

const Soggetto &Soggetto::Fornitori()
{
    static const Soggetto s{QStringLiteral("forni"),         QStringLiteral("IdForni"),
                            QStringLiteral("contattiforni"), QStringLiteral("IdContattiForni"),
                            QStringLiteral("Focodi"),        QStringLiteral("LECDVE"),
                            QStringLiteral("FORNITORE")};
    return s;
}

const Soggetto &Soggetto::Destinatari()
{
    // The table's gateway is the shared one: its code is the key the database gives.
    const TabellaConChiave &t = ArchivioDestinatari::tabella();
    // The empty sixth value is colonnaLdv: it makes nominatoDaNote answer false without a query,
    // so notes never hold back the deletion of a recipient.
    static const Soggetto s{t.tabella(),
                            t.chiave(),
                            QStringLiteral("contattidestinatari"),
                            QStringLiteral("IdContattiDestinatari"),
                            QStringLiteral("IdDestinatari"),
                            QString(),
                            QStringLiteral("DESTINATARIO")};
    return s;
}

// The Soggetto is copied into the object, and both gateways are built from the parameter. The
// first contact column listed is the one that holds the party's code.
ArchivioSoggetti::ArchivioSoggetti(const Soggetto &soggetto)
    : m_soggetto(soggetto),
      m_tabella(TabellaConChiave::intera(soggetto.tabella, soggetto.chiave)),
      m_contatti(soggetto.tabellaContatti, soggetto.chiaveContatti,
                 {soggetto.colonnaContatti, QStringLiteral("contatto"), QStringLiteral("mansione"),
                  QStringLiteral("Email"), QStringLiteral("cellulare")})
{
}

QString ArchivioSoggetti::selezioneContatti() const
{
    // The code stays a placeholder, so whoever runs this statement must bind exactly one value.
    return m_contatti.selezione(IdentificatoreSql(m_soggetto.colonnaContatti) + QStringLiteral(" = ?"),
                                IdentificatoreSql(m_soggetto.chiaveContatti));
}

Recordset ArchivioSoggetti::cerca(Connessione &conn, const Ricerca &r) const
{
    const QString tabella = IdentificatoreSql(m_soggetto.tabella);
    const QString colonne = ColonneTabelle::elenco(m_soggetto.tabella);
    // The LIKE pattern: "ros" becomes "%ros%" in mode 2 and "ros%" in any other mode.
    const QString testo = r.modo == 2 ? u'%' + r.testo + u'%' : r.testo + u'%';
    QString condizione;
    QString ordine;
    Parametri valori;
    switch (r.tipo) {
    case 0:
        condizione = QStringLiteral("1 = 1");
        break;
    case 1:
        // Text that is no whole number turns into 0 here, so the search looks for code 0; elenco
        // binds a null instead.
        condizione = QStringLiteral("Codice = ?");
        valori = {Valore(r.testo.trimmed().toLongLong())};
        break;
    case 2:
        // "Normale" lists from the name typed onwards, in name order.
        condizione = r.modo == 2 ? QStringLiteral("RagioneSociale LIKE ?") : QStringLiteral("RagioneSociale >= ?");
        // The >= comparison takes the bare text, because a trailing % would count as an ordinary
        // character there. It has no upper end: typing "Rossi" in mode 1 also lists "Verdi".
        valori = {r.modo == 2 ? Valore(testo) : Valore(r.testo)};
        ordine = QStringLiteral("RagioneSociale");
        break;
    case 3:
        condizione = QStringLiteral("Iva = ?");
        valori = {Valore(r.testo)};
        break;
    // Town and province use LIKE in both modes, unlike the name: "Mi" is bound as "Mi%" or "%Mi%".
    case 4:
        condizione = QStringLiteral("Localita LIKE ?");
        valori = {Valore(testo)};
        ordine = QStringLiteral("Localita, RagioneSociale");
        break;
    case 5:
        condizione = QStringLiteral("Provincia LIKE ?");
        valori = {Valore(testo)};
        ordine = QStringLiteral("Provincia, RagioneSociale");
        break;
    default:
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine, QStringLiteral("Tipo di ricerca non valido."));
    }
    // One arg() call with three strings replaces the markers in a single pass, so a percent sign
    // inside an inserted text is not taken for a marker.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(colonne, tabella, condizione);
    // Kinds 0, 1 and 3 leave the order empty, and their rows come as the database returns them.
    if (!ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordine;
    return conn.interroga(sql, valori);
}

Recordset ArchivioSoggetti::elenco(Connessione &conn, int selezione, const QString &testo) const
{
    // This condition stands for every selection other than 1 and 2, so an unknown number lists the
    // whole table instead of raising an error as cerca does.
    QString condizione = QStringLiteral("1 = 1");
    Parametri valori;
    if (selezione == 1) {
        bool intero = false;
        const qint64 codice = testo.trimmed().toLongLong(&intero);
        condizione = QStringLiteral("Codice = ?");
        // In SQL a comparison with null is never true, so text that is not a number finds no row,
        // not even one with code 0.
        valori = {intero ? Valore(codice) : Valore()};
    } else if (selezione == 2) {
        condizione = QStringLiteral("Provincia = ?");
        valori = {Valore(testo.trimmed())};
    }
    return conn.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY RagioneSociale")
                              .arg(ColonneTabelle::elenco(m_soggetto.tabella), IdentificatoreSql(m_soggetto.tabella),
                                   condizione),
                          valori);
}

Recordset ArchivioSoggetti::leggi(Connessione &conn, qint64 codice) const
{
    return conn.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE Codice = ?")
                              .arg(ColonneTabelle::elenco(m_soggetto.tabella), IdentificatoreSql(m_soggetto.tabella)),
                          {codice});
}

bool ArchivioSoggetti::esiste(Connessione &conn, qint64 codice) const
{
    // The query selects the constant 1, so a null result can only mean that no row matched.
    return !conn.scalare(QStringLiteral("SELECT 1 FROM %1 WHERE Codice = ? LIMIT 1").arg(IdentificatoreSql(m_soggetto.tabella)),
                         {codice})
                .nullo();
}

qint64 ArchivioSoggetti::inserisciNuovo(Connessione &conn, IControlloCodice *controllo, const QString &codiceDigitato,
                                        const TabellaConChiave::Assegnazioni &valori) const
{
    // The transaction must be open before the code is proposed: Codice looks at inTransazione() to
    // decide whether to lock the counter, and that lock has to last over the check, the insert and
    // the counter's update.
    Transazione t(conn);
    // Without an allocator the code is the key the database gives.
    if (!controllo) {
        // The typed code is ignored on this path.
        const qint64 codice = m_tabella.inserisci(conn, valori).intero();
        t.conferma();
        return codice;
    }
    const qint16 proposto = controllo->Codice(conn);
    // A proposal of 0 means that automatic coding is off, and the typed text counts, so " 57 " is
    // stored as 57. With a proposal the typed text is not looked at.
    const QString testo = proposto != 0 ? QString::number(proposto) : codiceDigitato.trimmed();
    if (testo.isEmpty())
        throw Errore(NumeroErrore::CodiceMancante, Origine, QStringLiteral("Codice mancante."));
    bool intero = false;
    const qint64 codice = testo.toLongLong(&intero);
    if (!intero)
        throw Errore(NumeroErrore::TipoNonCorrispondente, Origine, QStringLiteral("Tipo non corrispondente"));
    // The mode is asked again just to choose the error number; the test itself is the same for
    // typed and proposed codes.
    if (esiste(conn, codice))
        throw Errore(controllo->ModalitaInserimento(conn) == IControlloCodice::Automatica
                         ? NumeroErrore::CodiceEsistenteAutomatico
                         : NumeroErrore::CodiceEsistenteManuale,
                     Origine, QStringLiteral("Codice esistente."));
    // Codice goes in front of the caller's columns, so `valori` must not contain it, or the insert
    // would name the column twice.
    TabellaConChiave::Assegnazioni riga{{QStringLiteral("Codice"), Valore(codice)}};
    riga.insert(riga.end(), valori.begin(), valori.end());
    m_tabella.inserisci(conn, riga);
    // A typed code leaves the counter alone. With the counter at 41 and codes 42 to 44 taken, the
    // proposal is 45 and the counter then moves to 45, skipping the taken run next time.
    if (proposto != 0)
        controllo->SalvaCodice(conn, IControlloCodice::Automatica, proposto, 0);
    t.conferma();
    return codice;
}

qint64 ArchivioSoggetti::aggiorna(Connessione &conn, const Valore &chiave, const TabellaConChiave::Assegnazioni &valori) const
{
    // `chiave` is the database key, not Codice; the two can differ for parties stored through an
    // allocator.
    return m_tabella.aggiorna(conn, chiave, valori);
}

bool ArchivioSoggetti::nominatoDaNote(Connessione &conn, qint64 codice) const
{
    // Without a note column there is nothing to look up, and an empty name could not form a
    // condition.
    if (m_soggetto.colonnaLdv.isEmpty())
        return false;
    const QString colonna = ArchivioLdv::elencoColonne({m_soggetto.colonnaLdv});
    return !conn.scalare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(IdentificatoreSql(ArchivioLdv::Archivio), colonna),
                         {codice})
                .nullo();
}

bool ArchivioSoggetti::elimina(Connessione &conn, qint64 codice) const
{
    Transazione t(conn);
    // Checked inside the transaction and before either delete, so a refusal leaves party and
    // contacts untouched.
    if (nominatoDaNote(conn, codice))
        return false;
    conn.esegui(QStringLiteral("DELETE FROM %1 WHERE Codice = ?").arg(IdentificatoreSql(m_soggetto.tabella)), {codice});
    // Contacts left behind would attach themselves to a later party given the same code, so they
    // go in the same transaction.
    conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                    .arg(IdentificatoreSql(m_soggetto.tabellaContatti), IdentificatoreSql(m_soggetto.colonnaContatti)),
                {codice});
    t.conferma();
    // The deleted rows are not counted: a code that no party has also gives true.
    return true;
}

} // namespace anagrafica
