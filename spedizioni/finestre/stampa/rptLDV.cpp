/*
 * Builds the fixed layout of the consignment note once, in the constructor; genera then fills it
 * from a record set. Positions are written in twips and pass through tw() to become millimetres.
 * Most of the band comes from the caselle table, which a single loop turns into a frame, a caption
 * and the fields below it. The logo, the heading lines and the two fields of the "Varie" box are
 * placed by hand outside that loop.
 */
#include "rptLDV.h"

namespace spedizioni {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;
constexpr TS D = TS::Dettaglio;

// The layout is measured in twips, 1440 to the inch.
constexpr double tw(double twips)
{
    return twips * 25.4 / 1440.0;
}

constexpr double Larghezza = 14856;
constexpr double AltezzaDidascalia = 200;
constexpr double AltezzaValore = 240;

Pagine::Carattere piccolo()
{
    Pagine::Carattere c;
    c.punti = 6.75;
    return c;
}

// One ruled box with its caption and, below it, its fields (one per line).
struct Casella {
    // Position and size are in twips from the top left corner of the band. campi refers to an
    // array that lives as long as the caselle table, so a Casella must not be copied for use after
    // the constructor.
    double x, y, w, h;
    const char *didascalia;
    std::initializer_list<const char *> campi;
    const char *formato;
    bool centro;
};

} // namespace

rptLDV::rptLDV() : m_report(QStringLiteral("Lettera di Vettura"))
{
    m_report.formato = QSizeF(210, 297);
    m_report.orientamento = QPageLayout::Landscape;
    // Left, top, right, bottom in mm. The band is 14856 twips, or 262.04 mm, so the left margin is
    // (297 - 262.04) / 2 = 17.48 mm and the band sits in the middle of the landscape sheet.
    m_report.margini = QMarginsF((297 - tw(Larghezza)) / 2, 4.5, 4.5, 4.5);
    for (TS s : {TS::IntestazioneReport, TS::IntestazionePagina, TS::PiedePagina, TS::PiedeReport})
        m_report.sezione(s).visibile = false;
    // 5670 twips are 100.01 mm. Two bands and the margins of 4.5 mm above and below take 209.03 of
    // the 210 mm of page height, so a band even 1 mm taller would no longer fit twice.
    m_report.sezione(D).altezza = tw(5670);

    m_report.immagine(D, QStringLiteral("Logo"), {0, 0, tw(2265), tw(1140)});
    // Tops of the four heading lines, 226 or 227 twips apart to suit their height of 226. The last
    // ends at 963, above the first row of boxes at 1247.
    const double cimeIntestazione[] = {57, 283, 510, 737};
    for (int i = 0; i < 4; ++i) {
        Pagine::Carattere c;
        c.grassetto = i == 0;
        m_report.etichetta(D, QStringLiteral("lblLogo%1").arg(i + 1),
                           {tw(2324), tw(cimeIntestazione[i]), tw(14740 - 2324), tw(226)}, QString(), c,
                           Allineamento::Centro);
    }

    // Each row has its top and its height, and the rows must follow one another down the band:
    // goods end at 2608 + 675 = 3283 and garments start at 3289, ending at 3969, where the
    // delivery row starts.
    const double p = 1247, ph = 1365, ph2 = ph / 2;        // parties
    const double g = 2608, gh = 675, gw = Larghezza / 10;  // goods
    const double f = 3289, fh = 680, fw = 1485;            // garments and invoice
    const double c = 3969, ch = 1365, ch2 = ch / 2;        // delivery and amounts
    // The three amount columns share what the notes, delivery and stamp boxes leave: 14856 - 9805
    // = 5051, about 1683.7 twips each. The 9805 used as x below is 4535 + 1700 + 3570, so a change
    // to one of those widths must be made there too.
    const double cw = (Larghezza - 4535 - 1700 - 3570) / 3;
    const Casella caselle[] = {
        {0, p, 4530, ph, "Mittente:", {"MittRag", "MittInd", "MittLoc"}, "", false},
        {4530, p, 1140, ph2, "C.A.P.", {"LECAPO"}, "", true},
        {4530, p + ph2, 1140, ph2, "Prov.", {"LEPROC"}, "", true},
        {5670, p, 4530, ph, "Destinatario:", {"LEDEST", "LEINDD", "LELOCD"}, "", false},
        {10200, p, 1140, ph2, "C.A.P.", {"LECAPD"}, "", true},
        {10200, p + ph2, 1140, ph2, "Prov.", {"LEPROD"}, "", true},
        {11340, p, 2160, ph2, "Porto", {"Port"}, "", true},
        {13500, p, Larghezza - 13500, ph2, "Filiale", {"lefili"}, "", true},
        {11340, p + ph2, 2160, ph2, "N° Spedizione", {"LENRLV"}, "", true},
        {13500, p + ph2, Larghezza - 13500, ph2, "Data Spedizione", {"LEDTLV"}, "dd/MM/yyyy", true},
        {0 * gw, g, gw, gh, "Rif.Mittente", {"LERIFE"}, "", true},
        {1 * gw, g, gw, gh, "Data Rif.Mitt.", {"LERIFD"}, "", true},
        {2 * gw, g, gw, gh, "Linea", {"LELIN1"}, "", true},
        {3 * gw, g, gw, gh, "Colli", {"LECOLL"}, "0", true},
        {4 * gw, g, gw, gh, "Pallet", {"LEPALL"}, "0", true},
        {5 * gw, g, gw, gh, "Segnacolli", {}, "", true},
        {6 * gw, g, gw, gh, "Peso Kg", {"LEPESO"}, "0.000", true},
        {7 * gw, g, gw, gh, "Volume ", {"LEVOLU"}, "0.000", true},
        {8 * gw, g, gw, gh, "Valore Merce", {"LEVAME"}, "0.00", true},
        {9 * gw, g, gw, gh, "Natura Merce", {"LENATU"}, "", true},
        {0 * fw, f, fw, fh, "Capi appesi", {"LECAAP"}, "", true},
        {1 * fw, f, fw, fh, "Capi distesi", {"LECADI"}, "0", true},
        {2 * fw, f, fw, fh, "Paia", {"LEPAIA"}, "0", true},
        {3 * fw, f, fw, fh, "N°. Fattura", {"LENRFT"}, "", true},
        {4 * fw, f, fw, fh, "Data Emissione", {"LEDTFT"}, "dd/MM/yyyy", true},
        {5 * fw, f, 2 * fw, fh, "P.Iva/Cod.Fiscale Destinatario", {"LEDFIS"}, "", true},
        {7 * fw, f, 2 * fw, fh, "Varie", {}, "", true},
        {9 * fw, f, Larghezza - 9 * fw, fh, "Tot. Esente", {}, "", true},
        {0, c, 4535, ch, "Note/Disposizioni consegna/Riserve", {"LENOTE"}, "", false},
        {4535, c, 1700, ch2, "Data Consegna", {"LEDTCO"}, "dd/MM/yyyy", true},
        {4535, c + ch2, 1700, ch2, "Ora di consegna", {}, "", true},
        {6235, c, 3570, ch, "Timbro e firma", {}, "", true},
        {9805, c, cw, ch2, "Imponibile", {"LETOIM"}, "0.00", true},
        {9805, c + ch2, cw, ch2, "Anticipate", {"LEIMAP"}, "0.00", true},
        {9805 + cw, c, cw, ch2, "Iva", {"LETOIV"}, "0.00", true},
        {9805 + cw, c + ch2, cw, ch2, "Contrassegno", {"LECNSS"}, "0.00", true},
        {9805 + 2 * cw, c, cw, ch2, "Tot. Fattura", {"LEIMPA"}, "0.00", true},
        {9805 + 2 * cw, c + ch2, cw, ch2, "Totale da incassare", {"TotaleIncasso"}, "0.00", true},
    };
    // A box with an empty campi gets its frame and caption but no field, as with "Timbro e firma".
    for (const Casella &k : caselle) {
        m_report.riquadro(D, QString(), {tw(k.x), tw(k.y), tw(k.w), tw(k.h)});
        m_report.etichetta(D, QString(), {tw(k.x + 40), tw(k.y + 10), tw(k.w - 80), tw(AltezzaDidascalia)},
                           QString::fromUtf8(k.didascalia), piccolo());
        // The first field starts 210 twips below the top of the box and the next ones follow every
        // 240. For "Destinatario:" at 1247 they start at 1457, 1697 and 1937; the last ends at
        // 2177, inside the box that ends at 2612.
        double y = k.y + 10 + AltezzaDidascalia;
        for (const char *campo : k.campi) {
            const QString nome = QString::fromLatin1(campo);
            // The same name serves for the control and for its data column. The result is held by
            // reference so that the changes below reach the report's own control.
            auto &controllo = m_report.campo(D, nome, {tw(k.x + 40), tw(y), tw(k.w - 80), tw(AltezzaValore)}, nome,
                                             QString::fromLatin1(k.formato), {},
                                             k.centro ? Allineamento::Centro : Allineamento::Sinistra);
            // The notes may need several lines, so the field is stretched from one line to 20
            // twips above the bottom of its box, from 4179 to 5314, and wraps.
            if (nome == QStringLiteral("LENOTE")) {
                controllo.area.setBottom(tw(k.y + k.h - 20));
                controllo.aCapo = true;
            }
            y += AltezzaValore;
        }
    }
    // "Varie": the first extra charge's code and amount side by side.
    const double vx = 7 * fw, vy = f + 10 + AltezzaDidascalia;
    // Placed by hand because the loop stacks fields downwards. The box is 2 * fw wide and each
    // field takes one half: they start at 10435 and 11920 and are 1405 wide.
    m_report.campo(D, QStringLiteral("LECDS1"), {tw(vx + 40), tw(vy), tw(fw - 80), tw(AltezzaValore)},
                   QStringLiteral("LECDS1"), QString(), {}, Allineamento::Centro);
    m_report.campo(D, QStringLiteral("LEIMS1"), {tw(vx + fw + 40), tw(vy), tw(fw - 80), tw(AltezzaValore)},
                   QStringLiteral("LEIMS1"), QStringLiteral("0.00"), {}, Allineamento::Centro);
}

} // namespace spedizioni
