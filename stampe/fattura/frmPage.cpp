/*
 * Lays out one invoice page from the texts held in frmPage, turning positions in twips into
 * millimetres on a landscape A4 sheet. AssegnaValori creates the page and a Pittore bound to it,
 * whose small methods shift each position by the page margins and append texts, boxes and lines to
 * the page's elements. The table of cells fixes by index where each of a line's sixteen texts
 * goes. Empty texts are appended too, so pages carry the same named elements whether or not a line
 * or total is filled; the logo alone depends on its image.
 */
#include "frmPage.h"

#include "ReportABande.h"

namespace stampe {

namespace {

using Pagine::Allineamento;
constexpr auto twip = ReportABande::mmDaTwip;

// The page's client area stands centred on the landscape A4 sheet.
const double SinistraPagina = (297 - twip(15240)) / 2;
// A twip is 1/1440 inch, so 11010 twips are about 194.2 mm and leave 7.9 mm above and below; 15240
// twips across are 268.8 mm and leave 14.1 mm at each side.
const double CimaPagina = (210 - twip(11010)) / 2;

Pagine::Carattere carattere(bool grassetto = false, double punti = 8.25)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

struct Pittore {
    Pagine::Pagina &pagina;

    QRectF area(double l, double t, double w, double h) const
    {
        return QRectF(SinistraPagina + twip(l), CimaPagina + twip(t), twip(w), twip(h));
    }
    void testo(const QString &nome, double l, double t, double w, const QString &testo, bool grassetto = false,
               double h = 255, Allineamento a = Allineamento::Sinistra) const
    {
        // The last value is true for the heights 330, 375 and 495 and false for the default 255.
        Pagine::Testo x{nome, area(l, t, w, h), testo, carattere(grassetto), a, h > 300};
        pagina.elementi.push_back(std::move(x));
    }
    void riquadro(double l, double t, double w, double h) const
    {
        pagina.elementi.push_back(Pagine::Riquadro{QString(), area(l, t, w, h), 0.2});
    }
    void linea(double x1, double y1, double x2, double y2) const
    {
        // Zero-sized areas carry the two end points through the same shift and conversion as the
        // boxes.
        pagina.elementi.push_back(Pagine::Linea{QString(), area(x1, y1, 0, 0).topLeft(), area(x2, y2, 0, 0).topLeft(), 0.2});
    }
};

struct Cella {
    const char *nome;
    double sinistra;
    double larghezza;
    // True puts the cell 240 twips lower, under another cell of the same column: lblNote stands
    // under lblDest, lblVarImp under lblVarie, lblImpGiac under lblTot.
    bool secondaRiga;
    double altezza;
};

// The cells of a line, in the order of the page matrix's columns.
const Cella Celle[frmPage::Colonne] = {
    {"lblData", 240, 855, false, 255},      {"lblRif", 1320, 1095, false, 255},
    {"lblMitt", 2640, 1800, false, 375},    {"lblDest", 4680, 2160, false, 255},
    {"lblNote", 4680, 2160, true, 255},     {"lblLocalita", 7200, 1320, false, 495},
    {"lblProv", 8640, 240, false, 255},     {"lblColli", 9120, 480, false, 255},
    {"lblPeso", 9840, 720, false, 255},     {"lblVolume", 10680, 600, false, 255},
    {"lblNolo", 11520, 720, false, 255},    {"lblVarie", 12360, 720, false, 255},
    {"lblVarImp", 12360, 720, true, 255},   {"lblTot", 13200, 720, false, 255},
    {"lblImpGiac", 13200, 720, true, 255},  {"lblFisGiac", 14160, 720, false, 255},
};

} // namespace

Pagine::Pagina frmPage::AssegnaValori() const
{
    Pagine::Pagina pagina;
    const Pittore p{pagina};
    if (!logo.isNull())
        pagina.elementi.push_back(Pagine::Immagine{QStringLiteral("imgLogo"), p.area(120, 120, 2415, 1620), logo});
    const double righeDitta[] = {240, 600, 840, 1080};
    for (int i = 0; i < 4; ++i)
        p.testo(QStringLiteral("lblDitta%1").arg(i + 1), 2760, righeDitta[i], 6735, ditta[size_t(i)], i == 0,
                i == 0 ? 330 : 255);

    p.riquadro(9840, 360, 5175, 1695);
    p.testo(QString(), 9960, 480, 1500, QStringLiteral("Spett.le"));
    // These four names take intestazione 0 to 3 in this order and the boxes below take 4 to 8, so
    // the header values are bound to their boxes by position.
    const char *destinatario[] = {"lblRagioneSociale", "lblIndirizzo", "lblDestinazione", "lblPartitaIva"};
    const double cime[] = {840, 1080, 1320, 1680};
    for (int i = 0; i < 4; ++i)
        p.testo(QString::fromLatin1(destinatario[i]), 9960, cime[i], 4935, intestazione[size_t(i)], i == 0);

    p.testo(QString(), 240, 1920, 1500, QStringLiteral("FATTURA"), true);
    p.riquadro(120, 2160, 3375, 735);
    p.testo(QStringLiteral("lblFattura"), 120, 2280, 3255, intestazione[4], true, 495);
    p.testo(QString(), 3600, 2160 - 240, 1095, QStringLiteral("COD. CLIENTE"));
    p.riquadro(3600, 2400, 1095, 495);
    p.testo(QStringLiteral("lblCodCli"), 3600, 2520, 1095, intestazione[5], false, 255, Allineamento::Centro);
    p.testo(QString(), 5160, 2160 - 240, 1600, QStringLiteral("PAGAMENTO"));
    p.riquadro(4800, 2400, 2895, 495);
    p.testo(QStringLiteral("lblPagamento"), 4800, 2520, 2895, intestazione[6], false, 255, Allineamento::Centro);
    p.testo(QStringLiteral("lblCampoLibero"), 7800, 2160 - 240, 6135, titoloCampoLibero);
    p.riquadro(7800, 2400, 6135, 495);
    p.testo(QStringLiteral("lblAltro"), 7920, 2400, 5895, intestazione[7], false, 495);
    p.testo(QString(), 14040, 2160 - 240, 975, QStringLiteral("PAGINA"));
    p.riquadro(14040, 2400, 975, 495);
    p.testo(QStringLiteral("lblPagina"), 14160, 2520, 855, intestazione[8], false, 255, Allineamento::Centro);

    for (double y : {3120, 3600, 9600})
        p.linea(120, y, 15120, y);
    // Fourteen rules bound thirteen columns, one for each heading below; the sixteen cells fit
    // because three of them stand on a second row.
    for (double x : {120, 1200, 2520, 4560, 7080, 8520, 9000, 9720, 10560, 11400, 12240, 13080, 14040, 15120})
        p.linea(x, 3120, x, 9600);
    const std::pair<double, const char *> intestazioni[] = {
        {120, "DATA RIF."},   {1200, "VS. RIFERIMENTO"}, {2880, "MITTENTE"}, {5040, "DESTINATARIO"},
        {7440, "LOCALITA'"},  {8520, "PROV."},           {9120, "COLLI"},    {9840, "PESO KG"},
        {10680, "VOLUME"},    {11520, "NOLO"},           {12360, "VARIE"},   {13200, "GIACENZA"},
        {14160, "D.F. GIAC"},
    };
    for (const auto &[x, testo] : intestazioni)
        p.testo(QString(), x, 3240, 1300, QString::fromLatin1(testo), true);

    for (int r = 0; r < Righe; ++r) {
        // Line r starts at 3720 + 600r: the first at 3720, the tenth at 9120. An eleventh would
        // start at 9720, on top of the totals box, so Righe cannot grow without moving that box
        // and the rules.
        const double cima = 3720 + 600.0 * r;
        for (int c = 0; c < Colonne; ++c) {
            const Cella &cella = Celle[c];
            // Columns from 7, lblColli, to the end hold figures and align right; 11 is lblVarie,
            // which holds a code such as F1 and stays left.
            const bool numero = c >= 7 && c != 11;
            p.testo(QString::fromLatin1(cella.nome), cella.sinistra, cima + (cella.secondaRiga ? 240 : 0),
                    cella.larghezza, righe[size_t(r)][size_t(c)], false, cella.altezza,
                    numero ? Allineamento::Destra : Allineamento::Sinistra);
        }
    }

    p.riquadro(120, 9720, 15000, 720);
    const struct {
        double sinistraTitolo;
        const char *titolo;
        double sinistraValore;
        const char *nome;
    } totaliPagina[] = {
        {360, "TOT. N° SPED.", 240, "lblTotSped"},       {2040, "TOT.PESO KG.", 1920, "lblTotPeso"},
        {3240, "TOT.COLLI", 3360, "lblTotColli"},        {4560, "PROVV. ASSEGNI", 4560, "lblProvvAss"},
        {6000, "TOTALE GIACENZA", 6120, "lblTotGiac"},   {7800, "TOT. VARIE", 7920, "lblTotVarie"},
        {9600, "IMPONIBILE", 9960, "lblImponibile"},     {11160, "% IVA", 11160, "lblAliqIva"},
        {11880, "IMPORTO IVA", 12000, "lblIVA"},         {13080, "TOTALE FATTURA", 13080, "lblTotFatt"},
    };
    // Entry i of the table takes totali[i], so both must keep the same order and length.
    for (size_t i = 0; i < std::size(totaliPagina); ++i) {
        const auto &t = totaliPagina[i];
        // The degree sign in the first title is not ASCII, hence UTF-8 here where the names use
        // Latin-1.
        p.testo(QString(), t.sinistraTitolo, 9720, 1500, QString::fromUtf8(t.titolo), true);
        p.testo(QString::fromLatin1(t.nome), t.sinistraValore, 10080, 1400, ultima ? totali[i] : QString(),
                i == 9);
    }
    return pagina;
}

} // namespace stampe
