/*
 * Runs SQL over ODBC on one connection and turns results into Recordset and Valore objects,
 * raising ErroreDatabase with the driver's diagnostics when a call fails. Connessione opens the
 * session and hands each text to an Istruzione, which refuses statements that would end a
 * transaction, binds the parameters, executes, and lets LettoreRighe fetch the rows. An Istruzione
 * that fails while running drops its handle and opens a new one at its next run. Transazione
 * guards share flags and a counter kept in the Connessione: the outermost guard starts and ends
 * the transaction, inner ones can only let it go on or doom it.
 */
#include "db/Connessione.h"

#include "db/DiagnosticaOdbc.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"

#include <sql.h>
#include <sqlext.h>

#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cstring>


namespace {

// The pointer belongs to the string, so the QString must stay alive and unchanged until the ODBC
// call returns. The cast relies on SQLWCHAR being a 16-bit unit, like QString's own.
const SQLWCHAR *w(const QString &s) { return reinterpret_cast<const SQLWCHAR *>(s.utf16()); }

// One environment serves the whole process, created at the first call. If the initialiser throws,
// the static stays uninitialised and the next call tries again.
SQLHENV ambiente()
{
    static SQLHENV env = [] {
        SQLHENV h = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            throw ErroreDatabase(0, QStringLiteral("HY000"), QStringLiteral("Impossibile inizializzare ODBC"), {},
                                 QStringLiteral("ODBC"));
        // The version must be declared before a connection handle is allocated from this
        // environment; ODBC refuses the allocation otherwise.
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

// Walks the handle's diagnostic records: the first gives the SQLSTATE and native number, and the
// messages of all are joined with spaces. Must run before the handle is freed or used for another
// call, since either loses the records. An error is built first just to classify it; for a silent
// server, an expired lock wait or a deadlock, a text for the clerk replaces the driver's, which
// travels as the last argument.
[[noreturn]] void lanciaDiagnostica(SQLSMALLINT tipo, SQLHANDLE h, const QString &istruzione, const QString &operazione)
{
    SQLWCHAR stato[6] = {};
    SQLINTEGER nativo = 0;
    SQLWCHAR messaggio[1024] = {};
    SQLSMALLINT lunghezza = 0;
    QString testo, sqlState;
    long numero = 0;
    for (SQLSMALLINT rec = 1; SQL_SUCCEEDED(SQLGetDiagRecW(tipo, h, rec, stato, &nativo, messaggio,
                                                           SQLSMALLINT(std::size(messaggio)), &lunghezza));
         ++rec) {
        if (rec == 1) {
            sqlState = QString::fromUtf16(reinterpret_cast<const char16_t *>(stato), 5);
            numero = nativo;
        }
        if (!testo.isEmpty())
            testo += u' ';
        // The length reported is that of the full message even when the buffer cut it, so it is
        // capped at the 1023 units that can really be there.
        testo += QString::fromUtf16(reinterpret_cast<const char16_t *>(messaggio),
                                    std::min<qsizetype>(lunghezza, qsizetype(std::size(messaggio)) - 1));
    }
    // A call can fail and leave no record, for example on an invalid handle; the error still needs
    // a text.
    if (testo.isEmpty())
        testo = QStringLiteral("Errore del database senza diagnostica");
    ErroreDatabase errore(numero, sqlState, testo, istruzione, operazione);
    if (errore.serverNonRisponde())
        throw ErroreDatabase(numero, sqlState,
                             QStringLiteral("Operazione interrotta: il server non risponde. Controllare che il server "
                                            "del database sia in funzione e raggiungibile, poi riprovare."),
                             istruzione, operazione, testo);
    if (errore.attesaBloccoScaduta())
        throw ErroreDatabase(numero, sqlState,
                             QStringLiteral("Operazione interrotta: i dati che servono sono bloccati da troppo tempo da "
                                            "un'altra postazione. Nulla è stato registrato; riprovare fra poco."),
                             istruzione, operazione, testo);
    if (errore.stallo())
        throw ErroreDatabase(numero, sqlState,
                             QStringLiteral("Operazione interrotta: un'altra postazione lavorava sugli stessi dati. "
                                            "Nulla è stato registrato; riprovare."),
                             istruzione, operazione, testo);
    throw errore;
}

void verifica(SQLRETURN rc, SQLSMALLINT tipo, SQLHANDLE h, const QString &istruzione, const QString &operazione)
{
    // SQL_NO_DATA is not a failure: it marks the end of a fetch, and an UPDATE or DELETE that
    // touches no row may return it too. SQL_SUCCESS_WITH_INFO also passes, so callers that care
    // about truncation must look at the length indicator themselves.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        lanciaDiagnostica(tipo, h, istruzione, operazione);
}

// Both directions count on this character set: lega sends texts as UTF-8 and rigaDelBlocco decodes
// them as UTF-8. "DSN=x" becomes "DSN=x;CHARSET=utf8mb4"; a string that already names a CHARSET is
// left as it is.
QString conCharset(const QString &stringa)
{
    if (stringa.contains(QLatin1String("CHARSET="), Qt::CaseInsensitive))
        return stringa;
    QString s = stringa;
    if (!s.endsWith(u';'))
        s += u';';
    return s + QStringLiteral("CHARSET=utf8mb4");
}

// Reads one column of the current row in the type its SQL type calls for.
Valore leggiColonna(SQLHSTMT st, SQLUSMALLINT col, SQLSMALLINT tipoSql, const QString &sql)
{
    SQLLEN ind = 0;
    auto controlla = [&](SQLRETURN rc) { verifica(rc, SQL_HANDLE_STMT, st, sql, QStringLiteral("Lettura dati")); };
    switch (tipoSql) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: {
        SQLBIGINT v = 0;
        controlla(SQLGetData(st, col, SQL_C_SBIGINT, &v, sizeof v, &ind));
        return ind == SQL_NULL_DATA ? Valore() : Valore(qint64(v));
    }
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        // Fractional types are fetched as text, so that a DECIMAL keeps its exact digits instead
        // of passing through a binary double. The double is used just for a text that
        // Decimale::daTesto does not accept.
        char buf[80] = {};
        controlla(SQLGetData(st, col, SQL_C_CHAR, buf, sizeof buf, &ind));
        if (ind == SQL_NULL_DATA)
            return {};
        auto d = Decimale::daTesto(QString::fromLatin1(buf));
        if (!d)
            d = Decimale::daDouble(std::strtod(buf, nullptr));
        return *d;
    }
    case SQL_TYPE_DATE: {
        SQL_DATE_STRUCT d{};
        controlla(SQLGetData(st, col, SQL_C_TYPE_DATE, &d, sizeof d, &ind));
        return ind == SQL_NULL_DATA ? Valore() : Valore(QDate(d.year, d.month, d.day));
    }
    case SQL_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT t{};
        controlla(SQLGetData(st, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind));
        if (ind == SQL_NULL_DATA)
            return {};
        // Times are carried to the whole second; lega likewise sends a zero fraction.
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    }
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: {
        QByteArray out;
        char buf[4096];
        for (;;) {
            SQLRETURN rc = SQLGetData(st, col, SQL_C_BINARY, buf, sizeof buf, &ind);
            if (rc == SQL_NO_DATA)
                break;
            controlla(rc);
            if (ind == SQL_NULL_DATA)
                return {};
            // The indicator holds the bytes still to come before this call, not the bytes copied.
            // A value of 10000 bytes gives 10000, 5904 and 1808: the first two rounds append a
            // full 4096 bytes, the third appends 1808 and ends the loop.
            const bool tronco = rc == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof buf));
            out.append(buf, tronco ? qsizetype(sizeof buf) : qsizetype(ind));
            if (!tronco)
                break;
        }
        return out;
    }
    default: {
        QString out;
        SQLWCHAR buf[1024];
        constexpr SQLLEN capienza = SQLLEN(sizeof buf);
        for (;;) {
            SQLRETURN rc = SQLGetData(st, col, SQL_C_WCHAR, buf, capienza, &ind);
            if (rc == SQL_NO_DATA)
                break;
            controlla(rc);
            if (ind == SQL_NULL_DATA)
                return {};
            // The terminator takes one unit of the buffer, so a remainder equal to the capacity is
            // already cut, hence >= here where the binary case has >. With 3000 characters the
            // rounds report 6000, 3954 and 1908 bytes and append 1023, 1023 and 954 units.
            const bool tronco = rc == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind >= capienza);
            const qsizetype caratteri = tronco ? qsizetype(std::size(buf)) - 1 : qsizetype(ind / SQLLEN(sizeof(SQLWCHAR)));
            out.append(QString::fromUtf16(reinterpret_cast<const char16_t *>(buf), caratteri));
            if (!tronco)
                break;
        }
        return out;
    }
    }
}

// The names, SQL types and sizes of the result's columns.
void descriviRisultato(SQLHSTMT st, const QString &sql, QStringList &nomi, std::vector<SQLSMALLINT> &tipi,
                       std::vector<SQLULEN> &dimensioni)
{
    // A statement that yields no result set has zero columns: the lists stay empty, and
    // LettoreRighe then returns no rows without fetching.
    SQLSMALLINT colonne = 0;
    verifica(SQLNumResultCols(st, &colonne), SQL_HANDLE_STMT, st, sql, QStringLiteral("Lettura dati"));
    for (SQLUSMALLINT c = 1; c <= colonne; ++c) {
        SQLWCHAR nome[256] = {};
        SQLSMALLINT lunghezza = 0, tipo = 0, decimali = 0, nullabile = 0;
        SQLULEN dimensione = 0;
        verifica(SQLDescribeColW(st, c, nome, SQLSMALLINT(std::size(nome)), &lunghezza, &tipo, &dimensione, &decimali,
                                 &nullabile),
                 SQL_HANDLE_STMT, st, sql, QStringLiteral("Lettura dati"));
        nomi << QString::fromUtf16(reinterpret_cast<const char16_t *>(nome),
                                   std::min<qsizetype>(lunghezza, qsizetype(std::size(nome)) - 1));
        tipi.push_back(tipo);
        dimensioni.push_back(dimensione);
    }
}

// Exact decimal from the text the driver gives (sign, digits, point, digits);
// other forms and more than six decimals go through the full reading.
Valore decimaleDaTesto(const char *t, qsizetype n)
{
    // Accumulates the digits as one integer and then scales it to the units of Decimale. "-12.5"
    // gives 125 with one decimal, five more multiplications by ten make 12500000, and the sign is
    // applied last.
    qsizetype i = 0;
    const bool meno = n > 0 && t[0] == '-';
    if (meno || (n > 0 && t[0] == '+'))
        ++i;
    std::int64_t unita = 0;
    int cifre = 0, decimali = -1;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c == '.' && decimali < 0) {
            decimali = 0;
        } else if (c >= '0' && c <= '9' && cifre < 18 && decimali < Decimale::Decimali) {
            unita = unita * 10 + (c - '0');
            // Leading zeros do not use up the digit allowance: "0.000125" ends with three digits
            // counted and six decimals.
            if (unita != 0)
                ++cifre;
            if (decimali >= 0)
                ++decimali;
        } else {
            break;
        }
    }
    // The short path holds only if the loop consumed the whole text and found more than a lone
    // minus. An exponent or a seventh decimal stops the loop early and falls to the reading below.
    if (i == n && n > (meno ? 1 : 0)) {
        // Without a point, decimali is still -1 and counts as zero, so "7" is multiplied by ten
        // six times.
        for (int d = std::max(decimali, 0); d < Decimale::Decimali; ++d)
            unita *= 10;
        return Decimale::daUnita(meno ? -unita : unita);
    }
    const QString testo = QString::fromLatin1(t, n);
    auto d = Decimale::daTesto(testo);
    if (!d)
        d = Decimale::daDouble(testo.toDouble());
    return *d;
}

// Reads a result's rows. Columns of a known, bounded width are bound to
// buffers that take a block of rows at each fetch; a result with a long
// column (long texts, blobs, widths the driver does not know) is read a row
// at a time, column by column.
class LettoreRighe
{
public:
    // Build it after the statement has run and before its first fetch. Every column is examined
    // before the first is bound, so one unsuitable column leaves the statement untouched and the
    // whole result is read row by row. If a call here throws, the destructor does not run; the
    // callers' catch blocks then free the handle together with its bindings.
    LettoreRighe(SQLHSTMT st, const QString &sql) : m_st(st), m_sql(sql)
    {
        std::vector<SQLULEN> dimensioni;
        descriviRisultato(st, sql, m_nomi, m_tipi, dimensioni);
        if (m_tipi.empty())
            return;
        m_colonne.resize(m_tipi.size());
        size_t larghezzaRiga = 0;
        for (size_t c = 0; c < m_tipi.size(); ++c) {
            Colonna &k = m_colonne[c];
            if (!tipoInBlocco(m_tipi[c], dimensioni[c], k))
                return;
            larghezzaRiga += size_t(k.larghezza) + sizeof(SQLLEN);
        }
        constexpr size_t ByteBlocco = 256 * 1024;
        // Rows per fetch are those that fit in 256 KB, between 1 and 512. Ten text columns of 255
        // characters take 10 * (1021 + 8) = 10290 bytes a row, so 25 rows; a row of a few numbers
        // reaches the cap of 512.
        m_righeBlocco = SQLULEN(std::clamp<size_t>(ByteBlocco / larghezzaRiga, 1, 512));
        for (size_t c = 0; c < m_colonne.size(); ++c) {
            Colonna &k = m_colonne[c];
            // From the binding on, the driver writes to these addresses at every fetch, so neither
            // vector may be resized until the destructor has unbound them.
            k.dati.resize(size_t(k.larghezza) * m_righeBlocco);
            k.indicatori.resize(m_righeBlocco);
            verifica(SQLBindCol(st, SQLUSMALLINT(c + 1), k.tipoC, k.dati.data(), k.larghezza, k.indicatori.data()),
                     SQL_HANDLE_STMT, st, sql, QStringLiteral("Lettura dati"));
        }
        verifica(SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE, SQLPOINTER(SQL_BIND_BY_COLUMN), 0), SQL_HANDLE_STMT, st,
                 sql, QStringLiteral("Lettura dati"));
        verifica(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(m_righeBlocco), 0), SQL_HANDLE_STMT, st, sql,
                 QStringLiteral("Lettura dati"));
        // The driver stores the number of rows of each fetch in this member. The last block is
        // usually short, and rows beyond this count hold leftovers of the previous one.
        verifica(SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &m_righeLette, 0), SQL_HANDLE_STMT, st, sql,
                 QStringLiteral("Lettura dati"));
        // Set last, because it tells the destructor that there are bindings and attributes to
        // undo.
        m_inBlocco = true;
    }

    // The statement's handle is kept for its next run: its rows go back to one
    // at a time, into no buffer.
    ~LettoreRighe()
    {
        if (!m_inBlocco)
            return;
        // Runs before the member vectors are destroyed, so the driver never keeps pointers to
        // freed buffers. The handle must still be alive here, which is why the callers close or
        // free it after the reader has gone.
        SQLFreeStmt(m_st, SQL_UNBIND);
        SQLSetStmtAttr(m_st, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(1), 0);
        SQLSetStmtAttr(m_st, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    }
    // The driver holds the addresses of this object's buffers and row counter, so a copy could not
    // take its place.
    LettoreRighe(const LettoreRighe &) = delete;
    LettoreRighe &operator=(const LettoreRighe &) = delete;

    const QStringList &nomi() const { return m_nomi; }

    // Up to `massimo` further rows of the result (every one when negative).
    std::vector<std::vector<Valore>> leggi(qint64 massimo)
    {
        // Can be called repeatedly, each call going on where the last one stopped; an empty answer
        // means the result is finished. The amount asked for need not match the block: with blocks
        // of 512 and 200 rows a call, the third call takes the last 112 of the first block and 88
        // of the next.
        std::vector<std::vector<Valore>> righe;
        const SQLUSMALLINT colonne = SQLUSMALLINT(m_tipi.size());
        if (colonne == 0)
            return righe;
        while (massimo < 0 || qint64(righe.size()) < massimo) {
            if (m_inBlocco) {
                if (m_posizione >= m_righeLette && !prendiBlocco())
                    break;
                righe.push_back(rigaDelBlocco(m_posizione++));
                continue;
            }
            SQLRETURN rc = SQLFetch(m_st);
            if (rc == SQL_NO_DATA)
                break;
            verifica(rc, SQL_HANDLE_STMT, m_st, m_sql, QStringLiteral("Lettura dati"));
            std::vector<Valore> riga;
            riga.reserve(colonne);
            // Columns are read in ascending order, since ODBC drivers need not let SQLGetData go
            // back to an earlier column.
            for (SQLUSMALLINT c = 1; c <= colonne; ++c)
                riga.push_back(leggiColonna(m_st, c, m_tipi[c - 1], m_sql));
            righe.push_back(std::move(riga));
        }
        return righe;
    }

private:
    struct Colonna {
        SQLSMALLINT tipoC = 0;
        SQLLEN larghezza = 0;  // bytes of one row's buffer
        std::vector<char> dati;
        // One entry per row of the block: SQL_NULL_DATA, or the value's length in bytes.
        std::vector<SQLLEN> indicatori;
    };

    // The buffer a column's values take; false for a column read a row at a time.
    static bool tipoInBlocco(SQLSMALLINT tipoSql, SQLULEN dimensione, Colonna &k)
    {
        // Counts characters for texts and bytes for binary columns. A text at the limit takes 2048
        // * 4 + 1 = 8193 bytes a row; anything wider makes the whole result go row by row.
        constexpr SQLULEN MassimoCaratteri = 2048;
        switch (tipoSql) {
        case SQL_BIT:
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            k.tipoC = SQL_C_SBIGINT;
            k.larghezza = sizeof(SQLBIGINT);
            return true;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            k.tipoC = SQL_C_CHAR;
            // The four extra bytes are for the sign, a leading zero, the point and the terminator:
            // "-0.99" from a DECIMAL(2,2) needs exactly 2 + 4.
            k.larghezza = SQLLEN(std::clamp<SQLULEN>(dimensione, 1, 64)) + 4;
            return true;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            k.tipoC = SQL_C_CHAR;
            k.larghezza = 80;
            return true;
        case SQL_TYPE_DATE:
            k.tipoC = SQL_C_TYPE_DATE;
            k.larghezza = sizeof(SQL_DATE_STRUCT);
            return true;
        case SQL_TYPE_TIMESTAMP:
            k.tipoC = SQL_C_TYPE_TIMESTAMP;
            k.larghezza = sizeof(SQL_TIMESTAMP_STRUCT);
            return true;
        case SQL_LONGVARBINARY:
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR:
            return false;
        case SQL_BINARY:
        case SQL_VARBINARY:
            if (dimensione == 0 || dimensione > MassimoCaratteri)
                return false;
            k.tipoC = SQL_C_BINARY;
            k.larghezza = SQLLEN(dimensione);
            return true;
        default:
            // Text as UTF-8, the connection's character set: up to 4 bytes a character.
            if (dimensione == 0 || dimensione > MassimoCaratteri)
                return false;
            k.tipoC = SQL_C_CHAR;
            k.larghezza = SQLLEN(dimensione) * 4 + 1;
            return true;
        }
    }

    bool prendiBlocco()
    {
        // Both counters are cleared before the fetch, so that after the end or an error no row of
        // the old block can be handed out again.
        m_posizione = 0;
        m_righeLette = 0;
        const SQLRETURN rc = SQLFetch(m_st);
        if (rc == SQL_NO_DATA)
            return false;
        verifica(rc, SQL_HANDLE_STMT, m_st, m_sql, QStringLiteral("Lettura dati"));
        return m_righeLette > 0;
    }

    // Row r must be below m_righeLette. Each column has its own array, so the value lies at r
    // times that column's width: with a width of 14, row 3 starts at byte 42. The values are
    // copied into Valore objects, because the next fetch overwrites the buffers.
    std::vector<Valore> rigaDelBlocco(SQLULEN r)
    {
        std::vector<Valore> riga;
        riga.reserve(m_colonne.size());
        for (size_t c = 0; c < m_colonne.size(); ++c) {
            const Colonna &k = m_colonne[c];
            const SQLLEN ind = k.indicatori[r];
            const char *p = k.dati.data() + SQLLEN(r) * k.larghezza;
            if (ind == SQL_NULL_DATA) {
                riga.emplace_back();
                continue;
            }
            if (k.tipoC == SQL_C_CHAR || k.tipoC == SQL_C_BINARY) {
                // A bound column cannot be asked for its remaining bytes, and verifica lets the
                // driver's truncation warning pass, so a cut value is caught here and raised
                // instead of being returned short. Text gives up one byte to the terminator. A
                // negative length covers SQL_NO_TOTAL, when the driver does not know the size.
                const SQLLEN capienza = k.tipoC == SQL_C_CHAR ? k.larghezza - 1 : k.larghezza;
                if (ind < 0 || ind > capienza)
                    throw ErroreDatabase(0, QStringLiteral("01004"),
                                         QStringLiteral("Valore più lungo della colonna %1 dichiarata dal driver")
                                             .arg(m_nomi.value(qsizetype(c))),
                                         m_sql, QStringLiteral("Lettura dati"));
            }
            switch (k.tipoC) {
            case SQL_C_SBIGINT: {
                SQLBIGINT v;
                // Copied out rather than read through a cast pointer, since a position inside a
                // char buffer need not be aligned for the type.
                std::memcpy(&v, p, sizeof v);
                riga.emplace_back(qint64(v));
                break;
            }
            case SQL_C_TYPE_DATE: {
                SQL_DATE_STRUCT d;
                std::memcpy(&d, p, sizeof d);
                riga.emplace_back(QDate(d.year, d.month, d.day));
                break;
            }
            case SQL_C_TYPE_TIMESTAMP: {
                SQL_TIMESTAMP_STRUCT t;
                std::memcpy(&t, p, sizeof t);
                riga.emplace_back(QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)));
                break;
            }
            case SQL_C_BINARY:
                riga.emplace_back(QByteArray(p, qsizetype(ind)));
                break;
            default:
                // Amounts and texts are both bound as SQL_C_CHAR, so the column's SQL type tells
                // them apart. The length comes from the indicator, which keeps any NUL inside a
                // text.
                if (m_tipi[c] == SQL_DECIMAL || m_tipi[c] == SQL_NUMERIC || m_tipi[c] == SQL_REAL ||
                    m_tipi[c] == SQL_FLOAT || m_tipi[c] == SQL_DOUBLE)
                    riga.push_back(decimaleDaTesto(p, qsizetype(ind)));
                else
                    riga.emplace_back(QString::fromUtf8(p, qsizetype(ind)));
            }
        }
        return riga;
    }

    SQLHSTMT m_st;
    // A reference, not a copy: the statement's text must outlive the reader, as Istruzione::m_sql
    // does.
    const QString &m_sql;
    QStringList m_nomi;
    std::vector<SQLSMALLINT> m_tipi;
    std::vector<Colonna> m_colonne;
    bool m_inBlocco = false;
    SQLULEN m_righeBlocco = 1;
    SQLULEN m_righeLette = 0;
    // Next row to hand out from the current block; once it reaches m_righeLette another block is
    // fetched.
    SQLULEN m_posizione = 0;
};

struct Handle {
    SQLHSTMT h = SQL_NULL_HSTMT;
    ~Handle() { if (h) SQLFreeHandle(SQL_HANDLE_STMT, h); }
};

} // namespace

// Gives other code the same check and the same errors as verifica, with plain types in the
// signature.
void verificaOdbc(short risultato, short tipoHandle, void *handle, const QString &istruzione,
                  const QString &operazione)
{
    verifica(risultato, tipoHandle, handle, istruzione, operazione);
}

// --- Connessione ---------------------------------------------------------------

Connessione::Connessione(const QString &stringaConnessione, const ImpostazioniSessione &sessione)
{
    TempiAttesa tempi = TempiAttesa::daStringa(stringaConnessione);
    // A positive value from the session settings wins over the wait written in the connection
    // string.
    if (sessione.secondiConnessione > 0)
        tempi.connessione = sessione.secondiConnessione;
    SQLHENV env = ambiente();
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc)))
        lanciaDiagnostica(SQL_HANDLE_ENV, env, {}, QStringLiteral("Connessione al database"));
    // The driver takes the waits from the connection string only (it ignores the
    // login timeout attribute).
    const QString stringa = tempi.applica(conCharset(stringaConnessione));
    SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR *>(w(stringa)), SQL_NTS, nullptr, 0, nullptr,
                                     SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostics live on the handle, so they are read first and the handle is freed while
        // the error is on its way out.
        try {
            lanciaDiagnostica(SQL_HANDLE_DBC, dbc, {}, QStringLiteral("Connessione al database"));
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            throw;
        }
    }
    // Set before the session settings are sent, because esegui allocates its statement on m_dbc.
    // If the settings fail, the destructor will not run for a half-built object, so the catch
    // below does the closing.
    m_dbc = dbc;
    try {
        // A lock wait ends with the server's own error well before the client
        // stops waiting for the reply.
        // One round trip for every setting.
        QString impostazioni = QStringLiteral("SET SESSION sql_mode='STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,"
                                              "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION', "
                                              "innodb_lock_wait_timeout = ?");
        // With a read wait of 30 seconds, a lock wait ends after 15 and an idle write transaction
        // after 20; a wait of 1 would give 0, raised to 1. Values must be added in the order of
        // the markers, and the isolation level in between has none.
        Parametri valori{qint64(std::max(1, tempi.lettura / 2))};
        if (sessione.letturaConfermata)
            impostazioni += QStringLiteral(", tx_isolation = 'READ-COMMITTED'");
        if (sessione.limitaInattivita) {
            impostazioni += QStringLiteral(", idle_write_transaction_timeout = ?");
            valori.push_back(qint64(std::max(1, tempi.lettura * 2 / 3)));
        }
        esegui(impostazioni, valori);
    } catch (...) {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        m_dbc = nullptr;
        throw;
    }
}

Connessione::~Connessione()
{
    if (!m_dbc)
        return;
    // The prepared statements own handles allocated on this connection, so they must go before it
    // is freed. The rollback below uses a statement of its own.
    m_preparate.clear();
    if (m_inTransazione) {
        try {
            annulla();
        } catch (...) {
            // Closing the connection rolls back on the server anyway.
        }
    }
    SQLDisconnect(m_dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
}

Recordset Connessione::interroga(const QString &sql, const Parametri &parametri)
{
    Istruzione i(*this, sql, Istruzione::UnaVolta{});
    return i.interroga(parametri);
}

qint64 Connessione::esegui(const QString &sql, const Parametri &parametri)
{
    Istruzione i(*this, sql, Istruzione::UnaVolta{});
    return i.esegui(parametri);
}

// The first column of the first row. No row at all gives the same empty value as a NULL column, so
// a caller cannot tell the two apart.
Valore Connessione::scalare(const QString &sql, const Parametri &parametri)
{
    Recordset r = interroga(sql, parametri);
    if (r.vuoto() || r.numeroCampi() == 0)
        return {};
    return r.riga(0).front();
}

Istruzione &Connessione::preparata(const QString &sql)
{
    // Keyed by the exact text, so the same query spelled differently is prepared twice. The
    // reference returned stays good until the connection is destroyed. If preparing throws, the
    // slot remains empty and the next call tries again.
    auto &i = m_preparate[sql];
    if (!i)
        i = std::make_unique<Istruzione>(*this, sql);
    return *i;
}

qint64 Connessione::ultimoIdInserito()
{
    return scalare(QStringLiteral("SELECT LAST_INSERT_ID()")).intero();
}

// Explicit statements rather than the autocommit attribute: one round trip each.
void Connessione::iniziaTransazione()
{
    if (m_inTransazione)
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Inizio transazione"),
                     QStringLiteral("Una transazione è già aperta su questa connessione: iniziarne un'altra "
                                    "confermerebbe il lavoro in corso."));
    // The state changes only after the server has accepted the command, so a failed start leaves
    // the connection outside a transaction. The new number lets a guard left over from an earlier
    // transaction be recognised.
    comandoTransazione(QStringLiteral("START TRANSACTION"));
    m_inTransazione = true;
    m_soloAnnullamento = false;
    m_guardieInterneAperte = 0;
    ++m_numeroTransazione;
}

void Connessione::conferma()
{
    // With an inner guard still open, or one that closed without confirming, the work is rolled
    // back first and then the error raised, so the caller finds the transaction already ended.
    if (m_guardieInterneAperte > 0) {
        annulla();
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Conferma transazione"),
                     QStringLiteral("Una parte del lavoro è ancora in corso: nessuna modifica è stata registrata."));
    }
    if (m_soloAnnullamento) {
        annulla();
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Conferma transazione"),
                     QStringLiteral("Una parte del lavoro non è stata completata: nessuna modifica è stata "
                                    "registrata."));
    }
    // If COMMIT throws, m_inTransazione stays true and the outer guard's destructor still attempts
    // a rollback.
    comandoTransazione(QStringLiteral("COMMIT"));
    m_inTransazione = false;
}

void Connessione::annulla()
{
    // The flags are cleared before the command, so even if ROLLBACK fails the transaction counts
    // as over here and no guard tries to end it again.
    m_inTransazione = false;
    m_soloAnnullamento = false;
    comandoTransazione(QStringLiteral("ROLLBACK"));
}

void Connessione::comandoTransazione(const QString &sql)
{
    // The DellaGuardia tag exempts this statement from controllaTransazione, which would refuse
    // these same commands from any other caller.
    Istruzione(*this, sql, Istruzione::DellaGuardia{}).esegui();
}

QString Connessione::database()
{
    return scalare(QStringLiteral("SELECT DATABASE()")).testo();
}

// --- Istruzione ----------------------------------------------------------------

// A parameter's buffers, kept with the statement: the driver reads them at
// every execution, so a marker is bound once and bound again only when its
// value's kind changes or its text outgrows the buffer. Texts go as UTF-8, the
// connection's character set, and exact amounts as their digits: the driver
// converts neither.
struct Istruzione::Parametro {
    // As bound on the current handle; tipoC 0: not bound.
    SQLSMALLINT tipoC = 0;
    SQLSMALLINT tipoSql = 0;
    SQLPOINTER dati = nullptr;
    SQLLEN capienza = 0;
    std::vector<char> byte;  // UTF-8 text, an amount's digits or bytes
    SQLBIGINT intero = 0;
    SQL_DATE_STRUCT data{};
    SQL_TIMESTAMP_STRUCT dataOra{};
    // Bound by address like the data, so a Parametro must not move in memory while its marker is
    // bound.
    SQLLEN indicatore = 0;

    // Grows to at least double and never shrinks, starting from 32 bytes, so texts of varying
    // length soon stop causing new bindings. Growth may move the buffer; lega notices from the
    // changed address or capacity and binds again.
    char *riserva(qsizetype n)
    {
        if (byte.size() < size_t(n))
            byte.resize(std::max({size_t(n), byte.size() * 2, size_t(32)}));
        return byte.data();
    }
};

namespace {

// An exact amount as the digits the server reads, as few decimals as needed.
qsizetype scriviDecimale(Decimale d, char *out)
{
    const std::int64_t u = d.unita();
    // Negated as unsigned, because the smallest 64-bit integer has no positive counterpart.
    std::uint64_t a = u < 0 ? std::uint64_t(0) - std::uint64_t(u) : std::uint64_t(u);
    char *p = out;
    if (u < 0)
        *p++ = '-';
    p = std::to_chars(p, p + 24, a / std::uint64_t(Decimale::Uno)).ptr;
    std::uint64_t frazione = a % std::uint64_t(Decimale::Uno);
    if (frazione) {
        *p++ = '.';
        // Trailing zeros are dropped and leading ones kept. For 0.05 the fraction is 50000: four
        // divisions leave 5 with two digits to write, and filling from the right gives "05". No
        // terminator is added; the returned length is what counts.
        int cifre = Decimale::Decimali;
        while (frazione % 10 == 0) {
            frazione /= 10;
            --cifre;
        }
        for (int i = cifre - 1; i >= 0; --i) {
            p[i] = char('0' + frazione % 10);
            frazione /= 10;
        }
        p += cifre;
    }
    return p - out;
}

} // namespace

void Istruzione::apri()
{
    controllaTransazione();
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_conn.m_dbc, &st)))
        lanciaDiagnostica(SQL_HANDLE_DBC, m_conn.m_dbc, m_sql, QStringLiteral("Preparazione istruzione"));
    m_stmt = st;
    // A one-off statement stops here with just its handle: avvia sends the text directly and saves
    // the separate prepare.
    if (!m_preparata)
        return;
    if (!SQL_SUCCEEDED(SQLPrepareW(st, const_cast<SQLWCHAR *>(w(m_sql)), SQL_NTS))) {
        try {
            lanciaDiagnostica(SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Preparazione istruzione"));
        } catch (...) {
            // Needed when a constructor is the caller, as the destructor does not run for an
            // object whose constructor threw.
            scarta();
            throw;
        }
    }
}

// After any error the driver's state of the statement is not to be trusted (a
// statement repeated after a lock wait timeout waited for ever for a reply): it
// is freed, and the next run prepares it again.
void Istruzione::scarta()
{
    if (m_stmt)
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
    // The null handle makes avvia open a new one. The parameter records must go with it: if they
    // stayed, lega would take the markers for already bound and skip binding them on the new
    // handle.
    m_stmt = nullptr;
    m_parametri.clear();
}

Istruzione::Istruzione(Connessione &conn, const QString &sql, UnaVolta)
    : m_conn(conn), m_sql(sql), m_tipo(tipoIstruzione(sql))
{
    apri();
}

Istruzione::Istruzione(Connessione &conn, const QString &sql)
    : m_conn(conn), m_sql(sql), m_tipo(tipoIstruzione(sql)), m_preparata(true)
{
    apri();
}

Istruzione::Istruzione(Connessione &conn, const QString &sql, DellaGuardia)
    : m_conn(conn), m_sql(sql), m_tipo(TipoIstruzione::Transazione), m_dellaGuardia(true)
{
    apri();
}

// Refused before it reaches the server: a statement that would end the
// transaction behind its guard. The open transaction can then only roll back,
// so that a caller who goes on past the error commits nothing.
void Istruzione::controllaTransazione()
{
    if (m_dellaGuardia || m_tipo == TipoIstruzione::Ordinaria)
        return;
    // Commands that open or close a transaction are refused even when none is open, so that
    // m_inTransazione always mirrors what the guards did.
    if (m_tipo == TipoIstruzione::Transazione) {
        if (m_conn.m_inTransazione)
            m_conn.m_soloAnnullamento = true;
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Esecuzione istruzione"),
                     QStringLiteral("Le transazioni si aprono e si chiudono solo con la loro guardia: "
                                    "istruzione non eseguita.\n%1")
                         .arg(m_sql));
    }
    // What remains are statements that would commit implicitly. Outside a transaction there is
    // nothing pending for them to commit, so they are let through.
    if (m_conn.m_inTransazione) {
        m_conn.m_soloAnnullamento = true;
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Esecuzione istruzione"),
                     QStringLiteral("L'istruzione confermerebbe la transazione in corso: non è stata eseguita e "
                                    "nessuna modifica sarà registrata.\n%1")
                         .arg(m_sql));
    }
}

Istruzione::~Istruzione()
{
    scarta();
}

void Istruzione::lega(const Parametri &parametri)
{
    SQLHSTMT st = m_stmt;
    if (m_parametri.size() != parametri.size()) {
        // The old bindings point into the vector about to be replaced, so the driver must forget
        // them first. The fresh records have tipoC 0, which makes every marker bind again.
        SQLFreeStmt(st, SQL_RESET_PARAMS);
        m_parametri = std::vector<Parametro>(parametri.size());
    }
    for (size_t i = 0; i < parametri.size(); ++i) {
        Parametro &b = m_parametri[i];
        const auto &v = parametri[i].variante();
        SQLSMALLINT tipoC = SQL_C_CHAR, tipoSql = SQL_VARCHAR, decimali = 0;
        SQLPOINTER dati = nullptr;
        SQLLEN capienza = 0;
        SQLULEN dimensione = 0;
        if (std::holds_alternative<std::monostate>(v)) {
            b.indicatore = SQL_NULL_DATA;
            // A NULL goes through whatever the marker is bound to.
            if (b.tipoC != 0)
                continue;
            // A first binding needs some buffer even for a NULL. The 32 bytes reserved here also
            // serve a later text of up to 10 characters without binding again.
            dati = b.riserva(1);
            capienza = SQLLEN(b.byte.size());
        } else if (auto t = std::get_if<QString>(&v)) {
            // Half a surrogate pair has no UTF-8 form: refused rather than replaced.
            if (!t->isValidUtf16())
                throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("Associazione parametri"),
                             QStringLiteral("Un testo contiene un carattere non valido (metà di una coppia "
                                            "surrogata): correggerlo e riprovare."));
            // A UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for its
            // two units, so three bytes a unit always suffice.
            char *inizio = b.riserva(t->size() * 3 + 1);
            QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            b.indicatore = SQLLEN(utf8.appendToBuffer(inizio, *t) - inizio);
            dati = b.byte.data();
            capienza = SQLLEN(b.byte.size());
        } else if (auto n64 = std::get_if<qint64>(&v)) {
            b.intero = *n64;
            b.indicatore = 0;
            tipoC = SQL_C_SBIGINT;
            tipoSql = SQL_BIGINT;
            dati = &b.intero;
        } else if (auto d = std::get_if<Decimale>(&v)) {
            // The C type stays SQL_C_CHAR, as for a text; only the SQL type differs, which is why
            // the comparison below checks both.
            b.indicatore = SQLLEN(scriviDecimale(*d, b.riserva(32)));
            tipoSql = SQL_DECIMAL;
            decimali = Decimale::Decimali;
            dati = b.byte.data();
            capienza = SQLLEN(b.byte.size());
        } else if (auto dt = std::get_if<QDate>(&v)) {
            b.data = SQL_DATE_STRUCT{SQLSMALLINT(dt->year()), SQLUSMALLINT(dt->month()), SQLUSMALLINT(dt->day())};
            b.indicatore = 0;
            tipoC = SQL_C_TYPE_DATE;
            tipoSql = SQL_TYPE_DATE;
            dimensione = 10;
            dati = &b.data;
        } else if (auto ts = std::get_if<QDateTime>(&v)) {
            const QDate d = ts->date();
            const QTime t = ts->time();
            b.dataOra = SQL_TIMESTAMP_STRUCT{SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day()),
                                             SQLUSMALLINT(t.hour()), SQLUSMALLINT(t.minute()),
                                             SQLUSMALLINT(t.second()), 0};
            b.indicatore = 0;
            tipoC = SQL_C_TYPE_TIMESTAMP;
            tipoSql = SQL_TYPE_TIMESTAMP;
            dimensione = 19;
            dati = &b.dataOra;
        } else if (auto by = std::get_if<QByteArray>(&v)) {
            // At least one byte is reserved, so an empty value still has a real buffer and stays
            // distinct from NULL, its length being 0.
            char *inizio = b.riserva(std::max<qsizetype>(by->size(), 1));
            std::memcpy(inizio, by->constData(), size_t(by->size()));
            b.indicatore = SQLLEN(by->size());
            tipoC = SQL_C_BINARY;
            tipoSql = SQL_LONGVARBINARY;
            dati = b.byte.data();
            capienza = SQLLEN(b.byte.size());
        }
        // The size declared is the buffer's, not the current value's, so the binding remains valid
        // for later values that fit.
        if (capienza > 0)
            dimensione = SQLULEN(capienza);
        if (b.tipoC == tipoC && b.tipoSql == tipoSql && b.dati == dati && b.capienza == capienza)
            continue;
        verifica(SQLBindParameter(st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, tipoC, tipoSql, dimensione, decimali, dati,
                                  capienza, &b.indicatore),
                 SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Associazione parametri"));
        b.tipoC = tipoC;
        b.tipoSql = tipoSql;
        b.dati = dati;
        b.capienza = capienza;
    }
}

void Istruzione::avvia(const Parametri &parametri)
{
    // Checked again at each run, not just on opening: a statement prepared outside a transaction
    // may be executed later inside one.
    controllaTransazione();
    if (!m_stmt)
        apri();
    SQLHSTMT st = m_stmt;
    // A cursor left open by an earlier run would make the execution fail; with none open this does
    // nothing.
    SQLFreeStmt(st, SQL_CLOSE);
    lega(parametri);
    const SQLRETURN rc = m_preparata ? SQLExecute(st)
                                     : SQLExecDirectW(st, const_cast<SQLWCHAR *>(w(m_sql)), SQL_NTS);
    verifica(rc, SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Esecuzione istruzione"));
}

qint64 Istruzione::esegui(const Parametri &parametri)
{
    try {
        avvia(parametri);
        SQLLEN righe = 0;
        // Read before moving on, because SQLMoreResults replaces the count with that of the next
        // result. The remaining results are then consumed, so that the connection is free for its
        // next statement.
        SQLRowCount(m_stmt, &righe);
        while (SQL_SUCCEEDED(SQLMoreResults(m_stmt))) {
        }
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        // ODBC reports -1 when the number of rows is not known; callers get 0.
        return righe < 0 ? 0 : qint64(righe);
    } catch (...) {
        scarta();
        throw;
    }
}

Recordset Istruzione::interroga(const Parametri &parametri)
{
    try {
        avvia(parametri);
        Recordset r;
        {
            // The inner scope ends the reader before the cursor is closed. On an exception, too,
            // the reader is unwound before the catch frees the handle it uses.
            LettoreRighe lettore(m_stmt, m_sql);
            r = Recordset(lettore.nomi(), lettore.leggi(-1));
        }
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        return r;
    } catch (...) {
        scarta();
        throw;
    }
}

// Hands the result over in parts, so that the whole of it is never held here: 2500 rows with 1000
// a part give calls of 1000, 1000 and 500, and the total is returned. An empty result makes no
// call. The callback must not run this same Istruzione, which would close the cursor being read;
// an exception from it discards the statement and reaches the caller.
qint64 Istruzione::scorri(const Parametri &parametri, int righe, const std::function<void(const Recordset &)> &blocco)
{
    try {
        avvia(parametri);
        qint64 lette = 0;
        {
            LettoreRighe lettore(m_stmt, m_sql);
            for (;;) {
                std::vector<std::vector<Valore>> parte = lettore.leggi(std::max(righe, 1));
                if (parte.empty())
                    break;
                lette += qint64(parte.size());
                blocco(Recordset(lettore.nomi(), std::move(parte)));
            }
        }
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        return lette;
    } catch (...) {
        scarta();
        throw;
    }
}

// --- Transazione ---------------------------------------------------------------

Transazione::Transazione(Connessione &conn) : m_conn(conn), m_esterna(!conn.inTransazione())
{
    if (m_esterna)
        m_conn.iniziaTransazione();
    else
        ++m_conn.m_guardieInterneAperte;
    // Taken after a possible start, which increases the number, so outer and inner guards of one
    // transaction hold the same value.
    m_numeroTransazione = m_conn.m_numeroTransazione;
}

Transazione::Transazione(Connessione &conn, Partecipa)
    : m_conn(conn), m_esterna(false), m_numeroTransazione(conn.m_numeroTransazione)
{
    // Throwing before the counter is raised keeps it right, since the destructor will not run to
    // lower it.
    if (!m_conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Transazione"),
                     QStringLiteral("L'operazione si esegue solo dentro una transazione già aperta."));
    ++m_conn.m_guardieInterneAperte;
}

Transazione::~Transazione()
{
    if (m_chiusa)
        return;
    if (!m_esterna) {
        // The outer guard decides; it can no longer commit.
        chiudiInterna();
        if (m_conn.m_inTransazione)
            m_conn.m_soloAnnullamento = true;
        return;
    }
    // The transaction may already be over, for instance when Connessione::conferma refused to
    // commit and rolled back; a second ROLLBACK is not sent.
    if (!m_conn.m_inTransazione)
        return;
    try {
        m_conn.annulla();
    } catch (...) {
        // The connection is unusable; its owner will see the next error.
    }
}

void Transazione::conferma()
{
    if (m_chiusa)
        return;
    // An inner guard just lowers the count; nothing is committed until the outer one confirms. If
    // the outer commit throws, m_chiusa stays false and the destructor decides whether a rollback
    // is still needed.
    if (m_esterna)
        m_conn.conferma();
    else
        chiudiInterna();
    m_chiusa = true;
}

// An inner guard of a transaction already ended no longer counts.
void Transazione::chiudiInterna()
{
    // Without the number check, a guard from transaction 7 closed during transaction 8 would lower
    // the new count, and an inner guard still open in 8 could go unnoticed at commit.
    if (m_conn.m_inTransazione && m_conn.m_numeroTransazione == m_numeroTransazione)
        --m_conn.m_guardieInterneAperte;
}
