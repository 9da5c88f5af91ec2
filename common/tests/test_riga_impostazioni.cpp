/*
 * Checks reading and writing of the one settings row, on a test database reached by two
 * connections, the second playing another workstation. An update carries the value shown and the
 * new one for each column and answers true or false, whereas refused columns and a missing row
 * arrive as error numbers caught by numeroErrore. Results are read again from the database after
 * each write.
 */
#include "AiutiProve.h"
#include "Contatori.h"
#include "DatabaseDiProva.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

struct RigaImpostazioniTest : ::testing::Test {
    // Declared before the connections, so it is built before them and destroyed after them.
    DatabaseDiProva db;
    std::unique_ptr<Connessione> conn = db.connetti();
    std::unique_ptr<Connessione> altra = db.connetti();

    // Queries the row at each call, so a check sees what is stored now and not an earlier copy;
    // the one column asked for is field 0.
    Valore valore(const QString &colonna) { return RigaImpostazioni::leggi(*conn, {colonna}).campo(0); }
};

TEST_F(RigaImpostazioniTest, Lettura)
{
    // Without a list of columns the row comes back with all of colonne(), in that order.
    const Recordset riga = RigaImpostazioni::leggi(*conn);
    EXPECT_EQ(riga.nomiCampi(), RigaImpostazioni::colonne());
    EXPECT_EQ(riga[QStringLiteral("idTabella")].intero(), 8);
    // Any case reaches the column; a column of no row is refused.
    EXPECT_EQ(RigaImpostazioni::leggi(*conn, {QStringLiteral("ultimonumldv")}).nomiCampi(),
              QStringList{QStringLiteral("UltimoNumLDV")});
    EXPECT_EQ(numeroErrore([&] { RigaImpostazioni::leggi(*conn, {QStringLiteral("Inesistente")}); }),
              NumeroErrore::ElementoNonTrovato);
}

// Only the columns changed are written, each only while it still holds the value shown.
TEST_F(RigaImpostazioniTest, AggiornamentoOttimistico)
{
    // Taken before the other connection changes the counter, so its UltimoNumLDV is out of date
    // from then on.
    const Recordset mostrata = RigaImpostazioni::leggi(*conn);
    const auto mostrato = [&](const char *c) { return mostrata[QString::fromLatin1(c)]; };
    // Meanwhile another workstation issues a note.
    Contatori::imposta(*altra, Contatori::Contatore::Ldv, 41);

    // Succeeds although the counter has moved to 41, because only the columns named in the list
    // are compared.
    EXPECT_TRUE(RigaImpostazioni::aggiorna(
        *conn, {{QStringLiteral("CodFiliale"), mostrato("CodFiliale"), Valore("02")},
                {QStringLiteral("CodVettore"), mostrato("CodVettore"), Valore(15)}}));
    EXPECT_EQ(valore(QStringLiteral("CodFiliale")).testo(), QStringLiteral("02"));
    EXPECT_EQ(valore(QStringLiteral("CodVettore")).intero(), 15);
    EXPECT_EQ(valore(QStringLiteral("UltimoNumLDV")).intero(), 41);

    // The counter edited on a stale screen: nothing written, the branch neither.
    EXPECT_FALSE(RigaImpostazioni::aggiorna(
        *conn, {{QStringLiteral("CodFiliale"), Valore("02"), Valore("03")},
                {QStringLiteral("UltimoNumLDV"), mostrato("UltimoNumLDV"), Valore(100)}}));
    // The branch did match its shown value "02", yet "03" was not stored: one stale column holds
    // back the whole update.
    EXPECT_EQ(valore(QStringLiteral("CodFiliale")).testo(), QStringLiteral("02"));
    EXPECT_EQ(valore(QStringLiteral("UltimoNumLDV")).intero(), 41);

    // A date that was NULL is matched as NULL.
    EXPECT_TRUE(RigaImpostazioni::aggiorna(
        *conn, {{QStringLiteral("DataBorderau"), Valore(), Valore(QDate(2026, 3, 2))}}));
    // In SQL a comparison with = is never true for NULL, so a plain one would have found no row
    // and left the date unset.
    EXPECT_EQ(valore(QStringLiteral("DataBorderau")).data(), QDate(2026, 3, 2));
}

// Plain writes of settings; counters only through their numbering; a missing row is told.
TEST_F(RigaImpostazioniTest, ImpostaERigaMancante)
{
    {
        Transazione t(*conn);
        RigaImpostazioni::imposta(*conn, {{QStringLiteral("DataFoglioViaggio"), Valore(QDate(2026, 1, 5))},
                                          {QStringLiteral("StampanteLDV"), Valore("PDF")}});
        t.conferma();
    }
    EXPECT_EQ(valore(QStringLiteral("DataFoglioViaggio")).data(), QDate(2026, 1, 5));
    EXPECT_EQ(valore(QStringLiteral("StampanteLDV")).testo(), QStringLiteral("PDF"));
    // The column is what gets refused, not the lack of a transaction: the later call for
    // CodFiliale, also outside one, gets as far as looking for the row.
    EXPECT_EQ(numeroErrore([&] { RigaImpostazioni::imposta(*conn, {{QStringLiteral("UltimoNumLDV"), Valore(5)}}); }),
              NumeroErrore::OperazioneNonConsentita);

    conn->esegui(QStringLiteral("DELETE FROM ekolvexfzn_tabge00f"));
    EXPECT_EQ(numeroErrore([&] { RigaImpostazioni::leggi(*conn); }), NumeroErrore::NessunRecordCorrente);
    EXPECT_EQ(numeroErrore([&] { RigaImpostazioni::imposta(*conn, {{QStringLiteral("CodFiliale"), Valore("01")}}); }),
              NumeroErrore::NessunRecordCorrente);
    // A missing row throws here instead of returning false, so false keeps its one meaning of a
    // value changed by someone else.
    EXPECT_EQ(numeroErrore([&] {
                  RigaImpostazioni::aggiorna(*conn, {{QStringLiteral("CodFiliale"), Valore(""), Valore("01")}});
              }),
              NumeroErrore::NessunRecordCorrente);
}

} // namespace
