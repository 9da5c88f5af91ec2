// Saves whose connection is lost: cut by a proxy right after a statement reached
// the server, or gone with a server restarted while the entry window stood idle.

#include "aiuto_boll_finestra.h"
#include "test_ldv_aiuto.h"

#include "ProxyTcp.h"
#include "ServerPrivato.h"
#include "db/ErroreDatabase.h"
#include "ldv/ConnessioneLdv.h"
#include "ldv/ModuloLDV.h"
#include "ldv/SalvataggioLdv.h"

#include <QFileInfo>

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

// A handed-over note printed, then the server out of reach before its
// work-table row is removed: the note is stored, so the call returns it instead
// of failing (a caller told it failed would hand it over again); the row is
// removed at the next call, which stores the next record as a new note. Without
// a print the note leaves no row, whatever statement the connection is cut after.
TEST_F(SalvataggioTagliato, NotaDaRecordStampataRimozioneRimandata)
{
    notaEsistente(1, 2024, QDate(2024, 6, 1));
    Recordset copiata = nota(1, 2024);
    copiata.primo();
    ModuloLDV modulo(contesto);
    modulo.EmissioneStampaLDV = true;
    std::vector<ChiaveLdv> stampate;
    modulo.impostaStampa([&](const QString &, const ChiaveLdv &k) {
        stampate.push_back(k);
        if (stampate.size() == 1) {
            proxy->rifiuta(true);
            proxy->tagliaTutte();
        }
    });
    const ChiaveLdv prima = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(prima, (ChiaveLdv{QStringLiteral("01"), 1, 2025}));
    EXPECT_EQ(quanteNote(), 2);
    EXPECT_EQ(righeLavoro().conteggio(), 1);

    proxy->rifiuta(false);
    const ChiaveLdv seconda = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(seconda, (ChiaveLdv{QStringLiteral("01"), 2, 2025}));
    EXPECT_EQ(stampate, (std::vector<ChiaveLdv>{prima, seconda}));
    EXPECT_EQ(quanteNote(), 3);
    EXPECT_EQ(righeLavoro().conteggio(), 0);

    modulo.EmissioneStampaLDV = false;
    for (const char *taglio : {"INSERT INTO `", "DELETE", "COMMIT"}) {
        SCOPED_TRACE(taglio);
        proxy->tagliaDopo(taglio);
        const qint64 note = quanteNote();
        EXPECT_EQ(modulo.InserisciLdvDaRecord(copiata).numero, note);
        EXPECT_EQ(quanteNote(), note + 1);
        EXPECT_EQ(righeLavoro().conteggio(), 0);
    }
    EXPECT_EQ(stampate.size(), 2u);
}

// The statement that stores the note reached the server, then the server could
// not be reached again for as long as the save keeps trying: the clerk is told.
// At the next press, with the server back: when the screen still holds that
// note, the note the lost reply stored is the one reported and no second note is
// stored; when the clerk typed another note over it, the clerk is told that the
// earlier note was stored, and the screen's note is stored as a new one.
TEST_F(SalvataggioTagliato, EsitoIgnotoChiaritoAllaPressioneSeguente)
{
    // Another window's note first; this window's statement is then prepared on
    // its own connection at the save, where the proxy sees it.
    EXPECT_EQ(SalvataggioLdv(contesto).AssegnaCampiDatabase(notaFranco()).numero, 1);
    NuovaLdv altra = notaFranco();
    altra.colli = QStringLiteral("3");
    const struct {
        const char *nome;
        bool stessa;
    } casi[] = {{"la stessa nota", true}, {"un'altra nota", false}};
    qint64 note = 1;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        SalvataggioLdv s(contesto);
        proxy->tagliaDopo(Registrazione);
        proxy->rifiuta(true);
        try {
            s.AssegnaCampiDatabase(notaFranco());
            ADD_FAILURE() << "salvataggio riuscito senza server";
        } catch (const ErroreDatabase &e) {
            EXPECT_TRUE(e.serverNonRisponde()) << e.diagnostica().toStdString();
        }
        const qint64 persa = ++note;
        EXPECT_EQ(quanteNote(), persa);

        proxy->rifiuta(false);
        const EsitoLdv e = s.AssegnaCampiDatabase(c.stessa ? notaFranco() : altra);
        if (c.stessa) {
            EXPECT_EQ(e.numero, persa);
            EXPECT_EQ(e.ultimoSegnacollo, nota(persa, 2025).campo(QStringLiteral("LESEGA")).intero());
            EXPECT_EQ(e.avvisoPrecedente, QString());
        } else {
            EXPECT_EQ(e.numero, ++note);
            EXPECT_EQ(nota(note, 2025).campo(QStringLiteral("LECOLL")).intero(), 3);
            EXPECT_EQ(e.avvisoPrecedente, QStringLiteral("La lettera di vettura %1 è stata registrata").arg(persa));
        }
        EXPECT_EQ(quanteNote(), note);
        EXPECT_EQ(contatori().ultimoNumLdv, note);

        // The save after it is a new note.
        EXPECT_EQ(s.AssegnaCampiDatabase(altra).numero, ++note);
        EXPECT_EQ(quanteNote(), note);
    }
}

// A save whose outcome stayed unknown is not forgotten when the window (or the
// program) closes: its token waits in an owner-only file of the data folder. The
// window opened again tells what became of it, once: stored, with its number,
// or not stored; and a note pressed again on a window opened again after it was
// stored is reported, not stored twice.
TEST_F(SalvataggioTagliato, EsitoIgnotoOltreLaFinestra)
{
    EXPECT_EQ(SalvataggioLdv(contesto).AssegnaCampiDatabase(notaFranco()).numero, 1);
    const QString file = ConnessioneLdv::fileSospeso(contesto, QStringLiteral("LDV"));
    const struct {
        const char *taglio;
        bool registrata;
        bool riaperta;  // pressed again on a window opened again, instead of told on opening
    } casi[] = {{"SELECT TABLE_NAME, COLUMN_NAME", false, false},
                {Registrazione, true, false},
                {Registrazione, true, true}};
    qint64 note = 1;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.taglio);
        {
            SalvataggioLdv s(contesto);
            proxy->tagliaDopo(c.taglio);
            proxy->rifiuta(true);
            EXPECT_THROW(s.AssegnaCampiDatabase(notaFranco()), ErroreDatabase);
            proxy->rifiuta(false);
        }
        if (c.registrata)
            ++note;
        EXPECT_EQ(quanteNote(), note);
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        if (c.riaperta) {
            const EsitoLdv e = SalvataggioLdv(contesto).AssegnaCampiDatabase(notaFranco());
            EXPECT_EQ(e.numero, note);
            EXPECT_EQ(e.avvisoPrecedente, QString());
        } else {
            EXPECT_EQ(SalvataggioLdv::esitoSospeso(contesto),
                      c.registrata ? QStringLiteral("La lettera di vettura %1 è stata registrata").arg(note)
                                   : QStringLiteral("L'ultima lettera di vettura non è stata registrata"));
            EXPECT_EQ(SalvataggioLdv::esitoSospeso(contesto), QString());
        }
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(quanteNote(), note);
        EXPECT_EQ(contatori().ultimoNumLdv, note);
    }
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
