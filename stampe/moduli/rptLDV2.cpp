/*
 * Builds the waybill as one detail band per record, from two tables that give the position of
 * captions and fields, and ends each band with a Code 39 barcode. The constructor turns the tables
 * into controls, draws the frame and then attaches the formatters, which find their controls by
 * name. Three of these formatters store the branch, number and year of the record as they print
 * them, and the barcode's formatter joins what they stored, so the fields must be handled before
 * the barcode. A further formatter looks up the description of a charge in the database. genera
 * clears the stored values before a run and drops the connection after it.
 */
#include "rptLDV2.h"

#include "Formato.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

namespace stampe {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;

constexpr TS D = TS::Dettaglio;

Pagine::Carattere didascalia()
{
    Pagine::Carattere c;
    c.punti = 6.75;
    return c;
}

Pagine::Carattere valore(bool grassetto = false, double punti = 8.25)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

// Line heights for the two text sizes: 6.75 pt is about 2.4 mm tall and 8.25 pt about 2.9. The 9
// pt code, about 3.2 mm, still fits the height of a value.
constexpr double AltezzaDidascalia = 3.5;
constexpr double AltezzaValore = 4.0;

// Rows give the top before the left edge, the reverse of the rectangles passed to the report; the
// constructor swaps them. Keep this order when adding a row.
struct Didascalia {
    double cima, sinistra, larghezza;
    const char *testo;
};

// The underscore keeps this layout row apart from Valore, the cell value that formatters receive.
struct Valore_ {
    double cima, sinistra, larghezza;
    const char *campo;
    const char *nome;  // the control's name (the field's when empty)
    bool centro;
    bool grassetto;
    const char *formato;
};

// Captions start 1 mm below the rule that opens their row in disegnaCornice, for instance 61 and
// 62 or 74 and 75, apart from a few second lines and single exceptions. Moving a rule means moving
// its captions and the values beneath them.
const Didascalia Didascalie[] = {
    {1, 105, 14, "Operatore"},
    {1, 127, 14, "Porto"},
    {1, 149, 18, "N° Spedizione"},
    {1, 172, 20, "Data Spedizione"},
    {13, 102, 18, "Cod. Cliente"},
    {13, 149, 18, "N° Fattura"},
    {12, 172, 18, "Data Fattura"},
    {23, 3, 26, "Filiale di Partenza:"},
    {38, 3, 7, "Tel.:"},
    {38, 46, 7, "Fax:"},
    {23, 101, 33, "Centro Operativo Arrivo:"},
    {38, 101, 7, "Tel.:"},
    {38, 145, 7, "Fax:"},
    {43, 3, 26, "Mittente:"},
    {58, 4, 7, "P.Iva:"},
    {43, 101, 26, "Destinatario:"},
    {57, 101, 7, "P.Iva:"},
    {62, 3, 25, "Riferimento Mittente:"},
    {62, 36, 9, "Colli:"},
    {62, 56, 13, "Peso Kg.:"},
    {62, 80, 11, "Vol. Mc.:"},
    {62, 102, 20, "N° Pallets:"},
    {62, 126, 20, "Segnacolli Da:"},
    {62, 150, 20, "Segnacolli A:"},
    {62, 174, 20, "Natura Merce:"},
    {75, 4, 22, "Diritto Fisso:"},
    {75, 28, 22, "Nolo:"},
    {75, 52, 22, "Provv. Assegno:"},
    {75, 76, 22, "Addebiti Vari 1:"},
    {75, 102, 21, "Addebiti Vari 2:"},
    {75, 125, 22, "Totale Imponibile:"},
    {75, 150, 20, "Aliquota I.V.A.:"},
    {75, 174, 20, "Totale Fattura:"},
    {88, 4, 22, "Contrassegno:"},
    {88, 28, 22, "Giorno Chiusura:"},
    {88, 52, 23, "Cons.Tassativa"},
    {88, 76, 57, "Annotazioni / Disposizioni di consegna:"},
    {88, 174, 18, "Totale Incasso:"},
    {100, 3, 34, "Codici Addebiti Vari:"},
    {100, 92, 31, "BANCALI RESI ALLA PARI"},
    {100, 125, 22, "Data Consegna:"},
    {110, 125, 22, "Ora consegna:"},
    {100, 150, 42, "Timbro e Firma leggibile Destinatario"},
    {103, 155, 33, "(per ricevuta senza riserva)"},
};

// Branch, number and date come first: their callbacks remember what the barcode prints.
const Valore_ Valori[] = {
    {26, 8, 4, "LEFILI", "TextBox42", false, false, ""},
    {6, 148, 22, "LENRLV", "TextBox3", true, true, ""},
    {6, 173, 19, "LEDTLV", "TextBox4", true, true, ""},
    {6, 102, 19, "LESIGL", "", true, false, ""},
    {6, 123, 22, "port", "", true, false, ""},
    {17, 101, 19, "LECODI", "", true, false, ""},
    {17, 148, 22, "LENRFT", "txtNumFatt", true, true, ""},
    {17, 173, 18, "LEDTFT", "", true, true, ""},
    {26, 13, 79, "Filiale", "", false, false, ""},
    {30, 9, 84, "filInd", "", false, false, ""},
    {34, 9, 10, "FilCap", "", false, false, ""},
    {34, 19, 42, "FilLoc", "", false, false, ""},
    {34, 61, 6, "filProv", "", false, false, ""},
    {38, 9, 23, "filTel", "", false, false, ""},
    {38, 53, 23, "filfax", "", false, false, ""},
    {26, 109, 81, "VettRagSoc", "", false, false, ""},
    {30, 109, 82, "VettInd", "", false, false, ""},
    {34, 109, 10, "VettCap", "", false, false, ""},
    {34, 119, 50, "Vettloc", "", false, false, ""},
    {34, 171, 6, "VettProv", "", false, false, ""},
    {38, 110, 23, "VettTel", "", false, false, ""},
    {38, 153, 23, "VettFax", "", false, false, ""},
    {46, 12, 83, "MittRag", "", false, false, ""},
    {50, 12, 84, "MittInd", "", false, false, ""},
    {54, 13, 10, "MittCap", "", false, false, ""},
    {54, 22, 42, "MittLoc", "", false, false, ""},
    {54, 64, 6, "MittProv", "", false, false, ""},
    {57, 12, 42, "MittFisc", "", false, false, ""},
    {46, 109, 82, "LEDEST", "", false, false, ""},
    {50, 109, 82, "LEINDD", "", false, false, ""},
    {54, 109, 10, "LECAPD", "", false, false, ""},
    {54, 119, 42, "LELOCD", "", false, false, ""},
    {54, 161, 6, "LEPROD", "", false, false, ""},
    {57, 109, 42, "LEDFIS", "", false, false, ""},
    {69, 4, 19, "LERIFE", "", true, false, ""},
    {69, 30, 19, "LECOLL", "", true, false, ""},
    {69, 53, 19, "LEPESO", "", true, false, ""},
    {69, 77, 19, "LEVOLU", "txtVolume", true, false, ""},
    {69, 102, 19, "LEPALL", "txtPallets", true, false, ""},
    {69, 126, 19, "LESEGD", "", true, false, ""},
    {69, 151, 19, "LESEGA", "", true, false, ""},
    {69, 174, 18, "LENATU", "", true, false, ""},
    {79, 77, 5, "LECDS1", "", true, false, ""},
    {82, 4, 20, "FADIRF", "", false, false, "#,##0.00"},
    {82, 30, 16, "LESPES", "txtNolo", false, false, ""},
    {82, 80, 18, "LEIMS1", "txtAddebiti1", true, false, ""},
    {82, 107, 16, "LEIMS2", "txtAddebiti2", false, false, ""},
    {82, 127, 19, "LETOIM", "", true, false, "#,##0.00"},
    {82, 151, 19, "LETOIV", "", true, false, "#,##0.00"},
    {82, 175, 17, "LEIMPA", "", true, false, "€ #,##0.00"},
    {95, 4, 19, "LECNSS", "", true, false, "#,##0.00"},
    {94, 53, 19, "LEDTTA", "", true, false, ""},
    {94, 174, 18, "TotaleIncasso", "", true, true, "€ #,##0.00"},
    {104, 2, 5, "LECDS1", "", true, false, ""},
    {104, 8, 37, "descrSpese1", "", false, false, ""},
    {108, 2, 44, "LECDS2", "txtSpes2", false, false, ""},
};

// Blank when the value, rounded halves to even, is not above 0.
QString soloSopraZero(const Valore &v, const QString &schema)
{
    // Rounding serves the test alone, and the value is printed as it was: 0.5 rounds to 0 and
    // leaves the field blank, while 0.75 rounds to 1 and is printed as 0.75 in the given pattern.
    // An empty pattern prints it as stored.
    if (!Formato::sopraZero(v))
        return {};
    return schema.isEmpty() ? Formato::comeMemorizzato(v) : Formato::applica(v, schema);
}

} // namespace

// The steps depend on each other: the table fields go in before the barcode that repeats three of
// them, and the formatters come last because they look up controls that must already exist.
rptLDV2::rptLDV2(QString stringaConnessione, Variante variante)
    : m_stringaConnessione(std::move(stringaConnessione)), m_report(QStringLiteral("Lettera di Vettura"))
{
    const bool spedizioni = variante == Variante::Spedizioni;
    // A4 portrait: the 193 mm frame centred, two bands of 140.5 mm on a sheet.
    m_report.formato = QSizeF(210, 297);
    // On the shipments variant 7.5 + 195 + 7.5 fills the 210 mm sheet exactly. On the other the
    // 193 mm frame starts at 8.5 and ends at 201.5, leaving 8.5 on the right too. In height 297 -
    // 14 = 283 mm hold two bands of 140.5, with 2 to spare; a band above 141.5 would leave room
    // for just one.
    m_report.margini = QMarginsF(spedizioni ? 7.5 : 8.5, 7, 7.5, 7);
    // With these bands hidden the whole printable height goes to the waybills, which carry their
    // own logo and headings.
    for (TS s : {TS::IntestazioneReport, TS::IntestazionePagina, TS::PiedePagina, TS::PiedeReport})
        m_report.sezione(s).visibile = false;
    m_report.sezione(D).altezza = 140.5;

    for (const Valore_ &v : Valori) {
        const QString campo = QString::fromLatin1(v.campo);
        // The name is what aggiungiFormattatori searches for, so a field that needs a formatter
        // has an explicit name in the table, and renaming it there means renaming it in that
        // method too.
        const QString nome = *v.nome ? QString::fromLatin1(v.nome) : campo;
        // The first extra charge is centred like its neighbours except on the shipments variant,
        // where it is left-aligned. The test is on the control's name, not on its column.
        const bool centro = v.centro && !(spedizioni && nome == QStringLiteral("txtAddebiti1"));
        m_report.campo(D, nome, {v.sinistra, v.cima, v.larghezza, AltezzaValore}, campo, QString::fromUtf8(v.formato),
                       valore(v.grassetto),
                       centro ? Allineamento::Centro : Allineamento::Sinistra);
    }
    // The second extra-charge code in its small box is printed at 9 pt.
    m_report.campo(D, QStringLiteral("LECDS2"), {102, 79, 5, AltezzaValore}, QStringLiteral("LECDS2"), QString(),
                   valore(false, 9), Allineamento::Centro);
    // Notes get two lines' worth of height and may wrap. The box runs from 92 to 98, between the
    // caption above and the rule at 99.
    auto &note = m_report.campo(D, QStringLiteral("LENOTE"), {77, 92, 95, 6}, QStringLiteral("LENOTE"), QString(), valore());
    note.aCapo = true;

    for (const Didascalia &d : Didascalie)
        m_report.etichetta(D, QString(), {d.sinistra, d.cima, d.larghezza, AltezzaDidascalia},
                           QString::fromUtf8(d.testo), didascalia());

    m_report.immagine(D, QStringLiteral("Logo"), {3, 2, 28, 16});
    // The lines stand at 3, 7, 11 and 15 mm, the first in bold, and end at 19, above the rule at
    // 22. Even the wider 66 mm label stops at 98, short of the vertical rule at 100.
    for (int i = 0; i < 4; ++i) {
        Pagine::Carattere c = valore(i == 0);
        c.corsivo = true;
        m_report.etichetta(D, QStringLiteral("lblLogo%1").arg(i + 1), {32, 3.0 + 4 * i, spedizioni ? 66.0 : 64.0, 4}, QString(),
                           c, spedizioni ? Allineamento::Centro : Allineamento::Sinistra);
    }

    Pagine::Carattere barre;
    barre.punti = 12;
    // LENOTE is just a column to bind the control to: the formatter replaces its value with the
    // barcode text. The bars end at 121 + 17 = 138, inside the 140.5 mm band.
    m_report.codiceBarre39(D, QStringLiteral("txtCode39"), {2, 121, 90, 17}, QStringLiteral("LENOTE"), barre);

    // The extra 2 mm of the shipments frame go to the rightmost cells, since the inner vertical
    // rules have fixed positions.
    disegnaCornice(spedizioni ? 195 : 193);
    aggiungiFormattatori(variante);
}

rptLDV2::~rptLDV2() = default;

// Draws the grid around the fields, with w as its right edge. Horizontal rules cut the form into
// rows, and each group of verticals spans just the rows that share its columns.
void rptLDV2::disegnaCornice(double w)
{
    auto linea = [this](double x1, double y1, double x2, double y2) {
        m_report.linea(D, QString(), {x1, y1}, {x2, y2});
    };
    for (double y : {0, 22, 42, 61, 74, 87, 99, 119})
        linea(0, y, w, y);
    linea(0, 0, 0, 119);
    linea(w, 0, w, 119);
    // The central divider separates sender from recipient and stops at 87, because the notes in
    // the row below run across it.
    linea(100, 0, 100, 87);
    for (double x : {122, 146, 171})
        linea(x, 0, x, 22);
    linea(100, 11, w, 11);
    for (double x : {28, 51, 75, 173})
        linea(x, 61, x, 99);
    // These two stop at 87 while the group before goes on to 99: the notes need one undivided cell
    // from 75 to 173.
    for (double x : {124, 148})
        linea(x, 61, x, 87);
    for (double x : {91, 124, 148})
        linea(x, 99, x, 119);
    // Splits a single cell in two, the delivery date above and the time below.
    linea(124, 109, 148, 109);
}

void rptLDV2::aggiungiFormattatori(Variante variante)
{
    ReportABande::Sezione &d = m_report.sezione(D);
    // The shipments pattern has no thousands separator: 1234.5 is printed as 1234,50 there and as
    // 1.234,50 on the other variant. Both extra charges follow it.
    const QString addebiti = variante == Variante::Spedizioni ? QStringLiteral("#.00") : QStringLiteral("#,##0.00");

    // The lambda keeps the value as plain text for the barcode, while the field shows it in its
    // stored form. It overwrites the previous record's value, so each waybill gets its own code.
    d.controllo(QStringLiteral("TextBox42")).formattatore = [this](const Valore &v, const Recordset &) {
        m_filiale = v.testo();
        return Formato::comeMemorizzato(v);
    };
    d.controllo(QStringLiteral("TextBox3")).formattatore = [this](const Valore &v, const Recordset &) {
        m_numero = v.testo();
        return Formato::comeMemorizzato(v);
    };
    d.controllo(QStringLiteral("TextBox4")).formattatore = [this](const Valore &v, const Recordset &) {
        // The barcode needs the year alone. A value that is not a valid date gives an empty text,
        // which also prevents the previous record's year from being carried over.
        m_anno = v.eData() && v.data().isValid() ? QString::number(v.data().year()) : QString();
        return Formato::comeMemorizzato(v);
    };
    d.controllo(QStringLiteral("txtCode39")).formattatore = [this](const Valore &, const Recordset &) {
        // Code 39 requires an asterisk as start and stop character. The parts are joined without
        // separators or padding: branch 12, number 345 and a date in 2024 give *123452024*.
        return u'*' + m_filiale + m_numero + m_anno + u'*';
    };
    for (const char *nome : {"txtNumFatt", "txtPallets", "txtVolume"})
        d.controllo(QString::fromLatin1(nome)).formattatore = [](const Valore &v, const Recordset &) {
            return soloSopraZero(v, QString());
        };
    d.controllo(QStringLiteral("txtAddebiti1")).formattatore = [addebiti](const Valore &v, const Recordset &) {
        // Hidden only when null or exactly zero, so 0.40 and negative amounts are printed here,
        // while the second charge, tested after rounding, leaves 0.40 blank. The null test must
        // stay first because the value is then read as a number.
        return v.nullo() || v.decimale().zero() ? QString() : Formato::applica(v, addebiti);
    };
    d.controllo(QStringLiteral("txtAddebiti2")).formattatore = [addebiti](const Valore &v, const Recordset &) {
        return soloSopraZero(v, addebiti);
    };
    d.controllo(QStringLiteral("txtNolo")).formattatore = [](const Valore &v, const Recordset &) {
        // Freight keeps this pattern on both variants, unlike the extra charges.
        return soloSopraZero(v, QStringLiteral("#.00"));
    };
    d.controllo(QStringLiteral("txtSpes2")).formattatore = [this](const Valore &v, const Recordset &) {
        const QString codice = v.testo();
        // Without a code there is nothing to look up, so a waybill with no second charge costs no
        // query and may never open the connection.
        if (codice.isEmpty())
            return QString();
        const std::optional<QString> descrizione = descrizioneSpesa(codice);
        // A code missing from the table is still printed, without a description. The optional
        // tells that case from a row whose description is empty.
        return descrizione ? codice + QStringLiteral("  ") + *descrizione : codice;
    };
}

// Runs once for each waybill with a second charge code, reusing the connection opened by the
// first. The code travels as a bound parameter, so quotes in it cannot alter the statement.
std::optional<QString> rptLDV2::descrizioneSpesa(const QString &codice)
{
    if (!m_connessione)
        m_connessione = FonteConnessioni(m_stringaConnessione).apriDaTenere();
    const Recordset r = m_connessione->interroga(
        QStringLiteral("SELECT Descrizione FROM speseaggiuntive WHERE Codice = ?"), {codice});
    if (r.vuoto())
        return std::nullopt;
    return r.valore(0, QStringLiteral("Descrizione")).testo();
}

// Clearing first ensures that nothing from an earlier run can reach a barcode. The connection is
// released after the pages are built, since txtSpes2 needs it while they are; a later call opens a
// new one if it has a code to look up.
Pagine::Documento rptLDV2::genera(const Recordset &dati)
{
    m_filiale.clear();
    m_numero.clear();
    m_anno.clear();
    Pagine::Documento documento = m_report.genera(dati);
    m_connessione.reset();
    return documento;
}

} // namespace stampe
