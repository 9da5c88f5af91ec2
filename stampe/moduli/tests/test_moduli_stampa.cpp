/*
 * Exercises how the print class is created, holds its properties, picks a document by code and
 * fails, rather than what the pages contain. The printing tests set up a cModuliStampa, call
 * Stampa and compare its result with what two observers saw: CatturaStampe for the jobs produced
 * and MessaggiAttesi for the boxes shown. Both have to exist before Stampa runs. The server error
 * test adds RigheNuoveDelRegistro to read the lines that the same print left in the log.
 */
#include "AiutiProve.h"
#include "CatturaStampe.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "IdentificatoriSql.h"
#include "OggettoStampa.h"
#include "NoteDiProva.h"
#include "RegistraTarvix000.h"
#include "ISpedizioni.h"
#include "IniSettings.h"
#include "RegistroClassi.h"
#include "StringaConnessione.h"
#include "cModuliStampa.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>

namespace stampe {

namespace {

// The class is created by its programmatic identifier, built from the settings
// file, and handed over as its interface; no other interface answers to it.
TEST(cModuliStampa, CreazionePerIdentificativo)
{
    // Registration has to come first, because the lookups below find the class through
    // RegistroClassi.
    RegistraTarvix000();
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("Tarvix000.cModuliStampa")));
    NoteDiProva ambiente;
    EXPECT_EQ(OggettoStampa::IdentificativoModuliStampa(1, ambiente.contesto.PercorsoFileIni),
              QStringLiteral("Tarvix000.cModuliStampa"));
    std::unique_ptr<IModuliStampa> oggetto = OggettoStampa::CreaModuliStampa(1, ambiente.contesto.PercorsoFileIni);
    ASSERT_NE(oggetto, nullptr);
    EXPECT_NE(dynamic_cast<cModuliStampa *>(oggetto.get()), nullptr);
    // Bordero is code 2, which has no document, so Stampa returns false even though no connection,
    // settings path or request was given.
    oggetto->setQualeStampa(IModuliStampa::Bordero);
    EXPECT_EQ(oggetto->QualeStampa(), 2);
    EXPECT_FALSE(oggetto->Stampa(QString(), true));

    // Argument 2 yields an object as 1 does, while 5 yields null, so a caller has to test the
    // pointer before using it.
    EXPECT_NE(OggettoStampa::CreaModuliStampa(2, ambiente.contesto.PercorsoFileIni), nullptr);
    EXPECT_EQ(OggettoStampa::CreaModuliStampa(5, ambiente.contesto.PercorsoFileIni), nullptr);
    // A library named in the settings file and not installed: the standard one prints.
    IniSettings::scrivi(ambiente.contesto.PercorsoFileIni, QStringLiteral("DLLStampe"),
                        QStringLiteral("IdentificativoDll"), QStringLiteral("999"));
    // The two entry points part here: with identifier 999 CreaModuliStampa returns null, while
    // ModuliStampa falls back to the standard class.
    EXPECT_EQ(OggettoStampa::CreaModuliStampa(1, ambiente.contesto.PercorsoFileIni), nullptr);
    EXPECT_NE(dynamic_cast<cModuliStampa *>(
                  OggettoStampa::ModuliStampa(1, ambiente.contesto.PercorsoFileIni, QStringLiteral("Stampa LDV")).get()),
              nullptr);

    // The class is registered, yet asking for it as ISpedizioni gives null and not a pointer of
    // the wrong type.
    EXPECT_EQ(RegistroClassi::crea<ISpedizioni>(QStringLiteral("Tarvix000.cModuliStampa")), nullptr);
    // Identifiers match without regard to case: the spelling in capitals finds the class
    // registered in mixed case.
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("TARVIX000.CMODULISTAMPA")));
    EXPECT_EQ(RegistroClassi::crea<IModuliStampa>(QStringLiteral("Tarvix999.cModuliStampa")), nullptr);
}

// Properties start empty; "(Predefinita)" is kept as an empty printer name; Parametri is a copy.
TEST(cModuliStampa, Proprieta)
{
    cModuliStampa m;
    EXPECT_EQ(m.QualeStampa(), 0);
    EXPECT_FALSE(m.Anteprima());
    for (const QString &p : {QStringLiteral("(Predefinita)"), QStringLiteral("(PREDEFINITA)"), QString()}) {
        // A real name is stored first, since the printer name starts empty and the check would
        // otherwise pass even if the next call did nothing.
        m.setStampante(QStringLiteral("Altro"));
        m.setStampante(p);
        EXPECT_EQ(m.Stampante(), QString()) << p.toStdString();
    }
    m.setStampante(QStringLiteral("Ufficio 2"));
    EXPECT_EQ(m.Stampante(), QStringLiteral("Ufficio 2"));
    RichiestaLdv richiesta{{QStringLiteral("a"), QStringLiteral("b")}};
    m.setParametri(richiesta);
    // Changing the caller's struct after the setter must leave the stored "a" alone, so a request
    // can be altered between prints.
    richiesta.intestazione.ragioneSociale = QStringLiteral("cambiata");
    ASSERT_TRUE(std::holds_alternative<RichiestaLdv>(m.Parametri()));
    EXPECT_EQ(std::get<RichiestaLdv>(m.Parametri()).intestazione.ragioneSociale, QStringLiteral("a"));
    EXPECT_EQ(m.MaxStampa, m.EtichettaTrasp);
}

// Codes 0, 2 and 11 print nothing and say nothing.
TEST(cModuliStampa, CodiciSenzaDocumento)
{
    NoteDiProva ambiente;
    // A note is waiting, so a print that yields nothing is due to its code and not to an empty
    // work table.
    ambiente.nota(1);
    MessaggiAttesi messaggi;
    CatturaStampe cattura;
    for (int codice : {0, 2, 11, -1}) {
        // No request is set. For a code that has a document this alone brings error 13, so the
        // silence expected below shows that these codes are turned away before the request is
        // examined.
        cModuliStampa m;
        m.setConnessioneDatabase(ambiente.contesto.PercorsoDatabase);
        m.setPercorsoIni(ambiente.contesto.PercorsoFileIni);
        m.setQualeStampa(codice);
        EXPECT_FALSE(m.Stampa()) << codice;
    }
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_TRUE(cattura.lavori().empty());
}

// The invoice (code 7) prints only from its own request: another kind of
// request, or copies that are not a number, is reported as error 13 with the
// library's title and prints nothing.
TEST(cModuliStampa, FatturaRichiestaNonValida)
{
    const struct {
        const char *caso;
        RichiestaStampa richiesta;
        const char *testo;
    } casi[] = {
        {"altra richiesta", RichiestaLdv{}, "13 Tipo non corrispondente: i parametri non sono quelli della stampa 7."},
        {"copie", RichiestaFattura{.numeroCopie = QStringLiteral("due")},
         "13 Tipo non corrispondente: il numero di copie \"due\" non è un numero."},
    };
    CatturaStampe cattura;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Created anew for each case, so the expected text and ultimo() belong to that case alone;
        // cattura outlives the loop and shows at the end that no case printed.
        MessaggiAttesi messaggi;
        messaggi.attendi(QString::fromUtf8(c.testo));
        // No connection is set, so both messages must come from checks made before the database is
        // needed.
        cModuliStampa m;
        m.setQualeStampa(IModuliStampa::fattura);
        m.setParametri(c.richiesta);
        EXPECT_FALSE(m.Stampa(QString(), true));
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
        EXPECT_FALSE(m.EsitoStampa());
    }
    EXPECT_TRUE(cattura.lavori().empty());
    cModuliStampa m;
    // Stampa turns a failure into a box and a false result, but StampaCaricoIntero lets an Errore
    // reach its caller, who has to catch it.
    EXPECT_THROW(m.StampaCaricoIntero(QStringLiteral("12")), Errore);
}

// A print that fails at the server shows the error's number, a blank and its description, titled "Moduli stampa",
// and leaves one line in the error log with the server's number and SQLSTATE and no password: a refused login and
// a work table gone, for the consignment note and for the labels.
TEST(cModuliStampa, ErroreDelServerNelRegistro)
{
    NoteDiProva a;
    a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(1)}});
    const QString password = StringaConnessione::analizza(a.contesto.PercorsoDatabase).password;
    // Every string contains the empty one, so with an empty password the search of the log line
    // further down would say nothing.
    ASSERT_FALSE(password.isEmpty());
    StringaConnessione sbagliata = StringaConnessione::analizza(a.contesto.PercorsoDatabase);
    // Only the password differs, so the server is reached and refuses the login. The unusual value
    // is easy to look for in the log.
    sbagliata.password = QStringLiteral("NonQuesta-7731");
    const auto tabellaVia = [&] {
        a.conn->esegui(QStringLiteral("DROP TABLE %1").arg(IdentificatoriSql::IdentificatoreSql(a.tabella)));
    };
    const struct {
        const char *caso;
        QString connessione;
        std::function<void()> prima;
        const char *numeroESqlState;
    } casi[] = {
        {"accesso negato", sbagliata.componi(), [] {}, "errore 1045 [28000]"},
        {"tabella mancante", a.contesto.PercorsoDatabase, tabellaVia, "errore 1146 [42S02]"},
    };
    for (const auto &c : casi) {
        // Runs once per case, outside the loop over the codes: a second DROP TABLE would itself
        // fail. The login case comes first, while the table still exists.
        c.prima();
        for (int codice : {int(IModuliStampa::LDV), int(IModuliStampa::EtichettaTrasp)}) {
            SCOPED_TRACE(std::string(c.caso) + " " + std::to_string(codice));
            // Takes the second word of the expected text: "errore 1045 [28000]" gives "1045", the
            // number the box must open with.
            const QString numero = QString::fromLatin1(c.numeroESqlState).section(u' ', 1, 1);
            // Created inside the loop so that only the lines of this one print are counted.
            RigheNuoveDelRegistro registro;
            CatturaStampe cattura;
            MessaggiAttesi messaggi;
            // The description is the server's own wording, so no text is fixed in advance; the box
            // is answered and its parts are checked afterwards.
            messaggi.rispondi();
            cModuliStampa m;
            m.setConnessioneDatabase(c.connessione);
            m.setPercorsoIni(a.contesto.PercorsoFileIni);
            // The request must suit the code, or error 13 would take the place of the server error
            // under test.
            if (codice == IModuliStampa::LDV)
                m.setParametri(RichiestaLdv{});
            else
                m.setParametri(RichiestaSegnacolli{a.modelloEtichette()});
            m.setQualeStampa(codice);
            EXPECT_FALSE(m.Stampa());
            EXPECT_TRUE(cattura.lavori().empty());
            ASSERT_EQ(messaggi.conteggio(), 1);
            const Messaggi::Messaggio &msg = messaggi.ultimo();
            EXPECT_EQ(msg.titolo, QStringLiteral("Moduli stampa"));
            EXPECT_EQ(msg.icona, Messaggi::Icona::Critica);
            ASSERT_TRUE(msg.testo.startsWith(numero + u' ')) << msg.testo.toStdString();
            // Skips the number and the blank after it: for "1045 " the description starts at
            // position 5.
            const QString descrizione = msg.testo.mid(numero.size() + 1);
            EXPECT_FALSE(descrizione.trimmed().isEmpty());

            const QStringList righe = registro.righe();
            ASSERT_EQ(righe.size(), 1);
            const QString &riga = righe[0];
            EXPECT_TRUE(riga.contains(QStringLiteral("cModuliStampa"))) << riga.toStdString();
            EXPECT_TRUE(riga.contains(QString::fromLatin1(c.numeroESqlState))) << riga.toStdString();
            // The log keeps each entry on one line.
            const QString suUnaRiga =
                QString(descrizione).replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
            EXPECT_TRUE(riga.contains(suUnaRiga)) << riga.toStdString();
            // Both passwords are searched for in both cases, as the first connects with the wrong
            // one and the second with the right one.
            EXPECT_FALSE(riga.contains(password));
            EXPECT_FALSE(riga.contains(sbagliata.password));
        }
    }
}

// A print code handed the request of another document, or none, reports the mismatch and prints nothing.
TEST(cModuliStampa, RichiestaDiUnAltraStampa)
{
    NoteDiProva a;
    a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(1)}});
    // RichiestaFoglioViaggio carries the same template value as a proper label request, so it is
    // the type of the request that is refused and not its contents.
    const struct {
        int codice;
        RichiestaStampa richiesta;
    } casi[] = {
        {IModuliStampa::LDV, RichiestaSegnacolli{a.modelloEtichette()}},
        {IModuliStampa::LDV, RichiestaRitiri{}},
        {IModuliStampa::LDV, {}},
        {IModuliStampa::EtichettaTrasp, RichiestaLdv{}},
        {IModuliStampa::EtichettaTrasp, RichiestaFoglioViaggio{a.modelloEtichette()}},
        {IModuliStampa::EtichettaTrasp, {}},
        {IModuliStampa::AvvisoGiacenza, RichiestaBuonFine{}},
        {IModuliStampa::BuonFineGiacenza, RichiestaGiacenza{}},
        {IModuliStampa::RimessaContrassegni, RichiestaRitiri{}},
        {IModuliStampa::Ritiri, RichiestaLdv{}},
        {IModuliStampa::Ritiri, {}},
    };
    CatturaStampe cattura;
    for (const auto &c : casi) {
        // Codes repeat in the table, so the index of the variant's alternative is needed to tell
        // which case failed.
        SCOPED_TRACE(std::to_string(c.codice) + " " + std::to_string(c.richiesta.index()));
        MessaggiAttesi messaggi;
        messaggi.attendi(
            QStringLiteral("13 Tipo non corrispondente: i parametri non sono quelli della stampa %1.").arg(c.codice));
        cModuliStampa m;
        m.setConnessioneDatabase(a.contesto.PercorsoDatabase);
        m.setPercorsoIni(a.contesto.PercorsoFileIni);
        m.setParametri(c.richiesta);
        m.setQualeStampa(c.codice);
        EXPECT_FALSE(m.Stampa());
        EXPECT_EQ(messaggi.conteggio(), 1);
    }
    EXPECT_TRUE(cattura.lavori().empty());
    // A refused print leaves the note in the work table, ready for another attempt.
    EXPECT_EQ(a.righe(), 1);
}

} // namespace

} // namespace stampe
