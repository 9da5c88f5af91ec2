#include "ServerPrivato.h"
#include "db/Connessione.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

bool vivo(pid_t pid)
{
    const char s = ServerPrivato::stato(pid);
    return s != 0 && s != 'Z';
}

QByteArray nomeProcesso(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/comm").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// scripts/db-server trusts no PID file left by a server that is gone: when its
// PID names another live process, or none, `stop` signals nothing and `start`
// starts a server, which answers on its socket.
TEST(DbServer, FilePidDiUnServerFinito)
{
    ServerPrivato server;
    const pid_t primo = server.processo();
    EXPECT_EQ(nomeProcesso(primo), QByteArray("mariadbd"));
    server.arresta();
    EXPECT_FALSE(vivo(primo));

    QProcess sonno;
    sonno.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    ASSERT_TRUE(sonno.waitForStarted());
    const pid_t estraneo = pid_t(sonno.processId());
    // A PID no process has (above the kernel's largest).
    const pid_t nessuno = 4194304 + 1;

    for (const pid_t pid : {estraneo, nessuno}) {
        SCOPED_TRACE(pid);
        auto scriviFilePid = [&] {
            QFile f(server.filePid());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray::number(pid) + '\n');
        };
        scriviFilePid();
        server.arresta();
        EXPECT_TRUE(vivo(estraneo));

        scriviFilePid();
        server.riparti();
        const pid_t avviato = server.processo();
        EXPECT_NE(avviato, pid);
        EXPECT_EQ(nomeProcesso(avviato), QByteArray("mariadbd"));
        Connessione c(server.server().componi());
        EXPECT_EQ(c.scalare(QStringLiteral("SELECT 1")).intero(), 1);
        EXPECT_TRUE(vivo(estraneo));
        server.arresta();
        EXPECT_FALSE(vivo(avviato));
    }
    sonno.kill();
    sonno.waitForFinished();
}

} // namespace
