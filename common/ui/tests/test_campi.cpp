#include "ProvaFinestre.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/LimiteDigitazione.h"
#include "ui/LocaleItaliano.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWindow>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ProvaUi;

namespace {

struct DueCampi : QWidget {
    DueCampi()
    {
        auto *l = new QVBoxLayout(this);
        data = new CampoData(this);
        data->setObjectName(QStringLiteral("mskData"));
        altro = new QLineEdit(this);
        altro->setObjectName(QStringLiteral("txtAltro"));
        l->addWidget(data);
        l->addWidget(altro);
    }
    CampoData *data;
    QLineEdit *altro;
};

// The date box shows its mask only with the focus; an empty mask reads as "__/__/____".
TEST(CampoData, MascheraSoloConIlFuoco)
{
    DueCampi w;
    apri(&w);
    fuoco(w.altro);
    EXPECT_EQ(w.data->displayText(), QString());
    EXPECT_TRUE(w.data->vuoto());
    EXPECT_EQ(w.data->testo(), QStringLiteral("__/__/____"));

    fuoco(w.data);
    EXPECT_EQ(w.data->displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(w.data->testo(), QStringLiteral("__/__/____"));
    digita(QStringLiteral("12"));
    EXPECT_EQ(w.data->testo(), QStringLiteral("12/__/____"));
    EXPECT_FALSE(w.data->vuoto());
    digita(QStringLiteral("032024"));
    EXPECT_EQ(w.data->testo(), QStringLiteral("12/03/2024"));
    EXPECT_EQ(w.data->data(), QDate(2024, 3, 12));

    fuoco(w.altro);
    EXPECT_EQ(w.data->displayText(), QStringLiteral("12/03/2024"));

    w.data->impostaTesto(QString());
    EXPECT_EQ(w.data->displayText(), QString());
    EXPECT_TRUE(w.data->vuoto());
    fuoco(w.data);
    fuoco(w.altro);
    EXPECT_EQ(w.data->displayText(), QString());
}

// A click takes typing where the clerk expects it: into an empty or wholly selected
// box at the first digit, into a partly typed date where the click landed. Real
// mouse clicks in the middle of the box, through the platform window and straight
// to the box, onto a box with and without the focus.
TEST(CampoData, ClicPoiDigitazione)
{
    DueCampi w;
    w.data->setMinimumWidth(200);  // wider than the mask, as in a stretched layout
    apri(&w);
    using Clic = void (*)(QWidget *);
    for (Clic clic : {Clic(&cliccaDallaFinestra), Clic(&clicca)}) {
        // Empty, the focus elsewhere or already in the box.
        for (const bool conFuoco : {false, true}) {
            w.data->impostaTesto(QString());
            fuoco(conFuoco ? static_cast<QWidget *>(w.data) : w.altro);
            clic(w.data);
            ASSERT_TRUE(w.data->hasFocus());
            QTest::keyClicks(w.data, QStringLiteral("24122026"));
            EXPECT_EQ(w.data->testo(), QStringLiteral("24/12/2026")) << conFuoco;
        }
        // Wholly selected (as after a refused check): typing starts over from the first digit.
        w.data->selectAll();
        clic(w.data);
        EXPECT_FALSE(w.data->hasSelectedText());
        QTest::keyClicks(w.data, QStringLiteral("0103"));
        EXPECT_EQ(w.data->testo(), QStringLiteral("01/03/2026"));
    }
    // Partly typed: the click keeps its place (here, after "12/").
    w.data->impostaTesto(QString());
    fuoco(w.data);
    QTest::keyClicks(w.data, QStringLiteral("12"));
    w.data->setCursorPosition(3);
    const QPoint dopoIlMese = w.data->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    w.data->setCursorPosition(0);
    cliccaDallaFinestra(w.data, dopoIlMese);
    EXPECT_EQ(w.data->cursorPosition(), 3);
    QTest::keyClicks(w.data, QStringLiteral("03"));
    EXPECT_EQ(w.data->testo(), QStringLiteral("12/03/____"));
}

// A date box is never narrower than a whole date with the cursor after it, in its font.
TEST(CampoData, LargoQuantoUnaData)
{
    for (const int punti : {8, 9, 12}) {
        CampoData c;
        QFont f = c.font();
        f.setPointSize(punti);
        c.setFont(f);
        const QFontMetrics fm(f);
        const int testo = std::max(fm.horizontalAdvance(QStringLiteral("24/12/2026")),
                                   fm.horizontalAdvance(QStringLiteral("__/__/____")));
        EXPECT_GT(c.minimumSizeHint().width(), testo + 4) << punti;
        c.resize(c.minimumSizeHint());
        c.impostaTesto(QStringLiteral("24/12/2026"));
        apri(&c);
        c.setCursorPosition(10);
        // The whole date is in view: the first digit starts inside the box.
        const int inizio = c.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - fm.horizontalAdvance(c.displayText());
        EXPECT_GE(inizio, 0) << punti;
        c.close();
    }
}

// Dates set from code show whole and read back.
TEST(CampoData, DataDaCodice)
{
    CampoData c;
    c.impostaData(QDate(2023, 12, 31));
    EXPECT_EQ(c.testo(), QStringLiteral("31/12/2023"));
    EXPECT_EQ(c.data(), QDate(2023, 12, 31));
    c.impostaData(QDate());
    EXPECT_TRUE(c.vuoto());
    EXPECT_FALSE(c.data().isValid());
}

// Only real dates written dd/mm/yyyy are valid.
TEST(CampoData, DataValida)
{
    const std::pair<const char *, bool> casi[] = {
        {"29/02/2024", true},  {"29/02/2023", false}, {"31/04/2024", false}, {"01/01/1900", true},
        {"__/__/____", false}, {"12/__/____", false}, {"1/1/2024", false},   {"", false},
        {"32/01/2024", false}, {"15/13/2024", false}, {"15-01-2024", false},
    };
    for (auto [testo, valida] : casi)
        EXPECT_EQ(CampoData::DataValida(QString::fromUtf8(testo)), valida) << testo;
}

// The typing limit stops typing and pasting but keeps text set from code whole.
TEST(LimiteDigitazione, SoloPerLaDigitazione)
{
    QLineEdit e;
    LimitaDigitazione(&e, 5);
    apri(&e);
    fuoco(&e);
    digita(QStringLiteral("abcdefg"));
    EXPECT_EQ(e.text(), QStringLiteral("abcde"));

    e.setText(QStringLiteral("RAGIONE SOCIALE LUNGA"));
    EXPECT_EQ(e.text(), QStringLiteral("RAGIONE SOCIALE LUNGA"));
    e.end(false);
    digita(QStringLiteral("X"));
    EXPECT_EQ(e.text(), QStringLiteral("RAGIONE SOCIALE LUNGA"));
    premi(Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("RAGIONE SOCIALE LUNG"));

    e.clear();
    e.insert(QStringLiteral("123456789"));  // as a paste does
    EXPECT_EQ(e.text(), QStringLiteral("123456789"));  // insert() from code is not typing
    // A paste keeps what fits, wherever it goes.
    e.clear();
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("12345"));
    e.setText(QStringLiteral("ab"));
    e.setCursorPosition(1);
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("a123b"));
    EXPECT_EQ(e.cursorPosition(), 4);
    e.clear();
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("1234"));
    // Over a selection: the selected text makes room.
    e.setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("1xyz4"));
}

// The same limit on a multi-line box: typing and pasting stop at it, text from code stays whole.
TEST(LimiteDigitazione, TestoSuPiuRighe)
{
    QPlainTextEdit note;
    LimitaDigitazione(&note, 6);
    apri(&note);
    fuoco(&note);
    digita(QStringLiteral("abcdefgh"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("abcdef"));
    premi(Qt::Key_Backspace);
    premi(Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("12\n34"));
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note.toPlainText(), QStringLiteral("1abcde"));
    note.setPlainText(QStringLiteral("una nota lunga\nsu due righe"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("una nota lunga\nsu due righe"));
    note.moveCursor(QTextCursor::End);
    digita(QStringLiteral("x"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("una nota lunga\nsu due righe"));
    premi(Qt::Key_Backspace);
    EXPECT_EQ(note.toPlainText(), QStringLiteral("una nota lunga\nsu due righ"));
}

// The upper-case rule turns typed letters (accented too) to capitals, not text set from code.
TEST(LimiteDigitazione, Maiuscole)
{
    QLineEdit e;
    LimitaDigitazione(&e, 0, LimiteDigitazione::Maiuscole::Si);
    apri(&e);
    fuoco(&e);
    digita(QStringLiteral("città €"));
    EXPECT_EQ(e.text(), QStringLiteral("CITTÀ €"));
    e.setText(QStringLiteral("minuscolo"));
    EXPECT_EQ(e.text(), QStringLiteral("minuscolo"));
}

// An editable combo box gets the same limit.
TEST(LimiteDigitazione, CasellaCombinata)
{
    QComboBox c;
    c.setEditable(true);
    LimitaDigitazione(&c, 3, LimiteDigitazione::Maiuscole::Si);
    apri(&c);
    fuoco(&c);
    digita(QStringLiteral("pallet"));
    EXPECT_EQ(c.currentText(), QStringLiteral("PAL"));
}

// The caption bar shows and returns its caption.
TEST(AdvancedBar, Caption)
{
    AdvancedBar b;
    EXPECT_EQ(b.Caption(), QString());
    b.setCaption(QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(b.Caption(), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(b.property("Caption").toString(), QStringLiteral("BIANCHI LOGISTICA SPA"));
    apri(&b);
    const QImage img = b.grab().toImage();
    // A gradient: the two ends differ.
    EXPECT_NE(img.pixel(1, 1), img.pixel(img.width() - 2, 1));
}

// A caption longer than its bar shows whole as the bar's tooltip; one that fits has none.
TEST(AdvancedBar, DidascaliaLungaNelSuggerimento)
{
    AdvancedBar b;
    b.setCaption(QStringLiteral("TRASPORTI ROSSI SRL"));
    b.resize(b.sizeHint());
    apri(&b);
    EXPECT_TRUE(b.toolTip().isEmpty());
    b.resize(b.sizeHint().width() - 10, b.height());
    EXPECT_EQ(b.toolTip(), QStringLiteral("TRASPORTI ROSSI SRL"));
    b.setCaption(QStringLiteral("ROSSI"));
    EXPECT_TRUE(b.toolTip().isEmpty());
}

// Keep-on-top changes the flag without moving the window, and shows a hidden one.
TEST(FinestraInPrimoPiano, ImpostaETogli)
{
    QDialog d;
    d.setGeometry(100, 120, 300, 200);
    apri(&d);
    const QPoint prima = d.pos();
    ModuloPrincipale::FinestraInPrimoPiano(&d, true);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.pos(), prima);
    ModuloPrincipale::FinestraInPrimoPiano(&d, false);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowStaysOnTopHint);

    QDialog nascosta;
    ModuloPrincipale::FinestraInPrimoPiano(&nascosta, true);
    EXPECT_TRUE(nascosta.isVisible());
    EXPECT_TRUE(nascosta.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Keep-on-top inside a running modal dialog does not end it.
TEST(FinestraInPrimoPiano, DentroUnDialogoModale)
{
    QDialog d;
    bool ancoraAperto = false;
    QTimer::singleShot(0, &d, [&] {
        ModuloPrincipale::FinestraInPrimoPiano(&d, true);
        attendi(20);
        ancoraAperto = d.isVisible();
        d.accept();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(ancoraAperto);
}

// Programs run in Italian: decimal comma, dd/mm/yyyy, Qt's own buttons translated.
TEST(LocaleItaliano, LocaleETraduzioni)
{
    EXPECT_TRUE(LocaleItaliano::installa(*qApp));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat), QStringLiteral("05/03/24"));
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sì"));
}

} // namespace
