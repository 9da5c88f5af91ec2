#include "CatturaStampe.h"

#include <QProcess>

QString CatturaStampe::Lavoro::testo() const
{
    return testoPdf(pdf);
}

CatturaStampe::CatturaStampe() : m_precedente(ServizioStampa::installa(this))
{
}

CatturaStampe::~CatturaStampe()
{
    ServizioStampa::installa(m_precedente);
}

void CatturaStampe::ricevi(const Pagine::Documento &documento, const ServizioStampa::Lavoro &lavoro)
{
    const QString percorso = m_cartella.filePath(QStringLiteral("lavoro-%1.pdf").arg(m_lavori.size() + 1));
    ServizioStampa::salvaPdf(documento, percorso);
    m_lavori.push_back({documento, lavoro, percorso});
}

QString CatturaStampe::testoPdf(const QString &percorso)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
