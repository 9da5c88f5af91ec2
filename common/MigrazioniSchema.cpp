/*
 * Brings a company database up to the newest numbered SQL script in a folder. The scripts are
 * listed and hashed first, then a connection takes a named lock, reads the version reached and
 * compares recorded checksums with the files. Only then do the remaining scripts run in ascending
 * order, each recording its number in versioneschema. The lock belongs to the first connection,
 * which must stay open until the end, while the scripts themselves are run through the server
 * settings.
 */
#include "MigrazioniSchema.h"

#include "Errore.h"
#include "EsecutoreScript.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <map>

namespace {

const QString Origine = QStringLiteral("Aggiornamento database");

std::unique_ptr<Connessione> connetti(const StringaConnessione &server, const QString &database)
{
    // Called only for its check, which raises on an invalid name before a connection is tried; the
    // quoted result is not needed here.
    IdentificatoriSql::IdentificatoreSql(database);
    StringaConnessione s = server;
    s.database = database;
    return FonteConnessioni(s.componi()).apriDaTenere();
}

bool haTabella(Connessione &conn, const QString &tabella)
{
    // DATABASE() is the connection's current database, so `conn` must have been opened on the one
    // to be examined, as connetti() does.
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                        {tabella})
               .intero() > 0;
}

bool haColonna(Connessione &conn, const QString &tabella, const QString &colonna)
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                        {tabella, colonna})
               .intero() > 0;
}

QString impronta(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw Errore(NumeroErrore::FileNonTrovato, Origine, QStringLiteral("File non trovato: %1").arg(percorso));
    // The hash covers the raw bytes, so even a changed comment or line ending in a script gives a
    // different checksum.
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex());
}

// Every script the database recorded with a checksum is still the script it ran.
void verificaImpronte(Connessione &conn, const QString &database,
                      const QList<MigrazioniSchema::Migrazione> &migrazioni)
{
    // Databases that have not yet reached the script adding the Impronta column have nothing to
    // compare.
    if (!haTabella(conn, QStringLiteral("versioneschema")) ||
        !haColonna(conn, QStringLiteral("versioneschema"), QStringLiteral("Impronta")))
        return;
    const Recordset r = conn.interroga(QStringLiteral("SELECT Versione, Impronta FROM versioneschema "
                                                      "WHERE Impronta IS NOT NULL ORDER BY Versione"));
    for (qsizetype i = 0; i < r.conteggio(); ++i) {
        const qint64 v = r.valore(i, QStringLiteral("Versione")).intero();
        // Numbers outside the list have no file to compare with. The index v - 1 below relies on
        // elenco() returning versions 1, 2, 3 and so on without gaps.
        if (v < 1 || v > migrazioni.size())
            continue;
        const MigrazioniSchema::Migrazione &m = migrazioni[v - 1];
        if (r.valore(i, QStringLiteral("Impronta")).testo().compare(m.impronta, Qt::CaseInsensitive) != 0)
            throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                         QStringLiteral("Lo script di aggiornamento %1 è diverso da quello applicato al database %2: "
                                        "uno script già applicato non si modifica (la modifica va in uno script "
                                        "nuovo). Nessun aggiornamento eseguito.")
                             .arg(QFileInfo(m.percorso).fileName(), database));
    }
}

// A database without versioneschema counts as version 1 if it has the company table tested here,
// and so does one whose versioneschema is empty. From version 1, aggiorna() starts with script 2.
int versioneLetta(Connessione &conn, const QString &database)
{
    if (!haTabella(conn, QStringLiteral("versioneschema"))) {
        if (!haTabella(conn, QStringLiteral("ekolvexfzn_tabge00f")))
            throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                         QStringLiteral("%1 non è il database di una ditta.").arg(database));
        return 1;
    }
    return int(conn.scalare(QStringLiteral("SELECT COALESCE(MAX(Versione), 1) FROM versioneschema")).intero());
}

} // namespace

QList<MigrazioniSchema::Migrazione> MigrazioniSchema::elenco(const QString &cartella)
{
    static const QRegularExpression nomeFile(QStringLiteral("^(\\d{4})-([a-z0-9-]+)\\.sql$"));
    // The map sorts by number and exposes duplicates: emplace() refuses a second script with the
    // same version.
    std::map<int, Migrazione> perVersione;
    const QFileInfoList file = QDir(cartella).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QFileInfo &f : file) {
        const auto m = nomeFile.match(f.fileName());
        if (!m.hasMatch())
            throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                         QStringLiteral("Nome di script di aggiornamento non valido: %1").arg(f.fileName()));
        const int v = m.captured(1).toInt();
        if (!perVersione.emplace(v, Migrazione{v, m.captured(2), f.absoluteFilePath(), impronta(f.absoluteFilePath())})
                 .second)
            throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                         QStringLiteral("Due script di aggiornamento hanno il numero %1.").arg(v));
    }
    QList<Migrazione> risultato;
    for (const auto &[v, migrazione] : perVersione) {
        // Each number must be one more than the count so far. With 0001 and 0003, the second pass
        // finds 3 where 2 is expected and reports number 2 as missing.
        if (v != risultato.size() + 1)
            throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                         QStringLiteral("Manca lo script di aggiornamento numero %1 in %2.")
                                           .arg(risultato.size() + 1)
                                           .arg(cartella));
        risultato.append(migrazione);
    }
    if (risultato.isEmpty())
        throw Errore(NumeroErrore::FileNonTrovato, Origine,
                     QStringLiteral("Nessuno script di aggiornamento in %1.").arg(cartella));
    return risultato;
}

int MigrazioniSchema::versione(const StringaConnessione &server, const QString &database)
{
    auto conn = connetti(server, database);
    return versioneLetta(*conn, database);
}

QList<int> MigrazioniSchema::aggiorna(const StringaConnessione &server, const QString &database,
                                      const QString &cartella)
{
    // Done before connecting, so a wrong name, a gap or an empty folder stops the upgrade before
    // the database is touched.
    const QList<Migrazione> migrazioni = elenco(cartella);
    auto conn = connetti(server, database);
    // Two programs starting at once upgrade one after the other; the lock goes
    // with this connection.
    const QString blocco = QStringLiteral("kolvex_schema_") + database.toLower();
    // GET_LOCK gives 1 when the lock is obtained; after 600 seconds of waiting it gives 0, which
    // ends here as an error.
    if (conn->scalare(QStringLiteral("SELECT GET_LOCK(?, 600)"), {blocco}).intero() != 1)
        throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                     QStringLiteral("Il database %1 è in aggiornamento da un altro programma.").arg(database));
    // Read only once the lock is held: another program may have just finished upgrading, and an
    // older reading would run its scripts again.
    const int raggiunta = versioneLetta(*conn, database);
    if (raggiunta > migrazioni.size())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, Origine,
                     QStringLiteral("Il database %1 è alla versione %2, più recente di questo programma (%3).")
                                       .arg(database)
                                       .arg(raggiunta)
                                       .arg(migrazioni.size()));
    // Checked ahead of the loop, so a mismatch raises before the first new script runs.
    verificaImpronte(*conn, database, migrazioni);
    QList<int> applicate;
    for (const Migrazione &m : migrazioni) {
        // With version 3 reached and five scripts, 4 and 5 run and the result is {4, 5}; an
        // up-to-date database gives an empty list.
        if (m.versione <= raggiunta)
            continue;
        // The name is checked by elenco(): lower-case letters, digits and dashes.
        const QString script = QStringLiteral("USE ") + IdentificatoriSql::IdentificatoreSql(database) + QStringLiteral(";\n") +
                               EsecutoreScript::leggi(m.percorso, database) +
                               QStringLiteral("\nINSERT INTO versioneschema (Versione, Nome) VALUES (%1, '%2');\n")
                                   .arg(m.versione)
                                   .arg(m.nome);
        // This does not go through `conn`, hence the USE at the head of the text. The INSERT
        // follows the script's own statements, so on a database without versioneschema the first
        // script run has to create it.
        EsecutoreScript::eseguiTesto(server, script);
        // The table has the column from the script that adds it on.
        if (haColonna(*conn, QStringLiteral("versioneschema"), QStringLiteral("Impronta")))
            conn->esegui(QStringLiteral("UPDATE versioneschema SET Impronta = ? WHERE Versione = ?"),
                         {m.impronta, m.versione});
        applicate.append(m.versione);
    }
    return applicate;
}
