// Two workstations invoicing the same client and period at once, each in its
// own process with its own name, work table and connections: both issuing, or
// one issuing while the other counts. Every note and held-goods record ends in
// exactly one invoice, the numbers are consecutive, and no line is in two.

#include "ArchivioGiacenze.h"
#include "Contatori.h"
#include "CorsaFattura.h"
#include "DittaDiProva.h"
#include "ProcessiLavoratori.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "importo/TabellaFattura.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fatturazione {
namespace {

const QString Fattura = QStringLiteral("fattura");
constexpr int Cliente = 50;
constexpr int NotePerGiro = 4;
const RichiestaFattura Marzo{.cliente = Cliente, .dal = QDate(2024, 3, 1), .al = QDate(2024, 3, 31)};

// Workstation `postazione`'s notes of round `giro`, of its own branch, every
// other one with a held-goods record of the client it points to.
void semina(Connessione &conn, int postazione, int giro)
{
    const QString filiale = QStringLiteral("0%1").arg(postazione + 1);
    for (int k = 1; k <= NotePerGiro; ++k) {
        const int numero = giro * 100 + k;
        const int record = (postazione + 1) * 10000 + numero;
        const bool giacenza = k % 2 == 0;
        conn.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LELOCD, "
                                   "LEPROD, LEDESO, LERIFE, LELIN1, LECOLL, LEPESO, LEIMSP, LEPORT, LECMPE, LERFGI, "
                                   "LEANGI) VALUES (?, ?, 2024, ?, '2024-03-04', 'ROSSI SPA', 'ROMA', 'RM', 'BIANCHI', "
                                   "'DDT', '001', 1, 150, 0, '1', '', ?, ?)"),
                     {filiale, numero, Cliente, giacenza ? record : 0, giacenza ? 2024 : 0});
        if (giacenza)
            ArchivioGiacenze::inserisci(conn,
                                        {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI",
                                         "GIGGSO", "GIIMGI", "FissoGiacenza"},
                                        {record, 2024, filiale, numero, 2024, Cliente, QDate(2024, 3, 5), 10,
                                         Decimale::daIntero(20), Decimale::daIntero(3)});
    }
}

// The keys of the lines in the workstation's table: a note's "branch/number";
// a held-goods line, which names no branch, "G/number".
QStringList righe(Connessione &conn)
{
    const Recordset r = conn.interroga(QStringLiteral("SELECT FilialeLdv, NumeroLdv, RifMitt FROM %1")
                                           .arg(TabellaFattura::Tabella().identificatore()));
    QStringList chiavi;
    for (int i = 0; i < r.conteggio(); ++i)
        chiavi << (r.valore(i, QStringLiteral("RifMitt")).testo().endsWith(QStringLiteral(" -  G"))
                       ? QStringLiteral("G")
                       : r.valore(i, QStringLiteral("FilialeLdv")).testo())
                          + u'/' + r.valore(i, QStringLiteral("NumeroLdv")).testo();
    return chiavi;
}

// Worker: workstation FATT<n>, `giri` runs of the client's March one after
// the other; an issuing one adds its notes before each. Writes one line per
// run: "emessa NUMBER KEYS..." or "contata 0 KEYS...".
int fattura(Lavoratore &l)
{
    const int postazione = l.argomenti.value(0).toInt();
    const bool emissione = l.argomenti.value(1) == QStringLiteral("emette");
    const int giri = l.argomenti.value(2).toInt();
    Sistema::impostaNomeComputer(QStringLiteral("FATT%1").arg(postazione));
    Connessione conn = l.contesto.connessioni().apri();
    if (!l.pronto())
        return 1;
    for (int g = 0; g < giri; ++g) {
        if (emissione)
            semina(conn, postazione, g);
        RichiestaFattura r = Marzo;
        r.emissione = emissione;
        const EsitoFattura e = CorsaFattura(l.contesto.connessioni(), {}).esegui(r);
        const QStringList chiavi = e.movimenti ? righe(conn) : QStringList();
        l.scrivi(QStringLiteral("%1 %2 %3")
                     .arg(emissione ? QStringLiteral("emessa") : QStringLiteral("contata"))
                     .arg(e.numero)
                     .arg(chiavi.join(u' ')));
    }
    return 0;
}

const bool registrato = ProcessiLavoratori::registra(Fattura, fattura);

class FatturazioneConcorrenza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registrato);
        Connessione &c = *ditta.conn;
        for (const char *t : {"letve00f", "giace00f", "tabzo00f", "tabfatturazione"})
            c.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        c.esegui(QStringLiteral("INSERT IGNORE INTO clien (Codice, RagioneSociale) VALUES (?, 'CLIENTE 50')"), {Cliente});
        c.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FAARRO, FAIVA, "
                                "FACODP) VALUES ('C', ?, '', 'PROVA', 'P', 10, 22, 'RD')"),
                 {Cliente});
        c.esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA, TZPAGI, TZCMPE, TZFAS, TZPES1, "
                                "TZTAR1, TZPES2, TZTAR2) VALUES ('C', ?, '01', '001', 1, '', 1, 100, 12, 99999, 8)"),
                 {Cliente});
        Contatori::imposta(c, Contatori::Contatore::Fattura, 57);
    }

    // Runs the two workers; the lines of every invoice issued, by number (the
    // test's own last issue picks up what the workers left), and the counts' lines.
    void esegui(const QStringList &modi, int giri)
    {
        ProcessiLavoratori lavoratori;
        for (int i = 0; i < modi.size(); ++i)
            lavoratori.avvia(Fattura, ditta.contesto, {QString::number(i), modi[i], QString::number(giri)});
        lavoratori.pronti();
        lavoratori.via();
        for (int i = 0; i < modi.size(); ++i)
            for (int g = 0; g < giri; ++g) {
                QStringList p = lavoratori.riga(i).split(u' ', Qt::SkipEmptyParts);
                ASSERT_GE(p.size(), 2) << p.join(u' ').toStdString();
                const QString tipo = p.takeFirst();
                const qint64 numero = p.takeFirst().toLongLong();
                if (tipo == QStringLiteral("emessa") && numero != 0) {
                    EXPECT_FALSE(fatture.contains(numero)) << "numero ripetuto " << numero;
                    fatture[numero] = p;
                } else {
                    EXPECT_EQ(numero, 0);
                    conteggi << p;
                }
            }
        lavoratori.basta(60000);

        Sistema::impostaNomeComputer(QStringLiteral("FATTFINE"));
        RichiestaFattura r = Marzo;
        r.emissione = true;
        const EsitoFattura ultima = CorsaFattura(ditta.contesto.connessioni(), {}).esegui(r);
        if (ultima.movimenti)
            fatture[ultima.numero] = righe(*ditta.conn);
    }

    // Every note in exactly one invoice's lines, carrying that invoice; every
    // held-goods record marked with an invoice that has a held-goods line of
    // its note for it, and no held-goods line more; numbers 58 on without a
    // gap; nothing left pending.
    void verifica(int noteAttese)
    {
        std::map<QString, qint64> fatturaDi;
        std::multiset<std::pair<qint64, QString>> righeGiacenza;
        for (const auto &[numero, chiavi] : fatture)
            for (const QString &k : chiavi) {
                if (k.startsWith(QStringLiteral("G/")))
                    righeGiacenza.emplace(numero, k.mid(2));
                else
                    EXPECT_TRUE(fatturaDi.emplace(k, numero).second) << "riga in due fatture: " << k.toStdString();
            }
        ASSERT_FALSE(fatture.empty());
        EXPECT_EQ(fatture.begin()->first, 58);
        EXPECT_EQ(fatture.rbegin()->first, 57 + qint64(fatture.size()));
        EXPECT_EQ(Contatori::leggi(*ditta.conn, Contatori::Contatore::Fattura), 57 + qint64(fatture.size()));

        const Recordset note = ditta.conn->interroga(QStringLiteral("SELECT LEFILI, LENRLV, LENRFT FROM letve00f"));
        EXPECT_EQ(note.conteggio(), noteAttese);
        EXPECT_EQ(fatturaDi.size(), size_t(noteAttese));
        for (int i = 0; i < note.conteggio(); ++i) {
            const QString k = note.valore(i, QStringLiteral("LEFILI")).testo() + u'/'
                              + note.valore(i, QStringLiteral("LENRLV")).testo();
            ASSERT_TRUE(fatturaDi.contains(k)) << "nota non fatturata " << k.toStdString();
            EXPECT_EQ(note.valore(i, QStringLiteral("LENRFT")).intero(), fatturaDi[k]) << k.toStdString();
        }
        const Recordset giacenze = ditta.conn->interroga(QStringLiteral("SELECT GINRLV, GINRFA FROM giace00f"));
        EXPECT_EQ(giacenze.conteggio(), noteAttese / 2);
        EXPECT_EQ(righeGiacenza.size(), size_t(noteAttese / 2));
        for (int i = 0; i < giacenze.conteggio(); ++i) {
            const auto riga = righeGiacenza.find({giacenze.valore(i, QStringLiteral("GINRFA")).intero(),
                                                  giacenze.valore(i, QStringLiteral("GINRLV")).testo()});
            ASSERT_NE(riga, righeGiacenza.end())
                << "giacenza senza la sua riga: nota " << giacenze.valore(i, QStringLiteral("GINRLV")).testo().toStdString()
                << ", fattura " << giacenze.valore(i, QStringLiteral("GINRFA")).intero();
            righeGiacenza.erase(riga);
        }
    }

    DittaDiProva ditta{{.oggi = QDate(2024, 3, 15)}};
    std::map<qint64, QStringList> fatture;
    QStringList conteggi;
};

// Both issue, each adding its notes before each of its runs.
TEST_F(FatturazioneConcorrenza, DueEmissioni)
{
    constexpr int Giri = 6;
    esegui({QStringLiteral("emette"), QStringLiteral("emette")}, Giri);
    verifica(2 * Giri * NotePerGiro);
}

// One issues while the other counts the same client and period over and over:
// the counts leave no mark and change nothing the issues do.
TEST_F(FatturazioneConcorrenza, EmissioneEConteggio)
{
    constexpr int Giri = 6;
    esegui({QStringLiteral("emette"), QStringLiteral("conta")}, Giri);
    verifica(Giri * NotePerGiro);
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM giace00f WHERE GINRFA = -1")).intero(), 0);
}

} // namespace
} // namespace fatturazione
