/*
 * Builds the client's note reads as prepared queries on a connection the caller supplies. The
 * three note look-ups differ just in their condition and meet in `nota`, which fixes the columns,
 * the client filter and the one-row limit; StatoIncassi puts together its own query on the view
 * behind the list. Values are bound as parameters, so their order must follow the question marks
 * in the SQL.
 */
#include "LettureIncassi.h"

#include "LettureTabelle.h"
#include "db/Connessione.h"

namespace incassi::LettureIncassi {

namespace {

// `condizione` comes after the client filter, so the client code must be first in `parametri`,
// followed by the condition's own values. When several notes match, the lowest year wins, then the
// lowest number, then the branch; no match gives an empty recordset.
Recordset nota(Connessione &conn, const QString &condizione, const Parametri &parametri)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE LECODI = ? AND %3 ORDER BY LEANLV, LENRLV, LEFILI LIMIT 1")
                            .arg(ArchivioLdv::elencoColonne(ColonneNota()), ArchivioLdv::Archivio, condizione);
    return conn.preparata(sql).interroga(parametri);
}

} // namespace

const QStringList &ColonneNota()
{
    static const QStringList colonne{
        "LEFILI", "LENRLV", "LEANLV", "LEDTLV", "LECODI", "LERIFE", "LERIFD", "LEFINC", "LETPIN", "LEBAN",
        "LENRAS", "LEPIAZ", "LEIMCS", "LEFLIC", "LEFLSC", "LEIMAP", "LEFLIA", "LEFLSA", "LEINPA", "LEFLIP",
        "LEFLSP", "LEDTIN", "LEFLCO", "LECNSS", "LEANPC", "LEIMPA", "LENRFT", "LEDTFT", "LENDIV", "LEDTIV",
        "LENDVC", "LEDTVC", "LENDAP", "LEDTAP"};
    return colonne;
}

Recordset notaPerRiferimento(Connessione &conn, qint64 cliente, const QString &riferimento, const QDate &data)
{
    return nota(conn, QStringLiteral("LERIFE = ? AND LERIFD = ?"), {cliente, riferimento, data});
}

Recordset notaPerNumero(Connessione &conn, qint64 cliente, const QString &filiale, qint64 numero, const QDate &data)
{
    return nota(conn, QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEDTLV = ?"), {cliente, filiale, numero, data});
}

Recordset notaPerChiave(Connessione &conn, qint64 cliente, const ChiaveLdv &chiave)
{
    // The key's values go behind the client code, in the order parametriChiave gives them, which
    // has to be the one condizioneChiave expects.
    Parametri p{cliente};
    const Parametri k = ArchivioLdv::parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    return nota(conn, ArchivioLdv::condizioneChiave(), p);
}

std::optional<QString> ragioneSocialeCliente(Connessione &conn, qint64 codice)
{
    return LettureTabelle::RagioneSocialeCliente(conn, codice);
}

Recordset StatoIncassi(Connessione &conn, qint64 cliente, const QString &filiale, const QString &riferimento)
{
    QString sql = QStringLiteral(
        "SELECT LERIFE AS Nr_Rif, LERIFD AS Data_Rif, LEDEST AS Destinatario, LECNSS AS Contrassegno, "
        "CONCAT_WS('.', LEFLIC, LEFLSC) AS Inc_contr, LEANPC AS Anticipata, "
        "CONCAT_WS('.', LEFLIA, LEFLSA) AS Inc_Anticip, LEIMPA AS Porto_Ass, "
        "CONCAT_WS('.', LEFLIP, LEFLSP) AS Inc_PortoAss, LENRLV AS Nr_LDV, LEDTLV AS Data_LDV, "
        "LEFILI AS Filiale_Ldv, LEANLV AS Anno_Ldv "
        "FROM vdaticontrassegni WHERE LECODI = ? AND LEFILI = ?");
    Parametri p{cliente, filiale};
    // The condition and its value are added together, so question marks and parameters stay equal
    // in number: two without a reference, three with one.
    if (!riferimento.isEmpty()) {
        sql += QStringLiteral(" AND LERIFE LIKE CONCAT('%', ?, '%')");
        p.push_back(riferimento);
    }
    sql += QStringLiteral(" ORDER BY LERIFD DESC, LERIFE DESC");
    return conn.preparata(sql).interroga(p);
}

} // namespace incassi::LettureIncassi
