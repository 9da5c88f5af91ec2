/*
 * Builds the fixed layout of the list in the constructor, in millimetres, without reading any
 * data. Two small helpers place captions and column-bound fields in the group header, the detail
 * band and the group footer of one shared report object. The caller gets that object through
 * report() after construction, and the fields name the columns that its rows have to supply.
 */
#include "rptRimessaContr.h"

namespace stampe {

namespace {

using TS = ReportABande::TipoSezione;
using Pagine::Allineamento;

Pagine::Carattere carattere(double punti)
{
    Pagine::Carattere c;
    c.punti = punti;
    return c;
}

const Pagine::Carattere Lettera = carattere(9.75);
const Pagine::Carattere Elenco = carattere(8.25);

} // namespace

rptRimessaContr::rptRimessaContr() : m_report(QStringLiteral("Rimessa contrassegni"))
{
    m_report.formato = QSizeF(210, 297);
    m_report.margini = QMarginsF(16, 10, 16, 10);
    // The visible sections left are the group and detail ones, so nothing is printed per page or
    // per report: a client whose notes run on to a second page gets no page header there.
    for (TS s : {TS::IntestazioneReport, TS::IntestazionePagina, TS::PiedePagina, TS::PiedeReport})
        m_report.sezione(s).visibile = false;

    ReportABande::Sezione &testa = m_report.sezione(TS::IntestazioneGruppo);
    testa.nome = QStringLiteral("TestaRimessa_Intestazione");
    testa.altezza = 83.1;
    testa.nuovaPagina = true;
    const auto etichetta = [this](TS s, const QString &nome, QRectF area, const char *testo,
                                  const Pagine::Carattere &c, Allineamento a = Allineamento::Sinistra) {
        m_report.etichetta(s, nome, area, QString::fromUtf8(testo), c, a);
    };
    // The column name doubles as the control's name. The control comes back by reference, so that
    // a setting made by the caller, such as cresce, reaches the control held by the report.
    const auto campo = [this](TS s, const char *colonna, QRectF area, const Pagine::Carattere &c,
                              Allineamento a = Allineamento::Sinistra, const QString &formato = {}) -> auto & {
        return m_report.campo(s, QString::fromLatin1(colonna), area, QString::fromLatin1(colonna), formato, c, a);
    };
    const TS G = TS::IntestazioneGruppo;
    m_report.immagine(G, QStringLiteral("imgLogo"), {2, 1, 58, 29});
    m_report.riquadro(G, QString(), {102, 17, 72, 26});
    etichetta(G, QString(), {104, 19, 40, 5}, "Spett.le:", Lettera);
    campo(G, "RagioneSociale", {104, 26, 60, 5}, Lettera);
    campo(G, "Provincia", {166, 26, 8, 5}, Lettera);
    campo(G, "Indirizzo", {104, 31, 68, 5}, Lettera);
    campo(G, "CLCAP", {104, 36, 12, 5}, Lettera);
    campo(G, "Localita", {116, 36, 56, 5}, Lettera);
    m_report.riquadro(G, QString(), {4, 36, 80, 17});
    etichetta(G, QString(), {8, 39, 18, 5}, "Distinta nr.:", Lettera);
    campo(G, "LENDVC", {26, 39, 20, 5}, Lettera);
    campo(G, "LEDTVC", {48, 39, 30, 5}, Lettera);
    etichetta(G, QString(), {8, 46, 12, 5}, "Filiale: ", Lettera);
    campo(G, "FilCod", {20, 46, 6, 5}, Lettera);
    campo(G, "FilDescr", {26, 46, 56, 5}, Lettera);
    // The tops are 56, 62 and 68 mm, so the last line ends at 73, clear of the caption frame at
    // 75. The text is empty here; the numbered names tell the three lines apart.
    for (int i = 0; i < 3; ++i)
        etichetta(G, QStringLiteral("lblLibero%1").arg(i + 1), {4, 56.0 + 6 * i, 168, 5}, "", Lettera);
    m_report.riquadro(G, QString(), {4, 75, 170, 7});
    // These dividers also bound the detail fields: the consignee ends at 34, the divider stands at
    // 36 and the note number starts at 38. Move a divider together with its captions and fields.
    for (double x : {36, 58, 80, 104, 132, 156})
        m_report.linea(G, QString(), {x, 75}, {x, 82});
    etichetta(G, QString(), {6, 76, 28, 5}, "DESTINATARIO", Elenco);
    etichetta(G, QString(), {37, 76, 20, 5}, "BOLLA", Elenco, Allineamento::Destra);
    etichetta(G, QString(), {60, 76, 18, 5}, "DATA", Elenco);
    etichetta(G, QString(), {84, 76, 18, 5}, "BANCA", Elenco);
    etichetta(G, QString(), {108, 76, 22, 5}, "NR. ASS.", Elenco);
    etichetta(G, QString(), {136, 76, 18, 5}, "PIAZZA", Elenco);
    etichetta(G, QString(), {158, 76, 15, 5}, "IMPORTO", Elenco);

    ReportABande::Sezione &riga = m_report.sezione(TS::Dettaglio);
    riga.nome = QStringLiteral("Dettaglio_Dettaglio");
    riga.altezza = 6.8;
    const TS D = TS::Dettaglio;
    campo(D, "ledest", {6, 1, 28, 4}, Elenco).cresce = true;
    campo(D, "lenrlv", {38, 1, 18, 4}, Elenco, Allineamento::Destra);
    campo(D, "ledtlv", {60, 1, 18, 4}, Elenco);
    campo(D, "leban", {82, 1, 20, 4}, Elenco).cresce = true;
    campo(D, "lenras", {106, 1, 24, 4}, Elenco);
    campo(D, "lepiaz", {134, 1, 20, 4}, Elenco).cresce = true;
    campo(D, "lecnss", {156, 1, 16, 4}, Elenco, Allineamento::Destra, QStringLiteral("0.00"));

    ReportABande::Sezione &piede = m_report.sezione(TS::PiedeGruppo);
    piede.nome = QStringLiteral("TestaRimessa_PièDiPagina");
    piede.altezza = 23.3;
    const TS P = TS::PiedeGruppo;
    m_report.linea(P, QString(), {4, 1}, {174, 1});
    etichetta(P, QStringLiteral("lblTotAssegni"), {4, 2, 100, 5}, "", Elenco);
    etichetta(P, QString(), {124, 2, 24, 5}, "Totale importi", Elenco);
    // Bound to the same column as the detail amount, but under its own name and summed over the
    // rows. Its right edge, 148 + 24 = 172, equals that of the amounts, 156 + 16, so the figures
    // line up.
    m_report
        .campo(P, QStringLiteral("txtTotale"), {148, 2, 24, 5}, QStringLiteral("lecnss"), QStringLiteral("€ #,##0.00"),
               Elenco, Allineamento::Destra)
        .somma = true;
    campo(P, "FilDescr", {8, 13, 100, 5}, Lettera);
    etichetta(P, QString(), {8, 18, 60, 5}, "Ufficio contrassegni", Lettera);
}

} // namespace stampe
