/*
 * Opens the print settings windows from their menu, changes their fields and compares the settings
 * row and the settings file before and after. The fixture turns both stores into maps with
 * lower-case keys, so one comparison shows what a window wrote and also what it should have left
 * alone. Windows write when they close, so a test sets the fields, closes and only then reads. The
 * last test follows the settings further, to the page that StampeLdv produces from them.
 */
#include "CTabelleRedizovov.h"
#include "CatturaStampe.h"
#include "NoteDiProva.h"
#include "stampa/StampeLdv.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "IniSettings.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "RigaImpostazioni.h"
#include "frmImpostazioni.h"
#include "frmMnuImpostazione.h"
#include "ui/Brunvek.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

using Mappa = QMap<QString, QString>;

// Gives each test its own database and settings file, both reached through ditta.contesto, and the
// helpers that open windows and take snapshots.
class ImpostazioniDiStampa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe.setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        // What the settings program writes besides the invoice window's keys.
        IniSettings::scrivi(file(), QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo"), QStringLiteral("si"));
        // These two keys share the section the invoice window writes to, so they show whether it
        // changes single keys or replaces the section.
        IniSettings::scrivi(file(), QStringLiteral("FatturaDifferita"), QStringLiteral("Logo"), QStringLiteral("logo.bmp"));
    }

    const QString &file() const { return ditta.contesto.PercorsoFileIni; }

    frmMnuImpostazione *menu()
    {
        classe.MostraTabellaPgm();
        auto *m = libreriaTabelle().finestra<frmMnuImpostazione>();
        apri(m);
        return m;
    }
    // The window of a menu choice, opened from the menu.
    frmImpostazioni *scegli(frmMnuImpostazione *m, int indice)
    {
        // The menu's buttons are numbered: choice 0 is cmdScegli_0, the waybill settings, and
        // choice 3 is cmdScegli_3, the invoice settings.
        clicca(controllo<QPushButton>(m, QStringLiteral("cmdScegli_%1").arg(indice)));
        frmImpostazioni *f = m->finestraAperta();
        if (f)
            apri(f);
        return f;
    }

    // Every column of the settings row, as text.
    Mappa riga()
    {
        // Read afresh on every call, so two calls give two independent snapshots. A null column
        // becomes "<null>", which keeps it apart from an empty text.
        const Recordset r = RigaImpostazioni::leggi(*ditta.conn);
        Mappa m;
        for (const QString &c : r.nomiCampi())
            m.insert(c.toLower(), r[c].nullo() ? QStringLiteral("<null>") : r[c].testo());
        return m;
    }
    // Every key of the settings file, "sezione/chiave" in lower case.
    Mappa chiavi()
    {
        // The file is parsed here by hand and not through IniSettings, so the check does not lean
        // on the class that writes it.
        QFile f(file());
        // EXPECT and not ASSERT, because the function returns a value; a file that does not open
        // gives a failure and an empty map.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        Mappa m;
        QString sezione;
        for (const QString &riga : QString::fromUtf8(f.readAll()).split(u'\n')) {
            // Under [Bord] the line "Stampante=BORPRN" becomes "bord/stampante" with value
            // "BORPRN": section and key are lowered, the value keeps its case. Lines without "="
            // or with nothing before it are passed over.
            const QString r = riga.trimmed();
            if (r.startsWith(u'[') && r.endsWith(u']'))
                sezione = r.mid(1, r.size() - 2).toLower();
            else if (const qsizetype uguale = r.indexOf(u'='); uguale > 0)
                m.insert(sezione + u'/' + r.left(uguale).toLower(), r.mid(uguale + 1));
        }
        return m;
    }
    static QStringList diverse(const Mappa &prima, const Mappa &dopo)
    {
        // Lists the keys of dopo whose value differs from prima. A key that prima lacks compares
        // as "<manca>", so a newly written key counts as changed too.
        QStringList d;
        for (auto i = dopo.cbegin(); i != dopo.cend(); ++i)
            if (prima.value(i.key(), QStringLiteral("<manca>")) != i.value())
                d << i.key();
        return d;
    }

    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    // Declared last, so it is destroyed before the database, the file and the helpers it was used
    // with.
    CTabelleRedizovov classe;
};

// Each window opened from the menu hides it; changed in every field and closed by its own close box,
// it writes exactly its columns of the settings row and its keys of the settings file (the invoice
// window leaves the logo keys of [FatturaDifferita] as they were), and the menu shows again.
TEST_F(ImpostazioniDiStampa, OgniFinestraScriveLeSueColonneEChiavi)
{
    // One field to change and the place where its value must arrive.
    struct Voce {
        const char *controllo;
        const char *testo;  // none: a tick box clicked
        const char *dove;   // a column, or "sezione/chiave"
    };
    // One visit to a window: the menu choice, the expected object name and title, and the fields
    // to change. The same choice may come up more than once.
    struct Caso {
        int scelta;
        const char *finestra, *titolo;
        std::vector<Voce> voci;
    };
    // The windows for choices 0, 1 and 2 all write dllstampe/identificativodll, so each gets a
    // different text (ZZ9, ABC, FV1); an equal one would not show up as a change. Choice 2 is
    // visited again with a single tick box, so a visit that changes one field must write one
    // column.
    const Caso casi[] = {
        {0, "frmImpostaLDV", "Impostazione lettere di vettura",
         {{"txtPag_15", "LDVPRN", "StampanteLDV"}, {"txtPag_0", "SEGPRN", "StampanteSegnacolli"},
          {"Check14", nullptr, "ScegliModuloLDV"}, {"Check16", nullptr, "AnteprimaStampaLDV"},
          {"Check1", nullptr, "StampaAutomBolle"}, {"Check23", nullptr, "DirezioneStampaLDV"},
          {"Text16", "22,5", "LarghezzaModuloLDV"}, {"Text17", "31", "AltezzaModuloLDV"},
          {"txtIdentificativo", "ZZ9", "dllstampe/identificativodll"}, {"txtCopie", "3", "letteravettura/numerocopie"},
          {"txtModPref", "ROSSI", "moduloprefincato/trasportatore"}}},
        {1, "frmImpBordero", "Impostazione Borderò",
         {{"txtStampante", "BORPRN", "bord/stampante"}, {"txtCopie", "4", "bord/numcopiebordero"},
          {"txtIdentificativo", "ABC", "dllstampe/identificativodll"}, {"Check9", nullptr, "AnteprimaStampaBorde"},
          {"Check8", nullptr, "FlagPrintCompetPadroncino"}, {"Check2", nullptr, "FlagPrintSegnacollo"},
          {"Check1", nullptr, "FlagPrintNaturaMerce"}, {"Check4", nullptr, "FlagIntestazioneAzien"},
          {"Check5", nullptr, "FlagRiepilogoBorde"}, {"Check13", nullptr, "FlagRigheIndirizzoBorde"}}},
        {2, "frmImpFoglioViaggio", "Impostazione Foglio Viaggio",
         {{"txtStampante", "FVPRN", "StampanteFoglioViaggio"}, {"txtCopie", "5", "report/numcopiefoglio"},
          {"txtIdentificativo", "FV1", "dllstampe/identificativodll"}, {"chkIntesta", nullptr, "FlagLibero4"}}},
        {2, "frmImpFoglioViaggio", "Impostazione Foglio Viaggio", {{"chkAnte", nullptr, "FlagLibero5"}}},
        {3, "frmImpFattura", "Impostazioni Fattura",
         {{"txtPag_15", "FATPRN", "StampanteFatture"}, {"txtCopie", "6", "fatturadifferita/numerocopie"},
          {"txtIntRiga_0", "CIG", "fatturadifferita/intestazionealtro"},
          {"txtIntRiga_1", "CODICE GARA", "fatturadifferita/descrizionealtro"}}},
    };
    frmMnuImpostazione *m = menu();
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Impostazione Stampe"));
    for (const Caso &c : casi) {
        // Taken anew for every visit, since the visits before have already changed the row and the
        // file.
        const Mappa righePrima = riga();
        const Mappa chiaviPrima = chiavi();
        frmImpostazioni *f = scegli(m, c.scelta);
        ASSERT_TRUE(f) << c.finestra;
        EXPECT_EQ(f->objectName(), QString::fromLatin1(c.finestra));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_FALSE(m->isVisible()) << c.finestra;
        // Not every window has tabs, so the lookup may find nothing; where they exist the window
        // must open on the first.
        if (auto *schede = trova<QTabWidget>(f, QStringLiteral("SSTab1"))) {
            EXPECT_EQ(schede->currentIndex(), 0);
        }
        // In this loop the name file means the list of expected keys and hides the fixture's
        // file().
        QStringList colonne, file;
        for (const Voce &v : c.voci) {
            // The slash tells the two stores apart: "bord/stampante" is a key of the file,
            // "LDVPRN"'s target "StampanteLDV" a column. Lower case matches the keys of the
            // snapshots.
            const QString dove = QString::fromLatin1(v.dove);
            (dove.contains(u'/') ? file : colonne) << dove.toLower();
            if (v.testo) {
                auto *casella = controllo<QLineEdit>(f, QString::fromLatin1(v.controllo));
                casella->setText(QString::fromUtf8(v.testo));
            } else {
                // A click reverses the box whatever was stored, so there is a change to find in
                // either case; setting a fixed state might change nothing.
                controllo<QCheckBox>(f, QString::fromLatin1(v.controllo))->click();
            }
        }
        // There is no separate save: closing the window is what writes its settings.
        f->close();
        attendi();
        EXPECT_TRUE(m->isVisible()) << c.finestra;
        const Mappa righeDopo = riga();
        const Mappa chiaviDopo = chiavi();
        QStringList cambiate = diverse(righePrima, righeDopo), cambiateFile = diverse(chiaviPrima, chiaviDopo);
        // The expected names follow the order of the fields and the found ones the order of the
        // map, so both sides are sorted before they are compared.
        colonne.sort();
        file.sort();
        cambiate.sort();
        cambiateFile.sort();
        // Equality works both ways: it fails for a column that was not written and for one that
        // changed without belonging to this window.
        EXPECT_EQ(cambiate, colonne) << c.finestra;
        EXPECT_EQ(cambiateFile, file) << c.finestra;
        for (const Voce &v : c.voci) {
            const QString dove = QString::fromLatin1(v.dove).toLower();
            const QString scritto = dove.contains(u'/') ? chiaviDopo.value(dove) : righeDopo.value(dove);
            // Three kinds of value. A tick box must be the reverse of before, "0" to "1" or else
            // to "0". A column with "modulo" in its name and a typed text is a size, so "22,5" is
            // compared as a number with what the database returns. The rest must match as text,
            // including moduloprefincato/trasportatore, which the slash keeps out of the numeric
            // case.
            if (!v.testo)
                EXPECT_EQ(scritto, righePrima.value(dove) == u"0" ? QStringLiteral("1") : QStringLiteral("0")) << v.dove;
            else if (dove.contains(u"modulo") && !dove.contains(u'/'))
                EXPECT_EQ(Decimale::daTesto(scritto), Decimale::daTestoItaliano(QString::fromLatin1(v.testo))) << v.dove;
            else
                EXPECT_EQ(scritto, QString::fromUtf8(v.testo)) << v.dove;
        }
    }
    EXPECT_EQ(chiavi().value(QStringLiteral("fatturadifferita/logo")), QStringLiteral("logo.bmp"));
    EXPECT_EQ(chiavi().value(QStringLiteral("fatturadifferita/stampalogo")), QStringLiteral("si"));

    // A window opened again loads what was stored.
    frmImpostazioni *f = scegli(m, 3);
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtIntRiga_1"))->text(), QStringLiteral("CODICE GARA"));
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtPag_15"))->text(), QStringLiteral("FATPRN"));
    // The window's own exit button is used here instead of close(); it must bring the menu back
    // just the same.
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdEsci")));
    attendi();
    EXPECT_TRUE(m->isVisible());
    // The spy has to exist before the click, since it records only signals raised after it is
    // made.
    QSignalSpy uscita(m, &frmMnuImpostazione::Uscita);
    clicca(controllo<QPushButton>(m, QStringLiteral("cmdAnnulla")));
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_FALSE(m->isVisible());
}

// The chooser's default printer stores "(Predefinita)", the CUPS queue "PDF" its name.
TEST_F(ImpostazioniDiStampa, StampantiScelte)
{
    // Without that queue the choice below could not be made, so the test is skipped and not
    // failed.
    if (!Brunvek().seleziona(QStringLiteral("PDF")))
        GTEST_SKIP() << "la coda CUPS \"PDF\" non è disponibile";
    frmImpostazioni *f = scegli(menu(), 0);
    // Registers the handler for one opening of the chooser, so it is called before each click. The
    // name is captured by value because the handler runs after this lambda has returned.
    const auto scelta = [this](const QString &stampante) {
        dialoghi.gestisci(QStringLiteral("Brunvek"), [stampante](QDialog &d) {
            EXPECT_TRUE(static_cast<Brunvek &>(d).seleziona(stampante));
            clicca(controllo(&d, QStringLiteral("cmdOK")));
        });
    };
    // An old name is put in first, so finding "(Predefinita)" at the end shows that the chooser
    // replaced it.
    controllo<QLineEdit>(f, QStringLiteral("txtPag_15"))->setText(QStringLiteral("VECCHIA"));
    scelta(QStringLiteral("(Predefinita)"));
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdStampante")));
    scelta(QStringLiteral("PDF"));
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdPrtSegnacolli")));
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtPag_0"))->text(), QStringLiteral("PDF"));
    f->close();
    // Read straight after close() without attendi(), so the row must already be written when
    // close() returns.
    const Mappa r = riga();
    // The words "(Predefinita)" are stored as they are, not the name of the queue that is the
    // default at the moment.
    EXPECT_EQ(r.value(QStringLiteral("stampanteldv")), QStringLiteral("(Predefinita)"));
    EXPECT_EQ(r.value(QStringLiteral("stampantesegnacolli")), QStringLiteral("PDF"));
}

// A 9,5 pt bold italic font shows "… 10 grassetto corsivo", stores 10 and -1, and reopens as
// "… 10 grassetto"; a cancelled font box changes nothing.
TEST_F(ImpostazioniDiStampa, Carattere)
{
    frmMnuImpostazione *m = menu();
    frmImpostazioni *f = scegli(m, 0);
    auto *carattere = controllo<QLineEdit>(f, QStringLiteral("txtCarattere_4"));
    EXPECT_EQ(carattere->text(), QStringLiteral("Courier New 10"));
    // The family is read back from the dialog, because Qt may settle on another one where DejaVu
    // Sans is not installed.
    QString famiglia;
    dialoghi.gestisci(QStringLiteral("QFontDialog"), [&famiglia](QDialog &d) {
        auto &scelta = static_cast<QFontDialog &>(d);
        QFont c(QStringLiteral("DejaVu Sans"));
        // A half point on purpose: 9.5 lies between 9 and 10 and must go to the even 10.
        c.setPointSizeF(9.5);
        c.setBold(true);
        c.setItalic(true);
        scelta.setCurrentFont(c);
        famiglia = scelta.currentFont().family();
        d.accept();
    });
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdCambia")));
    EXPECT_EQ(carattere->text(), famiglia + QStringLiteral(" 10 grassetto corsivo"));
    // The second opening is cancelled, so the box must keep the description from the first.
    dialoghi.gestisci(QStringLiteral("QFontDialog"), [](QDialog &d) { d.reject(); });
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdCambia")));
    EXPECT_EQ(carattere->text(), famiglia + QStringLiteral(" 10 grassetto corsivo"));
    clicca(controllo<QPushButton>(f, QStringLiteral("cmdEsci")));
    const Mappa r = riga();
    EXPECT_EQ(r.value(QStringLiteral("caratterestampaldv")), famiglia);
    EXPECT_EQ(r.value(QStringLiteral("dimensionecarattereldv")), QStringLiteral("10"));
    // The style column holds only bold, as -1. Italic has no place in the row, which is why the
    // box shows "grassetto corsivo" until the window closes and only "grassetto" when it is opened
    // again.
    EXPECT_EQ(r.value(QStringLiteral("stilecarattereldv")), QStringLiteral("-1"));
    f = scegli(m, 0);
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtCarattere_4"))->text(), famiglia + QStringLiteral(" 10 grassetto"));
}

// A settings file that cannot be written is reported; the row is written all the same, the window
// closes and the menu shows again.
TEST_F(ImpostazioniDiStampa, FileNonScrivibile)
{
    frmMnuImpostazione *m = menu();
    frmImpostazioni *f = scegli(m, 3);
    controllo<QLineEdit>(f, QStringLiteral("txtPag_15"))->setText(QStringLiteral("FATPRN"));
    controllo<QLineEdit>(f, QStringLiteral("txtCopie"))->setText(QStringLiteral("9"));
    // Taken before the path is changed, to show later that the real file was not touched.
    const Mappa prima = chiavi();
    // The settings file now stands in a folder that does not exist.
    classe.setPercorsoFileIni(ditta.cartella.filePath(QStringLiteral("manca/imp")));
    messaggi.rispondi();
    // The path was changed after the window had opened, and the write still goes to the new one,
    // so the path in use is that of the moment of closing.
    f->close();
    attendi();
    classe.setPercorsoFileIni(file());
    // ASSERT, because the lines below read the last message and need one to be there.
    ASSERT_EQ(messaggi.conteggio(), 1);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Impossibile scrivere il file delle impostazioni")))
        << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_TRUE(m->isVisible());
    // chiavi() reads through ditta.contesto, whose path never changed, so this is the original
    // file: the "9" copies did not reach it.
    EXPECT_EQ(chiavi(), prima);
    // The row and the file are not written as one unit; the printer name is stored although the
    // file failed.
    EXPECT_EQ(riga().value(QStringLiteral("stampantefatture")), QStringLiteral("FATPRN"));
}

// Half points go to the even whole size; the description names only what is set.
TEST(ImpostazioniStampaRegole, DimensioneEDescrizione)
{
    // 10.5 goes down to 10 but 11.5 and 9.5 go up to 12 and 10, so plain rounding up of halves
    // would fail on the first. 9.4 is no half and simply goes to the nearest, 9. Halves are exact
    // in binary, so no rounding error blurs the cases.
    const struct {
        double punti;
        int interi;
    } casi[] = {{10.5, 10}, {11.5, 12}, {9.5, 10}, {9.4, 9}, {12, 12}};
    for (const auto &c : casi)
        EXPECT_EQ(ImpostazioniStampa::puntiInteri(c.punti), c.interi) << c.punti;
    // After family and size come the flags for bold, italic and underline; only the last is set,
    // so only "sottolineato" follows the rounded 12.
    EXPECT_EQ(ImpostazioniStampa::descrizione({QStringLiteral("Arial"), 11.5, false, false, true}),
              QStringLiteral("Arial 12 sottolineato"));
    const auto colonne = ImpostazioniStampa::colonne({QStringLiteral("Arial"), 10.5, true, true, false});
    // Family, size and style, in that order; the size check guards the indexing below.
    ASSERT_EQ(colonne.size(), 3u);
    EXPECT_EQ(colonne[1].second.intero(), 10);
    // Bold and italic together still give -1, the value for bold alone.
    EXPECT_EQ(colonne[2].second.intero(), -1);
}

// A counter moved on by another connection while the window is open stays; a width that is not a
// number keeps the window open with a message naming the field and writes nothing.
TEST_F(ImpostazioniDiStampa, ContatoriELarghezzaNonNumerica)
{
    frmMnuImpostazione *m = menu();
    frmImpostazioni *f = scegli(m, 0);
    const qint64 ultimo = ditta.conn->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero();
    // The counter moves after the window has loaded its values. A window that wrote back the whole
    // row as loaded would undo the 5.
    ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = UltimoNumLDV + 5"));
    // Taken after the update, so it already holds the new counter and the comparison below covers
    // the refused closing alone.
    const Mappa prima = riga();
    controllo<QLineEdit>(f, QStringLiteral("Text16"))->setText(QStringLiteral("ventuno"));
    // A valid change beside the invalid width: if the row were written column by column before the
    // check, this name would appear in it.
    controllo<QLineEdit>(f, QStringLiteral("txtPag_15"))->setText(QStringLiteral("NUOVA"));
    messaggi.rispondi();
    f->close();
    attendi();
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Larghezza in cm Modulo stampa")))
        << messaggi.ultimo().testo.toStdString();
    // The window remains with its text so that the user can correct the width, and the menu stays
    // hidden meanwhile.
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(riga(), prima);

    // Only the width is corrected. The printer typed before the refusal is still in its box and is
    // stored by this second close.
    controllo<QLineEdit>(f, QStringLiteral("Text16"))->setText(QStringLiteral("21,5"));
    f->close();
    attendi();
    EXPECT_TRUE(m->isVisible());
    const Mappa dopo = riga();
    // If the counter read at the start was 7, it must now be 12: saving has left it as the update
    // set it.
    EXPECT_EQ(dopo.value(QStringLiteral("ultimonumldv")).toLongLong(), ultimo + 5);
    EXPECT_EQ(dopo.value(QStringLiteral("stampanteldv")), QStringLiteral("NUOVA"));
    // "21,5" was typed with a comma and the row gives its own form of the number, so both are
    // compared as decimals.
    EXPECT_EQ(Decimale::daTesto(dopo.value(QStringLiteral("larghezzamoduloldv"))), Decimale::daTesto(u"21.5"));
}

// From the window to the entry route's pre-printed page: "Direzione Stampa" ticked prints the form
// landscape, cleared portrait; the layout key [ModuloPrefincato] TRASPORTATORE is written as typed.
TEST(ImpostazioniStampaPrefincato, DirezioneDallaFinestraAllaPagina)
{
    NoteDiProva a;
    // Set up before the loop, so both passes print from the same data and differ only in the
    // settings.
    a.nota(1);
    CTabelleRedizovov classe;
    classe.setPercorsoDatabase(a.contesto.PercorsoDatabase);
    classe.setPercorsoFileIni(a.contesto.PercorsoFileIni);
    MessaggiAttesi nessuno;
    // Collects the jobs of both passes, so it is created outside the loop and stays alive until
    // the final checks.
    CatturaStampe cattura;
    // The order matters: the ticked pass gives job 0 and the cleared one job 1, which is how they
    // are told apart at the end.
    for (const bool spuntata : {true, false}) {
        classe.MostraTabellaPgm();
        auto *m = libreriaTabelle().finestra<frmMnuImpostazione>();
        apri(m);
        clicca(controllo<QPushButton>(m, QStringLiteral("cmdScegli_0")));
        frmImpostazioni *f = m->finestraAperta();
        ASSERT_TRUE(f);
        controllo<QLineEdit>(f, QStringLiteral("txtPag_15"))->setText(QStringLiteral("Prefincati"));
        // setChecked and not click, because a definite state is wanted: the second pass opens with
        // what the first one stored.
        controllo<QCheckBox>(f, QStringLiteral("Check14"))->setChecked(true);
        // Check16 is the preview column AnteprimaStampaLDV; it is off so that the print is not a
        // preview.
        controllo<QCheckBox>(f, QStringLiteral("Check16"))->setChecked(false);
        controllo<QCheckBox>(f, QStringLiteral("Check23"))->setChecked(spuntata);
        controllo<QLineEdit>(f, QStringLiteral("txtModPref"))->setText(QStringLiteral("1"));
        // The settings window goes first, as its closing writes the row and the file and shows the
        // menu, which is then closed in turn.
        f->close();
        m->close();
        attendi();
        EXPECT_EQ(a.conn->scalare(QStringLiteral("SELECT DirezioneStampaLDV FROM ekolvexfzn_tabge00f")).intero(),
                  spuntata ? 1 : 0);
        EXPECT_EQ(IniSettings::leggi(a.contesto.PercorsoFileIni, QStringLiteral("ModuloPrefincato"),
                                     QStringLiteral("TRASPORTATORE")),
                  QStringLiteral("1"));
        // Called only after the settings are stored, with a new StampeLdv for each pass, so
        // nothing from the pass before is reused.
        spedizioni::StampeLdv(a.contesto).StampaLdv();
    }
    // One job per pass; with fewer, the indexing below would run past the end.
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QStringLiteral("Prefincati"));
    EXPECT_EQ(cattura.lavori()[0].documento.orientamento, QPageLayout::Landscape);
    EXPECT_EQ(cattura.lavori()[1].documento.orientamento, QPageLayout::Portrait);
}

} // namespace

} // namespace tabelle
