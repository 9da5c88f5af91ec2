#include "ProvaFinestre.h"
#include "ui/CampiFinestra.h"
#include "ui/Disposizione.h"
#include "ui/TestoCampo.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace ProvaUi;

namespace {

struct Valori {
    QString nome;
    QString data;
    int tipo = 0;
    QString importo;
    QString note;
};

// A small entry window made only from its tables: one frame of fields and a row of commands.
class frmProvaCampi : public QDialog
{
public:
    using Campo = CampiFinestra::Campo<frmProvaCampi, Valori>;

    frmProvaCampi()
    {
        controlli = new ControlloCampi(this);
        auto *colonna = new QVBoxLayout(this);
        CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *controlli, nullptr);
        cmbTipo->addItem(QStringLiteral("uno"), 10);
        cmbTipo->addItem(QStringLiteral("due"), 20);
    }

    static const std::vector<CampiFinestra::Riquadro<frmProvaCampi>> &riquadri()
    {
        static const std::vector<CampiFinestra::Riquadro<frmProvaCampi>> r = {
            {"fraDati", &frmProvaCampi::fraDati, QStringLiteral("Dati :"), 1, {3}},
            {"comandi", nullptr, {}, 0, {}},
        };
        return r;
    }
    // The items by position: a loaded 1 is the first.
    static int indiceTipo(const Valore &v, int voci) { return v.intero() >= 1 && v.intero() <= voci ? int(v.intero()) - 1 : -1; }
    static const std::vector<Campo> &campi()
    {
        static const std::vector<Campo> c = {
            {.nome = "mskData", .controllo = &frmProvaCampi::mskData, .posto = {0, 0, 1},
             .didascalia = {QStringLiteral("Data :"), 0}, .tab = 2, .comeData = true, .valore = &Valori::data,
             .colonna = QStringLiteral("DATA"), .conserva = true},
            {.nome = "txtNome", .controllo = &frmProvaCampi::txtNome, .posto = {0, 0, 3},
             .didascalia = {QStringLiteral("&Nome :"), 2}, .tab = 1, .limite = 5, .suggerimento = QStringLiteral("F12"),
             .verifica = [](frmProvaCampi &f, QWidget &campo) {
                 ++f.verifiche;
                 return static_cast<QLineEdit &>(campo).text() != QStringLiteral("NO");
             },
             .seFallisce = ControlloCampi::SeFallisce::SelezionaTesto, .valore = &Valori::nome,
             .colonna = QStringLiteral("NOME"), .colonnaAnagrafica = QStringLiteral("RagioneSociale"),
             .barra = &frmProvaCampi::barDescrizione, .tasto = Qt::Key_F12,
             .alTasto = [](frmProvaCampi &f, QWidget &w) { f.premuti << w.objectName(); }},
            {.nome = "cmbTipo", .controllo = &frmProvaCampi::cmbTipo, .posto = {0, 1, 1},
             .didascalia = {QStringLiteral("Tipo :"), 0}, .tab = 3, .numero = &Valori::tipo,
             .colonna = QStringLiteral("TIPO"), .indice = &frmProvaCampi::indiceTipo, .riabilita = true},
            {.nome = "txtImporto", .controllo = &frmProvaCampi::txtImporto, .posto = {0, 1, 3, 2},
             .didascalia = {.testo = QStringLiteral("Importo :"), .colonna = 2, .aDestra = true}, .tab = 4,
             .campione = QStringLiteral("999.999,99"), .importo = true, .valore = &Valori::importo,
             .colonna = QStringLiteral("IMPORTO")},
            {.nome = "barDescrizione", .controllo = &frmProvaCampi::barDescrizione,
             .posto = {.riquadro = 0, .riga = 1, .colonna = 3, .colonne = 2, .elastico = 1},
             .colonna = QStringLiteral("DESCRIZIONE"), .iniziale = QStringLiteral("NESSUNA")},
            {.nome = "txtNote", .controllo = &frmProvaCampi::txtNote, .posto = {0, 2, 1, 4},
             .didascalia = {QStringLiteral("Note :"), 0}, .tab = 5, .limite = 8, .altezza = 40,
             .valore = &Valori::note, .colonna = QStringLiteral("NOTE"), .tasto = Qt::Key_F11,
             .alTasto = [](frmProvaCampi &f, QWidget &w) { f.premuti << w.objectName(); },
             .tastoConModificatori = true},
            {.nome = "chkStampa", .controllo = &frmProvaCampi::chkStampa, .posto = {0, 3, 1},
             .testo = QStringLiteral("Stampa"), .tab = 8, .spuntato = true},
            {.nome = "cmdOK", .controllo = &frmProvaCampi::cmdOK, .posto = {1, 0, 0}, .testo = QStringLiteral("&OK"),
             .tab = 6, .predefinito = true, .riabilita = true},
            {.nome = "cmdEsci", .controllo = &frmProvaCampi::cmdEsci, .posto = {1, 0, 1},
             .testo = QStringLiteral("&Esci"), .tab = 7, .senzaControllo = true},
        };
        return c;
    }

    ControlloCampi *controlli;
    int verifiche = 0;
    QStringList premuti;
    QGroupBox *fraDati;
    CampoData *mskData;
    QLineEdit *txtNome;
    QComboBox *cmbTipo;
    QLineEdit *txtImporto;
    AdvancedBar *barDescrizione;
    QPlainTextEdit *txtNote;
    QCheckBox *chkStampa;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
};

// A result the window copies onto its controls.
struct Risultato {
    QString nome;
    QString descrizione;
    QString nomeMaiuscolo() const { return nome.toUpper(); }
};

const std::vector<CampiFinestra::Copia<frmProvaCampi, Risultato>> &copie()
{
    static const std::vector<CampiFinestra::Copia<frmProvaCampi, Risultato>> c = {
        {&frmProvaCampi::txtNome, &Risultato::nomeMaiuscolo},
        {&frmProvaCampi::barDescrizione, &Risultato::descrizione},
        {&frmProvaCampi::txtNote, &Risultato::nome},
    };
    return c;
}

// The caption label whose buddy is `w`, or null.
QLabel *didascaliaDi(QWidget *w)
{
    for (QLabel *l : w->window()->findChildren<QLabel *>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

// Row, column and columns spanned in the grid `g` of `w`, or of the row of controls that holds it.
std::tuple<int, int, int> posto(QLayout *g, QWidget *w)
{
    auto *griglia = qobject_cast<QGridLayout *>(g);
    for (int i = 0; griglia && i < griglia->count(); ++i) {
        QLayoutItem *voce = griglia->itemAt(i);
        if (voce->widget() != w && !(voce->layout() && voce->layout()->indexOf(w) >= 0))
            continue;
        int riga, colonna, righe, colonne;
        griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
        return {riga, colonna, colonne};
    }
    return {-1, -1, -1};
}

// The row of controls in grid `g` that holds `w`.
QHBoxLayout *filaDi(QLayout *g, QWidget *w)
{
    for (int i = 0; i < g->count(); ++i)
        if (auto *fila = qobject_cast<QHBoxLayout *>(g->itemAt(i)->layout()); fila && fila->indexOf(w) >= 0)
            return fila;
    return nullptr;
}

} // namespace

// Each row of the table becomes its control, of the kind its member has, in its frame, at its place, with its
// caption (the label's buddy), tooltip, width, height and button role.
TEST(CampiFinestra, IControlliDallaTabella)
{
    frmProvaCampi f;
    apri(&f);
    auto *fra = controllo<QGroupBox>(&f, QStringLiteral("fraDati"));
    EXPECT_EQ(fra, f.fraDati);
    EXPECT_EQ(fra->title(), QStringLiteral("Dati :"));
    const struct {
        QWidget *w;
        const char *nome;
        std::tuple<int, int, int> posto;
        const char *didascalia;
    } attesi[] = {
        {f.mskData, "mskData", {0, 1, 1}, "Data :"},       {f.txtNome, "txtNome", {0, 3, 1}, "&Nome :"},
        {f.cmbTipo, "cmbTipo", {1, 1, 1}, "Tipo :"},       {f.txtImporto, "txtImporto", {1, 3, 2}, "Importo :"},
        {f.barDescrizione, "barDescrizione", {1, 3, 2}, nullptr}, {f.txtNote, "txtNote", {2, 1, 4}, "Note :"},
    };
    for (const auto &a : attesi) {
        SCOPED_TRACE(a.nome);
        ASSERT_NE(a.w, nullptr);
        EXPECT_EQ(a.w->objectName(), QString::fromLatin1(a.nome));
        EXPECT_TRUE(fra->isAncestorOf(a.w));
        EXPECT_EQ(posto(fra->layout(), a.w), a.posto);
        QLabel *l = didascaliaDi(a.w);
        EXPECT_EQ(l ? l->text() : QString(), a.didascalia ? QString::fromUtf8(a.didascalia) : QString());
    }
    // The amount and the caption bar share their cell, the bar taking the room.
    QHBoxLayout *fila = filaDi(fra->layout(), f.txtImporto);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->indexOf(f.txtImporto), 0);
    EXPECT_EQ(fila->indexOf(f.barDescrizione), 1);
    EXPECT_EQ(fila->stretch(1), 1);
    EXPECT_EQ(f.txtNome->toolTip(), QStringLiteral("F12"));
    EXPECT_EQ(f.txtImporto->width(), Disposizione::LarghezzaPerTesto(*f.txtImporto, QStringLiteral("999.999,99")));
    EXPECT_EQ(f.mskData->width(), CampoData(f.fraDati).sizeHint().width());
    EXPECT_EQ(f.txtNote->maximumHeight(), 40);
    EXPECT_TRUE(f.txtNote->tabChangesFocus());
    EXPECT_FALSE(fra->isAncestorOf(f.cmdOK));
    EXPECT_EQ(f.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(f.cmdOK->isDefault());
    EXPECT_FALSE(f.cmdEsci->isDefault());
    EXPECT_TRUE(f.cmdEsci->autoDefault());
}

// Tab follows the table's order; typing stops at the limits; the check runs when the field is left, a failed one
// keeps the focus with the text selected; a control marked so is reached without a check.
TEST(CampiFinestra, OrdineLimitiEControlli)
{
    frmProvaCampi f;
    apri(&f);
    const char *ordine[] = {"txtNome", "mskData", "cmbTipo", "txtImporto", "txtNote", "cmdOK", "cmdEsci"};
    fuoco(f.txtNome);
    for (size_t i = 1; i < std::size(ordine); ++i) {
        tab();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(ordine[i])) << ordine[i - 1];
    }

    fuoco(f.txtNome);
    digita(QStringLiteral("ABCDEFG"));
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("ABCDE"));
    fuoco(f.txtNote);
    digita(QStringLiteral("123456789012"));
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("12345678"));

    f.verifiche = 0;
    fuoco(f.txtNome);
    sostituisci(QStringLiteral("NO"));
    clicca(f.cmdEsci);
    EXPECT_EQ(f.verifiche, 0);
    fuoco(f.txtNome);
    tab();
    EXPECT_EQ(f.verifiche, 1);
    EXPECT_TRUE(f.txtNome->hasFocus());
    EXPECT_EQ(f.txtNome->selectedText(), QStringLiteral("NO"));
    sostituisci(QStringLiteral("SI"));
    tab();
    EXPECT_EQ(f.verifiche, 2);
    EXPECT_TRUE(f.mskData->hasFocus());
}

// A record loads every control that names its column, as typed (a date through its mask, an amount shown as
// "#,##0.00", the combo box's item by the table's rule, a caption bar's caption); a register's record loads only
// the controls that name a column of it; the values read back are the controls' texts and the chosen item's data.
TEST(CampiFinestra, CaricaELeggi)
{
    frmProvaCampi f;
    apri(&f);
    fuoco(f.cmdOK);
    const Recordset nota({QStringLiteral("NOME"), QStringLiteral("DATA"), QStringLiteral("TIPO"),
                          QStringLiteral("IMPORTO"), QStringLiteral("DESCRIZIONE"), QStringLiteral("NOTE")},
                         {{Valore(QStringLiteral("ROSSI")), Valore(QDate(2026, 3, 5)), Valore(2),
                           Valore(*Decimale::daTesto(u"1234.5")), Valore(QStringLiteral("CONSEGNA")),
                           Valore(QStringLiteral("fragile"))}});
    CampiFinestra::carica(f, frmProvaCampi::campi(), nota, &frmProvaCampi::Campo::colonna, TestoCampo);
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(f.mskData->testo(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(f.cmbTipo->currentIndex(), 1);
    EXPECT_EQ(f.txtImporto->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.barDescrizione->Caption(), QStringLiteral("CONSEGNA"));
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("fragile"));

    Valori v;
    CampiFinestra::leggi(f, frmProvaCampi::campi(), v);
    EXPECT_EQ(v.nome, QStringLiteral("ROSSI"));
    EXPECT_EQ(v.data, QStringLiteral("05/03/2026"));
    EXPECT_EQ(v.tipo, 20);
    EXPECT_EQ(v.importo, QStringLiteral("1.234,50"));
    EXPECT_EQ(v.note, QStringLiteral("fragile"));

    const Recordset anagrafica({QStringLiteral("RagioneSociale")}, {{Valore(QStringLiteral("BIANCHI"))}});
    CampiFinestra::carica(f, frmProvaCampi::campi(), anagrafica, &frmProvaCampi::Campo::colonnaAnagrafica,
                          TestoCampo);
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("fragile"));

    // No item chosen gives 0; an amount box is an amount box, the others are not.
    f.cmbTipo->setCurrentIndex(-1);
    CampiFinestra::leggi(f, frmProvaCampi::campi(), v);
    EXPECT_EQ(v.tipo, 0);
    EXPECT_TRUE(CampiFinestra::importo(f, frmProvaCampi::campi(), f.txtImporto));
    EXPECT_FALSE(CampiFinestra::importo(f, frmProvaCampi::campi(), f.txtNome));
}

// A copy table fills its controls from a result's members, as typed; a lookup's answer fills the box from its
// beginning and its caption bar, an empty part changing nothing; emptying a box empties its caption bar too.
TEST(CampiFinestra, CopiaRispostaESvuota)
{
    frmProvaCampi f;
    apri(&f);
    fuoco(f.cmdOK);
    int cambi = 0;
    QObject::connect(f.txtNome, &QLineEdit::textChanged, [&cambi] { ++cambi; });
    CampiFinestra::copia(f, copie(), Risultato{QStringLiteral("rossi"), QStringLiteral("CLIENTE")});
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(f.barDescrizione->Caption(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("rossi"));
    EXPECT_EQ(cambi, 1);

    const auto &campi = frmProvaCampi::campi();
    ASSERT_EQ(CampiFinestra::barraDi(f, campi, f.txtNome), f.barDescrizione);
    EXPECT_EQ(CampiFinestra::barraDi(f, campi, f.txtImporto), nullptr);
    CampiFinestra::rispondi(*f.txtNome, CampiFinestra::barraDi(f, campi, f.txtNome),
                            QStringLiteral("BIANCHI"), QString());
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(f.txtNome->cursorPosition(), 0);
    EXPECT_EQ(f.barDescrizione->Caption(), QStringLiteral("CLIENTE"));
    CampiFinestra::rispondi(*f.txtNome, CampiFinestra::barraDi(f, campi, f.txtNome), QString(),
                            QStringLiteral("FORNITORE"));
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(f.barDescrizione->Caption(), QStringLiteral("FORNITORE"));

    f.txtImporto->setText(QStringLiteral("5"));
    CampiFinestra::svuota(f, campi, {f.txtNome, f.txtImporto});
    EXPECT_TRUE(f.txtNome->text().isEmpty());
    EXPECT_TRUE(f.txtImporto->text().isEmpty());
    EXPECT_TRUE(f.barDescrizione->Caption().isEmpty());
}

// A cleared screen gives each control its initial value by the table: boxes empty and writable again, a caption
// bar its initial caption, a combo box its first item, a check box checked, the controls marked enabled again;
// a control the table keeps is left as it was, as is a control not marked to be enabled again.
TEST(CampiFinestra, Azzera)
{
    frmProvaCampi f;
    apri(&f);
    f.mskData->impostaTesto(QStringLiteral("05032026"));
    f.txtNome->setText(QStringLiteral("ROSSI"));
    f.txtNome->setReadOnly(true);
    f.cmbTipo->setCurrentIndex(1);
    f.cmbTipo->setEnabled(false);
    f.txtImporto->setText(QStringLiteral("12"));
    f.barDescrizione->setCaption(QStringLiteral("ALTRO"));
    f.txtNote->setPlainText(QStringLiteral("fragile"));
    f.chkStampa->setChecked(false);
    f.cmdOK->setEnabled(false);
    f.cmdEsci->setEnabled(false);

    CampiFinestra::azzera(f, frmProvaCampi::campi());
    EXPECT_EQ(f.mskData->testo(), QStringLiteral("05/03/2026"));
    EXPECT_TRUE(f.txtNome->text().isEmpty());
    EXPECT_FALSE(f.txtNome->isReadOnly());
    EXPECT_EQ(f.cmbTipo->currentIndex(), 0);
    EXPECT_TRUE(f.cmbTipo->isEnabled());
    EXPECT_TRUE(f.txtImporto->text().isEmpty());
    EXPECT_EQ(f.barDescrizione->Caption(), QStringLiteral("NESSUNA"));
    EXPECT_TRUE(f.txtNote->toPlainText().isEmpty());
    EXPECT_TRUE(f.chkStampa->isChecked());
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_FALSE(f.cmdEsci->isEnabled());
    EXPECT_EQ(f.cmdOK->text(), QStringLiteral("&OK"));
}

// A key bound to a control in the table acts on that control only, without modifiers unless the table allows them.
TEST(CampiFinestra, TastiDallaTabella)
{
    frmProvaCampi f;
    apri(&f);
    const auto &campi = frmProvaCampi::campi();
    const struct {
        QWidget *w;
        int tasto;
        Qt::KeyboardModifiers modificatori;
        const char *atteso;
    } casi[] = {
        {f.txtNome, Qt::Key_F12, Qt::NoModifier, "txtNome"},
        {f.txtNome, Qt::Key_F12, Qt::ShiftModifier, nullptr},
        {f.txtNome, Qt::Key_F11, Qt::NoModifier, nullptr},
        {f.txtImporto, Qt::Key_F12, Qt::NoModifier, nullptr},
        {f.txtNote, Qt::Key_F11, Qt::ShiftModifier, "txtNote"},
        {f.txtNote, Qt::Key_F11, Qt::NoModifier, "txtNote"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.w->objectName().toStdString() + " " + std::to_string(c.tasto));
        f.premuti.clear();
        const auto azione = CampiFinestra::azioneTasto(f, campi, c.w, c.tasto, c.modificatori);
        ASSERT_EQ(bool(azione), c.atteso != nullptr);
        if (azione)
            azione();
        EXPECT_EQ(f.premuti, c.atteso ? QStringList{QString::fromLatin1(c.atteso)} : QStringList());
    }
}
