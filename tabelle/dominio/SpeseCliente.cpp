/*
 * Reads the client whose charges are edited and the general charges, and maps the kind of a charge
 * to its option number. The two client lookups differ only in the column they search and share one
 * query; the general charge is read through the gateway of its table. A lookup that finds nothing
 * returns an empty optional.
 */
#include "SpeseCliente.h"

#include "TabelleCodici.h"
#include "db/Connessione.h"

namespace tabelle {

namespace {

// The column name is spliced into the statement because a placeholder can only stand for a value;
// callers must therefore pass a fixed column name, while the value itself is bound.
std::optional<SpeseCliente::Cliente> cliente(Connessione &conn, const QString &condizione, qint64 valore)
{
    const Recordset rs = conn.interroga(
        QStringLiteral("SELECT Codice, RagioneSociale, Indirizzo, Localita, Provincia FROM clien WHERE %1 = ?")
            .arg(condizione),
        {valore});
    if (rs.vuoto())
        return std::nullopt;
    return SpeseCliente::Cliente{rs[QStringLiteral("Codice")].intero(), rs[QStringLiteral("RagioneSociale")].testo(),
                                 rs[QStringLiteral("Indirizzo")].testo(), rs[QStringLiteral("Localita")].testo(),
                                 rs[QStringLiteral("Provincia")].testo()};
}

} // namespace

const QStringList &SpeseCliente::tipi()
{
    // The position in this list is the option number, so reordering it changes what opzione
    // returns.
    static const QStringList t{QStringLiteral("Consegna"), QStringLiteral("Percentuale"), QStringLiteral("Quintale")};
    return t;
}

std::optional<int> SpeseCliente::opzione(const QString &tipoSpesa)
{
    // The comparison is exact after trimming: " Quintale " gives 2, while "quintale" gives -1 from
    // indexOf and so no option.
    const int i = int(tipi().indexOf(tipoSpesa.trimmed()));
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
}

std::optional<SpeseCliente::Cliente> SpeseCliente::daCodice(Connessione &conn, qint64 codice)
{
    return cliente(conn, QStringLiteral("Codice"), codice);
}

std::optional<SpeseCliente::Cliente> SpeseCliente::daId(Connessione &conn, qint64 idclien)
{
    return cliente(conn, QStringLiteral("idclien"), idclien);
}

std::optional<SpeseCliente::Spesa> SpeseCliente::generale(Connessione &conn, const QString &codice)
{
    const TabellaConChiave &t = TabelleCodici::di(TabellaCodici::SpeseAggiuntive);
    const Recordset rs = conn.interroga(t.selezione(t.condizioneChiave()), t.parametriChiave(codice));
    if (rs.vuoto())
        return std::nullopt;
    return Spesa{rs[QStringLiteral("Codice")].testo(), rs[QStringLiteral("Descrizione")].testo(),
                 rs[QStringLiteral("TipoSpesa")].testo(), rs[QStringLiteral("importo")]};
}

} // namespace tabelle
