/*
 * Drives the settings window through its own controls and checks both what it shows and what it
 * leaves in the settings file, the data source, the companies register and the logo files. Each
 * test prepares the workstation and, where needed, the server, then opens the window, because the
 * window reads its starting values while opening. Controls are found by object name and worked by
 * setting text, typing or clicking. The answer to a message box or dialog is queued before the
 * action that raises it. Tests that save or choose a company use a real database server.
 */
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "IniSettings.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "Registro.h"
#include "SchemaDatabase.h"
#include "aiuto_postazione.h"
#include "frmImposta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace impostazione;
using namespace ProvaUi;
using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;

namespace {

class FinestraImposta : public ::testing::Test
{
protected:
    // The window goes while the workstation and its environment are still in place, since the
    // fixture's members are destroyed after TearDown. If the window has already been deleted, the
    // QPointer is null and the delete does nothing.
    void TearDown() override { delete f; }

    // Opens the window as the program does, its reads done first.
    void apriFinestra()
    {
        // Files and settings the window must show at opening have to be written before this point,
        // as f->apri() reads them.
        f = new frmImposta(postazione.dati());
        f->apri();
        apri(f);
    }

    // The lookup is by object name at run time, so a control renamed in the window fails here in
    // the tests and not at compile time. Without a template argument the control is taken as a
    // line edit.
    template<class T = QLineEdit> T *c(const QString &nome) const { return controllo<T>(f, nome); }
    QTabWidget *schede() const { return c<QTabWidget>(QStringLiteral("SSTab")); }
    int pagina() const { return schede()->currentIndex(); }
    void clic(const QString &nome) { clicca(c<QPushButton>(nome)); attendi(); }
    // The null test comes first because the QPointer clears itself if the window is deleted.
    bool aperta() const { return f && f->isVisible(); }

    // A new company Q4 typed on every page, then page 3.
    void scriviDittaQ4()
    {
        // These are the boxes a save insists on, apart from the server, the password and the
        // travel-sheet logo, which each test provides or leaves out on purpose. Setting the tab
        // directly skips Next and its questions; page 3 is where Save is enabled.
        c(QStringLiteral("txtSocieta_0"))->setText(QStringLiteral("Q4"));
        c(QStringLiteral("txtSocieta_1"))->setText(QStringLiteral("AUTOTRASPORTI QUATTRO SRL"));
        c(QStringLiteral("txtRiga1"))->setText(QStringLiteral("Autotrasporti Quattro"));
        schede()->setCurrentIndex(3);
    }

    QString imp(const QString &sezione, const QString &chiave) const
    {
        return IniSettings::leggi(postazione.dato(QStringLiteral("imp")), sezione, chiave);
    }

    ServerPulito server;
    PostazioneDiProva postazione;
    QPointer<frmImposta> f;
};

// The file typed into the open dialog's name box, then Open.
void scegliFile(QFileDialog &dialogo, const QString &file)
{
    // fileNameEdit is the name Qt gives the box inside its own file dialog, so this works with
    // Qt's dialog and not with the platform's native one.
    controllo<QLineEdit>(&dialogo, QStringLiteral("fileNameEdit"))->setText(file);
    // accept() is protected in QFileDialog but public in QDialog. The cast makes the call legal,
    // and as the method is virtual, the file dialog's own version still runs.
    static_cast<QDialog &>(dialogo).accept();
}

DittaDiProva::Opzioni dittaQ5()
{
    DittaDiProva::Opzioni o;
    o.datiDemo = false;
    // The database name is Kolvex followed by the company code, so this one belongs to code Q5. It
    // is also among those ServerPulito drops.
    o.database = QStringLiteral("KolvexQ5");
    return o;
}

} // namespace

// A fresh home opens on page 0 with the data source's name, empty boxes, Save
// disabled; the pages' buttons follow the page, and Back on page 0 only disables itself.
TEST_F(FinestraImposta, PostazioneNuova)
{
    apriFinestra();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Creazione Nuova società..."));
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblDSN"))->text(), QStringLiteral("Kolvex"));
    EXPECT_TRUE(c(QStringLiteral("txtDati_0"))->text().isEmpty());
    EXPECT_TRUE(c(QStringLiteral("txtDati_2"))->text().isEmpty());
    EXPECT_TRUE(c(QStringLiteral("txtSocieta_0"))->text().isEmpty());
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("chkSocieta"))->isChecked());
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdNuovaDitta"))->isVisible());
    EXPECT_EQ(c(QStringLiteral("txtNumCopie"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLogo_0"))->isChecked());
    // The buttons carry an icon and no text, so the tooltip is the only wording they offer.
    const std::pair<const char *, const char *> suggerimenti[] = {
        {"cmdIndietro", "<< Indietro"}, {"cmdAnnulla", "Annulla"}, {"cmdAvanti", "Avanti >>"}, {"cmdModificaDSN", "Salva"}};
    for (const auto &[nome, testo] : suggerimenti) {
        EXPECT_EQ(c<QPushButton>(QString::fromLatin1(nome))->toolTip(), QString::fromUtf8(testo));
        EXPECT_TRUE(c<QPushButton>(QString::fromLatin1(nome))->text().isEmpty());
        EXPECT_FALSE(c<QPushButton>(QString::fromLatin1(nome))->icon().isNull());
    }
    // Back starts enabled even though no page precedes this one; the click below is what disables
    // it.
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("cmdIndietro"))->isEnabled());
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("cmdAvanti"))->isEnabled());
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdModificaDSN"))->isEnabled());

    clic(QStringLiteral("cmdIndietro"));
    EXPECT_EQ(pagina(), 0);
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdIndietro"))->isEnabled());
    // Jumping from page 0 to page 3 must enable Back again, or the click that leads to page 2
    // would have no effect.
    schede()->setCurrentIndex(3);
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("cmdIndietro"))->isEnabled());
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdAvanti"))->isEnabled());
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("cmdModificaDSN"))->isEnabled());
    clic(QStringLiteral("cmdIndietro"));
    EXPECT_EQ(pagina(), 2);
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdModificaDSN"))->isEnabled());
}

// Leaving page 0's boxes empty: the server is asked for; an empty password asks
// whether one is wanted, Yes keeps page 0 with the focus in the box, No moves on.
TEST_F(FinestraImposta, ControlliPagina0)
{
    apriFinestra();
    MessaggiAttesi messaggi;
    fuoco(c(QStringLiteral("txtDati_0")));
    // Both boxes are empty, but only the server message is expected: the server is checked first
    // and a failure stops there.
    messaggi.attendi(QStringLiteral("Inserire il nome o l'indirizzo IP del server"));
    clic(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Impostazione Programma"));
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("txtDati_0")));

    // With a server given, the same button now gets as far as the password question.
    c(QStringLiteral("txtDati_0"))->setText(QStringLiteral("127.0.0.1"));
    fuoco(c(QStringLiteral("txtDati_2")));
    messaggi.attendi(QStringLiteral("Bisogna inserire una password nel database si/no?"), Risposta::Si);
    clic(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(messaggi.ultimo().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("txtDati_2")));

    messaggi.attendi(QStringLiteral("Bisogna inserire una password nel database si/no?"), Risposta::No);
    clic(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(pagina(), 1);
}

// Save's errors name their number, show the critical icon and bring up the page
// of the faulty field, with the window open and everything typed kept.
TEST_F(FinestraImposta, ErroriDelSalvataggio)
{
    // The stored string fills the server and password boxes, so the saves below get past errors
    // 517 and 518 and reach the company checks.
    postazione.scriviStringa();
    apriFinestra();
    EXPECT_EQ(c(QStringLiteral("txtDati_0"))->text(), serverDiProva().server);
    EXPECT_EQ(c(QStringLiteral("txtDati_2"))->text(), serverDiProva().password);
    scriviDittaQ4();
    c(QStringLiteral("txtSocieta_1"))->clear();

    MessaggiAttesi messaggi;
    // The logo is missing too, but the description is checked before it, so 515 comes and not 521.
    messaggi.attendi(QStringLiteral("515 - Inserire la descrizione società"));
    clic(QStringLiteral("cmdModificaDSN"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Impostazione Programma"));
    EXPECT_EQ(pagina(), 1);
    EXPECT_TRUE(aperta());
    EXPECT_EQ(c(QStringLiteral("txtSocieta_0"))->text(), QStringLiteral("Q4"));

    c(QStringLiteral("txtSocieta_1"))->setText(QStringLiteral("AUTOTRASPORTI QUATTRO SRL"));
    // The error moved the window to page 1, so the test has to go back to page 3 before it can
    // press Save again.
    schede()->setCurrentIndex(3);
    messaggi.attendi(QStringLiteral("521 - Inserire il logo su Foglio Viaggio"));
    clic(QStringLiteral("cmdModificaDSN"));
    EXPECT_EQ(pagina(), 2);

    // The logo is still missing, yet 514 is expected, because the code is checked before the logo.
    // The hyphen is what makes the code invalid.
    c(QStringLiteral("txtSocieta_0"))->setText(QStringLiteral("Q-"));
    schede()->setCurrentIndex(3);
    messaggi.attendi(QStringLiteral("514 - Il codice società può contenere solo lettere e cifre"));
    clic(QStringLiteral("cmdModificaDSN"));
    EXPECT_EQ(pagina(), 1);
    // Even the companies database is absent: the checks all come before anything is created on the
    // server.
    EXPECT_FALSE(server.esisteDatabase(ArchivioDitte::nomeDatabase()));
}

// From ./run's settings file the wizard shows its server with the password and
// saves a new company there, which becomes the one in use; the window closes.
TEST_F(FinestraImposta, NuovaDittaSalvata)
{
    postazione.scriviStringa();
    // The file name carries the company code. Without logoQ4.bmp the save would stop at 521;
    // logo1Q4.bmp, the invoice logo, is left out on purpose.
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    apriFinestra();
    scriviDittaQ4();
    clic(QStringLiteral("cmdModificaDSN"));
    EXPECT_FALSE(aperta());
    // Only the database part of the string changes; the server and the credentials stay those of
    // the test server.
    StringaConnessione attesa = serverDiProva();
    attesa.database = QStringLiteral("KolvexQ4");
    EXPECT_EQ(postazione.stringa(), attesa.componi());
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q4"));
    // No invoice logo: printing it was turned off.
    auto conn = server.connetti(ArchivioDitte::nomeDatabase());
    // The query has no WHERE, so the single expected row also shows that nothing else was
    // registered. The 0 is the printing flag, although the window opens with printing selected.
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT RagioneSociale, StampaLogoFatt FROM ditte")),
              QStringList{QStringLiteral("AUTOTRASPORTI QUATTRO SRL|0")});
}

// The copies box keeps a number from 1 to 5 whoever sets it, and its arrows step it.
TEST_F(FinestraImposta, CopieConFrecce)
{
    apriFinestra();
    schede()->setCurrentIndex(3);
    QLineEdit *copie = c(QStringLiteral("txtNumCopie"));
    // This isn't a plain clamp of the number: 07 becomes 1, not 5, while 9 comes down to 5. The
    // last case leaves 2 in the box, which the arrow steps below start from.
    const std::pair<const char *, const char *> casi[] = {{"", "1"}, {"07", "1"}, {"-1", "1"}, {"9", "5"}, {"2", "2"}};
    for (const auto &[testo, atteso] : casi) {
        copie->setText(QString::fromLatin1(testo));
        EXPECT_EQ(copie->text(), QString::fromLatin1(atteso)) << testo;
    }
    QSpinBox *frecce = c<QSpinBox>(QStringLiteral("UpDown1"));
    // The box was set by text and not by the arrows, so reaching 3 shows that the spin box follows
    // the text.
    frecce->stepUp();
    EXPECT_EQ(copie->text(), QStringLiteral("3"));
    copie->setText(QStringLiteral("5"));
    // At the upper limit the step is ignored and not stored: one step down gives 4, where a hidden
    // 6 would have given 5.
    frecce->stepUp();
    EXPECT_EQ(copie->text(), QStringLiteral("5"));
    frecce->stepDown();
    EXPECT_EQ(copie->text(), QStringLiteral("4"));

    sostituisci(QStringLiteral("10"), copie);
    EXPECT_EQ(copie->text(), QStringLiteral("5"));
    // Deleting the whole text puts 1 back at once, so the box is never left blank.
    copie->selectAll();
    premi(Qt::Key_Delete, Qt::NoModifier, copie);
    EXPECT_EQ(copie->text(), QStringLiteral("1"));
}

// The code and province boxes write upper case; a wrong VAT number is asked about.
TEST_F(FinestraImposta, CasellePagina1)
{
    apriFinestra();
    schede()->setCurrentIndex(1);
    for (const char *nome : {"txtSocieta_0", "txtSocieta_3"}) {
        QLineEdit *casella = c(QString::fromLatin1(nome));
        fuoco(casella);
        digita(QStringLiteral("ab"), casella);
        EXPECT_EQ(casella->text(), QStringLiteral("AB")) << nome;
        // Rewriting the text in upper case must keep the cursor after the last letter. If it
        // jumped to the front after the first key, typing ab would give BA.
        EXPECT_EQ(casella->cursorPosition(), 2) << nome;
    }
    QLineEdit *iva = c(QStringLiteral("txtSocieta_4"));
    fuoco(iva);
    // Eleven digits, but the check digit is wrong. The digits in odd places add up to 25, the
    // doubled even ones, less 9 when above 9, to 22; 47 needs a final 3 and the number ends in 1.
    digita(QStringLiteral("12345678901"), iva);
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Iva errata utilizzare il valore anche se errato?"), Risposta::No);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), iva);
    // After No the whole number is selected, so the next key typed replaces it.
    EXPECT_EQ(iva->selectedText(), QStringLiteral("12345678901"));
    // The text hasn't changed, but leaving the box asks again: the earlier answer isn't
    // remembered.
    messaggi.attendi(QStringLiteral("Iva errata utilizzare il valore anche se errato?"), Risposta::Si);
    tab();
    EXPECT_NE(QApplication::focusWidget(), iva);
    EXPECT_EQ(iva->text(), QStringLiteral("12345678901"));
}

// Cancel after page 1 with another server typed leaves the data source as it was.
TEST_F(FinestraImposta, AnnullaNonScriveNulla)
{
    // No connection string is written in the settings file here, so the values shown in the boxes
    // can come only from this data source.
    DatiDSN d;
    d.server = QStringLiteral("127.0.0.1");
    d.password = QStringLiteral("vecchia");
    d.database = QStringLiteral("Kolvex01");
    d.ScriviOrigineDati();
    QFile file(postazione.fileOrigineDati());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is kept as bytes, so that even a rewrite with the same values in another
    // layout would show.
    const QByteArray prima = file.readAll();
    file.close();

    apriFinestra();
    EXPECT_EQ(c(QStringLiteral("txtDati_0"))->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c(QStringLiteral("txtDati_2"))->text(), QStringLiteral("vecchia"));
    c(QStringLiteral("txtDati_0"))->setText(QStringLiteral("altro-server"));
    // The password box is filled, so Next asks nothing. It doesn't need the server to answer
    // either: a made-up host name gets to page 1.
    clic(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(pagina(), 1);
    clic(QStringLiteral("cmdAnnulla"));
    EXPECT_FALSE(aperta());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), prima);
}

// "Seleziona Ditta" with no companies database says so; with one it lists the
// register, and the chosen company fills the pages and becomes the one in use;
// "Nuova Ditta" then empties the pages again. Saving the chosen company stores
// its headings as typed.
TEST_F(FinestraImposta, SceltaESalvataggio)
{
    postazione.scriviStringa();
    apriFinestra();
    schede()->setCurrentIndex(1);
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Impossibile selezionare la ditta, nessuna ditta esistente."));
        clic(QStringLiteral("cmdCerca"));
        EXPECT_EQ(messaggi.ultimo().icona, Icona::Informazione);
    }

    // Makes the company's own database. The register row is added separately below, and both are
    // needed for the company to be chosen and switched to.
    DittaDiProva esistente(dittaQ5());
    server.creaRegistro();
    Ditta q5;
    q5.codice = QStringLiteral("Q5");
    q5.ragioneSociale = QStringLiteral("TRASPORTI CINQUE SPA");
    // The 8 copies are out of range on purpose, to see the window bring them to 5; the 0 turns
    // logo printing off, which selects optLogo_1.
    server.registra(q5, 8, 0);
    // Only the travel-sheet logo is made, so one picture label is filled and the other stays
    // empty.
    postazione.scriviLogo(QStringLiteral("logoQ5.bmp"));

    DialoghiAttesi dialoghi;
    // The handler presses OK without picking a row; the register's single company is the one
    // taken.
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona la ditta da usare"));
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    clic(QStringLiteral("cmdCerca"));
    EXPECT_EQ(c(QStringLiteral("txtSocieta_0"))->text(), QStringLiteral("Q5"));
    EXPECT_EQ(c(QStringLiteral("txtSocieta_1"))->text(), QStringLiteral("TRASPORTI CINQUE SPA"));
    EXPECT_EQ(c(QStringLiteral("txtNumCopie"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLogo_1"))->isChecked());
    EXPECT_FALSE(c<QLabel>(QStringLiteral("imgLogoFoglio"))->pixmap().isNull());
    EXPECT_TRUE(c<QLabel>(QStringLiteral("imgLogoFatt"))->pixmap().isNull());
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("cmdNuovaDitta"))->isVisible());
    // Choosing a company switches to it at once: the program key, the data source and the settings
    // file all name Q5 before Save is pressed.
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q5"));
    EXPECT_EQ(postazione.origine(QStringLiteral("DATABASE")), QStringLiteral("KolvexQ5"));
    StringaConnessione attesa = serverDiProva();
    attesa.database = QStringLiteral("KolvexQ5");
    EXPECT_EQ(postazione.stringa(), attesa.componi());

    clic(QStringLiteral("cmdNuovaDitta"));
    EXPECT_TRUE(c(QStringLiteral("txtSocieta_0"))->text().isEmpty());
    EXPECT_EQ(c(QStringLiteral("txtNumCopie"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLogo_0"))->isChecked());
    EXPECT_TRUE(c<QLabel>(QStringLiteral("imgLogoFoglio"))->pixmap().isNull());
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdNuovaDitta"))->isVisible());
    // Unlike on a fresh workstation, the box is now unticked, so a company typed and saved from
    // here would not replace Q5 as the one in use unless it is ticked.
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("chkSocieta"))->isChecked());

    // The pages were emptied, so Q5 is chosen again to be edited and saved as an existing company.
    dialoghi.gestisci(QStringLiteral("Pellinor"),
                      [](QDialog &d) { clicca(controllo<QPushButton>(&d, QStringLiteral("cmdOK"))); });
    clic(QStringLiteral("cmdCerca"));
    schede()->setCurrentIndex(2);
    QLineEdit *riga1 = c(QStringLiteral("txtRiga1"));
    fuoco(riga1);
    // The apostrophe and the accented letter have to survive both the SQL statement and the
    // settings file.
    sostituisci(QStringLiteral("Autotrasporti d'Oltrepò"), riga1);
    schede()->setCurrentIndex(3);
    clicca(c<QRadioButton>(QStringLiteral("optLogo_0")));
    clic(QStringLiteral("cmdModificaDSN"));
    EXPECT_FALSE(aperta());
    auto conn = server.connetti(ArchivioDitte::nomeDatabase());
    // The 5 shown in the window replaces the 8 stored before. Printing is kept on as -1 although
    // Q5 has no invoice logo, whereas a new company in that state has it turned off.
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT IntestaFoglio1, StampaLogoFatt, NumeroCopieFatt FROM ditte")),
              QStringList{QStringLiteral("Autotrasporti d'Oltrepò|-1|5")});
    EXPECT_EQ(imp(QStringLiteral("Bord"), QStringLiteral("CaptionLbl1")), QStringLiteral("Autotrasporti d'Oltrepò"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo")), QStringLiteral("si"));
}

// "Inserisci Logo" writes the chosen picture as the company's bitmap and, for
// the company in use, as the letterhead logo; Cancel in the dialog changes nothing.
TEST_F(FinestraImposta, SceltaLogo)
{
    apriFinestra();
    // The code has to be there before a logo is picked, because it becomes part of the file name:
    // Q4 gives logoQ4.bmp.
    c(QStringLiteral("txtSocieta_0"))->setText(QStringLiteral("Q4"));
    schede()->setCurrentIndex(2);
    const QString scelto = postazione.casa() + QStringLiteral("/marchio.bmp");
    // The 12 by 6 size is what later identifies the written files as copies of this picture.
    QImage immagine(12, 6, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    ASSERT_TRUE(immagine.save(scelto, "BMP"));

    DialoghiAttesi dialoghi;
    // Cancel is tried first, while no logo exists, so the missing file proves that nothing was
    // written.
    dialoghi.gestisci(QStringLiteral("Dialogo"), [](QDialog &d) { d.reject(); });
    clic(QStringLiteral("cmdInsLogo1"));
    EXPECT_FALSE(QFile::exists(postazione.dato(QStringLiteral("logoQ4.bmp"))));
    EXPECT_TRUE(c<QLabel>(QStringLiteral("imgLogoFoglio"))->pixmap().isNull());

    for (const char *pulsante : {"cmdInsLogo1", "cmdInsLogo2"}) {
        dialoghi.gestisci(QStringLiteral("Dialogo"), [&scelto](QDialog &d) {
            // The cast to a reference throws if some other kind of dialog opens, so the test can't
            // go on with the wrong one.
            auto &dialogo = dynamic_cast<QFileDialog &>(d);
            EXPECT_EQ(dialogo.nameFilters(), QStringList{QStringLiteral("Immagini bitmap (*.bmp)")});
            scegliFile(dialogo, scelto);
        });
        clic(QString::fromLatin1(pulsante));
    }

    // The first button writes logoQ4.bmp and logo.bmp, the second logo1Q4.bmp and logo1.bmp. The
    // names without a code are those of the company in use, and this window opened with that box
    // ticked.
    for (const char *file : {"logoQ4.bmp", "logo.bmp", "logo1Q4.bmp", "logo1.bmp"}) {
        const QImage scritto(postazione.dato(QString::fromLatin1(file)), "BMP");
        EXPECT_EQ(scritto.size(), QSize(12, 6)) << file;
    }
    EXPECT_FALSE(c<QLabel>(QStringLiteral("imgLogoFoglio"))->pixmap().isNull());
    EXPECT_FALSE(c<QLabel>(QStringLiteral("imgLogoFatt"))->pixmap().isNull());
    // The settings file points at the copy without a code, so its path doesn't depend on which
    // company is in use.
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("Logo")), postazione.dato(QStringLiteral("logo1.bmp")));

    // A file that holds no picture is refused and the company's logo stays.
    const QString rotto = postazione.casa() + QStringLiteral("/rotto.bmp");
    // The name ends in .bmp, so it fits the dialog's filter; only reading the content shows that
    // it is no picture.
    QFile guasto(rotto);
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    guasto.write("non un'immagine");
    guasto.close();
    dialoghi.gestisci(QStringLiteral("Dialogo"), [&rotto](QDialog &d) {
        scegliFile(dynamic_cast<QFileDialog &>(d), rotto);
    });
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("481 - Il file %1 non contiene un'immagine valida.").arg(rotto));
    clic(QStringLiteral("cmdInsLogo1"));
    // The old size shows that the file was not overwritten: a damaged copy would load as a null
    // image of size 0 by 0.
    EXPECT_EQ(QImage(postazione.dato(QStringLiteral("logoQ4.bmp")), "BMP").size(), QSize(12, 6));
}
