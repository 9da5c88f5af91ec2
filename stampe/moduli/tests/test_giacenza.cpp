/*
 * Tests the two documents about held goods, the notice to the client and the release order, by
 * printing them from database rows and reading the captured jobs. The Giacenze fixture stores two
 * notes that share number and year but belong to different branches, with one held-goods record
 * each, so a look-up that leaves out the branch would show up. Its helpers add records, set costs
 * and prepare a print module; the tests then call Stampa() with an identifier of the form
 * number_year, such as 7_2025, and compare texts by control name.
 */
#include "CatturaStampe.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "cModuliStampa.h"

#include <gtest/gtest.h>

namespace stampe {

namespace {

// The company name is the line that the notice test expects in lblLogo1.
const IntestazioneDitta Intestazione{QStringLiteral("TRASPORTI E SPEDIZIONI"), QStringLiteral("Via dell'Industria 12"),
                                     QStringLiteral("Tel. 02 1234567"), QStringLiteral("P. IVA 12345670157")};

// Held goods of note 1234/2025 of branch 01, and of a note with the same
// number and year in branch 02 (Catania), whose goods are held in Catania.
struct Giacenze : NoteDiProva {
    Giacenze()
    {
        // REPLACE lets the fixture set branch 02 whether or not the row is already there. Its
        // address is the one expected for goods held in that branch.
        conn->esegui(QStringLiteral("REPLACE INTO filiali (Codice, Descrizione, indirizzo, `località`, provincia) "
                                    "VALUES ('02', 'FILIALE DI CATANIA', 'Via Roma 1', 'Catania', 'CT')"));
        notaArchivio(QStringLiteral("01"), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
        notaArchivio(QStringLiteral("02"), QStringLiteral("ALTRO DESTINATARIO SRL"));
        impostazioni(QStringLiteral("IstrSuAvvGiac"), QStringLiteral("RESTITUIRE AL MITTENTE"));
        // The records cross over: the note of branch 01 is held in 02 and the note of 02 in 01. An
        // address taken from the note's branch instead of the holding one would thus be the wrong
        // one.
        giacenza(7, QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("10/03/2025 - MERCE RIFIUTATA"));
        giacenza(8, QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("10/03/2025 - ALTRA NOTA"));
    }

    // Number, year, client and goods are fixed; two notes made here differ only in branch and
    // consignee, which is how the tests tell them apart.
    void notaArchivio(const QString &filiale, const QString &destinatario) const
    {
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LERIFE, LEDEST, "
                                    "LEINDD, LEDESO, LELOCO, LECOLL, LEPESO, LECNSS, LENOTE) "
                                    "VALUES (?, 1234, 2025, 1, '2025-03-01', 'ORD-77', ?, 'VIA TIBURTINA 500', "
                                    "'BIANCHI LOGISTICA SPA', 'MILANO', 3, 120.5, 100, 'FRAGILE')"),
                     {filiale, destinatario});
    }

    void giacenza(int numero, const QString &filiale, const QString &deposito, const QString &descrizione) const
    {
        // The note is referred to by branch, number and year, here always 1234 of 2025, so several
        // records can belong to one note. `deposito` is the branch that holds the goods and need
        // not exist in the table of branches.
        conn->esegui(QStringLiteral("INSERT INTO giace00f (GINRGI, GIANGI, GIFILI, GINRLV, GIANLV, GICODI, GIFIGI, "
                                    "GIDTGI, GIDES1, GINRAV, GIDTAV) "
                                    "VALUES (?, 2025, ?, 1234, 2025, 1, ?, '2025-03-10', ?, '2', '2025-03-12')"),
                     {numero, filiale, deposito, descrizione});
    }

    void costi(int numero, const char *sosta, const char *dossier, int giorni) const
    {
        // Overwrites the costs of a record of 2025, so one record can serve several cases in turn.
        // The release date is set as well, to the 20/03/2025 that the cost test expects.
        conn->esegui(QStringLiteral("UPDATE giace00f SET GIIMGI = ?, FissoGiacenza = ?, GIGGSO = ?, "
                                    "GIDTBF = '2025-03-20' WHERE GINRGI = ? AND GIANGI = 2025"),
                     {dec(sosta), dec(dossier), giorni, numero});
    }

    // The preview setting is left alone here: a test that depends on it has to set it itself.
    std::unique_ptr<cModuliStampa> modulo(int codice, const RichiestaStampa &richiesta) const
    {
        auto m = std::make_unique<cModuliStampa>();
        m->setConnessioneDatabase(contesto.PercorsoDatabase);
        m->setPercorsoIni(contesto.PercorsoFileIni);
        m->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
        m->setQualeStampa(codice);
        m->setParametri(richiesta);
        return m;
    }
};

// The notice of record 7/2025 opens in the preview (even without asking for
// one) with the record, the holding branch's address, the reason and the
// standard instructions; the detail lists the record's note only, not the
// note of the same number and year in another branch.
TEST(AvvisoGiacenza, ContenutoDellAvviso)
{
    Giacenze a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    auto m = a.modulo(IModuliStampa::AvvisoGiacenza, RichiestaGiacenza{Intestazione});
    // Switched off so that the preview found below can only come from the document's own rule.
    m->setAnteprima(false);
    EXPECT_TRUE(m->Stampa(QStringLiteral("7_2025"), true));
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    EXPECT_EQ(lavoro.documento.titolo, QStringLiteral("Avviso Giacenza"));
    const Pagine::Documento &d = lavoro.documento;
    // testiDi() gives the texts of every control with that name, so comparing with a list of one
    // also proves that the field was printed just once.
    EXPECT_EQ(testiDi(d, QStringLiteral("GINRGI")), QStringList{QStringLiteral("7")});
    EXPECT_EQ(testiDi(d, QStringLiteral("GINRAV")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(testiDi(d, QStringLiteral("GIDTAV")), QStringList{QStringLiteral("12/03/2025")});
    EXPECT_EQ(testiDi(d, QStringLiteral("RagioneSociale")), QStringList{QStringLiteral("BIANCHI LOGISTICA SPA")});
    EXPECT_EQ(testiDi(d, QStringLiteral("LEDEST")), QStringList{QStringLiteral("SUPERMERCATI ESPOSITO SRL")});
    // Street, town and province of branch 02 are joined as "Via Roma 1" + "Catania" + "(CT)".
    EXPECT_EQ(testiDi(d, QStringLiteral("txtMagazzino")), QStringList{QStringLiteral("Via Roma 1 Catania (CT)")});
    EXPECT_EQ(testiDi(d, QStringLiteral("txtIstruzioni")), QStringList{QStringLiteral("RESTITUIRE AL MITTENTE")});
    EXPECT_EQ(testiDi(d, QStringLiteral("lblLogo1")), QStringList{Intestazione.ragioneSociale});
    const QString testo = lavoro.testo();
    for (const char *atteso : {"Giacenza nr. :", "Avviso Nr.:", "Via Roma 1 Catania (CT)", "RESTITUIRE AL MITTENTE",
                               "10/03/2025 - MERCE RIFIUTATA", "SUPERMERCATI ESPOSITO SRL", "SEDE DI MILANO",
                               "Stampato il", "TRASPORTI E SPEDIZIONI", "Ufficio Giacenze"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    // This consignee belongs to note 1234/2025 of branch 02; finding it would mean that the rows
    // were joined without the branch.
    EXPECT_FALSE(testo.contains(QStringLiteral("ALTRO DESTINATARIO")));
    EXPECT_EQ(messaggi.conteggio(), 0);
}

// Each held-goods record of the note is a full detail band; a record of the
// other branch's note lists that note only. An empty description leaves the
// reason and the instructions empty; a holding branch not in the table leaves
// its address empty.
TEST(AvvisoGiacenza, RigheDellaNota)
{
    Giacenze a;
    // A second record for the note of branch 01, held in a branch "99" that the table lacks and
    // with no description. It brings both empty cases into one band.
    a.giacenza(9, QStringLiteral("01"), QStringLiteral("99"), QString());
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    // Records 7 and 9 share a note, so asking for either prints both bands in the same order. In
    // the expected lists an empty string stands for a control that is printed blank, not for one
    // that is absent.
    const struct {
        const char *id;
        QStringList destinatari;
        QStringList magazzino;
        QStringList istruzioni;
    } casi[] = {
        {"7_2025", {"SUPERMERCATI ESPOSITO SRL", "SUPERMERCATI ESPOSITO SRL"}, {"Via Roma 1 Catania (CT)", ""},
         {"RESTITUIRE AL MITTENTE", ""}},
        {"9_2025", {"SUPERMERCATI ESPOSITO SRL", "SUPERMERCATI ESPOSITO SRL"}, {"Via Roma 1 Catania (CT)", ""},
         {"RESTITUIRE AL MITTENTE", ""}},
        {"8_2025", {"ALTRO DESTINATARIO SRL"}, {"VIA DELL'INDUSTRIA 12 MILANO (MI)"}, {"RESTITUIRE AL MITTENTE"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.id);
        // Emptied for each case, so that the count of 1 and the job at index 0 belong to the case
        // in hand.
        cattura.svuota();
        auto m = a.modulo(IModuliStampa::AvvisoGiacenza, RichiestaGiacenza{Intestazione});
        EXPECT_TRUE(m->Stampa(QString::fromLatin1(c.id)));
        ASSERT_EQ(cattura.lavori().size(), 1u);
        const Pagine::Documento &d = cattura.lavori()[0].documento;
        EXPECT_EQ(testiDi(d, QStringLiteral("LEDEST")), c.destinatari);
        EXPECT_EQ(testiDi(d, QStringLiteral("txtMagazzino")), c.magazzino);
        EXPECT_EQ(testiDi(d, QStringLiteral("txtIstruzioni")), c.istruzioni);
    }
    EXPECT_EQ(messaggi.conteggio(), 0);
}

// A record that does not exist, an identifier without "_" or with no number:
// one box each, "515" and the document's description, titled "Moduli stampa";
// nothing shown.
TEST(AvvisoGiacenza, RecordMancante)
{
    Giacenze a;
    CatturaStampe cattura;
    // The identifiers cover a number not in the table, a missing separator, an empty text, an
    // existing number with the wrong year and parts that are not numbers. The text expected
    // depends on the document code alone, not on what is wrong with the identifier.
    const struct {
        int codice;
        const char *id;
        const char *testo;
    } casi[] = {
        {IModuliStampa::AvvisoGiacenza, "99_2025", "515 Impossibile stampare l'avviso di giacenza"},
        {IModuliStampa::AvvisoGiacenza, "7x2025", "515 Impossibile stampare l'avviso di giacenza"},
        {IModuliStampa::AvvisoGiacenza, "", "515 Impossibile stampare l'avviso di giacenza"},
        {IModuliStampa::AvvisoGiacenza, "7_2024", "515 Impossibile stampare l'avviso di giacenza"},
        {IModuliStampa::BuonFineGiacenza, "99_2025", "515 Impossibile stampare l'avviso di buon fine giacenza"},
        {IModuliStampa::BuonFineGiacenza, "a_b", "515 Impossibile stampare l'avviso di buon fine giacenza"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.id);
        // Created anew for each case, so the count of 1 below means one box per failed print
        // rather than a running total.
        MessaggiAttesi messaggi;
        messaggi.attendi(QString::fromUtf8(c.testo));
        // Both branches are wrapped in RichiestaStampa because the conditional operator needs one
        // common type, which the two request types do not offer by themselves.
        const RichiestaStampa richiesta = c.codice == IModuliStampa::AvvisoGiacenza
                                              ? RichiestaStampa(RichiestaGiacenza{Intestazione})
                                              : RichiestaStampa(RichiestaBuonFine{Intestazione});
        auto m = a.modulo(c.codice, richiesta);
        EXPECT_FALSE(m->Stampa(QString::fromLatin1(c.id)));
        EXPECT_EQ(messaggi.conteggio(), 1);
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
    }
    // The capture spans the whole loop, so this one check covers all the cases.
    EXPECT_TRUE(cattura.lavori().empty());
}

// The release order's costs: days and amounts blank when 0, amounts and their
// total as "€ 1.234,56"; asked without costs, none of its ten cost fields.
TEST(BuonFineGiacenza, Costi)
{
    Giacenze a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    // Each row gives the storage cost, the dossier cost and the days, then the texts expected for
    // them. In the third, 1000 + 234.5 = 1234.5 is printed as "€ 1.234,50"; in the second both
    // amounts are 0, so the total is blank too.
    const struct {
        const char *sosta;
        const char *dossier;
        int giorni;
        const char *attesaSosta;
        const char *attesoDossier;
        const char *attesoTotale;
        const char *attesiGiorni;
    } casi[] = {
        {"12.50", "0", 0, "€ 12,50", "", "€ 12,50", ""},
        {"0", "0", 0, "", "", "", ""},
        {"1000", "234.5", 10, "€ 1.000,00", "€ 234,50", "€ 1.234,50", "10"},
        {"0", "30", 3, "", "€ 30,00", "€ 30,00", "3"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.sosta + std::string("/") + c.dossier);
        cattura.svuota();
        // Written before printing, over the values left by the previous case in the same record.
        a.costi(7, c.sosta, c.dossier, c.giorni);
        auto m = a.modulo(IModuliStampa::BuonFineGiacenza, RichiestaBuonFine{Intestazione});
        EXPECT_TRUE(m->Stampa(QStringLiteral("7_2025")));
        ASSERT_EQ(cattura.lavori().size(), 1u);
        const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
        EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Anteprima);
        EXPECT_EQ(lavoro.documento.titolo, QStringLiteral("Avviso Buon Fine"));
        const Pagine::Documento &d = lavoro.documento;
        // The lists hold one text even where it is blank: a cost of 0 empties the control but
        // leaves it on the page, unlike the run without costs further down.
        EXPECT_EQ(testiDi(d, QStringLiteral("txtGIIMGI")), QStringList{QString::fromUtf8(c.attesaSosta)});
        EXPECT_EQ(testiDi(d, QStringLiteral("txtDossier")), QStringList{QString::fromUtf8(c.attesoDossier)});
        EXPECT_EQ(testiDi(d, QStringLiteral("txtTot")), QStringList{QString::fromUtf8(c.attesoTotale)});
        EXPECT_EQ(testiDi(d, QStringLiteral("txtGIGGSO")), QStringList{QString::fromLatin1(c.attesiGiorni)});
        EXPECT_EQ(testiDi(d, QStringLiteral("GIDTBF")), QStringList{QStringLiteral("20/03/2025")});
        EXPECT_EQ(testiDi(d, QStringLiteral("txtGINRAV")), QStringList{QStringLiteral("2")});
        // Every string contains the empty one, so with a blank total this search would prove
        // nothing.
        if (*c.attesoTotale)
            EXPECT_TRUE(lavoro.testo().contains(QString::fromUtf8(c.attesoTotale))) << lavoro.testo().toStdString();
    }

    // Record 7 still has the last case's 30 of dossier and 3 days, so there are costs that would
    // be printed if the request did not turn them off.
    cattura.svuota();
    RichiestaBuonFine senzaCosti{Intestazione};
    senzaCosti.MostraCostiBuonFine = false;
    auto m = a.modulo(IModuliStampa::BuonFineGiacenza, senzaCosti);
    EXPECT_TRUE(m->Stampa(QStringLiteral("7_2025")));
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Documento &d = cattura.lavori()[0].documento;
    // An empty list means that no such control was laid out at all, captions included; a blank
    // control would still give one empty text.
    for (const char *nome : {"lblSosta", "txtGIGGSO", "txtGIIMGI", "lblDossier", "txtDossier", "lblRiconsegne",
                             "txtGINRAV", "lblTotale", "txtTot"})
        EXPECT_TRUE(testiDi(d, QString::fromLatin1(nome)).isEmpty()) << nome;
    // The frame carries no text, so testiDi() cannot find it; it is looked for by name among the
    // rectangles of the first page.
    for (const Pagine::Elemento &e : d.pagine.at(0).elementi)
        if (const auto *r = std::get_if<Pagine::Riquadro>(&e))
            EXPECT_NE(r->nome, QStringLiteral("fraCosti"));
    // The search over the whole text also catches cost captions under a control name not listed
    // above. The two texts expected last show that the rest of the letter is still printed.
    const QString testo = cattura.lavori()[0].testo();
    EXPECT_FALSE(testo.contains(QStringLiteral("TOTALE")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Importo Dossier")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Data buon fine :")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Distinti Saluti.")));
    EXPECT_EQ(messaggi.conteggio(), 0);
}

} // namespace

} // namespace stampe
