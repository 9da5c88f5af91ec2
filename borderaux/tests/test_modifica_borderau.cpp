// A saved bordereau shown, changed, taken a note out of and deleted, on the
// example of bordereau 58 of 10/06/2025 with notes 2001 and 2002.

#include "aiuto_borderaux.h"

#include "ArchivioGiacenze.h"
#include "ModificaBorderau.h"
#include "NoteBorderau.h"
#include "SalvataggioBorderau.h"

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

const QDate DataBord(2025, 6, 10);

struct ModificaBorderauDb : ::testing::Test {
    DittaDiProva ditta{opzioni()};
    Connessione &conn = *ditta.conn;
    BorderauMostrato b;

    void SetUp() override
    {
        cliente(conn, 7, QStringLiteral("MAGAZZINI ROSSI"));
        vettore(conn, 31, QStringLiteral("TRASPORTI BIANCHI"));
        condizioniVettore(conn, 31, {.arrotondamento = 10, .pesoMinimo = 50, .dirittoFisso = "3"});
        paginaVettore(conn, 31, QStringLiteral("MI"), 1, {{100, "12"}, {300, "25"}, {99999, "9"}});
        nota(conn, {.numero = 2002, .peso = "412", .riconsegna = QStringLiteral("R"), .giacenza = 9,
                    .annoGiacenza = 2025});
        nota(conn, {.numero = 2001, .peso = "87"});
        nota(conn, {.numero = 2003, .peso = "10"});
        giacenza(conn, 9, 2025);
        conn.esegui(QStringLiteral("UPDATE giace00f SET GIGGSO = 4, GIIMGI = 12, FissoGiacenza = 5"));
        Contatori::imposta(conn, Contatori::Contatore::Bordereau, 57);
        TestataBorderau t;
        t.vettore = 31;
        t.consegna = QStringLiteral("Pomeriggio");
        t.targa = QStringLiteral("AB123CD");
        const auto s = SalvataggioBorderau(ditta.contesto.connessioni()).salva(t, {{2001, 2025}, {2002, 2025}}, DataBord);
        b = {s->id, s->numero, s->data};
    }

    Recordset notaLetta(qint64 numero)
    {
        return ArchivioLdv().leggi(conn, {QStringLiteral("01"), numero, 2025},
                                   {"LENRBR", "LEFLBC", "LEDTBD", "LEDTCO", "LECDVE", "LECOST"});
    }
    QStringList legatiA(qint64 id)
    {
        const Recordset r = conn.interroga(QStringLiteral("SELECT ldv FROM coll_borde_ldv WHERE borde = ? ORDER BY ldv"), {id});
        QStringList l;
        for (int i = 0; i < r.conteggio(); ++i)
            l << r.valore(i, "ldv").testo();
        return l;
    }
};

} // namespace

// The notes by number and date, by year and number; the header as the
// dialog shows it; another date finds nothing.
TEST_F(ModificaBorderauDb, MostraELegge)
{
    const Recordset r = ModificaBorderau::noteDelBorderau(conn, 58, DataBord);
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, "Num_LDV").intero(), 2001);
    EXPECT_EQ(r.valore(0, "idborderau").intero(), b.id);
    EXPECT_EQ(r.valore(1, "Cliente").testo(), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_TRUE(ModificaBorderau::noteDelBorderau(conn, 58, DataBord.addDays(1)).vuoto());

    const ValoriTestata v = ModificaBorderau::valoriTestata(conn, b.id);
    EXPECT_EQ(v.vettore, QStringLiteral("31"));
    EXPECT_EQ(v.consegna, QStringLiteral("POMERIGGIO"));
    EXPECT_EQ(v.targa, QStringLiteral("AB123CD"));
    EXPECT_EQ(v.costo, QStringLiteral("0"));
    EXPECT_TRUE(ModificaBorderau::valoriTestata(conn, b.id + 100).targa.isEmpty());
}

// A header-only change is stored; adding 2003 with a cost of 120 links it with
// the number and the work date and writes the fees 120, 0, 0 in list order; a
// note gone out meanwhile refuses the whole change.
TEST_F(ModificaBorderauDb, ModificheEAggiunte)
{
    TestataBorderau t = testataDa(ModificaBorderau::valoriTestata(conn, b.id));
    t.targa = QStringLiteral("ZZ999ZZ");
    ModificaBorderau::salvaModifiche(conn, b, t, {}, {{2001, 2025}, {2002, 2025}}, QDate(2025, 6, 12));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Targa FROM borderaux")).testo(), QStringLiteral("ZZ999ZZ"));
    EXPECT_EQ(notaLetta(2001)["LECOST"].decimale(), D("15.00"));
    // Only the fees of the notes were written again.
    EXPECT_EQ(notaLetta(2001)["LENRBR"].intero(), 58);
    EXPECT_EQ(notaLetta(2001)["LEDTBD"].data(), DataBord);

    t.costo = 120;
    ModificaBorderau::salvaModifiche(conn, b, t, {{2003, 2025}}, {{2001, 2025}, {2002, 2025}, {2003, 2025}},
                                     QDate(2025, 6, 12));
    EXPECT_EQ(legatiA(b.id), (QStringList{"2001", "2002", "2003"}));
    const Recordset n = notaLetta(2003);
    EXPECT_EQ(n["LENRBR"].intero(), 58);
    EXPECT_EQ(n["LEFLBC"].testo(), QStringLiteral("True"));
    EXPECT_EQ(n["LEDTBD"].data(), QDate(2025, 6, 12));
    EXPECT_EQ(n["LECDVE"].intero(), 31);
    EXPECT_EQ(notaLetta(2001)["LECOST"].decimale(), D("120.00"));
    EXPECT_EQ(notaLetta(2002)["LECOST"].decimale(), Decimale());
    EXPECT_EQ(n["LECOST"].decimale(), Decimale());
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Costo FROM borderaux")).decimale(), D("120"));

    nota(conn, {.numero = 2004, .bordero = QStringLiteral("True")});
    t.targa = QStringLiteral("NON SCRITTA");
    EXPECT_THROW(ModificaBorderau::salvaModifiche(conn, b, t, {{2004, 2025}}, {{2001, 2025}, {2004, 2025}},
                                                  QDate(2025, 6, 12)),
                 NoteBorderau::NotaPartita);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Targa FROM borderaux")).testo(), QStringLiteral("ZZ999ZZ"));
}

// Taking 2002 out deletes only its link to this bordereau (an older travel
// sheet's link stays), frees it, keeps its fee and gives the stored cost to
// the first note left.
TEST_F(ModificaBorderauDb, RimuoveUnaNota)
{
    conn.esegui(QStringLiteral("UPDATE borderaux SET Costo = 120"));
    conn.esegui(QStringLiteral("INSERT INTO borderaux (Nbord, DataBord, FoglioViaggio) VALUES (3, '2025-01-01', 'TRUE')"));
    const qint64 foglio = conn.ultimoIdInserito();
    conn.esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (?, '2002', 2025)"), {foglio});
    const Decimale costo2002 = notaLetta(2002)["LECOST"].decimale();

    ModificaBorderau::rimuoviNota(conn, b, {2002, 2025}, {{2001, 2025}});
    EXPECT_EQ(legatiA(b.id), QStringList{"2001"});
    EXPECT_EQ(legatiA(foglio), QStringList{"2002"});
    const Recordset n = notaLetta(2002);
    EXPECT_EQ(n["LEFLBC"].testo(), QStringLiteral("False"));
    EXPECT_TRUE(n["LENRBR"].nullo());
    EXPECT_TRUE(n["LEDTBD"].nullo());
    EXPECT_TRUE(n["LEDTCO"].nullo());
    EXPECT_EQ(n["LECOST"].decimale(), costo2002);
    EXPECT_EQ(notaLetta(2001)["LECOST"].decimale(), D("120.00"));
}

// Deleting frees the notes, reopens the held goods they come from, removes
// the header and its links and leaves the counter; a number and date of no
// bordereau change nothing.
TEST_F(ModificaBorderauDb, Elimina)
{
    EXPECT_FALSE(ModificaBorderau::elimina(conn, 58, DataBord.addDays(1)));
    EXPECT_TRUE(ModificaBorderau::elimina(conn, 58, DataBord));
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 0);
    for (const qint64 numero : {2001, 2002}) {
        const Recordset n = notaLetta(numero);
        EXPECT_EQ(n["LEFLBC"].testo(), QStringLiteral("False"));
        EXPECT_TRUE(n["LENRBR"].nullo());
        EXPECT_TRUE(n["LEDTCO"].nullo());
    }
    const Recordset g = ArchivioGiacenze::leggi(conn, {9, 2025}, {"GIDTBF", "GIGGSO", "GIIMGI", "FissoGiacenza"});
    EXPECT_TRUE(g["GIDTBF"].nullo());
    EXPECT_EQ(g["GIGGSO"].intero(), 0);
    EXPECT_EQ(g["GIIMGI"].decimale(), Decimale());
    EXPECT_EQ(g["FissoGiacenza"].decimale(), Decimale());
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::Bordereau), 58);
}
