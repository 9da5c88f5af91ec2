// The travel-sheet search's list: one row per movement, newest sheet first,
// narrowed by branch, a date range and parts of the plates, every value bound.

#include "DatabaseDiProva.h"
#include "FogliDiProva.h"
#include "RicercaFogliViaggio.h"

#include <gtest/gtest.h>

namespace {

struct RicercaFogli : ::testing::Test {
    DatabaseDiProva db;
    std::unique_ptr<Connessione> conn = db.connetti();
    qint64 s1 = 0, s2 = 0, s3 = 0, s4 = 0;

    void SetUp() override
    {
        auto foglio = [&](int numero, QDate data, const char *motrice, const char *rimorchio,
                          std::vector<std::pair<qint64, const char *>> movimenti) {
            FoglioDiProva f;
            f.numero = numero;
            f.data = data;
            f.motrice = QString::fromUtf8(motrice);
            f.rimorchio = QString::fromUtf8(rimorchio);
            for (const auto &[n, filiale] : movimenti) {
                MovimentoDiProva m;
                m.numero = n;
                m.filiale = QString::fromUtf8(filiale);
                m.destinatario = QStringLiteral("DEST %1").arg(n);
                f.movimenti.push_back(m);
            }
            return scriviFoglio(*conn, f);
        };
        s1 = foglio(10, QDate(2025, 3, 4), "AB123CD", "K'7XY", {{1, "01"}, {2, "01"}});
        s2 = foglio(11, QDate(2025, 3, 4), "ZZ999AA", "RR100", {{3, "02"}});
        s3 = foglio(5, QDate(2025, 3, 10), "AB777EE", "", {{4, "01"}});
        s4 = foglio(20, QDate(2025, 2, 1), "CC100DD", "K_7", {{5, "02"}});
        // A sheet without movements is not listed.
        foglio(30, QDate(2025, 4, 1), "AB000AA", "", {});
    }

    QList<qint64> fogli(const FiltroFogliViaggio &filtro)
    {
        const Recordset r = RicercaFogliViaggio::elenco(*conn, filtro);
        QList<qint64> id;
        for (int i = 0; i < r.conteggio(); ++i)
            id << r.valore(i, QStringLiteral("IdBorderau")).intero();
        return id;
    }
};

// Each filter alone and together: newest date first, the higher number first
// for equal dates, a sheet once per movement; both ends of a range included;
// one date alone ignored; plates matched anywhere, an apostrophe or an
// underscore as typed.
TEST_F(RicercaFogli, Filtri)
{
    const QDate d0304(2025, 3, 4), d0310(2025, 3, 10);
    const struct {
        const char *caso;
        FiltroFogliViaggio filtro;
        QList<qint64> attesi;
    } casi[] = {
        {"nessuno", {}, {s3, s2, s1, s1, s4}},
        {"filiale", {QStringLiteral("01"), {}, {}, {}, {}}, {s3, s1, s1}},
        {"un giorno", {{}, d0304, d0304, {}, {}}, {s2, s1, s1}},
        {"estremi inclusi", {{}, d0304, d0310, {}, {}}, {s3, s2, s1, s1}},
        {"dal dopo al", {{}, d0310, d0304, {}, {}}, {}},
        {"solo dal", {{}, d0310, {}, {}, {}}, {s3, s2, s1, s1, s4}},
        {"solo al", {{}, {}, d0304, {}, {}}, {s3, s2, s1, s1, s4}},
        {"motrice", {{}, {}, {}, QStringLiteral("AB"), {}}, {s3, s1, s1}},
        {"rimorchio con apostrofo", {{}, {}, {}, {}, QStringLiteral("K'7")}, {s1, s1}},
        {"trattino basso come scritto", {{}, {}, {}, {}, QStringLiteral("K_7")}, {s4}},
        {"percento come scritto", {{}, {}, {}, {}, QStringLiteral("K%7")}, {}},
        {"insieme", {QStringLiteral("01"), d0304, d0310, QStringLiteral("AB"), QStringLiteral("7")}, {s1, s1}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(fogli(c.filtro), c.attesi) << c.caso;
}

// The row's columns: sheet, plates, and the movement's loading and unloading
// places as "name - place", its province.
TEST_F(RicercaFogli, ColonneDellaRiga)
{
    const Recordset r = RicercaFogliViaggio::elenco(*conn, {QStringLiteral("02"), {}, {}, QStringLiteral("ZZ"), {}});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.nomiCampi(), (QStringList{"IdBorderau", "Nbord", "DataBord", "TargaMotrice", "TargaRimorchio",
                                          "Carico", "Scarico", "LEPROD"}));
    EXPECT_EQ(r.valore(0, "Nbord").intero(), 11);
    EXPECT_EQ(r.valore(0, "DataBord").data(), QDate(2025, 3, 4));
    EXPECT_EQ(r.valore(0, "TargaRimorchio").testo(), QStringLiteral("RR100"));
    EXPECT_EQ(r.valore(0, "Carico").testo(), QStringLiteral("MAGAZZINO NORD - MILANO"));
    EXPECT_EQ(r.valore(0, "Scarico").testo(), QStringLiteral("DEST 3 - ROMA"));
    EXPECT_EQ(r.valore(0, "LEPROD").testo(), QStringLiteral("RM"));
}

} // namespace
