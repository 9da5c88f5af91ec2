#pragma once

#include "db/Recordset.h"
#include "db/TipoIstruzione.h"
#include "db/Valore.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Istruzione;

// What a session is set to when it opens, besides strict SQL mode and a lock wait
// shorter than the reply wait.
struct ImpostazioniSessione {
    int secondiConnessione = 0;        // the wait to connect; 0: the string's own
    bool letturaConfermata = false;    // READ COMMITTED transactions, else the server's level
    // A transaction that wrote and then stays idle for two thirds of the reply
    // wait is ended by the server (a client gone or stopped never keeps its locks);
    // not for a connection whose transaction waits for the clerk.
    bool limitaInattivita = false;
};

// One ODBC connection opened from a connection string of the form
// DRIVER={MariaDB Unicode};SERVER=…;PORT=…;DATABASE=…;UID=…;PWD=…;OPTION=3.
// Every session runs in strict SQL mode. Values are always bound, never spliced.
// Transactions are opened and closed by Transazione guards only: a statement
// that starts or ends one (START TRANSACTION, BEGIN, COMMIT, ROLLBACK, autocommit)
// is refused on every path, and one that commits implicitly (DDL, LOCK TABLES, …)
// is refused while a transaction is open, which then can only roll back; both
// are error 3219 and reach the server not at all.
// Connecting, each reply and each send wait at most the string's own times
// (TempiAttesa), else the defaults; a server that does not answer in time gives
// an error saying so. Outside common/db a connection is opened from the
// library's FonteConnessioni, never constructed.
class Connessione
{
public:
    explicit Connessione(const QString &stringaConnessione, const ImpostazioniSessione &sessione = {});
    ~Connessione();
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;

    // Runs a query and reads all its rows.
    Recordset interroga(const QString &sql, const Parametri &parametri = {});
    // Runs a statement; returns the rows it matched (OPTION=3) or changed.
    qint64 esegui(const QString &sql, const Parametri &parametri = {});
    // First column of the first row, NULL when there is no row.
    Valore scalare(const QString &sql, const Parametri &parametri = {});
    // Last AUTO_INCREMENT value of this session.
    qint64 ultimoIdInserito();
    // The statement prepared once and kept with the connection, for statements
    // run again and again (the table gateways').
    Istruzione &preparata(const QString &sql);

    // Starts a transaction; one already open is an error (START TRANSACTION would
    // silently commit it): join it with a Transazione guard instead.
    void iniziaTransazione();
    // Commits; a transaction an inner guard left unconfirmed, or one with an inner
    // guard still open, is rolled back instead and reported as an error.
    void conferma();
    void annulla();
    bool inTransazione() const { return m_inTransazione; }

    QString database();

private:
    friend class Istruzione;
    friend class Transazione;
    friend class InserimentoInBlocco;
    // START TRANSACTION, COMMIT or ROLLBACK of the guard.
    void comandoTransazione(const QString &sql);

    void *m_dbc = nullptr;
    bool m_inTransazione = false;
    // An inner guard went out of scope unconfirmed, or a statement that would have
    // ended the transaction was refused: the transaction cannot commit.
    bool m_soloAnnullamento = false;
    // Inner guards of this transaction made and not yet confirmed nor gone.
    int m_guardieInterneAperte = 0;
    // Counts the transactions started, so that a guard knows its own.
    quint64 m_numeroTransazione = 0;
    std::map<QString, std::unique_ptr<Istruzione>> m_preparate;
};

// A prepared statement executed many times with new values. After an error it
// is prepared again at its next run.
class Istruzione
{
public:
    Istruzione(Connessione &conn, const QString &sql);
    // A statement run once: no separate prepare round trip.
    struct UnaVolta {};
    Istruzione(Connessione &conn, const QString &sql, UnaVolta);
    ~Istruzione();
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;

    qint64 esegui(const Parametri &parametri = {});
    Recordset interroga(const Parametri &parametri = {});
    // Runs the query and hands its rows to `blocco` a block of at most `righe`
    // at a time, so that a result of millions of rows is never held whole as
    // values; `blocco` is not called for a result without rows. Returns the rows read.
    qint64 scorri(const Parametri &parametri, int righe, const std::function<void(const Recordset &)> &blocco);

private:
    friend class Connessione;
    // The connection's own START TRANSACTION, COMMIT and ROLLBACK, run once.
    struct DellaGuardia {};
    Istruzione(Connessione &conn, const QString &sql, DellaGuardia);
    struct Parametro;
    void lega(const Parametri &parametri);
    void avvia(const Parametri &parametri);

    void apri();
    void scarta();
    void controllaTransazione();

    Connessione &m_conn;
    QString m_sql;
    TipoIstruzione m_tipo;
    bool m_dellaGuardia = false;
    void *m_stmt = nullptr;
    bool m_preparata = false;
    // The markers' buffers, bound on m_stmt; emptied with the handle.
    std::vector<Parametro> m_parametri;
};

// Guard → work → conferma(). Rolls back unless confirmed; never confirms by itself.
// Guards nest: a guard made while a transaction is open joins it, and only the
// outermost one starts and commits. An inner guard left unconfirmed (its work
// failed) makes the whole transaction fail: the outer conferma() then rolls
// everything back and throws; so does an outer conferma() while an inner guard
// is still open and unconfirmed (error 3219).
class Transazione
{
public:
    explicit Transazione(Connessione &conn);
    // For an operation that others combine: it joins the caller's transaction and
    // never starts one; none open is an error.
    struct Partecipa {};
    Transazione(Connessione &conn, Partecipa);
    ~Transazione();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;
    void conferma();

private:
    void chiudiInterna();

    Connessione &m_conn;
    bool m_esterna;
    quint64 m_numeroTransazione;
    bool m_chiusa = false;
};
