// cSalvaInDatabase: the outcome of one attempt told by its events or its
// message, the header work tables kept or dropped accordingly.

#include "aiuto_fogli.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "MessaggiAttesi.h"
#include "ProxyTcp.h"
#include "StringaConnessione.h"
#include "db/TempiAttesa.h"
#include "fogli/cSalvaInDatabase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace spedizioni;

namespace {


struct SalvaInDatabase : aiuto_fogli::FoglioDiProva {
    void SetUp() override
    {
        for (const TabellaLavoro *t : {&movimenti, &testata, &vettori})
            t->prepara(conn);
        conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) "
                                   "VALUES ('01', 1, 2025, 5, '2025-03-01'), ('01', 2, 2025, 5, '2025-03-01')")
                        .arg(movimenti.identificatore()));
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord, DataBord) VALUES (0, 0, '2025-03-04')")
                        .arg(testata.identificatore()));
    }
};

} // namespace

// A complete sheet: EsecuzioneCompleta with the new sheet, while the header
// tables are still there; after Esegui they are gone, the movements' table kept.
TEST_F(SalvaInDatabase, CompletoPoiTabelleEliminate)
{
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) VALUES (0, 31, 'MIP', 1)")
                    .arg(vettori.identificatore()));
    MessaggiAttesi nessuno;
    cSalvaInDatabase s(ditta.contesto);
    EXPECT_EQ(s.TabBorderau(), testata.nome());
    std::optional<qint64> completo;
    bool tabelleDurante = false;
    QObject::connect(&s, &cSalvaInDatabase::EsecuzioneCompleta, [&](qint64 id) {
        completo = id;
        tabelleDurante = testata.esiste(conn) && vettori.esiste(conn);
    });
    QObject::connect(&s, &cSalvaInDatabase::Errore, [&](double, const QString &) { ADD_FAILURE() << "Errore"; });
    s.Esegui();
    ASSERT_TRUE(completo.has_value());
    EXPECT_EQ(ArchivioFogliViaggio::leggiFoglio(conn, *completo, {"Nbord"})["Nbord"].intero(), 1);
    EXPECT_TRUE(tabelleDurante);
    EXPECT_FALSE(testata.esiste(conn));
    EXPECT_FALSE(vettori.esiste(conn));
    EXPECT_TRUE(movimenti.esiste(conn));
}

// No carrier: "515 Errore durante il salvataggio del foglio viaggio." with the
// critical icon and the library's title, no event, the header tables dropped,
// the movements and the counters as they were.
TEST_F(SalvaInDatabase, Percorso515)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("515 Errore durante il salvataggio del foglio viaggio."));
    cSalvaInDatabase s(ditta.contesto);
    bool evento = false;
    QObject::connect(&s, &cSalvaInDatabase::EsecuzioneCompleta, [&](qint64) { evento = true; });
    QObject::connect(&s, &cSalvaInDatabase::Errore, [&](double, const QString &) { evento = true; });
    s.Esegui();
    EXPECT_FALSE(evento);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_FALSE(testata.esiste(conn));
    EXPECT_FALSE(vettori.esiste(conn));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LENRLV IN (1, 2)").arg(movimenti.identificatore()))
                  .intero(),
              2);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::MovimentoFoglio), 0);
}

// The settings row held elsewhere past the lock-wait limit: Errore with the
// server's lock-wait number, no message, the three work tables intact.
TEST_F(SalvaInDatabase, BloccoAttesoOltreIlLimite)
{
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) VALUES (0, 31, 'MIP', 1)")
                    .arg(vettori.identificatore()));
    ditta.contesto.PercorsoDatabase = TempiAttesa{5, 2, 2}.applica(ditta.contesto.PercorsoDatabase);
    Connessione altra = ditta.contesto.connessioni().apri();
    Transazione t(altra);
    altra.esegui(QStringLiteral("SELECT UltNrMovFoglio FROM ekolvexfzn_tabge00f FOR UPDATE"));
    MessaggiAttesi nessuno;
    cSalvaInDatabase s(ditta.contesto);
    std::optional<double> numero;
    QObject::connect(&s, &cSalvaInDatabase::Errore, [&](double n, const QString &) { numero = n; });
    s.Esegui();
    ASSERT_TRUE(numero.has_value());
    EXPECT_EQ(*numero, 1205.0);
    EXPECT_TRUE(testata.esiste(conn));
    EXPECT_TRUE(vettori.esiste(conn));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(vettori.identificatore())).intero(), 1);
}

// The connection cut right after the save's COMMIT reached the server: the
// token tells the sheet was stored, so it is not stored again; one sheet, the
// counters moved once, EsecuzioneCompleta with that sheet.
TEST_F(SalvaInDatabase, TaglioDopoIlCommit)
{
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) VALUES (0, 31, 'MIP', 1)")
                    .arg(vettori.identificatore()));
    StringaConnessione s = StringaConnessione::analizza(ditta.contesto.PercorsoDatabase);
    ProxyTcp proxy(s.porta);
    s.porta = proxy.porta();
    ditta.contesto.PercorsoDatabase = s.componi();
    proxy.tagliaDopo("COMMIT");
    MessaggiAttesi nessuno;
    cSalvaInDatabase salva(ditta.contesto);
    std::optional<qint64> completo;
    QObject::connect(&salva, &cSalvaInDatabase::EsecuzioneCompleta, [&](qint64 id) { completo = id; });
    QObject::connect(&salva, &cSalvaInDatabase::Errore, [&](double, const QString &d) { ADD_FAILURE() << d.toStdString(); });
    salva.Esegui();
    EXPECT_EQ(proxy.tagli(), 1);
    ASSERT_TRUE(completo.has_value());
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM foglioviaggio")).intero(), 1);
    EXPECT_EQ(ArchivioFogliViaggio::leggiFoglio(conn, *completo, {"Nbord"})["Nbord"].intero(), 1);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM movfviaggio")).intero(), 2);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::FoglioViaggio), 1);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::MovimentoFoglio), 2);
    EXPECT_FALSE(testata.esiste(conn));
}
