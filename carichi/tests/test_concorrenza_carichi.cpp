// The editor holds its transaction while the clerk thinks: what it changes
// locks only its own sheet's rows, so another workstation saving a new travel
// sheet and a second editor saving another sheet go on without waiting for it.

#include "aiuto_carichi.h"

#include "ModificaFoglio.h"
#include "ModificheMovimento.h"
#include "fogli/SalvataggioFoglio.h"

#include <QElapsedTimer>
#include <iostream>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

const QDate Data(2025, 2, 3);

// A new sheet of three movements built in the workstation's work tables and
// saved as the full-load entry saves it; returns its key.
qint64 salvaNuovoFoglio(const ContestoLibreria &contesto)
{
    const auto tabelle = spedizioni::SalvataggioFoglio::Tabelle::diPostazione(contesto.PercorsoFileIni);
    Connessione conn = contesto.connessioni().apri();
    for (const TabellaLavoro *t : {&tabelle.movimenti, &tabelle.testata, &tabelle.vettori}) {
        t->prepara(conn);
        t->svuota(conn);
    }
    for (int k = 1; k <= 3; ++k)
        conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LEDTLV) VALUES ('01', ?, 2025, ?)")
                        .arg(tabelle.movimenti.identificatore()),
                    {k, Data});
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord, DataBord) VALUES (0, 0, ?)")
                    .arg(tabelle.testata.identificatore()),
                {Data});
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) "
                               "VALUES (0, 31, 'MIP', 1)")
                    .arg(tabelle.vettori.identificatore()));
    spedizioni::SalvataggioFoglio salvataggio(contesto.connessioni());
    return salvataggio.salva(tabelle);
}

QStringList pesoETermini(const QString &peso)
{
    QStringList testi(ModificheMovimento::NumeroTesti, QString());
    testi[8] = QStringLiteral("2 - ASSEGNATO");
    testi[9] = peso;
    return testi;
}

} // namespace

// While the editor of sheet A holds a movement deleted and one edited, a
// carrier added and one changed, a new sheet is saved and a second editor
// changes and saves sheet B: both finish, and A's changes are still its own.
TEST_F(DittaCarichi, AltriFogliNonAttendonoLEditor)
{
    const Foglio b = creaFoglio(conn, 13, Data, {{31, QStringLiteral("MIP")}, {44, QStringLiteral("TOP")}},
                                {{601, QStringLiteral("BLU SRL"), QString(), QStringLiteral("100")},
                                 {602, QStringLiteral("GIALLI SPA"), QString(), QStringLiteral("200")}});
    ModificaFoglio a(ditta.contesto.connessioni(), foglio.id);
    a.eliminaMovimento(501, Data);
    ASSERT_TRUE(a.modificaMovimento(502, Data, pesoETermini(QStringLiteral("1250,5"))));
    a.aggiungiVettore(52, QStringLiteral("BGP"), 3);
    a.modificaVettore(44, QStringLiteral("TOP"), 44, QStringLiteral("VAP"));

    qint64 piuLunga = 0;
    QElapsedTimer tempo;
    tempo.start();
    const qint64 nuovo = salvaNuovoFoglio(ditta.contesto);
    piuLunga = std::max(piuLunga, tempo.restart());
    EXPECT_GT(nuovo, b.id);
    {
        ModificaFoglio secondo(ditta.contesto.connessioni(), b.id);
        // A wait for A's locks would end in an error soon.
        secondo.connessione().esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 2"));
        secondo.eliminaMovimento(601, Data);
        ASSERT_TRUE(secondo.modificaMovimento(602, Data, pesoETermini(QStringLiteral("75"))));
        secondo.aggiungiVettore(52, QStringLiteral("BGP"), 3);
        secondo.modificaVettore(44, QStringLiteral("TOP"), 44, QStringLiteral("VAP"));
        secondo.eliminaVettore(52, QStringLiteral("BGP"));
        ASSERT_TRUE(secondo.conferma());
    }
    piuLunga = std::max(piuLunga, tempo.elapsed());
    std::cout << "attesa piu' lunga degli altri posti: " << piuLunga << " ms" << std::endl;

    EXPECT_EQ(vettori(conn, b.id), (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2")}));
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 601")), 0);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT LEPESO FROM movfviaggio WHERE LENRLV = 602")).decimale().testo(0),
              QStringLiteral("75"));
    EXPECT_EQ(ArchivioFogliViaggio::movimenti(conn, nuovo, {QStringLiteral("LENRLV")}).conteggio(), 3);
    // A's changes are still pending, unseen.
    EXPECT_EQ(vettori(conn, foglio.id), (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/TOP/2")}));
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 501")), 1);
    ASSERT_TRUE(a.viva());
    ASSERT_TRUE(a.conferma());
    EXPECT_EQ(vettori(conn, foglio.id),
              (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2"), QStringLiteral("52/BGP/3")}));
}
