// Many workstations storing notes while the server is killed and started again,
// some of them through a proxy that cuts their connection after the statement
// that stores a note: every number reported is stored once, with the note it was
// reported for, and no note is stored twice.

#include "aiuto_note_demo.h"

#include "DatabaseDiProva.h"
#include "ProcessiLavoratori.h"
#include "ProxyTcp.h"
#include "ServerPrivato.h"
#include "Sistema.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"
#include "db/ErroreDatabase.h"
#include "ldv/ModuloLDV.h"
#include "ldv/SalvataggioLdv.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace spedizioni {

namespace {

const QDate Oggi(2025, 3, 10);
const QString SalvaNote = QStringLiteral("salvaNote");

QString postazione(int i)
{
    return QStringLiteral("LAV%1").arg(i, 2, 10, QLatin1Char('0'));
}

// A workstation of its own (its number the first argument) storing notes until
// told to stop, each marked by a note text of its own: typed on the entry window
// (every third freight collect), or, with "record" as second argument, copies of
// last year's note 1 handed over as another library does. For each note stored
// it writes "nota NUMERO TESTO PRIMO ULTIMO FATTURA". A note the server did not
// answer for ("attesa") is pressed again, as a clerk would; with "riapre" the
// window is closed and opened again first, and the note pressed again only when
// the opening does not tell it stored ("registrata NUMERO TESTO"); with "cambia"
// the clerk types another note over it and presses, and the earlier note is
// written as the save tells it: "registrata NUMERO TESTO" or "persa TESTO". Any
// other refusal is written as "errore …" and ends the work.
int salvaNote(Lavoratore &l)
{
    const QString nome = postazione(l.argomenti.value(0).toInt());
    const QString modo = l.argomenti.value(1);
    Sistema::impostaNomeComputer(nome);
    Sistema::impostaOggi(Oggi);
    std::function<EsitoLdv(const QString &, int)> salva;
    // The entry window closed and opened again: what it tells of the last note.
    std::function<QString()> riapri = [] { return QString(); };
    if (modo == u"record") {
        Connessione conn(l.contesto.PercorsoDatabase);
        auto copiata = std::make_shared<Recordset>(
            conn.interroga(QStringLiteral("SELECT * FROM letve00f WHERE LEANLV = 2024 AND LENRLV = 1")));
        copiata->primo();
        auto modulo = std::make_shared<ModuloLDV>(l.contesto);
        salva = [copiata, modulo](const QString &testo, int) {
            modulo->NoteLDV = testo;
            EsitoLdv e;
            e.numero = modulo->InserisciLdvDaRecord(*copiata).numero;
            return e;
        };
    } else {
        auto salvataggio = std::make_shared<std::unique_ptr<SalvataggioLdv>>();
        salva = [salvataggio, &l](const QString &testo, int i) {
            NuovaLdv n = note_demo::notaFranco(Oggi, QStringLiteral("MROSSI"));
            n.note = testo;
            n.colli = QString::number(1 + i % 5);
            n.porto = i % 3 == 0 ? 2 : 1;
            if (!*salvataggio)
                *salvataggio = std::make_unique<SalvataggioLdv>(l.contesto);
            return (*salvataggio)->AssegnaCampiDatabase(n);
        };
        if (modo == u"riapre")
            riapri = [salvataggio, &l] {
                salvataggio->reset();
                return SalvataggioLdv::esitoSospeso(l.contesto);
            };
    }
    // "La lettera di vettura N è stata registrata": N; else 0.
    const auto registrata = [](const QString &avviso) {
        const QStringList p = avviso.split(u' ');
        return avviso.endsWith(QStringLiteral("è stata registrata")) && p.size() > 4 ? p[4].toLongLong() : 0;
    };
    if (!l.pronto())
        return 1;
    for (int i = 0; !l.basta(); ++i) {
        QString testo = QStringLiteral("%1-%2").arg(nome).arg(i);
        for (bool salvata = false; !salvata;) {
            try {
                const EsitoLdv e = salva(testo, i);
                l.scrivi(QStringLiteral("nota %1 %2 %3 %4 %5")
                             .arg(e.numero)
                             .arg(testo)
                             .arg(e.primoSegnacollo)
                             .arg(e.ultimoSegnacollo)
                             .arg(e.numeroFatturaImmediata));
                salvata = true;
            } catch (const ErroreDatabase &e) {
                if (!e.serverNonRisponde()) {
                    l.scrivi(QStringLiteral("errore %1: %2").arg(testo, e.diagnostica()));
                    return 0;
                }
                l.scrivi(QStringLiteral("attesa"));
                if (modo == u"riapre") {
                    // Opening needs the server too: tried until it answers.
                    for (bool aperta = false; !aperta && !l.basta();) {
                        try {
                            const qint64 n = registrata(riapri());
                            if (n != 0) {
                                l.scrivi(QStringLiteral("registrata %1 %2").arg(n).arg(testo));
                                salvata = true;
                            }
                            aperta = true;
                        } catch (const ErroreDatabase &) {
                        }
                    }
                } else if (modo == u"cambia") {
                    // Another note typed over it: the save tells what became of this one.
                    const QString prima = testo;
                    testo += QStringLiteral("-bis");
                    for (bool fatta = false; !fatta;) {
                        try {
                            const EsitoLdv a = salva(testo, i);
                            if (const qint64 n = registrata(a.avvisoPrecedente))
                                l.scrivi(QStringLiteral("registrata %1 %2").arg(n).arg(prima));
                            else
                                l.scrivi(QStringLiteral("persa %1").arg(prima));
                            l.scrivi(QStringLiteral("nota %1 %2 %3 %4 %5")
                                         .arg(a.numero)
                                         .arg(testo)
                                         .arg(a.primoSegnacollo)
                                         .arg(a.ultimoSegnacollo)
                                         .arg(a.numeroFatturaImmediata));
                            fatta = salvata = true;
                        } catch (const ErroreDatabase &e) {
                            if (!e.serverNonRisponde()) {
                                l.scrivi(QStringLiteral("errore %1: %2").arg(testo, e.diagnostica()));
                                return 0;
                            }
                            l.scrivi(QStringLiteral("attesa"));
                        }
                    }
                }
            } catch (const Errore &e) {
                l.scrivi(QStringLiteral("errore %1: %2 %3").arg(testo).arg(e.numero()).arg(e.descrizione()));
                return 0;
            }
        }
    }
    return 0;
}

const bool registrato = ProcessiLavoratori::registra(SalvaNote, salvaNote);

struct Riportata {
    QString testo;
    qint64 primo = 0, ultimo = 0, fattura = 0;
    bool soloNumero = false;  // its labels and invoice were not told
};

// 16 processes store notes, two of them copies handed over by another library,
// two closing and opening their window again after a save the server did not
// answer, two typing another note over such a save; 4 reach the server through
// a proxy that, again and again, cuts the connection right after forwarding the
// statement that stores a note. Ten times the server is killed (SIGKILL) and
// started again while they save; once it stays down past the saves' wait (and
// one proxy workstation loses a stored note's reply just before), so that they
// report a server that does not answer. Then: the notes are numbered 1..N
// without a gap, each number was reported once, for the note stored under it
// (its text, labels and invoice), no note is stored twice, no note told not
// stored is stored, each note has one token, each workstation's work table holds
// its own entry-window notes, and the counters equal what is stored.
TEST(SalvataggioServerUcciso, SediciProcessiDieciUccisioni)
{
    ASSERT_TRUE(registrato);
    constexpr int Processi = 16;
    constexpr int AttraversoProxy = 4;
    constexpr int Uccisioni = 10;
    constexpr int Fette = 5;  // of 200 ms of saving before each kill
    constexpr int UccisioneLunga = 5;
    // Longer than the saves wait for the server.
    const qint64 DurataFermo = FonteConnessioni(QString()).regole().durataMassimaTentativi + 1000;
    const std::set<int> DaRecord = {3, 15};
    const std::set<int> Riaprono = {2, 9};
    const std::set<int> Cambiano = {1, 10};
    // The statement that stores a note, for any workstation's work table.
    const char *const Taglio = "INSERT INTO `";
    QElapsedTimer tempo;
    tempo.start();

    ServerPrivato server;
    DatabaseDiProva db(server.server(), true);
    db.connetti()->esegui(QStringLiteral(
        "INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) VALUES ('01', 1, 2024, 1, '2024-06-01')"));
    QTemporaryDir cartella;
    ContestoLibreria diretto;
    diretto.PercorsoDatabase = db.stringaConnessione();
    diretto.PercorsoFileIni = cartella.filePath(QStringLiteral("imp"));
    note_demo::scriviModelloTabellaLavoro(diretto.PercorsoFileIni);
    ProxyTcp proxy(server.porta());
    ContestoLibreria tagliato = diretto;
    StringaConnessione s = StringaConnessione::analizza(diretto.PercorsoDatabase);
    s.porta = proxy.porta();
    tagliato.PercorsoDatabase = s.componi();

    ProcessiLavoratori lavoratori;
    for (int i = 0; i < Processi; ++i)
        lavoratori.avvia(SalvaNote, i < AttraversoProxy ? tagliato : diretto,
                         {QString::number(i), DaRecord.contains(i)   ? QStringLiteral("record")
                                              : Riaprono.contains(i) ? QStringLiteral("riapre")
                                              : Cambiano.contains(i) ? QStringLiteral("cambia")
                                                                     : QString()});
    lavoratori.pronti();
    lavoratori.via();

    // Each kill comes after a second of saving, and after notes were stored
    // since the one before (the saves wait a little before each new try).
    auto contaNote = [&] {
        Connessione conn(diretto.PercorsoDatabase);
        return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero();
    };
    qint64 notePrima = 0;
    for (int u = 0; u < Uccisioni; ++u) {
        qint64 note = 0;
        for (int f = 0; f < Fette || (note == notePrima && f < Fette * 5); ++f) {
            proxy.tagliaDopo(Taglio);
            lavoratori.raccogli(200);
            note = contaNote();
        }
        EXPECT_GT(note, notePrima) << "nessuna nota prima dell'uccisione " << u + 1;
        notePrima = note;
        if (u == UccisioneLunga) {
            // A workstation behind the proxy loses the reply of a stored note and
            // cannot connect again until the server is back: its outcome stays
            // unknown past the save's wait.
            proxy.rifiuta(true);
            proxy.tagliaDopo(Taglio);
            lavoratori.raccogli(500);
        }
        server.uccidiERiavvia(u == UccisioneLunga ? std::chrono::milliseconds(DurataFermo)
                                                  : std::chrono::milliseconds(0));
        proxy.rifiuta(false);
    }
    proxy.tagliaDopo({});
    lavoratori.raccogli(1000);
    const std::vector<QStringList> righe = lavoratori.basta(60000);
    EXPECT_GT(proxy.tagli(), 0);

    // What the workers reported, by number.
    std::map<qint64, Riportata> riportate;
    std::map<int, std::set<QString>> perPostazione;
    int attese = 0, senzaRisposta = 0, chiarite = 0;
    std::set<QString> perse;
    for (int i = 0; i < Processi; ++i)
        for (const QString &riga : righe[size_t(i)]) {
            const QStringList p = riga.split(u' ');
            if (p[0] == u"attesa") {
                ++senzaRisposta;
                continue;
            }
            if (p[0] == u"persa") {
                perse.insert(p[1]);
                continue;
            }
            if (p[0] == u"registrata") {
                // Told by number only, after the window opened again or another note was typed.
                ASSERT_EQ(p.size(), 3) << riga.toStdString();
                EXPECT_TRUE(riportate.emplace(p[1].toLongLong(), Riportata{p[2], 0, 0, 0, true}).second)
                    << "numero " << p[1].toStdString() << " riportato due volte";
                perPostazione[i].insert(p[2]);
                ++attese;
                ++chiarite;
                continue;
            }
            if (p[0] == u"errore") {
                ADD_FAILURE() << postazione(i).toStdString() << ": " << riga.toStdString();
                continue;
            }
            ASSERT_EQ(p.size(), 6) << riga.toStdString();
            const qint64 numero = p[1].toLongLong();
            EXPECT_TRUE(riportate.emplace(numero, Riportata{p[2], p[3].toLongLong(), p[4].toLongLong(),
                                                            p[5].toLongLong()})
                            .second)
                << "numero " << numero << " riportato due volte";
            perPostazione[i].insert(p[2]);
            ++attese;
        }
    ASSERT_GT(attese, 0);
    EXPECT_GT(senzaRisposta, 0);

    Connessione conn(diretto.PercorsoDatabase);
    const Recordset note = conn.interroga(QStringLiteral(
        "SELECT LENRLV, LENOTE, LESEGD, LESEGA, LENRFT FROM letve00f WHERE LEANLV = 2025 ORDER BY LENRLV"));
    EXPECT_EQ(note.conteggio(), attese);
    std::set<QString> testi;
    qint64 ultimoSegnacollo = 0, fatture = 0;
    for (int i = 0; i < note.conteggio(); ++i) {
        const qint64 numero = note.valore(i, QStringLiteral("LENRLV")).intero();
        const QString testo = note.valore(i, QStringLiteral("LENOTE")).testo();
        EXPECT_EQ(numero, i + 1) << "numeri con un buco";
        EXPECT_TRUE(testi.insert(testo).second) << "nota " << testo.toStdString() << " due volte";
        const auto r = riportate.find(numero);
        if (r == riportate.end()) {
            ADD_FAILURE() << "nota " << numero << " (" << testo.toStdString() << ") mai riportata";
            continue;
        }
        EXPECT_EQ(r->second.testo, testo) << "numero " << numero;
        EXPECT_FALSE(perse.contains(testo)) << "nota " << testo.toStdString() << " detta non registrata";
        if (r->second.soloNumero) {
            // Its stored numbers still follow the others'.
            r->second.primo = note.valore(i, QStringLiteral("LESEGD")).intero();
            r->second.ultimo = note.valore(i, QStringLiteral("LESEGA")).intero();
            r->second.fattura = note.valore(i, QStringLiteral("LENRFT")).intero();
        }
        EXPECT_EQ(r->second.primo, note.valore(i, QStringLiteral("LESEGD")).intero()) << "numero " << numero;
        EXPECT_EQ(r->second.ultimo, note.valore(i, QStringLiteral("LESEGA")).intero()) << "numero " << numero;
        EXPECT_EQ(r->second.fattura, note.valore(i, QStringLiteral("LENRFT")).intero()) << "numero " << numero;
        // Labels follow each other from note to note; invoices are numbered 1..F.
        if (r->second.ultimo != 0) {
            EXPECT_EQ(r->second.primo, ultimoSegnacollo + 1) << "numero " << numero;
            ultimoSegnacollo = r->second.ultimo;
        }
        if (r->second.fattura != 0) {
            EXPECT_EQ(r->second.fattura, fatture + 1) << "numero " << numero;
            fatture = r->second.fattura;
        }
    }

    const Recordset c = conn.interroga(
        QStringLiteral("SELECT UltimoNumLDV, UltimoNumSegnacollo, UltimoNumFatPA FROM ekolvexfzn_tabge00f"));
    EXPECT_EQ(c.campo(0).intero(), note.conteggio());
    EXPECT_EQ(c.campo(1).intero(), ultimoSegnacollo);
    EXPECT_EQ(c.campo(2).intero(), fatture);
    const Recordset gettoni = conn.interroga(QStringLiteral(
        "SELECT COUNT(*), COUNT(DISTINCT n.LENRLV), MIN(n.LENRLV), MAX(n.LENRLV) FROM salvataggi s, "
        "JSON_TABLE(s.Documento, '$' COLUMNS (LENRLV INT PATH '$.LENRLV', LEANLV INT PATH '$.LEANLV')) n "
        "WHERE s.Tipo = 'LDV' AND n.LEANLV = 2025"));
    EXPECT_EQ(gettoni.campo(0).intero(), note.conteggio());
    EXPECT_EQ(gettoni.campo(1).intero(), note.conteggio());
    EXPECT_EQ(gettoni.campo(2).intero(), 1);
    EXPECT_EQ(gettoni.campo(3).intero(), note.conteggio());

    for (int i = 0; i < Processi; ++i) {
        Sistema::impostaNomeComputer(postazione(i));
        const Recordset lavoro =
            conn.interroga(QStringLiteral("SELECT LENOTE FROM %1").arg(TabellaLavoro::ldv().identificatore()));
        std::set<QString> proprie;
        for (int r = 0; r < lavoro.conteggio(); ++r)
            EXPECT_TRUE(proprie.insert(lavoro.valore(r, QStringLiteral("LENOTE")).testo()).second)
                << postazione(i).toStdString();
        // The copies' rows are removed once stored.
        EXPECT_EQ(proprie, DaRecord.contains(i) ? std::set<QString>{} : perPostazione[i])
            << postazione(i).toStdString();
    }
    Sistema::impostaNomeComputer(std::nullopt);

    std::printf("%d note da %d processi, %d tagli dopo la registrazione, %d uccisioni del server, %d salvataggi "
                "senza risposta ripetuti, %d chiariti dopo una riapertura o un'altra nota, %zu perse, %.1f s\n",
                attese, Processi, proxy.tagli(), Uccisioni, senzaRisposta, chiarite, perse.size(),
                double(tempo.elapsed()) / 1000);
}

} // namespace

} // namespace spedizioni
