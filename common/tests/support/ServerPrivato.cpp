#include "ServerPrivato.h"

#include "DatabaseDiProva.h"

#include <QFile>
#include <QProcess>
#include <QUuid>
#include <stdexcept>

namespace {

QString cartellaServer(const QTemporaryDir &d)
{
    return d.filePath(QStringLiteral("db"));
}

} // namespace

ServerPrivato::ServerPrivato() : m_password(QUuid::createUuid().toString(QUuid::Id128))
{
    if (!m_cartella.isValid())
        throw std::runtime_error("ServerPrivato: cartella temporanea non creata");
    dbServer({QStringLiteral("--prove"), QStringLiteral("start"), cartellaServer(m_cartella)});
    leggiAmbiente();
    dbServer({QStringLiteral("utente"), cartellaServer(m_cartella), serverDiProva().utente},
             m_password.toUtf8() + '\n');
}

ServerPrivato::~ServerPrivato()
{
    try {
        dbServer({QStringLiteral("stop"), cartellaServer(m_cartella)});
    } catch (...) {
        // Nothing more to do: the folder goes with the object.
    }
}

StringaConnessione ServerPrivato::server() const
{
    StringaConnessione s = serverDiProva();
    s.server = QStringLiteral("127.0.0.1");
    s.porta = m_porta;
    s.password = m_password;
    return s;
}

void ServerPrivato::riavvia()
{
    dbServer({QStringLiteral("stop"), cartellaServer(m_cartella)});
    dbServer({QStringLiteral("--prove"), QStringLiteral("start"), cartellaServer(m_cartella), QString::number(m_porta)});
}

void ServerPrivato::dbServer(const QStringList &argomenti, const QByteArray &ingresso)
{
    QProcess p;
    p.start(DatabaseDiProva::percorsoSorgenti(QStringLiteral("scripts/db-server")), argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("db-server " + argomenti.join(u' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
}

void ServerPrivato::leggiAmbiente()
{
    QFile env(cartellaServer(m_cartella) + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        throw std::runtime_error("ServerPrivato: manca il file env del server");
    for (const QByteArray &riga : env.readAll().split('\n'))
        if (riga.startsWith("KOLVEX_DB_PORT="))
            m_porta = riga.mid(int(qstrlen("KOLVEX_DB_PORT="))).toInt();
    if (m_porta <= 0)
        throw std::runtime_error("ServerPrivato: porta del server sconosciuta");
}
