/*
 * Renders each intercepted print job to a PDF in a temporary folder and reads the words back with
 * pdftotext, so that tests can check what was printed and where. The constructor puts the object
 * in the print service's interceptor slot and the destructor puts the previous one back, so
 * captures must end in the reverse order of their creation. In between, ricevi fills the job list,
 * and the methods of each job run pdftotext again on its file, which lasts as long as the
 * capture's folder.
 */
#include "CatturaStampe.h"

#include "Disegno.h"
#include "Errore.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

QString CatturaStampe::Lavoro::testo() const
{
    return testoPdf(pdf);
}

// All the words must lie on the same page, each matched whole; their order is not compared. A text
// without words gives false, as does a PDF that could not be read.
bool CatturaStampe::Lavoro::interoNelRiquadro(const QString &testo, const QRectF &area) const
{
    // A glyph's box may pass its advance by a hair.
    const QRectF margine = area.adjusted(-0.2, -0.5, 0.2, 0.5);
    const std::vector<Parola> parole = paroleDelPdf(pdf);
    const QStringList attese = testo.split(u' ', Qt::SkipEmptyParts);
    const int pagine = parole.empty() ? 0 : parole.back().pagina + 1;
    for (int pagina = 0; pagina < pagine; ++pagina) {
        const auto dentro = [&](const QString &parola) {
            return std::any_of(parole.begin(), parole.end(), [&](const Parola &p) {
                return p.pagina == pagina && p.testo == parola && margine.contains(p.area);
            });
        };
        if (!attese.isEmpty() && std::all_of(attese.begin(), attese.end(), dentro))
            return true;
    }
    return false;
}

// The text is looked up by address, so `t` must be the element inside this job's own `documento`;
// an equal copy gives false.
bool CatturaStampe::Lavoro::interoDoveDisegnato(const Pagine::Testo &t) const
{
    const Pagine::Pagina *pagina = nullptr;
    for (const Pagine::Pagina &p : documento.pagine)
        for (const Pagine::Elemento &e : p.elementi)
            if (std::get_if<Pagine::Testo>(&e) == &t)
                pagina = &p;
    if (!pagina)
        return false;
    // Laid out as on the PDF writer of ServizioStampa::salvaPdf.
    QTemporaryDir cartella;
    QPdfWriter dispositivo(cartella.filePath(QStringLiteral("misure.pdf")));
    // The writer serves only for its font metrics and nothing is drawn on it. At 600 dpi a
    // millimetre is 600 / 25.4, about 23.6 units.
    dispositivo.setResolution(600);
    return interoNelRiquadro(t.testo,
                             Pagine::disponi(t, *pagina, &dispositivo, dispositivo.logicalDpiX() / 25.4).area);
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
    // A default printer removed under one of its names is missing under the other too; other names
    // match regardless of case and outer spaces.
    for (const QString &m : m_mancanti)
        if (ServizioStampa::ePredefinita(m) ? ServizioStampa::ePredefinita(nome)
                                            : m.trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void CatturaStampe::ricevi(const Pagine::Documento &documento, const ServizioStampa::Lavoro &lavoro)
{
    // Checked before anything is saved, so a refused job leaves neither a file nor an entry. Other
    // destinations are accepted whatever printer they name.
    if (lavoro.destinazione == ServizioStampa::Destinazione::Stampante && mancante(lavoro.stampanteRichiesta))
        throw ServizioStampa::stampanteMancante(lavoro.stampanteRichiesta);
    // Numbered from the list's size: after svuota the names start again from lavoro-1.pdf and
    // replace the earlier files.
    const QString percorso = m_cartella.filePath(QStringLiteral("lavoro-%1.pdf").arg(m_lavori.size() + 1));
    ServizioStampa::salvaPdf(documento, percorso);
    m_lavori.push_back({documento, lavoro, percorso});
}

QString CatturaStampe::testoPdf(const QString &percorso)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so a missing program gives an empty text.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

std::vector<CatturaStampe::Parola> CatturaStampe::paroleDelPdf(const QString &percorso)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression elemento(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double MmPerPunto = 25.4 / 72.0;
    std::vector<Parola> parole;
    // Each page tag comes before its words and raises the counter, so the first page is 0.
    int pagina = -1;
    for (auto i = elemento.globalMatch(html); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++pagina;
            continue;
        }
        // pdftotext gives points, 72 to the inch: an xMin of 72 becomes 25.4 mm.
        const QPointF da(m.captured(1).toDouble() * MmPerPunto, m.captured(2).toDouble() * MmPerPunto);
        const QPointF a(m.captured(3).toDouble() * MmPerPunto, m.captured(4).toDouble() * MmPerPunto);
        // The words come escaped as HTML; the conversion turns &amp;amp; back into a plain
        // ampersand.
        parole.push_back({pagina, QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), QRectF(da, a)});
    }
    return parole;
}
