/*
 * Checks where a waybill, label or pickup print ends up, by swapping the report library for a fake
 * that records each Stampa call. A test calls registraFinto, fills the work table through
 * NoteDiProva or RitiriDiProva, sets the print settings, and then runs StampeLdv or StampaRitiri.
 * It judges the result from the recorded calls and from a.righe(), the rows left waiting. The
 * record and the fake's outcome are static, so they pass from one test to the next unless
 * registraFinto resets them.
 */
#include "NoteDiProva.h"
#include "aiuto_ritiri_stampa.h"
#include "ritiri/StampaRitiri.h"

#include "CatturaStampe.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "IModuliStampa.h"
#include "RegistroClassi.h"
#include "stampa/StampeLdv.h"

#include <gtest/gtest.h>

namespace spedizioni {

namespace {

// Stands in for the report library: records what the entry window hands it.
class ModuliStampaFinto : public IModuliStampa
{
public:
    // Copy of the fake's properties at the moment of a Stampa call, held by value so that it stays
    // readable after the fake itself is gone.
    struct Chiamata {
        int qualeStampa;
        QString connessione, logo, ini, stampante;
        bool anteprima, logoImpostato, stampanteImpostata;
        RichiestaStampa richiesta;
    };
    // Static because the factory in registraFinto builds the fakes and a test never holds one; all
    // instances write to this one list.
    static inline std::vector<Chiamata> chiamate;
    // Outcome that Stampa returns from now on; set it to false after registraFinto, which turns it
    // back to true.
    static inline bool riesce = true;

    int QualeStampa() const override { return qualeStampa; }
    void setQualeStampa(int codice) override { qualeStampa = codice; }
    QString ConnessioneDatabase() const override { return connessione; }
    void setConnessioneDatabase(const QString &v) override { connessione = v; }
    bool Anteprima() const override { return anteprima; }
    void setAnteprima(bool v) override { anteprima = v; }
    QString PercorsoLogo() const override { return logo; }
    void setPercorsoLogo(const QString &v) override { logo = v; }
    QString PercorsoIni() const override { return ini; }
    void setPercorsoIni(const QString &v) override { ini = v; }
    QString Stampante() const override { return stampante; }
    void setStampante(const QString &v) override { stampante = v; }
    RichiestaStampa Parametri() const override { return parametri; }
    void setParametri(const RichiestaStampa &v) override { parametri = v; }
    bool EsitoStampa() const override { return esito; }
    // The routes tested here must go through Stampa, so a call to this method or the next one
    // fails the test.
    void StampaCaricoIntero(const QString &, bool) override { ADD_FAILURE() << "StampaCaricoIntero"; }
    void StampaSegnacollo() override { ADD_FAILURE() << "StampaSegnacollo"; }

    bool Stampa(const QString &, bool) override
    {
        // Values go by position, in the order of Chiamata's members: swapping two strings or two
        // flags would still compile. The two "set" flags come from comparing with the starting
        // marker, so a printer set to "" gives stampanteImpostata true, and one never set gives
        // false.
        chiamate.push_back({qualeStampa, connessione, logo, ini, stampante, anteprima,
                            logo != QStringLiteral("<non impostato>"), stampante != QStringLiteral("<non impostata>"),
                            parametri});
        esito = riesce;
        return esito;
    }

private:
    int qualeStampa = 0;
    // Markers rather than empty strings, to tell a property that was never set from one set to
    // empty text.
    QString connessione, logo = QStringLiteral("<non impostato>"), ini, stampante = QStringLiteral("<non impostata>");
    // Starts as true so that the false expected for labels proves that setAnteprima(false) was
    // called.
    bool anteprima = true;
    RichiestaStampa parametri;
    bool esito = false;
};

void registraFinto()
{
    ModuliStampaFinto::chiamate.clear();
    ModuliStampaFinto::riesce = true;
    // Each run of the factory makes a new fake, so a printer or logo set on one object does not
    // show up in another.
    RegistroClassi::registra(QStringLiteral("Tarvix000.cModuliStampa"), [] { return std::make_unique<ModuliStampaFinto>(); });
}

// The note goes as a report (print code 1) with the [Bord] heading lines, the settings' preview and printer.
TEST(StampaModi, NotaSuReport)
{
    registraFinto();
    NoteDiProva a;
    a.nota(1);
    a.impostazioni(QStringLiteral("AnteprimaStampaLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("(Predefinita)")));
    EXPECT_TRUE(StampeLdv(a.contesto).StampaLdv());
    ASSERT_EQ(ModuliStampaFinto::chiamate.size(), 1u);
    const auto &c = ModuliStampaFinto::chiamate[0];
    EXPECT_EQ(c.qualeStampa, 1);
    EXPECT_EQ(c.connessione, a.contesto.PercorsoDatabase);
    EXPECT_EQ(c.ini, a.contesto.PercorsoFileIni);
    EXPECT_EQ(c.logo, a.contesto.PercorsoLogoIntestazione);
    EXPECT_TRUE(c.anteprima);
    // Not translated on this route: the report library reads "(Predefinita)" itself.
    EXPECT_EQ(c.stampante, QStringLiteral("(Predefinita)"));
    // Stops the test here on a wrong request type; std::get below would otherwise throw
    // std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<RichiestaLdv>(c.richiesta));
    const IntestazioneDitta &intestazione = std::get<RichiestaLdv>(c.richiesta).intestazione;
    EXPECT_EQ(intestazione.ragioneSociale, QStringLiteral("TRASPORTI DIMOSTRATIVI SRL"));
    EXPECT_EQ(intestazione.riga2, QStringLiteral("Via dell'Industria 12 - 20121 Milano (MI)"));
    EXPECT_EQ(intestazione.riga3, QStringLiteral("Tel. 02 5551234 - Fax 02 5551235"));
    EXPECT_EQ(intestazione.riga4, QStringLiteral("P. IVA 09998880158"));

    // An empty printer is not handed over at all.
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QString("")));
    StampeLdv(a.contesto).StampaLdv();
    ASSERT_EQ(ModuliStampaFinto::chiamate.size(), 2u);
    EXPECT_FALSE(ModuliStampaFinto::chiamate[1].stampanteImpostata);
}

// Labels go with print code 10, the template of the settings folder, never previewed, on the label printer.
TEST(StampaModi, Etichette)
{
    registraFinto();
    NoteDiProva a;
    a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(2)}});
    // Preview is switched on here so that the false expected below shows that labels ignore the
    // setting.
    a.impostazioni(QStringLiteral("AnteprimaStampaLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteSegnacolli"), Valore(QStringLiteral("Zebra")));
    StampeLdv stampe(a.contesto);
    EXPECT_TRUE(stampe.StampaEtichette());
    // Same StampeLdv object, new setting: the second print must see the null printer, so the
    // setting cannot be cached between prints.
    a.impostazioni(QStringLiteral("StampanteSegnacolli"), Valore());
    stampe.StampaEtichette();
    ASSERT_EQ(ModuliStampaFinto::chiamate.size(), 2u);
    const auto &c = ModuliStampaFinto::chiamate[0];
    EXPECT_EQ(c.qualeStampa, 10);
    EXPECT_FALSE(c.anteprima);
    EXPECT_EQ(c.stampante, QStringLiteral("Zebra"));
    EXPECT_FALSE(c.logoImpostato);
    ASSERT_TRUE(std::holds_alternative<RichiestaSegnacolli>(c.richiesta));
    EXPECT_EQ(std::get<RichiestaSegnacolli>(c.richiesta).modello, a.modelloEtichette());
    EXPECT_TRUE(QFile::exists(a.modelloEtichette()));
    EXPECT_FALSE(ModuliStampaFinto::chiamate[1].stampanteImpostata);
}

// Print modes 0 to 3 (and others), with and without "Stampa segnacolli": what is printed, then the table emptied.
TEST(StampaModi, ModiDiStampa)
{
    registraFinto();
    NoteDiProva a;
    // Each case gives the mode, the label option and the print codes expected, in order. Mode 0
    // prints the note and then labels if asked, mode 1 the note alone, mode 2 labels alone if
    // asked; 3, 4 and -1 print nothing.
    const struct {
        int modo;
        bool etichette;
        std::vector<int> codici;
    } casi[] = {
        {0, true, {1, 10}}, {0, false, {1}}, {1, true, {1}}, {1, false, {1}}, {2, true, {10}},
        {2, false, {}},     {3, true, {}},   {3, false, {}}, {4, true, {}},  {-1, true, {}},
    };
    for (const auto &c : casi) {
        ModuliStampaFinto::chiamate.clear();
        // The note is added again for each case, since the previous one emptied the table.
        a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(3)}});
        EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(c.modo, c.etichette)) << c.modo;
        std::vector<int> codici;
        for (const auto &ch : ModuliStampaFinto::chiamate)
            codici.push_back(ch.qualeStampa);
        EXPECT_EQ(codici, c.codici) << "modo " << c.modo << " etichette " << c.etichette;
        EXPECT_EQ(a.righe(), 0) << c.modo;
    }
}

// The reprint of a changed note takes the place of StampaLdv.
TEST(StampaModi, RistampaAlPostoDellaNota)
{
    registraFinto();
    NoteDiProva a;
    a.nota(1);
    int ristampe = 0;
    // Mode 0 with labels would give codes 1 and 10; with the callback given, code 1 is missing and
    // the callback runs once in its place. Its true stands for a successful print.
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(0, true, [&] { ++ristampe; return true; }));
    EXPECT_EQ(ristampe, 1);
    ASSERT_EQ(ModuliStampaFinto::chiamate.size(), 1u);
    EXPECT_EQ(ModuliStampaFinto::chiamate[0].qualeStampa, 10);
}

// A print the report library could not make leaves the notes in the work table, waiting.
TEST(StampaModi, StampaNonRiuscitaLasciaLeNote)
{
    registraFinto();
    ModuliStampaFinto::riesce = false;
    NoteDiProva a;
    a.nota(1);
    EXPECT_FALSE(StampeLdv(a.contesto).StampaPerModo(0, true));
    // Two calls: the failed note does not stop the labels from being tried.
    EXPECT_EQ(ModuliStampaFinto::chiamate.size(), 2u);
    EXPECT_EQ(a.righe(), 1);
}

// A failing pre-printed print reaches the caller and the notes stay in the work table.
TEST(StampaModi, ErrorePrefincatoLasciaLeNote)
{
    registraFinto();
    NoteDiProva a;
    a.nota(1);
    // This setting picks the pre-printed route, and carrier 7 set below has no layout, which
    // raises the error.
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.ini(QStringLiteral("ModuloPrefincato"), QStringLiteral("TRASPORTATORE"), QStringLiteral("7"));
    try {
        StampeLdv(a.contesto).StampaPerModo(0, true);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.testoMessaggio(), QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    }
    // No label call either, although labels were asked for: the error leaves StampaPerModo before
    // that step.
    EXPECT_TRUE(ModuliStampaFinto::chiamate.empty());
    EXPECT_EQ(a.righe(), 1);
}

// Without the report library the report route says which component is missing.
TEST(StampaModi, LibreriaDelleStampeMancante)
{
    // No registraFinto here: the error expected is the one for a class name with no registered
    // component.
    NoteDiProva a;
    a.nota(1);
    try {
        StampeLdv(a.contesto).StampaLdv();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ComponenteNonDisponibile);
        EXPECT_EQ(e.descrizione(), QStringLiteral("Il componente di stampa \"Tarvix000.cModuliStampa\" non è disponibile."));
    }
    EXPECT_EQ(a.righe(), 1);
}

// The pickups of the RIT work table go as the pickup document: code 9, always
// previewed, with the [Bord] heading and the logo; the work table is emptied
// afterwards, also when the report library could not print.
TEST(StampaModi, RitiriSuReport)
{
    registraFinto();
    RitiriDiProva a;
    a.ritiro(57);
    a.ritiro(58);
    // Set against the expected result, so that the preview asserted below cannot come from this
    // setting.
    a.impostazioni(QStringLiteral("AnteprimaStampaLDV"), Valore(0));
    StampaRitiri::StampaRitiriPostazione(a.contesto);
    ASSERT_EQ(ModuliStampaFinto::chiamate.size(), 1u);
    const auto &c = ModuliStampaFinto::chiamate[0];
    EXPECT_EQ(c.qualeStampa, IModuliStampa::Ritiri);
    EXPECT_TRUE(c.anteprima);
    EXPECT_EQ(c.connessione, a.contesto.PercorsoDatabase);
    EXPECT_EQ(c.ini, a.contesto.PercorsoFileIni);
    EXPECT_EQ(c.logo, a.contesto.PercorsoLogoIntestazione);
    ASSERT_TRUE(std::holds_alternative<RichiestaRitiri>(c.richiesta));
    const IntestazioneDitta &intestazione = std::get<RichiestaRitiri>(c.richiesta).intestazione;
    EXPECT_EQ(intestazione.ragioneSociale, QStringLiteral("TRASPORTI DIMOSTRATIVI SRL"));
    EXPECT_EQ(intestazione.riga2, QStringLiteral("Via dell'Industria 12 - 20121 Milano (MI)"));
    EXPECT_EQ(intestazione.riga3, QStringLiteral("Tel. 02 5551234 - Fax 02 5551235"));
    EXPECT_EQ(intestazione.riga4, QStringLiteral("P. IVA 09998880158"));
    EXPECT_EQ(a.righe(), 0);

    ModuliStampaFinto::riesce = false;
    a.ritiro(59);
    StampaRitiri::StampaRitiriPostazione(a.contesto);
    EXPECT_EQ(ModuliStampaFinto::chiamate.size(), 2u);
    // Unlike the notes in StampaNonRiuscitaLasciaLeNote, pickups do not stay waiting after a
    // failed print.
    EXPECT_EQ(a.righe(), 0);
}

} // namespace

} // namespace spedizioni
