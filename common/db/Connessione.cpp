#include "db/Connessione.h"

#include "db/DiagnosticaOdbc.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"

#include <sql.h>
#include <sqlext.h>


namespace {

const SQLWCHAR *w(const QString &s) { return reinterpret_cast<const SQLWCHAR *>(s.utf16()); }

SQLHENV ambiente()
{
    static SQLHENV env = [] {
        SQLHENV h = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            throw ErroreDatabase(0, QStringLiteral("HY000"), QStringLiteral("Impossibile inizializzare ODBC"), {},
                                 QStringLiteral("ODBC"));
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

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
        testo += QString::fromUtf16(reinterpret_cast<const char16_t *>(messaggio),
                                    std::min<qsizetype>(lunghezza, qsizetype(std::size(messaggio)) - 1));
    }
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
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        lanciaDiagnostica(tipo, h, istruzione, operazione);
}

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

// The names and SQL types of the result's columns.
void descriviRisultato(SQLHSTMT st, const QString &sql, QStringList &nomi, std::vector<SQLSMALLINT> &tipi)
{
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
    }
}

// Up to `massimo` further rows of the result (every one when negative).
std::vector<std::vector<Valore>> leggiRighe(SQLHSTMT st, const QString &sql, const std::vector<SQLSMALLINT> &tipi,
                                            qint64 massimo)
{
    std::vector<std::vector<Valore>> righe;
    const SQLUSMALLINT colonne = SQLUSMALLINT(tipi.size());
    if (colonne == 0)
        return righe;
    while (massimo < 0 || qint64(righe.size()) < massimo) {
        SQLRETURN rc = SQLFetch(st);
        if (rc == SQL_NO_DATA)
            break;
        verifica(rc, SQL_HANDLE_STMT, st, sql, QStringLiteral("Lettura dati"));
        std::vector<Valore> riga;
        riga.reserve(colonne);
        for (SQLUSMALLINT c = 1; c <= colonne; ++c)
            riga.push_back(leggiColonna(st, c, tipi[c - 1], sql));
        righe.push_back(std::move(riga));
    }
    return righe;
}

Recordset leggiRisultato(SQLHSTMT st, const QString &sql)
{
    QStringList nomi;
    std::vector<SQLSMALLINT> tipi;
    descriviRisultato(st, sql, nomi, tipi);
    return Recordset(std::move(nomi), leggiRighe(st, sql, tipi, -1));
}

struct Handle {
    SQLHSTMT h = SQL_NULL_HSTMT;
    ~Handle() { if (h) SQLFreeHandle(SQL_HANDLE_STMT, h); }
};

} // namespace

void verificaOdbc(short risultato, short tipoHandle, void *handle, const QString &istruzione,
                  const QString &operazione)
{
    verifica(risultato, tipoHandle, handle, istruzione, operazione);
}

// --- Connessione ---------------------------------------------------------------

Connessione::Connessione(const QString &stringaConnessione, const ImpostazioniSessione &sessione)
{
    TempiAttesa tempi = TempiAttesa::daStringa(stringaConnessione);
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
        try {
            lanciaDiagnostica(SQL_HANDLE_DBC, dbc, {}, QStringLiteral("Connessione al database"));
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            throw;
        }
    }
    m_dbc = dbc;
    try {
        // A lock wait ends with the server's own error well before the client
        // stops waiting for the reply.
        // One round trip for every setting.
        QString impostazioni = QStringLiteral("SET SESSION sql_mode='STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,"
                                              "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION', "
                                              "innodb_lock_wait_timeout = ?");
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

Valore Connessione::scalare(const QString &sql, const Parametri &parametri)
{
    Recordset r = interroga(sql, parametri);
    if (r.vuoto() || r.numeroCampi() == 0)
        return {};
    return r.riga(0).front();
}

Istruzione &Connessione::preparata(const QString &sql)
{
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
    comandoTransazione(QStringLiteral("START TRANSACTION"));
    m_inTransazione = true;
    m_soloAnnullamento = false;
    m_guardieInterneAperte = 0;
    ++m_numeroTransazione;
}

void Connessione::conferma()
{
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
    comandoTransazione(QStringLiteral("COMMIT"));
    m_inTransazione = false;
}

void Connessione::annulla()
{
    m_inTransazione = false;
    m_soloAnnullamento = false;
    comandoTransazione(QStringLiteral("ROLLBACK"));
}

void Connessione::comandoTransazione(const QString &sql)
{
    Istruzione(*this, sql, Istruzione::DellaGuardia{}).esegui();
}

QString Connessione::database()
{
    return scalare(QStringLiteral("SELECT DATABASE()")).testo();
}

// --- Istruzione ----------------------------------------------------------------

struct Istruzione::Buffer {
    QString testo;
    QByteArray byte;
    SQLBIGINT intero = 0;
    SQL_DATE_STRUCT data{};
    SQL_TIMESTAMP_STRUCT dataOra{};
    SQLLEN indicatore = 0;
};

void Istruzione::apri()
{
    controllaTransazione();
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_conn.m_dbc, &st)))
        lanciaDiagnostica(SQL_HANDLE_DBC, m_conn.m_dbc, m_sql, QStringLiteral("Preparazione istruzione"));
    m_stmt = st;
    if (!m_preparata)
        return;
    if (!SQL_SUCCEEDED(SQLPrepareW(st, const_cast<SQLWCHAR *>(w(m_sql)), SQL_NTS))) {
        try {
            lanciaDiagnostica(SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Preparazione istruzione"));
        } catch (...) {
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
    m_stmt = nullptr;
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
    if (m_tipo == TipoIstruzione::Transazione) {
        if (m_conn.m_inTransazione)
            m_conn.m_soloAnnullamento = true;
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Esecuzione istruzione"),
                     QStringLiteral("Le transazioni si aprono e si chiudono solo con la loro guardia: "
                                    "istruzione non eseguita.\n%1")
                         .arg(m_sql));
    }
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

void Istruzione::lega(const Parametri &parametri, std::vector<Buffer> &buffer)
{
    SQLHSTMT st = m_stmt;
    buffer.resize(parametri.size());
    for (size_t i = 0; i < parametri.size(); ++i) {
        Buffer &b = buffer[i];
        const SQLUSMALLINT n = SQLUSMALLINT(i + 1);
        const auto &v = parametri[i].variante();
        SQLRETURN rc = SQL_SUCCESS;
        if (std::holds_alternative<std::monostate>(v)) {
            b.indicatore = SQL_NULL_DATA;
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &b.indicatore);
        } else if (auto t = std::get_if<QString>(&v)) {
            // The driver cannot convert half a surrogate pair, and says only "Memory allocation error".
            if (!t->isValidUtf16())
                throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("Associazione parametri"),
                             QStringLiteral("Un testo contiene un carattere non valido (metà di una coppia "
                                            "surrogata): correggerlo e riprovare."));
            b.testo = *t;
            b.testo.detach();
            b.indicatore = SQLLEN(b.testo.size() * qsizetype(sizeof(SQLWCHAR)));
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  SQLULEN(std::max<qsizetype>(b.testo.size(), 1)), 0,
                                  const_cast<ushort *>(b.testo.utf16()), b.indicatore, &b.indicatore);
        } else if (auto n64 = std::get_if<qint64>(&v)) {
            b.intero = *n64;
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &b.intero, 0, nullptr);
        } else if (auto d = std::get_if<Decimale>(&v)) {
            b.byte = d->testo().toLatin1();
            b.indicatore = b.byte.size();
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_DECIMAL, 30, Decimale::Decimali,
                                  b.byte.data(), b.indicatore, &b.indicatore);
        } else if (auto dt = std::get_if<QDate>(&v)) {
            b.data = SQL_DATE_STRUCT{SQLSMALLINT(dt->year()), SQLUSMALLINT(dt->month()), SQLUSMALLINT(dt->day())};
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &b.data, 0, nullptr);
        } else if (auto ts = std::get_if<QDateTime>(&v)) {
            const QDate d = ts->date();
            const QTime t = ts->time();
            b.dataOra = SQL_TIMESTAMP_STRUCT{SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day()),
                                             SQLUSMALLINT(t.hour()), SQLUSMALLINT(t.minute()),
                                             SQLUSMALLINT(t.second()), 0};
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0,
                                  &b.dataOra, 0, nullptr);
        } else if (auto by = std::get_if<QByteArray>(&v)) {
            b.byte = *by;
            b.byte.detach();
            b.indicatore = b.byte.size();
            rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                  SQLULEN(std::max<qsizetype>(b.byte.size(), 1)), 0, b.byte.data(), b.indicatore,
                                  &b.indicatore);
        }
        verifica(rc, SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Associazione parametri"));
    }
}

void Istruzione::avvia(const Parametri &parametri, std::vector<Buffer> &buffer)
{
    controllaTransazione();
    if (!m_stmt)
        apri();
    SQLHSTMT st = m_stmt;
    SQLFreeStmt(st, SQL_CLOSE);
    SQLFreeStmt(st, SQL_RESET_PARAMS);
    lega(parametri, buffer);
    const SQLRETURN rc = m_preparata ? SQLExecute(st)
                                     : SQLExecDirectW(st, const_cast<SQLWCHAR *>(w(m_sql)), SQL_NTS);
    verifica(rc, SQL_HANDLE_STMT, st, m_sql, QStringLiteral("Esecuzione istruzione"));
}

qint64 Istruzione::esegui(const Parametri &parametri)
{
    try {
        std::vector<Buffer> buffer;
        avvia(parametri, buffer);
        SQLLEN righe = 0;
        SQLRowCount(m_stmt, &righe);
        while (SQL_SUCCEEDED(SQLMoreResults(m_stmt))) {
        }
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        return righe < 0 ? 0 : qint64(righe);
    } catch (...) {
        scarta();
        throw;
    }
}

Recordset Istruzione::interroga(const Parametri &parametri)
{
    try {
        std::vector<Buffer> buffer;
        avvia(parametri, buffer);
        Recordset r = leggiRisultato(m_stmt, m_sql);
        SQLFreeStmt(m_stmt, SQL_CLOSE);
        return r;
    } catch (...) {
        scarta();
        throw;
    }
}

qint64 Istruzione::scorri(const Parametri &parametri, int righe, const std::function<void(const Recordset &)> &blocco)
{
    try {
        std::vector<Buffer> buffer;
        avvia(parametri, buffer);
        QStringList nomi;
        std::vector<SQLSMALLINT> tipi;
        descriviRisultato(m_stmt, m_sql, nomi, tipi);
        qint64 lette = 0;
        for (;;) {
            std::vector<std::vector<Valore>> parte = leggiRighe(m_stmt, m_sql, tipi, std::max(righe, 1));
            if (parte.empty())
                break;
            lette += qint64(parte.size());
            blocco(Recordset(nomi, std::move(parte)));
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
    m_numeroTransazione = m_conn.m_numeroTransazione;
}

Transazione::Transazione(Connessione &conn, Partecipa)
    : m_conn(conn), m_esterna(false), m_numeroTransazione(conn.m_numeroTransazione)
{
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
    if (m_esterna)
        m_conn.conferma();
    else
        chiudiInterna();
    m_chiusa = true;
}

// An inner guard of a transaction already ended no longer counts.
void Transazione::chiudiInterna()
{
    if (m_conn.m_inTransazione && m_conn.m_numeroTransazione == m_numeroTransazione)
        --m_conn.m_guardieInterneAperte;
}
