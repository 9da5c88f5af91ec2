#pragma once

#include <QString>

// What a statement does to the session's transaction, read from its text (every
// statement of it, comments and quoted text skipped), so that the connection can
// refuse what would end a transaction behind its guard's back.
enum class TipoIstruzione {
    Ordinaria,
    // Commits the open transaction implicitly: DDL (a temporary table's
    // CREATE and DROP apart), LOCK/UNLOCK TABLES, GRANT, FLUSH, ...
    ConfermaImplicita,
    // Starts, commits or rolls back a transaction, or switches autocommit:
    // only the guard does that.
    Transazione,
};

TipoIstruzione tipoIstruzione(const QString &sql);
