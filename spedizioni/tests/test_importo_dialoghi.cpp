/*
 * Drives the volume and freight dialogs the way a user would and checks what they show and hand
 * back. A test registers a handler with DialoghiAttesi, then Dialoghi::esegui runs the dialog, and
 * the handler works its controls and must close it, since esegui returns only then. Texts seen on
 * screen are copied inside the handler into locals, while results are read from the form
 * afterwards. The volume tests need just a context with a temporary ini path; the pricing tests
 * build notes through ImportoDb, and the last test uses the freight form's setters without opening
 * it.
 */
#include "importo_prove.h"

#include "importo/frmNolo.h"
#include "importo/frmVolume.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace spedizioni {

namespace {

using ProvaUi::controllo;

// Indexes 0 to 2 are the three dimensions and 3 is the parcels box, matching the order of the
// lists passed to calcola.
QLineEdit *box(QDialog &d, int i) { return controllo<QLineEdit>(&d, QStringLiteral("txtVolume_%1").arg(i)); }

// Fills the dimensions and presses "&Calcola".
void calcola(QDialog &d, const QStringList &dimensioni)
{
    // Each box is cleared first because it may already hold text: with 3 parcels proposed, typing
    // another 3 could otherwise give 33. An empty entry therefore leaves its box empty, which
    // ValoriNonValidi relies on.
    for (int i = 0; i < dimensioni.size(); ++i) {
        box(d, i)->clear();
        // digita is given no widget, so the focus decides which box receives the text.
        ProvaUi::fuoco(box(d, i));
        ProvaUi::digita(dimensioni[i]);
    }
    ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdCalcolo")));
}

// The ini path lies in a temporary folder that QTemporaryDir removes with the fixture, so nothing
// is shared between tests.
class VolumeProva : public ::testing::Test
{
protected:
    VolumeProva() { contesto.PercorsoFileIni = cartella.filePath(QStringLiteral("imp")); }
    QTemporaryDir cartella;
    ContestoLibreria contesto;
};

// The parcels box shows the caller's parcels when they are a number, else 1.
TEST_F(VolumeProva, ColliProposti)
{
    // Blanks around a number are dropped, so " 12 " shows as 12, while empty text and letters both
    // fall back to 1.
    const std::pair<QString, QString> casi[] = {
        {"3", "3"}, {"", "1"}, {"abc", "1"}, {" 12 ", "12"}};
    for (const auto &[colli, mostrato] : casi) {
        DialoghiAttesi dialoghi;
        QString visto;
        dialoghi.gestisci(QStringLiteral("frmVolume"), [&](QDialog &d) {
            visto = box(d, 3)->text();
            ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUscita")));
        });
        frmVolume f(contesto);
        f.setColli(colli);
        EXPECT_EQ(Dialoghi::esegui(f), QDialog::Rejected);
        EXPECT_EQ(visto, mostrato) << colli.toStdString();
        EXPECT_TRUE(f.Volume().zero());
    }
}

// "&Calcola" multiplies base × height × depth × parcels read with the decimal comma;
// "&Usa Valore" hands the volume back.
TEST_F(VolumeProva, CalcolaEUsaValore)
{
    // Worked by hand: 1.20 × 0.80 × 1 × 3 = 2.88; 1.5 × 2 × 0.5 × 2 = 3, shown without decimals;
    // 0.333 × 0.25 × 1.1 = 0.091575, kept unrounded; and "1.000" is one thousand, the dot being
    // the thousands separator, so 1000 × 0.5 × 0.5 = 250. The volume column is written with a
    // decimal point because it is parsed by Decimale::daTesto.
    const struct {
        QStringList dimensioni;
        QString mostrato;
        const char *volume;
    } casi[] = {
        {{"1,20", "0,80", "1", "3"}, "2,88", "2.88"},
        {{"1,5", "2", "0,5", "2"}, "3", "3"},
        {{"0,333", "0,25", "1,1", "1"}, "0,091575", "0.091575"},
        {{"1.000", "0,5", "0,5", "1"}, "250", "250"},
    };
    for (const auto &c : casi) {
        DialoghiAttesi dialoghi;
        QString mostrato;
        dialoghi.gestisci(QStringLiteral("frmVolume"), [&](QDialog &d) {
            calcola(d, c.dimensioni);
            mostrato = controllo<QLabel>(&d, QStringLiteral("lblVol"))->text();
            ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUtilizzo")));
        });
        frmVolume f(contesto);
        // The proposed 3 is overwritten by the fourth entry of each case, so the last one must
        // give 250 and not 750.
        f.setColli(QStringLiteral("3"));
        EXPECT_EQ(Dialoghi::esegui(f), QDialog::Accepted);
        EXPECT_EQ(mostrato, c.mostrato);
        EXPECT_EQ(f.Volume(), *Decimale::daTesto(QString::fromLatin1(c.volume)));
    }
}

// A dimension that is empty or no number: the message, no result, the dialog stays.
TEST_F(VolumeProva, ValoriNonValidi)
{
    // An empty dimension, a letter, and an empty parcels box: the parcels are checked like the
    // dimensions, and the fallback to 1 applies only to what the dialog proposes on opening.
    for (const QStringList &dimensioni : {QStringList{"", "1", "1", "1"}, QStringList{"1", "x", "1", "1"},
                                          QStringList{"1", "1", "1", ""}}) {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Controllare i valori immessi"));
        DialoghiAttesi dialoghi;
        bool aperto = false;
        // Starts as a value the label never shows, so an empty result proves that the handler ran
        // and found the label blank.
        QString mostrato = QStringLiteral("?");
        dialoghi.gestisci(QStringLiteral("frmVolume"), [&](QDialog &d) {
            calcola(d, dimensioni);
            // Taken after the message has been dealt with and before the closing click, so it
            // tells whether the failed calculation left the dialog open.
            aperto = d.isVisible();
            mostrato = controllo<QLabel>(&d, QStringLiteral("lblVol"))->text();
            ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUtilizzo")));
        });
        frmVolume f(contesto);
        Dialoghi::esegui(f);
        EXPECT_TRUE(aperto);
        EXPECT_EQ(mostrato, QString());
        EXPECT_TRUE(f.Volume().zero());
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        EXPECT_EQ(messaggi.ultimo().titolo, contesto.cartellaApplicazione());
    }
}

// "&Usa Valore" before "&Calcola" hands back 0; "&Esci" after a result hands back 0;
// every opening starts again from 0.
TEST_F(VolumeProva, NessunValoreUsato)
{
    // One form serves all three openings, because a value left over from an earlier one could not
    // be noticed with a fresh form each time.
    frmVolume f(contesto);
    {
        DialoghiAttesi dialoghi;
        dialoghi.gestisci([&](QDialog &d) { ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUtilizzo"))); });
        EXPECT_EQ(Dialoghi::esegui(f), QDialog::Accepted);
        EXPECT_TRUE(f.Volume().zero());
    }
    {
        // The second opening leaves a real result behind, 1 × 1 × 1 × 2 = 2, for the third to
        // start from.
        DialoghiAttesi dialoghi;
        dialoghi.gestisci([&](QDialog &d) {
            calcola(d, {"1", "1", "1", "2"});
            ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUtilizzo")));
        });
        Dialoghi::esegui(f);
        EXPECT_EQ(f.Volume(), Decimale(2));
    }
    {
        // The label is read before anything is calculated, so it must be blank despite the earlier
        // 2. Leaving through cmdUscita then drops the new result, 5, without bringing the 2 back.
        DialoghiAttesi dialoghi;
        QString mostrato;
        dialoghi.gestisci([&](QDialog &d) {
            mostrato = controllo<QLabel>(&d, QStringLiteral("lblVol"))->text();
            calcola(d, {"1", "1", "1", "5"});
            ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdUscita")));
        });
        EXPECT_EQ(Dialoghi::esegui(f), QDialog::Rejected);
        EXPECT_EQ(mostrato, QString());
        EXPECT_TRUE(f.Volume().zero());
    }
}

// Caption, labels and keep-on-top of the volume dialog.
TEST_F(VolumeProva, Aspetto)
{
    DialoghiAttesi dialoghi;
    bool inPrimoPiano = false;
    dialoghi.gestisci([&](QDialog &d) {
        // Read while the dialog is running; the caption and texts can wait until it has closed,
        // because the form and its child controls live until the end of the test.
        inPrimoPiano = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        d.reject();
    });
    frmVolume f(contesto);
    Dialoghi::esegui(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Calcolo Volume"));
    EXPECT_TRUE(inPrimoPiano);
    QStringList testi;
    for (QLabel *l : f.findChildren<QLabel *>())
        testi << l->text();
    // The labels are compared letter for letter, including the blank before some colons. fromUtf8
    // is needed for the accented "Profondità:".
    for (const char *atteso : {"Base:", "Altezza :", "Profondità:", "Nr. Colli :", "volume in mc :"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_EQ(controllo<QPushButton>(&f, QStringLiteral("cmdCalcolo"))->text(), QStringLiteral("&Calcola"));
    EXPECT_EQ(controllo<QPushButton>(&f, QStringLiteral("cmdUtilizzo"))->text(), QStringLiteral("&Usa Valore"));
    EXPECT_EQ(controllo<QPushButton>(&f, QStringLiteral("cmdUscita"))->text(), QStringLiteral("&Esci"));
}

// The text the freight dialog shows for a note.
QString nolo(const ContestoLibreria &contesto, const QString &numero, const QVariant &anno, QString *suggerimento = nullptr)
{
    // The label is already filled when the handler first sees it, so the price is worked out on
    // opening from the number and year set beforehand, with no button to press. When no price can
    // be given, the tooltip carries the reason, which callers may ask for through suggerimento.
    DialoghiAttesi dialoghi;
    QString testo;
    dialoghi.gestisci(QStringLiteral("frmNolo"), [&](QDialog &d) {
        auto *etichetta = controllo<QLabel>(&d, QStringLiteral("lblRicavo"));
        testo = etichetta->text();
        if (suggerimento)
            *suggerimento = etichetta->toolTip();
        ProvaUi::clicca(controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    frmNolo f(contesto);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Importo Nolo"));
    f.setNumeroLdv(numero);
    f.setAnnoLdv(anno);
    Dialoghi::esegui(f);
    return testo;
}

// Freight 100, fixed fee 5, services 10 and no commissions: the note earns 115,
// each amount counted once.
TEST_F(ImportoDb, NoloDellaNota)
{
    // The imposed 100 stands as the freight; the client's fixed fee of 5 and the DIE service at 10
    // bring it to 115.
    make_cliente(95, {.dirittoFisso = "5"});
    make_tariffa(95, QStringLiteral("001"), 1, 0, {{99999, "1"}});
    make_spesa(QStringLiteral("DIE"), "10", QStringLiteral("Consegna"));
    make_nota({.numero = 500, .cliente = 95, .peso = "80", .imposto = "100", .spesa = "DIE"});
    // The number is passed with blanks around it and the year as an integer; NoloConProvvigioni
    // passes the year as text, so both forms must find the note.
    const QString testo = nolo(contesto, QStringLiteral(" 500 "), 2024);
    EXPECT_TRUE(testo.contains(QStringLiteral("115,00"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("€"))) << testo.toStdString();
    // Showing the price must leave no rows behind. righeFat is asked only once esisteFat has
    // answered yes.
    EXPECT_FALSE(esisteFat() && righeFat().conteggio() > 0);
}

// With commissions the total still counts each once: freight + fee + services + commissions.
TEST_F(ImportoDb, NoloConProvvigioni)
{
    // No client, tariff or service is created here, so the amounts rest on what ImportoDb and the
    // defaults of make_nota provide; changing those changes the expected 50,00.
    make_nota({.numero = 501, .peso = "150", .spesa = "CON", .contrassegno = "1000", .importoNota = "200"});
    // 18 + 2.50 + 3.50 + 20 + 6
    EXPECT_TRUE(nolo(contesto, QStringLiteral("501"), QStringLiteral("2024")).contains(QStringLiteral("50,00")));
}

// Nothing to price: a note whose client has no terms for its line, a number or a
// year that is not a whole number.
TEST_F(ImportoDb, NoloNonCalcolabile)
{
    make_nota({.numero = 502, .linea = "003", .peso = "150"});
    const struct {
        QString numero;
        QVariant anno;
    } casi[] = {{"502", 2024}, {"12a", 2024}, {"502", QStringLiteral("duemila")}, {"999", 2024}};
    for (const auto &c : casi) {
        QString motivo;
        EXPECT_EQ(nolo(contesto, c.numero, c.anno, &motivo), QStringLiteral("non disponibile")) << c.numero.toStdString();
        // The label reads the same in every case, so the reason has to come from the tooltip,
        // which must not be empty.
        EXPECT_FALSE(motivo.isEmpty());
    }
}

// A year written as something other than a number is ignored.
TEST(FrmNolo, AnnoNonNumericoIgnorato)
{
    ContestoLibreria contesto;
    frmNolo f(contesto);
    f.setAnnoLdv(2024);
    EXPECT_EQ(f.AnnoLdv(), QStringLiteral("2024"));
    // The setter keeps the last good year instead of clearing it, so 2024 survives the bad text.
    f.setAnnoLdv(QStringLiteral("abc"));
    EXPECT_EQ(f.AnnoLdv(), QStringLiteral("2024"));
    f.setNumeroLdv(QStringLiteral("77"));
    EXPECT_EQ(f.NumeroLdv(), QStringLiteral("77"));
}

} // namespace

} // namespace spedizioni
