// Several workstations saving bordereaux at once, each from its own process:
// distinct consecutive numbers, the counter at the highest; a note two of them
// gather goes into one bordereau only.

#include "aiuto_borderaux.h"

#include "ProcessiLavoratori.h"
#include "SalvataggioBorderau.h"
#include "Sistema.h"

#include <gtest/gtest.h>

#include <set>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

// Checks that concurrent saves from separate processes neither share a bordereau number nor take
// the same note twice. The test creates the notes, starts copies of the worker function under its
// registered name and releases them together once all are ready. Each worker saves one bordereau
// per argument and answers with one line for each, which the test reads back and compares with the
// tables and the counter. Both rounds use the same database, so the second round's totals build on
// the 24 bordereaux of the first.
const QString SalvaBorderaux = QStringLiteral("salva-borderaux");
const QDate DataLavoro(2025, 6, 10);

// Worker: saves bordereaux of the notes named in its arguments, one bordereau
// per argument ("n1,n2"); writes "borderau ID" or "partita" for each.
int salvaBorderaux(Lavoratore &l)
{
    // Argument 0 is the worker's index, so each process goes by a different computer name, BORD0,
    // BORD1 and so on.
    Sistema::impostaNomeComputer(QStringLiteral("BORD%1").arg(l.argomenti.value(0)));
    SalvataggioBorderau salvataggio(l.contesto.connessioni());
    TestataBorderau testata;
    testata.costo = 10;
    if (!l.pronto())
        return 1;
    for (const QString &elenco : l.argomenti.mid(1)) {
        std::vector<NotaBorderau> note;
        for (const QString &n : elenco.split(u','))
            note.push_back({n.toLongLong(), 2025});
        // An empty result means the save was refused; the loop still goes on, so the test can
        // count on one line per argument.
        const auto salvato = salvataggio.salva(testata, note, DataLavoro);
        l.scrivi(salvato ? QStringLiteral("borderau %1").arg(salvato->id) : QStringLiteral("partita"));
    }
    return 0;
}

// Initialised before main runs, so the name is already registered when the test starts its
// workers.
const bool registrato = ProcessiLavoratori::registra(SalvaBorderaux, salvaBorderaux);

} // namespace

// Six workstations, four bordereaux each of their own two notes: numbers 1
// to 24, each note in its bordereau; then four workstations all gathering
// note 900: one bordereau takes it, the others are refused and write nothing.
TEST(BorderauxConcorrenza, NumeriDistintiENotaContesa)
{
    ASSERT_TRUE(registrato);
    constexpr int Postazioni = 6;
    constexpr int Borderaux = 4;
    DittaDiProva ditta(opzioni());
    Connessione &conn = *ditta.conn;
    {
        ProcessiLavoratori lavoratori;
        for (int i = 0; i < Postazioni; ++i) {
            QStringList argomenti{QString::number(i)};
            for (int b = 0; b < Borderaux; ++b) {
                // Gives every bordereau its own pair: i = 1, b = 2 gives 1000 + 6 * 2 = 1012,
                // hence 1012 and 1013. The range is 1000 to 1047, clear of the 900s used below.
                const qint64 primo = 1000 + (i * Borderaux + b) * 2;
                nota(conn, {.numero = primo});
                nota(conn, {.numero = primo + 1});
                argomenti << QStringLiteral("%1,%2").arg(primo).arg(primo + 1);
            }
            lavoratori.avvia(SalvaBorderaux, ditta.contesto, argomenti);
        }
        lavoratori.pronti();
        lavoratori.via();
        // Lines are read worker by worker, not in the order of the saves, so the numbers are
        // gathered in a set before being checked.
        std::set<qint64> numeri;
        for (int i = 0; i < Postazioni; ++i)
            for (int b = 0; b < Borderaux; ++b) {
                const QStringList p = lavoratori.riga(i).split(u' ');
                ASSERT_EQ(p.value(0), QStringLiteral("borderau")) << p.join(u' ').toStdString();
                const qint64 id = p.value(1).toLongLong();
                const qint64 numero =
                    conn.scalare(QStringLiteral("SELECT Nbord FROM borderaux WHERE IdBorderau = ?"), {id}).intero();
                numeri.insert(numero);
                EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv WHERE borde = ?"), {id}), 2);
                EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM letve00f l JOIN coll_borde_ldv k ON "
                                                     "k.ldv = l.LENRLV AND k.anno = l.LEANLV WHERE k.borde = ? AND "
                                                     "l.LENRBR = ? AND l.LEFLBC = 'True'"),
                                {id, numero}),
                          2);
            }
        lavoratori.basta(60000);
        // 24 different values with lowest 1 and highest 24 leave no room for a gap or a duplicate.
        EXPECT_EQ(numeri.size(), size_t(Postazioni * Borderaux));
        EXPECT_EQ(*numeri.begin(), 1);
        EXPECT_EQ(*numeri.rbegin(), Postazioni * Borderaux);
        EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::Bordereau), Postazioni * Borderaux);
    }

    constexpr int Contendenti = 4;
    nota(conn, {.numero = 900});
    ProcessiLavoratori lavoratori;
    for (int i = 0; i < Contendenti; ++i) {
        // The private note beside 900 shows whether a refused save left anything half done.
        nota(conn, {.numero = 901 + i});
        lavoratori.avvia(SalvaBorderaux, ditta.contesto, {QString::number(i), QStringLiteral("900,%1").arg(901 + i)});
    }
    lavoratori.pronti();
    lavoratori.via();
    int salvati = 0;
    for (int i = 0; i < Contendenti; ++i) {
        const QString r = lavoratori.riga(i);
        salvati += r.startsWith(QStringLiteral("borderau")) ? 1 : 0;
        EXPECT_TRUE(r.startsWith(QStringLiteral("borderau")) || r == QStringLiteral("partita")) << r.toStdString();
    }
    lavoratori.basta(60000);
    EXPECT_EQ(salvati, 1);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv WHERE ldv = '900'")), 1);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")), Postazioni * Borderaux + 1);
    // 25, not 28: the three refused saves use up no number.
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::Bordereau), Postazioni * Borderaux + 1);
    // Only the winner's private note is marked; those of the three refused workers stay free.
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LEFLBC = 'True' AND LENRLV BETWEEN 901 AND 904")), 1);
}
