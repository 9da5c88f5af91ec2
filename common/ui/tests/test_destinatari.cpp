/*
 * Drives the consignee window through its own boxes and buttons and checks what reaches the
 * destinatari table of a test database. The fixture builds the window before each test but does
 * not show it: consegnaDestinatario hands it the consignee and opens it, so that call comes before
 * any typing or clicking. Results are then read back over the test's own connection. Tests that
 * save or cancel compare row counts taken before and after.
 */
#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/frmDestinatari.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using ProvaUi::controllo;

namespace {

// Listed in the order of the boxes, leaving out the code in box 0, so entry i belongs to
// txtFields_(i+1): entry 4, DECAP, is box 5.
const QStringList Colonne = {
    QStringLiteral("RagioneSociale"), QStringLiteral("DEINDI"), QStringLiteral("Localita"), QStringLiteral("Provincia"),
    QStringLiteral("DECAP"),          QStringLiteral("Iva"),    QStringLiteral("DEFISC"),   QStringLiteral("DETLF"),
    QStringLiteral("DEFAX"),          QStringLiteral("DETLX"),  QStringLiteral("Email"),
};

class Destinatari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The connection string must be in contesto before the window is constructed with it.
        db = std::make_unique<DatabaseDiProva>(true);
        contesto.PercorsoDatabase = db->stringaConnessione();
        conn = db->connetti();
        finestra = new frmDestinatari(contesto);
        // Qt deletes the window by itself once a close is accepted, which is why finestra is a
        // QPointer and may turn null during a test.
        finestra->setAttribute(Qt::WA_DeleteOnClose);
    }
    // After a close the pointer may already be null, and deleting null does nothing; a raw pointer
    // here would delete the window twice.
    void TearDown() override { delete finestra.data(); }

    // The consignee typed on a note, handed over as the entry window does.
    void consegnaDestinatario(const QString &iva = QStringLiteral("01234560547"))
    {
        finestra->InserisciValori(QStringLiteral("CARTOLERIA PERUGINA SNC"), QStringLiteral("VIA DEI PRIORI 12"),
                                  QStringLiteral("06123"), QStringLiteral("PERUGIA"), QStringLiteral("PG"), iva);
        ProvaUi::apri(finestra);
    }

    QLineEdit *campo(int i) { return controllo<QLineEdit>(finestra, QStringLiteral("txtFields_%1").arg(i)); }

    // Focus arrives as it would with the Tab key, before the old text of the box is replaced.
    void scrivi(int i, const QString &testo)
    {
        ProvaUi::fuoco(campo(i), Qt::TabFocusReason);
        ProvaUi::sostituisci(testo, campo(i));
    }

    qint64 quanti() { return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM destinatari")).intero(); }

    // The highest Codice stands for the row just stored, which holds as long as codes grow with
    // each insert.
    Recordset ultimo()
    {
        return conn->interroga(QStringLiteral("SELECT * FROM destinatari ORDER BY Codice DESC LIMIT 1"));
    }

    // Members are destroyed in reverse order, so conn goes before the database it came from.
    // TearDown runs earlier still, while contesto and db are alive for the window.
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
    std::unique_ptr<Connessione> conn;
    QPointer<frmDestinatari> finestra;
};

// The window as the clerk sees it: caption, labels, buttons, the code box locked.
TEST_F(Destinatari, Aspetto)
{
    consegnaDestinatario();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("destinatari"));
    const char *etichette[] = {"Codice:",  "RagioneSociale:", "Indirizzo:", "Localita:", "Provincia:", "CAP :",
                               "Iva :",    "Codice fiscale :", "Telefono:", "FAX:",      "Telex:",     "Email:"};
    // The labels are read by index, so etichette needs an entry for each number below NumeroCampi.
    for (int i = 0; i < frmDestinatari::NumeroCampi; ++i)
        EXPECT_EQ(controllo<QLabel>(finestra, QStringLiteral("lblLabels_%1").arg(i))->text(),
                  QLatin1String(etichette[i]));
    auto *aggiorna = controllo<QPushButton>(finestra, QStringLiteral("cmdUpdate"));
    auto *annulla = controllo<QPushButton>(finestra, QStringLiteral("cmdCancel"));
    EXPECT_EQ(aggiorna->text(), QStringLiteral("&Aggiorna"));
    EXPECT_EQ(annulla->text(), QStringLiteral("&Annulla"));
    EXPECT_TRUE(aggiorna->isVisible());
    EXPECT_TRUE(annulla->isVisible());
    EXPECT_FALSE(aggiorna->isDefault());
    EXPECT_FALSE(annulla->isDefault());
    EXPECT_TRUE(campo(0)->isReadOnly());
    EXPECT_EQ(finestra->size(), QSize(459, 342));
}

// The six details land in boxes 1, 2, 5, 3, 4 and 6; the others start empty.
TEST_F(Destinatari, ValoriConsegnati)
{
    consegnaDestinatario();
    const std::pair<int, const char *> attesi[] = {
        {0, ""},         {1, "CARTOLERIA PERUGINA SNC"}, {2, "VIA DEI PRIORI 12"}, {3, "PERUGIA"},
        {4, "PG"},       {5, "06123"},                   {6, "01234560547"},       {7, ""},
        {8, ""},         {9, ""},                        {10, ""},                 {11, ""},
    };
    for (const auto &[i, testo] : attesi)
        EXPECT_EQ(campo(i)->text(), QLatin1String(testo)) << i;
}

// "&Aggiorna" stores exactly one row: the six values handed over and the details
// the clerk added, each in its column; then the window closes.
TEST_F(Destinatari, AggiornaSalvaUnaRiga)
{
    // The count is compared as a difference, so rows already in the table do not matter.
    const qint64 prima = quanti();
    consegnaDestinatario();
    scrivi(7, QStringLiteral("RSSMRA80A01G478X"));
    scrivi(8, QStringLiteral("075 5721234"));
    scrivi(9, QStringLiteral("075 5721235"));
    scrivi(10, QStringLiteral("—"));
    scrivi(11, QStringLiteral("ordini@cartoleriaperugina.it"));
    // Box 3 already holds the PERUGIA handed over, so this shows that the edited text is what gets
    // stored. The apostrophe and the accented letter must reach the column unchanged.
    scrivi(3, QStringLiteral("PERUGIA SANT'ERMINIO à"));
    ProvaUi::clicca(controllo<QPushButton>(finestra, QStringLiteral("cmdUpdate")));
    ProvaUi::attendi();

    EXPECT_EQ(quanti(), prima + 1);
    const Recordset r = ultimo();
    const QStringList attesi = {
        QStringLiteral("CARTOLERIA PERUGINA SNC"), QStringLiteral("VIA DEI PRIORI 12"),
        QStringLiteral("PERUGIA SANT'ERMINIO à"),  QStringLiteral("PG"),
        QStringLiteral("06123"),                   QStringLiteral("01234560547"),
        QStringLiteral("RSSMRA80A01G478X"),        QStringLiteral("075 5721234"),
        QStringLiteral("075 5721235"),             QStringLiteral("—"),
        QStringLiteral("ordini@cartoleriaperugina.it"),
    };
    // Both lists run in column order: at i = 4, DECAP is compared with "06123".
    for (int i = 0; i < Colonne.size(); ++i)
        EXPECT_EQ(r.campo(Colonne.at(i)).testo(), attesi.at(i)) << Colonne.at(i).toStdString();
    // The window may be already deleted or only hidden, so the null check has to come first.
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
}

// A consignee without a VAT number is stored with an empty one.
TEST_F(Destinatari, SenzaPartitaIva)
{
    const qint64 prima = quanti();
    consegnaDestinatario(QString());
    ProvaUi::clicca(controllo<QPushButton>(finestra, QStringLiteral("cmdUpdate")));
    // Stops the test if no row was added, since ultimo() would then return some other row.
    ASSERT_EQ(quanti(), prima + 1);
    const Recordset r = ultimo();
    EXPECT_EQ(r.campo(QStringLiteral("Iva")).testo(), QString());
    // A null QString compares equal to an empty one, so the text check alone would not tell an
    // empty string from an SQL NULL.
    EXPECT_FALSE(r.campo(QStringLiteral("Iva")).nullo());
    EXPECT_EQ(r.campo(QStringLiteral("RagioneSociale")).testo(), QStringLiteral("CARTOLERIA PERUGINA SNC"));
}

// "&Annulla" leaves the register as it was and closes the window.
TEST_F(Destinatari, AnnullaNonSalva)
{
    const qint64 prima = quanti();
    consegnaDestinatario();
    ProvaUi::clicca(controllo<QPushButton>(finestra, QStringLiteral("cmdCancel")));
    ProvaUi::attendi();
    EXPECT_EQ(quanti(), prima);
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
}

// A value the register refuses is told in a plain box, and the log keeps the server's number and SQLSTATE; the
// window stays open with the clerk's text, and a corrected value is then stored once.
TEST_F(Destinatari, SalvataggioRifiutato)
{
    const qint64 prima = quanti();
    // The prefix makes 13 characters, which the column refuses; the 11 digits alone are accepted
    // further down.
    consegnaDestinatario(QStringLiteral("IT01234560547"));
    {
        // Both objects must exist before the click, since the box and the log line are produced
        // during it. The block ends their life before the second click, which is expected to
        // succeed.
        RigheNuoveDelRegistro registro;
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Il testo del campo \"Iva :\" è troppo lungo: accorciarlo."));
        ProvaUi::clicca(controllo<QPushButton>(finestra, QStringLiteral("cmdUpdate")));
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Nessuna);
        const QStringList righe = registro.righe();
        ASSERT_EQ(righe.size(), 1);
        EXPECT_TRUE(righe[0].contains(QStringLiteral("frmDestinatari"))) << righe[0].toStdString();
        EXPECT_TRUE(righe[0].contains(QStringLiteral("errore 1406 [22001]"))) << righe[0].toStdString();
    }
    // A window that had closed would be deleted, so this guards the uses of the pointer below.
    ASSERT_FALSE(finestra.isNull());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(quanti(), prima);
    EXPECT_EQ(campo(1)->text(), QStringLiteral("CARTOLERIA PERUGINA SNC"));

    // Only box 6 is retyped. The total of prima + 1 covers both clicks: none from the refused one,
    // one from this.
    scrivi(6, QStringLiteral("01234560547"));
    ProvaUi::clicca(controllo<QPushButton>(finestra, QStringLiteral("cmdUpdate")));
    EXPECT_EQ(quanti(), prima + 1);
    EXPECT_EQ(ultimo().campo(QStringLiteral("Iva")).testo(), QStringLiteral("01234560547"));
}

} // namespace
