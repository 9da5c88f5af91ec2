// Two workstations invoicing the same client and period at once, each in its
// own process with its own name, work table and connections: both issuing, or
// one issuing while the other counts, the total run or the full loads. Every
// note (movement) and held-goods record ends in exactly one invoice, the
// numbers are consecutive, no line is in two, and each travel sheet's price is
// charged once.

#include "ArchivioGiacenze.h"
#include "Contatori.h"
#include "CorsaFattura.h"
#include "DittaDiProva.h"
#include "FogliDiProva.h"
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

constexpr int PrezzoFoglio = 300;

// Workstation `postazione`'s travel sheet of round `giro` (priced in the even
// rounds) with its movements, of its own branch, every other one with a
// held-goods record of the client it points to.
void seminaFoglio(Connessione &conn, int postazione, int giro)
{
    const QString filiale = QStringLiteral("0%1").arg(postazione + 1);
    FoglioDiProva f;
    f.numero = postazione * 100 + giro;
    f.data = QDate(2024, 3, 5);
    f.costo = Decimale::daIntero(giro % 2 == 0 ? PrezzoFoglio : 0);
    for (int k = 1; k <= NotePerGiro; ++k) {
        MovimentoDiProva m;
        m.numero = (postazione + 1) * 1000 + giro * 10 + k;
        m.cliente = Cliente;
        m.filiale = filiale;
        m.data = QDate(2024, 3, 4);
        m.linea = QStringLiteral("001");
        m.peso = Decimale::daIntero(150);
        f.movimenti.push_back(m);
    }
    // The sheet, its records and the movements pointing to them stored at once.
    Transazione t(conn);
    scriviFoglio(conn, f);
    for (const MovimentoDiProva &m : f.movimenti) {
        if (m.numero % 2 != 0)
            continue;
        const qint64 record = (postazione + 1) * 10000 + m.numero;
        ArchivioGiacenze::inserisci(conn,
                                    {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI", "GIGGSO",
                                     "GIIMGI", "FissoGiacenza"},
                                    {record, 2024, filiale, m.numero, 2024, Cliente, QDate(2024, 3, 5), 10,
                                     Decimale::daIntero(20), Decimale::daIntero(3)});
        conn.esegui(QStringLiteral("UPDATE movfviaggio SET LERFGI = ?, LEANGI = 2024 WHERE LENRLV = ? AND LEANLV = 2024"),
                    {record, m.numero});
    }
    t.conferma();
}

// The keys of the lines in the workstation's table: a note's "branch/number",
// followed by "$" and the sheet's price on a line that charges one; a
// held-goods line, which names no branch, "G/number".
QStringList righe(Connessione &conn)
{
    const Recordset r = conn.interroga(QStringLiteral("SELECT FilialeLdv, NumeroLdv, RifMitt, CostoF FROM %1")
                                           .arg(TabellaFattura::Tabella().identificatore()));
    QStringList chiavi;
    for (int i = 0; i < r.conteggio(); ++i) {
        const Decimale prezzo = r.valore(i, QStringLiteral("CostoF")).decimale();
        chiavi << (r.valore(i, QStringLiteral("RifMitt")).testo().endsWith(QStringLiteral(" -  G"))
                       ? QStringLiteral("G")
                       : r.valore(i, QStringLiteral("FilialeLdv")).testo())
                          + u'/' + r.valore(i, QStringLiteral("NumeroLdv")).testo()
                          + (prezzo.zero() ? QString() : u'$' + prezzo.testo(0));
    }
    return chiavi;
}

const TipoCorsa &tipoCorsa(const QString &nome)
{
    return nome == QStringLiteral("carichi") ? TipoCorsa::CarichiInteri : TipoCorsa::Totale;
}

// Worker: workstation FATT<n>, `giri` runs of the client's March of the kind
// named last ("totale" or "carichi") one after the other; an issuing one adds
// its notes (or sheet) before each. Writes one line per run: "emessa NUMBER
// KEYS..." or "contata 0 KEYS...".
int fattura(Lavoratore &l)
{
    const int postazione = l.argomenti.value(0).toInt();
    const bool emissione = l.argomenti.value(1) == QStringLiteral("emette");
    const int giri = l.argomenti.value(2).toInt();
    const TipoCorsa &tipo = tipoCorsa(l.argomenti.value(3));
    Sistema::impostaNomeComputer(QStringLiteral("FATT%1").arg(postazione));
    Connessione conn = l.contesto.connessioni().apri();
    if (!l.pronto())
        return 1;
    for (int g = 0; g < giri; ++g) {
        if (emissione && &tipo == &TipoCorsa::CarichiInteri)
            seminaFoglio(conn, postazione, g);
        else if (emissione)
            semina(conn, postazione, g);
        RichiestaFattura r = Marzo;
        r.emissione = emissione;
        const EsitoFattura e = CorsaFattura(l.contesto.connessioni(), {}, tipo).esegui(r);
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
        for (const char *t : {"letve00f", "giace00f", "tabzo00f", "tabfatturazione", "coll_foglio_movimenti",
                              "vetlinee", "movfviaggio", "foglioviaggio"})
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

    // Runs the two workers on runs of kind `tipo`; the lines of every invoice
    // issued, by number (the test's own last issue picks up what the workers
    // left), and the counts' lines.
    void esegui(const QStringList &modi, int giri, const QString &tipo = QStringLiteral("totale"))
    {
        ProcessiLavoratori lavoratori;
        for (int i = 0; i < modi.size(); ++i)
            lavoratori.avvia(Fattura, ditta.contesto, {QString::number(i), modi[i], QString::number(giri), tipo});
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
        const EsitoFattura ultima = CorsaFattura(ditta.contesto.connessioni(), {}, tipoCorsa(tipo)).esegui(r);
        if (ultima.movimenti)
            fatture[ultima.numero] = righe(*ditta.conn);
    }

    // Every note (or movement of `archivio`) in exactly one invoice's lines,
    // carrying that invoice; every held-goods record marked with an invoice
    // that has a held-goods line of its note for it, and no held-goods line
    // more; numbers 58 on without a gap; nothing left pending. Returns the
    // sheets' prices the lines charge.
    qint64 verifica(int noteAttese, const QString &archivio = QStringLiteral("letve00f"))
    {
        std::map<QString, qint64> fatturaDi;
        std::multiset<std::pair<qint64, QString>> righeGiacenza;
        qint64 prezzi = 0;
        for (const auto &[numero, chiavi] : fatture)
            for (const QString &k : chiavi) {
                if (k.startsWith(QStringLiteral("G/"))) {
                    righeGiacenza.emplace(numero, k.mid(2));
                    continue;
                }
                const QStringList parti = k.split(u'$');
                prezzi += parti.value(1).toLongLong();
                EXPECT_TRUE(fatturaDi.emplace(parti[0], numero).second) << "riga in due fatture: " << k.toStdString();
            }
        EXPECT_FALSE(fatture.empty());
        if (fatture.empty())
            return prezzi;
        EXPECT_EQ(fatture.begin()->first, 58);
        EXPECT_EQ(fatture.rbegin()->first, 57 + qint64(fatture.size()));
        EXPECT_EQ(Contatori::leggi(*ditta.conn, Contatori::Contatore::Fattura), 57 + qint64(fatture.size()));

        const Recordset note =
            ditta.conn->interroga(QStringLiteral("SELECT LEFILI, LENRLV, LENRFT FROM %1").arg(archivio));
        EXPECT_EQ(note.conteggio(), noteAttese);
        EXPECT_EQ(fatturaDi.size(), size_t(noteAttese));
        for (int i = 0; i < note.conteggio(); ++i) {
            const QString k = note.valore(i, QStringLiteral("LEFILI")).testo() + u'/'
                              + note.valore(i, QStringLiteral("LENRLV")).testo();
            EXPECT_TRUE(fatturaDi.contains(k)) << "nota non fatturata " << k.toStdString();
            EXPECT_EQ(note.valore(i, QStringLiteral("LENRFT")).intero(), fatturaDi[k]) << k.toStdString();
        }
        const Recordset giacenze = ditta.conn->interroga(QStringLiteral("SELECT GINRLV, GINRFA FROM giace00f"));
        EXPECT_EQ(giacenze.conteggio(), noteAttese / 2);
        EXPECT_EQ(righeGiacenza.size(), size_t(noteAttese / 2));
        for (int i = 0; i < giacenze.conteggio(); ++i) {
            const auto riga = righeGiacenza.find({giacenze.valore(i, QStringLiteral("GINRFA")).intero(),
                                                  giacenze.valore(i, QStringLiteral("GINRLV")).testo()});
            EXPECT_NE(riga, righeGiacenza.end())
                << "giacenza senza la sua riga: nota " << giacenze.valore(i, QStringLiteral("GINRLV")).testo().toStdString()
                << ", fattura " << giacenze.valore(i, QStringLiteral("GINRFA")).intero();
            if (riga != righeGiacenza.end())
                righeGiacenza.erase(riga);
        }
        return prezzi;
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

// Both issue full loads, each adding a sheet before each of its runs: every
// movement in one invoice, each priced sheet charged once.
TEST_F(FatturazioneConcorrenza, DueEmissioniDiCarichi)
{
    constexpr int Giri = 6;
    esegui({QStringLiteral("emette"), QStringLiteral("emette")}, Giri, QStringLiteral("carichi"));
    EXPECT_EQ(verifica(2 * Giri * NotePerGiro, QStringLiteral("movfviaggio")), 2 * (Giri / 2) * PrezzoFoglio);
}

} // namespace
} // namespace fatturazione
