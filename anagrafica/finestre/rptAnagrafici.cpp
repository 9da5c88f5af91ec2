/*
 * Lays out the printed list of parties as a banded report. The constructor sets page and band
 * sizes, then places captions, fields and rules in the page header, the detail band and the page
 * footer; no data is read here. Fields are bound by column name, so the rows given to the report
 * must carry the names chosen for that kind of party. The kind decides the title and three of the
 * columns, while the selection affects the title alone.
 */
#include "rptAnagrafici.h"

#include <QDate>

namespace anagrafica {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;
// Short name for the conversion from twips, 1440 to the inch, so 567 is about 10 mm. The arguments
// are left, top, width and height.
constexpr auto twip = &ReportABande::rettangoloTwip;

Pagine::Carattere carattere(double punti = 8.25, bool grassetto = false)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

} // namespace

// The table has the selection as row and the kind as column, the reverse of the argument order.
// Kind 3 with selection 2 reads titoli[1][2], "Stampa Anagrafica Destinatari per Provincia".
QString rptAnagrafici::titoloDi(int tipo, int selezione)
{
    static const char *const titoli[3][3] = {
        {"Stampa Anagrafica Cliente", "Stampa Anagrafica Fornitore", "Stampa Anagrafica Destinatario"},
        {"Stampa Anagrafica Clienti per Provincia", "Stampa Anagrafica Fornitori per Provincia",
         "Stampa Anagrafica Destinatari per Provincia"},
        {"Stampa Anagrafica Clienti", "Stampa Anagrafica Fornitori", "Stampa Anagrafica Destinatari"},
    };
    // Must precede the lookup, which would otherwise read outside the table; values out of range
    // give an empty title.
    if (tipo < 1 || tipo > 3 || selezione < 1 || selezione > 3)
        return {};
    return QString::fromLatin1(titoli[selezione - 1][tipo - 1]);
}

rptAnagrafici::rptAnagrafici(int tipo, int selezione, const QString &intestazione, const QDate &data)
    : m_report(QStringLiteral("Anagrafici"))
{
    // 283 twips are about 5 mm, which leaves some 287 mm of the 297 mm width. The widest items end
    // at 57 + 15990 = 16047 twips, about 283 mm, and so fit.
    const double margine = ReportABande::mmDaTwip(283);
    m_report.formato = QSizeF(210, 297);
    m_report.orientamento = QPageLayout::Landscape;
    m_report.margini = QMarginsF(margine, margine, margine, margine);
    m_report.sezione(TS::IntestazioneReport).altezza = ReportABande::mmDaTwip(360);
    // 2835 twips are 50 mm. Line1 is drawn at this same height, on the lower edge of the header,
    // so the two numbers belong together.
    m_report.sezione(TS::IntestazionePagina).altezza = ReportABande::mmDaTwip(2835);
    m_report.sezione(TS::Dettaglio).altezza = ReportABande::mmDaTwip(570);
    m_report.sezione(TS::PiedePagina).altezza = ReportABande::mmDaTwip(1830);
    m_report.sezione(TS::PiedeReport).altezza = ReportABande::mmDaTwip(360);

    const Pagine::Carattere normale = carattere();
    const TS H = TS::IntestazionePagina;
    m_report.etichetta(H, QStringLiteral("lblInt1"), twip(57, 57, 3915, 283), intestazione, carattere(12, true));
    m_report.etichetta(H, QStringLiteral("lblTitolo"), twip(1701, 1361, 13050, 570), titoloDi(tipo, selezione),
                       carattere(20.25, true), Allineamento::Centro);
    m_report.riquadro(H, QStringLiteral("Shape1"), twip(57, 2665, 15987, 120));
    // The captions share the top 2381 and are at most 227 high, so they end at 2608, just above
    // Shape2's counterpart in the header, Shape1, at 2665.
    const struct {
        const char *nome;
        double sinistra, larghezza, altezza;
        const char *testo;
    } didascalie[] = {
        {"Label2", 113, 851, 227, "Codice"},       {"Label3", 1191, 1360, 225, "Ragione Sociale"},
        {"Label4", 3572, 1365, 225, "Indirizzo"},  {"Label5", 6293, 735, 225, "Località"},
        {"Label6", 7597, 735, 225, "Provincia"},   {"Label7", 8447, 975, 225, "Partita Iva"},
        {"Label8", 9978, 960, 225, "Telefono"},    {"Label9", 11509, 960, 225, "Fax"},
        {"Label10", 13436, 960, 225, "Email"},
    };
    for (const auto &d : didascalie)
        m_report.etichetta(H, QString::fromLatin1(d.nome), twip(d.sinistra, 2381, d.larghezza, d.altezza),
                           QString::fromUtf8(d.testo), normale);
    m_report.linea(H, QStringLiteral("Line1"), {ReportABande::mmDaTwip(57), ReportABande::mmDaTwip(2835)},
                   {ReportABande::mmDaTwip(57 + 15987), ReportABande::mmDaTwip(2835)});

    // The columns of the address, telephone and fax by kind.
    const char *indirizzo = tipo == 3 ? "DEINDI" : "Indirizzo";
    // These choices have no range check: a kind that is neither 1 nor 2 takes the consignee
    // columns, so callers must pass 1 to 3.
    const char *telefono = tipo == 1 ? "clTlf" : tipo == 2 ? "Telefono" : "DETLF";
    const char *fax = tipo == 1 ? "clFax" : tipo == 2 ? "Fax" : "DEFAX";
    const struct {
        const char *nome;
        double sinistra, larghezza, altezza;
        const char *colonna;
        Allineamento allineamento;
    } campi[] = {
        {"txt1", 170, 737, 397, "Codice", Allineamento::Sinistra},
        {"Txt2", 1077, 1984, 397, "RagioneSociale", Allineamento::Sinistra},
        {"Txt3", 3175, 2220, 390, indirizzo, Allineamento::Centro},
        {"Txt4", 5669, 1875, 390, "Localita", Allineamento::Centro},
        {"Txt5", 7767, 330, 397, "Provincia", Allineamento::Sinistra},
        {"Txt6", 8447, 1080, 397, "Iva", Allineamento::Sinistra},
        {"Txt7", 9865, 1350, 397, telefono, Allineamento::Sinistra},
        {"Txt8", 11282, 1370, 397, fax, Allineamento::Centro},
        {"Txt9", 12756, 2154, 397, "Email", Allineamento::Centro},
    };
    const TS D = TS::Dettaglio;
    // Fields start at 113 and are at most 397 high, ending at 510. That keeps them above the rule
    // at 567, which itself lies within the 570 of the band.
    for (const auto &c : campi)
        m_report.campo(D, QString::fromLatin1(c.nome), twip(c.sinistra, 113, c.larghezza, c.altezza),
                       QString::fromLatin1(c.colonna), QString(), normale, c.allineamento);
    m_report.linea(D, QStringLiteral("Line2"), {ReportABande::mmDaTwip(57), ReportABande::mmDaTwip(567)},
                   {ReportABande::mmDaTwip(57 + 15990), ReportABande::mmDaTwip(567)});

    const TS P = TS::PiedePagina;
    m_report.riquadro(P, QStringLiteral("Shape2"), twip(57, 57, 15987, 120));
    // The page marks stay in the text here, because page numbers are known only once the report is
    // paginated.
    m_report.etichetta(P, QStringLiteral("lblPagina"), twip(170, 284, 2835, 285), QStringLiteral("Pagina %p di %P"),
                       normale);
    // The date comes from the caller, not from the clock. An invalid QDate formats as an empty
    // string and leaves only the words before it.
    m_report.etichetta(P, QStringLiteral("lblDataStampa"), twip(12076, 283, 3960, 285),
                       QStringLiteral("Stampato il  ") + data.toString(QStringLiteral("dd/MM/yyyy")), normale,
                       Allineamento::Destra);
}

} // namespace anagrafica
