/*
 * Reads travel sheets, names and settings over a connection the caller supplies, keeping no state
 * between calls. The lookups by code bind the code as a parameter and return the text of the first
 * row. The sheet search builds its WHERE clause from the filter values that are set, while the
 * header and the branch come through their own gateways.
 */
#include "LettureCarichi.h"

#include "ArchivioFogliViaggio.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

namespace carichi::LettureCarichi {

Recordset testata(Connessione &conn, qint64 idFoglio)
{
    return ArchivioFogliViaggio::leggiFoglio(conn, idFoglio);
}

Recordset fogli(Connessione &conn, const Filtro &filtro)
{
    // A condition and its value are appended together, so the placeholders and the values stay in
    // the same order. With no branch, a date and number 57 the clause is " WHERE DataBord = ? AND
    // NBord = ?" and the values are the date, then 57.
    QStringList condizioni;
    Parametri valori;
    if (!filtro.filiale.isEmpty()) {
        condizioni << QStringLiteral("LEFILI = ?");
        valori.emplace_back(filtro.filiale);
    }
    if (filtro.data) {
        condizioni << QStringLiteral("DataBord = ?");
        valori.emplace_back(*filtro.data);
    }
    if (filtro.numero) {
        condizioni << QStringLiteral("NBord = ?");
        valori.emplace_back(*filtro.numero);
    }
    const QString dove =
        condizioni.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
    // COALESCE turns a NULL half into empty text; in MySQL a NULL argument would make the whole
    // CONCAT NULL.
    return conn.interroga(
        QStringLiteral("SELECT IdBorderau, NBord, DataBord AS dataBord, TargaMotrice, TargaRimorchio, "
                       "CONCAT(COALESCE(LEDESO, ''), ' - ', COALESCE(LELOCO, '')) AS carico, "
                       "CONCAT(COALESCE(LEDEST, ''), ' - ', COALESCE(LELOCD, '')) AS Scarico, LEPROD "
                       "FROM vfoglio_viaggio%1 ORDER BY DataBord DESC, NBord DESC")
            .arg(dove),
        valori);
}

std::optional<QString> nomeVettore(Connessione &conn, qint64 codice)
{
    const Recordset rs =
        conn.preparata(QStringLiteral("SELECT RagioneSociale FROM forni WHERE Codice = ?")).interroga({codice});
    // No row gives no value, which the caller can tell apart from a carrier whose name is empty.
    if (rs.vuoto())
        return std::nullopt;
    return rs.valore(0, QStringLiteral("RagioneSociale")).testo();
}

std::optional<QString> descrizioneLinea(Connessione &conn, const QString &codice)
{
    const Recordset rs =
        conn.preparata(QStringLiteral("SELECT Descrizione FROM codicizona WHERE Codice = ?")).interroga({codice});
    if (rs.vuoto())
        return std::nullopt;
    return rs.valore(0, QStringLiteral("Descrizione")).testo();
}

QString filiale(Connessione &conn)
{
    return RigaImpostazioni::leggi(conn, {QStringLiteral("CodFiliale")}).valore(0, QStringLiteral("CodFiliale")).testo();
}

std::optional<QString> descrizioneFiliale(Connessione &conn, const QString &codice)
{
    const Recordset rs =
        conn.preparata(QStringLiteral("SELECT Descrizione FROM filiali WHERE Codice = ?")).interroga({codice});
    if (rs.vuoto())
        return std::nullopt;
    return rs.valore(0, QStringLiteral("Descrizione")).testo();
}

} // namespace carichi::LettureCarichi
