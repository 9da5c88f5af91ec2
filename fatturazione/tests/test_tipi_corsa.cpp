// The kinds of invoice run on the test company: which lines each loads and
// how it prices them, then what its issue writes.

#include "aiuto_fatturazione.h"

#include "Contatori.h"

namespace fatturazione {
namespace {

// No step, minimum, volume ratio or fixed fee; page 1 a flat band to 100 kg
// and an open band; the client's tariff type converts by 1000.
class TipiCorsaDb : public FatturazioneDb
{
protected:
    void SetUp() override
    {
        FatturazioneDb::SetUp();
        tariffaConConversione({.iva = "22", .provvContrassegno = "2", .minContrassegno = "4", .provvPorto = "2",
                               .minPorto = "0.50"});
    }

    // The line of note `numero` that is no held-goods line.
    Recordset rigaNota(int numero)
    {
        return conn->interroga(QStringLiteral("SELECT RifMitt, PesoTassato, CostoSped, TotIva, ImpServ, ProvvAss, "
                                              "ProvvPortoAss, Varie FROM %1 "
                                              "WHERE NumeroLdv = ? AND RifMitt NOT LIKE '%% -  G'")
                                   .arg(TabellaFat),
                               {numero});
    }
    Decimale colonna(const Recordset &r, const char *nome) { return r.campo(QString::fromLatin1(nome)).decimale(); }
};

// The redelivery run: only the redelivery notes, each marked " -  R", priced
// on the conversion tariff (the open band alone by weight, per 1000 kg), the
// freight and its VAT kept unrounded until stored halves away from zero; the
// total run prices the same notes per quintal and rounds halves to even.
TEST_F(TipiCorsaDb, RiconsegneConLaConversione)
{
    riconsegna(1, "80");
    riconsegna(2, "2115");
    riconsegna(3, "2105");
    nota(4, "500", "0", "0", "0");
    conn->esegui(QStringLiteral("UPDATE letve00f SET LERIFE = NULL WHERE LENRLV = 3"));
    // A reference as wide as the line's column: cut, the mark kept whole.
    conn->esegui(QStringLiteral("UPDATE letve00f SET LERIFE = REPEAT('X', 40) WHERE LENRLV = 1"));
    const EsitoFattura e = esegui(false, {}, TipoCorsa::Riconsegne);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.righe, 3);
    EXPECT_TRUE(rigaNota(4).vuoto());

    struct Caso {
        const TipoCorsa &tipo;
        int numero;
        int pesoTassato;
        const char *nolo, *iva, *rifMitt;
    };
    const Caso casi[] = {
        {TipoCorsa::Riconsegne, 1, 80, "15", "3.30", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX -  R"},  // band 1 flat
        {TipoCorsa::Riconsegne, 2, 2115, "69.80", "15.35", "DDT 7 -  R"},  // 69,795; VAT 15,3549 from it
        {TipoCorsa::Riconsegne, 3, 2105, "69.47", "15.28", " -  R"},       // 69,465 (to even: 69,46); 15,2823
        {TipoCorsa::Totale, 2, 2115, "697.95", "153.55", "DDT 7 -  R"},    // 2115 / 100 × 33; VAT 153,549
        {TipoCorsa::Totale, 3, 2105, "694.65", "152.82", " -  R"},         // VAT 152,823
        {TipoCorsa::Totale, 4, 500, "165", "36.30", "DDT 7"},
    };
    const TipoCorsa *eseguito = &TipoCorsa::Riconsegne;
    for (const Caso &c : casi) {
        if (&c.tipo != eseguito) {
            esegui(false, {}, c.tipo);
            eseguito = &c.tipo;
        }
        SCOPED_TRACE(c.tipo.finestra.toStdString() + " " + std::to_string(c.numero));
        const Recordset r = rigaNota(c.numero);
        ASSERT_EQ(r.conteggio(), 1);
        EXPECT_EQ(colonna(r, "CostoSped"), D(c.nolo));
        EXPECT_EQ(colonna(r, "TotIva"), D(c.iva));
        EXPECT_EQ(r.campo(QStringLiteral("PesoTassato")).intero(), c.pesoTassato);
        EXPECT_EQ(r.campo(QStringLiteral("RifMitt")).testo(), QString::fromUtf8(c.rifMitt));
    }
}

// The cash-on-delivery commission: its maximum of 0 sets none in the
// redelivery run and takes it all in the storage-and-redelivery run, which
// charges no freight-collect commission; the service enters the VAT.
TEST_F(TipiCorsaDb, ProvvigioniPerTipo)
{
    riconsegna(1, "80", "3", "500");
    struct Caso {
        const TipoCorsa &tipo;
        const char *assegno, *porto, *varie;
    };
    const Caso casi[] = {
        {TipoCorsa::Riconsegne, "10", "0.50", "13.50"},
        {TipoCorsa::SosteRiconsegne, "0", "0", "3"},
        {TipoCorsa::Totale, "10", "0.50", "13.50"},
    };
    for (const Caso &c : casi) {
        esegui(false, {}, c.tipo);
        const Recordset r = rigaNota(1);
        ASSERT_EQ(r.conteggio(), 1) << c.tipo.finestra.toStdString();
        EXPECT_EQ(colonna(r, "ProvvAss"), D(c.assegno)) << c.tipo.finestra.toStdString();
        EXPECT_EQ(colonna(r, "ProvvPortoAss"), D(c.porto)) << c.tipo.finestra.toStdString();
        EXPECT_EQ(colonna(r, "Varie"), D(c.varie)) << c.tipo.finestra.toStdString();
        EXPECT_EQ(colonna(r, "ImpServ"), D("3")) << c.tipo.finestra.toStdString();
        EXPECT_EQ(colonna(r, "TotIva"), D("3.96")) << c.tipo.finestra.toStdString();
    }
}

// Which lines each kind loads from one client's period: an ordinary note with
// its held-goods record and a redelivery note. The held-goods VAT of 0,165 is
// rounded halves to even by the total run only.
TEST_F(TipiCorsaDb, RighePerTipo)
{
    nota(1, "80", "0", "0", "0");
    giacenza(7, 1, 10, "0.50", "0.25");
    riconsegna(2, "80");
    struct Caso {
        const TipoCorsa &tipo;
        std::vector<QString> righe;  // RifMitt of the note lines by number, then the held-goods line
        const char *ivaGiacenza;
    };
    const Caso casi[] = {
        {TipoCorsa::Totale, {"DDT 7", "DDT 7 -  R", "DDT 7 -  G"}, "0.16"},
        {TipoCorsa::Riconsegne, {"DDT 7 -  R"}, nullptr},
        {TipoCorsa::Soste, {"DDT 7 -  G"}, "0.17"},
        {TipoCorsa::SosteRiconsegne, {"DDT 7 -  R", "DDT 7 -  G"}, "0.17"},
    };
    for (const Caso &c : casi) {
        esegui(false, {}, c.tipo);
        const Recordset r = conn->interroga(
            QStringLiteral("SELECT RifMitt, TotIva, Giacenza FROM %1 ORDER BY RifMitt LIKE '%% -  G', NumeroLdv")
                .arg(TabellaFat));
        std::vector<QString> lette;
        for (int i = 0; i < r.conteggio(); ++i)
            lette.push_back(r.valore(i, QStringLiteral("RifMitt")).testo());
        EXPECT_EQ(lette, c.righe) << c.tipo.finestra.toStdString();
        if (c.ivaGiacenza) {
            const int ultima = r.conteggio() - 1;
            EXPECT_EQ(r.valore(ultima, QStringLiteral("Giacenza")).decimale(), D("0.50"));
            EXPECT_EQ(r.valore(ultima, QStringLiteral("TotIva")).decimale(), D(c.ivaGiacenza))
                << c.tipo.finestra.toStdString();
        }
        EXPECT_EQ(marcaGiacenza(7), 0);
    }
}

// The storage run issued: the record carries the number and today, no note
// changes; the same period then has nothing to invoice.
TEST_F(TipiCorsaDb, SosteEmesse)
{
    nota(1, "80", "0", "0", "0");
    giacenza(7, 1, 10, "40", "6");
    riconsegna(2, "80");
    const EsitoFattura e = esegui(true, {}, TipoCorsa::Soste);
    EXPECT_EQ(e.numero, 58);
    EXPECT_EQ(e.righe, 1);
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT GIDTFA FROM giace00f WHERE GINRGI = 7")).data(), Oggi);
    for (int numero : {1, 2}) {
        const Recordset n = notaLetta(numero);
        EXPECT_EQ(n.campo(QStringLiteral("LENRFT")).intero(), 0) << numero;
        EXPECT_TRUE(n.campo(QStringLiteral("LEDTFT")).nullo()) << numero;
        EXPECT_EQ(n.campo(QStringLiteral("LETOIM")).decimale(), D("0")) << numero;
    }
    EXPECT_FALSE(esegui(true, {}, TipoCorsa::Soste).movimenti);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// The redelivery run issued writes its notes back and leaves the others; the
// total run then finds only those.
TEST_F(TipiCorsaDb, RiconsegneEmesse)
{
    riconsegna(2, "2115");
    nota(4, "500", "0", "0", "0");
    EXPECT_EQ(esegui(true, {}, TipoCorsa::Riconsegne).numero, 58);
    const Recordset n = notaLetta(2);
    EXPECT_EQ(n.campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(n.campo(QStringLiteral("LETOIM")).decimale(), D("69.80"));
    EXPECT_EQ(n.campo(QStringLiteral("LETOIV")).decimale(), D("15.35"));
    EXPECT_EQ(n.campo(QStringLiteral("PesoTassato")).intero(), 2115);
    EXPECT_EQ(notaLetta(4).campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_FALSE(esegui(false, {}, TipoCorsa::Riconsegne).movimenti);
    EXPECT_EQ(esegui(true).numero, 59);
    EXPECT_EQ(notaLetta(4).campo(QStringLiteral("LENRFT")).intero(), 59);
    EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LENRFT")).intero(), 58);
}

// A conversion value of 0 fails the redelivery run with its message, counted
// or issued, and nothing is written; only ordinary notes: nothing to invoice.
TEST_F(TipiCorsaDb, RiconsegneSenzaConversione)
{
    riconsegna(2, "2115");
    conversione("0");
    for (bool emissione : {false, true}) {
        QString descrizione;
        EXPECT_EQ(erroreDi([&] { esegui(emissione, {}, TipoCorsa::Riconsegne); }, &descrizione),
                  NumeroErrore::DatoNonValido);
        EXPECT_TRUE(descrizione.contains(QStringLiteral("tipo di fatturazione \"P\""))) << descrizione.toStdString();
        EXPECT_EQ(righe().conteggio(), 0);
        EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
        EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LENRFT")).intero(), 0);
    }
    conn->esegui(QStringLiteral("UPDATE letve00f SET LERICO = '' WHERE LENRLV = 2"));
    EXPECT_FALSE(esegui(true, {}, TipoCorsa::Riconsegne).movimenti);
    EXPECT_FALSE(esegui(false, {}, TipoCorsa::SosteRiconsegne).movimenti);
}

} // namespace
} // namespace fatturazione
