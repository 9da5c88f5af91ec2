/*
 * Describes the printed bordereau as bands of labels, fields and rules, all placed in millimetres
 * by the constructor. Fields are bound to column names only, so no row is read here; the caller
 * takes the finished report object and works with it from there. One column table drives the
 * captions, the first line of each note and the totals, which keeps the three aligned. The print
 * settings decide which controls are created at all, so changing a setting means building a new
 * object.
 */
#include "rptBorderau.h"

#include "Formato.h"
#include "Sistema.h"

namespace borderaux {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;

// Sets only size and weight and leaves the font family at its default, which the heading lines may
// replace.
Pagine::Carattere carattere(double punti, bool grassetto = false)
{
    Pagine::Carattere c;
    c.punti = punti;
    c.grassetto = grassetto;
    return c;
}

const Pagine::Carattere Testo = carattere(8);
const Pagine::Carattere Grassetto = carattere(8, true);
const Pagine::Carattere Titoli = carattere(7, true);
const Pagine::Carattere Righe = carattere(7);

// A column of the note lines: its caption, the work list's column, where it
// stands and how wide it is (mm), and the name of its total in the footer.
struct Colonna {
    // The texts are plain char pointers: titolo is read as UTF-8, campo, totale and formato as
    // Latin-1, so an accented letter belongs only in the caption.
    const char *titolo;
    const char *campo;
    double x;
    double larghezza;
    // Null means the column has no total; the footer loop tests it before making a control.
    const char *totale = nullptr;
    const char *formato = "";
    Allineamento allineamento = Allineamento::Sinistra;
};

// The columns touch: each x is the previous x plus its width, as 22 + 16 = 38, and the last ends
// at 257 + 20 = 277. Widening one means moving those after it, and also the second line of the
// note, which repeats 96, 170, 186 and 201 as plain numbers.
const Colonna Colonne[] = {
    {"Rif Mitt:", "RifMitt", 0, 22},
    {"Nostra Ldv:", "NumeroLdv", 22, 16},
    {"Cliente:", "RagioneSociale", 38, 30},
    {"Mittente:", "Mittente", 68, 28},
    {"Destinatario:", "Destinatario", 96, 28},
    {"Destinazione:", "Destinazione", 124, 24},
    {"Pallet:", "Pallet", 148, 11, "Function1", "0", Allineamento::Destra},
    {"Colli:", "Colli", 159, 11, "Function2", "0", Allineamento::Destra},
    {"Peso:", "Peso", 170, 16, "Function3", "#,##0.###", Allineamento::Destra},
    {"Peso Tas.:", "PesoTass", 186, 15, "Function9", "#,##0", Allineamento::Destra},
    {"Volume:", "Volume", 201, 14, "Function4", "#,##0.###", Allineamento::Destra},
    {"Contrassegno:", "Contrassegno", 215, 20, "Function5", "#,##0.00", Allineamento::Destra},
    {"PortoAssegnato:", "PortoAssegnato", 235, 22, "Function6", "#,##0.00", Allineamento::Destra},
    {"Competenze:", "Competenze", 257, 20, "Function7", "#,##0.00", Allineamento::Destra},
};

// Printable width: 297 mm of landscape paper less the two side margins of 10 mm.
constexpr double Larghezza = 277;

} // namespace

const QString rptBorderau::TestoLegale = QStringLiteral(
    "Trattasi di trasporti eseguiti a norma dell'art. 1700 C.C. effettuati da un solo vettore, che si avvale di "
    "altre imprese per eseguire in tutto o in parte il trasporto art.1 D.P.R. n. 627 del 06/10/1978, e norme "
    "integrative e correttive D.P.R. n. 633 del 26/10/1972. Pertanto nessuna variazione deve essere fatta nel "
    "D.D.T. per cambio trasportatore.");

// The settings and the heading lines are read only while this runs. The lambdas that capture them
// are local, and the one formatter handed to the report captures nothing, so the arguments need
// not outlive the call.
rptBorderau::rptBorderau(const ImpostazioniStampaBorderau &impostazioni, const FileStampaBorderau &file,
                         const QString &percorsoLogo)
    : m_report(QStringLiteral("Borderau"))
{
    // The size is given upright; the orientation on the next line turns it, making 297 mm the
    // width.
    m_report.formato = QSizeF(210, 297);
    m_report.orientamento = QPageLayout::Landscape;
    m_report.margini = QMarginsF(10, 8, 10, 8);
    for (TS s : {TS::IntestazioneReport, TS::PiedeReport})
        m_report.sezione(s).visibile = false;
    const QString competenze = QStringLiteral("Competenze");
    // The fee column obeys its own setting wherever it appears; a total also needs the summary
    // setting. Dropping the fee leaves its 20 mm at the right edge blank, as the other columns
    // keep their fixed places.
    const auto visibile = [&](const QString &campo, bool totale) {
        if (campo == competenze && !impostazioni.competenze)
            return false;
        return !totale || impostazioni.riepilogo;
    };
    const auto etichetta = [this](TS s, const QString &nome, QRectF area, const QString &testo,
                                  const Pagine::Carattere &c = Testo, Allineamento a = Allineamento::Sinistra) {
        m_report.etichetta(s, nome, area, testo, c, a);
    };
    // Returns a reference to the report's own control, so that callers can go on to set cresce,
    // somma or formattatore on it; a returned copy would lose those settings.
    const auto campo = [this](TS s, const QString &nome, const QString &colonna, QRectF area,
                              const Pagine::Carattere &c = Testo, const QString &formato = {},
                              Allineamento a = Allineamento::Sinistra) -> auto & {
        return m_report.campo(s, nome, area, colonna, formato, c, a);
    };

    // The company heading.
    ReportABande::Sezione &pagina = m_report.sezione(TS::IntestazionePagina);
    // The name is set before the logo is loaded, because caricaImmagine is given the section by
    // this name.
    pagina.nome = QStringLiteral("IntestazionePagina");
    pagina.altezza = 24;
    const TS P = TS::IntestazionePagina;
    // Without the heading only its logo and lines are missing: the band keeps its 24 mm and the
    // rule at 22.
    if (impostazioni.intestazione) {
        m_report.immagine(P, QStringLiteral("Logo"), {0, 0, 40, 21});
        m_report.caricaImmagine(pagina.nome, QStringLiteral("Logo"), percorsoLogo);
        // Lines step by 5 mm: the fourth runs from 15 to 20, within the logo's 21. A fifth would
        // end at 25 and cross the rule at 22.
        for (size_t i = 0; i < file.righe.size(); ++i) {
            const RigaIntestazioneBorderau &r = file.righe[i];
            // Starts from 10 points and the default family; a line's own family or size replaces
            // them only when it is given.
            Pagine::Carattere c = carattere(10, r.grassetto);
            if (!r.carattere.isEmpty())
                c.famiglia = r.carattere;
            if (r.dimensione)
                c.punti = *r.dimensione;
            etichetta(P, QStringLiteral("lblLogo%1").arg(i + 1), {45, 5.0 * double(i), 180, 5}, r.testo, c);
        }
    }
    m_report.linea(P, QString(), {0, 22}, {Larghezza, 22});

    // The bordereau's header and the column captions.
    ReportABande::Sezione &testa = m_report.sezione(TS::IntestazioneGruppo);
    testa.nome = QStringLiteral("cmmBorder_Intestazione");
    testa.altezza = 27;
    const TS G = TS::IntestazioneGruppo;
    etichetta(G, QString(), {0, 0, 20, 5}, QStringLiteral("Borderau :"), Grassetto);
    campo(G, QStringLiteral("NBord"), QStringLiteral("NBord"), {20, 0, 18, 5}, carattere(10, true));
    campo(G, QStringLiteral("dataBord"), QStringLiteral("dataBord"), {40, 0, 25, 5}, carattere(10, true),
          QStringLiteral("dd/MM/yyyy"));
    etichetta(G, QString(), {75, 0, 15, 5}, QStringLiteral("Vettore:"), Grassetto);
    campo(G, QStringLiteral("CodVett"), QStringLiteral("CodVett"), {90, 0, 12, 5});
    campo(G, QStringLiteral("Vettore"), QStringLiteral("Vettore"), {102, 0, 100, 5}, Grassetto);
    etichetta(G, QString(), {0, 6, 25, 5}, QStringLiteral("Corrispondente:"), Grassetto);
    campo(G, QStringLiteral("Corrispondente"), QStringLiteral("Corrispondente"), {25, 6, 80, 5});
    etichetta(G, QString(), {110, 6, 12, 5}, QStringLiteral("Linea:"), Grassetto);
    campo(G, QStringLiteral("FilialePartenza"), QStringLiteral("FilialePartenza"), {122, 6, 50, 5});
    etichetta(G, QString(), {0, 12, 15, 5}, QStringLiteral("NOTE :"), Grassetto);
    campo(G, QStringLiteral("Note"), QStringLiteral("Note"), {15, 12, Larghezza - 15, 5}).cresce = true;
    // Captions use the x, width and alignment of the values below them. Only the fee caption gets
    // a name, Label23.
    for (const Colonna &c : Colonne) {
        const QString nome = QString::fromLatin1(c.campo) == competenze ? QStringLiteral("Label23") : QString();
        if (visibile(QString::fromLatin1(c.campo), false))
            etichetta(G, nome, {c.x, 19, c.larghezza, 5}, QString::fromUtf8(c.titolo), Titoli, c.allineamento);
    }
    m_report.linea(G, QString(), {0, 25}, {Larghezza, 25});

    // Two lines per note.
    ReportABande::Sezione &riga = m_report.sezione(TS::Dettaglio);
    riga.nome = QStringLiteral("cmmCollegamento_Dettaglio");
    riga.altezza = 10;
    const TS D = TS::Dettaglio;
    // Each control is named after its column, except the fee, which is txtCompetenze.
    for (const Colonna &c : Colonne) {
        const QString colonna = QString::fromLatin1(c.campo);
        if (visibile(colonna, false))
            campo(D, colonna == competenze ? QStringLiteral("txtCompetenze") : colonna, colonna,
                  {c.x, 0.5, c.larghezza, 4}, Righe, QString::fromLatin1(c.formato), c.allineamento);
    }
    // The second line starts at 5, just under the first, which ends at 4.5. The band stays 10 mm
    // high even when the optional fields are left out.
    if (impostazioni.naturaMerce)
        campo(D, QStringLiteral("TextBox9"), QStringLiteral("Lenatu"), {0, 5, 38, 4}, Righe);
    // The address is 52 mm wide, the 28 of the consignee column plus the 24 of the destination
    // column above it.
    if (impostazioni.righeIndirizzo)
        campo(D, QStringLiteral("TextBox3"), QStringLiteral("indirizzoDest"), {96, 5, 52, 4}, Righe);
    // The two label numbers sit under weight and taxable weight and share their places and widths.
    if (impostazioni.segnacolli) {
        campo(D, QStringLiteral("TextBox4"), QStringLiteral("lesegd"), {170, 5, 16, 4}, Righe, {}, Allineamento::Destra);
        campo(D, QStringLiteral("TextBox5"), QStringLiteral("lesega"), {186, 5, 15, 4}, Righe, {}, Allineamento::Destra);
    }
    // Not tied to a setting; it takes the remaining 76 mm, from 201 to the right edge.
    campo(D, QStringLiteral("lenote"), QStringLiteral("lenote"), {201, 5, Larghezza - 201, 4}, Righe).cresce = true;

    // Count, totals, date, signature, plate and driver.
    ReportABande::Sezione &piede = m_report.sezione(TS::PiedeGruppo);
    piede.nome = QStringLiteral("cmmBorder_PièDiPagina");
    piede.altezza = 16;
    const TS F = TS::PiedeGruppo;
    m_report.linea(F, QString(), {0, 0.5}, {Larghezza, 0.5});
    etichetta(F, QString(), {0, 1.5, 25, 5}, QStringLiteral("Totale Spediz.:"), Grassetto);
    // The count is a sum over Spedizione, not a count of rows, so a note weighs in with whatever
    // that column holds. It stays outside the summary test below and is printed either way.
    campo(F, QStringLiteral("Function8"), QStringLiteral("Spedizione"), {25, 1.5, 12, 5}, Grassetto,
          QStringLiteral("0"))
        .somma = true;
    if (impostazioni.riepilogo) {
        // Ends at 124 + 24 = 148, where the pallet column, the first one with a total, begins.
        etichetta(F, QStringLiteral("Label24"), {124, 1.5, 24, 5}, QStringLiteral("Totali :"), Grassetto);
        for (const Colonna &c : Colonne)
            if (c.totale && visibile(QString::fromLatin1(c.campo), true))
                campo(F, QString::fromLatin1(c.totale), QString::fromLatin1(c.campo), {c.x, 1.5, c.larghezza, 5},
                      Titoli, QString::fromLatin1(c.formato), c.allineamento)
                    .somma = true;
    }
    etichetta(F, QString(), {0, 9, 10, 5}, QStringLiteral("Data:"), Grassetto);
    // Bound to no column: the formatter ignores the value and the row and asks for the current day
    // when it is called, not when the report is built.
    campo(F, QStringLiteral("DataStampa"), QString(), {10, 9, 25, 5}).formattatore =
        [](const Valore &, const Recordset &) { return Sistema::oggi().toString(QStringLiteral("dd/MM/yyyy")); };
    etichetta(F, QString(), {40, 9, 10, 5}, QStringLiteral("Ora: "), Grassetto);
    // The time has no field, only a rule to write on; the signature below is done the same way.
    m_report.linea(F, QString(), {50, 13.5}, {80, 13.5});
    etichetta(F, QString(), {88, 9, 14, 5}, QStringLiteral("Firma :"), Grassetto);
    m_report.linea(F, QString(), {102, 13.5}, {160, 13.5});
    etichetta(F, QString(), {168, 9, 12, 5}, QStringLiteral("targa:"), Grassetto);
    campo(F, QStringLiteral("Targa"), QStringLiteral("Targa"), {180, 9, 32, 5});
    etichetta(F, QString(), {215, 9, 15, 5}, QStringLiteral("autista:"), Grassetto);
    campo(F, QStringLiteral("Autista"), QStringLiteral("Autista"), {230, 9, Larghezza - 230, 5});

    // The legal text and the page number on every page.
    ReportABande::Sezione &fondo = m_report.sezione(TS::PiedePagina);
    fondo.nome = QStringLiteral("PièDiPaginaPagina");
    fondo.altezza = 11;
    // Calls the report directly because the local helper returns nothing, and wrapping has to be
    // set on the control itself. The box ends at 240, clear of the page number at 245.
    m_report.etichetta(TS::PiedePagina, QStringLiteral("lblLegale"), {0, 1, 240, 9}, TestoLegale, carattere(6.5))
        .aCapo = true;
    m_report.etichetta(TS::PiedePagina, QStringLiteral("lblPagina"), {245, 1, 32, 5}, QStringLiteral("Pagina %p di %P"),
                       Testo, Allineamento::Destra);
}

} // namespace borderaux
