/*
 * Holds the lookups behind the bordereau screens: names of clients and carriers, a client's free
 * notes, its bordereaux of a year, and the latest bordereau. Statements are put together from
 * shared text pieces, with values bound through placeholders. Some functions run the query and
 * return rows, while those returning a Selezione hand over text and values without running it.
 */
#include "RicercheBorderau.h"

#include "ArchivioLdv.h"
#include "db/Connessione.h"

namespace borderaux::RicercheBorderau {

namespace {

// The column names callers read are fixed here; the pieces below rely on the alias l for the
// notes.
const QString ColonneNota = ArchivioLdv::elencoColonneConNomi(
    {{QStringLiteral("LENRLV"), QStringLiteral("Num_LDV")},
     {QStringLiteral("LELIN1"), QStringLiteral("Linea_1")},
     {QStringLiteral("LELIN2"), QStringLiteral("Linea_2")},
     {QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
     {QStringLiteral("LEDTLV"), QStringLiteral("Data_Emissione")},
     {QStringLiteral("LECOLL"), QStringLiteral("Colli")},
     {QStringLiteral("LEPESO"), QStringLiteral("Peso")}},
    QStringLiteral("l"));

const QString ColonneRicercaNote = ArchivioLdv::elencoColonneConNomi(
    {{QStringLiteral("LERIFE"), QStringLiteral("Num_Riferimento")},
     {QStringLiteral("LERIFD"), QStringLiteral("Data_Riferimento")},
     {QStringLiteral("LEFLBC"), QStringLiteral("Spedizione_Partita")},
     {QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
     {QStringLiteral("LEDTLV"), QStringLiteral("Data_Emissione")},
     {QStringLiteral("LEDTCO"), QStringLiteral("Data_Consegna")},
     {QStringLiteral("LERFGI"), QStringLiteral("Vs_Giacenza")}},
    QStringLiteral("l"));

// Its one placeholder is the client, so the client must be the first value bound. It ends inside
// the WHERE, which lets callers append further AND terms.
const QString DaNote = QStringLiteral(" FROM letve00f l JOIN clien c ON c.Codice = l.LECODI "
                                      "WHERE l.LECODI = ? AND l.LEFLBC = 'False'");

// DISTINCT is needed because the join yields a row per linked note: a bordereau with three notes
// of the client would otherwise appear three times. The client and the year are bound in that
// order.
const QString ColonneBorderaux = QStringLiteral(
    "SELECT DISTINCT b.Nbord AS Num_Borderau, b.DataBord AS Data_Borderau, b.Targa AS targa, "
    "b.Autista AS autista, b.TipoBorderau FROM borderaux b JOIN coll_borde_ldv k ON k.borde = b.IdBorderau "
    "JOIN letve00f l ON l.LENRLV = k.ldv AND l.LEANLV = k.anno "
    "WHERE l.LECODI = ? AND YEAR(b.DataBord) = ? AND b.FoglioViaggio = 'FALSE'");

// The sought notes by reference when one is given, else by number.
QString perRiferimentoONumero(const QString &riferimento, const QString &numero, Parametri &p)
{
    // A reference of blanks alone counts as not given, and the number is used instead. When both
    // are filled, the number is ignored.
    if (!riferimento.trimmed().isEmpty()) {
        p.emplace_back(riferimento.trimmed());
        return QStringLiteral(" AND l.LERIFE = ?");
    }
    p.emplace_back(numero.trimmed());
    return QStringLiteral(" AND l.LENRLV = ?");
}

} // namespace

std::optional<QString> ragioneSociale(Connessione &conn, qint64 cliente)
{
    const Recordset r = conn.interroga(QStringLiteral("SELECT RagioneSociale FROM clien WHERE Codice = ?"), {cliente});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("RagioneSociale")].testo();
}

// Several forni rows may share a code; the one with the lowest IdForni gives the name.
std::optional<QString> nomeVettore(Connessione &conn, qint64 codice)
{
    const Recordset r =
        conn.interroga(QStringLiteral("SELECT RagioneSociale FROM forni WHERE Codice = ? ORDER BY IdForni LIMIT 1"), {codice});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("RagioneSociale")].testo();
}

Recordset noteLibere(Connessione &conn, qint64 cliente, const QString &riferimento, const QString &numero, int anno)
{
    Parametri p{cliente};
    const QString cerca = perRiferimentoONumero(riferimento, numero, p);
    // The year goes in after the sought value, matching the placeholder order: client, reference
    // or number, year.
    p.emplace_back(anno);
    // arg() acts on the first literal alone, before the other pieces are joined to it.
    return conn.interroga(QStringLiteral("SELECT %1, c.RagioneSociale AS Cliente, l.LERIFE AS Rif_Mitt, "
                                         "l.LERIFD AS Data_Riferimento")
                                  .arg(ColonneNota)
                              + DaNote + cerca + QStringLiteral(" AND l.LEANLV = ? ORDER BY l.LEANLV, l.LENRLV"),
                          p);
}

// Both reference and date must match, and the reference is compared as passed, without the
// trimming done in noteLibere.
Recordset notePerRiferimento(Connessione &conn, qint64 cliente, const QString &riferimento, const QDate &data)
{
    return conn.interroga(QStringLiteral("SELECT %1, c.RagioneSociale AS Cliente").arg(ColonneNota) + DaNote
                              + QStringLiteral(" AND l.LERIFE = ? AND l.LERIFD = ? ORDER BY l.LEANLV, l.LENRLV"),
                          {cliente, riferimento, data});
}

// Lists every free note of the client, latest reference date first; clien is not joined, so a
// missing client row hides nothing.
Selezione ricercaNote(qint64 cliente)
{
    return {QStringLiteral("SELECT %1 FROM letve00f l WHERE l.LECODI = ? AND l.LEFLBC = 'False' "
                           "ORDER BY l.LERIFD DESC, l.LERIFE DESC")
                .arg(ColonneRicercaNote),
            {cliente}};
}

// Same selection narrowed by one term, which adds its value after the client; no order is set.
Selezione ricercaNoteRistretta(qint64 cliente, const QString &riferimento, const QString &numero)
{
    Parametri p{cliente};
    const QString cerca = perRiferimentoONumero(riferimento, numero, p);
    return {QStringLiteral("SELECT %1 FROM letve00f l WHERE l.LECODI = ? AND l.LEFLBC = 'False'").arg(ColonneRicercaNote)
                + cerca,
            p};
}

Selezione ricercaBorderaux(qint64 cliente, int anno)
{
    return {ColonneBorderaux, {cliente, anno}};
}

Recordset borderaux(Connessione &conn, qint64 cliente, int anno, qint64 numero)
{
    // The extra term follows the two already in the text, so the number is bound last.
    return conn.interroga(ColonneBorderaux + QStringLiteral(" AND b.Nbord = ?"), {cliente, anno, numero});
}

UltimoBorderau ultimoBorderau(Connessione &conn)
{
    // The join leaves out bordereaux without links. An aggregate without GROUP BY returns one row
    // even when nothing matches, with both values NULL, so an empty table does not take the branch
    // below. Number and date are each a maximum of their own.
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT MAX(b.Nbord) AS Numero, MAX(b.DataBord) AS Data FROM borderaux b "
                       "JOIN coll_borde_ldv k ON k.borde = b.IdBorderau WHERE b.FoglioViaggio = 'FALSE'"));
    if (r.vuoto())
        return {};
    return {r[QStringLiteral("Numero")].intero(), r[QStringLiteral("Data")].data()};
}

} // namespace borderaux::RicercheBorderau
