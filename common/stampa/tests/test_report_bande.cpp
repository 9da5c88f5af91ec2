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

// Master rows with their detail rows related in memory (letter case ignored,
// detail order kept, a master without rows still a group): each group starts
// a new page with its header, and its footer sums its own rows only.
TEST(ReportABande, GruppiConSomma)
{
    const Recordset testate({QStringLiteral("Cliente"), QStringLiteral("Nome")},
                            {{Valore(QStringLiteral("A")), Valore(QStringLiteral("ALFA"))},
                             {Valore(QStringLiteral("b")), Valore(QStringLiteral("BETA"))},
                             {Valore(QStringLiteral("C")), Valore(QStringLiteral("GAMMA"))}});
    const auto importo = [](const char *t) { return Valore(*Decimale::daTesto(QString::fromLatin1(t))); };
    const Recordset dettagli({QStringLiteral("cliente"), QStringLiteral("Importo")},
                             {{Valore(QStringLiteral("B")), importo("250.5")},
                              {Valore(QStringLiteral("A")), importo("100")},
                              {Valore(QStringLiteral("B")), importo("1000")},
                              {Valore(QStringLiteral("A")), Valore()}});
    const std::vector<ReportABande::Gruppo> gruppi =
        ReportABande::relaziona(testate, dettagli, {QStringLiteral("Cliente")}, {QStringLiteral("cliente")});
    ASSERT_EQ(gruppi.size(), 3u);
    EXPECT_EQ(gruppi[1].testata[QStringLiteral("Nome")].testo(), QStringLiteral("BETA"));
    ASSERT_EQ(gruppi[1].righe.conteggio(), 2);
    EXPECT_EQ(gruppi[1].righe.valore(0, QStringLiteral("Importo")).decimale(), *Decimale::daTesto(u"250.5"));
    EXPECT_EQ(gruppi[2].righe.conteggio(), 0);
    EXPECT_THROW(ReportABande::relaziona(testate, dettagli, {QStringLiteral("Cliente")}, {}), Errore);

    ReportABande r;
    r.sezione(TS::IntestazionePagina).visibile = false;
    r.sezione(TS::PiedePagina).visibile = false;
    ReportABande::Sezione &testa = r.sezione(TS::IntestazioneGruppo);
    testa.altezza = 20;
    testa.nuovaPagina = true;
    r.campo(TS::IntestazioneGruppo, QStringLiteral("txtNome"), {0, 0, 50, 5}, QStringLiteral("Nome"));
    r.sezione(TS::Dettaglio).altezza = 6;
    r.campo(TS::Dettaglio, QStringLiteral("txtImporto"), {0, 0, 30, 5}, QStringLiteral("Importo"),
            QStringLiteral("0.00"));
    r.sezione(TS::PiedeGruppo).altezza = 10;
    r.campo(TS::PiedeGruppo, QStringLiteral("txtTotale"), {0, 0, 40, 5}, QStringLiteral("Importo"),
            QStringLiteral("€ #,##0.00"))
        .somma = true;
    r.campo(TS::PiedeGruppo, QStringLiteral("txtNomePiede"), {50, 0, 40, 5}, QStringLiteral("Nome"));
    const Pagine::Documento doc = r.genera(gruppi);
    ASSERT_EQ(doc.pagine.size(), 3u);
    const char *nomi[] = {"ALFA", "BETA", "GAMMA"};
    const char *totali[] = {"€ 100,00", "€ 1.250,50", "€ 0,00"};
    const size_t righePerPagina[] = {2, 2, 0};
    for (size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const Pagine::Pagina &pagina = doc.pagine[p];
        ASSERT_EQ(pagina.testiDi(QStringLiteral("txtNome")).size(), 1u);
        EXPECT_EQ(pagina.testiDi(QStringLiteral("txtNome"))[0]->testo, QString::fromLatin1(nomi[p]));
        EXPECT_DOUBLE_EQ(pagina.testiDi(QStringLiteral("txtNome"))[0]->area.top(), 10.0);
        EXPECT_EQ(pagina.testiDi(QStringLiteral("txtImporto")).size(), righePerPagina[p]);
        ASSERT_EQ(pagina.testiDi(QStringLiteral("txtTotale")).size(), 1u);
        EXPECT_EQ(pagina.testiDi(QStringLiteral("txtTotale"))[0]->testo, QString::fromUtf8(totali[p]));
        EXPECT_EQ(pagina.testiDi(QStringLiteral("txtNomePiede"))[0]->testo, QString::fromLatin1(nomi[p]));
    }
    const auto importi = doc.pagine[1].testiDi(QStringLiteral("txtImporto"));
    EXPECT_EQ(importi[0]->testo, QStringLiteral("250,50"));
    EXPECT_EQ(importi[1]->testo, QStringLiteral("1000,00"));
    EXPECT_DOUBLE_EQ(importi[1]->area.top(), 36.0);
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("txtImporto"))[1]->testo, QString());
}

// A growing field wraps in its width and takes the room its lines need: what
// lies wholly below it moves down, a box around it grows, what stands beside it
// stays; a short text leaves the band as designed. A band never splits across pages.
TEST(ReportABande, CampoCheCresce)
{
    ReportABande r;
    r.sezione(TS::IntestazionePagina).visibile = false;
    r.sezione(TS::PiedePagina).visibile = false;
    r.sezione(TS::Dettaglio).altezza = 20;
    r.riquadro(TS::Dettaglio, QStringLiteral("fraTesto"), {0, 0, 60, 12});
    r.campo(TS::Dettaglio, QStringLiteral("txtTesto"), {2, 2, 30, 4}, QStringLiteral("Testo")).cresce = true;
    r.campo(TS::Dettaglio, QStringLiteral("txtAccanto"), {40, 2, 15, 4}, QStringLiteral("Numero"));
    r.campo(TS::Dettaglio, QStringLiteral("txtSotto"), {2, 14, 30, 4}, QStringLiteral("Numero"));
    const QString lungo = QStringLiteral("una descrizione lunga che non entra in una riga sola del campo stretto");
    const Recordset dati({QStringLiteral("Numero"), QStringLiteral("Testo")},
                         {{Valore(1), Valore(lungo)}, {Valore(2), Valore(QStringLiteral("breve"))}});
    const Pagine::Documento doc = r.genera(dati);
    const Pagine::Pagina &p = doc.pagine.at(0);
    const auto testo = p.testiDi(QStringLiteral("txtTesto"));
    const auto accanto = p.testiDi(QStringLiteral("txtAccanto"));
    const auto sotto = p.testiDi(QStringLiteral("txtSotto"));
    ASSERT_EQ(testo.size(), 2u);
    const double crescita = testo[0]->area.height() - 4;
    EXPECT_GT(crescita, 4.0);
    EXPECT_TRUE(testo[0]->aCapo);
    EXPECT_DOUBLE_EQ(accanto[0]->area.top(), 12.0);
    EXPECT_DOUBLE_EQ(sotto[0]->area.top(), 24.0 + crescita);
    // The second band starts below the grown first one and keeps its design.
    EXPECT_DOUBLE_EQ(testo[1]->area.top(), 10.0 + 20 + crescita + 2);
    EXPECT_DOUBLE_EQ(testo[1]->area.height(), 4.0);
    EXPECT_DOUBLE_EQ(sotto[1]->area.top(), 10.0 + 20 + crescita + 14);
    std::vector<const Pagine::Riquadro *> riquadri;
    for (const Pagine::Elemento &e : p.elementi)
        if (const auto *q = std::get_if<Pagine::Riquadro>(&e))
            riquadri.push_back(q);
    ASSERT_EQ(riquadri.size(), 2u);
    EXPECT_DOUBLE_EQ(riquadri[0]->area.height(), 12 + crescita);
    EXPECT_DOUBLE_EQ(riquadri[1]->area.height(), 12.0);

    // Bands of 21 mm from 10 mm: the 13th ends at 283, within the 287 mm of the
    // page when short; grown, it goes whole to the next page.
    r.sezione(TS::Dettaglio).altezza = 21;
    for (const bool cresciuta : {false, true}) {
        SCOPED_TRACE(cresciuta);
        std::vector<std::vector<Valore>> molte;
        for (int i = 0; i < 14; ++i)
            molte.push_back({Valore(i), Valore(i == 12 && cresciuta ? lungo : QStringLiteral("breve"))});
        const Pagine::Documento d = r.genera(Recordset({QStringLiteral("Numero"), QStringLiteral("Testo")}, molte));
        ASSERT_EQ(d.pagine.size(), 2u);
        EXPECT_EQ(d.pagine[0].testiDi(QStringLiteral("txtTesto")).size(), cresciuta ? 12u : 13u);
        const auto seconda = d.pagine[1].testiDi(QStringLiteral("txtTesto"));
        ASSERT_EQ(seconda.size(), cresciuta ? 2u : 1u);
        EXPECT_EQ(seconda[0]->testo, cresciuta ? lungo : QStringLiteral("breve"));
        EXPECT_DOUBLE_EQ(seconda[0]->area.top(), 12.0);
    }
}

// Layouts measured in twips: 1440 to the inch.
TEST(ReportABande, Twip)
{
    EXPECT_DOUBLE_EQ(ReportABande::mmDaTwip(1440), 25.4);
    EXPECT_DOUBLE_EQ(ReportABande::mmDaTwip(567), 567 * 25.4 / 1440);
    EXPECT_EQ(ReportABande::rettangoloTwip(1440, 720, 2880, 144), QRectF(25.4, 12.7, 50.8, 2.54));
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
