#include "aiuto_boll.h"
#include "fogli/frmRicercaSpedizioni.h"
#include "ritiri/frmLdvDaStampare.h"

#include "ProvaFinestre.h"
#include "ui/CampoData.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_boll::Ditta;
using ProvaUi::controllo;

namespace {

// Client 1's notes of 16/12/2026: three of the logged-in user, one of another user,
// one of another branch and one of another day.
struct NoteDelGiorno {
    Ditta ditta;
    NoteDelGiorno()
    {
        const QDate giorno(2026, 12, 16);
        ditta.ldvSalvata(QStringLiteral("01"), 100, 2026, 1, giorno);
        ditta.ldvSalvata(QStringLiteral("01"), 9, 2026, 1, giorno);
        ditta.ldvSalvata(QStringLiteral("01"), 10, 2026, 1, giorno);
        ditta.ldvSalvata(QStringLiteral("01"), 11, 2026, 1, giorno, QStringLiteral("LUCIA"));
        ditta.ldvSalvata(QStringLiteral("02"), 12, 2026, 1, giorno);
        ditta.ldvSalvata(QStringLiteral("01"), 5, 2026, 1, QDate(2026, 12, 3));
    }

    std::unique_ptr<frmRicercaSpedizioni> apri(const QString &data = QStringLiteral("16/12/2026"),
                                                const QString &filiale = QStringLiteral("01"))
    {
        auto f = std::make_unique<frmRicercaSpedizioni>(ditta.contesto);
        f->setNomeTabella(QStringLiteral("LETVE00F"));
        f->setCodiceCliente(QStringLiteral("1"));
        f->setDataLavoro(data);
        f->setFiliale(filiale);
        f->setRagioneSocialeCliente(QStringLiteral("BIANCHI LOGISTICA SPA"));
        ProvaUi::apri(f.get());
        return f;
    }
};

QStringList numeri(frmRicercaSpedizioni &f)
{
    auto *griglia = controllo<QTableView>(&f, QStringLiteral("Griglia"));
    QStringList n;
    for (int r = 0; r < griglia->model()->rowCount(); ++r)
        n << griglia->model()->index(r, 0).data().toString();
    return n;
}

} // namespace

// The opening list: the client's notes of the working date entered by the logged-in user, of this branch, by number.
TEST(BollRicercaSpedizioni, ElencoDelGiornoPerNumero)
{
    NoteDelGiorno note;
    auto f = note.apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ricerca spedizioni per cliente e per data"));
    EXPECT_EQ(controllo<QLabel>(f.get(), QStringLiteral("lblCliente"))->text(), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(numeri(*f), QStringList({"9", "10", "100"}));
    auto *griglia = controllo<QTableView>(f.get(), QStringLiteral("Griglia"));
    QStringList intestazioni;
    for (int c = 0; c < 5; ++c)
        intestazioni << griglia->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni, QStringList({"Numero_LDV", "Destinatario", "Data_LDV", "Data_Consegna", "Riconsegna"}));
    EXPECT_EQ(griglia->model()->index(0, 2).data().toString(), QStringLiteral("16/12/2026"));
    EXPECT_TRUE(controllo<QPushButton>(f.get(), QStringLiteral("cmdSeleziona"))->isVisible());
    EXPECT_FALSE(controllo<QPushButton>(f.get(), QStringLiteral("cmdEsci"))->isVisible());
}

// The five columns show side by side, each as wide as its heading and its values, with no sideways scrolling.
TEST(BollRicercaSpedizioni, CinqueColonneInVista)
{
    NoteDelGiorno note;
    note.ditta.ldvSalvata(QStringLiteral("01"), 101, 2026, 1, QDate(2026, 12, 16), QStringLiteral("MARIO"),
                          QStringLiteral("SUPERMERCATI RIUNITI ESPOSITO E FIGLI"));
    auto f = note.apri();
    auto *griglia = controllo<QTableView>(f.get(), QStringLiteral("Griglia"));
    ASSERT_EQ(griglia->model()->rowCount(), 4);
    QApplication::processEvents();
    const int vista = griglia->viewport()->width();
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(griglia->isColumnHidden(c));
        EXPECT_LE(griglia->columnViewportPosition(c) + griglia->columnWidth(c), vista);
        EXPECT_GE(griglia->columnWidth(c), griglia->horizontalHeader()->sectionSizeHint(c));
        for (int r = 0; r < griglia->model()->rowCount(); ++r) {
            const QString testo = griglia->model()->index(r, c).data().toString();
            EXPECT_LT(griglia->fontMetrics().horizontalAdvance(testo), griglia->columnWidth(c)) << testo.toStdString();
        }
    }
    EXPECT_EQ(griglia->horizontalScrollBar()->maximum(), 0);
}

// Without a branch the notes of every branch are listed.
TEST(BollRicercaSpedizioni, SenzaFiliale)
{
    NoteDelGiorno note;
    auto f = note.apri(QStringLiteral("16/12/2026"), QString());
    EXPECT_EQ(numeri(*f), QStringList({"9", "10", "12", "100"}));
}

// No note on the working date: only Esci, and the message with the working date as passed.
TEST(BollRicercaSpedizioni, NessunaNota)
{
    NoteDelGiorno note;
    auto f = note.apri(QStringLiteral("15/12/2026"));
    EXPECT_TRUE(numeri(*f).isEmpty());
    EXPECT_FALSE(controllo<QPushButton>(f.get(), QStringLiteral("cmdSeleziona"))->isVisible());
    EXPECT_TRUE(controllo<QPushButton>(f.get(), QStringLiteral("cmdEsci"))->isVisible());
    EXPECT_EQ(controllo<QLabel>(f.get(), QStringLiteral("lblRisposta"))->text(),
              QStringLiteral("Non ci sono spedizioni per il cliente selezionato in data:15/12/2026"));

    // From a start date on; when none, the message still shows the working date.
    auto *inizio = controllo<QWidget>(f.get(), QStringLiteral("txtDataInizio"));
    ProvaUi::fuoco(inizio);
    ProvaUi::digita(QStringLiteral("01122026"));
    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdVisualizza")));
    EXPECT_EQ(numeri(*f), QStringList({"5", "9", "10", "100"}));
    EXPECT_TRUE(controllo<QPushButton>(f.get(), QStringLiteral("cmdSeleziona"))->isVisible());

    ProvaUi::sostituisci(QStringLiteral("01012027"), inizio);
    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdVisualizza")));
    EXPECT_TRUE(numeri(*f).isEmpty());
    EXPECT_EQ(controllo<QLabel>(f.get(), QStringLiteral("lblRisposta"))->text(),
              QStringLiteral("Non ci sono spedizioni per il cliente selezionato in data:15/12/2026"));

    // A start date that is no date does nothing.
    ProvaUi::sostituisci(QStringLiteral("3102"), inizio);
    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdVisualizza")));
    EXPECT_TRUE(numeri(*f).isEmpty());

    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdEsci")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->NumLetVett().isEmpty());
}

// "Data Inizio" clicked in its middle with the mouse takes the typed date from its first digit.
TEST(BollRicercaSpedizioni, DataInizioCliccataEDigitata)
{
    NoteDelGiorno note;
    auto f = note.apri(QStringLiteral("15/12/2026"));
    auto *inizio = controllo<CampoData>(f.get(), QStringLiteral("txtDataInizio"));
    ProvaUi::cliccaDallaFinestra(inizio);
    ASSERT_TRUE(inizio->hasFocus());
    QTest::keyClicks(inizio, QStringLiteral("01122026"));
    EXPECT_EQ(inizio->testo(), QStringLiteral("01/12/2026"));
    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdVisualizza")));
    EXPECT_EQ(numeri(*f), QStringList({"5", "9", "10", "100"}));
}

// Seleziona hands back number and year of the current row; reading the number empties it.
TEST(BollRicercaSpedizioni, SelezionaRestituisceNumeroEAnno)
{
    NoteDelGiorno note;
    auto f = note.apri();
    auto *griglia = controllo<QTableView>(f.get(), QStringLiteral("Griglia"));
    griglia->selectRow(1);
    ProvaUi::clicca(controllo<QPushButton>(f.get(), QStringLiteral("cmdSeleziona")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->NumLetVett(), QStringLiteral("10"));
    EXPECT_EQ(f->AnnoLdv(), 2026);
    EXPECT_EQ(f->FilialeLdv(), QStringLiteral("01"));
    EXPECT_TRUE(f->NumLetVett().isEmpty());
    EXPECT_EQ(f->AnnoLdv(), 2026);
}

// The close box does not close the dialog.
TEST(BollRicercaSpedizioni, ChiusuraRifiutata)
{
    NoteDelGiorno note;
    auto f = note.apri();
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    ProvaUi::premi(Qt::Key_Escape);  // Esc only while Esci is shown
    EXPECT_TRUE(f->isVisible());
}

// The waiting-notes dialog lists the rows with their eleven columns and records the choice.
TEST(BollDaStampare, ElencoEScelta)
{
    Ditta ditta;
    ditta.ldvSalvata(QStringLiteral("01"), 1, 2026, 1, QDate(2026, 1, 5));
    ditta.ldvSalvata(QStringLiteral("01"), 2, 2026, 2, QDate(2026, 1, 5));
    ditta.conn->esegui(QStringLiteral("CREATE TABLE PROVABOLLLDV AS SELECT * FROM letve00f"));
    const Recordset elenco = ditta.conn->interroga(
        QStringLiteral("SELECT w.lerife AS Rif_Mitt, w.lerifd AS Data_Rif_Mitt, c.RagioneSociale AS Cliente, "
                       "w.ledest AS Destinatario, w.lelocd AS `Località_Dest`, w.lecoll AS Colli, w.lepeso AS Peso, "
                       "w.levolu AS Volume, w.lecaap AS Capi_App, w.lecadi AS Capi_Dist, w.lepaia AS Paia "
                       "FROM PROVABOLLLDV w INNER JOIN clien c ON w.lecodi = c.codice ORDER BY w.lenrlv"));

    frmLdvDaStampare d;
    d.setElencoSpedizioni(elenco);
    ProvaUi::apri(&d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Elenco LDV da Stampare"));
    auto *lista = controllo<QTreeWidget>(&d, QStringLiteral("ListaFoglio"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->columnCount(), 11);
    EXPECT_EQ(lista->headerItem()->text(4), QStringLiteral("Località_Dest"));
    EXPECT_EQ(lista->topLevelItem(1)->text(2), QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(lista->topLevelItem(0)->text(6), QStringLiteral("120,5"));

    // Closed by its close box on the first showing: the choice is "drop".
    d.close();
    EXPECT_FALSE(frmLdvDaStampare::EseguiStampa());

    ProvaUi::apri(&d);
    ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdStampa")));
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(frmLdvDaStampare::EseguiStampa());

    // Closed without a button: the previous choice stands.
    ProvaUi::apri(&d);
    d.close();
    EXPECT_TRUE(frmLdvDaStampare::EseguiStampa());

    ProvaUi::apri(&d);
    ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdElimina")));
    EXPECT_FALSE(frmLdvDaStampare::EseguiStampa());
}

} // namespace spedizioni
