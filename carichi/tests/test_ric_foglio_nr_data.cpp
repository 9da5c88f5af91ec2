// The search by branch, number and date: its listing, its filter and its OK.

#include "aiuto_finestre_carichi.h"

#include "ui/CampoData.h"
#include "ui/ModelloRecordset.h"

using namespace carichi;
using namespace aiuto_carichi;

namespace {

struct RicercaNrData : FinestreCarichi {
    void SetUp() override
    {
        FinestreCarichi::SetUp();
        creaFoglio(conn, 11, QDate(2025, 2, 3), {{31, QStringLiteral("MIP")}},
                   {{511, QStringLiteral("BLU SRL"), QString(), QStringLiteral("5")}});
        creaFoglio(conn, 13, QDate(2025, 2, 5), {{31, QStringLiteral("MIP")}},
                   {{531, QStringLiteral("BIANCHI SNC"), QString(), QStringLiteral("5")}});
        conn.esegui(QStringLiteral("UPDATE movfviaggio SET LEFILI = '02' WHERE LENRLV = 531"));
        classe->RicercaXNrDataFViaggio();
        ProvaUi::apri(ricerca());
    }
    QTableView *griglia() const { return c<QTableView>(ricerca(), "Griglia"); }
    // The sheet number of each listed row.
    QStringList numeri() const
    {
        QStringList n;
        auto *m = static_cast<ModelloRecordset *>(griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r)
            n << m->valore(r, QStringLiteral("NBord")).testo();
        return n;
    }
};

} // namespace

// Opened, it lists every movement of every sheet, newest sheet first and, on
// one date, higher number first, under the headings of the grid.
TEST_F(RicercaNrData, ElencoIniziale)
{
    EXPECT_EQ(ricerca()->windowTitle(), QStringLiteral("Ricerca per Nr. e data F. Viaggio"));
    EXPECT_EQ(numeri(), (QStringList{"13", "12", "12", "12", "11"}));
    QStringList intestazioni;
    for (int c = 0; c < griglia()->model()->columnCount(); ++c)
        intestazioni << griglia()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni, (QStringList{"IdBorderau", "Num.", "Data", "Targa Motrice", "Targa Rimorchio", "Carico",
                                         "Scarico", "Prov."}));
}

// Each field that holds a value narrows the list; a number field holding
// letters is left out.
TEST_F(RicercaNrData, Filtri)
{
    struct Caso {
        QString filiale, numero, data;
        QStringList attesi;
    };
    const Caso casi[] = {
        {{}, {}, {}, {"13", "12", "12", "12", "11"}},
        {"01", "12", {}, {"12", "12", "12"}},
        {"01", "1a", {}, {"12", "12", "12", "11"}},
        {{}, {}, "03/02/2025", {"12", "12", "12", "11"}},
        {{}, "11", "03/02/2025", {"11"}},
        {"02", {}, {}, {"13"}},
        {"03", {}, {}, {}},
    };
    for (const Caso &k : casi) {
        c<QLineEdit>(ricerca(), "txtFiliale")->setText(k.filiale);
        c<QLineEdit>(ricerca(), "txtNrFoglio")->setText(k.numero);
        c<CampoData>(ricerca(), "txtDataDa")->impostaTesto(k.data);
        clicca(ricerca(), "cmdFiltra");
        EXPECT_EQ(numeri(), k.attesi) << k.filiale.toStdString() << "/" << k.numero.toStdString() << "/"
                                      << k.data.toStdString();
    }
}

// OK before any row has been current opens nothing and the search stays.
TEST_F(RicercaNrData, OkSenzaRigaNonApre)
{
    clicca(ricerca(), "cmdOK");
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(ricerca()->isVisible());
    clicca(ricerca(), "cmdAnnulla");
    ProvaUi::attendi();
    EXPECT_EQ(ricerca(), nullptr);
    EXPECT_EQ(fine->count(), 1);
}

// A date box left with a date that does not exist says so and keeps the focus.
TEST_F(RicercaNrData, DataNonValida)
{
    auto *data = c<CampoData>(ricerca(), "txtDataDa");
    ProvaUi::fuoco(data);
    ProvaUi::digita(QStringLiteral("31022025"), data);
    messaggi.attendi(frmRicFoglioNrData::TestoDataNonValida);
    ProvaUi::fuoco(c<QWidget>(ricerca(), "txtFiliale"));
    EXPECT_TRUE(data->hasFocus());
}
