// The change's writes when the connection is cut by a proxy right after a
// statement reached the server: one message, and nothing written twice.

#include "aiuto_variazione_finestra.h"

#include "ProxyTcp.h"
#include "StringaConnessione.h"

#include <gtest/gtest.h>

namespace spedizioni {

using namespace aiuto_variazione;

namespace {

struct ConProxy {
    std::unique_ptr<ProxyTcp> proxy;
};

// The library's connections go through `proxy`, made on the company's server
// (held by a base made first, so that the company's seeding can set it).
struct VariazioneTagliata : ConProxy, Variazione {
    VariazioneTagliata()
        : Variazione([this](Ditta &d) {
              StringaConnessione s = StringaConnessione::analizza(d.contesto.PercorsoDatabase);
              proxy = std::make_unique<ProxyTcp>(s.porta);
              s.porta = proxy->porta();
              d.contesto.PercorsoDatabase = s.componi();
          })
    {
    }
};

const QString Domanda = QStringLiteral("Confermi la Rimessa giro della lettera di vettura n. 145 del 2026?");

} // namespace

// Cut before the save's COMMIT: one message, nothing written, the window open.
TEST(VariazioneConnessione, SalvataggioTagliatoPrimaDelCommit)
{
    VariazioneTagliata v;
    v.apri();
    v.scrivi("txtDestinatario", QStringLiteral("VERDI SPA"));
    v.c<QComboBox>("cmbConsegna")->setEditText(QStringLiteral("Pomeriggio"));
    v.proxy->tagliaDopo("UPDATE borderaux");
    v.messaggi.rispondi();
    v.salva();
    EXPECT_EQ(v.proxy->tagli(), 1);
    EXPECT_EQ(v.messaggi.conteggio(), 1);
    ASSERT_NE(v.finestra(), nullptr);
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(v.ditta.consegna(57), QStringLiteral("MATTINA"));
}

// Cut before the rimessa giro's COMMIT: nothing written; cut after it: the
// rimessa giro stands once, one history row, and it is not sent again.
TEST(VariazioneConnessione, RimessaGiroTagliata)
{
    VariazioneTagliata v;
    v.apri();
    v.proxy->tagliaDopo("UPDATE `letve00f`");
    v.messaggi.attendi(Domanda, Messaggi::Risposta::Si).rispondi();
    v.menu(1, 2);
    EXPECT_EQ(v.messaggi.conteggio(), 2);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM storico")), 0);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 2);
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LENRBR")).intero(), 57);

    v.proxy->tagliaDopo("COMMIT");
    v.messaggi.attendi(Domanda, Messaggi::Risposta::Si).rispondi();
    v.menu(1, 2);
    EXPECT_EQ(v.proxy->tagli(), 2);
    EXPECT_EQ(v.messaggi.conteggio(), 4);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM storico")), 1);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 0);
    EXPECT_TRUE(v.ditta.colonna(Chiave01, QStringLiteral("LENRBR")).nullo());
    // The screen shows the note as stored: a save keeps the bordereau cleared.
    EXPECT_EQ(v.testo("txtNumBor"), QString());
    v.salva();
    EXPECT_TRUE(v.ditta.colonna(Chiave01, QStringLiteral("LENRBR")).nullo());
}

} // namespace spedizioni
