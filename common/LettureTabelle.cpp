/*
 * Runs small lookups with bound parameters and converts the rows into plain values, optionals or
 * structures. One function opens a connection of its own from a connection string; the others use
 * the one the caller passes. Where an optional is returned, an empty recordset is told apart from
 * a row with empty fields.
 */
#include "LettureTabelle.h"

#include "Contatori.h"
#include "db/FonteConnessioni.h"

namespace LettureTabelle {

qint64 AliquotaIvaTariffa(Connessione &conn, const QString &tipo, const QString &codice, const QString &tariffa)
{
    // A code that reads as a number is bound as a number, otherwise as trimmed text: " 12 " is
    // searched as 12, " A1 " as "A1".
    const auto numero = Decimale::daTesto(codice.trimmed());
    Recordset r = conn.interroga(
        QStringLiteral("SELECT FAIVA FROM tabfatturazione WHERE FALCOD = ? AND FACODI = ? AND FACMPE = ?"),
        {tipo, numero ? Valore(*numero) : Valore(codice.trimmed()), tariffa});
    return r.campo(QStringLiteral("FAIVA")).intero();
}

QString UltimoFoglioViaggio(const QString &stringaConnessione)
{
    Connessione conn = FonteConnessioni(stringaConnessione).apri();
    return QString::number(Contatori::leggi(conn, Contatori::Contatore::FoglioViaggio));
}

Decimale KmZona(Connessione &conn, const QString &codiceZona)
{
    const Valore km = conn.scalare(QStringLiteral("SELECT Km FROM codicizona WHERE Codice = ?"), {codiceZona});
    return km.decimale();
}

std::optional<QString> RagioneSocialeCliente(Connessione &conn, qint64 codice)
{
    const Recordset rs =
        conn.preparata(QStringLiteral("SELECT RagioneSociale FROM clien WHERE Codice = ?")).interroga({codice});
    // Tested before reading the field, so that an unknown code gives none while a client with an
    // empty name still gives a text.
    if (rs.vuoto())
        return std::nullopt;
    return rs[QStringLiteral("RagioneSociale")].testo();
}

QList<Porto> Porti(Connessione &conn)
{
    Recordset r = conn.interroga(QStringLiteral("SELECT idPorto, Descrizione FROM porto ORDER BY idPorto"));
    QList<Porto> elenco;
    for (r.primo(); !r.eof(); r.successivo()) {
        const Valore id = r.campo(QStringLiteral("idPorto"));
        elenco.append({int(id.intero()), id.testo() + QStringLiteral(" - ") + r.campo(QStringLiteral("Descrizione")).testo()});
    }
    return elenco;
}

std::optional<Localita> LocalitaDaNome(Connessione &conn, const QString &nome)
{
    Recordset r = conn.interroga(
        QStringLiteral("SELECT l.loprov, l.loregi, l.locapo, l.locap, l.lokilo, r.descrizione AS regione "
                       "FROM local00f l INNER JOIN regioni r ON r.codice = l.loregi WHERE l.lonome = ?"),
        {nome});
    if (r.vuoto())
        return std::nullopt;
    // The values follow the declaration order of Localita. Four of them are texts, so swapping two
    // would still compile and fill the wrong fields. Only locapo equal to 1 counts as a chief
    // town.
    return Localita{r[QStringLiteral("loprov")].testo(), r[QStringLiteral("loregi")].testo(),
                    r[QStringLiteral("locapo")].intero() == 1, r[QStringLiteral("locap")].testo(),
                    r[QStringLiteral("regione")].testo(), r[QStringLiteral("lokilo")].decimale()};
}

} // namespace LettureTabelle
