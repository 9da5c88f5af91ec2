/*
 * Lays out a pickup order in the constructor: a page header for the logo and headings, then one
 * tall detail band of captions, fields, frames and ruled lines. Local helpers fix the height and
 * font, so the calls below give little more than positions and columns. Some fields have callbacks
 * that run while the rows are laid out. Two of them store the sender's postcode and town in
 * members, which a third joins with the province, so their order matters; the others blank out
 * zero quantities.
 */
#include "rptRitiri.h"

#include "Formato.h"

namespace stampe {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;

Pagine::Carattere carattere(bool grassetto = false, double punti = 8.25)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

const Pagine::Carattere Didascalia = carattere(true);
const Pagine::Carattere Valore_ = carattere();

// A count or measure: blank when exactly 0, else as stored (12.5 kg as "12,5").
QString nonZero(const Valore &v)
{
    if (v.nullo())
        return {};
    // decimale() is asked of whole and decimal values only, so a text value "0" is not blanked and
    // prints as stored.
    if ((v.eIntero() || v.eDecimale()) && v.decimale().zero())
        return {};
    return Formato::comeMemorizzato(v);
}

} // namespace

rptRitiri::rptRitiri() : m_report(QStringLiteral("Ritiri"))
{
    m_report.formato = QSizeF(210, 297);
    m_report.margini = QMarginsF(9, 10, 9, 10);
    m_report.sezione(TS::IntestazioneReport).visibile = false;
    m_report.sezione(TS::PiedeReport).visibile = false;
    m_report.sezione(TS::IntestazionePagina).altezza = 20.1;
    m_report.sezione(TS::PiedePagina).altezza = 6.3;
    ReportABande::Sezione &dettaglio = m_report.sezione(TS::Dettaglio);
    // The height gives one pickup a page: 297 less 20 of margins, 20.1 of header and 6.3 of footer
    // leaves 250.6 mm, which holds one band of 210.3 but not two.
    dettaglio.altezza = 210.3;

    const TS H = TS::IntestazionePagina;
    m_report.immagine(H, QStringLiteral("Logo"), {0, 0, 60, 20});
    const double tops[] = {0.7, 5.3, 10, 14.7};
    for (int i = 0; i < 4; ++i)
        m_report.etichetta(H, QStringLiteral("lblLogo%1").arg(i + 1), {61, tops[i], 67, 4.6}, QString(),
                           i == 0 ? carattere(true, 9.75) : Valore_);

    const TS D = TS::Dettaglio;
    const auto etichetta = [&](double l, double t, double w, const char *testo) {
        m_report.etichetta(D, QString(), {l, t, w, 4}, QString::fromUtf8(testo), Didascalia);
    };
    // An empty name means that the control is called after its column, as with LENRLV. The
    // reference returned lets the caller attach a formatter or set wrapping on the control in the
    // report.
    const auto campo = [&](double l, double t, double w, const char *colonna, Allineamento a = Allineamento::Sinistra,
                           const char *nome = "", const QString &formato = {}) -> ReportABande::Controllo & {
        return m_report.campo(D, QString::fromLatin1(*nome ? nome : colonna), {l, t, w, 4},
                              QString::fromLatin1(colonna), formato, Valore_, a);
    };
    const auto linea = [&](double x1, double y, double x2) { m_report.linea(D, QString(), {x1, y}, {x2, y}); };

    // The postcode and town are remembered before the line that prints them with the province.
    campo(2, 2, 20, "LECAPO", Allineamento::Sinistra, "txtCapMitt").formattatore =
        [this](const Valore &v, const Recordset &) {
            // The value is kept and an empty text returned, so nothing shows at this position. The
            // callbacks hold `this`: the object must stay where it was built for as long as its
            // report is in use.
            m_capMittente = v.testo();
            return QString();
        };
    campo(24, 2, 40, "LELOCO", Allineamento::Sinistra, "txtIndirizzoMitt").formattatore =
        [this](const Valore &v, const Recordset &) {
            m_localitaMittente = v.testo();
            return QString();
        };

    m_report.riquadro(D, QString(), {118, 0, 72, 17});
    etichetta(124, 4, 26, "Ordine Ritiro N.:");
    campo(150, 4, 38, "LENRLV");
    etichetta(124, 10, 26, "Data :");
    campo(150, 10, 38, "LEDTLV", Allineamento::Sinistra, "", QStringLiteral("dd/MM/yyyy"));
    m_report.riquadro(D, QString(), {2, 12, 72, 24});
    etichetta(4, 14, 20, "Presso :");
    campo(4, 19, 66, "LEDESO");
    campo(4, 24, 66, "LEINDO");
    campo(4, 29, 66, "LEPROC", Allineamento::Sinistra, "txtProvMitt").formattatore =
        [this](const Valore &v, const Recordset &) {
            // With "20100", "MILANO" and "MI" this prints "20100  MILANO  MI". It relies on the
            // two callbacks above having run for the same row; otherwise the previous pickup's
            // postcode and town would appear here.
            return m_capMittente + QStringLiteral("  ") + m_localitaMittente + QStringLiteral("  ") + v.testo();
        };
    m_report.riquadro(D, QString(), {118, 20, 72, 16});
    etichetta(124, 23, 26, "Rif. Mitt.:");
    campo(150, 23, 38, "LERIFE");
    etichetta(124, 29, 26, "Data :");
    campo(150, 29, 38, "LERIFD", Allineamento::Sinistra, "", QStringLiteral("dd/MM/yyyy"));
    linea(0, 38, 192);
    etichetta(4, 40, 16, "Vettore :");
    campo(20, 40, 14, "LECDVE", Allineamento::Destra);
    campo(36, 40, 62, "VettRagSoc");
    linea(0, 46, 192);
    etichetta(4, 48, 42, "Ordine di ritiro per conto :");
    campo(46, 48, 12, "LECODI", Allineamento::Destra);
    campo(60, 48, 64, "MittRag");
    etichetta(4, 55, 60, "Per il seguente trasporto :");
    // Each entry holds the caption's left edge and text, then the value's left edge, column and
    // control name. The two edges differ because values are right-aligned in a 20 mm box: the
    // parcels' caption starts at 6, while their figure ends at 4 + 20 = 24.
    const struct {
        double didascalia;
        const char *testo;
        double valore;
        const char *colonna;
        const char *nome;
    } quantita[] = {
        {6, "Numero colli :", 4, "LECOLL", "txtColli"},      {34, "Peso in Kg. :", 30, "LEPESO", "txtPeso"},
        {64, "Volume:", 62, "LEVOLU", "txtVolume"},          {88, "Pallett :", 86, "LEPALL", "txtPallett"},
        {104, "Capi Appesi :", 108, "LECAAP", "txtCapiApp"}, {128, "Capi distesi :", 132, "LECADI", "txtCapiDist"},
        {158, "Paia :", 154, "LEPAIA", "txtPaia"},
    };
    for (const auto &q : quantita) {
        etichetta(q.didascalia, 65, 24, q.testo);
        campo(q.valore, 70, 20, q.colonna, Allineamento::Destra, q.nome).formattatore =
            [](const Valore &v, const Recordset &) { return nonZero(v); };
    }
    etichetta(6, 79, 22, "Destinatario :");
    campo(28, 79, 64, "LEDEST");
    etichetta(10, 85, 18, "Indirizzo :");
    campo(28, 85, 100, "LEINDD");
    etichetta(4, 91, 24, "Destinazione:");
    campo(28, 91, 100, "LELOCD");
    etichetta(16, 100, 12, "Note :");
    campo(28, 100, 144, "LENOTE").aCapo = true;
    linea(0, 107, 192);
    linea(0, 140, 192);
    // From here down no column is bound: the captions and lines leave room to write by hand.
    etichetta(6, 146, 34, "Ritiro effettuato il :");
    linea(34, 150, 80);
    etichetta(96, 146, 24, "FIRMA CLIENTE :");
    linea(120, 150, 188);
    // The frame ends at 161 + 47 = 208 mm, just inside the band's 210.3, so anything added below
    // it needs a taller band, which must still fit the page.
    m_report.riquadro(D, QString(), {4, 161, 190, 47});
    etichetta(6, 162, 80, "Motivazione eventuale mancato ritiro :");
    etichetta(6, 169, 10, "Data :");
    linea(16, 173, 60);
    for (double y : {180, 187, 194})
        linea(6, y, 188);
    etichetta(6, 199, 26, "FIRMA CORRIERE:");
    linea(32, 203, 90);
    etichetta(96, 199, 24, "FIRMA CLIENTE :");
    linea(120, 203, 188);
}

} // namespace stampe
