/*
 * Reads a database's structure out of information_schema as flat text lines, and runs the external
 * aggiorna-schema tool against a test database. schemaDi sends one query per kind of object
 * through righeDi, which turns each row into a single string, so two schemas can be compared as
 * plain string lists. aggiornaSchema works apart from them, in a child process that gets its
 * connection string on standard input. No state is kept between calls.
 */
#include "SchemaDatabase.h"

#include "DatabaseDiProva.h"

#include <QDir>
#include <QProcess>

// Rows keep the order in which the server returns them, so a caller who compares lists must put an
// ORDER BY in the query. A row (1, NULL, 'x') becomes "1|NULL|x"; a query without rows gives an
// empty list.
QStringList righeDi(Connessione &conn, const QString &sql, const Parametri &parametri)
{
    QStringList risultato;
    const Recordset r = conn.interroga(sql, parametri);
    for (const auto &riga : r.righe()) {
        QStringList campi;
        for (const Valore &v : riga)
            campi << (v.nullo() ? QStringLiteral("NULL") : v.testo());
        risultato << campi.join(u'|');
    }
    return risultato;
}

// Each query selects a fixed word first ('tabella', 'colonna' and so on), which tells the kinds of
// line apart in the joined list. Where a query can return several rows it is sorted by name and
// position, since information_schema promises no order and equal schemas could otherwise give
// different lists.
QStringList schemaDi(Connessione &conn, const QString &db)
{
    const Parametri p{db};
    QStringList s;
    // The database's name is only the filter and is not selected, so that two databases with
    // different names can still compare equal.
    s << righeDi(conn, QStringLiteral("SELECT 'database', DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME "
                                      "FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), p);
    s << righeDi(conn, QStringLiteral("SELECT 'tabella', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION, TABLE_COMMENT "
                                      "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME"), p);
    s << righeDi(conn, QStringLiteral("SELECT 'colonna', TABLE_NAME, ORDINAL_POSITION, COLUMN_NAME, COLUMN_TYPE, "
                                      "IS_NULLABLE, COLUMN_DEFAULT, EXTRA, CHARACTER_SET_NAME, COLLATION_NAME, "
                                      "COLUMN_COMMENT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                                      "ORDER BY TABLE_NAME, ORDINAL_POSITION"), p);
    s << righeDi(conn, QStringLiteral("SELECT 'chiave', TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE, "
                                      "SUB_PART, INDEX_TYPE FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                                      "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"), p);
    // KEY_COLUMN_USAGE lists primary and unique keys too; those have no referenced table, so the
    // NOT NULL test leaves the foreign keys alone.
    s << righeDi(conn, QStringLiteral("SELECT 'esterna', TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, "
                                      "REFERENCED_COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                      "WHERE TABLE_SCHEMA = ? AND REFERENCED_TABLE_NAME IS NOT NULL "
                                      "ORDER BY TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION"), p);
    // The name is bound twice: first as the prefix to strip, then as the filter. For a database
    // called prova, `prova`.`clien` in a definition becomes `clien`.
    s << righeDi(conn, QStringLiteral("SELECT 'vista', TABLE_NAME, REPLACE(VIEW_DEFINITION, CONCAT('`', ?, '`.'), ''), "
                                      "CHECK_OPTION, SECURITY_TYPE, CHARACTER_SET_CLIENT, COLLATION_CONNECTION "
                                      "FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME"),
                 {db, db});
    s << righeDi(conn, QStringLiteral("SELECT 'routine', ROUTINE_NAME, ROUTINE_TYPE, DTD_IDENTIFIER, ROUTINE_DEFINITION, "
                                      "IS_DETERMINISTIC, SQL_DATA_ACCESS, SECURITY_TYPE, SQL_MODE, "
                                      "CHARACTER_SET_CLIENT, COLLATION_CONNECTION, DATABASE_COLLATION "
                                      "FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_NAME"),
                 p);
    s << righeDi(conn, QStringLiteral("SELECT 'parametro', SPECIFIC_NAME, ORDINAL_POSITION, PARAMETER_MODE, "
                                      "PARAMETER_NAME, DTD_IDENTIFIER, CHARACTER_SET_NAME, COLLATION_NAME "
                                      "FROM information_schema.PARAMETERS WHERE SPECIFIC_SCHEMA = ? "
                                      "ORDER BY SPECIFIC_NAME, ORDINAL_POSITION"), p);
    s << righeDi(conn, QStringLiteral("SELECT 'trigger', TRIGGER_NAME, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, "
                                      "ACTION_TIMING, ACTION_STATEMENT, CHARACTER_SET_CLIENT, COLLATION_CONNECTION "
                                      "FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? ORDER BY TRIGGER_NAME"),
                 p);
    return s;
}

// A first value of -1 means that the tool did not start or did not finish in time, with a message
// made here in place of its standard error.
std::pair<int, QString> aggiornaSchema(const QString &cartella, const DatabaseDiProva &db)
{
    QProcess programma;
    programma.start(QDir(QStringLiteral(KOLVEX_PROGRAMMI_COMUNE)).filePath(QStringLiteral("aggiorna-schema")),
                    {cartella, db.nome()});
    if (!programma.waitForStarted())
        return {-1, QStringLiteral("aggiorna-schema non si avvia")};
    // The command line, which other processes can read, carries only the folder and the database
    // name. Closing the channel after the line gives the tool an end of input.
    programma.write(db.stringaConnessione().toUtf8() + '\n');
    programma.closeWriteChannel();
    // The limit is two minutes. On the early return the QProcess destructor kills a tool that is
    // still running.
    if (!programma.waitForFinished(120000))
        return {-1, QStringLiteral("aggiorna-schema non termina")};
    return {programma.exitCode(), QString::fromUtf8(programma.readAllStandardError())};
}
