/*
 * Lays out and prints the tariff sheet of one party. The rptTariffa constructor builds the fixed
 * layout: general conditions in the group header, one two-line row per zone in the detail.
 * StampaTariffario reads conditions and zones, fills the labels the constructor left empty,
 * relates the two recordsets by their keys and passes the generated document to EventiReport. The
 * two halves are tied by name only: a control renamed in the constructor must be renamed in
 * StampaTariffario too, and each field must name a column of the queries.
 */
#include "rptTariffa.h"

#include "Errore.h"
#include "EventiReport.h"
#include "Formato.h"
#include "IniSettings.h"
#include "QueryTariffe.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

#include <QLocale>

namespace stampe {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;
// Positions in this layout are mostly twips, 1/1440 of an inch, and these two turn them into
// millimetres: 567 twips are about 10 mm, and a row of 227 about 4 mm.
constexpr auto twip = ReportABande::mmDaTwip;
constexpr auto area = ReportABande::rettangoloTwip;

Pagine::Carattere carattere(bool grassetto = false, double punti = 8.25)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

const Pagine::Carattere Normale = carattere();
const Pagine::Carattere Grassetto = carattere(true);
constexpr double AltezzaRiga = 227;

// A term of the sheet: blank when missing or exactly 0, else as stored, with
// its decimals (0,4 stays 0,4).
QString termine(const Valore &v)
{
    if (v.nullo())
        return {};
    // The type is tested before decimale() is called, so a text never reaches that conversion
    // here.
    if ((v.eIntero() || v.eDecimale()) && v.decimale().zero())
        return {};
    // A text column can hold a zero as well: " 0 " is trimmed, read as zero and left blank. A text
    // that is no number, such as "A1", gives no decimal and is printed. The trimming serves the
    // test only; what is printed is the value as stored.
    if (v.eTesto()) {
        const auto n = Decimale::daTesto(v.testo().trimmed());
        if (n && n->zero())
            return {};
    }
    return Formato::comeMemorizzato(v);
}

// One caption with its value in the conditions box, positions in twips. The caption's width is the
// distance between the two left edges, for example 2608 - 340 = 2268, so moving a value also
// resizes its caption.
struct Termine {
    double sinistraDidascalia;
    double sinistraValore;
    double cima;
    const char *didascalia;
    // Serves both as the control's name and as the column it reads.
    const char *colonna;
    // True sends the value through termine, which blanks a zero; false leaves it to the field's
    // own formatting, as for the two codes.
    bool azzera;
};

// The lowest row ends at 2608 + 227 = 2835, inside the box, which reaches 340 + 2595 = 2935. A
// further row below would need a taller box and would push down the zone headings, which start at
// 3175.
const Termine Termini[] = {
    {340, 2608, 454, "COD. FATTURAZIONE:", "FACMPE", false},
    {340, 2608, 794, "TIPO TARIFFA:", "FATIPF", false},
    {340, 2608, 1134, "DIRITTO FISSO:", "FADIRF", true},
    {340, 2608, 1588, "INCASSO CONTRASSEGNI:", "FAPRCO", true},
    {340, 2608, 1928, "QUOTA MAX CONTR.:", "FAQTMA", true},
    {340, 2608, 2268, "QUOTA MIN CONTR.:", "FAQTMI", true},
    {340, 2608, 2608, "QUOTA FISSA CONTR.:", "FAQTFI", true},
    {6123, 8391, 454, "INCASSO ANTICIPATE:", "FAPRPA", true},
    {6123, 8391, 794, "QUOTA MAX ANTIC.:", "FAQMAP", true},
    {6123, 8391, 1134, "QUOTA MIN ANTIC.:", "FAQMIP", true},
    {6123, 8391, 1474, "QUOTA FISSA ANTIC.:", "FAQTFP", true},
    {6123, 8391, 1928, "RAPPORTO PESO VOLUME:", "FARAVO", true},
    {6123, 8391, 2268, "PESO MINIMO FATTURABILE:", "FAPEMI", true},
    {6123, 8391, 2608, "ARROTONDAMENTO:", "FAARRO", true},
    {9298, 11792, 454, "TARIFFA GIAC. GIORNALIERA:", "FATGIG", true},
    {9298, 11792, 794, "DIRITTO FISSO GIACENZA:", "FADFGI", true},
    {9298, 11792, 1134, "MINIMO FATTUR. GIACENZA:", "FAMIGI", true},
    {9298, 11792, 1474, "GG. FRANCHIGIA GIACENZA:", "FAFRGI", true},
    {9298, 11792, 1928, "MAGGIORAZIONE PESO:", "FAMAPE", true},
    {9298, 11792, 2268, "SCONTO SU LINEE:", "FASCTA", true},
    {9298, 11792, 2608, "MAGGIORAZIONE SU LINEE:", "FAMATA", true},
    {12586, 14967, 454, "QUOTA FISSA  IN FATTURA:", "FASPFO", true},
};

// Left edges of the ten weight bands, about 1134 twips apart for cells 1000 wide. The headings and
// the detail both use them, which keeps the figures under their captions.
const double Fasce[] = {2835, 3969, 5102, 6236, 7370, 8504, 9638, 10772, 11906, 13039};

} // namespace

rptTariffa::rptTariffa() : m_report(QStringLiteral("Tariffario"))
{
    // The size is given upright and turned by the orientation. Across, 297 mm less two margins of
    // 5 leave 287, and the widest element, the footer line of 16215 twips, takes about 286.
    m_report.formato = QSizeF(210, 297);
    m_report.orientamento = QPageLayout::Landscape;
    m_report.margini = QMarginsF(5, 8, 5, 8);
    m_report.sezione(TS::IntestazioneReport).visibile = false;
    m_report.sezione(TS::PiedeReport).visibile = false;

    const TS H = TS::IntestazionePagina;
    m_report.sezione(H).altezza = twip(2940);
    m_report.immagine(H, QStringLiteral("Logo"), area(0, 340, 2835, 1125));
    // The text is left empty because it depends on the print; StampaTariffario finds this label
    // and the others of the page header by name and fills them.
    m_report.etichetta(H, QStringLiteral("lblTitolo"), area(5102, 0, 5670, 340), QString(), carattere(true, 14),
                       Allineamento::Centro);
    const double righe[] = {1586, 1814, 2041, 2268};
    for (int i = 0; i < 4; ++i)
        m_report.etichetta(H, QStringLiteral("lblLogo%1").arg(i + 1), area(0, righe[i], 11284, AltezzaRiga), QString(),
                           i == 0 ? Grassetto : Normale);
    m_report.etichetta(H, QStringLiteral("lblRagSoc"), area(11906, 1927, 4193, 300), QString(), Grassetto);
    m_report.etichetta(H, QStringLiteral("lblIndirizzo"), area(11906, 2267, 4193, 300), QString(), Normale);
    m_report.etichetta(H, QStringLiteral("lblCapCittaProv"), area(11906, 2608, 4193, 300), QString(), Normale);

    const TS G = TS::IntestazioneGruppo;
    ReportABande::Sezione &gruppo = m_report.sezione(G);
    gruppo.nome = QStringLiteral("cmmtar_Intestazione");
    gruppo.altezza = twip(4290);
    m_report.etichetta(G, QString(), area(113, 0, 5000, 300), QStringLiteral("CONDIZIONI GENERALI"), Grassetto);
    m_report.riquadro(G, QString(), area(113, 340, 15975, 2595));
    for (const Termine &t : Termini) {
        m_report.etichetta(G, QString(), area(t.sinistraDidascalia, t.cima, t.sinistraValore - t.sinistraDidascalia, AltezzaRiga),
                           QString::fromLatin1(t.didascalia), Normale);
        // Held by reference, so that the formatter is set on the field inside the report and not
        // on a copy.
        auto &valore = m_report.campo(G, QString::fromLatin1(t.colonna), area(t.sinistraValore, t.cima, 680, AltezzaRiga),
                                      QString::fromLatin1(t.colonna), QString(), Grassetto);
        if (t.azzera)
            valore.formattatore = [](const Valore &v, const Recordset &) { return termine(v); };
    }
    // This field and the next start at 3288, where the value boxes end (2608 + 680), and share the
    // tops 454 and 794, so each stands right beside its code.
    m_report.campo(G, QStringLiteral("FADEFA"), area(3288, 454, 2700, AltezzaRiga), QStringLiteral("FADEFA"), QString(),
                   Grassetto);
    m_report.campo(G, QStringLiteral("DescrTariffa"), area(3288, 794, 2700, AltezzaRiga), QStringLiteral("DescrTariffa"),
                   QString(), Grassetto);
    m_report.riquadro(G, QString(), area(12586, 794, 3401, 675));
    m_report.etichetta(G, QString(), area(12699, 907, 3200, AltezzaRiga), QStringLiteral("CONDIZIONE  PAGAMENTO:"), Normale);
    m_report.campo(G, QStringLiteral("FACODP"), area(12699, 1134, 780, AltezzaRiga), QStringLiteral("FACODP"), QString(),
                   Grassetto);
    m_report.campo(G, QStringLiteral("DescrPag"), area(13493, 1134, 2400, AltezzaRiga), QStringLiteral("DescrPag"),
                   QString(), Grassetto);
    m_report.etichetta(G, QString(), area(113, 3175, 5000, 300), QStringLiteral("TARIFFE LINEE DISTRIBUZIONE"), Grassetto);
    m_report.linea(G, QString(), {twip(113), twip(3515)}, {twip(16088), twip(3515)}, twip(30));
    m_report.etichetta(G, QString(), area(113, 3629, 2600, AltezzaRiga), QStringLiteral("LINEA DISTRIBUZIONE"), Grassetto);
    for (double f : Fasce) {
        // KG stands 227 twips above EURO, the same distance as between weight and tariff in the
        // detail.
        m_report.etichetta(G, QString(), area(f, 3629, 1000, AltezzaRiga), QStringLiteral("KG"), Grassetto,
                           Allineamento::Destra);
        m_report.etichetta(G, QString(), area(f, 3856, 1000, AltezzaRiga), QStringLiteral("EURO"), Grassetto,
                           Allineamento::Destra);
    }
    m_report.linea(G, QString(), {twip(113), twip(4195)}, {twip(16088), twip(4195)}, twip(30));

    const TS D = TS::Dettaglio;
    ReportABande::Sezione &dettaglio = m_report.sezione(D);
    dettaglio.nome = QStringLiteral("cmmZona_Dettaglio");
    dettaglio.altezza = twip(555);
    m_report.campo(D, QStringLiteral("TZZONA"), area(113, 0, 454, AltezzaRiga), QStringLiteral("TZZONA"), QString(),
                   Normale);
    m_report.campo(D, QStringLiteral("descrZona"), area(567, 0, 1800, AltezzaRiga), QStringLiteral("descrZona"),
                   QString(), Normale);
    for (int i = 0; i < 10; ++i) {
        // The columns are numbered 1 to 9 and then 0: i = 0 gives TZPES1, i = 8 gives TZPES9 and i
        // = 9 gives TZPES0, so the column ending in 0 is printed last, at the far right.
        const int fascia = (i + 1) % 10;
        m_report.campo(D, QStringLiteral("TZPES%1").arg(fascia), area(Fasce[i], 0, 1000, AltezzaRiga),
                       QStringLiteral("TZPES%1").arg(fascia), QString(), Normale, Allineamento::Destra);
        // The tariff goes on the second line, under its weight, with two decimals; the weight has
        // no format of its own.
        m_report.campo(D, QStringLiteral("TZTAR%1").arg(fascia), area(Fasce[i], 227, 1000, AltezzaRiga),
                       QStringLiteral("TZTAR%1").arg(fascia), QStringLiteral("0.00"), Normale, Allineamento::Destra);
    }

    const TS P = TS::PiedePagina;
    m_report.sezione(P).altezza = twip(451);
    m_report.linea(P, QString(), {0, 0.3}, {twip(16215), 0.3}, twip(30));
    // The date is taken when the report object is built, and the Italian locale is named so that
    // the workstation's settings do not change its wording.
    m_report.etichetta(P, QStringLiteral("lblStampato"), area(0, 100, 6000, AltezzaRiga),
                       QStringLiteral("Stampato il ")
                           + QLocale(QLocale::Italian, QLocale::Italy).toString(Sistema::oggi(), QLocale::LongFormat),
                       Normale);
    // The box ends at 10215 + 6000 = 16215, the right end of the line above; %p and %P stay in the
    // text for the report to fill in.
    m_report.etichetta(P, QStringLiteral("lblPagina"), area(10215, 100, 6000, AltezzaRiga),
                       QStringLiteral("Pagina %p di %P"), Normale, Allineamento::Destra);
}

void StampaTariffario(const ContestoLibreria &contesto, const QString &tipo, const QString &filiale,
                      const ParteTariffa &parte)
{
    const QString sezione = QStringLiteral("Report");
    // An empty code or one that is no number becomes 0, with no error at this point.
    const qint64 codice = parte.codice.trimmed().toLongLong();
    Recordset condizioni;
    Recordset zone;
    {
        // The connection lives only in this block, so it is released before the sheet is built;
        // the two recordsets are declared outside because they are used after it.
        Connessione conn = FonteConnessioni(contesto.PercorsoDatabase).apri();
        const IstruzioneStampa c = QueryTariffe::condizioni(codice, tipo);
        condizioni = conn.interroga(c.sql, c.valori);
        // Only missing conditions stop the print, before anything is laid out. An empty set of
        // zones raises no error here.
        if (condizioni.vuoto())
            throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                         QStringLiteral("Non ci sono Tariffe per il codice selezionato"));
        // The branch narrows the zones only; the conditions depend on code and kind.
        const IstruzioneStampa z = QueryTariffe::zone(codice, tipo, filiale);
        zone = conn.interroga(z.sql, z.valori);
    }

    rptTariffa report;
    ReportABande &r = report.report();
    r.titolo = tipo == QStringLiteral("C") ? QStringLiteral("Tariffario Clienti") : QStringLiteral("Tariffario Fornitori");
    r.durata = EventiReport::domandaDurata(QStringLiteral("Stampe"));
    ReportABande::Sezione &testa = r.sezione(TS::IntestazionePagina);
    r.caricaImmagine(testa.nome, QStringLiteral("Logo"), contesto.PercorsoLogoIntestazione);
    testa.controllo(QStringLiteral("lblTitolo")).testo = r.titolo;
    testa.controllo(QStringLiteral("lblRagSoc")).testo = parte.ragioneSociale;
    testa.controllo(QStringLiteral("lblIndirizzo")).testo = parte.indirizzo;
    // The three values are replaced in one pass, so a percent sign inside one of them is not taken
    // for a placeholder: 20100, MILANO and MI give "20100 MILANO (MI)".
    testa.controllo(QStringLiteral("lblCapCittaProv")).testo =
        QStringLiteral("%1 %2 (%3)").arg(parte.cap, parte.localita, parte.provincia);
    // Label n takes its text from key CaptionLbl n of the ini section "Report"; the range 1 to 4
    // must match the labels made in the constructor.
    for (int i = 1; i <= 4; ++i)
        testa.controllo(QStringLiteral("lblLogo%1").arg(i)).testo =
            IniSettings::leggi(contesto.PercorsoFileIni, sezione, QStringLiteral("CaptionLbl%1").arg(i));

    // Labels, title and logo have to be set before this call, since the document is generated from
    // them here.
    const Pagine::Documento documento = r.genera(
        ReportABande::relaziona(condizioni, zone, QueryTariffe::ChiaveCondizioni, QueryTariffe::ChiaveZone));
    EventiReport::esegui(documento, true, QString(), QStringLiteral("Stampe"));
}

} // namespace stampe
