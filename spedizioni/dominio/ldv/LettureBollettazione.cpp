/*
 * Runs the entry window's queries over one kept connection and turns the rows into small values. A
 * single statement goes through interroga, while esegui lends the connection to a reader shared
 * with other code or to several statements in a row. A missing row usually comes back as an empty
 * optional, but a missing settings row is an error when the branch code is read. The static
 * ricerca methods touch no connection: they build a statement with its values for the caller to
 * run.
 */
#include "LettureBollettazione.h"

#include "LettureTabelle.h"

#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "Errore.h"

namespace spedizioni {

std::optional<Decimale> numeroDigitato(const QString &testo)
{
    // Blanks around the number are dropped first, so a box holding only blanks counts as empty and
    // gives none, not zero.
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Decimale::daTestoItaliano(t);
}

std::optional<LettureBollettazione::Cliente> LettureBollettazione::cliente(const QString &codice) const
{
    // Codice is compared with a number, so the text is parsed before the query; text that is no
    // number returns without touching the database.
    const auto numero = numeroDigitato(codice);
    if (!numero)
        return std::nullopt;
    Recordset r = m_conn->interroga(
        QStringLiteral("SELECT Codice, RagioneSociale, CLSTAM, Indirizzo, CLCAP, Localita, Provincia, Iva FROM clien "
                       "WHERE Codice = ?"),
        {*numero});
    if (r.vuoto())
        return std::nullopt;
    return Cliente{r[QStringLiteral("Codice")].testo(),    r[QStringLiteral("RagioneSociale")].testo(),
                   int(r[QStringLiteral("CLSTAM")].intero()), r[QStringLiteral("Indirizzo")].testo(),
                   r[QStringLiteral("CLCAP")].testo(),     r[QStringLiteral("Localita")].testo(),
                   r[QStringLiteral("Provincia")].testo(), r[QStringLiteral("Iva")].testo()};
}

std::optional<QString> LettureBollettazione::descrizioneZona(const QString &linea) const
{
    Recordset r = m_conn->interroga(QStringLiteral("SELECT descrizione FROM codicizona WHERE codice = ?"), {linea});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(QStringLiteral("descrizione")).testo();
}

bool LettureBollettazione::tariffaZonaPresente(const QString &cliente, const QString &linea,
                                               const std::optional<QString> &codiceTariffa) const
{
    // TZTIPF = 'C' keeps the search to the client tariffs. The tariff condition is added only when
    // a code is given, so without one a row of any tariff table is enough.
    QString sql = QStringLiteral("SELECT 1 FROM tabzo00f WHERE TZTIPF = 'C' AND TZCODI = ? AND TZZONA = ?");
    Parametri p{cliente, linea};
    if (codiceTariffa) {
        sql += QStringLiteral(" AND TZCMPE = ?");
        // Bound last because its placeholder is the last one in the statement; the two orders must
        // stay the same.
        p.push_back(*codiceTariffa);
    }
    // Only the existence of a row matters, so the server may stop at the first match.
    return !m_conn->interroga(sql + QStringLiteral(" LIMIT 1"), p).vuoto();
}

std::optional<LettureBollettazione::Localita> LettureBollettazione::localita(const QString &nome) const
{
    // The reader wants a connection of its own to work on, so it runs inside esegui, which hands
    // it the kept one.
    return m_conn->esegui([&nome](Connessione &conn) { return LettureTabelle::LocalitaDaNome(conn, nome); });
}

std::optional<LocalitaScarico> LettureBollettazione::localitaScarico(const QString &nome) const
{
    return m_conn->esegui([&nome](Connessione &conn) { return LocalitaScarico::leggi(conn, nome); });
}

Decimale LettureBollettazione::kmZona(const QString &linea) const
{
    return m_conn->esegui([&linea](Connessione &conn) { return LettureTabelle::KmZona(conn, linea); });
}

std::optional<LettureBollettazione::Vettore> LettureBollettazione::vettorePredefinito() const
{
    // The inner join drops a settings row whose carrier is not in forni, so an unknown default
    // carrier gives none, as a missing settings row does.
    Recordset r = m_conn->interroga(QStringLiteral(
        "select CodVettore,RagioneSociale from ekolvexfzn_tabge00f inner join forni on CodVettore=Codice"));
    if (r.vuoto())
        return std::nullopt;
    return Vettore{r[QStringLiteral("CodVettore")].testo(), r[QStringLiteral("RagioneSociale")].testo()};
}

std::optional<QString> LettureBollettazione::descrizioneRegione(Decimale codice) const
{
    // Region codes are digits: compared as a whole number ("045" is region 45).
    if (codice.arrotonda(0) != codice)
        return std::nullopt;
    Recordset r = m_conn->interroga(QStringLiteral("SELECT descrizione FROM regioni WHERE codice = ?"),
                                 {codice.intero()});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(QStringLiteral("descrizione")).testo();
}

std::optional<QString> LettureBollettazione::ragioneSocialeFornitore(Decimale codice) const
{
    // A code with decimals is refused before intero() is taken: 12,5 gives none and is never
    // looked up as supplier 12.
    if (codice.arrotonda(0) != codice)
        return std::nullopt;
    Recordset r = m_conn->interroga(QStringLiteral("SELECT RagioneSociale FROM forni WHERE codice = ?"),
                                 {codice.intero()});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(QStringLiteral("RagioneSociale")).testo();
}

QString LettureBollettazione::codiceFiliale() const
{
    Recordset r = m_conn->interroga(QStringLiteral("SELECT CodFiliale FROM ekolvexfzn_tabge00f"));
    // There is no default branch to fall back on, and the code becomes part of a note's key, so a
    // missing row throws.
    if (r.vuoto())
        throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("Leggi Codice Filiale"),
                     QStringLiteral("La tabella generale non contiene la riga delle impostazioni: "
                                    "manca il codice della filiale."));
    return r.campo(QStringLiteral("CodFiliale")).testo();
}

QList<LettureBollettazione::Porto> LettureBollettazione::porti() const
{
    return m_conn->esegui([](Connessione &conn) { return LettureTabelle::Porti(conn); });
}

Recordset LettureBollettazione::ldvCliente(const QString &filiale, const QString &numero, const QString &anno,
                                           const QString &cliente) const
{
    // toLongLong and toInt give 0 on text that is no number, so the flags are what tells a bad
    // number or year from a real 0. They are tested before the key is used.
    bool numeroValido = false, annoValido = false;
    const ChiaveLdv chiave{filiale, numero.trimmed().toLongLong(&numeroValido), anno.trimmed().toInt(&annoValido)};
    const auto codiceCliente = Decimale::daTesto(cliente.trimmed());
    if (!numeroValido || !annoValido || !codiceCliente)
        return {};
    // Both reads run in one call and on the same connection, since the second takes its values
    // from the note found by the first.
    const auto [nota, descrizioni] = m_conn->esegui([&](Connessione &conn) {
        Recordset nota = ArchivioLdv().leggi(conn, chiave);
        // A note that belongs to another client is treated as one not found: two empty sets are
        // returned and the descriptions are not read.
        if (nota.vuoto() || Decimale::daIntero(nota[QStringLiteral("LECODI")].intero()) != *codiceCliente)
            return std::pair<Recordset, Recordset>();
        // The client's invoicing terms drive the query and decide whether there is a row. The
        // carrier and the extra charge are left joins on the note's own codes, so an unknown one
        // leaves its description null without losing the note.
        Recordset descrizioni = conn.interroga(
            QStringLiteral("SELECT f.RagioneSociale AS vettore, s.Descrizione AS SpeseAggiuntive, "
                           "t.FADEFA AS DescrizioneTariffa FROM tabfatturazione t "
                           "LEFT JOIN speseaggiuntive s ON s.Codice = ? "
                           "LEFT JOIN forni f ON f.Codice = ? "
                           "WHERE t.FACMPE = ? AND t.FALCOD = 'C' AND t.FACODI = ?"),
            {nota[QStringLiteral("LECDS1")], nota[QStringLiteral("LECDVE")], nota[QStringLiteral("LECMPE")],
             cliente.trimmed()});
        return std::pair(std::move(nota), std::move(descrizioni));
    });
    // One test covers the missing note, the note of another client and the tariff code without
    // invoicing terms, because the first two also leave this set empty.
    if (descrizioni.vuoto())
        return {};
    // The result is a single row: the note's values followed by the three descriptions. The field
    // names are joined in the same order below, and the two must stay aligned.
    std::vector<Valore> riga = nota.riga(0);
    riga.insert(riga.end(), descrizioni.riga(0).begin(), descrizioni.riga(0).end());
    return Recordset(nota.nomiCampi() + descrizioni.nomiCampi(), {std::move(riga)});
}

LettureBollettazione::Interrogazione LettureBollettazione::ricercaLocalita(const QString &testoDigitato, bool tutte)
{
    // The comparison is "from here on" and not "starts with": typing "MI" also lists the names
    // that sort after those beginning with MI. The order by name is what makes the first 200 the
    // nearest ones.
    return {QStringLiteral("SELECT LONOME AS `località`, LOPROV AS Provincia FROM local00f "
                           "WHERE lonome >= ? ORDER BY lonome%1")
                .arg(tutte ? QString() : QStringLiteral(" LIMIT 0,200")),
            {testoDigitato}};
}

LettureBollettazione::Interrogazione LettureBollettazione::ricercaCodiciTariffa(const QString &cliente)
{
    // Text that is no number is still bound, trimmed, so this always returns a statement that can
    // be run. Rows with an empty tariff code are left out of the list.
    const auto numero = numeroDigitato(cliente);
    return {QStringLiteral("SELECT facmpe, fadefa FROM tabfatturazione "
                           "WHERE Falcod = 'C' AND Facodi = ? AND FACMPE <> ''"),
            {numero ? Valore(*numero) : Valore(cliente.trimmed())}};
}

LettureBollettazione::Interrogazione LettureBollettazione::ricercaSpeseAggiuntive()
{
    // The column list comes from ColonneTabelle and is put into the text because names cannot be
    // bound; no typed value enters the statement.
    return {QStringLiteral("SELECT %1 FROM speseaggiuntive").arg(ColonneTabelle::elenco(QStringLiteral("speseaggiuntive"))),
            {}};
}

LettureBollettazione::Interrogazione LettureBollettazione::ricercaRegioni()
{
    return {QStringLiteral("SELECT %1 FROM regioni").arg(ColonneTabelle::elenco(QStringLiteral("regioni"))), {}};
}

} // namespace spedizioni
