/*
 * Lays out two A4 letters about a held consignment, the notice and the release order, on one
 * banded report and fills them from the columns of the record being printed. The constructor fixes
 * the page bands and has intestazioneGruppo and dettaglio place the rest, so genera has nothing
 * left to do but run the finished layout. Positions are in millimetres from the corner of each
 * band. On the notice, two controls carry formatters that query the database while the pages are
 * produced, sharing a connection that opens at the first look-up and lasts as long as the object.
 * Those formatters hold `this`, so the object must stay alive at the same address for as long as
 * its report is used.
 */
#include "rptGiacenza.h"

#include "Formato.h"
#include "QueryGiacenza.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

#include <QLocale>

namespace stampe {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;

Pagine::Carattere carattere(bool grassetto = false, double punti = 8.25, bool corsivo = false)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    c.corsivo = corsivo;
    return c;
}

const Pagine::Carattere Normale = carattere();
const Pagine::Carattere Grassetto = carattere(true);
const Pagine::Carattere Grande = carattere(true, 11.25);
const Pagine::Carattere Corsivo = carattere(false, 8.25, true);

// Height of a line of text at its size.
double riga(const Pagine::Carattere &c)
{
    // A point is about 0.353 mm, so 9.75 pt text is some 3.4 mm tall and fits a 4 mm line, while
    // 11.25 pt is nearly 4 mm before any spacing and gets 5.5. A new size just above 10 pt falls
    // in the taller class.
    return c.punti > 10 ? 5.5 : 4.0;
}

// Adds the controls of one section, each a line of its text high.
struct Posa {
    ReportABande &report;
    TS sezione;

    ReportABande::Controllo &etichetta(double l, double t, double w, const char *testo, const Pagine::Carattere &c,
                                       const char *nome = "")
    {
        // The caption is decoded as UTF-8 because some contain accented letters, such as "è";
        // control names are plain ASCII. The height comes from the font, so a caption meant to
        // wrap needs its area enlarged afterwards.
        return report.etichetta(sezione, QString::fromLatin1(nome), {l, t, w, riga(c)}, QString::fromUtf8(testo), c);
    }
    ReportABande::Controllo &campo(double l, double t, double w, const char *colonna, const Pagine::Carattere &c,
                                   Allineamento a = Allineamento::Sinistra, const char *nome = "")
    {
        // Without a name of its own the control takes that of its column. Give one explicitly when
        // a column is placed twice in a band, as GIDES1 is on the notice. An empty string is the
        // default, never a null pointer, because the first character is read here.
        return report.campo(sezione, QString::fromLatin1(*nome ? nome : colonna), {l, t, w, riga(c)},
                            QString::fromLatin1(colonna), QString(), c, a);
    }
};

QString inValuta(const Decimale &d)
{
    // The pattern uses the comma for thousands and the point for decimals, whatever the printed
    // form: 1234.56 comes out as "€ 1.234,56".
    return Formato::applica(Valore(d), QStringLiteral("€ #,##0.00"));
}

// Null and blank text count as zero, so the cost fields can test and add amounts without checking
// each one first. The null test comes before the value is read as text or as a number.
Decimale importo(const Valore &v)
{
    return v.nullo() || (v.eTesto() && v.testo().trimmed().isEmpty()) ? Decimale() : v.decimale();
}

} // namespace

// The choice of document is fixed here for the life of the object, since it decides positions and
// controls, not just captions. mostraCosti has an effect on the release order alone: the notice's
// layout ends before it is consulted.
rptGiacenza::rptGiacenza(Documento documento, QString stringaConnessione, bool mostraCosti)
    : m_stringaConnessione(std::move(stringaConnessione)),
      m_report(documento == Documento::Avviso ? QStringLiteral("Avviso Giacenza") : QStringLiteral("Avviso Buon Fine"))
{
    const bool avviso = documento == Documento::Avviso;
    m_report.formato = QSizeF(210, 297);
    // Side margins of 16 mm leave 210 - 32 = 178 mm, the width used by the full-width rules and
    // boxes. Changing a side margin means changing those too. In height 277 mm remain, against
    // about 236 for the four bands of either document.
    m_report.margini = QMarginsF(16, 10, 16, 10);
    m_report.sezione(TS::IntestazioneReport).visibile = false;
    m_report.sezione(TS::PiedeReport).visibile = false;

    // Page header: logo and the four heading lines.
    ReportABande::Sezione &pagina = m_report.sezione(TS::IntestazionePagina);
    pagina.altezza = avviso ? 20.4 : 20.6;
    // The image and the four heading labels get no content here. They are reached by name through
    // report(), so "Logo" and "lblLogo1" to "lblLogo4" have to keep their names.
    m_report.immagine(TS::IntestazionePagina, QStringLiteral("Logo"),
                      avviso ? QRectF(0, 0, 48, 18) : QRectF(2, 0, 60, 20));
    // The tops are about 4.6 mm apart, the height of a label, so the lines touch without
    // overlapping; the last ends at 19.3, inside the band.
    const double tops[] = {0.7, 5.3, 10, 14.7};
    for (int i = 0; i < 4; ++i)
        m_report.etichetta(TS::IntestazionePagina, QStringLiteral("lblLogo%1").arg(i + 1),
                           {avviso ? 50.0 : 62.0, tops[i], avviso ? 84.0 : 66.0, 4.6}, QString(),
                           i == 0 ? carattere(true, 9.75) : Normale);

    // Page footer: a full-width rule and the date of the print.
    ReportABande::Sezione &piede = m_report.sezione(TS::PiedePagina);
    piede.altezza = 7;
    m_report.linea(TS::PiedePagina, QString(), {0, 1}, {178, 1});
    // The date is taken when the object is built, not when genera runs. The locale is named
    // explicitly so that the month is in Italian whatever the system language. The label ends at
    // 89 + 89 = 178, flush with the rule above it.
    m_report.etichetta(TS::PiedePagina, QStringLiteral("lblStampato"), {89, 2, 89, 4},
                       QStringLiteral("Stampato il ")
                           + QLocale(QLocale::Italian, QLocale::Italy).toString(Sistema::oggi(), QLocale::LongFormat),
                       Grassetto, Allineamento::Destra);

    intestazioneGruppo(documento);
    dettaglio(documento, mostraCosti);
}

// Defined here rather than in the header, where Connessione is only declared: destroying the
// unique_ptr needs the complete class.
rptGiacenza::~rptGiacenza() = default;

// Draws the client's address and the waybill reference, common to both documents, and then the box
// that identifies the notice or the release order. Only the common part adds the offset d;
// coordinates in the two branches are final.
void rptGiacenza::intestazioneGruppo(Documento documento)
{
    const bool avviso = documento == Documento::Avviso;
    ReportABande::Sezione &s = m_report.sezione(TS::IntestazioneGruppo);
    s.nome = QStringLiteral("cliente_Intestazione");
    s.altezza = avviso ? 50.5 : 57.7;
    // The release order's address block stands 1 mm lower and to the right.
    const double d = avviso ? 0 : 1;
    Posa posa{m_report, TS::IntestazioneGruppo};

    m_report.riquadro(TS::IntestazioneGruppo, QString(), {103 + d, 3 + d, 62, 19});
    posa.etichetta(106 + d, 4 + d, 30, "Spett.le", Normale);
    posa.campo(144 + d, 4 + d, 18, "Codice", Normale);
    posa.campo(106 + d, 8 + d, 58, "RagioneSociale", Grassetto);
    posa.campo(106 + d, 12 + d, 58, "Indirizzo", Normale);
    posa.campo(104 + d, 16 + d, 10, "CLCAP", Normale);
    posa.campo(114 + d, 16 + d, 36, "Localita", Normale);
    posa.campo(150 + d, 16 + d, 8, "Provincia", Normale);
    posa.etichetta(2 + d, 20 + d, 26, "Filiale giacenza :", Normale);
    posa.campo(28 + d, 20 + d, 10, "GIFIGI", Grassetto);

    // This row sits just below the box of its document, so it has a position of its own instead of
    // a common one plus d. The notice's box ends at 24 + 16 = 40 and the row starts at 42; the
    // release order's ends at 24.7 + 22.6 = 47.3 and the row starts at 48.7.
    const double ldv = avviso ? 42 : 48.7;
    posa.etichetta(2 + d, ldv, 18, "Ns. LDV nr.:", Normale);
    posa.campo(20 + d, ldv, 4, "GIFILI", Normale);
    posa.campo(24 + d, ldv, 12, "GINRLV", Normale, Allineamento::Centro);
    posa.etichetta(36 + d, ldv, 4, "/", Normale);
    posa.campo(40 + d, ldv, 12, "GIANLV", Grassetto);

    if (avviso) {
        // Both rows share the same columns: the number is right-aligned up to 45, the dash stands
        // at 46 and the date starts at 50, so numbers of different lengths stay lined up.
        m_report.riquadro(TS::IntestazioneGruppo, QString(), {0, 24, 76, 16});
        posa.etichetta(2, 26, 26, "Giacenza nr. :", Grande);
        posa.campo(28, 26, 17, "GINRGI", Grande, Allineamento::Destra);
        posa.etichetta(46, 26, 4, "-", Grande);
        posa.campo(50, 26, 25, "GIDTGI", Grande);
        posa.etichetta(2, 32, 26, "Avviso Nr.:", Grande);
        posa.campo(28, 32, 17, "GINRAV", Grande, Allineamento::Destra);
        posa.etichetta(46, 32, 4, "-", Grande);
        posa.campo(50, 32, 25, "GIDTAV", Grande);
        // The closing rule lies half a millimetre above the end of the 50.5 mm band. Lowering it
        // means raising the band height as well.
        m_report.linea(TS::IntestazioneGruppo, QString(), {0, 50}, {178, 50});
    } else {
        m_report.riquadro(TS::IntestazioneGruppo, QString(), {1, 24.7, 89, 22.6});
        posa.etichetta(3, 26.7, 80, "Avviso buon fine giacenza nr. :", Grande);
        posa.campo(38, 30.7, 17, "GINRGI", Grande, Allineamento::Destra);
        posa.etichetta(56, 30.7, 4, "-", Grande);
        posa.campo(60, 30.7, 28, "GIDTGI", Grande);
        posa.etichetta(3, 38.7, 35, "Data buon fine :", Grande);
        posa.campo(38, 38.7, 40, "GIDTBF", Grande);
        m_report.linea(TS::IntestazioneGruppo, QString(), {1, 57.3}, {179, 57.3});
    }
}

// Places the consignment data common to both documents, then the body of the letter. The notice
// returns at the end of its own part; what follows belongs to the release order, with the cost box
// last because it is optional.
void rptGiacenza::dettaglio(Documento documento, bool mostraCosti)
{
    const bool avviso = documento == Documento::Avviso;
    ReportABande::Sezione &s = m_report.sezione(TS::Dettaglio);
    s.nome = QStringLiteral("Dettaglio_Dettaglio");
    s.altezza = avviso ? 158 : 150.3;
    // The release order's note block stands 1 mm lower and to the right.
    const double d = avviso ? 0 : 1;
    Posa posa{m_report, TS::Dettaglio};
    const auto linea = [&](double x1, double y, double x2) {
        m_report.linea(TS::Dettaglio, QString(), {x1, y}, {x2, y});
    };

    // Each pair is the top and bottom of a box, turned into a height by subtraction: {9, 19} gives
    // a box 10 mm high, starting at 9 on the notice and at 10 on the release order. The first pair
    // spells out std::pair so that the element type can be deduced for the bare braces after it.
    for (const auto &[cima, fondo] : {std::pair{1.0, 7.0}, {9.0, 19.0}, {20.0, 28.0}, {29.0, 41.0}})
        m_report.riquadro(TS::Dettaglio, QString(), {d, cima + d, 178, fondo - cima});
    posa.etichetta(2 + d, 2 + d, 40, "Rif. Mitt.", Grassetto);
    posa.etichetta(50 + d, 2 + d, 34, "Data rif. Mitt.", Grassetto);
    posa.etichetta(86 + d, 2 + d, 48, "Mittente ", Grassetto);
    posa.etichetta(136 + d, 2 + d, 40, "Destinatario", Grassetto);
    posa.campo(3 + d, 9.3 + d, 45, "LERIFE", Normale);
    posa.campo(50 + d, 9.3 + d, 34, "LERIFD", Normale);
    posa.campo(86 + d, 9.3 + d, 48, "LEDESO", Normale);
    posa.campo(136 + d, 9.3 + d, 41, "LEDEST", Normale);
    posa.campo(86 + d, 13.4 + d, 48, "LELOCO", Normale);
    posa.campo(136 + d, 13.4 + d, 41, "LEINDD", Normale);
    posa.etichetta(2 + d, 22 + d, 15, "Colli", Grassetto);
    posa.etichetta(18 + d, 22 + d, 15, "Peso", Grassetto);
    posa.etichetta(34 + d, 22 + d, 22, "Volume", Grassetto);
    posa.etichetta(60 + d, 22 + d, 26, "Contrassegno", Grassetto);
    posa.etichetta(90 + d, 22 + d, 30, "Porto Assegnato", Grassetto);
    posa.etichetta(132 + d, 22 + d, 26, "Filiale spedizione", Grassetto);
    // The code fills the space right after the caption, which ends at 132 + 26 = 158. It is
    // printed on the notice alone, where d is 0, hence the plain coordinates.
    if (avviso)
        posa.campo(158, 22, 18, "LEFILI", Grassetto);
    posa.campo(2 + d, 31.3 + d, 14, "LECOLL", Normale, Allineamento::Centro);
    posa.campo(18 + d, 31.3 + d, 14, "LEPESO", Normale, Allineamento::Centro);
    posa.campo(34 + d, 31.3 + d, 22, "LEVOLU", Normale, Allineamento::Destra);
    posa.campo(60 + d, 31.3 + d, 26, "LECNSS", Normale, Allineamento::Destra);
    posa.campo(90 + d, 31.3 + d, 26, "LEIMPA", Normale, Allineamento::Destra);
    posa.campo(134 + d, 31.3 + d, 43, "filialePrinc", Normale);
    posa.campo(134 + d, 35.3 + d, 29, "FilLoc", Normale);
    posa.campo(164 + d, 35.3 + d, 12, "FilProv", Normale);
    linea(d, 42 + d, 178 + d);

    if (avviso) {
        posa.etichetta(2, 50.7, 16, "Note Ldv", Grassetto);
        posa.campo(19, 49.3, 71, "LENOTE", Normale).cresce = true;
        linea(19, 54, 90);
        posa.etichetta(111, 52, 66, "Alla Cortese att. Sig. / Sig.ra", Grassetto);
        linea(104, 63.3, 170);
        posa.etichetta(3, 72, 115, "La Vs. spedizione è giacente", Corsivo);
        posa.etichetta(3, 77.3, 40, "presso i ns. magazzini di :", Corsivo);
        // The column holds a branch code, but what is printed is the address that magazzino finds
        // for it. The group header prints the same column as the bare code.
        posa.campo(43, 77.3, 111, "GIFIGI", Grassetto, Allineamento::Sinistra, "txtMagazzino").formattatore =
            [this](const Valore &v, const Recordset &) { return magazzino(v); };
        posa.etichetta(3, 84, 115, "Il destinatario non ritira la merce con la seguente motivazione :", Corsivo);
        posa.campo(3, 90.7, 115, "GIDES1", Grassetto).cresce = true;
        posa.etichetta(3, 98.7, 115, "Istruzioni da parte del mittente :", Corsivo);
        // GIDES1 is bound a second time, under another name. Above it prints the reason itself;
        // here its text merely decides whether the standard instructions appear.
        ReportABande::Controllo &istr = posa.campo(3, 104, 115, "GIDES1", Grassetto, Allineamento::Sinistra, "txtIstruzioni");
        istr.cresce = true;
        istr.formattatore = [this](const Valore &v, const Recordset &) { return istruzioni(v); };
        posa.etichetta(3, 126.7, 115, "Vogliate predisporre come segue la definizione della giacenza : ", Corsivo);
        // Four empty rules, about 4.7 mm apart, left for the answer to be written in by hand.
        for (double y : {136.0, 140.7, 145.3, 150.0})
            linea(3, y, 117);
        // This line ends at 154 + 4 = 158, exactly the height given to the notice's band, so
        // nothing can go lower without enlarging the band.
        posa.etichetta(136, 154, 40, "Ufficio Giacenze", Grassetto);
        return;
    }

    posa.etichetta(3, 51.3, 16, "Note Ldv", Grassetto);
    posa.campo(20, 50, 71, "LENOTE", Normale).cresce = true;
    posa.etichetta(112, 52.7, 66, "Alla Cortese att. Sig. / Sig.ra", Grassetto);
    linea(105, 64, 171);
    ReportABande::Controllo &lettera =
        posa.etichetta(1, 73.3, 118,
                  "Siamo lieti di comunicarVi che la spedizione in oggetto, che Vi era stata segnalata come giacente, "
                  "è stata consegnata al destinatario. Potete quindi considerare chiusa la pratica relativa.",
                  carattere(false, 9.75, true));
    // The helper gave the label a single 4 mm line, too little for two sentences across 118 mm.
    // With 14 mm and wrapping it ends at 87.3, just above the closing words at 88.
    lettera.area.setHeight(14);
    lettera.aCapo = true;
    posa.etichetta(1, 88, 60, "Distinti Saluti.", carattere(false, 9.75, true));
    posa.etichetta(135, 146, 40, "Ufficio Giacenze", Grassetto);
    // Leaving out the costs changes nothing above: the band keeps its height and the space for the
    // box stays blank.
    if (!mostraCosti)
        return;

    // The cost section: the storage days and charge, the dossier fee, the redeliveries and their total.
    m_report.riquadro(TS::Dettaglio, QStringLiteral("fraCosti"), {2, 99, 61, 27});
    posa.etichetta(4, 100, 29, "Importo Sosta gg :", Grassetto, "lblSosta");
    posa.campo(33, 100, 14, "GIGGSO", Grassetto, Allineamento::Sinistra, "txtGIGGSO").formattatore =
        [](const Valore &v, const Recordset &) {
            // Days are a count, so they are printed as stored and not as currency. A zero or blank
            // value leaves the field empty while its caption stays.
            return v.nullo() || importo(v).zero() ? QString() : Formato::comeMemorizzato(v);
        };
    posa.campo(47, 100, 15, "GIIMGI", Grassetto, Allineamento::Destra, "txtGIIMGI").formattatore =
        [](const Valore &v, const Recordset &) { return importo(v).zero() ? QString() : inValuta(importo(v)); };
    posa.etichetta(4, 106, 29, "Importo Dossier :", Normale, "lblDossier");
    posa.campo(40, 106, 22, "FissoGiacenza", Grassetto, Allineamento::Destra, "txtDossier").formattatore =
        [](const Valore &v, const Recordset &) { return importo(v).zero() ? QString() : inValuta(importo(v)); };
    posa.etichetta(4, 112, 29, "Riconsegne nr. :", Normale, "lblRiconsegne");
    posa.campo(40, 112, 22, "GINRAV", Grassetto, Allineamento::Destra, "txtGINRAV");
    posa.etichetta(4, 119, 37, "TOTALE...................", Normale, "lblTotale");
    Pagine::Carattere totale = carattere(true, 12);
    // Placed directly on the report because the 12 pt total needs 6 mm and the helper would give
    // it 5.5. The bound column is a formality: the formatter ignores its value and reads both
    // charges from the record. With 12.50 for storage and 8.00 for the dossier it prints "€
    // 20,50"; a null charge adds nothing, and the number of redeliveries does not enter the sum.
    m_report.campo(TS::Dettaglio, QStringLiteral("txtTot"), {38, 119, 24, 6}, QStringLiteral("GIIMGI"), QString(),
                   totale, Allineamento::Destra)
        .formattatore = [](const Valore &, const Recordset &r) {
        const Decimale somma = importo(r[QStringLiteral("GIIMGI")]) + importo(r[QStringLiteral("FissoGiacenza")]);
        return somma.zero() ? QString() : inValuta(somma);
    };
}

Pagine::Documento rptGiacenza::genera(const std::vector<ReportABande::Gruppo> &gruppi)
{
    return m_report.genera(gruppi);
}

// Opens the connection at the first look-up and hands back the same one afterwards, also across
// calls of genera. If opening fails with an exception the pointer stays empty, so a later look-up
// tries again. The release order has no look-ups and never opens it.
Connessione &rptGiacenza::connessione()
{
    if (!m_connessione)
        m_connessione = FonteConnessioni(m_stringaConnessione).apriDaTenere();
    return *m_connessione;
}

// The holding branch's address: "Via Roma 1 Catania (CT)"; nothing for a branch not in the table.
QString rptGiacenza::magazzino(const Valore &codice)
{
    if (codice.nullo() || codice.testo().trimmed().isEmpty())
        return {};
    const IstruzioneStampa q = QueryGiacenza::filiale(codice.testo());
    const Recordset r = connessione().interroga(q.sql, q.valori);
    if (r.vuoto())
        return {};
    // One arg call with three texts replaces the markers in a single pass, so a "%2" inside an
    // address is printed as it is; chained calls would substitute it.
    return QStringLiteral("%1 %2 (%3)")
        .arg(r[QStringLiteral("Indirizzo")].testo(), r[QStringLiteral("Localita")].testo(),
             r[QStringLiteral("Provincia")].testo());
}

// The standard instructions, for a record that has a description.
QString rptGiacenza::istruzioni(const Valore &descrizione)
{
    // The description is tested but not passed to the query: the instructions are the same for all
    // records. Unlike the branch code above, text made of spaces counts as present here.
    if (descrizione.nullo() || descrizione.testo().isEmpty())
        return {};
    const IstruzioneStampa q = QueryGiacenza::istruzioni();
    const Recordset r = connessione().interroga(q.sql, q.valori);
    return r.vuoto() ? QString() : r[QStringLiteral("IstrSuAvvGiac")].testo();
}

} // namespace stampe
