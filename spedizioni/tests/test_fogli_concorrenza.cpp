// Several workstations saving travel sheets at once, each from its own work
// tables in its own process: distinct sheet numbers, disjoint movement ranges,
// counters equal to what was stored.

#include "aiuto_fogli.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "ProcessiLavoratori.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "fogli/SalvataggioFoglio.h"

#include <gtest/gtest.h>

#include <set>

using namespace spedizioni;

namespace {

const QString SalvaFogli = QStringLiteral("salva-fogli");
constexpr int Movimenti = 3;

// Worker: workstation FOGLI<n> builds `fogli` sheets of three movements one
// after the other, each saved as soon as built; writes "foglio ID" for each.
int salvaFogli(Lavoratore &l)
{
    Sistema::impostaNomeComputer(QStringLiteral("FOGLI%1").arg(l.argomenti.value(0)));
    const int fogli = l.argomenti.value(1).toInt();
    const auto tabelle = SalvataggioFoglio::Tabelle::diPostazione(l.contesto.PercorsoFileIni);
    Connessione conn = l.contesto.connessioni().apri();
    SalvataggioFoglio salvataggio(l.contesto.connessioni());
    if (!l.pronto())
        return 1;
    for (int f = 0; f < fogli; ++f) {
        for (const TabellaLavoro *t : {&tabelle.movimenti, &tabelle.testata, &tabelle.vettori}) {
            t->prepara(conn);
            t->svuota(conn);
        }
        for (int k = 1; k <= Movimenti; ++k)
            conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV) VALUES ('01', ?, 2025)")
                            .arg(tabelle.movimenti.identificatore()),
                        {k});
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord, DataBord) VALUES (0, 0, '2025-03-04')")
                        .arg(tabelle.testata.identificatore()));
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) "
                                   "VALUES (0, 31, 'MIP', 1)")
                        .arg(tabelle.vettori.identificatore()));
        l.scrivi(QStringLiteral("foglio %1").arg(salvataggio.salva(tabelle)));
    }
    return 0;
}

const bool registrato = ProcessiLavoratori::registra(SalvaFogli, salvaFogli);

} // namespace

// Six workstations, three sheets each: sheets 1 to 18, each with three
// movements of consecutive numbers that no other sheet has, counters 18 and 54.
TEST(FogliConcorrenza, NumeriDistintiEContatoriGiusti)
{
    ASSERT_TRUE(registrato);
    constexpr int Postazioni = 6;
    constexpr int Fogli = 3;
    DittaDiProva ditta(aiuto_fogli::senzaDemo());
    ProcessiLavoratori lavoratori;
    for (int i = 0; i < Postazioni; ++i)
        lavoratori.avvia(SalvaFogli, ditta.contesto, {QString::number(i), QString::number(Fogli)});
    lavoratori.pronti();
    lavoratori.via();
    std::set<qint64> numeri;
    std::set<qint64> movimenti;
    for (int i = 0; i < Postazioni; ++i)
        for (int f = 0; f < Fogli; ++f) {
            const QStringList p = lavoratori.riga(i).split(u' ');
            ASSERT_EQ(p.value(0), QStringLiteral("foglio")) << p.join(u' ').toStdString();
            const qint64 id = p.value(1).toLongLong();
            numeri.insert(ArchivioFogliViaggio::leggiFoglio(*ditta.conn, id, {"Nbord"})["Nbord"].intero());
            const Recordset m = ArchivioFogliViaggio::movimenti(*ditta.conn, id, {"LENRLV"});
            ASSERT_EQ(m.conteggio(), Movimenti);
            const qint64 primo = m.valore(0, "LENRLV").intero();
            for (int k = 0; k < Movimenti; ++k) {
                EXPECT_EQ(m.valore(k, "LENRLV").intero(), primo + k);
                EXPECT_TRUE(movimenti.insert(primo + k).second) << "movimento ripetuto " << primo + k;
            }
        }
    lavoratori.basta(60000);
    EXPECT_EQ(numeri.size(), size_t(Postazioni * Fogli));
    EXPECT_EQ(*numeri.begin(), 1);
    EXPECT_EQ(*numeri.rbegin(), Postazioni * Fogli);
    EXPECT_EQ(*movimenti.rbegin(), Postazioni * Fogli * Movimenti);
    EXPECT_EQ(Contatori::leggi(*ditta.conn, Contatori::Contatore::FoglioViaggio), Postazioni * Fogli);
    EXPECT_EQ(Contatori::leggi(*ditta.conn, Contatori::Contatore::MovimentoFoglio), Postazioni * Fogli * Movimenti);
}
