/*
 * Saves a note through SalvataggioLdv, changes a copy of its screen through VariazioneLdv, then
 * reads back what the database holds. NotaSalvata carries the state of a test: its constructor
 * presets the counters and does the first save, whose key and label range then feed every later
 * change and query. A change can touch three places, the stored row in letve00f, its copy in the
 * workstation's work table and the label counter, and the tests compare these to tell a complete
 * change from a refused or rolled back one. The expected numbers all follow from the preset
 * counters, so altering the presets or the sample note shifts them throughout.
 */
#include "aiuto_boll.h"
#include "ldv/VariazioneLdv.h"

#include "Contatori.h"
#include "Errore.h"
#include "NomiPostazione.h"
#include "ldv/SalvataggioLdv.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_boll::Ditta;

namespace {

// A saved note of client 1 on the screen again, and the work table emptied as after its print.
struct NotaSalvata {
    Ditta ditta;
    NuovaLdv schermo;
    ChiaveLdv chiave;
    EsitoLdv salvata;
    QString tabella = NomiPostazione::NomeTabellaPostazione(QStringLiteral("LDV"));

    explicit NotaSalvata(int porto = 1)
    {
        // Must run before the save: from 100 and 56 the first note becomes number 57, and its two
        // pallets take labels 101 and 102.
        ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumSegnacollo = 100, UltimoNumLDV = 56"));
        schermo = aiuto_boll::notaPerRoma(ditta);
        // Set before saving, because the terms decide whether the save also fills the invoice
        // columns: 1 is prepaid, 2 is freight collect.
        schermo.porto = porto;
        SalvataggioLdv salva(ditta.contesto);
        salvata = salva.AssegnaCampiDatabase(schermo);
        // The key comes from the save's own result, so changes and queries address the row that
        // was really written.
        chiave = {salvata.filiale, salvata.numero, salvata.anno};
        // With the table empty, a later count of 1 means that the change brought the note in, and
        // 0 that it left nothing behind.
        svuotaLavoro();
    }
    void svuotaLavoro() { ditta.conn->esegui(QStringLiteral("DELETE FROM ") + tabella); }

    // The last argument is the pallet count as it was when the note was loaded; the change
    // compares it with s.pallett to decide on new labels. The default "2" matches the sample note,
    // so a screen with "3" renews the range, while passing s.pallett itself rules a renewal out.
    EsitoVariazione salva(const NuovaLdv &s, const QString &pallettCaricati = QStringLiteral("2"))
    {
        VariazioneLdv variazione(ditta.contesto);
        return variazione.SalvaVariazioneLdv(chiave, s, QString::number(salvata.primoSegnacollo),
                                             QString::number(salvata.ultimoSegnacollo), pallettCaricati);
    }
    // Column and table names cannot be bound as parameters, so they are spliced into the text; the
    // three key values are bound. The key is read at each call, so a test that alters chiave
    // redirects this query as well as salva().
    Valore colonna(const QString &c, const QString &tab = QStringLiteral("letve00f"))
    {
        return ditta.conn->scalare(QStringLiteral("SELECT %1 FROM %2 WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?")
                                       .arg(c, tab),
                                   {chiave.filiale, chiave.numero, chiave.anno});
    }
    // The counter holds the last number used, not the next free one: it reads 102 once labels 101
    // and 102 are taken.
    qint64 contatoreSegnacolli()
    {
        return ditta.conn->scalare(QStringLiteral("SELECT UltimoNumSegnacollo FROM ekolvexfzn_tabge00f")).intero();
    }
    // Counts every row, not just this note's, so a foreign note copied in by mistake would show
    // too.
    qint64 righeLavoro() { return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM ") + tabella).intero(); }
};

} // namespace

// Only the packages changed: the label range and the counter stay; lecoll is written in both tables.
TEST(BollVariazione, SoloColliNonRinnovaISegnacolli)
{
    NotaSalvata nota;
    // These are preconditions: the figures below mean nothing if the first save numbered
    // differently, hence ASSERT, which ends the test.
    ASSERT_EQ(nota.salvata.numero, 57);
    ASSERT_EQ(nota.salvata.primoSegnacollo, 101);
    ASSERT_EQ(nota.salvata.ultimoSegnacollo, 102);
    NuovaLdv s = nota.schermo;
    s.colli = QStringLiteral("12");
    const EsitoVariazione esito = nota.salva(s);
    EXPECT_FALSE(esito.segnacolliRinnovati);
    EXPECT_EQ(nota.contatoreSegnacolli(), 102);
    EXPECT_EQ(nota.colonna(QStringLiteral("lecoll")).intero(), 12);
    EXPECT_EQ(nota.colonna(QStringLiteral("lesegd")).intero(), 101);
    EXPECT_EQ(nota.colonna(QStringLiteral("lecoll"), nota.tabella).intero(), 12);
    EXPECT_EQ(nota.righeLavoro(), 1);
}

// Pallets changed from 2 to 3: a new range after the counter, which advances.
TEST(BollVariazione, PallettCambiatiRinnovanoISegnacolli)
{
    NotaSalvata nota;
    NuovaLdv s = nota.schermo;
    // Three pallets against the two loaded: the counter stands at 102, so the new range is 103 to
    // 105. The old labels 101 and 102 are given up, not extended.
    s.pallett = QStringLiteral("3");
    const EsitoVariazione esito = nota.salva(s);
    EXPECT_TRUE(esito.segnacolliRinnovati);
    EXPECT_EQ(esito.primoSegnacollo, 103);
    EXPECT_EQ(esito.ultimoSegnacollo, 105);
    EXPECT_EQ(nota.contatoreSegnacolli(), 105);
    EXPECT_EQ(nota.colonna(QStringLiteral("lesegd")).intero(), 103);
    EXPECT_EQ(nota.colonna(QStringLiteral("lesega")).intero(), 105);
    EXPECT_EQ(nota.colonna(QStringLiteral("lepall")).intero(), 3);
    EXPECT_EQ(nota.colonna(QStringLiteral("lesega"), nota.tabella).intero(), 105);
}

// Each kind of value: texts as typed, numbers read with a comma, empty = 0, dates, the delivery date only when valid.
TEST(BollVariazione, ValoriScrittiPerTipo)
{
    NotaSalvata nota;
    // Expected and stored values are compared through testo(), so one check serves strings,
    // decimals, dates and integers alike.
    struct Caso {
        const char *descrizione;
        std::function<void(NuovaLdv &)> cambia;
        const char *colonna;
        Valore atteso;
    };
    // The order matters for the delivery date: the two cases that keep 12/03/2026 rely on the date
    // already stored, so they must not directly follow the one that stores 20/03/2026. In the
    // freight case the point groups thousands and the comma starts the decimals, so "1.234,567" is
    // read as 1234.567 and stored as 1234.57.
    const Caso casi[] = {
        {"apostrofo nel destinatario", [](NuovaLdv &s) { s.destinatario = QStringLiteral("L'ANGOLO DEL CAFFE'"); },
         "ledest", Valore(QStringLiteral("L'ANGOLO DEL CAFFE'"))},
        {"peso con la virgola", [](NuovaLdv &s) { s.pesoKg = QStringLiteral("12,5"); }, "lepeso",
         Valore(*Decimale::daTesto(u"12.500"))},
        {"volume svuotato", [](NuovaLdv &s) { s.volume.clear(); }, "levolu", Valore(*Decimale::daTesto(u"0.000"))},
        {"costo", [](NuovaLdv &s) { s.costo = QStringLiteral("1.234,567"); }, "leimsp",
         Valore(*Decimale::daTesto(u"1234.57"))},
        {"consegna svuotata: resta la data", [](NuovaLdv &s) { s.dataCons = QStringLiteral("__/__/____"); }, "ledtco",
         Valore(QDate(2026, 3, 12))},
        {"consegna non valida: resta la data", [](NuovaLdv &s) { s.dataCons = QStringLiteral("31/02/2026"); },
         "ledtco", Valore(QDate(2026, 3, 12))},
        {"consegna nuova", [](NuovaLdv &s) { s.dataCons = QStringLiteral("20/03/2026"); }, "ledtco",
         Valore(QDate(2026, 3, 20))},
        {"data riferimento", [](NuovaLdv &s) { s.dataRifMitt = QStringLiteral("01/03/2026"); }, "lerifd",
         Valore(QDate(2026, 3, 1))},
        {"vettore vuoto", [](NuovaLdv &s) { s.vettore.clear(); }, "lecdve", Valore(0)},
        {"linea cliente", [](NuovaLdv &s) { s.lineaCli = QStringLiteral("002"); }, "lelin1", Valore(QStringLiteral("002"))},
    };
    for (const Caso &c : casi) {
        // Starting again from the saved screen keeps one case's edit out of the next. The database
        // row, in contrast, carries over from case to case.
        NuovaLdv s = nota.schermo;
        c.cambia(s);
        nota.salva(s);
        const Valore letto = nota.colonna(QString::fromLatin1(c.colonna));
        EXPECT_EQ(letto.testo(), c.atteso.testo()) << c.descrizione;
        // The first pass finds the work table empty and the later ones find the note already
        // there, so both ways of filling it are covered.
        EXPECT_EQ(nota.colonna(QString::fromLatin1(c.colonna), nota.tabella).testo(), c.atteso.testo())
            << c.descrizione;
    }
}

// A note already waiting in the work table is updated there, not copied a second time.
TEST(BollVariazione, NotaGiaInTabellaDiLavoro)
{
    NotaSalvata nota;
    // SELECT * works only while the two tables have the same column layout. It copies one row,
    // since the note just saved is the only one in letve00f.
    nota.ditta.conn->esegui(QStringLiteral("INSERT INTO %1 SELECT * FROM letve00f").arg(nota.tabella));
    NuovaLdv s = nota.schermo;
    s.note = QStringLiteral("FRAGILE");
    nota.salva(s);
    EXPECT_EQ(nota.righeLavoro(), 1);
    EXPECT_EQ(nota.colonna(QStringLiteral("lenote"), nota.tabella).testo(), QStringLiteral("FRAGILE"));
}

// A value that is no number stops the change before anything is written, counter included.
TEST(BollVariazione, ValoreErratoNonScriveNulla)
{
    NotaSalvata nota;
    NuovaLdv s = nota.schermo;
    // A changed pallet count makes the counter check below meaningful: had the labels been taken
    // before "dieci" was rejected, the counter would read 106 instead of 102.
    s.pallett = QStringLiteral("4");
    s.destinatario = QStringLiteral("CAMBIATO");
    s.colli = QStringLiteral("dieci");
    try {
        nota.salva(s);
        // FAIL also leaves the test, so the checks after the catch run only when the change was
        // refused.
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("Colli")));
    }
    EXPECT_EQ(nota.colonna(QStringLiteral("ledest")).testo(), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    EXPECT_EQ(nota.contatoreSegnacolli(), 102);
    EXPECT_EQ(nota.righeLavoro(), 0);
}

// A failure after the first statements rolls back the note, the work table and the counter together.
TEST(BollVariazione, UnaSolaTransazione)
{
    NotaSalvata nota;
    // The work table refuses the changed pallets (a column too narrow would be
    // widened to the model's before the change; the application account may not
    // make triggers): its update, the last step, fails.
    nota.ditta.conn->esegui(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT guasto CHECK (LEPALL <> 5)").arg(nota.tabella));
    NuovaLdv s = nota.schermo;
    // Five pallets break the constraint and also call for new labels. If the counter were
    // committed separately it would stay at 107; the copy with two pallets satisfies the
    // constraint, so a row left in the work table would show as well.
    s.pallett = QStringLiteral("5");
    s.destinatario = QStringLiteral("NOME PIU' LUNGO");
    EXPECT_THROW(nota.salva(s), Errore);
    EXPECT_EQ(nota.colonna(QStringLiteral("ledest")).testo(), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    EXPECT_EQ(nota.colonna(QStringLiteral("lepall")).intero(), 2);
    EXPECT_EQ(nota.contatoreSegnacolli(), 102);
    EXPECT_EQ(nota.righeLavoro(), 0);
}

// A change that renews the labels leaves the counters free until its last
// statement: while it waits on its work-table row, held by another session,
// a third session takes a label number within a one-second lock wait, and the
// change then numbers after it.
TEST(BollVariazione, ContatoriLiberiFinoAllUltimaIstruzione)
{
    using namespace std::chrono;
    NotaSalvata nota;
    // The row has to exist beforehand, otherwise the other session would have nothing to lock and
    // the change nothing to wait for.
    nota.ditta.conn->esegui(QStringLiteral("INSERT INTO %1 SELECT * FROM letve00f").arg(nota.tabella));
    const QString database = nota.ditta.contesto.PercorsoDatabase;

    // Row locks belong to a session, so the holder needs a connection of its own to block the
    // change.
    Connessione ferma(database);
    const Valore idFerma = ferma.scalare(QStringLiteral("SELECT CONNECTION_ID()"));
    // The optional lets the transaction end at a chosen moment through reset(). It only reads, so
    // ending it without conferma() loses nothing but the lock.
    std::optional<Transazione> tieni(std::in_place, ferma);
    ferma.interroga(QStringLiteral("SELECT LENRLV FROM %1 FOR UPDATE").arg(nota.tabella));

    NuovaLdv s = nota.schermo;
    s.pallett = QStringLiteral("3");
    // Both results are written by the thread and read only after join(), so they need no mutex.
    // They are declared before the thread so that they outlive it.
    std::optional<EsitoVariazione> esito;
    std::exception_ptr errore;
    std::jthread variazione([&] {
        try {
            esito = nota.salva(s);
        } catch (...) {
            // An exception leaving a thread's function would terminate the whole test program, so
            // it is carried over to the main thread.
            errore = std::current_exception();
        }
    });

    // Watching and taking a number go through separate connections, so that nothing here uses
    // nota.ditta.conn while the thread is working.
    Connessione osserva(database);
    bool inAttesa = false;
    // Polls for at most ten seconds and stops at the first sighting. A session counts as waiting
    // when it is neither the watcher nor the lock holder and its UPDATE naming the work table has
    // lasted at least 100 ms, which tells a blocked statement from one just passing.
    for (const auto limite = steady_clock::now() + seconds(10); !inAttesa && steady_clock::now() < limite;) {
        // The change's update of the held row, waiting (its own session is visible without privileges).
        inAttesa = osserva.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                  "WHERE ID NOT IN (CONNECTION_ID(), ?) AND INFO LIKE 'UPDATE %' "
                                                  "AND INFO LIKE CONCAT('%', ?, '%') AND TIME_MS >= 100"),
                                   {idFerma, nota.tabella})
                       .intero() > 0;
        if (!inAttesa)
            std::this_thread::sleep_for(milliseconds(20));
    }

    Connessione altra(database);
    // The value is in seconds. If the change already held the counter row, taking a number would
    // fail after one second and leave preso empty, instead of sitting out the server's much longer
    // default.
    altra.esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    std::optional<qint64> preso;
    try {
        Transazione t(altra);
        preso = Contatori::prendi(altra, Contatori::Contatore::Segnacollo);
        // The number must be committed while the change is still blocked, so that the change finds
        // the counter at 103 and goes on from there.
        t.conferma();
    } catch (...) {
    }
    // The lock is released only after the third session has finished, and before join(), which
    // would otherwise wait for a change that cannot proceed.
    tieni.reset();
    variazione.join();

    // Without a wait actually observed, getting number 103 would prove nothing: the change might
    // not have started yet.
    EXPECT_TRUE(inAttesa);
    ASSERT_TRUE(preso.has_value()) << "i contatori restano bloccati durante la variazione";
    EXPECT_EQ(*preso, 103);
    ASSERT_FALSE(errore);
    ASSERT_TRUE(esito.has_value());
    // The third session took 103, so three pallets get 104 to 106. A change that had read the
    // counter before waiting would have handed out 103 twice.
    EXPECT_EQ(esito->primoSegnacollo, 104);
    EXPECT_EQ(esito->ultimoSegnacollo, 106);
    EXPECT_EQ(nota.contatoreSegnacolli(), 106);
    for (const QString &tab : {QStringLiteral("letve00f"), nota.tabella}) {
        EXPECT_EQ(nota.colonna(QStringLiteral("lesegd"), tab).intero(), 104) << tab.toStdString();
        EXPECT_EQ(nota.colonna(QStringLiteral("lesega"), tab).intero(), 106) << tab.toStdString();
        EXPECT_EQ(nota.colonna(QStringLiteral("lepall"), tab).intero(), 3) << tab.toStdString();
    }
}

// The change reaches only the note of its own branch, number and year.
TEST(BollVariazione, SoloLaNotaDellaChiave)
{
    NotaSalvata nota;
    // Same number and year, different branch: a statement that left the branch out of its
    // condition would overwrite this note too.
    nota.ditta.ldvSalvata(QStringLiteral("02"), int(nota.chiave.numero), nota.chiave.anno, 1, QDate(2026, 3, 10));
    NuovaLdv s = nota.schermo;
    s.destinatario = QStringLiteral("NUOVO DESTINATARIO");
    nota.salva(s);
    EXPECT_EQ(nota.ditta.conn
                  ->scalare(QStringLiteral("SELECT LEDEST FROM letve00f WHERE LEFILI = '02'"))
                  .testo(),
              QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(nota.righeLavoro(), 1);
}

// A note no longer stored cannot be changed.
TEST(BollVariazione, NotaInesistente)
{
    NotaSalvata nota;
    // Only the key in the helper changes; the saved note stays stored under 57, so the refusal
    // must come from looking up 999.
    nota.chiave.numero = 999;
    try {
        nota.salva(nota.schermo);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::DatoMancante);
        EXPECT_EQ(e.descrizione(), QStringLiteral("Lettera di vettura non trovata in database"));
    }
}

// Freight collect: a new freight recomputes taxable amount, VAT on the exact amount and the total to collect.
TEST(BollVariazione, PortoAssegnatoRicalcolaGliImporti)
{
    NotaSalvata nota(2);
    ASSERT_EQ(nota.colonna(QStringLiteral("LETOIV")).decimale(), *Decimale::daTesto(u"33.11"));
    // The invoice number is noted first because the change must recompute the amounts on the
    // invoice already issued, without drawing a new number.
    const qint64 fattura = nota.colonna(QStringLiteral("LENRFT")).intero();
    NuovaLdv s = nota.schermo;
    s.costo = QStringLiteral("200,25");
    nota.salva(s);
    EXPECT_EQ(nota.colonna(QStringLiteral("LETOIM")).decimale(), *Decimale::daTesto(u"200.25"));
    EXPECT_EQ(nota.colonna(QStringLiteral("LETOIV")).decimale(), *Decimale::daTesto(u"44.06"));  // 44.055 → 44.06
    // The total adds the rounded VAT: 200.25 + 44.06 = 244.31.
    EXPECT_EQ(nota.colonna(QStringLiteral("leimpa")).decimale(), *Decimale::daTesto(u"244.31"));
    EXPECT_EQ(nota.colonna(QStringLiteral("leimpa"), nota.tabella).decimale(), *Decimale::daTesto(u"244.31"));
    EXPECT_EQ(nota.colonna(QStringLiteral("LENRFT")).intero(), fattura);
}

// Freight collect with "Costo" emptied (or blanks): refused as a new note is,
// the issued invoice and the stored row unchanged, nothing in the work table.
TEST(BollVariazione, PortoAssegnatoCostoSvuotatoRifiutato)
{
    NotaSalvata nota(2);
    // A snapshot of freight, invoice amounts and number, consignee and pallets, compared as text
    // after each refusal, so no expected values need repeating.
    const QStringList colonne = {QStringLiteral("LEIMSP"), QStringLiteral("LETOIM"), QStringLiteral("LETOIV"),
                                 QStringLiteral("LEIMPA"), QStringLiteral("LENRFT"), QStringLiteral("LEDEST"),
                                 QStringLiteral("LEPALL")};
    QStringList prima;
    for (const QString &c : colonne)
        prima << nota.colonna(c).testo();
    ASSERT_EQ(nota.colonna(QStringLiteral("LETOIV")).decimale(), *Decimale::daTesto(u"33.11"));
    // Both inputs run against the same note, so the second attempt also relies on the first having
    // changed nothing.
    for (const QString &vuoto : {QString(), QStringLiteral("  ")}) {
        NuovaLdv s = nota.schermo;
        s.costo = vuoto;
        s.destinatario = QStringLiteral("CAMBIATO");
        s.pallett = QStringLiteral("4");
        try {
            nota.salva(s);
            // Unlike FAIL, ADD_FAILURE does not leave the test: the columns are still compared and
            // the second input is still tried.
            ADD_FAILURE() << "variazione registrata";
        } catch (const Errore &e) {
            EXPECT_EQ(e.testoMessaggio(), QStringLiteral("13 - Il campo \"Costo\" deve contenere l'importo del nolo: "
                                                         "il porto assegnato lo fattura al destinatario."));
            EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
        }
        for (qsizetype i = 0; i < colonne.size(); ++i)
            EXPECT_EQ(nota.colonna(colonne[i]).testo(), prima[i]) << colonne[i].toStdString();
        EXPECT_EQ(nota.contatoreSegnacolli(), 102);
        EXPECT_EQ(nota.righeLavoro(), 0);
    }
    // A prepaid note's emptied "Costo" is 0.
    NotaSalvata franco(1);
    NuovaLdv s = franco.schermo;
    s.costo = QString();
    franco.salva(s);
    EXPECT_TRUE(franco.colonna(QStringLiteral("LEIMSP")).decimale().zero());
}

// Prepaid notes keep the invoice columns untouched.
TEST(BollVariazione, PortoFrancoNonTocca)
{
    NotaSalvata nota(1);
    NuovaLdv s = nota.schermo;
    // On a freight collect note this amount would reach LETOIM and the total; here both must stay
    // at zero.
    s.costo = QStringLiteral("99");
    nota.salva(s);
    EXPECT_EQ(nota.colonna(QStringLiteral("LETOIM")).decimale(), Decimale());
    EXPECT_EQ(nota.colonna(QStringLiteral("leimpa")).decimale(), Decimale());
}

// The same bad input gives the same message on a new note and on a change, and
// neither stores anything: negative packages, a point that is no grouping, a
// number out of range, values the server refuses, characters no column holds.
TEST(BollVariazione, StessiControlliDellaNuovaNota)
{
    NotaSalvata nota;
    const qint64 note = nota.ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero();
    // Half of a surrogate pair, which has no valid UTF-8 form and so cannot be sent as text.
    const QString surrogato = QStringLiteral("FRAGILE ") + QChar(0xD83D);
    // QString stores its length, so the NUL does not end the text: it keeps all six characters,
    // including the "45" after it.
    const QString conNul = QStringLiteral("DDT") + QChar(0) + QStringLiteral("45");
    const struct {
        const char *caso;
        std::function<void(NuovaLdv &)> guasta;
        long numero;
        // Only the start of the message is checked against this text; the change's message is then
        // compared in full with the new note's.
        const char *inizio;
    } casi[] = {
        {"colli negativi",
         [](NuovaLdv &n) {
             n.pallett.clear();
             n.colli = QStringLiteral("-3");
         },
         13,
         "Il numero di colli non può essere negativo."},
        {"peso 1.5", [](NuovaLdv &n) { n.pesoKg = QStringLiteral("1.5"); }, 13, "Il campo \"Peso in Kg\" deve contenere"},
        // Signs: refused (a deliberate change: they used to be stored as typed).
        {"peso negativo", [](NuovaLdv &n) { n.pesoKg = QStringLiteral("-12,5"); }, 13,
         "Il campo \"Peso in Kg\" non può essere negativo."},
        {"volume negativo", [](NuovaLdv &n) { n.volume = QStringLiteral("-1"); }, 13,
         "Il campo \"Volume\" non può essere negativo."},
        {"costo negativo", [](NuovaLdv &n) { n.costo = QStringLiteral("-30"); }, 13,
         "Il campo \"Costo\" non può essere negativo."},
        {"contrassegno negativo", [](NuovaLdv &n) { n.contrassegno = QStringLiteral("-0,01"); }, 13,
         "Il campo \"Contrassegno\" non può essere negativo."},
        {"costo 2.75", [](NuovaLdv &n) { n.costo = QStringLiteral("2.75"); }, 13, "Il campo \"Costo\" deve contenere"},
        {"servizio", [](NuovaLdv &n) { n.valServ1 = QStringLiteral("abc"); }, 13,
         "Il campo \"Importo servizio aggiuntivo\" deve contenere"},
        {"contrassegno e18",
         [](NuovaLdv &n) { n.contrassegno = QStringLiteral("1234567890123456789012345678901e18"); }, 13,
         "Il campo \"Contrassegno\" deve contenere"},
        {"peso oltre la colonna", [](NuovaLdv &n) { n.pesoKg = QStringLiteral("1.000.000.000"); }, 1264,
         "Il valore del campo \"Peso in Kg\" è fuori dai limiti ammessi."},
        {"colli oltre la colonna",
         [](NuovaLdv &n) {
             n.pallett.clear();
             n.colli = QStringLiteral("99999999999");
         },
         1264, "Il valore del campo \"Colli\" è fuori dai limiti ammessi."},
        {"destinatario lungo", [](NuovaLdv &n) { n.destinatario = QString(81, u'A'); }, 1406,
         "Il testo del campo \"Ragione Sociale destinatario\" è troppo lungo: accorciarlo."},
        {"surrogato", [&](NuovaLdv &n) { n.note = surrogato; }, 13, "Il campo \"Note\" contiene un carattere non valido"},
        {"NUL", [&](NuovaLdv &n) { n.rifMitt = conNul; }, 13,
         "Il campo \"Riferimento mittente\" contiene un carattere non valido"},
    };
    // Turns a throw into a value so that the errors of the two paths can be compared side by side.
    // When nothing is thrown it returns number 0, which no case expects, so a missing refusal
    // fails the checks.
    const auto errore = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const Errore &e) {
            return e;
        }
        return Errore(0, QString(), QStringLiteral("nessun errore"));
    };
    for (const auto &c : casi) {
        NuovaLdv s = nota.schermo;
        c.guasta(s);
        // The same faulty screen goes first through the save of a new note and then through the
        // change; the first result is the reference for the second.
        const Errore nuova = errore([&] { SalvataggioLdv(nota.ditta.contesto).AssegnaCampiDatabase(s); });
        // The pallets as loaded: no new label range.
        const Errore variata = errore([&] { nota.salva(s, s.pallett); });
        EXPECT_EQ(nuova.numero(), c.numero) << c.caso;
        EXPECT_TRUE(nuova.descrizione().startsWith(QString::fromUtf8(c.inizio))) << c.caso << ": "
                                                                               << nuova.descrizione().toStdString();
        EXPECT_EQ(variata.numero(), nuova.numero()) << c.caso;
        EXPECT_EQ(variata.descrizione(), nuova.descrizione()) << c.caso;
        EXPECT_EQ(variata.origine(), nuova.origine()) << c.caso;
    }
    // Checked once after all the cases: a single new note let through by mistake would raise this
    // count.
    EXPECT_EQ(nota.ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(), note);
    EXPECT_EQ(nota.colonna(QStringLiteral("lepeso")).decimale(), Decimale(250));
    EXPECT_EQ(nota.colonna(QStringLiteral("lecoll")).intero(), 10);
    EXPECT_EQ(nota.colonna(QStringLiteral("ledest")).testo(), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    // The new-note attempts count here too: one that took labels for its two pallets before being
    // refused would have moved the counter to 104.
    EXPECT_EQ(nota.contatoreSegnacolli(), 102);
}

} // namespace spedizioni
