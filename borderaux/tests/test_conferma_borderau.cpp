// The follow-up of a bordereau's notes: the search, the grid and the hand-offs
// to the held-goods and collections libraries, hidden until they end.

#include "aiuto_editor_borderau.h"

#include "LibreriaGiacenza.h"
#include "LibreriaIncassi.h"
#include "RegistraGiacenza.h"
#include "RegistraIncassi.h"
#include "RegistraSpedizioni.h"
#include "LibreriaSpedizioni.h"
#include "variazione/frmRicVarBoll.h"
#include "frmConfermaBorde.h"
#include "frmGiacenza.h"
#include "frmIncassi.h"
#include "ui/CampoData.h"
#include "ui/ModelloRecordset.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <QTableView>

using namespace aiuto_borderaux;
using borderaux::frmConfermaBorde;

namespace {

// Bordereau 58 of 10/06/2025 carries note 2001 (reference "B", no amounts),
// 2002 (reference "A", cash on delivery 1100 and advance 20.5) and 2003 of
// branch 02; travel sheet 58 of the same date carries note 2004.
struct Conferma : Editor, ::testing::Test {
    Conferma()
    {
        const QDate data(2025, 6, 10);
        nota(conn, {.numero = 2001, .data = data, .riferimento = QStringLiteral("B")});
        nota(conn, {.numero = 2002, .data = data, .riferimento = QStringLiteral("A")});
        nota(conn, {.numero = 2003, .data = data, .riferimento = QStringLiteral("C"), .filiale = QStringLiteral("02")});
        nota(conn, {.numero = 2004, .data = data, .riferimento = QStringLiteral("D")});
        conn.esegui(QStringLiteral("UPDATE letve00f SET LECNSS = 1100, LEIMAP = 20.5 WHERE LENRLV = 2002"));
        conn.esegui(QStringLiteral("INSERT INTO borderaux (IdBorderau, Nbord, DataBord, FoglioViaggio) VALUES "
                                   "(5, 58, '2025-06-10', 'FALSE'), (6, 58, '2025-06-10', 'TRUE')"));
        conn.esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES "
                                   "(5, '2001', 2025), (5, '2002', 2025), (5, '2003', 2025), (6, '2004', 2025)"));
        classe->ConfermaBorderò();
        ProvaUi::apri(conferma());
    }
    ~Conferma() override
    {
        if (auto *f = conferma())
            f->close();
        ProvaUi::attendi();
    }

    static frmConfermaBorde *conferma() { return borderaux::libreriaBordero().finestra<frmConfermaBorde>(); }
    template<class T = QWidget> T *w(const char *nome) const
    {
        return ProvaUi::controllo<T>(conferma(), QString::fromLatin1(nome));
    }
    QTableView *griglia() const { return w<QTableView>("Griglia"); }
    QString cella(int riga, int colonna) const { return griglia()->model()->index(riga, colonna).data().toString(); }
    QStringList colonna(int n) const
    {
        QStringList testi;
        for (int r = 0; r < griglia()->model()->rowCount(); ++r)
            testi << cella(r, n);
        return testi;
    }
    void cerca(const QString &filiale, const QString &numero, const QString &data)
    {
        w<QLineEdit>("txtFiliale")->setText(filiale);
        w<QLineEdit>("txtNBorde")->setText(numero);
        w<CampoData>("txtDataBorde")->impostaTesto(data);
        ProvaUi::clicca(w<QPushButton>("cmdRicerca"));
        ProvaUi::attendi();
    }
    void premi(const char *nome)
    {
        ProvaUi::clicca(w<QPushButton>(nome));
        ProvaUi::attendi();
    }
};

} // namespace

// Opened, it shows branch "01", today's date and the grid's columns with no
// rows; with no row marked the three hand-offs do nothing.
TEST_F(Conferma, Apertura)
{
    EXPECT_EQ(conferma()->windowTitle(), QStringLiteral("Conferma Borderau"));
    EXPECT_EQ(w<QLineEdit>("txtFiliale")->text(), QStringLiteral("01"));
    EXPECT_EQ(w<CampoData>("txtDataBorde")->data(), QDate(2025, 6, 11));
    QStringList intestazioni;
    for (int c = 0; c < griglia()->model()->columnCount(); ++c)
        intestazioni << griglia()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni, (QStringList{"LENRLV", "LEFILI", "LEdtLV", "Confermata", "Riferimento", "Destinatario",
                                         "Importo", "incassato", "Riconsegna", "Data_Consegna", "Lecodi"}));
    EXPECT_EQ(griglia()->model()->rowCount(), 0);
    for (const char *nome : {"cmdGiacenza", "cmdIncasso", "cmdSelezione"}) {
        premi(nome);
        EXPECT_TRUE(conferma()->isVisible()) << nome;
    }
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_EQ(giacenza::libreriaGiacenza().finestra<giacenza::frmGiacenza>(), nullptr);
}

// The notes of the bordereau of branch 01, by sender's reference: a travel
// sheet of the same number and date and a note of another branch stay out; the
// amount is the sum of the three with the euro sign, empty when it is 0.
TEST_F(Conferma, Ricerca)
{
    cerca(QStringLiteral("01"), QStringLiteral("058"), QStringLiteral("10/06/2025"));
    EXPECT_EQ(w<QLabel>("lblBordero")->text(), QStringLiteral("Borderò n.058 del 10/06/2025"));
    EXPECT_EQ(colonna(0), (QStringList{"2002", "2001"}));
    EXPECT_EQ(colonna(4), (QStringList{"A", "B"}));
    EXPECT_EQ(colonna(2), (QStringList{"10/06/2025", "10/06/2025"}));
    EXPECT_EQ(colonna(6), (QStringList{"€ 1.120,50", ""}));
    EXPECT_EQ(colonna(10), (QStringList{"7", "7"}));

    cerca(QStringLiteral("02"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    EXPECT_EQ(colonna(0), (QStringList{"2003"}));
    cerca(QStringLiteral("03"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    EXPECT_EQ(w<QLabel>("lblBordero")->text(), QStringLiteral("Borderò non trovato."));
    EXPECT_EQ(griglia()->model()->rowCount(), 0);
}

// Each field is checked in turn; a failed check says so, selects the field and
// leaves the grid with the rows of the last search.
TEST_F(Conferma, Controlli)
{
    cerca(QStringLiteral("01"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    struct Caso {
        QString filiale, numero, data, messaggio;
        const char *campo;
    };
    const Caso casi[] = {
        {{}, "58", "10/06/2025", "Inserire il codice filiale.", "txtFiliale"},
        {"01", "5a", "10/06/2025", "Controllare l'inserimento del numero di borderò.", "txtNBorde"},
        {"01", {}, "10/06/2025", "Controllare l'inserimento del numero di borderò.", "txtNBorde"},
        {"01", "58", {}, "Controllare l'inserimento della data del borderò.", "txtDataBorde"},
    };
    for (const Caso &k : casi) {
        messaggi.attendi(k.messaggio);
        cerca(k.filiale, k.numero, k.data);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione) << k.campo;
        EXPECT_EQ(messaggi.ultimo().titolo, frmConfermaBorde::TitoloApplicazione);
        EXPECT_TRUE(w(k.campo)->hasFocus()) << k.campo;
        EXPECT_EQ(colonna(0), (QStringList{"2002", "2001"})) << k.campo;
    }
    EXPECT_EQ(messaggi.inAttesa(), 0);
}

// "&Incasso" on a note without amounts says so and the window stays; on a
// note with amounts it opens the collections window on that note and hides
// until that window closes, then shows the notes searched again.
TEST_F(Conferma, Incasso)
{
    incassi::RegistraIncassi();
    cerca(QStringLiteral("01"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    ProvaUi::cliccaRiga(griglia(), 1);
    messaggi.attendi(frmConfermaBorde::TestoNessunImporto);
    premi("cmdIncasso");
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_TRUE(conferma()->isVisible());
    EXPECT_EQ(incassi::libreriaIncassi().finestra<incassi::frmIncassi>(), nullptr);

    ProvaUi::cliccaRiga(griglia(), 0);
    premi("cmdIncasso");
    QPointer<incassi::frmIncassi> finestra = incassi::libreriaIncassi().finestra<incassi::frmIncassi>();
    ASSERT_TRUE(finestra);
    ProvaUi::apri(finestra);
    EXPECT_EQ(finestra->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 2002, 2025}));
    EXPECT_FALSE(conferma()->isVisible());

    conn.esegui(QStringLiteral("UPDATE letve00f SET LEFLIC = '3' WHERE LENRLV = 2002"));
    finestra->close();
    ProvaUi::attendi();
    ProvaUi::attendi(50);
    EXPECT_TRUE(conferma()->isVisible());
    EXPECT_EQ(colonna(7), (QStringList{"3", "0"}));
    EXPECT_EQ(messaggi.inAttesa(), 0);
}

// "&Giacenza" opens the held-goods window preset on the marked note and hides
// this one; closing it searches again with the same fields and shows the
// note's new delivery date.
TEST_F(Conferma, Giacenza)
{
    giacenza::RegistraGiacenza();
    cerca(QStringLiteral("01"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    ProvaUi::cliccaRiga(griglia(), 1);
    premi("cmdGiacenza");
    QPointer<giacenza::frmGiacenza> finestra = giacenza::libreriaGiacenza().finestra<giacenza::frmGiacenza>();
    ASSERT_TRUE(finestra);
    ProvaUi::apri(finestra);
    EXPECT_EQ(finestra->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 2001, 2025}));
    EXPECT_FALSE(conferma()->isVisible());

    conn.esegui(QStringLiteral("UPDATE letve00f SET LEDTCO = '2025-06-12' WHERE LENRLV = 2001"));
    finestra->close();
    ProvaUi::attendi();
    ProvaUi::attendi(50);
    EXPECT_TRUE(conferma()->isVisible());
    EXPECT_EQ(colonna(9), (QStringList{"", "12/06/2025"}));
    EXPECT_EQ(w<QLabel>("lblBordero")->text(), QStringLiteral("Borderò n.58 del 10/06/2025"));
    // The search again marks no row.
    premi("cmdGiacenza");
    EXPECT_TRUE(conferma()->isVisible());

    // A later hand-off makes a new object, which again brings the window back.
    ProvaUi::cliccaRiga(griglia(), 1);
    premi("cmdGiacenza");
    finestra = giacenza::libreriaGiacenza().finestra<giacenza::frmGiacenza>();
    ASSERT_TRUE(finestra);
    EXPECT_FALSE(conferma()->isVisible());
    finestra->close();
    ProvaUi::attendi();
    ProvaUi::attendi(50);
    EXPECT_TRUE(conferma()->isVisible());
}

// "&Seleziona" hands the note to the shipments library's change window, client
// code first and branch last, with the logged-in user's name; its end brings
// this window back.
TEST_F(Conferma, Seleziona)
{
    spedizioni::RegistraSpedizioni();
    classe->setNomeSessione(QStringLiteral("MARIO"));
    cerca(QStringLiteral("02"), QStringLiteral("58"), QStringLiteral("10/06/2025"));
    ProvaUi::cliccaRiga(griglia(), 0);
    premi("cmdSelezione");
    QPointer<spedizioni::frmRicVarBoll> finestra =
        spedizioni::libreriaSpedizioni().finestra<spedizioni::frmRicVarBoll>();
    ASSERT_TRUE(finestra);
    ProvaUi::apri(finestra);
    EXPECT_EQ(finestra->CodiceCliente(), QStringLiteral("7"));
    EXPECT_EQ(finestra->NumLdv(), QStringLiteral("2003"));
    EXPECT_EQ(finestra->dataLdv(), QStringLiteral("10/06/2025"));
    EXPECT_EQ(finestra->Filiale(), QStringLiteral("02"));
    EXPECT_TRUE(finestra->ChiamataEsterna());
    EXPECT_EQ(spedizioni::libreriaSpedizioni().contesto().NomeSessione, QStringLiteral("MARIO"));
    EXPECT_FALSE(conferma()->isVisible());

    finestra->close();
    ProvaUi::attendi();
    ProvaUi::attendi(50);
    EXPECT_TRUE(conferma()->isVisible());
    EXPECT_EQ(colonna(0), (QStringList{"2003"}));
}

// "&Esci" closes the window and the library class reports its end.
TEST_F(Conferma, Esci)
{
    premi("cmdExit");
    ProvaUi::attendi();
    EXPECT_EQ(conferma(), nullptr);
    EXPECT_EQ(fine->count(), 1);
}
