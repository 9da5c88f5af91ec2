/*
 * Drives the destinations window through its own boxes and buttons, as a user would, and checks
 * the result both on screen and in table local00f. The fixture opens one window per test on the
 * database of a test company, and the tests read that same database through ditta.conn. Searching
 * comes first in the flow: it loads a record and turns on saving, after which inserting, renaming
 * and deleting act on what is shown. Answers to questions are queued before the click that raises
 * them.
 */
#include "CTabelleRedizovov.h"
#include "DittaDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "frmDestinazioni.h"
#include "ui/AdvancedBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

class Localita : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path has to be set before the window opens, so that the window and ditta.conn work
        // on the same database.
        classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe.MostraLocalita();
        f = libreriaTabelle().finestra<frmDestinazioni>();
        apri(f);
    }

    QLineEdit *casella(const char *nome) { return controllo<QLineEdit>(f, QString::fromLatin1(nome)); }
    QPushButton *pulsante(const char *nome) { return controllo<QPushButton>(f, QString::fromLatin1(nome)); }
    void scrivi(const char *nome, const QString &testo)
    {
        // QLineEdit selects its whole text when focus arrives by Tab, so the new text takes the
        // place of the old instead of joining it.
        fuoco(casella(nome), Qt::TabFocusReason);
        sostituisci(testo, casella(nome));
    }
    void cerca(const QString &nome)
    {
        scrivi("txtLONOME", nome);
        clicca(pulsante("cmdCerca"));
    }
    // The names the data control pages through, from the current one to the last.
    QStringList nomiDaQui()
    {
        QStringList nomi{casella("txtLONOME")->text()};
        auto *avanti = controllo<QToolButton>(f, QStringLiteral("cmdSuccessivo"));
        // The walk ends when a click on cmdSuccessivo leaves the name unchanged, which is how the
        // last record shows itself. The limit of 20 clicks stops an endless walk, so at most 21
        // names come back. Two neighbours with the same name would end it early.
        for (int i = 0; i < 20; ++i) {
            const QString prima = casella("txtLONOME")->text();
            clicca(avanti);
            if (casella("txtLONOME")->text() == prima)
                break;
            nomi << casella("txtLONOME")->text();
        }
        return nomi;
    }

    // Members are destroyed in reverse order, so classe goes before the message handler and the
    // database it works with.
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    CTabelleRedizovov classe;
    frmDestinazioni *f = nullptr;
};

// The window opens with nothing read: Salva, Elimina (and Inserisci) wait for a search.
TEST_F(Localita, Apertura)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella Località di Destinazione"));
    EXPECT_EQ(casella("txtLONOME")->text(), QString());
    EXPECT_TRUE(casella("txtLONOME")->isEnabled());
    EXPECT_FALSE(pulsante("cmdSalva")->isEnabled());
    EXPECT_FALSE(pulsante("cmdElimina")->isEnabled());
}

// A search lists from the first name at or after the typed text, in name order; a name with an
// apostrophe finds itself; a text after every name finds nothing and turns the groups off.
TEST_F(Localita, RicercaPerNome)
{
    cerca(QStringLiteral("MIL"));
    EXPECT_EQ(nomiDaQui(), (QStringList{"MILANO", "MONZA", "ROMA", "SESTO SAN GIOVANNI", "TORINO"}));
    EXPECT_TRUE(pulsante("cmdSalva")->isEnabled());
    EXPECT_TRUE(controllo<QGroupBox>(f, QStringLiteral("fraLocalita"))->isEnabled());

    // An apostrophe would close an SQL text literal early if the typed name were joined to the
    // query as it is.
    cerca(QStringLiteral("L'AQUILA"));
    EXPECT_EQ(casella("txtLONOME")->text(), QStringLiteral("L'AQUILA"));
    EXPECT_EQ(casella("txtLOPROV")->text(), QStringLiteral("AQ"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advRegione"))->Caption(), QStringLiteral("ABRUZZO"));
    EXPECT_TRUE(controllo<QCheckBox>(f, QStringLiteral("chkLOCAPO"))->isChecked());

    cerca(QStringLiteral("ZZZ"));
    EXPECT_FALSE(controllo<QGroupBox>(f, QStringLiteral("fraLocalita"))->isEnabled());
    EXPECT_FALSE(controllo<QGroupBox>(f, QStringLiteral("fraDettagli"))->isEnabled());
    // Inserting must still work after a search that found nothing, and it turns the group back on.
    clicca(pulsante("cmdInserisci"));
    EXPECT_TRUE(controllo<QGroupBox>(f, QStringLiteral("fraLocalita"))->isEnabled());
}

// A new locality with the capital box ticked stores 1; a changed name is stored; No to the
// question deletes nothing, Yes deletes.
TEST_F(Localita, InserisciModificaElimina)
{
    // TORINO is the record the window must come back to once the new one is deleted at the end.
    cerca(QStringLiteral("TORINO"));
    clicca(pulsante("cmdInserisci"));
    EXPECT_FALSE(pulsante("cmdInserisci")->isEnabled());
    scrivi("txtLONOME", QStringLiteral("VERCELLI"));
    scrivi("txtLOPROV", QStringLiteral("VC"));
    scrivi("txtLOKILO", QStringLiteral("75"));
    clicca(controllo<QCheckBox>(f, QStringLiteral("chkLOCAPO")));
    clicca(pulsante("cmdSalva"));
    EXPECT_TRUE(pulsante("cmdInserisci")->isEnabled());
    Recordset r = ditta.conn->interroga(QStringLiteral("SELECT LOCAPO, LOKILO, LOPROV FROM local00f WHERE LONOME = 'VERCELLI'"));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("LOCAPO")].intero(), 1);
    EXPECT_EQ(r[QStringLiteral("LOKILO")].intero(), 75);

    scrivi("txtLONOME", QStringLiteral("VERCELLI CITTA"));
    clicca(pulsante("cmdSalva"));
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM local00f WHERE LONOME = 'VERCELLI CITTA'")).intero(), 1);

    // The answer is queued first because the question comes up while the click is being handled.
    messaggi.attendi(QStringLiteral("Sei sicuro di volere eliminare la località selezionata"), Messaggi::Risposta::No);
    clicca(pulsante("cmdElimina"));
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Elimina località"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Domanda);
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM local00f WHERE LONOME = 'VERCELLI CITTA'")).intero(), 1);
    messaggi.attendi(QStringLiteral("Sei sicuro di volere eliminare la località selezionata"), Messaggi::Risposta::Si);
    clicca(pulsante("cmdElimina"));
    // The pattern matches both VERCELLI and VERCELLI CITTA, so a copy left under the old name by
    // the rename would be counted too.
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM local00f WHERE LONOME LIKE 'VERCELLI%'")).intero(), 0);
    EXPECT_EQ(casella("txtLONOME")->text(), QStringLiteral("TORINO"));
}

} // namespace

} // namespace tabelle
