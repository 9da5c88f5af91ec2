// Two workstations remitting the same collected amounts at the same moment,
// each in its own process: one list is numbered, the other writes nothing.

#include "aiuto_incassi.h"

#include "ProcessiLavoratori.h"
#include "RimessaContrassegni.h"
#include "Sistema.h"

#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

namespace {

const QString Rimetti = QStringLiteral("rimetti-contrassegni");
const QDate Oggi(2025, 3, 20);
const CriteriRimessa Criteri{100, 4, QDate(2025, 3, 1), QDate(2025, 3, 31)};

// Worker: workstation RIMESSA<n> selects the client's bank transfers and,
// once told to go, registers them; writes "rimessa N" or "presa".
int rimetti(Lavoratore &l)
{
    Sistema::impostaNomeComputer(QStringLiteral("RIMESSA%1").arg(l.argomenti.value(0)));
    Sistema::impostaOggi(Oggi);
    RegistrazioneRimessa r(l.contesto.connessioni(), l.contesto.PercorsoFileIni);
    r.preparaTabella();
    std::vector<ChiaveLdv> note;
    {
        Connessione conn = l.contesto.connessioni().apri();
        note = SelezioneRimessa(conn, Criteri);
    }
    if (note.size() != 3 || !l.pronto())
        return 1;
    const PagamentoRimessa p{0, {}, QStringLiteral("B%1").arg(l.argomenti.value(0)), QStringLiteral("BANCA"),
                             Decimale(300)};
    const std::optional<qint64> numero = r.registra(note, Criteri.tipo, p, Oggi);
    r.eliminaTabella();
    l.scrivi(numero ? QStringLiteral("rimessa %1").arg(*numero) : QStringLiteral("presa"));
    return 0;
}

const bool registrato = ProcessiLavoratori::registra(Rimetti, rimetti);

} // namespace

// Counter 9, three bank transfers of client 100: one run gets 10 and its notes,
// three payment rows of its own; the other is told they were taken and writes
// nothing; the counter moved by one.
TEST(RimessaConcorrenza, UnaSolaRimessa)
{
    ASSERT_TRUE(registrato);
    DittaDiProva ditta(conOggi(Oggi));
    Connessione &conn = *ditta.conn;
    cliente(conn, 100, QStringLiteral("ROSSI SPA"));
    for (int n = 1; n <= 3; ++n)
        nota(conn, {.numero = n, .codice = 4});
    Contatori::imposta(conn, Contatori::Contatore::DistintaVersamento, 9);

    ProcessiLavoratori lavoratori;
    for (int i = 0; i < 2; ++i)
        lavoratori.avvia(Rimetti, ditta.contesto, {QString::number(i)});
    lavoratori.pronti();
    lavoratori.via();
    QStringList esiti{lavoratori.riga(0), lavoratori.riga(1)};
    lavoratori.basta(60000);
    esiti.sort();
    EXPECT_EQ(esiti, (QStringList{QStringLiteral("presa"), QStringLiteral("rimessa 10")}));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LENDVC = 10 AND LEFLSC = 1")).intero(), 3);
    EXPECT_EQ(ArchivioContrassegni::conta(conn, 10, Oggi), 3);
    EXPECT_EQ(righeContrassegni(conn), 3);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(DISTINCT Riferimento) FROM contrassegni")).intero(), 1);
    EXPECT_EQ(contatore(conn), 10);
}
