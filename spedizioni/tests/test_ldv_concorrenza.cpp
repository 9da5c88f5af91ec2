#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "ldv/SalvataggioLdv.h"
#include "ldv/ModuloLDV.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace spedizioni {

namespace {

class ConcorrenzaLdv : public ProvaLdv
{
};

// Several workstations store notes at the same time, each on its own connection,
// some from the entry window, some from a record, some refused inside the
// transaction: every note gets its own number and its own labels, numbers run
// without gaps, and the counters end equal to what was stored.
TEST_F(ConcorrenzaLdv, NumeriDistintiSenzaBuchi)
{
    constexpr int Finestre = 6;          // entry-window savers
    constexpr int DaRecord = 2;          // held-goods copies
    constexpr int NotePerFinestra = 30;  // every fifth refused by the server
    constexpr int CopiePerRecord = 15;

    // The work table does not exist yet: the threads race to create it.
    notaEsistente(1, 2024, QDate(2024, 6, 1));
    Recordset copiata = nota(1, 2024);
    copiata.primo();

    std::mutex guardia;
    std::vector<QString> errori;
    std::atomic<int> registrate{0}, rifiutate{0}, assegnati{0}, segnacolliEmessi{0}, ripetizioni{0};
    const NuovaLdv modello = notaFranco();

    auto finestra = [&](int indice) {
        try {
            SalvataggioLdv s(contesto);
            for (int i = 0; i < NotePerFinestra; ++i) {
                NuovaLdv n = modello;
                n.colli = QString::number(1 + (indice + i) % 7);
                n.porto = (i % 3 == 0) ? 2 : 1;
                const bool guasta = i % 5 == 4;
                if (guasta)
                    n.mittente = QString(81, u'M');  // refused by the server after numbering
                try {
                    const EsitoLdv e = s.AssegnaCampiDatabase(n);
                    EXPECT_FALSE(guasta);
                    ++registrate;
                    segnacolliEmessi += int(e.ultimoSegnacollo - e.primoSegnacollo + 1);
                    if (e.numeroFatturaImmediata != 0)
                        ++assegnati;
                } catch (const Errore &e) {
                    if (!guasta || e.numero() != 1406)
                        throw;
                    ++rifiutate;
                }
            }
            ripetizioni += s.ripetizioni();
        } catch (const std::exception &e) {
            std::lock_guard l(guardia);
            errori.push_back(QString::fromUtf8(e.what()));
        }
    };
    auto daRecord = [&] {
        try {
            ModuloLDV modulo(contesto);
            modulo.Riconsegna = true;
            for (int i = 0; i < CopiePerRecord; ++i) {
                modulo.InserisciLdvDaRecord(copiata);
                ++registrate;
            }
        } catch (const std::exception &e) {
            std::lock_guard l(guardia);
            errori.push_back(QString::fromUtf8(e.what()));
        }
    };

    std::vector<std::thread> fili;
    for (int i = 0; i < Finestre; ++i)
        fili.emplace_back(finestra, i);
    for (int i = 0; i < DaRecord; ++i)
        fili.emplace_back(daRecord);
    for (auto &f : fili)
        f.join();

    for (const QString &e : errori)
        ADD_FAILURE() << e.toStdString();
    const int attese = Finestre * NotePerFinestra * 4 / 5 + DaRecord * CopiePerRecord;
    ASSERT_EQ(registrate.load(), attese);
    EXPECT_EQ(rifiutate.load(), Finestre * NotePerFinestra / 5);

    // Numbers 1..N of this year, each once.
    const Recordset numeri = conn->interroga(QStringLiteral(
        "SELECT LENRLV, LESEGD, LESEGA, LENRFT FROM letve00f WHERE LEANLV = 2025 ORDER BY LENRLV"));
    ASSERT_EQ(numeri.conteggio(), attese);
    for (int i = 0; i < numeri.conteggio(); ++i)
        EXPECT_EQ(numeri.valore(i, QStringLiteral("LENRLV")).intero(), i + 1);

    // Label ranges of the entry-window notes are disjoint and follow each other.
    const Recordset etichette = conn->interroga(QStringLiteral(
        "SELECT LESEGD, LESEGA FROM letve00f WHERE LEANLV = 2025 AND LESEGA > 0 ORDER BY LESEGD"));
    qint64 ultima = 0;
    for (int i = 0; i < etichette.conteggio(); ++i) {
        EXPECT_EQ(etichette.valore(i, QStringLiteral("LESEGD")).intero(), ultima + 1);
        ultima = etichette.valore(i, QStringLiteral("LESEGA")).intero();
    }

    // Immediate invoices numbered 1..F, each once.
    const Recordset fatture = conn->interroga(
        QStringLiteral("SELECT LENRFT FROM letve00f WHERE LENRFT > 0 ORDER BY LENRFT"));
    ASSERT_EQ(fatture.conteggio(), assegnati.load());
    for (int i = 0; i < fatture.conteggio(); ++i)
        EXPECT_EQ(fatture.valore(i, QStringLiteral("LENRFT")).intero(), i + 1);

    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, attese);
    EXPECT_EQ(c.ultimoNumSegnacollo, segnacolliEmessi.load());
    EXPECT_EQ(c.ultimoNumSegnacollo, ultima);
    EXPECT_EQ(c.ultimoNumFatPA, assegnati.load());

    // The entry-window notes wait in the work table; the copies removed theirs.
    EXPECT_EQ(righeLavoro().conteggio(), Finestre * NotePerFinestra * 4 / 5);
    if (ripetizioni.load() > 0)
        std::printf("transazioni ripetute dopo attesa di blocco o stallo: %d\n", ripetizioni.load());
}

// Under contention the date rule sees the note stored just before by another
// workstation: whatever the mix of working dates, the stored notes' dates never
// go back as their numbers go up, and numbers still run without gaps.
TEST_F(ConcorrenzaLdv, RegolaDellaDataSottoConcorrenza)
{
    constexpr int Fili = 8;
    constexpr int Tentativi = 25;
    std::mutex guardia;
    std::vector<QString> errori;
    std::atomic<int> registrate{0}, fuoriSequenza{0};
    const NuovaLdv modello = notaFranco();

    std::vector<std::thread> fili;
    for (int i = 0; i < Fili; ++i)
        fili.emplace_back([&, i] {
            try {
                SalvataggioLdv s(contesto);
                for (int j = 0; j < Tentativi; ++j) {
                    NuovaLdv n = modello;
                    n.dataLavoro = Oggi.addDays((i + j) % 3);
                    try {
                        s.AssegnaCampiDatabase(n);
                        ++registrate;
                    } catch (const Errore &e) {
                        if (e.numero() != NumeroErrore::DatoNonValido)
                            throw;
                        ++fuoriSequenza;
                    }
                }
            } catch (const std::exception &e) {
                std::lock_guard l(guardia);
                errori.push_back(QString::fromUtf8(e.what()));
            }
        });
    for (auto &f : fili)
        f.join();

    for (const QString &e : errori)
        ADD_FAILURE() << e.toStdString();
    EXPECT_EQ(registrate.load() + fuoriSequenza.load(), Fili * Tentativi);
    const Recordset note =
        conn->interroga(QStringLiteral("SELECT LENRLV, LEDTLV FROM letve00f WHERE LEANLV = 2025 ORDER BY LENRLV"));
    ASSERT_EQ(note.conteggio(), registrate.load());
    for (int i = 0; i < note.conteggio(); ++i) {
        EXPECT_EQ(note.valore(i, QStringLiteral("LENRLV")).intero(), i + 1);
        if (i > 0) {
            EXPECT_LE(note.valore(i - 1, QStringLiteral("LEDTLV")).data(), note.valore(i, QStringLiteral("LEDTLV")).data())
                << "nota " << i + 1;
        }
    }
    EXPECT_EQ(contatori().ultimoNumLdv, registrate.load());
}

} // namespace

} // namespace spedizioni
