#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "Sistema.h"
#include "ui/CTextBoxNum.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/frmCalendario.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ProvaUi;

namespace {

// The caller's way: current working date in, the chosen date out, kept when none.
QDate chiediData(frmCalendario &calendario, QDate dataLavoro)
{
    calendario.setDataAttuale(dataLavoro);
    Dialoghi::esegui(calendario);
    const QDate scelta = calendario.DataAttuale();
    return scelta.isValid() ? scelta : dataLavoro;
}

// Clicks the cell of the given day of the month shown.
void cliccaGiorno(QDialog &d, int giorno)
{
    auto *vista = d.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(vista, nullptr);
    for (int r = 1; r < vista->model()->rowCount(); ++r)
        for (int c = 0; c < vista->model()->columnCount(); ++c) {
            const QModelIndex i = vista->model()->index(r, c);
            if (i.data().toString() == QString::number(giorno)) {
                cliccaDallaFinestra(vista->viewport(), vista->visualRect(i).center());
                return;
            }
        }
    FAIL() << "giorno non trovato: " << giorno;
}

struct CalendarioTest : ::testing::Test {
    DialoghiAttesi dialoghi;
    void SetUp() override { Sistema::impostaOggi(QDate(2024, 6, 10)); }
    void TearDown() override { Sistema::impostaOggi(std::nullopt); }
};

// A click on a day chooses it and closes the picker.
TEST_F(CalendarioTest, SceltaConUnClic)
{
    frmCalendario cal;
    dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Calendario"));
        EXPECT_EQ(controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->selectedDate(), QDate(2024, 3, 15));
        cliccaGiorno(d, 20);
    });
    EXPECT_EQ(chiediData(cal, QDate(2024, 3, 15)), QDate(2024, 3, 20));
}

// Cancel keeps the caller's date, also after an earlier opening chose another one.
TEST_F(CalendarioTest, AnnullaTieneLaDataDelChiamante)
{
    frmCalendario cal;
    dialoghi.gestisci([](QDialog &d) { cliccaGiorno(d, 22); });
    EXPECT_EQ(chiediData(cal, QDate(2024, 3, 15)), QDate(2024, 3, 22));
    dialoghi.gestisci([](QDialog &d) { clicca(controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla"))); });
    EXPECT_EQ(chiediData(cal, QDate(2024, 3, 15)), QDate(2024, 3, 15));
    EXPECT_FALSE(cal.DataAttuale().isValid());
}

// "&Resetta" gives today's date.
TEST_F(CalendarioTest, ResettaDaOggi)
{
    frmCalendario cal;
    dialoghi.gestisci([](QDialog &d) {
        auto *reset = controllo<QPushButton>(&d, QStringLiteral("cmdReset"));
        EXPECT_EQ(reset->text(), QStringLiteral("&Resetta"));
        clicca(reset);
    });
    EXPECT_EQ(chiediData(cal, QDate(2024, 3, 15)), QDate(2024, 6, 10));
}

// Enter on the selected day chooses it; arrows only move; Esc does nothing.
TEST_F(CalendarioTest, Tastiera)
{
    frmCalendario cal;
    dialoghi.gestisci([](QDialog &d) {
        premi(Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        premi(Qt::Key_Right);
        EXPECT_TRUE(d.isVisible());
        premi(Qt::Key_Return);
    });
    EXPECT_EQ(chiediData(cal, QDate(2024, 3, 15)), QDate(2024, 3, 16));
}

// An invalid working date shows today.
TEST_F(CalendarioTest, DataNullaMostraOggi)
{
    frmCalendario cal;
    dialoghi.gestisci([](QDialog &d) {
        EXPECT_EQ(controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->selectedDate(), QDate(2024, 6, 10));
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla")));
    });
    cal.setDataAttuale(QDate());
    Dialoghi::esegui(cal);
    EXPECT_FALSE(cal.DataAttuale().isValid());
}

// Held-goods and bordereau pickers: no cancel button, "&Reset"; only the first stays on top.
TEST_F(CalendarioTest, VariantiDelleLibrerie)
{
    for (const auto &[opzioni, sopra] : {std::pair{OpzioniCalendario::Giacenza(), true},
                                        std::pair{OpzioniCalendario::Borderaux(), false},
                                        std::pair{OpzioniCalendario::Spedizioni(), true}}) {
        frmCalendario cal(opzioni);
        const bool conAnnulla = opzioni.conAnnulla;
        dialoghi.gestisci([&, sopra = sopra](QDialog &d) {
            EXPECT_EQ(trova<QPushButton>(&d, QStringLiteral("cmdAnnulla")) != nullptr, conAnnulla);
            EXPECT_EQ(bool(d.windowHandle()->flags() & Qt::WindowStaysOnTopHint), sopra);
            auto *reset = controllo<QPushButton>(&d, QStringLiteral("cmdReset"));
            EXPECT_EQ(reset->text(), conAnnulla ? QStringLiteral("&Resetta") : QStringLiteral("&Reset"));
            clicca(reset);
        });
        EXPECT_EQ(chiediData(cal, QDate(2024, 1, 1)), QDate(2024, 6, 10));
    }
}

struct CampoImporto : QWidget {
    CampoImporto()
    {
        auto *l = new QVBoxLayout(this);
        txtImporto = new QLineEdit(this);
        txtImporto->setObjectName(QStringLiteral("txtImporto"));
        txtAltro = new QLineEdit(this);
        txtAltro->setObjectName(QStringLiteral("txtAltro"));
        l->addWidget(txtImporto);
        l->addWidget(txtAltro);
        num = new CTextBoxNum(this);
        num->setTextBox(txtImporto);
    }
    QLineEdit *txtImporto, *txtAltro;
    CTextBoxNum *num;
};

// The key table: control keys and digits pass, the separator only with Decimali, all else is refused.
TEST(CTextBoxNum, TabellaDeiTasti)
{
    const std::tuple<QChar, bool, bool> casi[] = {
        {u'0', false, true},  {u'9', false, true},  {u'5', true, true},   {QChar(8), false, true},
        {QChar(13), false, true}, {QChar(9), false, true}, {u',', false, false}, {u',', true, true},
        {u'.', true, false},  {u'-', true, false},  {u'+', true, false},  {u'a', true, false},
        {u'€', true, false},  {u' ', true, false},  {u'e', true, false},
    };
    for (auto [c, decimali, ammesso] : casi)
        EXPECT_EQ(CTextBoxNum::tastoAmmesso(c, decimali), ammesso) << int(c.unicode()) << " " << decimali;
}

// Typing into the box: only what the table admits gets in.
TEST(CTextBoxNum, DigitazioneFiltrata)
{
    CampoImporto w;
    apri(&w);
    fuoco(w.txtImporto);
    digita(QStringLiteral("-12a,5€ 3"));
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("1253"));
    w.txtImporto->clear();
    w.num->Decimali = true;
    digita(QStringLiteral("-12,5.0"));
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("12,50"));
    premi(Qt::Key_Backspace);
    premi(Qt::Key_Left);
    premi(Qt::Key_Delete);
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("12,"));
}

// The cleaning on getting the focus.
TEST(CTextBoxNum, Pulizia)
{
    const std::pair<const char *, const char *> casi[] = {
        {"1.234,50", "1234,5"}, {"12,00", "12"}, {"100", "100"},   {"12,500", "12,5"}, {"12,000", "12"},
        {"0,00", "0"},          {"-3,10", "-3,1"}, {"€ 1.000", "1000"}, {"10,05", "10,05"}, {"", ""},
        {"1.000.000", "1000000"}, {",00", ""},
        // A point stands only between groups of three digits: otherwise the text stays for the check.
        {"1.5", "1.5"}, {"2.75", "2.75"}, {"12.345,67", "12345,67"}, {"1.500", "1500"},
        // No exponent, no thousands after a lone zero: dropping a letter would make 1,53 of 1,5e3.
        {"1,5e3", "1,5e3"}, {"1,5E-2", "1,5E-2"}, {"0.500", "0.500"}, {"0,500", "0,5"},
    };
    for (auto [prima, dopo] : casi)
        EXPECT_EQ(CTextBoxNum::pulisci(QString::fromUtf8(prima)), QString::fromUtf8(dopo)) << prima;
}

// The format "#,##0.00" and its relatives, on the clerk's decimal comma.
TEST(CTextBoxNum, Formato)
{
    const std::tuple<const char *, const char *, const char *> casi[] = {
        {"1234567,8", "#,##0.00", "1.234.567,80"}, {"1234,5", "#,##0.00", "1.234,50"}, {"0", "#,##0.00", "0,00"},
        {"2,345", "0.00", "2,35"},   {"-1234,5", "#,##0.00", "-1.234,50"}, {"1234,5", "#,##0", "1.235"},
        {"12,5", "0.000", "12,500"}, {"12,5", "#,##0.##", "12,5"},           {"12", "#,##0.##", "12"},
        {"abc", "#,##0.00", "abc"},  {"", "#,##0.00", ""},                   {"12,5", "dd/mm/yyyy", "12,5"},
        {"1.5", "#,##0.00", "1.5"},  {"1.500", "#,##0.00", "1.500,00"},
    };
    for (auto [testo, formato, atteso] : casi)
        EXPECT_EQ(CTextBoxNum::formatta(QString::fromUtf8(testo), QString::fromUtf8(formato)), QString::fromUtf8(atteso))
            << testo << " " << formato;
}

// On the box: tidied and selected on entry, formatted on leaving.
TEST(CTextBoxNum, FuocoEntrataEUscita)
{
    CampoImporto w;
    w.num->Formato = QStringLiteral("#,##0.00");
    w.num->Decimali = true;
    w.num->SelezionaTutto = true;
    apri(&w);
    fuoco(w.txtAltro);
    w.txtImporto->setText(QStringLiteral("12,500"));
    tabIndietro();
    ASSERT_TRUE(w.txtImporto->hasFocus());
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("12,5"));
    EXPECT_EQ(w.txtImporto->selectedText(), QStringLiteral("12,5"));
    sostituisci(QStringLiteral("1234567,8"));
    tab();
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("1.234.567,80"));

    // By a click as well: the text stays selected after the click.
    cliccaDallaFinestra(w.txtImporto);
    attendi();
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("1234567,8"));
    EXPECT_EQ(w.txtImporto->selectedText(), QStringLiteral("1234567,8"));
}

// Without SelezionaTutto nothing is selected by a click; without Formato the text is left as typed.
TEST(CTextBoxNum, SenzaOpzioni)
{
    CampoImporto w;
    apri(&w);
    fuoco(w.txtAltro);
    w.txtImporto->setText(QStringLiteral("12,000"));
    cliccaDallaFinestra(w.txtImporto);
    attendi();
    EXPECT_EQ(w.txtImporto->text(), QStringLiteral("12"));
    EXPECT_FALSE(w.txtImporto->hasSelectedText());
    digita(QStringLiteral("5"));
    fuoco(w.txtAltro);
    EXPECT_EQ(w.txtImporto->text().size(), 3);
}

// Limits raise ValoreFuoriLimiti when the focus is about to leave; Cancel keeps the focus.
TEST(CTextBoxNum, Limiti)
{
    CampoImporto w;
    w.num->Decimali = true;
    w.num->Minimo = 10;
    w.num->Massimo = 100;
    ControlloCampi controlli(&w);
    w.num->collegaControllo(controlli);
    int eventi = 0;
    bool annulla = true;
    QObject::connect(w.num, &CTextBoxNum::ValoreFuoriLimiti, [&](bool &Cancel) {
        ++eventi;
        Cancel = annulla;
    });
    apri(&w);
    fuoco(w.txtImporto);
    digita(QStringLiteral("5"));
    tab();
    EXPECT_EQ(eventi, 1);
    EXPECT_TRUE(w.txtImporto->hasFocus());
    sostituisci(QStringLiteral("100,5"));
    tab();
    EXPECT_EQ(eventi, 2);
    EXPECT_TRUE(w.txtImporto->hasFocus());
    sostituisci(QStringLiteral("50"));
    tab();
    EXPECT_EQ(eventi, 2);
    EXPECT_TRUE(w.txtAltro->hasFocus());

    // An owner that does not cancel lets the focus go; an empty box is not checked.
    annulla = false;
    fuoco(w.txtImporto);
    sostituisci(QStringLiteral("1"));
    tab();
    EXPECT_EQ(eventi, 3);
    EXPECT_TRUE(w.txtAltro->hasFocus());
    fuoco(w.txtImporto);
    w.txtImporto->clear();
    tab();
    EXPECT_EQ(eventi, 3);
}

} // namespace
