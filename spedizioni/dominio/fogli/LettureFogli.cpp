/*
 * Builds and runs the SELECTs on travel sheets, their links and their movements. The queries on
 * current sheets that need movement data share one three-table join, and the yearly ones share one
 * date range. Table names and join conditions come from the archive classes, while search values
 * travel as parameters in the order of the question marks. fogliPrecedenti returns its statement
 * and values without running them.
 */
#include "fogli/LettureFogli.h"

#include "ArchivioBorderaux.h"
#include "ArchivioFogliViaggio.h"
#include "ArchivioLdv.h"
#include "db/Connessione.h"

namespace spedizioni::LettureFogli {

namespace {

using A = ArchivioFogliViaggio;

// The sheets, their links and their movements under f, l and m.
QString fogliConMovimenti()
{
    // Gives one row per linked movement, so a sheet with three movements comes back three times
    // and a list of sheets needs DISTINCT. The text ends inside the last ON, so a caller can
    // append another JOIN or a WHERE.
    return QStringLiteral("%1 f JOIN %2 l ON l.foglio = f.IdBorderau JOIN %3 m ON %4")
        .arg(A::nome(A::Tabella::Testate), A::nome(A::Tabella::Legami), A::nome(A::Tabella::Movimenti),
             A::condizioneLegameMovimento(QStringLiteral("l"), QStringLiteral("m")));
}

Parametri anno(int a)
{
    // BETWEEN includes both ends: 2024 gives 2024-01-01 and 2024-12-31.
    return {QDate(a, 1, 1), QDate(a, 12, 31)};
}

} // namespace

std::optional<UltimoFoglio> ultimoFoglio(Connessione &conn)
{
    // The two maxima are independent: with sheet 120 of 30 December and sheet 3 of 2 January, the
    // result pairs 120 with 2 January.
    const Recordset r = conn.preparata(QStringLiteral("SELECT MAX(f.Nbord) AS NBord, MAX(f.DataBord) AS dataBord "
                                                      "FROM %1 f WHERE EXISTS (SELECT 1 FROM %2 l "
                                                      "WHERE l.foglio = f.IdBorderau)")
                                           .arg(A::nome(A::Tabella::Testate), A::nome(A::Tabella::Legami)))
                            .interroga();
    // An aggregate without GROUP BY yields one row even when no sheet matches, so the empty case
    // shows as a null number.
    const Valore &numero = r.valore(0, QStringLiteral("NBord"));
    if (numero.nullo())
        return std::nullopt;
    return UltimoFoglio{numero.intero(), r.valore(0, QStringLiteral("dataBord")).data()};
}

std::optional<QString> ragioneSocialeCliente(Connessione &conn, qint64 cliente)
{
    const Recordset r =
        conn.preparata(QStringLiteral("SELECT RagioneSociale FROM clien WHERE Codice = ?")).interroga({cliente});
    if (r.vuoto())
        return std::nullopt;
    return r.valore(0, QStringLiteral("RagioneSociale")).testo();
}

Recordset fogliCliente(Connessione &conn, qint64 numero, qint64 cliente, int a)
{
    // The order follows the question marks: number, first day, last day, client.
    Parametri p{numero};
    const Parametri periodo = anno(a);
    p.insert(p.end(), periodo.begin(), periodo.end());
    p.emplace_back(cliente);
    return conn
        .preparata(QStringLiteral("SELECT DISTINCT f.Nbord AS Num_Borderau, f.DataBord AS Data_borderau, "
                                  "f.targaMotrice, f.TargaRimorchio, f.Autista AS autista FROM %1 "
                                  "WHERE f.Nbord = ? AND f.DataBord BETWEEN ? AND ? AND m.LECODI = ? "
                                  "ORDER BY f.DataBord DESC")
                       .arg(fogliConMovimenti()))
        .interroga(p);
}

std::pair<QString, Parametri> fogliPrecedenti(qint64 cliente, int a)
{
    using B = ArchivioBorderaux;
    // The list is split again so that each column can take its own alias, which relies on the
    // gateway keeping the requested order and the comma-space separator.
    const QStringList c = B::elencoColonneTestate({QStringLiteral("Nbord"), QStringLiteral("DataBord"),
                                                   QStringLiteral("Targa"), QStringLiteral("Autista"),
                                                   QStringLiteral("TipoBorderau")},
                                                  QStringLiteral("b"))
                              .split(QStringLiteral(", "));
    const QString sql =
        QStringLiteral("SELECT DISTINCT %1 AS Num_Borderau, %2 AS Data_borderau, %3 AS targa, %4 AS autista, %5 "
                       "FROM %6 b JOIN %7 c ON %8 JOIN %9 n ON %10 "
                       "WHERE n.LECODI = ? AND b.DataBord BETWEEN ? AND ? AND b.FoglioViaggio = 'TRUE' "
                       "ORDER BY Data_borderau DESC, Num_Borderau DESC")
            .arg(c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), B::Testate, B::Legami,
                 B::condizioneTestataLegame(QStringLiteral("b"), QStringLiteral("c")), ArchivioLdv().tabella())
            .arg(B::condizioneLegameNota(QStringLiteral("c"), QStringLiteral("n")));
    // Here the client comes first, before the two dates, unlike in fogliCliente.
    Parametri p{cliente};
    const Parametri periodo = anno(a);
    p.insert(p.end(), periodo.begin(), periodo.end());
    return {sql, p};
}

Recordset movimentiPerNumero(Connessione &conn, qint64 numero, const QDate &data)
{
    // Sorting by IdBorderau first keeps movements together when two sheets share number and date.
    return conn
        .preparata(QStringLiteral("SELECT f.IdBorderau AS idborderau, m.LENRLV AS Num_LDV, c.RagioneSociale AS Cliente, "
                                  "m.LELIN1 AS Linea_1, m.LELIN2 AS Linea_2, m.LEDEST AS Destinatario, "
                                  "m.LEDTLV AS Data_emissione, m.LECOLL AS Colli, m.LEPESO AS Peso FROM %1 "
                                  "JOIN clien c ON c.Codice = m.LECODI WHERE f.Nbord = ? AND f.DataBord = ? "
                                  "ORDER BY f.IdBorderau, m.LENRLV")
                       .arg(fogliConMovimenti()))
        .interroga({numero, data});
}

} // namespace spedizioni::LettureFogli
