#include "Errore.h"
#include "ReportABande.h"

#include <gtest/gtest.h>

namespace {

using TS = ReportABande::TipoSezione;

Recordset righe(int n)
{
    std::vector<std::vector<Valore>> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({Valore(i), Valore(QStringLiteral("Nota %1").arg(i))});
    return Recordset({QStringLiteral("Numero"), QStringLiteral("Testo")}, std::move(r));
}

// Report A4 portrait, 10 mm margins: 277 mm of room, 10 mm header and footer.
ReportABande esempio(double altezzaDettaglio)
{
    ReportABande r(QStringLiteral("Prova"));
    r.sezione(TS::IntestazionePagina).altezza = 10;
    r.etichetta(TS::IntestazionePagina, QStringLiteral("lblTitolo"), {0, 0, 100, 5}, QStringLiteral("Elenco"));
    r.campo(TS::IntestazionePagina, QStringLiteral("txtPrimo"), {100, 0, 50, 5}, QStringLiteral("Numero"));
    r.sezione(TS::Dettaglio).altezza = altezzaDettaglio;
    r.campo(TS::Dettaglio, QStringLiteral("txtNumero"), {0, 0, 20, 5}, QStringLiteral("Numero"), QStringLiteral("0.00"));
    r.campo(TS::Dettaglio, QStringLiteral("txtTesto"), {20, 0, 80, 5}, QStringLiteral("Testo"));
    r.sezione(TS::PiedePagina).altezza = 10;
    r.etichetta(TS::PiedePagina, QStringLiteral("lblPagina"), {0, 0, 60, 5}, QStringLiteral("Pagina %p di %P"));
    r.campo(TS::PiedePagina, QStringLiteral("txtUltimo"), {100, 0, 50, 5}, QStringLiteral("Numero"));
    return r;
}

// Detail bands fill a page up to the page footer, then a new page begins with its header.
TEST(ReportABande, ImpaginazioneEPaginaDi)
{
    const Pagine::Documento doc = esempio(50).genera(righe(11));
    // 277 - 10 - 10 = 257 mm for details: five bands of 50 mm per page.
    ASSERT_EQ(doc.pagine.size(), 3u);
    const int perPagina[] = {5, 5, 1};
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(doc.pagine[p].testiDi(QStringLiteral("txtNumero")).size(), size_t(perPagina[p]));
        ASSERT_EQ(doc.pagine[p].testiDi(QStringLiteral("lblPagina")).size(), 1u);
        EXPECT_EQ(doc.pagine[p].testiDi(QStringLiteral("lblPagina"))[0]->testo,
                  QStringLiteral("Pagina %1 di 3").arg(p + 1));
        EXPECT_EQ(doc.pagine[p].testiDi(QStringLiteral("lblTitolo")).size(), 1u);
    }
    // The page footer reads the last row of its page.
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("txtUltimo"))[0]->testo, QStringLiteral("5"));
    EXPECT_EQ(doc.pagine[2].testiDi(QStringLiteral("txtUltimo"))[0]->testo, QStringLiteral("11"));
    // Formats apply and bands stack from the top margin after the header.
    const Pagine::Testo *primo = doc.pagine[0].testiDi(QStringLiteral("txtNumero"))[0];
    EXPECT_EQ(primo->testo, QStringLiteral("1,00"));
    EXPECT_DOUBLE_EQ(primo->area.top(), 20.0);
    EXPECT_DOUBLE_EQ(doc.pagine[0].testiDi(QStringLiteral("txtNumero"))[1]->area.top(), 70.0);
    EXPECT_DOUBLE_EQ(doc.pagine[0].testiDi(QStringLiteral("lblPagina"))[0]->area.top(), 277.0);
}

// A report over no rows still gives one page with its headers and footers.
TEST(ReportABande, SenzaRighe)
{
    const Pagine::Documento doc = esempio(50).genera(righe(0));
    ASSERT_EQ(doc.pagine.size(), 1u);
    EXPECT_TRUE(doc.pagine[0].testiDi(QStringLiteral("txtNumero")).empty());
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("txtPrimo"))[0]->testo, QString());
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("lblPagina"))[0]->testo, QStringLiteral("Pagina 1 di 1"));
}

// A format callback replaces the text printed and sees the whole row.
TEST(ReportABande, FormattatoreDelCampo)
{
    ReportABande r = esempio(20);
    r.sezione(TS::Dettaglio).controllo(QStringLiteral("TXTTESTO")).formattatore =
        [](const Valore &v, const Recordset &riga) { return v.testo() + u'/' + riga.campo(QStringLiteral("Numero")).testo(); };
    const Pagine::Documento doc = r.genera(righe(2));
    const auto testi = doc.pagine[0].testiDi(QStringLiteral("txtTesto"));
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0]->testo, QStringLiteral("Nota 1/1"));
    EXPECT_EQ(testi[1]->testo, QStringLiteral("Nota 2/2"));
    EXPECT_THROW(r.sezione(TS::Dettaglio).controllo(QStringLiteral("manca")), Errore);
    EXPECT_THROW(r.sezione(QStringLiteral("Altrove")), Errore);
    EXPECT_EQ(&r.sezione(QStringLiteral("dettaglio")), &r.sezione(TS::Dettaglio));
}

// A barcode bound to a column drops the asterisks a Code 39 font would need.
TEST(ReportABande, CodiceABarre)
{
    ReportABande r = esempio(30);
    r.codiceBarre39(TS::Dettaglio, QStringLiteral("txtCode39"), {0, 10, 90, 17}, QStringLiteral("Numero"))
        .formattatore = [](const Valore &v, const Recordset &) { return u'*' + v.testo() + QStringLiteral("2024*"); };
    const Pagine::Documento doc = r.genera(righe(1));
    const auto codici = doc.pagine[0].codiciBarre();
    ASSERT_EQ(codici.size(), 1u);
    EXPECT_EQ(codici[0]->dati, QStringLiteral("12024"));
    EXPECT_TRUE(doc.pagine[0].testi().contains(QStringLiteral("*12024*")));
}

// Answering the duration question with Yes stops the layout.
TEST(ReportABande, AnnullamentoDallaDomanda)
{
    ReportABande r = esempio(20);
    int chiamate = 0;
    r.durata = [&](int) { return ++chiamate == 2; };
    try {
        r.genera(righe(5));
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), ReportABande::StampaAnnullata);
    }
    EXPECT_EQ(chiamate, 2);
}

// The question comes after 20 seconds and every further 20; a new job counts again.
TEST(AvvisoDurata, OgniVentiSecondi)
{
    AvvisoDurata a;
    const std::pair<int, bool> lavoro[] = {{0, false}, {5, false},  {19, false}, {20, true}, {21, false},
                                           {39, false}, {40, true}, {45, false}, {3, false}, {22, true}};
    for (const auto &[secondi, atteso] : lavoro)
        EXPECT_EQ(a.daChiedere(secondi), atteso) << secondi;
}

} // namespace
