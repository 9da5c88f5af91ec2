// Saves whose connection is lost: cut by a proxy right after a statement reached
// the server, or gone with a server restarted while the entry window stood idle.

#include "aiuto_boll_finestra.h"
#include "test_ldv_aiuto.h"

#include "ProxyTcp.h"
#include "ServerPrivato.h"
#include "db/ErroreDatabase.h"
#include "ldv/ModuloLDV.h"
#include "ldv/SalvataggioLdv.h"

namespace spedizioni {

namespace {

// The note saves of a company reach the server through a proxy that cuts.
class SalvataggioTagliato : public ProvaLdv
{
protected:
    void SetUp() override
    {
        ProvaLdv::SetUp();
        StringaConnessione s = StringaConnessione::analizza(contesto.PercorsoDatabase);
        proxy = std::make_unique<ProxyTcp>(s.porta);
        s.porta = proxy->porta();
        contesto.PercorsoDatabase = s.componi();
    }
    std::unique_ptr<ProxyTcp> proxy;
};

// The statement that stores a note, its work-table row with it.
const char *const Registrazione = "INSERT INTO `PCPROVALDV`";

// The connection cut right after the server received the look-up of the work
// table (nothing stored yet) or the statement that stores the note (stored, its
// reply lost): each time the save reports one note, stored once under the number
// and labels it reports, and the counters moved once.
TEST_F(SalvataggioTagliato, UnaNotaSolaDopoIlTaglio)
{
    const char *const tagli[] = {"SELECT TABLE_NAME, COLUMN_NAME", Registrazione};
    qint64 numero = 0;
    for (const char *istruzione : tagli) {
        SCOPED_TRACE(istruzione);
        ++numero;
        proxy->tagliaDopo(istruzione);
        SalvataggioLdv s(contesto);
        const EsitoLdv e = s.AssegnaCampiDatabase(notaFranco());
        EXPECT_EQ(proxy->tagli(), int(numero));
        EXPECT_EQ(e.numero, numero);
        EXPECT_EQ(e.primoSegnacollo, (numero - 1) * 10 + 1);
        EXPECT_EQ(e.ultimoSegnacollo, numero * 10);
        EXPECT_EQ(quanteNote(), numero);
        const Recordset r = nota(numero, 2025);
        ASSERT_EQ(r.conteggio(), 1);
        EXPECT_EQ(r.campo(QStringLiteral("LESEGD")).intero(), e.primoSegnacollo);
        EXPECT_EQ(r.campo(QStringLiteral("LESEGA")).intero(), e.ultimoSegnacollo);
        EXPECT_EQ(righeLavoro().conteggio(), numero);
        EXPECT_EQ(contatori().ultimoNumLdv, numero);
        EXPECT_EQ(contatori().ultimoNumSegnacollo, numero * 10);
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(DISTINCT Gettone) FROM salvataggi WHERE Tipo = 'LDV'")).intero(), numero);
}

// A note handed over by another library, its connection cut right after the
// server received the statement that stores the note (stored, its reply lost) or
// the removal of its work-table row: each time one note, stored once under the
// number returned, its row gone from the work table, the counter moved once.
TEST_F(SalvataggioTagliato, NotaDaRecordUnaSolaDopoIlTaglio)
{
    notaEsistente(1, 2024, QDate(2024, 6, 1));
    Recordset copiata = nota(1, 2024);
    copiata.primo();
    const char *const tagli[] = {Registrazione, "DELETE"};
    qint64 numero = 0;
    for (const char *istruzione : tagli) {
        SCOPED_TRACE(istruzione);
        ++numero;
        proxy->tagliaDopo(istruzione);
        // A module of its own: its statements are prepared anew, where the proxy sees them.
        ModuloLDV modulo(contesto);
        const ChiaveLdv k = modulo.InserisciLdvDaRecord(copiata);
        EXPECT_EQ(proxy->tagli(), int(numero));
        EXPECT_EQ(k, (ChiaveLdv{QStringLiteral("01"), numero, 2025}));
        EXPECT_EQ(quanteNote(), numero + 1);
        EXPECT_EQ(nota(numero, 2025).conteggio(), 1);
        EXPECT_EQ(righeLavoro().conteggio(), 0);
        EXPECT_EQ(contatori().ultimoNumLdv, numero);
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(DISTINCT Gettone) FROM salvataggi WHERE Tipo = 'LDV'")).intero(), numero);
}

// The statement that stores the note reached the server, then the server could
// not be reached again for as long as the save keeps trying: the clerk is told. At the next press,
// with the server back, the note the lost COMMIT stored is the one reported,
// whatever the screen holds then, and no second note is stored.
TEST_F(SalvataggioTagliato, EsitoIgnotoChiaritoAllaPressioneSeguente)
{
    // Another window's note first; this window's statement is then prepared on
    // its own connection at the save, where the proxy sees it.
    EXPECT_EQ(SalvataggioLdv(contesto).AssegnaCampiDatabase(notaFranco()).numero, 1);
    SalvataggioLdv s(contesto);
    proxy->tagliaDopo(Registrazione);
    proxy->rifiuta(true);
    try {
        s.AssegnaCampiDatabase(notaFranco());
        ADD_FAILURE() << "salvataggio riuscito senza server";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.serverNonRisponde()) << e.diagnostica().toStdString();
    }
    EXPECT_EQ(proxy->tagli(), 1);
    EXPECT_EQ(quanteNote(), 2);

    proxy->rifiuta(false);
    NuovaLdv altra = notaFranco();
    altra.colli = QStringLiteral("3");
    const EsitoLdv e = s.AssegnaCampiDatabase(altra);
    EXPECT_EQ(e.numero, 2);
    EXPECT_EQ(e.primoSegnacollo, 11);
    EXPECT_EQ(e.ultimoSegnacollo, 20);
    EXPECT_EQ(quanteNote(), 2);
    EXPECT_EQ(contatori().ultimoNumLdv, 2);

    // The save after it is a new note.
    const EsitoLdv nuova = s.AssegnaCampiDatabase(altra);
    EXPECT_EQ(nuova.numero, 3);
    EXPECT_EQ(nuova.ultimoSegnacollo, 23);
}

// The server restarted while the window stood idle after a note: the next note,
// freight collect (its client's VAT rate read first), is stored at the first
// press, with no message.
TEST(BollConnessionePersa, RiavvioDelServerAFinestraFerma)
{
    ServerPrivato server;
    aiuto_boll::Bollettazione b(3, {}, server.server());
    b.confermaCliente();
    b.compilaNota();
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    ASSERT_EQ(b.note(), 1);

    server.riavvia();
    b.ditta.conn = b.ditta.db.connetti();
    b.confermaCliente();
    b.compilaNota();
    b.c<QComboBox>("cmbPorto")->setCurrentIndex(1);
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();

    EXPECT_EQ(b.note(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEPORT"), 58).intero(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LENRFT"), 58).intero(), 1);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEIMPA"), 58).decimale(), *Decimale::daTesto(u"183.61"));
    EXPECT_EQ(b.ditta.conn->scalare(QStringLiteral("SELECT UltimoNumFatPA FROM ekolvexfzn_tabge00f")).intero(), 1);
}

} // namespace

} // namespace spedizioni
