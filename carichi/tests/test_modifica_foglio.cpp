// The editing transaction of a travel sheet against the real server: pending
// changes seen by nobody else until Save, a rollback leaving every table as it
// was, the failure rule and the sheet deletion.

#include "aiuto_carichi.h"

#include "AiutiProve.h"
#include "ModificaFoglio.h"
#include "ModificheMovimento.h"
#include "db/ErroreDatabase.h"

using namespace carichi;
using namespace aiuto_carichi;

namespace {

const QDate Data(2025, 2, 3);

// The movement window's texts with a weight, terms and an emptied address.
QStringList testiModificati()
{
    QStringList testi(ModificheMovimento::NumeroTesti, QString());
    testi[0] = QStringLiteral("VERDI SRL");
    testi[1] = QString();
    testi[8] = QStringLiteral("2 - ASSEGNATO");
    testi[9] = QStringLiteral("1250,5");
    return testi;
}

struct ModificaFoglioProva : DittaCarichi {
    // The sheet's state as another workstation reads it.
    struct Stato {
        QStringList vettori;
        qint64 movimenti;
        qint64 legami;
        QString peso;
        qint64 porto;
        QString indirizzo;
        friend bool operator==(const Stato &, const Stato &) = default;
    };
    Stato stato()
    {
        const Recordset m = conn.interroga(
            QStringLiteral("SELECT LEPESO, LEPORT, LEINDD FROM movfviaggio WHERE LENRLV = 502"));
        return {vettori(conn, foglio.id),
                conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV BETWEEN 501 AND 503")),
                conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?"), {foglio.id}),
                m.valore(0, QStringLiteral("LEPESO")).decimale().testo(3),
                m.valore(0, QStringLiteral("LEPORT")).intero(),
                m.valore(0, QStringLiteral("LEINDD")).testo()};
    }

    void modificaTutto(ModificaFoglio &m)
    {
        m.aggiungiVettore(52, QStringLiteral("BGP"), 3);
        m.modificaVettore(44, QStringLiteral("TOP"), 44, QStringLiteral("VAP"));
        m.eliminaMovimento(501, Data);
        EXPECT_TRUE(m.modificaMovimento(502, Data, testiModificati()));
    }

    const Stato iniziale{{QStringLiteral("31/MIP/1"), QStringLiteral("44/TOP/2")}, 3, 3, QStringLiteral("950.500"),
                         1, QStringLiteral("CORSO FRANCIA 20")};
};

} // namespace

// Every change waits in the transaction: another connection sees the sheet as
// stored until the commit, then all of it.
TEST_F(ModificaFoglioProva, InvisibiliFinoAlSalvataggio)
{
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    modificaTutto(m);
    EXPECT_EQ(stato(), iniziale);
    EXPECT_TRUE(m.conferma());
    EXPECT_FALSE(m.viva());
    const Stato salvato{{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2"), QStringLiteral("52/BGP/3")},
                        2,
                        2,
                        QStringLiteral("1250.500"),
                        2,
                        QStringLiteral("CORSO FRANCIA 20")};
    EXPECT_EQ(stato(), salvato);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE ldv = 501")), 0);
}

// Released without Save, the editor leaves every table as it was.
TEST_F(ModificaFoglioProva, SenzaSalvareNullaCambia)
{
    {
        ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
        modificaTutto(m);
        m.modificaTestata({QStringLiteral("Autista")}, {QStringLiteral("LUIGI VERDI")});
    }
    EXPECT_EQ(stato(), iniziale);
    EXPECT_EQ(ArchivioFogliViaggio::leggiFoglio(conn, foglio.id, {QStringLiteral("Autista")})
                  .valore(0, QStringLiteral("Autista"))
                  .testo(),
              QStringLiteral("MARIO BIANCHI"));
}

// A change that fails (the row held by another workstation past the lock
// wait) rolls back what was pending and kills the transaction: later changes
// are refused and Save stores nothing, until a new transaction is begun.
TEST_F(ModificaFoglioProva, UnErroreAnnullaTuttoERifiutaIlResto)
{
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    m.connessione().esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    m.aggiungiVettore(52, QStringLiteral("BGP"), 3);
    {
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT LENRLV FROM movfviaggio WHERE LENRLV = 502 FOR UPDATE"));
        try {
            m.modificaMovimento(502, Data, testiModificati());
            ADD_FAILURE() << "the change waited for nothing";
        } catch (const ErroreDatabase &e) {
            EXPECT_TRUE(e.attesaBloccoScaduta()) << e.numero();
        }
    }
    EXPECT_FALSE(m.viva());
    EXPECT_EQ(numeroErrore([&] { m.eliminaVettore(31, QStringLiteral("MIP")); }),
              NumeroErrore::OperazioneNonConsentita);
    EXPECT_FALSE(m.conferma());
    EXPECT_EQ(stato(), iniziale);

    m.riapri();
    EXPECT_TRUE(m.viva());
    m.modificaVettore(44, QStringLiteral("TOP"), 44, QStringLiteral("VAP"));
    EXPECT_TRUE(m.conferma());
    EXPECT_EQ(vettori(conn, foglio.id), (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2")}));
}

// A movement edit whose texts all fail their rules runs no statement.
TEST_F(ModificaFoglioProva, TestiVuotiNonScrivonoNulla)
{
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    EXPECT_FALSE(m.modificaMovimento(502, Data, QStringList(ModificheMovimento::NumeroTesti, QString())));
    EXPECT_TRUE(m.viva());
}

// The sheet deletion removes the sheet from the four tables and commits; the
// other sheets stay.
TEST_F(ModificaFoglioProva, EliminaFoglio)
{
    const Foglio altro = creaFoglio(conn, 13, Data, {{31, QStringLiteral("MIP")}},
                                    {{504, QStringLiteral("BLU SRL"), QString(), QStringLiteral("10")}});
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    m.eliminaFoglio();
    EXPECT_FALSE(m.viva());
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id}), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM vetlinee WHERE IdFoglioViaggio = ?"), {foglio.id}), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?"), {foglio.id}),
              0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV BETWEEN 501 AND 503")), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 504")), 1);
    EXPECT_EQ(vettori(conn, altro.id), QStringList{QStringLiteral("31/MIP/1")});
}
