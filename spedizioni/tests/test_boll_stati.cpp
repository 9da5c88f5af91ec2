/*
 * Checks the transitions of two state tables without opening a window. A recording screen takes
 * the place of the real one and writes down the commands it receives as short words. A test puts
 * state, action and flag in a VariabiliStato, hands it with that screen to AggiornaStatoMaschera
 * or StatoRitiri::AggiornaStato, then compares the values left in it and the recorded words. Pairs
 * for which riga finds a row are checked against expected results, the others must leave
 * everything alone. Counting the others ties the two halves together: a row added to a table
 * without a case here changes the count.
 */
#include "ldv/StatoMaschera.h"
#include "ritiri/StatoRitiri.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace spedizioni {

using namespace StatoBollettazione;

namespace {

// Records what an update does to the screen, in order.
class SchermoRegistrato : public SchermoStato
{
public:
    QStringList passi;
    // Public, so a test can preload a code without adding a step to passi.
    QString codiceCliente;

    // Empties the code as well as recording the step, so an update that reads the code only after
    // clearing would write back an empty one and record "codice=" instead of "codice=125".
    void resettaSchermo() override
    {
        passi << QStringLiteral("pulisci");
        codiceCliente.clear();
    }
    // Reading is not recorded: passi holds only what changes the screen.
    QString testoCodiceCliente() const override { return codiceCliente; }
    void impostaTestoCodiceCliente(const QString &t) override
    {
        passi << QStringLiteral("codice=") + t;
        codiceCliente = t;
    }
    void abilitaRiquadri(bool a) override { passi << segno(QStringLiteral("riquadri"), a); }
    void abilitaRicercaSped(bool a) override { passi << segno(QStringLiteral("ricerca"), a); }
    void abilitaEmetti(bool a) override { passi << segno(QStringLiteral("emetti"), a); }
    void abilitaCerca(bool a) override { passi << segno(QStringLiteral("cerca"), a); }
    void abilitaCambia(bool a) override { passi << segno(QStringLiteral("cambia"), a); }
    void fuocoSuInizio() override { passi << QStringLiteral("fuoco"); }

private:
    // Gives "emetti+" for on and "emetti-" for off, the form used in Caso::passi.
    static QString segno(const QString &nome, bool a) { return nome + (a ? u'+' : u'-'); }
};

struct Caso {
    Stato stato;
    Azione azione;
    Stato atteso;
    Azione azioneAttesa;
    // Expected flag after the update; the loops also derive the starting flag from it.
    bool saltaControlli;
    const char *passi;  // what the screen saw, in order, separated by blanks
};

QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

// Every row of the state × action table: new state, SaltaControlli, clearing, switches and focus.
TEST(BollStati, RigheDellaTabella)
{
    // The row (VariazioneLdv, Emetti) is the one that also rewrites the action: it ends in
    // NuovaLdv with ClienteScelto, and the client code survives the clearing because it is written
    // back right after "pulisci".
    const Caso casi[] = {
        {Stato::LdvEmessa, Azione::Apertura, Stato::AttesaCliente, Azione::Apertura, false,
         "riquadri- ricerca- emetti-"},
        {Stato::LdvEmessa, Azione::ClienteScelto, Stato::NuovaLdv, Azione::ClienteScelto, false,
         "riquadri+ ricerca+ emetti+"},
        {Stato::AttesaCliente, Azione::ClienteScelto, Stato::NuovaLdv, Azione::ClienteScelto, false,
         "riquadri+ ricerca+ emetti+ cerca- cambia-"},
        {Stato::NuovaLdv, Azione::Emetti, Stato::LdvEmessa, Azione::Emetti, true,
         "pulisci riquadri- ricerca- emetti- cerca+ cambia+"},
        {Stato::VariazioneLdv, Azione::Resetta, Stato::AttesaCliente, Azione::Resetta, true,
         "pulisci riquadri- ricerca- emetti- cerca+ cambia+ fuoco"},
        {Stato::VariazioneLdv, Azione::Emetti, Stato::NuovaLdv, Azione::ClienteScelto, false,
         "pulisci codice=125 riquadri+ ricerca+ emetti+ cerca- cambia-"},
        {Stato::VariazioneLdv, Azione::ClienteScelto, Stato::VariazioneLdv, Azione::ClienteScelto, false,
         "riquadri+ ricerca- emetti+"},
    };
    for (const Caso &c : casi) {
        // The flag starts as the opposite of the expected value, so a row that forgets to set it
        // fails: where true is expected, the update begins with false.
        VariabiliStato v{c.stato, c.azione, !c.saltaControlli};
        SchermoRegistrato schermo;
        schermo.codiceCliente = QStringLiteral("125");
        AggiornaStatoMaschera(v, schermo);
        const QString riga = QStringLiteral("(%1,%2)").arg(int(c.stato)).arg(int(c.azione));
        EXPECT_EQ(v.statoMaschera, c.atteso) << riga.toStdString();
        EXPECT_EQ(v.azioneMaschera, c.azioneAttesa) << riga.toStdString();
        EXPECT_EQ(v.saltaControlli, c.saltaControlli) << riga.toStdString();
        // The whole sequence is compared, so a missing, extra or swapped step fails, not just a
        // wrong final setting.
        EXPECT_EQ(schermo.passi.join(u' '), s(c.passi)) << riga.toStdString();
    }
}

// Pairs without a row change no state, no flag and no control.
TEST(BollStati, CoppieSenzaRigaNonCambianoNulla)
{
    const Stato stati[] = {Stato::LdvEmessa, Stato::AttesaCliente, Stato::NuovaLdv, Stato::VariazioneLdv};
    const Azione azioni[] = {Azione::Resetta, Azione::Emetti, Azione::ClienteScelto, Azione::Apertura};
    int senzaRiga = 0;
    for (Stato st : stati)
        for (Azione az : azioni) {
            if (riga(st, az))
                continue;
            ++senzaRiga;
            // Both starting values are needed: with false alone, an update that wrongly wrote
            // false would go unnoticed.
            for (bool salta : {false, true}) {
                VariabiliStato v{st, az, salta};
                SchermoRegistrato schermo;
                AggiornaStatoMaschera(v, schermo);
                EXPECT_EQ(v.statoMaschera, st);
                EXPECT_EQ(v.azioneMaschera, az);
                EXPECT_EQ(v.saltaControlli, salta);
                EXPECT_TRUE(schermo.passi.isEmpty()) << schermo.passi.join(u' ').toStdString();
            }
        }
    // Four states by four actions make 16 pairs, less the seven rows listed in the test above,
    // leaves 9. A new row in the table needs a case there and a new number here.
    EXPECT_EQ(senzaRiga, 16 - 7);
}

// The working cycle: open, confirm a client, issue, confirm again, reset.
TEST(BollStati, CicloDiLavoro)
{
    // Neither state nor action is set before the first update, so the default values themselves
    // must lead to AttesaCliente.
    VariabiliStato v;
    SchermoRegistrato schermo;
    AggiornaStatoMaschera(v, schermo);  // opening
    EXPECT_EQ(v.statoMaschera, Stato::AttesaCliente);

    v.azioneMaschera = Azione::ClienteScelto;
    AggiornaStatoMaschera(v, schermo);
    EXPECT_EQ(v.statoMaschera, Stato::NuovaLdv);

    // Choosing a client again while a new note is open changes nothing.
    schermo.passi.clear();
    // The action is still ClienteScelto, since the previous update left it in place; only the
    // state has moved on, and (NuovaLdv, ClienteScelto) has no row.
    AggiornaStatoMaschera(v, schermo);
    EXPECT_EQ(v.statoMaschera, Stato::NuovaLdv);
    EXPECT_TRUE(schermo.passi.isEmpty());

    v.azioneMaschera = Azione::Emetti;
    AggiornaStatoMaschera(v, schermo);
    EXPECT_EQ(v.statoMaschera, Stato::LdvEmessa);
    EXPECT_TRUE(v.saltaControlli);

    v.statoMaschera = Stato::VariazioneLdv;  // "Rese&tta" sets state 4 itself
    v.azioneMaschera = Azione::Resetta;
    schermo.passi.clear();
    AggiornaStatoMaschera(v, schermo);
    EXPECT_EQ(v.statoMaschera, Stato::AttesaCliente);
    // Focus must come after the switches, once the controls have been enabled or disabled.
    EXPECT_EQ(schermo.passi.last(), QStringLiteral("fuoco"));
}

// The pickup window's table: opening, client chosen, reset (focus on the client
// search), change issued; a new pickup issued (3, 3) and every other pair
// change nothing, so the screen keeps the pickup just issued.
TEST(RitiriStati, RigheDellaTabella)
{
    // Unlike in the first table, (VariazioneLdv, Emetti) goes to AttesaCliente, keeps its action
    // and writes no client code back.
    const Caso casi[] = {
        {Stato::LdvEmessa, Azione::Apertura, Stato::AttesaCliente, Azione::Apertura, false,
         "riquadri- ricerca- emetti-"},
        {Stato::AttesaCliente, Azione::ClienteScelto, Stato::NuovaLdv, Azione::ClienteScelto, false,
         "riquadri+ ricerca+ emetti+ cerca- cambia-"},
        {Stato::VariazioneLdv, Azione::Resetta, Stato::AttesaCliente, Azione::Resetta, true,
         "pulisci riquadri- ricerca- emetti- cerca+ cambia+ fuoco"},
        {Stato::VariazioneLdv, Azione::Emetti, Stato::AttesaCliente, Azione::Emetti, true,
         "pulisci riquadri- ricerca- emetti- cerca+ cambia+"},
    };
    for (const Caso &c : casi) {
        VariabiliStato v{c.stato, c.azione, !c.saltaControlli};
        SchermoRegistrato schermo;
        StatoRitiri::AggiornaStato(v, schermo);
        const QString riga = QStringLiteral("(%1,%2)").arg(int(c.stato)).arg(int(c.azione));
        EXPECT_EQ(v.statoMaschera, c.atteso) << riga.toStdString();
        EXPECT_EQ(v.azioneMaschera, c.azioneAttesa) << riga.toStdString();
        EXPECT_EQ(v.saltaControlli, c.saltaControlli) << riga.toStdString();
        EXPECT_EQ(schermo.passi.join(u' '), s(c.passi)) << riga.toStdString();
    }

    const Stato stati[] = {Stato::LdvEmessa, Stato::AttesaCliente, Stato::NuovaLdv, Stato::VariazioneLdv};
    const Azione azioni[] = {Azione::Resetta, Azione::Emetti, Azione::ClienteScelto, Azione::Apertura};
    int senzaRiga = 0;
    for (Stato st : stati)
        for (Azione az : azioni) {
            // The pickup table must be passed: the two-argument riga finds seven pairs, and would
            // skip some, such as (NuovaLdv, Emetti), that must change nothing here.
            if (riga(StatoRitiri::tabella(), st, az))
                continue;
            ++senzaRiga;
            VariabiliStato v{st, az, false};
            SchermoRegistrato schermo;
            StatoRitiri::AggiornaStato(v, schermo);
            EXPECT_EQ(v.statoMaschera, st);
            EXPECT_FALSE(v.saltaControlli);
            EXPECT_TRUE(schermo.passi.isEmpty()) << schermo.passi.join(u' ').toStdString();
        }
    EXPECT_EQ(senzaRiga, 16 - 4);
    // The count does not say which pairs lack a row, so this one is named: in the first table it
    // clears the screen.
    EXPECT_FALSE(riga(StatoRitiri::tabella(), Stato::NuovaLdv, Azione::Emetti));
}

} // namespace spedizioni
