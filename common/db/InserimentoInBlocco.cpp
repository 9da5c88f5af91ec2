/*
 * Sends many rows through one prepared INSERT by turning row-ordered values into one buffer per
 * marker and executing once with the row count as array size. The statement handle is made at the
 * first block and reused by later ones, while bindings and buffers are refilled each time. Any
 * failure frees the handle, so the next block starts from a new prepare. It starts and ends no
 * transaction itself, leaving that to the owner of the connection.
 */
#include "db/InserimentoInBlocco.h"

#include "Errore.h"
#include "db/Connessione.h"
#include "db/DiagnosticaOdbc.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <vector>

namespace {

const QString Operazione = QStringLiteral("Inserimento in blocco");

// A value as the text the server reads into its column.
QByteArray testo(const Valore &v)
{
    const auto &x = v.variante();
    if (auto t = std::get_if<QString>(&x))
        return t->toUtf8();
    if (auto d = std::get_if<Decimale>(&x))
        return d->testo().toLatin1();
    if (auto n = std::get_if<qint64>(&x))
        return QByteArray::number(*n);
    if (auto g = std::get_if<QDate>(&x))
        return g->toString(Qt::ISODate).toLatin1();
    if (auto o = std::get_if<QDateTime>(&x))
        return o->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    if (auto b = std::get_if<QByteArray>(&x))
        return *b;
    // Callers handle NULL before coming here, since an empty text would be stored as a value.
    return {};
}

} // namespace

// The buffers of one block: per marker either integers or fixed-width texts,
// with their lengths (or NULL) beside them.
struct InserimentoInBlocco::Colonne {
    // ODBC keeps only the addresses of these buffers and reads them at SQLExecute, so they must
    // not move or be freed between binding and execution. A block fills either `interi` or `testi`
    // with `blocco`; `indicatori` serves both.
    struct Colonna {
        std::vector<SQLBIGINT> interi;
        std::vector<QByteArray> testi;
        QByteArray blocco;
        std::vector<SQLLEN> indicatori;
    };
    std::vector<Colonna> colonne;
    std::vector<SQLUSMALLINT> esiti;  // per row: SQL_PARAM_SUCCESS, SQL_PARAM_ERROR, ...
};

InserimentoInBlocco::InserimentoInBlocco(Connessione &conn, const QString &sql, int parametriPerRiga)
    : m_conn(conn), m_sql(sql), m_parametri(parametriPerRiga), m_colonne(std::make_unique<Colonne>())
{
    // esegui divides by this count, so zero must be stopped here.
    if (m_parametri <= 0)
        throw Errore(NumeroErrore::ArgomentoNonValido, Operazione,
                     QStringLiteral("Un inserimento in blocco ha almeno un valore per riga."));
    // It runs its statement itself: nothing that could end a transaction.
    if (!m_sql.trimmed().startsWith(QLatin1String("INSERT "), Qt::CaseInsensitive))
        throw Errore(NumeroErrore::ArgomentoNonValido, Operazione,
                     QStringLiteral("Un inserimento in blocco esegue solo INSERT: %1").arg(m_sql));
    m_colonne->colonne.resize(size_t(m_parametri));
}

InserimentoInBlocco::~InserimentoInBlocco()
{
    scarta();
}

void InserimentoInBlocco::scarta()
{
    // Safe to call repeatedly: the null pointer afterwards tells esegui to allocate and prepare
    // again.
    if (m_stmt)
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
    m_stmt = nullptr;
}

qint64 InserimentoInBlocco::esegui(const Parametri &valori)
{
    const size_t parametri = size_t(m_parametri);
    // With 3 values per row, 6 values make 2 rows, while 7 leave a remainder of 1 and are refused
    // before anything is sent.
    if (valori.size() % parametri != 0)
        throw Errore(NumeroErrore::ArgomentoNonValido, Operazione,
                     QStringLiteral("I valori non formano righe intere di %1.").arg(m_parametri));
    const size_t righe = valori.size() / parametri;
    if (righe == 0)
        return 0;
    try {
        if (!m_stmt) {
            SQLHSTMT st = SQL_NULL_HSTMT;
            verificaOdbc(SQLAllocHandle(SQL_HANDLE_STMT, m_conn.m_dbc, &st), SQL_HANDLE_DBC, m_conn.m_dbc, m_sql,
                         Operazione);
            // Stored before the prepare, so that scarta() in the catch frees the handle if
            // preparing fails.
            m_stmt = st;
            verificaOdbc(SQLPrepareW(st, const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(m_sql.utf16())),
                                     SQL_NTS),
                         SQL_HANDLE_STMT, st, m_sql, Operazione);
        }
        SQLHSTMT st = m_stmt;
        // The handle may come from an earlier block: its cursor is closed and its old bindings
        // dropped, because the buffers they point to are about to be resized. The prepared
        // statement survives both calls.
        SQLFreeStmt(st, SQL_CLOSE);
        SQLFreeStmt(st, SQL_RESET_PARAMS);
        verificaOdbc(SQLSetStmtAttr(st, SQL_ATTR_PARAM_BIND_TYPE, SQLPOINTER(SQL_PARAM_BIND_BY_COLUMN), 0),
                     SQL_HANDLE_STMT, st, m_sql, Operazione);
        // The row count itself travels in the pointer argument; it is not an address.
        verificaOdbc(SQLSetStmtAttr(st, SQL_ATTR_PARAMSET_SIZE, SQLPOINTER(righe), 0), SQL_HANDLE_STMT, st, m_sql,
                     Operazione);
        // Prefilled as unused, so that a row the driver never reports on counts as failed in the
        // check after execution.
        m_colonne->esiti.assign(righe, SQL_PARAM_UNUSED);
        verificaOdbc(SQLSetStmtAttr(st, SQL_ATTR_PARAM_STATUS_PTR, m_colonne->esiti.data(), 0), SQL_HANDLE_STMT, st,
                     m_sql, Operazione);

        for (size_t c = 0; c < parametri; ++c) {
            Colonne::Colonna &k = m_colonne->colonne[c];
            k.indicatori.assign(righe, 0);
            // The type is chosen per column and per block: 5, NULL, 7 is bound as integers, while
            // 5, "x" sends both as text. A column of NULLs alone is bound as integers.
            bool intere = true;
            for (size_t r = 0; r < righe && intere; ++r) {
                // Values lie row after row: with 3 per row, column 1 of row 2 is at 2 * 3 + 1 = 7.
                const Valore &v = valori[r * parametri + c];
                intere = v.nullo() || std::holds_alternative<qint64>(v.variante());
            }
            // ODBC numbers markers from 1.
            const SQLUSMALLINT numero = SQLUSMALLINT(c + 1);
            SQLRETURN rc;
            if (intere) {
                k.interi.assign(righe, 0);
                for (size_t r = 0; r < righe; ++r) {
                    const Valore &v = valori[r * parametri + c];
                    if (v.nullo())
                        k.indicatori[r] = SQL_NULL_DATA;
                    else
                        k.interi[r] = std::get<qint64>(v.variante());
                }
                rc = SQLBindParameter(st, numero, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, k.interi.data(),
                                      0, k.indicatori.data());
            } else {
                k.testi.resize(righe);
                // At least 1, so that a column of only empty texts or NULLs does not get a zero
                // width.
                qsizetype larghezza = 1;
                for (size_t r = 0; r < righe; ++r) {
                    const Valore &v = valori[r * parametri + c];
                    k.testi[r] = v.nullo() ? QByteArray() : testo(v);
                    larghezza = std::max(larghezza, k.testi[r].size());
                }
                k.blocco.resize(larghezza * qsizetype(righe));
                char *dati = k.blocco.data();
                for (size_t r = 0; r < righe; ++r) {
                    const Valore &v = valori[r * parametri + c];
                    if (v.nullo()) {
                        k.indicatori[r] = SQL_NULL_DATA;
                        continue;
                    }
                    // Each row starts at a multiple of the widest text: "ab", "abcd" and "" give
                    // width 4, offsets 0, 4 and 8, and lengths 2, 4 and 0. No terminator or
                    // padding is written, because the indicator holds the length in bytes.
                    std::memcpy(dati + qsizetype(r) * larghezza, k.testi[r].constData(), size_t(k.testi[r].size()));
                    k.indicatori[r] = SQLLEN(k.testi[r].size());
                }
                rc = SQLBindParameter(st, numero, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, SQLULEN(larghezza), 0,
                                      dati, SQLLEN(larghezza), k.indicatori.data());
            }
            verificaOdbc(rc, SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Associazione parametri"));
        }
        SQLRETURN rc = SQLExecute(st);
        // A row the server refused fails the block, even when the driver reports
        // it only in the row's status.
        for (SQLUSMALLINT esito : m_colonne->esiti)
            if (esito == SQL_PARAM_ERROR || esito == SQL_PARAM_UNUSED)
                rc = SQL_ERROR;
        verificaOdbc(rc, SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Esecuzione istruzione"));
        // Remaining results are consumed before the handle is used again.
        while (SQL_SUCCEEDED(SQLMoreResults(st))) {
        }
        SQLFreeStmt(st, SQL_CLOSE);
        // The rows sent, not a count from the server: rows skipped by an INSERT IGNORE are
        // included.
        return qint64(righe);
    } catch (...) {
        // Prepared again at the next block.
        scarta();
        throw;
    }
}
