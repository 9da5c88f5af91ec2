// The remittance list's domain: which notes a run selects, the definitive
// registration (number, stamps, payments, work table), a note taken meanwhile,
// a connection cut after the commit, the cancellation, the print request.

#include "aiuto_incassi.h"

#include "ProxyTcp.h"
#include "RimessaContrassegni.h"
#include "StringaConnessione.h"

#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

namespace {

const QDate Oggi(2025, 3, 20);

PagamentoRimessa pagamento()
{
    return {0, {}, QStringLiteral("A123"), QStringLiteral("BANCA ROSSA"), *Decimale::daTestoItaliano(u"1500,5")};
}

struct Rimessa : ::testing::Test {
    DittaDiProva ditta{conOggi(Oggi)};
    Connessione &conn = *ditta.conn;
    CriteriRimessa criteri{100, 1, QDate(2025, 3, 1), QDate(2025, 3, 31)};

    void SetUp() override
    {
        cliente(conn, 100, QStringLiteral("ROSSI SPA"));
        cliente(conn, 200, QStringLiteral("BIANCHI SRL"));
        conn.esegui(QStringLiteral("REPLACE INTO filiali (Codice, Descrizione) VALUES ('01', 'SEDE')"));
        Contatori::imposta(conn, Contatori::Contatore::DistintaVersamento, 9);
    }

    RegistrazioneRimessa registrazione() { return RegistrazioneRimessa(ditta.contesto.connessioni(), ditta.contesto.PercorsoFileIni); }

    Recordset stato(const ChiaveLdv &k) { return leggi(conn, k, {"LENDVC", "LEDTVC", "LEFLSC"}); }
};

} // namespace

// Only the client's amounts of the kind collected in the period (both days
// included) and neither remitted nor sent on.
TEST_F(Rimessa, Selezione)
{
    const ChiaveLdv primo = nota(conn, {.numero = 1, .incasso = QDate(2025, 3, 1)});
    const ChiaveLdv ultimo = nota(conn, {.numero = 2, .incasso = QDate(2025, 3, 31)});
    nota(conn, {.numero = 3, .cliente = 200});
    nota(conn, {.numero = 4, .codice = 2});
    nota(conn, {.numero = 5, .incasso = QDate(2025, 4, 1)});
    nota(conn, {.numero = 6, .incasso = QDate(2025, 2, 28)});
    const ChiaveLdv inviata = nota(conn, {.numero = 7});
    ArchivioLdv().aggiorna(conn, inviata, {"LEFLSC"}, {1});
    const ChiaveLdv rimessa = nota(conn, {.numero = 8});
    ArchivioLdv().aggiorna(conn, rimessa, {"LENDVC", "LEDTVC"}, {3, QDate(2025, 3, 5)});
    EXPECT_EQ(SelezioneRimessa(conn, criteri), (std::vector<ChiaveLdv>{primo, ultimo}));

    criteri.dal = QDate(2025, 2, 1);
    criteri.al = QDate(2025, 2, 27);
    EXPECT_TRUE(SelezioneRimessa(conn, criteri).empty());
    EXPECT_EQ(MessaggioNessunIncasso(criteri),
              QStringLiteral("Non ci sono incassi di tipo: 'In Cassa' nel periodo dal 01/02/2025 al 27/02/2025."));
}

// Counter 9, two "In Cassa" notes: number 10 on both with today's date and the
// amounts sent on, counter 10, no payment rows; the work table holds the two
// notes for the print until it is dropped.
TEST_F(Rimessa, DefinitivaInCassa)
{
    const std::vector<ChiaveLdv> note{nota(conn, {.numero = 1}), nota(conn, {.numero = 2})};
    RegistrazioneRimessa r = registrazione();
    r.preparaTabella();
    EXPECT_EQ(r.registra(SelezioneRimessa(conn, criteri), 1, pagamento(), Oggi), 10);
    for (const ChiaveLdv &k : note) {
        const Recordset s = stato(k);
        EXPECT_EQ(s["LENDVC"].intero(), 10);
        EXPECT_EQ(s["LEDTVC"].data(), Oggi);
        EXPECT_EQ(s["LEFLSC"].intero(), 1);
    }
    EXPECT_EQ(contatore(conn), 10);
    EXPECT_EQ(righeContrassegni(conn), 0);
    const Recordset t = conn.interroga(
        QStringLiteral("SELECT LENRLV, LENDVC, NrDistinta FROM %1 ORDER BY LENRLV").arg(r.tabella().identificatore()));
    ASSERT_EQ(t.conteggio(), 2);
    EXPECT_EQ(t.valore(1, "LENDVC").intero(), 10);
    EXPECT_TRUE(t.valore(1, "NrDistinta").nullo());
    EXPECT_TRUE(SelezioneRimessa(conn, criteri).empty());
    r.eliminaTabella();
    EXPECT_FALSE(r.tabella().esiste(conn));
}

// Kind 3: one payment row per note with the firm's cheque, and the work
// table's rows carry it for the print.
TEST_F(Rimessa, DefinitivaConAssegnoDellaDitta)
{
    criteri.tipo = 3;
    for (int n = 1; n <= 3; ++n)
        nota(conn, {.numero = n, .codice = 3});
    RegistrazioneRimessa r = registrazione();
    r.preparaTabella();
    ASSERT_EQ(r.registra(SelezioneRimessa(conn, criteri), 3, pagamento(), Oggi), 10);
    EXPECT_EQ(ArchivioContrassegni::conta(conn, 10, Oggi), 3);
    const Recordset t = conn.interroga(QStringLiteral("SELECT DISTINCT NrDistinta, DataDistinta, Riferimento, Banca, "
                                                      "Importo FROM %1")
                                           .arg(r.tabella().identificatore()));
    ASSERT_EQ(t.conteggio(), 1);
    EXPECT_EQ(t["NrDistinta"].intero(), 10);
    EXPECT_EQ(t["DataDistinta"].data(), Oggi);
    EXPECT_EQ(t["Riferimento"].testo(), QStringLiteral("A123"));
    EXPECT_EQ(t["Banca"].testo(), QStringLiteral("BANCA ROSSA"));
    EXPECT_EQ(t["Importo"].decimale(), *Decimale::daTesto(u"1500.50"));
    r.eliminaTabella();
}

// A table a run left behind is emptied before the next run, so the list holds
// this run's notes only.
TEST_F(Rimessa, TabellaLasciataSvuotata)
{
    nota(conn, {.numero = 1});
    const ChiaveLdv vecchia = nota(conn, {.numero = 77, .incasso = QDate(2025, 1, 10)});
    RegistrazioneRimessa r = registrazione();
    r.preparaTabella();
    ASSERT_EQ(r.tabella().copia(conn, QStringLiteral("vdaticontrassegni"), r.tabella().colonne(conn),
                                ArchivioLdv::condizioneChiave(), ArchivioLdv::parametriChiave(vecchia)),
              1);
    r.preparaTabella();
    ASSERT_EQ(r.registra(SelezioneRimessa(conn, criteri), 1, pagamento(), Oggi), 10);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.tabella().identificatore())).intero(), 1);
    r.eliminaTabella();
}

// A note of the selection sent on by another workstation before the
// registration: nothing written, the counter where it was.
TEST_F(Rimessa, NotaPresaNelFrattempo)
{
    criteri.tipo = 4;
    const ChiaveLdv libera = nota(conn, {.numero = 1, .codice = 4});
    const ChiaveLdv presa = nota(conn, {.numero = 2, .codice = 4});
    const std::vector<ChiaveLdv> selezione = SelezioneRimessa(conn, criteri);
    ASSERT_EQ(selezione.size(), 2u);
    ArchivioLdv().aggiorna(conn, presa, {"LENDVC", "LEDTVC", "LEFLSC"}, {5, Oggi, 1});
    RegistrazioneRimessa r = registrazione();
    r.preparaTabella();
    EXPECT_EQ(r.registra(selezione, 4, pagamento(), Oggi), std::nullopt);
    EXPECT_EQ(stato(libera)["LENDVC"].intero(), 0);
    EXPECT_EQ(stato(libera)["LEFLSC"].intero(), 0);
    EXPECT_EQ(contatore(conn), 9);
    EXPECT_EQ(righeContrassegni(conn), 0);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.tabella().identificatore())).intero(), 0);
    r.eliminaTabella();
}

// The connection cut right after the registration's COMMIT reached the server:
// tried again, the token says it was stored: one list, the counter moved once.
TEST_F(Rimessa, TaglioDopoIlCommit)
{
    criteri.tipo = 4;
    for (int n = 1; n <= 2; ++n)
        nota(conn, {.numero = n, .codice = 4});
    const std::vector<ChiaveLdv> selezione = SelezioneRimessa(conn, criteri);
    StringaConnessione s = StringaConnessione::analizza(ditta.contesto.PercorsoDatabase);
    ProxyTcp proxy(s.porta);
    s.porta = proxy.porta();
    ContestoLibreria contesto = ditta.contesto;
    contesto.PercorsoDatabase = s.componi();
    RegistrazioneRimessa r(contesto.connessioni(), contesto.PercorsoFileIni);
    r.preparaTabella();
    proxy.tagliaDopo("COMMIT");
    EXPECT_EQ(r.registra(selezione, 4, pagamento(), Oggi), 10);
    EXPECT_EQ(proxy.tagli(), 1);
    EXPECT_EQ(contatore(conn), 10);
    EXPECT_EQ(ArchivioContrassegni::conta(conn, 10, Oggi), 2);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LENDVC = 10")).intero(), 2);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.tabella().identificatore())).intero(), 2);
    r.eliminaTabella();
}

// Cancelling a kind-3 remittance: its notes back to 0, NULL, 0, its payment
// rows gone, other remittances untouched; the next run takes the next number;
// a number and date of no remittance find nothing.
TEST_F(Rimessa, Annullamento)
{
    criteri.tipo = 3;
    const std::vector<ChiaveLdv> note{nota(conn, {.numero = 1, .codice = 3}), nota(conn, {.numero = 2, .codice = 3})};
    const ChiaveLdv altra = nota(conn, {.numero = 3, .codice = 3});
    ArchivioLdv().aggiorna(conn, altra, {"LENDVC", "LEDTVC", "LEFLSC"}, {10, Oggi.addDays(-1), 1});
    RegistrazioneRimessa r = registrazione();
    r.preparaTabella();
    ASSERT_EQ(r.registra(SelezioneRimessa(conn, criteri), 3, pagamento(), Oggi), 10);
    r.eliminaTabella();

    const EsitoAnnullamento e = AnnullaRimessa(conn, 10, Oggi);
    EXPECT_TRUE(e.trovata());
    EXPECT_EQ(e.note, 2);
    EXPECT_EQ(e.pagamenti, 2);
    for (const ChiaveLdv &k : note) {
        const Recordset s = stato(k);
        EXPECT_EQ(s["LENDVC"].intero(), 0);
        EXPECT_TRUE(s["LEDTVC"].nullo());
        EXPECT_EQ(s["LEFLSC"].intero(), 0);
    }
    EXPECT_EQ(stato(altra)["LENDVC"].intero(), 10);
    EXPECT_EQ(righeContrassegni(conn), 0);
    EXPECT_EQ(contatore(conn), 10);

    r.preparaTabella();
    EXPECT_EQ(r.registra(SelezioneRimessa(conn, criteri), 3, pagamento(), Oggi), 11);
    r.eliminaTabella();
    EXPECT_FALSE(AnnullaRimessa(conn, 99, Oggi).trovata());
    EXPECT_FALSE(AnnullaRimessa(conn, 11, Oggi.addDays(1)).trovata());
}

// The covering letter by kind: the firm's cheque (kind 3) or transfer (4)
// with its reference, bank and amount; the enclosed cheques otherwise. The
// detail rows from the work table once registered, from the selection for a
// preview; the first note heads the list.
TEST(RichiestaRimessa, LetteraPerTipo)
{
    const ChiaveLdv prima{QStringLiteral("01"), 7, 2025};
    CriteriRimessa c{100, 3, QDate(2025, 3, 1), QDate(2025, 3, 31)};
    RichiestaRimessaContrassegni r = RichiestaRimessa(c, pagamento(), prima, true);
    EXPECT_EQ(r.codiceCliente, 100);
    EXPECT_TRUE(std::holds_alternative<RigheRimessaRegistrata>(r.righe));
    EXPECT_EQ(r.lettera1, QStringLiteral("In allegato vi trasmettiamo assegno/bonifico nr. A123 emesso a Vs. ordine,"));
    EXPECT_EQ(r.lettera2, QStringLiteral("tratto su: BANCA ROSSA per l'importo di € 1.500,50"));
    EXPECT_EQ(r.lettera3, QStringLiteral("relativo ai contrassegni incassati a fronte delle seguenti spedizioni:"));
    EXPECT_EQ(r.totaleAssegni, QStringLiteral("Allegato n.1 assegno bancario"));
    EXPECT_EQ(r.filialeNota, QStringLiteral("01"));
    EXPECT_EQ(r.numeroNota, 7);
    EXPECT_EQ(r.annoNota, 2025);

    c.tipo = 4;
    EXPECT_EQ(RichiestaRimessa(c, pagamento(), prima, true).totaleAssegni, QString());

    c.tipo = 1;
    r = RichiestaRimessa(c, pagamento(), prima, false);
    const auto *righe = std::get_if<RigheRimessaDaRegistrare>(&r.righe);
    ASSERT_NE(righe, nullptr);
    EXPECT_EQ(righe->tipoIncasso, QStringLiteral("1"));
    EXPECT_EQ(righe->dal, QDate(2025, 3, 1));
    EXPECT_EQ(righe->al, QDate(2025, 3, 31));
    EXPECT_EQ(r.lettera1, QStringLiteral("In allegato vi trasmettiamo i sottoelencati assegni incassati per Vs. conto."));
    EXPECT_EQ(r.lettera2, QStringLiteral("L'occasione è gradita per porgerVi cordiali saluti."));
    EXPECT_EQ(r.lettera3, QString());
    EXPECT_EQ(r.totaleAssegni, QString());
}
