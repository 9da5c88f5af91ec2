#include "AiutiProve.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ui/ListeRecordset.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ModuloPrincipale;

namespace {

// Notes as the waiting-notes window lists them.
Recordset note(int quante)
{
    std::vector<std::vector<Valore>> righe;
    for (int i = 1; i <= quante; ++i)
        righe.push_back({Valore(1000 + i), Valore(QStringLiteral("DEST %1").arg(i)), Valore(Decimale(10 * i)),
                         Valore(QDate(2024, 3, i))});
    return Recordset({QStringLiteral("Num_Ldv"), QStringLiteral("Destinatario"), QStringLiteral("Peso"),
                      QStringLiteral("Data_Emissione")},
                     std::move(righe));
}

QTreeWidget *listaCon(QStringList intestazioni)
{
    auto *l = new QTreeWidget;
    l->setColumnCount(int(intestazioni.size()));
    l->setHeaderLabels(intestazioni);
    return l;
}

QStringList riga(QTreeWidget *l, int i)
{
    QStringList t;
    for (int c = 0; c < l->columnCount(); ++c)
        t << l->topLevelItem(i)->text(c);
    return t;
}

// Each header names the field of its column; rows come in recordset order.
TEST(ListeRecordset, RiempiListaDaCampi)
{
    std::unique_ptr<QTreeWidget> l(listaCon({QStringLiteral("Num_Ldv"), QStringLiteral("Destinatario")}));
    Recordset rs = note(3);
    ListeRecordset::RiempiListaDaCampi(l.get(), rs, 0);
    ASSERT_EQ(l->topLevelItemCount(), 3);
    EXPECT_EQ(riga(l.get(), 0), QStringList({QStringLiteral("1001"), QStringLiteral("DEST 1")}));
    EXPECT_EQ(riga(l.get(), 2), QStringList({QStringLiteral("1003"), QStringLiteral("DEST 3")}));
    // Existing items stay: a second fill appends.
    ListeRecordset::RiempiListaDaCampi(l.get(), rs, 0);
    EXPECT_EQ(l->topLevelItemCount(), 6);
}

// A cap above zero limits the rows; zero means all.
TEST(ListeRecordset, LimiteRighe)
{
    const std::pair<long, int> casi[] = {{2, 2}, {0, 5}, {7, 5}, {-1, 5}};
    for (auto [cap, attese] : casi) {
        QTableWidget t(0, 1);
        t.setHorizontalHeaderLabels({QStringLiteral("Destinatario")});
        Recordset rs = note(5);
        ListeRecordset::RiempiListaDaCampi(&t, rs, cap);
        EXPECT_EQ(t.rowCount(), attese) << cap;
    }
}

// NULL gives an empty cell; dates and decimals show in the Italian way.
TEST(ListeRecordset, NulliDateEDecimali)
{
    Recordset rs({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                 {{Valore(), Valore(QDate(2024, 3, 15)), Valore(*Decimale::daTesto(u"1234.5"))}});
    std::unique_ptr<QTreeWidget> l(listaCon({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    ListeRecordset::RiempiListaDaCampi(l.get(), rs, 0);
    EXPECT_EQ(riga(l.get(), 0), QStringList({QString(), QStringLiteral("15/03/2024"), QStringLiteral("1234,5")}));
}

// A list without columns stays as it is, even for an empty recordset.
TEST(ListeRecordset, SenzaColonne)
{
    QTableWidget t;
    Recordset rs = note(2);
    ListeRecordset::RiempiListaDaCampi(&t, rs, 0);
    EXPECT_EQ(t.rowCount(), 0);
    QTreeWidget l;
    l.setColumnCount(0);
    Recordset vuoto;
    ListeRecordset::RiempiListaDaCampi(&l, vuoto, 0);
    EXPECT_EQ(l.topLevelItemCount(), 0);
}

// Errors reach the caller: an empty recordset (3021), a header naming no field (3265).
TEST(ListeRecordset, Errori)
{
    std::unique_ptr<QTreeWidget> l(listaCon({QStringLiteral("Num_Ldv")}));
    Recordset vuoto({QStringLiteral("Num_Ldv")}, {});
    try {
        ListeRecordset::RiempiListaDaCampi(l.get(), vuoto, 0);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    }
    std::unique_ptr<QTreeWidget> m(listaCon({QStringLiteral("Num_Ldv"), QStringLiteral("Mittente")}));
    Recordset rs = note(2);
    try {
        ListeRecordset::RiempiListaDaCampi(m.get(), rs, 0);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ElementoNonTrovato);
    }
}

// Fill and size: every column at least as wide as its widest text and its header.
TEST(ListeRecordset, RiempiEAdattaLista)
{
    QTableWidget t(0, 2);
    t.setHorizontalHeaderLabels({QStringLiteral("Num_Ldv"), QStringLiteral("Destinatario")});
    Recordset rs({QStringLiteral("Num_Ldv"), QStringLiteral("Destinatario")},
                 {{Valore(1), Valore(QStringLiteral("SUPERMERCATI ESPOSITO SRL - FILIALE DI ROMA EST"))}});
    ListeRecordset::RiempiEAdattaLista(rs, &t);
    const QFontMetrics fm = t.fontMetrics();
    EXPECT_GT(t.columnWidth(1), fm.horizontalAdvance(QStringLiteral("SUPERMERCATI ESPOSITO SRL - FILIALE DI ROMA EST")));
    EXPECT_GT(t.columnWidth(0), fm.horizontalAdvance(QStringLiteral("Num_Ldv")));
}

// Rows and weights are added to the caller's totals; the row reaching the cap adds no weight.
TEST(ModuloPrincipaleListe, RiempiListaDaRecordset)
{
    std::unique_ptr<QTreeWidget> l(listaCon({QStringLiteral("Num_Ldv"), QStringLiteral("Peso")}));
    Recordset rs = note(3);
    qint16 righe = 2;
    Decimale peso(5);
    RiempiListaDaRecordset(l.get(), rs, righe, peso);
    EXPECT_EQ(righe, 5);
    EXPECT_EQ(peso, Decimale(65));
    EXPECT_EQ(riga(l.get(), 1), QStringList({QStringLiteral("1002"), QStringLiteral("20")}));

    QTableWidget t(0, 1);
    t.setHorizontalHeaderLabels({QStringLiteral("Num_Ldv")});
    righe = 0;
    peso = Decimale();
    RiempiListaDaRecordset(&t, rs, righe, peso, 2);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(righe, 2);
    EXPECT_EQ(peso, Decimale(10));

    Recordset vuoto(rs.nomiCampi(), {});
    RiempiListaDaRecordset(&t, vuoto, righe, peso);
    EXPECT_EQ(righe, 2);
}

// Column widths follow the texts, headers only when asked; a list without rows is untouched.
TEST(ModuloPrincipaleListe, AdattaColonneLista)
{
    std::unique_ptr<QTreeWidget> l(listaCon({QStringLiteral("Intestazione molto lunga della colonna"), QStringLiteral("B")}));
    l->setColumnWidth(0, 40);
    AdattaColonneLista(l.get(), true);
    EXPECT_EQ(l->columnWidth(0), 40);

    l->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("x"), QStringLiteral("testo della riga")}));
    const QFontMetrics fm = l->fontMetrics();
    AdattaColonneLista(l.get(), false);
    EXPECT_LT(l->columnWidth(0), fm.horizontalAdvance(QStringLiteral("Intestazione molto lunga della colonna")));
    EXPECT_GT(l->columnWidth(1), fm.horizontalAdvance(QStringLiteral("testo della riga")));
    AdattaColonneLista(l.get(), true);
    EXPECT_GT(l->columnWidth(0), fm.horizontalAdvance(QStringLiteral("Intestazione molto lunga della colonna")));
}

struct NaturaMerceTest : ::testing::Test {
    QTemporaryDir cartella;
    ContestoLibreria contesto;
    QComboBox box;
    MessaggiAttesi messaggi;

    void SetUp() override
    {
        contesto.PercorsoFileIni = cartella.filePath(QStringLiteral("imp"));
        box.setEditable(true);
    }
    QByteArray contenuto() const
    {
        QFile f(contesto.percorsoListbox());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void scrivi(const QByteArray &dati) const
    {
        QFile f(contesto.percorsoListbox());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
};

// Saving into a missing file creates it with "VEDI DDT" and the new value in upper case.
TEST_F(NaturaMerceTest, SalvaCreaIlFile)
{
    box.setEditText(QStringLiteral("pallets"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(contenuto(), QByteArray("VEDI DDT\r\nPALLETS\r\n"));
    EXPECT_EQ(box.currentText(), QStringLiteral("pallets"));
    EXPECT_EQ(box.count(), 0);
}

// A value already present (compared in upper case) writes nothing; a new one is appended.
TEST_F(NaturaMerceTest, SalvaSoloValoriNuovi)
{
    scrivi("VEDI DDT\r\nPallets\r\n");
    box.setEditText(QStringLiteral("vedi ddt"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(contenuto(), QByteArray("VEDI DDT\r\nPallets\r\n"));
    box.setEditText(QStringLiteral("pallets"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(contenuto(), QByteArray("VEDI DDT\r\nPallets\r\nPALLETS\r\n"));
    box.setEditText(QStringLiteral("Città"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(contenuto(), QByteArray("VEDI DDT\r\nPallets\r\nPALLETS\r\nCITT\xc3\x80\r\n"));
}

// An empty box stores nothing.
TEST_F(NaturaMerceTest, TestoVuotoNonSalvato)
{
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_FALSE(QFile::exists(contesto.percorsoListbox()));
}

// Loading fills the box in file order and keeps the text shown; a missing file changes nothing.
TEST_F(NaturaMerceTest, Carica)
{
    box.addItem(QStringLiteral("PRIMA"));
    box.setEditText(QStringLiteral("scritto"));
    CaricaListaCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("scritto"));

    scrivi("VEDI DDT\r\nPALLETS\r\nCASSE\r\n");
    CaricaListaCombo(&box, contesto, QStringLiteral("Spedizioni"));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QStringLiteral("VEDI DDT"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("CASSE"));
    EXPECT_EQ(box.currentText(), QStringLiteral("scritto"));
}

// A file written by the old programs in the Windows code page still loads.
TEST_F(NaturaMerceTest, FileInCodificaWindows)
{
    scrivi("VEDI DDT\r\nCITT\xc0\r\n");
    CaricaListaCombo(&box, contesto, QStringLiteral("Spedizioni"));
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), QStringLiteral("CITTÀ"));
}

// "€" and "’" of a legacy file are read as Windows-1252 (not as control characters)
// and the next save writes the whole file in UTF-8 with them intact.
TEST_F(NaturaMerceTest, FileWindowsRiscrittoInUtf8)
{
    scrivi("VEDI DDT\r\nMERCE DA 10\x80\r\nDELL\x92ISOLA\r\n");
    CaricaListaCombo(&box, contesto, QStringLiteral("Spedizioni"));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), QStringLiteral("MERCE DA 10€"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("DELL’ISOLA"));

    box.setEditText(QStringLiteral("dell’isola"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(contenuto(), QByteArray("VEDI DDT\r\nMERCE DA 10\x80\r\nDELL\x92ISOLA\r\n"));
    box.setEditText(QStringLiteral("casse"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(QString::fromUtf8(contenuto()), QStringLiteral("VEDI DDT\r\nMERCE DA 10€\r\nDELL’ISOLA\r\nCASSE\r\n"));
}

// A file that cannot be read or written gives the two messages, with their icons and title, and a line each in the
// error log telling what failed on which file.
TEST_F(NaturaMerceTest, Errori)
{
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("listbox.dat")));
    RigheNuoveDelRegistro registro;
    messaggi.attendi(QStringLiteral("Impossibile caricare i dati nel controllo Natura merce"));
    CaricaListaCombo(&box, contesto, QStringLiteral("Spedizioni"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));

    box.setEditText(QStringLiteral("casse"));
    messaggi.attendi(QStringLiteral("Impossibile aggiungere il valore nella lista del controllo Natura merce"));
    SalvaVoceCombo(&box, contesto, QStringLiteral("Giacenza"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Giacenza"));

    const QStringList righe = registro.righe();
    ASSERT_EQ(righe.size(), 2);
    for (const QString &riga : righe)
        EXPECT_TRUE(riga.contains(QStringLiteral("listbox.dat: errore 75"))) << riga.toStdString();
}

} // namespace
