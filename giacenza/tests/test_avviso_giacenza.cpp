// The held-goods notice: recording it in the record, and the request to the
// report library that prints it.

#include "aiuto_giacenza.h"
#include "ModuliStampaFinti.h"

#include "ArchivioGiacenze.h"
#include "AvvisoGiacenza.h"
#include "Errore.h"
#include "IniSettings.h"
#include "RegistrazioneGiacenza.h"
#include "StampaGiacenza.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

struct Avviso : ::testing::Test {
    DittaDiProva ditta{conOggi(QDate(2025, 3, 12))};
    Connessione &conn = *ditta.conn;
    ChiaveGiacenza chiave{42, 2025};

    void SetUp() override
    {
        ArchivioGiacenze::inserisci(conn, {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI", "GIDES1"},
                                    {42, 2025, "01", 1234, 2025, 100, QDate(2025, 3, 1), "01/03/2025 - CHIUSO"});
        stampeRegistrate().clear();
    }
    void stato(const Valore &numero, const Valore &data)
    {
        ArchivioGiacenze::aggiorna(conn, chiave, {"GINRAV", "GIDTAV"}, {numero, data});
    }
    Recordset record() { return ArchivioGiacenze::leggi(conn, chiave, {"GINRAV", "GIDTAV", "GIDES1"}); }
};

} // namespace

// The first notice stores '1' and today; one on a later day the count plus
// one; one on the day of the last stores nothing. The description stays.
TEST_F(Avviso, Registrazione)
{
    struct Caso {
        Valore numero, data;
        bool registrato;
        const char *numeroDopo;
        QDate dataDopo;
    };
    const QDate oggi(2025, 3, 12);
    const Caso casi[] = {
        {Valore(), Valore(), true, "1", oggi},
        {"", Valore(), true, "1", oggi},
        {"1", QDate(2025, 3, 11), true, "2", oggi},
        {"0", QDate(2025, 3, 1), true, "1", oggi},
        {"3", oggi, false, "3", oggi},
        {"2", QDate(2025, 3, 13), false, "2", QDate(2025, 3, 13)},
    };
    for (const Caso &c : casi) {
        stato(c.numero, c.data);
        const EsitoAvviso e = RegistraAvviso(conn, chiave, oggi);
        EXPECT_EQ(e.registrato, c.registrato) << c.numero.testo().toStdString();
        const Recordset r = record();
        EXPECT_EQ(r["GINRAV"].testo(), QString::fromLatin1(c.numeroDopo));
        EXPECT_EQ(r["GIDTAV"].data(), c.dataDopo);
        EXPECT_EQ(r["GIDES1"].testo(), "01/03/2025 - CHIUSO");
        EXPECT_EQ(LeggiStatoAvviso(conn, chiave).numero, QString::fromLatin1(c.numeroDopo));
    }
}

// A count that is not a number, a count without its date, or one at the top of
// a 16-bit count fails and stores nothing.
TEST_F(Avviso, StatiIllegibili)
{
    struct Caso {
        Valore numero, data;
        long errore;
    };
    const Caso casi[] = {
        {"X", QDate(2025, 3, 1), NumeroErrore::TipoNonCorrispondente},
        {"2", Valore(), NumeroErrore::TipoNonCorrispondente},
        {"32767", QDate(2025, 3, 1), NumeroErrore::Overflow},
    };
    for (const Caso &c : casi) {
        stato(c.numero, c.data);
        try {
            RegistraAvviso(conn, chiave, QDate(2025, 3, 12));
            ADD_FAILURE() << "nessun errore per " << c.numero.testo().toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), c.errore);
        }
        EXPECT_EQ(record()["GINRAV"].testo(), c.numero.testo());
    }
}

// The notice goes to the report library the settings file names, with code 5,
// a preview, the record as "number_year" and the company heading as its typed
// request; a name that no library answers to falls back to
// Tarvix000.cModuliStampa without a message.
TEST_F(Avviso, RichiestaDiStampa)
{
    registraModuliStampaFinti(QStringLiteral("TarvixProva.cModuliStampa"));
    registraModuliStampaFinti(QStringLiteral("Tarvix000.cModuliStampa"));
    struct Caso {
        const char *dll;
        const char *atteso;
    };
    for (const Caso c : {Caso{"Prova", "TarvixProva.cModuliStampa"}, Caso{"Nessuna", "Tarvix000.cModuliStampa"}}) {
        IniSettings::scrivi(ditta.contesto.PercorsoFileIni, QStringLiteral("DLLStampe"),
                            QStringLiteral("IdentificativoDll"), QString::fromLatin1(c.dll));
        stampeRegistrate().clear();
        QWidget finestra;
        StampaAvvisoGiacenza(ditta.contesto, chiave, &finestra);
        ASSERT_EQ(stampeRegistrate().size(), 1u);
        const StampaChiesta &s = stampeRegistrate().front();
        EXPECT_EQ(s.identificativo, QString::fromLatin1(c.atteso));
        EXPECT_EQ(s.codice, IModuliStampa::AvvisoGiacenza);
        EXPECT_TRUE(s.anteprima);
        EXPECT_EQ(s.documento, "42_2025");
        EXPECT_EQ(s.connessione, ditta.contesto.PercorsoDatabase);
        EXPECT_EQ(s.logo, ditta.contesto.PercorsoLogoIntestazione);
        ASSERT_TRUE(std::holds_alternative<RichiestaGiacenza>(s.parametri));
        const IntestazioneDitta &i = std::get<RichiestaGiacenza>(s.parametri).intestazione;
        EXPECT_EQ(i.ragioneSociale, "TRASPORTI DIMOSTRATIVI SRL");
        EXPECT_EQ(i.riga3, "Tel. 02 5551234 - Fax 02 5551235");
    }
}
