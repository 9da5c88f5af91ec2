/*
 * Feeds an SQL script to the command-line client on its standard input and turns a failure into an
 * Errore. esegui loads the text with leggi and passes it to eseguiTesto, which writes the login to
 * a temporary option file, starts the client and waits for its exit code.
 */
#include "EsecutoreScript.h"

#include "Errore.h"
#include "IdentificatoriSql.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Origine = QStringLiteral("Esecuzione script");

QString clientMysql()
{
    for (const char *nome : {"mariadb", "mysql"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!p.isEmpty())
            return p;
    }
    throw Errore(NumeroErrore::FileNonTrovato, Origine, QStringLiteral("Il programma client mysql non è installato."));
}

QString valoreOpzione(const QString &v)
{
    QString s = v;
    // Backslashes are doubled first; the other order would double those just added before the
    // quotes. a"b\c becomes "a\"b\\c".
    s.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + s + u'"';
}

// The client's first error line ("ERROR 1064 (42000) at line 3: ..."): what
// follows it repeats or explains less.
QString primaRigaErrore(const QString &uscita)
{
    const QStringList righe = uscita.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &r : righe)
        if (r.startsWith(QLatin1String("ERROR")))
            return r.trimmed();
    return righe.isEmpty() ? QStringLiteral("il client mysql non ha dato spiegazioni") : righe.first().trimmed();
}

} // namespace

void EsecutoreScript::eseguiTesto(const StringaConnessione &server, const QString &script)
{
    // Declared before the process, so the folder with the password is removed after the process
    // object is gone, on a return or a throw alike.
    QTemporaryDir cartella;
    if (!cartella.isValid())
        throw Errore(NumeroErrore::ErroreAccessoFile, Origine,
                     QStringLiteral("Impossibile creare una cartella temporanea."));
    QFile::setPermissions(cartella.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString opzioni = cartella.filePath(QStringLiteral("client.cnf"));
    {
        // The block closes the file, so its content is written out before the client opens it.
        QFile f(opzioni);
        if (!f.open(QIODevice::WriteOnly))
            throw Errore(NumeroErrore::ErroreAccessoFile, Origine,
                         QStringLiteral("Impossibile scrivere il file delle opzioni del client."));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QStringLiteral("[client]\nuser=%1\npassword=%2\nhost=%3\nport=%4\n")
                    .arg(valoreOpzione(server.utente), valoreOpzione(server.password),
                         valoreOpzione(server.server))
                    .arg(server.porta)
                    .toUtf8());
    }
    QProcess p;
    p.setProgram(clientMysql());
    // The client accepts --defaults-extra-file only as its first argument.
    p.setArguments({QStringLiteral("--defaults-extra-file=") + opzioni, QStringLiteral("--protocol=TCP"),
                    QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--batch")});
    p.start();
    if (!p.waitForStarted(30000))
        throw Errore(NumeroErrore::FileNonTrovato, Origine, QStringLiteral("Impossibile avviare il client mysql."));
    p.write(script.toUtf8());
    // End of input is what makes the client finish; with the channel left open it would wait for
    // more until the timeout.
    p.closeWriteChannel();
    // Ten minutes for the whole script. After the kill, the second wait lets the process end
    // before its object is destroyed.
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        throw Errore(NumeroErrore::ScriptNonRiuscito, Origine,
                     QStringLiteral("Il client mysql non ha terminato l'esecuzione dello script."));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Errore(NumeroErrore::ScriptNonRiuscito, Origine,
                     QStringLiteral("Esecuzione dello script non riuscita: %1")
                         .arg(primaRigaErrore(QString::fromUtf8(p.readAllStandardError()))));
}

QString EsecutoreScript::leggi(const QString &percorsoScript, const QString &nomeDatabase)
{
    QFile f(percorsoScript);
    if (!f.open(QIODevice::ReadOnly))
        throw Errore(NumeroErrore::FileNonTrovato, Origine, QStringLiteral("File non trovato: %1").arg(percorsoScript));
    QString script = QString::fromUtf8(f.readAll());
    // The name is looked at only when the placeholder occurs, so a script without it runs with the
    // default empty name.
    if (script.contains(QLatin1String("#NOMEDATABASE"))) {
        // Checked as an identifier: the name becomes part of the script's SQL.
        IdentificatoriSql::IdentificatoreSql(nomeDatabase);
        script.replace(QLatin1String("#NOMEDATABASE"), nomeDatabase);
    }
    return script;
}

void EsecutoreScript::esegui(const StringaConnessione &server, const QString &percorsoScript,
                             const QString &nomeDatabase)
{
    // leggi runs first, so an unreadable script fails before a client is started.
    eseguiTesto(server, leggi(percorsoScript, nomeDatabase));
}
