/*
 * Checks how the texts of a note's change screen become column values, and how the save and the
 * rimessa giro carry them to the database. The write-form tests start from one loaded screen,
 * alter a field and look at the row that colonne() builds, with no database involved. The other
 * tests build a Ditta, mostly run Salva or RimessaGiro inside a Transazione, and read the tables
 * back. Those two functions leave the commit to the caller: without conferma() the work is undone,
 * which the failure tests rely on. The last test reads the history list through ArchivioStorico.
 */
#include "aiuto_variazione.h"

#include "variazione/ArchivioStorico.h"
#include "variazione/SalvataggioVariazione.h"

#include "ArchivioBorderaux.h"
#include "Errore.h"

#include <functional>
#include <gtest/gtest.h>

namespace spedizioni {

using namespace aiuto_variazione;

namespace {

// The screen of note 145 as loaded: the texts the window would hold.
SchermoVariazione schermoCaricato()
{
    // The values agree with what Ditta stores for Chiave01: later tests read back DDT 9, carrier
    // 100, bordereau 57 of 11/03/2026 and delivery MATTINA. A test that changes one field
    // therefore differs from the stored note in that field. Texts not set here, such as the
    // amounts and the notes, stay empty.
    SchermoVariazione s;
    s.codiceCli = QStringLiteral("1");
    s.dataLdv = QStringLiteral("10/03/2026");
    s.destinatario = QStringLiteral("ROSSI SRL");
    s.localitaDest = QStringLiteral("ROMA");
    s.vettore = QStringLiteral("100");
    s.lineaCli = QStringLiteral("RM");
    // Check boxes travel as the texts "0", "1" and "2", the last being the grey state.
    s.rifLin = s.noFatt = s.rit = s.contrInviato = s.anticipoInv = QStringLiteral("0");
    s.naturaMerce = QStringLiteral("VEDI DDT");
    s.rifMitt = QStringLiteral("DDT 9");
    s.dataRifMitt = QStringLiteral("09/03/2026");
    s.porto = 1;
    s.colli = QStringLiteral("3");
    s.pesoKg = QStringLiteral("120,5");
    s.consegna = QStringLiteral("MATTINA");
    s.operatore = QStringLiteral("UFFICIO2");
    s.mittente = QStringLiteral("BIANCHI LOGISTICA SPA");
    s.bordInv = QStringLiteral("1");
    s.bordConf = QStringLiteral("0");
    s.numBor = QStringLiteral("57");
    s.dataBor = QStringLiteral("11/03/2026");
    return s;
}

// One row of the write-form table: a change to the loaded screen, the column to look at and the
// value expected there.
struct CasoForma {
    const char *descrizione;
    // A std::function gives the generic lambdas of the table one common type, so they can sit in
    // the same vector.
    std::function<void(SchermoVariazione &)> modifica;
    const char *colonna;
    // An engaged optional holding an empty Valore() is a different case: the column is written, as
    // NULL. The bordereau number relies on this difference.
    std::optional<Valore> atteso;  // none: the column is not written
};

} // namespace

// Each field's write form: what its text becomes, and which texts leave the
// column as stored.
TEST(VariazioneSalvataggio, FormeDiScrittura)
{
    // In numbers the dot groups thousands and the comma marks decimals, so "1.234,50" becomes
    // 1234.50. Some texts are trimmed, "  P " giving "P" and blanks alone leaving the column out,
    // while the notes keep their spaces. A date or time that does not exist, such as 31/02 or
    // 25:10, also leaves its column out. Numeric check boxes pass 0, 1 or 2 through, but those
    // stored as text give "True" for "1" and "False" for the grey "2". For the choice lists -1
    // means nothing chosen, whereas index 0 is a real choice and is written as 0.
    const std::vector<CasoForma> casi = {
        {"importo all'italiana", [](auto &s) { s.contrassegno = QStringLiteral("1.234,50"); }, "LECNSS",
         Valore(*Decimale::daTesto(u"1234.50"))},
        {"volume con la virgola", [](auto &s) { s.volume = QStringLiteral("12,5"); }, "LEVOLU",
         Valore(*Decimale::daTesto(u"12.5"))},
        {"peso con decimali", [](auto &s) { s.pesoKg = QStringLiteral("1.250,125"); }, "LEPESO",
         Valore(*Decimale::daTesto(u"1250.125"))},
        {"importo vuoto", [](auto &s) { s.costo.clear(); }, "LEIMSP", std::nullopt},
        {"note vuote", [](auto &s) { s.note.clear(); }, "LENOTE", std::nullopt},
        {"testo rifilato", [](auto &s) { s.stato = QStringLiteral("  P "); }, "LESTAT", Valore("P")},
        {"solo spazi rifilati", [](auto &s) { s.borCor = QStringLiteral("   "); }, "LECBOR", std::nullopt},
        {"testo com'è", [](auto &s) { s.note = QStringLiteral(" fragile "); }, "LENOTE", Valore(" fragile ")},
        {"data valida", [](auto &s) { s.dataArrivo = QStringLiteral("15/03/2026"); }, "LEFIAR",
         Valore(QDate(2026, 3, 15))},
        {"data incompleta", [](auto &s) { s.dataArrivo = QStringLiteral("15/03/____"); }, "LEFIAR", std::nullopt},
        {"data inesistente", [](auto &s) { s.dataDist = QStringLiteral("31/02/2026"); }, "LEDTVC", std::nullopt},
        {"ora valida", [](auto &s) { s.consegnaOra = QStringLiteral("08:30"); }, "LEHHMM", Valore("08:30")},
        {"ora non valida", [](auto &s) { s.consegnaOra = QStringLiteral("25:10"); }, "LEHHMM", std::nullopt},
        {"spunta 0/1", [](auto &s) { s.noFatt = QStringLiteral("1"); }, "LENOFA", Valore(1)},
        {"spunta sempre scritta", [](auto &s) { s.rit = QStringLiteral("0"); }, "LERITI", Valore(0)},
        {"spunta grigia", [](auto &s) { s.rifLin = QStringLiteral("2"); }, "LEADDC", Valore(2)},
        {"spunta testo", [](auto &s) { s.bordConf = QStringLiteral("1"); }, "LEFLPP", Valore("True")},
        {"spunta testo grigia", [](auto &s) { s.bordInv = QStringLiteral("2"); }, "LEFLBC", Valore("False")},
        {"porto come testo", [](auto &s) { s.porto = 2; }, "LEPORT", Valore("2")},
        {"porto non scelto", [](auto &s) { s.porto = -1; }, "LEPORT", std::nullopt},
        {"invio vuoto scelto", [](auto &s) { s.invContr = 0; }, "LEFLIC", Valore(0)},
        {"invio scelto", [](auto &s) { s.invioAnt = 4; }, "LEFLIA", Valore(4)},
        {"invio non scelto", [](auto &s) { s.invContr = -1; }, "LEFLIC", std::nullopt},
        {"numero borderò vuoto", [](auto &s) { s.numBor.clear(); }, "LENRBR", Valore()},
        {"numero borderò oltre la casella", [](auto &s) { s.numBor = QStringLiteral("145"); }, "LENRBR", Valore(145)},
        {"operatore lungo", [](auto &s) { s.operatore = QStringLiteral("UFFICIO2"); }, "LESIGL", Valore("UFFICIO2")},
        {"cliente rifilato", [](auto &s) { s.codiceCli = QStringLiteral(" 2 "); }, "LECODI", Valore(2)},
    };
    // Each case starts from a fresh loaded screen, so one case's change cannot leak into the next.
    for (const CasoForma &c : casi) {
        SCOPED_TRACE(c.descrizione);
        SchermoVariazione s = schermoCaricato();
        c.modifica(s);
        const RigaLdv riga = SalvataggioVariazione::colonne(s);
        const QString colonna = QString::fromLatin1(c.colonna);
        // Presence is settled before the value is compared. ASSERT leaves the whole test, so a
        // mismatch here also stops the cases that follow.
        ASSERT_EQ(riga.contiene(colonna), c.atteso.has_value());
        if (c.atteso) {
            EXPECT_EQ(riga.valore(colonna), *c.atteso);
        }
    }
}

// The columns go in the order of the screen; the key and the fields shown only are never written.
TEST(VariazioneSalvataggio, OrdineEColonneEscluse)
{
    SchermoVariazione s = schermoCaricato();
    // Both amounts are empty on the loaded screen, and an empty amount leaves its column out. They
    // are filled here so that the order check below has two columns to compare.
    s.contrassegno = QStringLiteral("10");
    s.tagliando = QStringLiteral("5");
    const QStringList colonne = SalvataggioVariazione::colonne(s).colonne();
    EXPECT_EQ(colonne.first(), QStringLiteral("LECODI"));
    EXPECT_EQ(colonne.last(), QStringLiteral("LEDTBD"));
    // indexOf gives -1 for a missing column, so without LECNSS in the list this comparison would
    // pass without proving any order.
    EXPECT_LT(colonne.indexOf(QStringLiteral("LECNSS")), colonne.indexOf(QStringLiteral("LETAAB")));
    for (const char *c : {"LEFILI", "LENRLV", "LEANLV", "LEDTCO"})
        EXPECT_FALSE(colonne.contains(QString::fromLatin1(c))) << c;
}

// Letters where a number goes stop the save before anything is written, naming the field.
TEST(VariazioneSalvataggio, NumeroNonValidoNominaIlCampo)
{
    // The second text has no letters: "1,2,3" is refused because its repeated comma makes it no
    // number.
    for (auto [modifica, campo] : std::vector<std::pair<std::function<void(SchermoVariazione &)>, QString>>{
             {[](auto &s) { s.pesoKg = QStringLiteral("tanti"); }, QStringLiteral("Peso")},
             {[](auto &s) { s.contrassegno = QStringLiteral("1,2,3"); }, QStringLiteral("Contrassegno")}}) {
        SchermoVariazione s = schermoCaricato();
        modifica(s);
        try {
            SalvataggioVariazione::colonne(s);
            // Reached when colonne() does not throw. ADD_FAILURE records the failure without
            // leaving the test, so the other field is still tried.
            ADD_FAILURE() << "accettato";
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
            // The search ignores case, so the message may write the field's name in any casing.
            EXPECT_TRUE(e.descrizione().contains(campo, Qt::CaseInsensitive)) << e.descrizione().toStdString();
        }
    }
}

// The save writes the note on screen only, keeps what the screen leaves empty,
// and hands the delivery kind to the note's bordereau.
TEST(VariazioneSalvataggio, SalvaLaNotaDellaFiliale)
{
    Ditta d;
    SchermoVariazione s = schermoCaricato();
    s.contrassegno = QStringLiteral("1.234,50");
    s.destinatario = QStringLiteral("VERDI SPA");
    // This number goes to the note's own column. The delivery kind still reaches bordereaux 57 and
    // 58, so the hand-over does not go by what is typed here.
    s.numBor = QStringLiteral("145");
    s.consegna = QStringLiteral("Pomeriggio");
    // An emptied text leaves its column out of the update, which is why DDT 9 is still stored
    // after the save.
    s.rifMitt.clear();
    {
        // The inner block ends the transaction before the columns are read back.
        Transazione t(*d.conn);
        SalvataggioVariazione::Salva(*d.conn, Chiave01, s);
        t.conferma();
    }
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LECNSS")).decimale(), *Decimale::daTesto(u"1234.50"));
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LEDEST")).testo(), QStringLiteral("VERDI SPA"));
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LESIGL")).testo(), QStringLiteral("UFFICIO2"));
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LENRBR")).intero(), 145);
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LERIFE")).testo(), QStringLiteral("DDT 9"));
    // The other branch's note of the same number is untouched.
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LECNSS")).decimale(), Decimale());
    // Bordereaux are matched by number and year: both carry a note 145 of 2026.
    EXPECT_EQ(d.consegna(57), QStringLiteral("Pomeriggio"));
    EXPECT_EQ(d.consegna(58), QStringLiteral("Pomeriggio"));
}

// An emptied bordereau number is stored as NULL.
TEST(VariazioneSalvataggio, NumeroBorderoVuotoENullo)
{
    Ditta d;
    SchermoVariazione s = schermoCaricato();
    s.numBor.clear();
    s.dataBor.clear();
    Transazione t(*d.conn);
    SalvataggioVariazione::Salva(*d.conn, Chiave01, s);
    t.conferma();
    EXPECT_TRUE(d.colonna(Chiave01, QStringLiteral("LENRBR")).nullo());
    // Number and date are both emptied on the screen but end differently: the number becomes NULL,
    // while an empty date is not written and the stored 11 March stays.
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LEDTBD")).data(), QDate(2026, 3, 11));
}

// A note removed elsewhere: the save says so and writes nothing, the bordereau included.
TEST(VariazioneSalvataggio, NotaSparitaNonScriveNulla)
{
    Ditta d;
    // The note 145 of branch 02 remains, so the save has to miss by the full key and not find the
    // other one by its number.
    d.conn->esegui(QStringLiteral("DELETE FROM letve00f WHERE LEFILI = '01'"));
    try {
        // Declared inside the try, the transaction is destroyed unconfirmed when Salva throws,
        // before the handler runs.
        Transazione t(*d.conn);
        SalvataggioVariazione::Salva(*d.conn, Chiave01, schermoCaricato());
        t.conferma();
        FAIL() << "salvata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::DatoMancante);
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("altra postazione")));
    }
    EXPECT_EQ(d.consegna(57), QStringLiteral("MATTINA"));
}

// A statement failing after the note was written undoes the note too; a value
// the server refuses is its field's message.
TEST(VariazioneSalvataggio, FallimentoAMetaAnnullaTutto)
{
    Ditta d;
    // The application account may not make triggers: a check refuses the hand-over.
    d.conn->esegui(QStringLiteral("ALTER TABLE borderaux ADD CONSTRAINT guasto CHECK (Consegna <> 'SERA')"));
    SchermoVariazione s = schermoCaricato();
    s.destinatario = QStringLiteral("VERDI SPA");
    // Salva keeps the casing of this text, as "Pomeriggio" shows in the test of the plain save, so
    // the refusal counts on the server comparing "Sera" and 'SERA' without regard to case.
    s.consegna = QStringLiteral("Sera");
    EXPECT_ANY_THROW({
        Transazione t(*d.conn);
        SalvataggioVariazione::Salva(*d.conn, Chiave01, s);
        t.conferma();
    });
    // The new addressee had already been written when the bordereau's update was refused; the old
    // name shows that the rollback covers both tables.
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(d.consegna(57), QStringLiteral("MATTINA"));

    // Back to a delivery kind the constraint accepts, so that the refusal now comes from LERICO.
    s.consegna = QStringLiteral("MATTINA");
    s.riconsegna = QStringLiteral("RR");
    try {
        Transazione t(*d.conn);
        SalvataggioVariazione::Salva(*d.conn, Chiave01, s);
        t.conferma();
        FAIL() << "salvata";
    } catch (const Errore &e) {
        // The server's error reaches the caller as an Errore carrying the column's caption, which
        // is what the operator can recognise on the screen.
        EXPECT_TRUE(e.descrizione().contains(DidascaliaColonna(QStringLiteral("LERICO")))) << e.descrizione().toStdString();
    }
}

// A rimessa giro copies the note on screen into the history, removes its links
// and clears its bordereau data; the same-numbered note of another branch keeps its own.
TEST(VariazioneSalvataggio, RimessaGiro)
{
    Ditta d;
    {
        Transazione t(*d.conn);
        // True means that the note was found and moved; a key without a note gives false instead
        // of an exception.
        EXPECT_TRUE(SalvataggioVariazione::RimessaGiro(*d.conn, Chiave01));
        t.conferma();
    }
    const Recordset storico = d.conn->interroga(QStringLiteral(
        "SELECT CodFil, NumLDV, AnnoLDV, CodClie, Destinatario, NrBordero, DataBordero, RifClie, DataRifCLI, "
        "CodVett, DataConsegna, flgInBordero, Riconsegna FROM storico"));
    // The query has no filter, so a single row also proves that branch 02's note was not copied.
    ASSERT_EQ(storico.conteggio(), 1);
    EXPECT_EQ(storico[QStringLiteral("CodFil")].testo(), QStringLiteral("01"));
    EXPECT_EQ(storico[QStringLiteral("NumLDV")].testo(), QStringLiteral("145"));
    EXPECT_EQ(storico[QStringLiteral("AnnoLDV")].intero(), 2026);
    EXPECT_EQ(storico[QStringLiteral("CodClie")].intero(), 1);
    // Bordereau number, its date and the delivery date are filled here but NULL in the note
    // afterwards, so the history row has to be taken before the note is cleared.
    EXPECT_EQ(storico[QStringLiteral("NrBordero")].intero(), 57);
    EXPECT_EQ(storico[QStringLiteral("DataBordero")].data(), QDate(2026, 3, 11));
    EXPECT_EQ(storico[QStringLiteral("RifClie")].testo(), QStringLiteral("DDT 9"));
    EXPECT_EQ(storico[QStringLiteral("DataRifCLI")].data(), QDate(2026, 3, 9));
    EXPECT_EQ(storico[QStringLiteral("CodVett")].intero(), 100);
    EXPECT_EQ(storico[QStringLiteral("DataConsegna")].data(), QDate(2026, 3, 12));
    EXPECT_EQ(storico[QStringLiteral("flgInBordero")].testo(), QStringLiteral("True"));

    // The table starts with two links, as the next test counts, and both go: like the hand-over of
    // the delivery kind, the links follow the note's number and year, without the branch.
    EXPECT_EQ(d.conta(QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 0);
    // The flag goes back to the text "False", while the number and the dates below become NULL.
    EXPECT_EQ(d.colonna(Chiave01, QStringLiteral("LEFLBC")).testo(), QStringLiteral("False"));
    for (const char *c : {"LENRBR", "LEDTBD", "LEDTCO"})
        EXPECT_TRUE(d.colonna(Chiave01, QString::fromLatin1(c)).nullo()) << c;
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LEFLBC")).testo(), QStringLiteral("True"));
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LENRBR")).intero(), 58);
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LEDTBD")).data(), QDate(2026, 3, 11));
    EXPECT_EQ(d.colonna(Chiave02, QStringLiteral("LEDTCO")).data(), QDate(2026, 3, 12));
    // The bordereau headers stay.
    EXPECT_EQ(d.conta(QStringLiteral("SELECT COUNT(*) FROM borderaux")), 2);
    // The headers still exist, but with the links gone a lookup by number and year no longer leads
    // to one.
    EXPECT_FALSE(ArchivioBorderaux::consegna(*d.conn, Numero, Anno).has_value());
}

// A failing step of the rimessa giro leaves everything as it was; a missing note writes nothing.
TEST(VariazioneSalvataggio, RimessaGiroTuttoONiente)
{
    Ditta d;
    // The note's update, after the history row and the links, is refused.
    d.conn->esegui(QStringLiteral("ALTER TABLE letve00f ADD CONSTRAINT guasto CHECK (LEFLBC <> 'False')"));
    EXPECT_ANY_THROW({
        Transazione t(*d.conn);
        SalvataggioVariazione::RimessaGiro(*d.conn, Chiave01);
        t.conferma();
    });
    // The history row and the removal of the links came before the refused update, so these two
    // counts show that both were rolled back.
    EXPECT_EQ(d.conta(QStringLiteral("SELECT COUNT(*) FROM storico")), 0);
    EXPECT_EQ(d.conta(QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 2);

    Transazione t(*d.conn);
    EXPECT_FALSE(SalvataggioVariazione::RimessaGiro(*d.conn, {QStringLiteral("01"), 999, Anno}));
    // Confirmed on purpose: the empty history then comes from RimessaGiro writing nothing, not
    // from a rollback.
    t.conferma();
    EXPECT_EQ(d.conta(QStringLiteral("SELECT COUNT(*) FROM storico")), 0);
}

// The history list: "*" for a note that was on a bordereau in any case, rows
// whose carrier is no supplier left out, the client from the first known one.
TEST(VariazioneSalvataggio, RigheDelloStorico)
{
    Ditta d;
    // The parameters are, in order, client, addressee, bordereau, carrier and bordereau flag; the
    // four rows share the same note.
    const QString inserisci = QStringLiteral(
        "INSERT INTO storico (CodFil, NumLDV, AnnoLDV, CodClie, Destinatario, NrBordero, CodVett, flgInBordero, Riconsegna) "
        "VALUES ('01', '145', 2026, ?, ?, ?, ?, ?, '')");
    d.conn->esegui(inserisci, {99, QStringLiteral("A"), 10, 100, QStringLiteral("TRUE")});
    d.conn->esegui(inserisci, {1, QStringLiteral("B"), 11, 100, QStringLiteral("false")});
    // Carrier 777 is no supplier, so C drops out of the list and three of the four rows remain.
    d.conn->esegui(inserisci, {1, QStringLiteral("C"), 12, 777, QStringLiteral("True")});
    d.conn->esegui(inserisci, {1, QStringLiteral("D"), 13, 100, QStringLiteral("True")});
    const Recordset r = ArchivioStorico::righe(*d.conn, QStringLiteral("145"), 2026);
    ASSERT_EQ(r.conteggio(), 3);
    const std::vector<std::pair<QString, QString>> attese = {
        {QStringLiteral("*"), QStringLiteral("A")}, {QString(), QStringLiteral("B")}, {QStringLiteral("*"), QStringLiteral("D")}};
    for (int i = 0; i < 3; ++i) {
        // The flag is compared without regard to case: "TRUE" and "True" give the star, "false"
        // gives an empty text.
        EXPECT_EQ(r.valore(i, QStringLiteral("InBordero")).testo(), attese[size_t(i)].first);
        EXPECT_EQ(r.valore(i, QStringLiteral("Destinatario")).testo(), attese[size_t(i)].second);
    }
    EXPECT_EQ(r.valore(0, QStringLiteral("Vettore")).testo(), QStringLiteral("100 - TRASPORTI ROSSI SRL"));
    // The first row's client 99 is unknown, so the name comes from client 1 of a later row.
    const Recordset cliente = ArchivioStorico::cliente(*d.conn, QStringLiteral("145"), 2026);
    ASSERT_FALSE(cliente.vuoto());
    EXPECT_EQ(cliente[QStringLiteral("RagioneSociale")].testo(), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_TRUE(ArchivioStorico::esiste(*d.conn, QStringLiteral("145"), 2026));
    EXPECT_FALSE(ArchivioStorico::esiste(*d.conn, QStringLiteral("145"), 2025));
}

} // namespace spedizioni
