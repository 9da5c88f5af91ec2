// The workstation's bordereau work list: its table, the notes a search adds
// (all or none), removal, emptying, resuming an unsaved list; the editor's
// note searches.

#include "aiuto_borderaux.h"

#include "ElencoBorderau.h"
#include "RicercheBorderau.h"

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

struct ElencoBorderauDb : ::testing::Test {
    DittaDiProva ditta{opzioni(QDate(2025, 6, 11), QStringLiteral("uff2pc7"))};
    Connessione &conn = *ditta.conn;
    ElencoBorderau elenco;

    void SetUp() override
    {
        cliente(conn, 7, QStringLiteral("MAGAZZINI ROSSI"));
        cliente(conn, 8, QStringLiteral("ALTRO CLIENTE"));
        elenco.prepara(conn);
    }

    QStringList numeri()
    {
        const Recordset r = elenco.righe(conn);
        QStringList n;
        for (int i = 0; i < r.conteggio(); ++i)
            n << r.valore(i, "Num_LDV").testo();
        return n;
    }
};

} // namespace

// The first preparation makes UFF2PC7BRD with every column and the key on the
// number's first six characters and the year; a second changes nothing.
TEST_F(ElencoBorderauDb, TabellaDellaPostazione)
{
    EXPECT_EQ(elenco.tabella().nome(), QStringLiteral("UFF2PC7BRD"));
    EXPECT_TRUE(elenco.esiste(conn));
    const Recordset k = conn.interroga(
        QStringLiteral("SELECT COLUMN_NAME, SUB_PART FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                       "AND TABLE_NAME = ? AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX"),
        {elenco.tabella().nome()});
    ASSERT_EQ(k.conteggio(), 2);
    EXPECT_EQ(k.valore(0, "COLUMN_NAME").testo(), QStringLiteral("NumeroLdv"));
    EXPECT_EQ(k.valore(0, "SUB_PART").intero(), 6);
    EXPECT_EQ(k.valore(1, "COLUMN_NAME").testo(), QStringLiteral("anno"));
    QStringList attese;
    for (const auto &c : ElencoBorderau::colonne())
        attese << c.nome;
    EXPECT_EQ(elenco.tabella().colonne(conn), attese);
    elenco.prepara(conn);
    EXPECT_EQ(elenco.tabella().colonne(conn), attese);
}

// A table made before without the key or a column gets them.
TEST_F(ElencoBorderauDb, TabellaPrecedenteAggiornata)
{
    conn.esegui(QStringLiteral("DROP TABLE UFF2PC7BRD"));
    conn.esegui(QStringLiteral("CREATE TABLE UFF2PC7BRD (NumeroLdv VARCHAR(10) NOT NULL, anno SMALLINT NOT NULL)"));
    elenco.prepara(conn);
    EXPECT_EQ(conta(conn,
                    QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_NAME = 'UFF2PC7BRD' AND INDEX_NAME = 'PRIMARY'")),
              2);
    EXPECT_EQ(elenco.tabella().colonne(conn).size(), ElencoBorderau::colonne().size());
}

// Adding by reference and reference date takes every free note of the
// client with it; by number and date one. Notes gone out, or of another
// client, are not found; a search that meets a note already in the list adds
// none of its notes.
TEST_F(ElencoBorderauDb, AggiungeTutteONessuna)
{
    const QDate d(2025, 6, 5);
    nota(conn, {.numero = 2001, .data = d, .peso = "87", .riferimento = QStringLiteral("ORD9")});
    nota(conn, {.numero = 2002, .data = d, .peso = "412", .riferimento = QStringLiteral("ORD9")});
    nota(conn, {.numero = 2003, .data = d, .riferimento = QStringLiteral("ORD9"), .bordero = QStringLiteral("True")});
    nota(conn, {.numero = 2004, .data = d, .cliente = 8, .riferimento = QStringLiteral("ORD9")});
    nota(conn, {.numero = 2005, .data = d, .riferimento = QStringLiteral("ALTRO")});

    using R = ElencoBorderau::Ricerca;
    using A = ElencoBorderau::Aggiunta;
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Numero, QStringLiteral("2002"), d), A::Aggiunte);
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Riferimento, QStringLiteral("ORD9"), d), A::GiaInElenco);
    EXPECT_EQ(numeri(), QStringList{QStringLiteral("2002")});
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Numero, QStringLiteral("2003"), d), A::NonTrovate);
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Numero, QStringLiteral("2004"), d), A::NonTrovate);
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Numero, QStringLiteral("2005"), d.addDays(1)), A::NonTrovate);

    elenco.rimuovi(conn, {2002, 2025});
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Riferimento, QStringLiteral("ORD9"), d), A::Aggiunte);
    EXPECT_EQ(elenco.aggiungi(conn, 7, R::Numero, QStringLiteral("2005"), d), A::Aggiunte);
    EXPECT_EQ(numeri(), (QStringList{QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2005")}));

    const Recordset r = elenco.righe(conn);
    EXPECT_EQ(r.valore(0, "Cliente").testo(), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_EQ(r.valore(1, "Peso").decimale(), D("412"));
    EXPECT_EQ(r.valore(1, "Data_emissione").data(), d);
    EXPECT_EQ(r.valore(1, "Linea_1").testo(), QStringLiteral("MI"));
    EXPECT_TRUE(r.valore(1, "Borde").nullo());

    elenco.svuota(conn);
    EXPECT_TRUE(numeri().isEmpty());
}

// An unsaved list left behind is resumed, with its note's client; rows of a
// saved bordereau are dropped.
TEST_F(ElencoBorderauDb, Ripristino)
{
    const QDate d(2025, 6, 5);
    nota(conn, {.numero = 2001, .data = d});
    EXPECT_TRUE(elenco.ripristina(conn).vuoto());
    elenco.aggiungi(conn, 7, ElencoBorderau::Ricerca::Numero, QStringLiteral("2001"), d);
    const Recordset r = elenco.ripristina(conn);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(ElencoBorderau::clienteSpedizione(conn, r["Num_LDV"].intero(), r["Data_emissione"].data()), 7);
    EXPECT_EQ(ElencoBorderau::clienteSpedizione(conn, 2001, d.addDays(1)), 0);

    conn.esegui(QStringLiteral("UPDATE UFF2PC7BRD SET Borde = 12"));
    EXPECT_TRUE(elenco.ripristina(conn).vuoto());
    EXPECT_TRUE(numeri().isEmpty());
}

// The editor's searches: free notes by reference or number in a year, the
// narrowed lookup of any year, the bordereau search and the last bordereau.
TEST_F(ElencoBorderauDb, Ricerche)
{
    nota(conn, {.numero = 2001, .data = QDate(2025, 6, 5), .riferimento = QStringLiteral("O'9")});
    nota(conn, {.numero = 2002, .data = QDate(2024, 6, 5), .riferimento = QStringLiteral("O'9")});
    nota(conn, {.numero = 2003, .data = QDate(2025, 6, 5), .riferimento = QStringLiteral("O'9"),
                .bordero = QStringLiteral("True")});
    EXPECT_EQ(RicercheBorderau::ragioneSociale(conn, 7), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_FALSE(RicercheBorderau::ragioneSociale(conn, 99));

    const Recordset perRif = RicercheBorderau::noteLibere(conn, 7, QStringLiteral(" O'9 "), {}, 2025);
    ASSERT_EQ(perRif.conteggio(), 1);
    EXPECT_EQ(perRif["Num_LDV"].intero(), 2001);
    EXPECT_EQ(perRif["Rif_Mitt"].testo(), QStringLiteral("O'9"));
    EXPECT_EQ(RicercheBorderau::noteLibere(conn, 7, {}, QStringLiteral("2002"), 2024).conteggio(), 1);
    EXPECT_EQ(RicercheBorderau::noteLibere(conn, 8, {}, QStringLiteral("2002"), 2024).conteggio(), 0);

    const auto ristretta = RicercheBorderau::ricercaNoteRistretta(7, QStringLiteral("O'9"), {});
    EXPECT_EQ(conn.interroga(ristretta.sql, ristretta.parametri).conteggio(), 2);
    const auto tutte = RicercheBorderau::ricercaNote(7);
    EXPECT_EQ(conn.interroga(tutte.sql, tutte.parametri).conteggio(), 2);

    EXPECT_EQ(RicercheBorderau::ultimoBorderau(conn).numero, 0);
    conn.esegui(QStringLiteral("INSERT INTO borderaux (IdBorderau, Nbord, DataBord) VALUES (1, 41, '2025-03-01'), "
                               "(2, 42, '2025-02-01'), (3, 43, '2025-04-01')"));
    conn.esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (1, '2003', 2025), (2, '2003', 2024)"));
    const auto ultimo = RicercheBorderau::ultimoBorderau(conn);
    EXPECT_EQ(ultimo.numero, 42);
    EXPECT_EQ(ultimo.data, QDate(2025, 3, 1));
    EXPECT_EQ(RicercheBorderau::borderaux(conn, 7, 2025, 41).conteggio(), 1);
    EXPECT_EQ(RicercheBorderau::borderaux(conn, 7, 2024, 41).conteggio(), 0);
    const auto perAnno = RicercheBorderau::ricercaBorderaux(7, 2025);
    EXPECT_EQ(conn.interroga(perAnno.sql, perAnno.parametri).conteggio(), 1);
}
