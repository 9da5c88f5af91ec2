/*
 * Checks the cash on delivery remittance along its two sources of rows: the work table filled when
 * a remittance is registered, and, for a preview before that, the collected notes chosen by kind
 * and period. One fixture seeds the notes, can register them, and supplies a request and a print
 * object ready for Stampa. The tests vary the request or the data, print, and read the boxes back
 * by field name from the captured document. The unmodified request expects a registered
 * remittance, so registra() has to run before a print that should list rows from it.
 */
#include "CatturaStampe.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "cModuliStampa.h"

#include <gtest/gtest.h>

namespace stampe {

namespace {

// Cash on delivery of kind 1 collected in March 2025 for client 7
// "L'ARTIGIANA": three notes of 100, 250,5 and 1000; one of another kind; one
// of client 1 in the same period.
struct Contrassegni : NoteDiProva {
    // The base constructor has already run, so conn can be used here. The doubled quote is SQL
    // escaping: the stored name has a single apostrophe.
    Contrassegni()
    {
        conn->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale, Indirizzo, Localita, clCap, Provincia) "
                                    "VALUES (7, 'L''ARTIGIANA', 'VIA ROMA 3', 'MONZA', '20900', 'MB')"));
        // The first three add up to 100 + 250.5 + 1000 = 1350.5, the total the tests expect. Note
        // 104 differs in kind and 105 in client, so a leak shows in the sum: 1427.5 with the
        // former, 1405.5 with the latter.
        incasso(101, 7, "100", "1", QStringLiteral("ROSSI MARIO"));
        incasso(102, 7, "250.5", "1", QStringLiteral("BIANCHI SNC"));
        incasso(103, 7, "1000", "1", QStringLiteral("VERDI SPA"));
        incasso(104, 7, "77", "2", QStringLiteral("ALTRO TIPO SRL"));
        incasso(105, 1, "55", "1", QStringLiteral("CLIENTE DIVERSO SRL"));
    }

    // The amount fills both LECNSS and LEIMCS. The dates are fixed, the note on 2 March and LEDTIN
    // on 5 March 2025, and the period cases below depend on the latter. The number also makes the
    // cheque reference, as 102 gives "A-102".
    void incasso(int numero, int cliente, const char *importo, const char *tipo, const QString &destinatario) const
    {
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LECNSS, "
                                    "LEIMCS, LEFLIC, LEDTIN, LEBAN, LENRAS, LEPIAZ) "
                                    "VALUES ('01', ?, 2025, ?, '2025-03-02', ?, ?, ?, ?, '2025-03-05', "
                                    "'BANCA BPM', ?, 'MILANO')"),
                     {numero, cliente, destinatario, dec(importo), dec(importo), QString::fromLatin1(tipo),
                      QStringLiteral("A-%1").arg(numero)});
    }

    // The remittance 15 of 20/03/2025 registered for client 7's notes of kind 1:
    // the notes stamped and copied into the workstation's remittance table.
    void registra() const
    {
        // Must precede the copy, which selects on LENDVC = 15: without this stamp no row would
        // match. Notes 104 and 105 stay unstamped and so never reach the work table.
        conn->esegui(QStringLiteral("UPDATE letve00f SET LENDVC = 15, LEDTVC = '2025-03-20' "
                                    "WHERE LECODI = 7 AND LEFLIC = '1'"));
        // The table is found through the settings file, and modulo() gives the print object the
        // same path, so what is written here is what the print reads.
        const TabellaLavoro rimessa = TabellaLavoro::rimessa(contesto.PercorsoFileIni);
        rimessa.prepara(*conn);
        rimessa.copia(*conn, QStringLiteral("vdaticontrassegni"), rimessa.colonne(*conn),
                      QStringLiteral("LECODI = ? AND LENDVC = ?"), {7, 15});
    }

    // Note 01/101/2025 is one of client 7's, as the print requires. The righe member keeps its
    // default, meaning a registered remittance; a preview replaces it with a
    // RigheRimessaDaRegistrare. No third letter line is given, so its box prints empty.
    static RichiestaRimessaContrassegni richiesta()
    {
        RichiestaRimessaContrassegni r;
        r.codiceCliente = 7;
        r.lettera1 = QStringLiteral("In allegato vi trasmettiamo i sottoelencati assegni incassati per Vs. conto.");
        r.lettera2 = QStringLiteral("L'occasione è gradita per porgerVi cordiali saluti.");
        r.totaleAssegni = QStringLiteral("Allegato n.1 assegno bancario");
        r.filialeNota = QStringLiteral("01");
        r.numeroNota = 101;
        r.annoNota = 2025;
        return r;
    }

    // Anteprima is left unset, so a job that goes to the preview shows that this print chose it by
    // itself.
    std::unique_ptr<cModuliStampa> modulo(const RichiestaRimessaContrassegni &r) const
    {
        auto m = std::make_unique<cModuliStampa>();
        m->setConnessioneDatabase(contesto.PercorsoDatabase);
        m->setPercorsoIni(contesto.PercorsoFileIni);
        m->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
        m->setQualeStampa(IModuliStampa::RimessaContrassegni);
        m->setParametri(r);
        return m;
    }
};

// A registered remittance lists the work table's notes of the client, amounts
// as "0.00" and their total as "€ #,##0.00"; the client's name with its
// apostrophe, the remittance number and date, the letter lines and the payment
// line print; always in the preview.
TEST(RimessaContrassegni, RimessaRegistrata)
{
    Contrassegni a;
    a.registra();
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    auto m = a.modulo(Contrassegni::richiesta());
    EXPECT_TRUE(m->Stampa(QString(), true));
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    const Pagine::Documento &d = lavoro.documento;
    EXPECT_EQ(d.titolo, QStringLiteral("Rimessa contrassegni"));
    // The rows follow the order 101, 102, 103. A row shows 1000 without a thousands separator,
    // while the total below has one.
    EXPECT_EQ(testiDi(d, QStringLiteral("lecnss")),
              QStringList({QStringLiteral("100,00"), QStringLiteral("250,50"), QStringLiteral("1000,00")}));
    EXPECT_EQ(testiDi(d, QStringLiteral("txtTotale")), QStringList{QStringLiteral("€ 1.350,50")});
    EXPECT_EQ(testiDi(d, QStringLiteral("RagioneSociale")), QStringList{QStringLiteral("L'ARTIGIANA")});
    EXPECT_EQ(testiDi(d, QStringLiteral("LENDVC")), QStringList{QStringLiteral("15")});
    EXPECT_EQ(testiDi(d, QStringLiteral("LEDTVC")), QStringList{QStringLiteral("20/03/2025")});
    EXPECT_EQ(testiDi(d, QStringLiteral("lblLibero2")), QStringList{Contrassegni::richiesta().lettera2});
    // The box is drawn even without a text, hence a list holding one empty string and not an empty
    // list.
    EXPECT_EQ(testiDi(d, QStringLiteral("lblLibero3")), QStringList{QString()});
    EXPECT_EQ(testiDi(d, QStringLiteral("lblTotAssegni")), QStringList{QStringLiteral("Allegato n.1 assegno bancario")});
    // The checks above read single fields of the document; these search the text of the whole job,
    // fixed captions included.
    const QString testo = lavoro.testo();
    for (const char *atteso : {"L'ARTIGIANA", "Distinta nr.:", "SEDE DI MILANO", "€ 1.350,50", "1000,00", "250,50",
                               "Totale importi", "Ufficio contrassegni", "VERDI SPA", "A-102"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_EQ(messaggi.conteggio(), 0);
}

// A preview before registering lists the client's collected amounts of the
// kind and period, not another kind's nor another client's; one outside the
// period is left out too.
TEST(RimessaContrassegni, AnteprimaPrimaDellaRegistrazione)
{
    Contrassegni a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    // All the notes have LEDTIN 5 March. The period from 5 to 5 March still lists them, so both
    // ends are included, and one starting on 6 March leaves them out. A period without notes is no
    // error: the document prints with no rows and a total of zero.
    const struct {
        QDate dal;
        QDate al;
        QStringList destinatari;
        const char *totale;
    } casi[] = {
        {QDate(2025, 3, 1), QDate(2025, 3, 31), {"ROSSI MARIO", "BIANCHI SNC", "VERDI SPA"}, "€ 1.350,50"},
        {QDate(2025, 3, 5), QDate(2025, 3, 5), {"ROSSI MARIO", "BIANCHI SNC", "VERDI SPA"}, "€ 1.350,50"},
        {QDate(2025, 3, 6), QDate(2025, 3, 31), {}, "€ 0,00"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.dal.toString().toStdString());
        // The capture outlives the cases; without emptying it the second case would find two jobs,
        // and index 0 would be the first case's.
        cattura.svuota();
        RichiestaRimessaContrassegni r = Contrassegni::richiesta();
        // Switches the source of the rows to the collected notes; registra() is not called in this
        // test.
        r.righe = RigheRimessaDaRegistrare{QStringLiteral("1"), c.dal, c.al};
        EXPECT_TRUE(a.modulo(r)->Stampa());
        ASSERT_EQ(cattura.lavori().size(), 1u);
        const Pagine::Documento &d = cattura.lavori()[0].documento;
        EXPECT_EQ(testiDi(d, QStringLiteral("ledest")), c.destinatari);
        EXPECT_EQ(testiDi(d, QStringLiteral("txtTotale")), QStringList{QString::fromUtf8(c.totale)});
        // No remittance number has been given yet, and it prints as 0.
        EXPECT_EQ(testiDi(d, QStringLiteral("LENDVC")), QStringList{QStringLiteral("0")});
    }
    EXPECT_EQ(messaggi.conteggio(), 0);
}

// A consignee longer than its column wraps and pushes the next row down.
TEST(RimessaContrassegni, RigaCheCresce)
{
    Contrassegni a;
    // Only note 101 gets the long name, which leaves the other two rows at normal height for
    // comparison.
    a.conn->esegui(QStringLiteral("UPDATE letve00f SET LEDEST = 'SOCIETA COOPERATIVA AGRICOLA DEI PRODUTTORI "
                                  "ORTOFRUTTICOLI RIUNITI' WHERE LENRLV = 101"));
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    RichiestaRimessaContrassegni r = Contrassegni::richiesta();
    r.righe = RigheRimessaDaRegistrare{QStringLiteral("1"), QDate(2025, 3, 1), QDate(2025, 3, 31)};
    EXPECT_TRUE(a.modulo(r)->Stampa());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    const std::vector<const Pagine::Testo *> numeri = lavoro.documento.pagine.at(0).testiDi(QStringLiteral("lenrlv"));
    const std::vector<const Pagine::Testo *> destinatari =
        lavoro.documento.pagine.at(0).testiDi(QStringLiteral("ledest"));
    ASSERT_EQ(numeri.size(), 3u);
    EXPECT_GT(destinatari[0]->area.height(), 8.0);
    // 6.8 is the step between ordinary rows, so the first row has to push the second down by more
    // than 10.8 in all.
    EXPECT_GT(numeri[1]->area.top() - numeri[0]->area.top(), 6.8 + 4.0);
    // Back to the ordinary step: the growth stays with the row that caused it and does not carry
    // over to those after it.
    EXPECT_NEAR(numeri[2]->area.top() - numeri[1]->area.top(), 6.8, 1e-6);
    // Growing is not enough; the wrapped name must also be drawn whole.
    EXPECT_TRUE(lavoro.interoDoveDisegnato(*destinatari[0]));
}

// A note that is not the client's, or does not exist: one box, nothing shown.
// The request's values are bound, apostrophes and all.
TEST(RimessaContrassegni, NotaMancante)
{
    Contrassegni a;
    CatturaStampe cattura;
    // Note 105 exists but belongs to client 1, and 999 does not exist. In "0'1" the quote would
    // break a statement built by joining text and bring a server error in place of 515.
    for (const auto &[filiale, numero] : {std::pair{"01", 105}, {"01", 999}, {"0'1", 101}}) {
        SCOPED_TRACE(filiale);
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("515 Impossibile stampare la rimessa contrassegni."));
        RichiestaRimessaContrassegni r = Contrassegni::richiesta();
        r.filialeNota = QString::fromLatin1(filiale);
        r.numeroNota = numero;
        EXPECT_FALSE(a.modulo(r)->Stampa());
        EXPECT_EQ(messaggi.conteggio(), 1);
    }
    EXPECT_TRUE(cattura.lavori().empty());
}

} // namespace

} // namespace stampe
