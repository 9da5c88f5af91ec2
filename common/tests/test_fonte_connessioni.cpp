// What every connection of a library's source opens with: a transaction left
// idle after writing is ended by the server, unless the connection is an
// editor's; the isolation level of its transactions.

#include "Contatori.h"
#include "DatabaseDiProva.h"
#include "SalvataggioUnico.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "db/FonteConnessioni.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Replies waited for 6 s: an idle writing transaction ends after 4 s, a lock
// wait after 3 s.
QString conAttesaBreve(const DatabaseDiProva &db)
{
    return db.stringaConnessione() + QStringLiteral(";READ_TIMEOUT=6");
}

// A session takes the counters' lock and then does nothing more, as a
// workstation stopped or gone would: another workstation's save that needs the
// lock goes through once the server has ended the idle transaction, which is
// undone; the idle session finds its connection gone.
TEST(FonteConnessioni, TransazioneFermaNonBloccaGliAltri)
{
    DatabaseDiProva db(true);
    const FonteConnessioni fonte(conAttesaBreve(db));
    Connessione ferma = fonte.apri();
    const qint64 prima = Contatori::leggi(ferma, Contatori::Contatore::Ldv);
    Transazione bloccata(ferma);
    Contatori::prendi(ferma, Contatori::Contatore::Ldv);

    SalvataggioUnico altra(fonte, QStringLiteral("PROVA"));
    // Without the bound the lock is never freed and the save fails after its tries.
    qint64 presa = 0;
    altra.salva(
        [&](Connessione &c) {
            presa = Contatori::prendi(c, Contatori::Contatore::Ldv);
            return QString::number(presa);
        },
        [](Connessione &, const QString &) { ADD_FAILURE() << "ritrovato"; });
    EXPECT_EQ(presa, prima + 1);

    try {
        Contatori::leggi(ferma, Contatori::Contatore::Ldv);
        ADD_FAILURE() << "la transazione ferma è ancora aperta";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.serverNonRisponde()) << e.diagnostica().toStdString();
    }
    const std::unique_ptr<Connessione> verifica = db.connetti();
    EXPECT_EQ(Contatori::leggi(*verifica, Contatori::Contatore::Ldv), prima + 1);
}

// An editor's connection keeps its transaction however long the clerk takes.
TEST(FonteConnessioni, ModificaTieneLaTransazione)
{
    DatabaseDiProva db(true);
    Connessione modifica = FonteConnessioni(conAttesaBreve(db)).perModifica().apri();
    const qint64 prima = Contatori::leggi(modifica, Contatori::Contatore::FoglioViaggio);
    {
        Transazione t(modifica);
        Contatori::prendi(modifica, Contatori::Contatore::FoglioViaggio);
        std::this_thread::sleep_for(std::chrono::seconds(6));
        EXPECT_EQ(Contatori::leggi(modifica, Contatori::Contatore::FoglioViaggio), prima + 1);
        t.conferma();
    }
    const std::unique_ptr<Connessione> verifica = db.connetti();
    EXPECT_EQ(Contatori::leggi(*verifica, Contatori::Contatore::FoglioViaggio), prima + 1);
}

// The library's connections read what others committed since their
// transaction began (READ COMMITTED); a connection of its own keeps the
// server's level.
TEST(FonteConnessioni, LivelloDiIsolamento)
{
    DatabaseDiProva db(true);
    Connessione libreria = FonteConnessioni(db.stringaConnessione()).apri();
    EXPECT_EQ(libreria.scalare(QStringLiteral("SELECT @@tx_isolation")).testo(), QStringLiteral("READ-COMMITTED"));
    const std::unique_ptr<Connessione> propria = db.connetti();
    EXPECT_EQ(propria->scalare(QStringLiteral("SELECT @@SESSION.tx_isolation = @@GLOBAL.tx_isolation")).intero(), 1);
}

} // namespace
