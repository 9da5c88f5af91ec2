#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"
#include "ritiri/SalvataggioRitiro.h"

namespace spedizioni {

namespace {

class SalvataggioRitiroDb : public ProvaLdv
{
protected:
    // A pickup of demo client 1 as the pickup window gives it: a note's boxes
    // without user, cash on delivery or delivery date.
    NuovaLdv ritiro() const
    {
        NuovaLdv n = notaFranco();
        n.utente.clear();
        n.contrassegno.clear();
        n.dataCons.clear();
        return n;
    }

    Recordset rigaRitiri(qint64 numero)
    {
        return conn->interroga(QStringLiteral("SELECT * FROM %1 WHERE LENRLV = ?")
                                   .arg(::TabellaLavoro::ritiri(contesto.PercorsoFileIni).identificatore()),
                               {numero});
    }
};

} // namespace

// Two presses store two pickups with consecutive numbers from the notes' counter:
// LERITI 1, no user, no labels, the same row in the RIT work table; the label
// and invoice counters stay where they were.
TEST_F(SalvataggioRitiroDb, NumeriConsecutiviERigaDiLavoro)
{
    impostaContatori(56, 300, 40);
    SalvataggioRitiro s(contesto);
    const EsitoLdv primo = s.SalvaRitiro(ritiro());
    const EsitoLdv secondo = s.SalvaRitiro(ritiro());
    EXPECT_EQ(primo.numero, 57);
    EXPECT_EQ(secondo.numero, 58);
    for (qint64 numero : {57, 58}) {
        const Recordset r = nota(numero, 2025);
        ASSERT_EQ(r.conteggio(), 1);
        EXPECT_EQ(r.campo(QStringLiteral("LERITI")).intero(), 1);
        EXPECT_EQ(r.campo(QStringLiteral("LESIGL")).testo(), QString());
        EXPECT_EQ(r.campo(QStringLiteral("LESEGD")).intero(), 0);
        EXPECT_EQ(r.campo(QStringLiteral("LESEGA")).intero(), 0);
        EXPECT_TRUE(r.campo(QStringLiteral("LEDTCO")).nullo());
        EXPECT_TRUE(r.campo(QStringLiteral("LECNSS")).decimale().zero());
        EXPECT_EQ(r.campo(QStringLiteral("LEDTLV")).data(), Oggi);
        EXPECT_EQ(r.campo(QStringLiteral("LEPESO")).decimale(), dec("1234.5"));
        const Recordset l = rigaRitiri(numero);
        ASSERT_EQ(l.conteggio(), 1);
        EXPECT_TRUE(righeUguali(r, 0, l, 0));
    }
    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, 58);
    EXPECT_EQ(c.ultimoNumSegnacollo, 300);
    EXPECT_EQ(c.ultimoNumFatPA, 40);
    // The note work table is not the pickups'.
    EXPECT_FALSE(tabellaLavoroEsiste());
}

// Pickups and notes share one number sequence; a note is stored with LERITI 0.
TEST_F(SalvataggioRitiroDb, UnaSequenzaConLeNote)
{
    SalvataggioRitiro ritiri(contesto);
    SalvataggioLdv note(contesto);
    EXPECT_EQ(ritiri.SalvaRitiro(ritiro()).numero, 1);
    EXPECT_EQ(note.AssegnaCampiDatabase(notaFranco()).numero, 2);
    EXPECT_EQ(ritiri.SalvaRitiro(ritiro()).numero, 3);
    EXPECT_EQ(nota(1, 2025).campo(QStringLiteral("LERITI")).intero(), 1);
    EXPECT_EQ(nota(2, 2025).campo(QStringLiteral("LERITI")).intero(), 0);
    EXPECT_EQ(nota(3, 2025).campo(QStringLiteral("LERITI")).intero(), 1);
}

// Freight collect 87,35 on a tariff at 22 %: VAT on the exact amount to the
// cent, total = amount + VAT, the next immediate-invoice number.
TEST_F(SalvataggioRitiroDb, PortoAssegnato)
{
    impostaContatori(0, 0, 40);
    NuovaLdv n = ritiro();
    n.porto = 2;
    n.costo = QStringLiteral("87,35");
    const EsitoLdv e = SalvataggioRitiro(contesto).SalvaRitiro(n);
    EXPECT_EQ(e.numeroFatturaImmediata, 41);
    const Recordset r = nota(e.numero, e.anno);
    EXPECT_EQ(r.campo(QStringLiteral("LETOIM")).decimale(), dec("87.35"));
    EXPECT_EQ(r.campo(QStringLiteral("LETOIV")).decimale(), dec("19.22"));
    EXPECT_EQ(r.campo(QStringLiteral("LEALIQ")).decimale(), dec("22"));
    EXPECT_EQ(r.campo(QStringLiteral("LEIMPA")).decimale(), dec("106.57"));
    EXPECT_EQ(r.campo(QStringLiteral("LENRFT")).intero(), 41);
    EXPECT_EQ(r.campo(QStringLiteral("LEDTFT")).data(), Oggi);
    EXPECT_EQ(contatori().ultimoNumFatPA, 41);
    EXPECT_TRUE(righeUguali(r, 0, rigaRitiri(e.numero), 0));
}

// Refused pickups store nothing and move no counter: the date rule (the pickup
// before it in the year dated later), freight collect without the client's
// terms for the tariff, a weight that is no number.
TEST_F(SalvataggioRitiroDb, RifiutatiSenzaScrivere)
{
    struct Caso {
        const char *nome;
        std::function<void(NuovaLdv &)> prepara;
        long numero;
        const char *origine;
    };
    const Caso casi[] = {
        {"data", [](NuovaLdv &) {}, 514, "Assegna ai Campi del Database"},
        {"tariffa", [](NuovaLdv &n) { n.porto = 2; n.codTar = QStringLiteral("ZZ"); }, 3021,
         "Assegna ai Campi del Database"},
        {"peso", [](NuovaLdv &n) { n.pesoKg = QStringLiteral("molto"); }, 13, "Assegna ai Campi del Database"},
    };
    impostaContatori(56, 300, 40);
    notaEsistente(56, 2025, Oggi.addDays(1));
    for (const Caso &c : casi) {
        NuovaLdv n = ritiro();
        c.prepara(n);
        if (std::string(c.nome) != "data")
            conn->esegui(QStringLiteral("UPDATE letve00f SET LEDTLV = ? WHERE LENRLV = 56"), {Oggi});
        try {
            SalvataggioRitiro(contesto).SalvaRitiro(n);
            ADD_FAILURE() << c.nome << ": registrato";
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), c.numero) << c.nome << ": " << e.descrizione().toStdString();
            EXPECT_EQ(e.origine(), QString::fromLatin1(c.origine)) << c.nome;
            if (c.numero == 514)
                EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Data lettera di vettura non valida")));
        }
        EXPECT_EQ(quanteNote(), 1) << c.nome;
        const ContatoriLdv dopo = contatori();
        EXPECT_EQ(dopo.ultimoNumLdv, 56) << c.nome;
        EXPECT_EQ(dopo.ultimoNumFatPA, 40) << c.nome;
    }
}

} // namespace spedizioni
