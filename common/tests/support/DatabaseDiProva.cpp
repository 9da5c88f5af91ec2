#include "DatabaseDiProva.h"

#include "EsecutoreScript.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtGlobal>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

StringaConnessione serverDiProva()
{
    const QString porta = qEnvironmentVariable("KOLVEX_DB_PORT");
    if (porta.isEmpty())
        throw std::runtime_error("KOLVEX_DB_PORT is not set: run the suites through ./test");
    StringaConnessione s;
    s.server = qEnvironmentVariable("KOLVEX_DB_HOST", QStringLiteral("127.0.0.1"));
    s.porta = porta.toInt();
    s.utente = qEnvironmentVariable("KOLVEX_DB_USER", QStringLiteral("kolvex"));
    s.password = qEnvironmentVariable("KOLVEX_DB_PASSWORD");
    return s;
}

QString DatabaseDiProva::percorsoSorgenti(const QString &relativo)
{
    return QDir(QStringLiteral(KOLVEX_SORGENTI)).filePath(relativo);
}

DatabaseDiProva::DatabaseDiProva(const QString &scriptSchema)
{
    static std::atomic<int> contatore{0};
    m_nome = QStringLiteral("kolvext_%1_%2_%3")
                 .arg(::getpid())
                 .arg(contatore++)
                 .arg(QRandomGenerator::global()->bounded(1000000));
    EsecutoreScript::esegui(serverDiProva(), percorsoSorgenti(scriptSchema), m_nome);
}

DatabaseDiProva::DatabaseDiProva(bool conDatiDemo) : DatabaseDiProva(QStringLiteral("sql/kolvex.sql"))
{
    if (conDatiDemo)
        EsecutoreScript::esegui(serverDiProva(), percorsoSorgenti(QStringLiteral("sql/demo.sql")), m_nome);
}

DatabaseDiProva::~DatabaseDiProva()
{
    try {
        EsecutoreScript::eseguiTesto(serverDiProva(), QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(m_nome));
    } catch (...) {
        // The server goes away with the test run anyway.
    }
}

QString DatabaseDiProva::stringaConnessione() const
{
    StringaConnessione s = serverDiProva();
    s.database = m_nome;
    return s.componi();
}

std::unique_ptr<Connessione> DatabaseDiProva::connetti() const
{
    return std::make_unique<Connessione>(stringaConnessione());
}
