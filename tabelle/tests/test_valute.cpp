#include "CTabelleRedizovov.h"
#include "DittaDiProva.h"
#include "ErroriCampo.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "frmTabellaValute.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

class Valute : public ::testing::Test
{
protected:
    void SetUp() override { classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase); }

    frmTabellaValute *mostra()
    {
        classe.MostraTabellaValute();
        auto *f = libreriaTabelle().finestra<frmTabellaValute>();
        apri(f);
        return f;
    }
    static QTableView *griglia(QWidget *f) { return controllo<QTableView>(f, QStringLiteral("DataGrid1")); }
    static QPushButton *pulsante(QWidget *f, const char *nome) { return controllo<QPushButton>(f, QString::fromLatin1(nome)); }
    static QString cella(QWidget *f, int riga, int colonna)
    {
        return griglia(f)->model()->index(riga, colonna).data().toString();
    }
    // A cell typed as the clerk does: the editor opened on it, the text typed, Enter.
    static void scriviCella(QWidget *f, int riga, int colonna, const QString &testo)
    {
        QTableView *g = griglia(f);
        const QModelIndex i = g->model()->index(riga, colonna);
        g->setFocus();
        g->setCurrentIndex(i);
        g->edit(i);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        sostituisci(testo, editor);
        premi(Qt::Key_Return, Qt::NoModifier, editor);
    }
    int righeDi(const QString &riga)
    {
        for (int i = 0; i < griglia(f)->model()->rowCount(); ++i)
            if (cella(f, i, 0) == riga)
                return i;
        return -1;
    }
    qint64 quante() { return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM valute")).intero(); }

    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    CTabelleRedizovov classe;
    frmTabellaValute *f = nullptr;
};

// The grid shows the three columns under their headings; a code taken already gives the duplicate
// message and keeps the row on screen as typed; a rate that is not a number names the column and
// stores nothing; a good row is stored with its rate read exactly; Elimina removes it at once.
TEST_F(Valute, SalvaDuplicatoEdElimina)
{
    f = mostra();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella Valute..."));
    QTableView *g = griglia(f);
    ASSERT_EQ(g->model()->columnCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(),
                  (QStringList{"Codice", "Descrizione", "Cambio"}).at(c));
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(pulsante(f, "cmdInserisci")->text(), QStringLiteral("Inserisci"));
    EXPECT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Salva"));

    clicca(pulsante(f, "cmdInserisci"));
    ASSERT_EQ(g->model()->rowCount(), 4);
    EXPECT_EQ(g->currentIndex().row(), 3);
    scriviCella(f, 3, 0, QStringLiteral("CHF"));
    scriviCella(f, 3, 1, QStringLiteral("FRANCO"));
    scriviCella(f, 3, 2, QStringLiteral("1,25"));
    messaggi.attendi(ErroriCampo::IndiceDuplicato);
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Tabelle"));
    ASSERT_EQ(g->model()->rowCount(), 4);
    EXPECT_EQ(cella(f, 3, 0), QStringLiteral("CHF"));
    EXPECT_EQ(cella(f, 3, 1), QStringLiteral("FRANCO"));
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT Descrizione FROM valute WHERE Codice = 'CHF'")).testo(),
              QStringLiteral("FRANCO SVIZZERO"));

    scriviCella(f, 3, 0, QStringLiteral("GBP"));
    scriviCella(f, 3, 2, QStringLiteral("uno"));
    messaggi.rispondi();
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Cambio"))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(quante(), 3);

    scriviCella(f, 3, 2, QStringLiteral("0,857321"));
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_EQ(quante(), 4);
    const Recordset r =
        ditta.conn->interroga(QStringLiteral("SELECT Descrizione, Cambio FROM valute WHERE Codice = 'GBP'"));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("Descrizione")].testo(), QStringLiteral("FRANCO"));
    EXPECT_EQ(r[QStringLiteral("Cambio")].decimale(), Decimale::daTestoItaliano(u"0,857321").value());
    // Read again: the stored rows in the database's order.
    ASSERT_EQ(g->model()->rowCount(), 4);

    const int gbp = righeDi(QStringLiteral("GBP"));
    ASSERT_GE(gbp, 0);
    g->setCurrentIndex(g->model()->index(gbp, 1));
    clicca(pulsante(f, "cmdElimina"));
    EXPECT_EQ(quante(), 3);
    EXPECT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(righeDi(QStringLiteral("GBP")), -1);
    EXPECT_EQ(messaggi.conteggio(), 2);
}

// A rate changed in a cell and another row picked writes the row left; closing right after
// Inserisci, with a code typed, writes nothing and raises Uscita.
TEST_F(Valute, CambioRigaEChiusura)
{
    f = mostra();
    const int usd = righeDi(QStringLiteral("USD"));
    ASSERT_GE(usd, 0);
    scriviCella(f, usd, 2, QStringLiteral("1,1"));
    griglia(f)->setCurrentIndex(griglia(f)->model()->index(righeDi(QStringLiteral("EUR")), 0));
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT Cambio FROM valute WHERE Codice = 'USD'")).decimale(),
              Decimale::daTestoItaliano(u"1,1").value());

    clicca(pulsante(f, "cmdInserisci"));
    scriviCella(f, 3, 0, QStringLiteral("JPY"));
    QSignalSpy uscita(f, &frmTabellaValute::Uscita);
    clicca(pulsante(f, "cmdEsci"));
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_EQ(quante(), 3);
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM valute WHERE Codice = 'JPY'")).intero(), 0);
}

} // namespace

} // namespace tabelle
