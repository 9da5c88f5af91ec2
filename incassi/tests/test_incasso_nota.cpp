// The save of a note's collections: which columns each value writes, the note
// that no longer exists, a refused value rolling the whole save back.

#include "aiuto_incassi.h"

#include "Errore.h"
#include "IncassoNota.h"

#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

namespace {

const QStringList Colonne{"LEFINC", "LETPIN", "LEIMCS", "LEFLIC", "LEFLSC", "LEDTIN", "LEFLCO", "LEBAN",
                          "LENRAS", "LEPIAZ", "LEIMAP", "LEFLIA", "LEFLSA", "LEINPA", "LEFLIP", "LEFLSP"};

struct SalvataggioIncasso : ::testing::Test {
    DittaDiProva ditta{conOggi(QDate(2025, 3, 10))};
    Connessione &conn = *ditta.conn;
    ChiaveLdv chiave;

    void SetUp() override
    {
        cliente(conn, 100, QStringLiteral("ROSSI SPA"));
        chiave = nota(conn, {.numero = 501, .incassato = QStringLiteral("0"), .codice = 0, .incasso = {}});
        // Advance and freight collect collected earlier, the note passed to accounting.
        ArchivioLdv().aggiorna(conn, chiave, {"LEIMAP", "LEFLIA", "LEFLSA", "LEINPA", "LEFLIP", "LEFLSP", "LEFLCO", "LEFINC"},
                               {Decimale(30), QStringLiteral("1"), 1, Decimale(15), QStringLiteral("2"), 0, 1,
                                QStringLiteral("01")});
    }

    Recordset letta() { return leggi(conn, chiave, Colonne); }
};

} // namespace

// Collecting branch "02", "Contanti", cash on delivery 75,30 by bank transfer
// and sent, collected on 04/03/2025, accounting unticked: those columns
// written; bank, cheque, place and the other kinds as they were.
TEST_F(SalvataggioIncasso, ContrassegnoIncassato)
{
    IncassoNota i;
    i.filialeIncasso = QStringLiteral("02");
    i.incassoCon = 3;
    i.contrassegno = {Decimale::daTestoItaliano(u"75,30"), 4, true};
    i.dataIncasso = QDate(2025, 3, 4);
    ASSERT_TRUE(SalvaIncasso(conn, chiave, i));
    const Recordset r = letta();
    EXPECT_EQ(r["LEFINC"].testo(), QStringLiteral("02"));
    EXPECT_EQ(r["LETPIN"].testo(), QStringLiteral("3"));
    EXPECT_EQ(r["LEIMCS"].decimale(), *Decimale::daTesto(u"75.30"));
    EXPECT_EQ(r["LEFLIC"].testo(), QStringLiteral("4"));
    EXPECT_EQ(r["LEFLSC"].intero(), 1);
    EXPECT_EQ(r["LEDTIN"].data(), QDate(2025, 3, 4));
    EXPECT_EQ(r["LEFLCO"].intero(), 0);
    EXPECT_EQ(r["LEBAN"].testo(), QStringLiteral("BANCA VECCHIA"));
    EXPECT_EQ(r["LENRAS"].testo(), QStringLiteral("N0"));
    EXPECT_EQ(r["LEPIAZ"].testo(), QStringLiteral("ROMA"));
    EXPECT_EQ(r["LEIMAP"].decimale(), Decimale(30));
    EXPECT_EQ(r["LEFLIA"].testo(), QStringLiteral("1"));
    EXPECT_EQ(r["LEFLSA"].intero(), 1);
    EXPECT_EQ(r["LEINPA"].decimale(), Decimale(15));
    EXPECT_EQ(r["LEFLIP"].testo(), QStringLiteral("2"));
    EXPECT_EQ(r["LEFLSP"].intero(), 0);
}

// Each value written only when given: a branch of one or three characters, an
// empty bank, no payment kind, no amount (its code and flag with it), no date
// keep what the note holds; the accounting flag is written every time.
TEST_F(SalvataggioIncasso, ScritturaSoloDeiValoriDati)
{
    IncassoNota i;
    i.filialeIncasso = QStringLiteral("003");
    i.anticipata = {std::nullopt, 3, false};
    i.assegnato = {Decimale(0), 0, false};
    i.passaggioContabile = false;
    ASSERT_TRUE(SalvaIncasso(conn, chiave, i));
    Recordset r = letta();
    EXPECT_EQ(r["LEFINC"].testo(), QStringLiteral("01"));
    EXPECT_EQ(r["LETPIN"].testo(), QString());
    EXPECT_EQ(r["LEBAN"].testo(), QStringLiteral("BANCA VECCHIA"));
    EXPECT_TRUE(r["LEDTIN"].nullo());
    EXPECT_EQ(r["LEIMAP"].decimale(), Decimale(30));
    EXPECT_EQ(r["LEFLIA"].testo(), QStringLiteral("1"));
    EXPECT_EQ(r["LEFLSA"].intero(), 1);
    EXPECT_EQ(r["LEINPA"].decimale(), Decimale(0));
    EXPECT_EQ(r["LEFLIP"].testo(), QStringLiteral("0"));
    EXPECT_EQ(r["LEFLCO"].intero(), 0);

    i.filialeIncasso = QStringLiteral("1");
    i.banca = QStringLiteral("BANCA NUOVA");
    i.numeroAssegno = QStringLiteral("A9");
    i.piazza = QStringLiteral("MILANO");
    i.incassoCon = 2;
    i.passaggioContabile = true;
    ASSERT_TRUE(SalvaIncasso(conn, chiave, i));
    r = letta();
    EXPECT_EQ(r["LEFINC"].testo(), QStringLiteral("01"));
    EXPECT_EQ(r["LETPIN"].testo(), QStringLiteral("2"));
    EXPECT_EQ(r["LEBAN"].testo(), QStringLiteral("BANCA NUOVA"));
    EXPECT_EQ(r["LENRAS"].testo(), QStringLiteral("A9"));
    EXPECT_EQ(r["LEPIAZ"].testo(), QStringLiteral("MILANO"));
    EXPECT_EQ(r["LEFLCO"].intero(), 1);
}

// The note shown was deleted meanwhile: false, and no other note (a note of
// the same number and date in another branch) is written.
TEST_F(SalvataggioIncasso, NotaNonPiuPresente)
{
    const ChiaveLdv altra = nota(conn, {.filiale = QStringLiteral("02"), .numero = 501, .incassato = QStringLiteral("0")});
    ArchivioLdv().elimina(conn, chiave);
    IncassoNota i;
    i.contrassegno = {Decimale(10), 1, false};
    i.passaggioContabile = true;
    EXPECT_FALSE(SalvaIncasso(conn, chiave, i));
    const Recordset r = leggi(conn, altra, {"LEIMCS", "LEFLCO"});
    EXPECT_EQ(r["LEIMCS"].decimale(), Decimale(0));
    EXPECT_EQ(r["LEFLCO"].intero(), 0);
}

// A bank longer than its column: the field's message, and none of the save's
// values written.
TEST_F(SalvataggioIncasso, ValoreRifiutatoAnnullaTutto)
{
    IncassoNota i;
    i.filialeIncasso = QStringLiteral("02");
    i.banca = QString(61, u'B');
    i.contrassegno = {Decimale(10), 1, true};
    i.passaggioContabile = false;
    try {
        SalvaIncasso(conn, chiave, i);
        FAIL() << "salvato";
    } catch (const Errore &e) {
        EXPECT_EQ(e.descrizione(), QStringLiteral("Il testo del campo \"Banca\" è troppo lungo: accorciarlo."));
    }
    const Recordset r = letta();
    EXPECT_EQ(r["LEFINC"].testo(), QStringLiteral("01"));
    EXPECT_EQ(r["LEIMCS"].decimale(), Decimale(0));
    EXPECT_EQ(r["LEFLSC"].intero(), 0);
    EXPECT_EQ(r["LEFLCO"].intero(), 1);
}
