/*
 * Lays a banded report out in stages. The building helpers fill the sections, componi turns a
 * section and a row into elements placed from the band's corner, and genera stacks the bands on
 * pages, where metti moves them to page positions. How far a layout has got (the height reached,
 * the last row laid, whether the page is still empty) lives in locals of genera shared by its
 * lambdas, so a run leaves the report itself unchanged. Page numbers go in last, once the number
 * of pages is known.
 */
#include "ReportABande.h"

#include "Errore.h"
#include "Disegno.h"
#include "Formato.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

using Tipo = ReportABande::Controllo::Tipo;
using TipoSezione = ReportABande::TipoSezione;

// Only builds the error, the caller throws it; `cosa` brings its own article, so that one sentence
// fits both controls and sections.
Errore nonTrovato(const QString &cosa, const QString &nome)
{
    return Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Report"),
                  QStringLiteral("%1 \"%2\" non esiste nel report.").arg(cosa, nome));
}

// A field bound to no column is computed by its callback alone, also without a row.
QString testoDelCampo(const ReportABande::Controllo &c, const Recordset *riga)
{
    // Callbacks take the row by reference, so without a current row they get this empty recordset;
    // a callback that reads columns has to allow for it.
    static const Recordset nessunaRiga;
    const bool suRiga = riga && !riga->eof() && !riga->bof();
    if (c.campo.isEmpty())
        return c.formattatore ? c.formattatore(Valore(), suRiga ? *riga : nessunaRiga) : QString();
    // A field bound to a column prints nothing without a current row, and its callback is not
    // called either.
    if (!suRiga)
        return {};
    const Valore &v = riga->campo(c.campo);
    return c.formattatore ? c.formattatore(v, *riga) : Formato::applica(v, c.formato);
}

// The sum of a footer field's column over the group's rows (NULL counts as 0).
QString testoDellaSomma(const ReportABande::Controllo &c, const Recordset *riga, const Recordset *righeGruppo)
{
    Decimale totale;
    // Without group rows, or when the rows lack the column, the total keeps its start value and is
    // still formatted. A callback gets the total as its value and the band's own row, not the rows
    // summed.
    if (righeGruppo) {
        const int colonna = righeGruppo->indiceCampo(c.campo);
        for (const std::vector<Valore> &r : righeGruppo->righe())
            if (colonna >= 0 && !r[size_t(colonna)].nullo())
                totale = totale + r[size_t(colonna)].decimale();
    }
    static const Recordset nessunaRiga;
    return c.formattatore ? c.formattatore(Valore(totale), riga ? *riga : nessunaRiga)
                          : Formato::applica(Valore(totale), c.formato);
}

// One band of a section: its elements placed from the band's top-left corner
// and its height, grown for the fields that grow.
struct Banda {
    std::vector<Pagine::Elemento> elementi;
    double altezza = 0;
};

// The top edge of an element, where the band's growth moves it from.
double cimaDi(const Pagine::Elemento &e)
{
    return std::visit(
        [](const auto &el) {
            using T = std::decay_t<decltype(el)>;
            // A line may run upwards, with its end above its start, so the smaller of the two
            // heights is its top.
            if constexpr (std::is_same_v<T, Pagine::Linea>)
                return qMin(el.da.y(), el.a.y());
            else
                return el.area.top();
        },
        e);
}

void sposta(Pagine::Elemento &e, double dx, double dy)
{
    std::visit(
        [&](auto &el) {
            using T = std::decay_t<decltype(el)>;
            if constexpr (std::is_same_v<T, Pagine::Linea>) {
                el.da += QPointF(dx, dy);
                el.a += QPointF(dx, dy);
            } else {
                el.area.translate(dx, dy);
            }
        },
        e);
}

// A field that grew: where it ended as laid out, and by how much.
struct Crescita {
    // Measured as designed, from the band's top and before anything moved, because componi
    // compares them with elements it has not shifted yet.
    double cima;
    double fondo;
    double di;
};

// A field that grows pushes down what lies wholly below it, and a box around
// it grows with it; the band grows by what the last of them needs.
Banda componi(const ReportABande::Sezione &sezione, const Recordset *riga, const Recordset *righeGruppo = nullptr)
{
    // Works in two passes: the first puts each control where it was designed and notes the fields
    // whose text is too tall, the second moves and stretches the elements. They cannot be merged,
    // as a control may stand in the list before the field that pushes it down.
    Banda banda;
    banda.altezza = sezione.altezza;
    std::vector<Crescita> crescite;
    for (const ReportABande::Controllo &c : sezione.controlli) {
        switch (c.tipo) {
        case Tipo::Etichetta:
            banda.elementi.push_back(Pagine::Testo{c.nome, c.area, c.testo, c.carattere, c.allineamento, c.aCapo});
            break;
        case Tipo::Campo: {
            Pagine::Testo t{c.nome, c.area,
                            c.somma ? testoDellaSomma(c, riga, righeGruppo) : testoDelCampo(c, riga),
                            c.carattere, c.allineamento, c.aCapo || c.cresce};
            if (c.cresce) {
                // Measured while "%p" and "%P" are still in the text, since the numbers come after
                // the layout. A field of 5 mm whose text needs 9 notes a growth of 4; one that
                // needs 3 keeps its 5, as fields never shrink.
                const double serve = Pagine::altezzaACapo(t);
                if (serve > c.area.height())
                    crescite.push_back({c.area.top(), c.area.bottom(), serve - c.area.height()});
            }
            banda.elementi.push_back(std::move(t));
            break;
        }
        case Tipo::Linea:
            banda.elementi.push_back(Pagine::Linea{c.nome, c.area.topLeft(), c.area.bottomRight(), c.spessore});
            break;
        case Tipo::Riquadro:
            banda.elementi.push_back(Pagine::Riquadro{c.nome, c.area, c.spessore});
            break;
        case Tipo::Immagine:
            // A control without a picture leaves no element, so a missing logo file just leaves
            // its place blank.
            if (!c.immagine.isNull())
                banda.elementi.push_back(Pagine::Immagine{c.nome, c.area, c.immagine});
            break;
        case Tipo::CodiceBarre39: {
            QString dati = testoDelCampo(c, riga);
            // A barcode text written for a Code 39 font carries its start and stop asterisks.
            if (dati.size() >= 2 && dati.startsWith(u'*') && dati.endsWith(u'*'))
                dati = dati.mid(1, dati.size() - 2);
            // "*ABC*" has become "ABC" here; a bare "**" has become empty and, like a missing
            // value, draws no barcode.
            if (!dati.isEmpty())
                banda.elementi.push_back(Pagine::CodiceBarre39{c.nome, c.area, dati, c.carattere, true});
            break;
        }
        }
    }
    if (crescite.empty())
        return banda;
    // How far down what starts at `y` goes: the growths of the fields above it,
    // each counted after what pushed that field down in turn.
    std::function<double(double)> spinta = [&](double y) {
        // Takes the largest push, not the sum, so fields side by side do not add up, while stacked
        // ones do through the recursion. With A from 0 to 5 growing by 4 and B from 6 to 11
        // growing by 3, something at 12 gets 4 from A and spinta(6) + 3 = 7 from B, so it moves
        // down 7.
        double d = 0;
        for (const Crescita &g : crescite)
            if (g.fondo <= y + 1e-6)
                d = qMax(d, spinta(g.cima) + g.di);
        return d;
    };
    for (Pagine::Elemento &e : banda.elementi) {
        const double cima = cimaDi(e);
        // Taken from the designed top. The move itself comes last in the loop, because the tests
        // in between compare designed edges.
        double giu = spinta(cima);
        if (auto *t = std::get_if<Pagine::Testo>(&e)) {
            // The 1 added to both sides is there because qFuzzyCompare is of no use when a value
            // is 0, as the top of a field at the band's edge often is.
            for (const Crescita &g : crescite)
                if (qFuzzyCompare(t->area.top() + 1, g.cima + 1) && qFuzzyCompare(t->area.bottom() + 1, g.fondo + 1))
                    t->area.setHeight(t->area.height() + g.di);
        } else if (auto *r = std::get_if<Pagine::Riquadro>(&e)) {
            // A box stretches by what the lowest growth inside it needs, less what the box itself
            // already moves down. Around A and B of the example above, a box from 0 to 12 does not
            // move and grows by 7. One that starts at 5.5 and holds only B moves down 4 and grows
            // by 7 - 4 = 3.
            double allunga = 0;
            for (const Crescita &g : crescite)
                if (r->area.top() <= g.cima + 1e-6 && r->area.bottom() >= g.fondo - 1e-6)
                    allunga = qMax(allunga, spinta(g.cima) + g.di - giu);
            r->area.setHeight(r->area.height() + allunga);
        }
        sposta(e, 0, giu);
    }
    // In the same example a band designed 15 high becomes 15 + 7 = 22. The space designed below
    // the last field is thus kept.
    for (const Crescita &g : crescite)
        banda.altezza = qMax(banda.altezza, sezione.altezza + spinta(g.cima) + g.di);
    return banda;
}

// Places a band on the page at (x, y).
void metti(Pagine::Pagina &pagina, Banda banda, double x, double y)
{
    // The band comes by value because its elements are shifted and then moved into the page; order
    // is kept, so later controls are drawn over earlier ones.
    for (Pagine::Elemento &e : banda.elementi) {
        sposta(e, x, y);
        pagina.elementi.push_back(std::move(e));
    }
}

// Runs once all pages exist, since "%P" needs their final number. The replacement respects letter
// case, which is what keeps "%p" and "%P" apart; it covers the texts of all bands, not just
// headers and footers.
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

// The reference points into the section's vector: adding another control to the same section may
// move the elements and leave it dangling.
ReportABande::Controllo &ReportABande::Sezione::controllo(const QString &n)
{
    for (Controllo &c : controlli)
        if (c.nome.compare(n, Qt::CaseInsensitive) == 0)
            return c;
    throw nonTrovato(QStringLiteral("Il controllo"), n);
}

// Lets a caller ask for an optional control without having to catch the error controllo throws.
bool ReportABande::Sezione::haControllo(const QString &n) const
{
    return std::any_of(controlli.begin(), controlli.end(),
                       [&](const Controllo &c) { return c.nome.compare(n, Qt::CaseInsensitive) == 0; });
}

// Each name sits at the index of its enumerator, and the search by name relies on these strings. A
// new TipoSezione needs a name here and a larger m_sezioni.
ReportABande::ReportABande(QString t) : titolo(std::move(t))
{
    m_sezioni[size_t(TipoSezione::IntestazioneReport)].nome = QStringLiteral("IntestazioneReport");
    m_sezioni[size_t(TipoSezione::IntestazionePagina)].nome = QStringLiteral("IntestazionePagina");
    m_sezioni[size_t(TipoSezione::IntestazioneGruppo)].nome = QStringLiteral("IntestazioneGruppo");
    m_sezioni[size_t(TipoSezione::Dettaglio)].nome = QStringLiteral("Dettaglio");
    m_sezioni[size_t(TipoSezione::PiedeGruppo)].nome = QStringLiteral("PiedeGruppo");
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

void ReportABande::caricaImmagine(const QString &nomeSezione, const QString &nome, const QString &percorso)
{
    // Stays null when the path is empty or names no file. The assignment at the end then clears a
    // picture loaded earlier, and an unknown section or control still raises its error. A file
    // that cannot be decoded throws before the control is touched.
    QImage immagine;
    if (!percorso.isEmpty() && QFileInfo(percorso).isFile()) {
        immagine = QImageReader(percorso).read();
        if (immagine.isNull())
            throw Errore(NumeroErrore::ImmagineNonValida, QStringLiteral("Intestazione"),
                         QStringLiteral("Immagine non valida: \"%1\".").arg(percorso));
    }
    sezione(nomeSezione).controllo(nome).immagine = immagine;
}

// The helpers pass through here; the reference they return is good for setting further properties
// at once, but not after the next control is added to that section.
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
    // Keeps the two ends as they are, so width or height may be negative for a line running left
    // or up. Normalising the rectangle would swap ends and change the slope.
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
    // The data goes through testoDelCampo like that of a field, so a callback or format set on the
    // returned control also decides what is encoded.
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
    // Has to come before the copies below: the master row is the row on which `testata` stands.
    dati.primo();
    return genera(std::vector<Gruppo>{{dati, dati}});
}

Pagine::Documento ReportABande::genera(const std::vector<Gruppo> &gruppi) const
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
    const Sezione &intestazioneGruppo = sezione(TipoSezione::IntestazioneGruppo);
    const Sezione &dettaglio = sezione(TipoSezione::Dettaglio);
    const Sezione &piedeGruppo = sezione(TipoSezione::PiedeGruppo);
    const Sezione &piedePagina = sezione(TipoSezione::PiedePagina);
    const Sezione &piedeReport = sezione(TipoSezione::PiedeReport);
    auto altezza = [](const Sezione &s) { return s.visibile ? s.altezza : 0.0; };
    // The room for the page footer is kept free on each page, whether or not its text turns out
    // empty; a hidden footer gives its height back to the rows.
    const double limite = fondo - altezza(piedePagina);

    QElapsedTimer orologio;
    orologio.start();
    // Works in whole seconds. Cancelling leaves by exception, so the pages laid so far are dropped
    // and no partial document reaches the caller.
    auto controllaDurata = [&] {
        if (durata && durata(int(orologio.elapsed() / 1000)))
            throw Errore(StampaAnnullata, QStringLiteral("Report"), QStringLiteral("Stampa annullata."));
    };

    // The first row of all, and the row the page footer reads: the last one laid on its page.
    static const Recordset nessuna;
    // Groups with neither rows nor master are passed over. A group with a master but no details
    // offers its master row, so the headers still have something to read.
    const Recordset *primaRiga = &nessuna;
    for (const Gruppo &g : gruppi)
        if (!g.righe.vuoto() || !g.testata.vuoto()) {
            primaRiga = g.righe.vuoto() ? &g.testata : &g.righe;
            break;
        }
    // A copy, because moving to the first row would change the caller's groups. ultimaRiga starts
    // from it too, so that a page closed before any detail row has a row for its footer.
    Recordset prima = *primaRiga;
    prima.primo();
    Recordset ultimaRiga = prima;
    double y = cima;
    bool paginaVuota = true;  // nothing laid on the page below its header yet
    // Writes to the last page of the document, so it must run before apriPagina adds the next one.
    auto chiudiPagina = [&] {
        if (piedePagina.visibile)
            metti(documento.pagine.back(), componi(piedePagina, &ultimaRiga), x, limite);
    };
    // `riga` is the row of the band that did not fit, hence the first one on the new page, and the
    // page header reads it.
    auto apriPagina = [&](const Recordset *riga) {
        documento.pagine.emplace_back();
        y = cima;
        paginaVuota = true;
        if (intestazionePagina.visibile) {
            metti(documento.pagine.back(), componi(intestazionePagina, riga), x, y);
            y += intestazionePagina.altezza;
        }
    };
    // Lays a band, on a new page when it does not fit (or when it asks for one).
    auto posa = [&](const Sezione &s, const Recordset *riga, const Recordset *righeGruppo = nullptr) {
        if (!s.visibile)
            return;
        // Composed before the fit is tested, as only then is the grown height known; the band does
        // not depend on the page, so it is used unchanged after a break.
        Banda banda = componi(s, riga, righeGruppo);
        // With a limite of 277 and y at 27, five bands of 50 end exactly at 277 and fit, thanks to
        // the small tolerance for rounding; the sixth opens a page. The test on paginaVuota stops
        // a band taller than the page from opening pages forever: it is laid on the empty page and
        // runs over the edge.
        if ((s.nuovaPagina || y + banda.altezza > limite + 1e-6) && !paginaVuota) {
            chiudiPagina();
            apriPagina(riga);
        }
        const double h = banda.altezza;
        metti(documento.pagine.back(), std::move(banda), x, y);
        y += h;
        paginaVuota = false;
    };

    // The first page is not opened with apriPagina because here the report header comes above the
    // page header.
    documento.pagine.emplace_back();
    if (intestazioneReport.visibile) {
        metti(documento.pagine.back(), componi(intestazioneReport, &prima), x, y);
        y += intestazioneReport.altezza;
        // A report header with some height counts as content, so a first group that asks for a new
        // page leaves it alone on page one; with no height, that group stays on the first page.
        paginaVuota = intestazioneReport.altezza <= 0;
    }
    if (intestazionePagina.visibile) {
        metti(documento.pagine.back(), componi(intestazionePagina, &prima), x, y);
        y += intestazionePagina.altezza;
    }
    for (const Gruppo &g : gruppi) {
        posa(intestazioneGruppo, &g.testata);
        Recordset righe = g.righe;
        for (righe.primo(); !righe.eof(); righe.successivo()) {
            posa(dettaglio, &righe);
            // Updated only after the row is laid. If posa breaks the page, the footer of the page
            // being closed must still read the previous row.
            ultimaRiga = righe;
            controllaDurata();
        }
        // Reads the master row for plain fields and g.righe for the sums; the loop moved a copy,
        // so g.righe is as the caller gave it.
        posa(piedeGruppo, &g.testata, &g.righe);
    }
    if (piedeReport.visibile)
        posa(piedeReport, &ultimaRiga);
    // The last page has had no break to close it, so its footer is added here, after the report
    // footer.
    chiudiPagina();
    numeraPagine(documento);
    return documento;
}

std::vector<ReportABande::Gruppo> ReportABande::relaziona(const Recordset &testate, const Recordset &dettagli,
                                                          const QStringList &chiaviTestata,
                                                          const QStringList &chiaviDettaglio)
{
    if (chiaviTestata.size() != chiaviDettaglio.size())
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Report"),
                     QStringLiteral("Le colonne della relazione non si corrispondono."));
    // The parts stay a list instead of being joined, so that "a" with "bc" does not match "ab"
    // with "c".
    const auto chiave = [](const Recordset &r, int riga, const QStringList &colonne) {
        QStringList parti;
        for (const QString &c : colonne)
            parti << r.valore(riga, c).testo().toCaseFolded();
        return parti;
    };
    std::vector<Gruppo> gruppi;
    // Every master row yields a group, also without details. Details that match no master are left
    // out, and masters with equal keys each get their own copy of the rows. With no key columns at
    // all, every detail goes to every master.
    for (int t = 0; t < testate.conteggio(); ++t) {
        const QStringList cercata = chiave(testate, t, chiaviTestata);
        std::vector<std::vector<Valore>> righe;
        for (int d = 0; d < dettagli.conteggio(); ++d)
            if (chiave(dettagli, d, chiaviDettaglio) == cercata)
                righe.push_back(dettagli.riga(d));
        // Each group gets its own copy of the master recordset, standing on row t, because the
        // bands read the current row.
        Recordset testata = testate;
        testata.vaiA(t);
        gruppi.push_back({std::move(testata), Recordset(dettagli.nomiCampi(), std::move(righe))});
    }
    return gruppi;
}

bool AvvisoDurata::daChiedere(int secondi)
{
    // Readings of 19, 20, 25 and 40 answer no, yes, no, yes. The next 20 seconds run from the
    // reading that asked: after a yes at 47 the next comes at 67. A reading of 5 then starts the
    // count again from 0.
    if (secondi < m_ultimo)
        m_ultimo = 0;
    if (secondi >= m_ultimo + 20) {
        m_ultimo = secondi;
        return true;
    }
    return false;
}
