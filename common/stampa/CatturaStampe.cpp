#include "CatturaStampe.h"

#include "Errore.h"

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

bool CatturaStampe::mancante(const QString &nome) const
{
    for (const QString &m : m_mancanti)
        if (ServizioStampa::ePredefinita(m) ? ServizioStampa::ePredefinita(nome)
                                            : m.trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void CatturaStampe::ricevi(const Pagine::Documento &documento, const ServizioStampa::Lavoro &lavoro)
{
    if (lavoro.destinazione == ServizioStampa::Destinazione::Stampante && mancante(lavoro.stampanteRichiesta))
        throw ServizioStampa::stampanteMancante(lavoro.stampanteRichiesta);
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
