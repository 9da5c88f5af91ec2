#include "ReportABande.h"

#include "Errore.h"
#include "Formato.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

using Tipo = ReportABande::Controllo::Tipo;
using TipoSezione = ReportABande::TipoSezione;

Errore nonTrovato(const QString &cosa, const QString &nome)
{
    return Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Report"),
                  QStringLiteral("%1 \"%2\" non esiste nel report.").arg(cosa, nome));
}

// A field bound to no column is computed by its callback alone, also without a row.
QString testoDelCampo(const ReportABande::Controllo &c, const Recordset *riga)
{
    static const Recordset nessunaRiga;
    const bool suRiga = riga && !riga->eof() && !riga->bof();
    if (c.campo.isEmpty())
        return c.formattatore ? c.formattatore(Valore(), suRiga ? *riga : nessunaRiga) : QString();
    if (!suRiga)
        return {};
    const Valore &v = riga->campo(c.campo);
    return c.formattatore ? c.formattatore(v, *riga) : Formato::applica(v, c.formato);
}

// Places one band of the section at `y` on the page.
void posa(Pagine::Pagina &pagina, const ReportABande::Sezione &sezione, double x, double y, const Recordset *riga)
{
    for (const ReportABande::Controllo &c : sezione.controlli) {
        const QRectF area = c.area.translated(x, y);
        switch (c.tipo) {
        case Tipo::Etichetta:
            pagina.elementi.push_back(Pagine::Testo{c.nome, area, c.testo, c.carattere, c.allineamento, c.aCapo});
            break;
        case Tipo::Campo:
            pagina.elementi.push_back(
                Pagine::Testo{c.nome, area, testoDelCampo(c, riga), c.carattere, c.allineamento, c.aCapo});
            break;
        case Tipo::Linea:
            pagina.elementi.push_back(Pagine::Linea{c.nome, area.topLeft(), area.bottomRight(), c.spessore});
            break;
        case Tipo::Riquadro:
            pagina.elementi.push_back(Pagine::Riquadro{c.nome, area, c.spessore});
            break;
        case Tipo::Immagine:
            if (!c.immagine.isNull())
                pagina.elementi.push_back(Pagine::Immagine{c.nome, area, c.immagine});
            break;
        case Tipo::CodiceBarre39: {
            QString dati = testoDelCampo(c, riga);
            // A barcode text written for a Code 39 font carries its start and stop asterisks.
            if (dati.size() >= 2 && dati.startsWith(u'*') && dati.endsWith(u'*'))
                dati = dati.mid(1, dati.size() - 2);
            if (!dati.isEmpty())
                pagina.elementi.push_back(Pagine::CodiceBarre39{c.nome, area, dati, c.carattere, true});
            break;
        }
        }
    }
}

void numeraPagine(Pagine::Documento &documento)
{
    const QString totale = QString::number(documento.pagine.size());
    int numero = 0;
    for (Pagine::Pagina &pagina : documento.pagine) {
        const QString questa = QString::number(++numero);
        for (Pagine::Elemento &e : pagina.elementi)
            if (auto t = std::get_if<Pagine::Testo>(&e))
                t->testo.replace(QStringLiteral("%p"), questa).replace(QStringLiteral("%P"), totale);
    }
}

} // namespace

ReportABande::Controllo &ReportABande::Sezione::controllo(const QString &n)
{
    for (Controllo &c : controlli)
        if (c.nome.compare(n, Qt::CaseInsensitive) == 0)
            return c;
    throw nonTrovato(QStringLiteral("Il controllo"), n);
}

bool ReportABande::Sezione::haControllo(const QString &n) const
{
    return std::any_of(controlli.begin(), controlli.end(),
                       [&](const Controllo &c) { return c.nome.compare(n, Qt::CaseInsensitive) == 0; });
}

ReportABande::ReportABande(QString t) : titolo(std::move(t))
{
    m_sezioni[size_t(TipoSezione::IntestazioneReport)].nome = QStringLiteral("IntestazioneReport");
    m_sezioni[size_t(TipoSezione::IntestazionePagina)].nome = QStringLiteral("IntestazionePagina");
    m_sezioni[size_t(TipoSezione::Dettaglio)].nome = QStringLiteral("Dettaglio");
    m_sezioni[size_t(TipoSezione::PiedePagina)].nome = QStringLiteral("PiedePagina");
    m_sezioni[size_t(TipoSezione::PiedeReport)].nome = QStringLiteral("PiedeReport");
}

ReportABande::Sezione &ReportABande::sezione(const QString &nome)
{
    for (Sezione &s : m_sezioni)
        if (s.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return s;
    throw nonTrovato(QStringLiteral("La sezione"), nome);
}

ReportABande::Controllo &ReportABande::aggiungi(TipoSezione s, Controllo c)
{
    return sezione(s).controlli.emplace_back(std::move(c));
}

ReportABande::Controllo &ReportABande::etichetta(TipoSezione s, const QString &nome, const QRectF &area,
                                                 const QString &testo, const Pagine::Carattere &carattere,
                                                 Pagine::Allineamento allineamento)
{
    Controllo c;
    c.tipo = Tipo::Etichetta;
    c.nome = nome;
    c.area = area;
    c.testo = testo;
    c.carattere = carattere;
    c.allineamento = allineamento;
    return aggiungi(s, std::move(c));
}

ReportABande::Controllo &ReportABande::campo(TipoSezione s, const QString &nome, const QRectF &area,
                                             const QString &campo, const QString &formato,
                                             const Pagine::Carattere &carattere, Pagine::Allineamento allineamento)
{
    Controllo c;
    c.tipo = Tipo::Campo;
    c.nome = nome;
    c.area = area;
    c.campo = campo;
    c.formato = formato;
    c.carattere = carattere;
    c.allineamento = allineamento;
    return aggiungi(s, std::move(c));
}

ReportABande::Controllo &ReportABande::linea(TipoSezione s, const QString &nome, QPointF da, QPointF a,
                                             double spessore)
{
    Controllo c;
    c.tipo = Tipo::Linea;
    c.nome = nome;
    c.area = QRectF(da, a);
    c.spessore = spessore;
    return aggiungi(s, std::move(c));
}

ReportABande::Controllo &ReportABande::riquadro(TipoSezione s, const QString &nome, const QRectF &area,
                                                double spessore)
{
    Controllo c;
    c.tipo = Tipo::Riquadro;
    c.nome = nome;
    c.area = area;
    c.spessore = spessore;
    return aggiungi(s, std::move(c));
}

ReportABande::Controllo &ReportABande::immagine(TipoSezione s, const QString &nome, const QRectF &area)
{
    Controllo c;
    c.tipo = Tipo::Immagine;
    c.nome = nome;
    c.area = area;
    return aggiungi(s, std::move(c));
}

ReportABande::Controllo &ReportABande::codiceBarre39(TipoSezione s, const QString &nome, const QRectF &area,
                                                     const QString &campo, const Pagine::Carattere &carattere)
{
    Controllo c;
    c.tipo = Tipo::CodiceBarre39;
    c.nome = nome;
    c.area = area;
    c.campo = campo;
    c.carattere = carattere;
    return aggiungi(s, std::move(c));
}

Pagine::Documento ReportABande::genera(Recordset dati) const
{
    Pagine::Documento documento;
    documento.titolo = titolo;
    documento.formato = formato;
    documento.orientamento = orientamento;
    const QSizeF foglio = documento.dimensioniPagina();
    const double x = margini.left();
    const double cima = margini.top();
    const double fondo = foglio.height() - margini.bottom();

    const Sezione &intestazioneReport = sezione(TipoSezione::IntestazioneReport);
    const Sezione &intestazionePagina = sezione(TipoSezione::IntestazionePagina);
    const Sezione &dettaglio = sezione(TipoSezione::Dettaglio);
    const Sezione &piedePagina = sezione(TipoSezione::PiedePagina);
    const Sezione &piedeReport = sezione(TipoSezione::PiedeReport);
    auto altezza = [](const Sezione &s) { return s.visibile ? s.altezza : 0.0; };
    const double limite = fondo - altezza(piedePagina);

    QElapsedTimer orologio;
    orologio.start();
    auto controllaDurata = [&] {
        if (durata && durata(int(orologio.elapsed() / 1000)))
            throw Errore(StampaAnnullata, QStringLiteral("Report"), QStringLiteral("Stampa annullata."));
    };

    // The row the page footer reads: the last one laid on its page.
    Recordset ultimaRiga = dati;
    dati.primo();
    double y = cima;
    auto chiudiPagina = [&] {
        if (piedePagina.visibile)
            posa(documento.pagine.back(), piedePagina, x, limite, &ultimaRiga);
    };
    auto apriPagina = [&](const Recordset *riga) {
        documento.pagine.emplace_back();
        y = cima;
        if (intestazionePagina.visibile) {
            posa(documento.pagine.back(), intestazionePagina, x, y, riga);
            y += intestazionePagina.altezza;
        }
    };
    auto spazio = [&](double h, const Recordset *riga) {
        if (y + h > limite + 1e-6 && y > cima + altezza(intestazionePagina) + 1e-6) {
            chiudiPagina();
            apriPagina(riga);
        }
    };

    documento.pagine.emplace_back();
    if (intestazioneReport.visibile) {
        posa(documento.pagine.back(), intestazioneReport, x, y, &dati);
        y += intestazioneReport.altezza;
    }
    if (intestazionePagina.visibile) {
        posa(documento.pagine.back(), intestazionePagina, x, y, &dati);
        y += intestazionePagina.altezza;
    }
    ultimaRiga.primo();
    if (dettaglio.visibile) {
        for (dati.primo(); !dati.eof(); dati.successivo()) {
            spazio(dettaglio.altezza, &dati);
            ultimaRiga.vaiA(dati.posizione());
            posa(documento.pagine.back(), dettaglio, x, y, &dati);
            y += dettaglio.altezza;
            controllaDurata();
        }
    }
    if (piedeReport.visibile) {
        spazio(piedeReport.altezza, &ultimaRiga);
        posa(documento.pagine.back(), piedeReport, x, y, &ultimaRiga);
    }
    chiudiPagina();
    numeraPagine(documento);
    return documento;
}

bool AvvisoDurata::daChiedere(int secondi)
{
    if (secondi < m_ultimo)
        m_ultimo = 0;
    if (secondi >= m_ultimo + 20) {
        m_ultimo = secondi;
        return true;
    }
    return false;
}
