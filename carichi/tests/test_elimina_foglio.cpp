// "Elimina foglio viaggio": the search's filters and the deletion of the
// chosen sheet with its movements, carriers and links, all or nothing.

#include "aiuto_carichi.h"

#include "IVandrel.h"
#include "LibreriaCarichi.h"
#include "RegistraCarichi.h"
#include "RegistroClassi.h"
#include "db/TempiAttesa.h"
#include "frmEliminaFoglio.h"

#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/CampoData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

// Fixture with two saved sheets: the inherited one, listed as 12, and a second, 13, with one
// carrier and one movement. The window is opened through the library class, as a caller would do
// it, while conn looks at the tables directly, so the tests compare what the grid shows with what
// is really stored.
struct EliminaFoglio : DittaCarichi {
    MessaggiAttesi messaggi;
    std::unique_ptr<IVandrel> vandrel;
    int fini = 0;
    Foglio altro;
    // Goes null by itself when the window is destroyed, which is how a test can tell a closed
    // window from a hidden one.
    QPointer<frmEliminaFoglio> f;

    void SetUp() override
    {
        DittaCarichi::SetUp();
        altro = creaFoglio(conn, 13, QDate(2025, 2, 20), {{52, QStringLiteral("BGP")}},
                           {{601, QStringLiteral("GIALLI SPA"), QStringLiteral("VIA PO 9"), QStringLiteral("100")}});
        conn.esegui(QStringLiteral("UPDATE foglioviaggio SET targaMotrice = 'QQ777RR' WHERE IdBorderau = ?"),
                    {altro.id});
        RegistraCarichi();
        vandrel = RegistroClassi::crea<IVandrel>(QStringLiteral("Vandrel.cVandrel"));
        // A lock held elsewhere is waited for one second.
        TempiAttesa tempi = TempiAttesa::daStringa(ditta.contesto.PercorsoDatabase);
        tempi.lettura = 2;
        // The changed waits travel inside the path string, so they have to be set before the
        // window is shown.
        vandrel->setPercorsoDatabase(tempi.applica(ditta.contesto.PercorsoDatabase));
        vandrel->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        vandrel->suFine([this] { ++fini; });
        vandrel->MostraEliminaFoglio();
        f = libreriaCarichi().finestra<frmEliminaFoglio>();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // window.
        ASSERT_TRUE(f);
        ProvaUi::apri(f);
    }
    // Releases the library object while the fixture is still whole, since its end callback writes
    // to fini through this.
    void TearDown() override { vandrel.reset(); }

    template<class T = QLineEdit> T *c(const char *nome) const { return ProvaUi::controllo<T>(f, QString::fromLatin1(nome)); }
    // The sheet numbers listed, without repeats.
    QStringList numeri() const
    {
        auto *griglia = c<QTableView>("Griglia");
        QStringList r;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            r << griglia->model()->index(i, 1).data().toString();
        // A sheet may fill several grid rows, so its number is kept once. The sort is by text,
        // which is enough for numbers of equal length.
        r.removeDuplicates();
        r.sort();
        return r;
    }
    // Finds the row by the id in column 0, not by the visible number, and clicks the first match.
    // A missing sheet is recorded as a failure without stopping the test.
    void scegli(qint64 idFoglio)
    {
        auto *griglia = c<QTableView>("Griglia");
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            if (griglia->model()->index(i, 0).data().toString() == QString::number(idFoglio)) {
                ProvaUi::cliccaRiga(griglia, i, 1);
                return;
            }
        ADD_FAILURE() << "foglio non elencato: " << idFoglio;
    }
    // Rows of the sheet left in each table: header, carriers, links, movements.
    QString resti(const Foglio &foglio)
    {
        // Movements are counted by the numbers remembered in foglio, not through the link table:
        // once the links are gone, a join would find none even if movements had been left behind.
        // The joined list, "601" for altro, is a single parameter however many numbers it holds.
        const QStringList numeri = [&] {
            QStringList n;
            for (const ChiaveMovimento &m : foglio.movimenti)
                n << QString::number(m.numero);
            return n;
        }();
        return QStringLiteral("%1/%2/%3/%4")
            .arg(conta(conn, QStringLiteral("SELECT COUNT(*) FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id}))
            .arg(conta(conn, QStringLiteral("SELECT COUNT(*) FROM vetlinee WHERE IdFoglioViaggio = ?"), {foglio.id}))
            .arg(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?"), {foglio.id}))
            .arg(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE FIND_IN_SET(LENRLV, ?)"),
                       {numeri.join(u',')}));
    }
};

} // namespace

// The window as designed; the filters: one date alone is no date filter,
// both dates a range, a plate part matched anywhere.
TEST_F(EliminaFoglio, Filtri)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Elimina foglio viaggio"));
    EXPECT_EQ(c<QPushButton>("cmdCancella")->text(), QStringLiteral("&Cancella"));
    EXPECT_TRUE(c<QPushButton>("cmdCancella")->isDefault());
    EXPECT_EQ(numeri(), (QStringList{"12", "13"}));

    ProvaUi::fuoco(c("txtDataDa"));
    c<CampoData>("txtDataDa")->impostaTesto(QStringLiteral("10/02/2025"));
    ProvaUi::clicca(c<QPushButton>("cmdFiltra"));
    EXPECT_EQ(numeri(), (QStringList{"12", "13"}));
    // The start date is unchanged; adding the end is what drops sheet 12 and keeps 13, dated 20
    // February.
    c<CampoData>("txtDataAL")->impostaTesto(QStringLiteral("28/02/2025"));
    ProvaUi::clicca(c<QPushButton>("cmdFiltra"));
    EXPECT_EQ(numeri(), (QStringList{"13"}));
    // Both dates are emptied so that the plate alone decides. "777" sits in the middle of QQ777RR,
    // so neither a prefix nor a suffix match would find it.
    c<CampoData>("txtDataDa")->impostaTesto(QString());
    c<CampoData>("txtDataAL")->impostaTesto(QString());
    ProvaUi::sostituisci(QStringLiteral("777"), c("txtMotrice"));
    ProvaUi::clicca(c<QPushButton>("cmdFiltra"));
    EXPECT_EQ(numeri(), (QStringList{"13"}));
}

// "&Cancella" asks first: No deletes nothing; Yes deletes the sheet whole
// and leaves the other; the list keeps its rows until the next filter.
TEST_F(EliminaFoglio, CancellaConConferma)
{
    scegli(foglio.id);
    // The answer is prepared before the click, because the question comes up during it.
    messaggi.attendi(frmEliminaFoglio::Domanda, Messaggi::Risposta::No);
    ProvaUi::clicca(c<QPushButton>("cmdCancella"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Domanda);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Messaggi::Pulsanti::SiNo);
    // One header, two carriers, three links and three movements: nothing has gone.
    EXPECT_EQ(resti(foglio), QStringLiteral("1/2/3/3"));

    messaggi.attendi(frmEliminaFoglio::Domanda, Messaggi::Risposta::Si);
    ProvaUi::clicca(c<QPushButton>("cmdCancella"));
    EXPECT_EQ(resti(foglio), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(resti(altro), QStringLiteral("1/1/1/1"));
    EXPECT_EQ(numeri(), (QStringList{"12", "13"}));
    ProvaUi::clicca(c<QPushButton>("cmdFiltra"));
    EXPECT_EQ(numeri(), (QStringList{"13"}));

    ProvaUi::clicca(c<QPushButton>("cmdAnnulla"));
    ProvaUi::attendi();
    EXPECT_FALSE(f);
    EXPECT_EQ(fini, 1);
}

// A movement held by another workstation: the error is shown with its
// number and nothing of the sheet is deleted.
TEST_F(EliminaFoglio, MovimentoBloccatoNonEliminaNulla)
{
    scegli(foglio.id);
    {
        // A separate connection is needed, as a transaction is not blocked by its own row locks.
        // The inner block ends the transaction, and with it the lock, before the final count.
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT LENRLV FROM movfviaggio WHERE LENRLV = 503 FOR UPDATE"));
        messaggi.attendi(frmEliminaFoglio::Domanda, Messaggi::Risposta::Si);
        messaggi.rispondi();
        ProvaUi::clicca(c<QPushButton>("cmdCancella"));
        // 1205 is the server's lock wait timeout. Only the start of the text is compared, since
        // the rest is the server's wording.
        EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("Eliminazione del foglio viaggio: 1205 - ")))
            << messaggi.ultimo().testo.toStdString();
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    }
    // By default InnoDB undoes just the statement that timed out, so full counts here show that
    // any earlier delete was rolled back too.
    EXPECT_EQ(resti(foglio), QStringLiteral("1/2/3/3"));
}
