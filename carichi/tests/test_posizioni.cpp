// The vehicle positions: the lists of tractors and trailers by their sheets'
// last movement, their filters and lookups, the sheet's detail, the map of its
// destination and the editor opened from it.

#include "aiuto_carichi.h"

#include "IVandrel.h"
#include "IndirizzoMappa.h"
#include "IniSettings.h"
#include "LibreriaCarichi.h"
#include "PosizioniMezzi.h"
#include "RegistraCarichi.h"
#include "RegistroClassi.h"
#include "frmDettaglioPos.h"
#include "frmPosVeicolo.h"
#include "frmVisFoglio.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/ApriIndirizzo.h"
#include "ui/CampoData.h"
#include "ui/ModelloRecordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

// What a test chooses for one movement; foglio() fills the other columns with fixed values. A null
// consegna leaves the movement without an arrival date.
struct Scarico {
    qint64 numero;
    QString provincia;
    QString localita;
    int km;
    QDate consegna;
    QString indirizzo = {};
};

// A sheet of `data` with these plates and its movements in the order given.
qint64 foglio(Connessione &conn, int numero, const QDate &data, const QString &motrice, const QString &rimorchio,
              const std::vector<Scarico> &movimenti)
{
    // Column names and values are two parallel lists matched by position, so a column added to one
    // needs its value at the same place in the other.
    const qint64 id = ArchivioFogliViaggio::inserisciFoglio(
        conn,
        {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("targaMotrice"),
         QStringLiteral("TargaRimorchio"), QStringLiteral("Autista"), QStringLiteral("DataSbarco")},
        {numero, data, motrice, rimorchio, QStringLiteral("LUIGI VERDI"), data.addDays(1)});
    for (const Scarico &m : movimenti) {
        // Takes the year from the sheet's date, the same value written to LEANLV below, so the
        // link and the movement row agree on the key.
        const ChiaveMovimento chiave{m.numero, data.year()};
        ArchivioFogliViaggio::inserisciMovimento(
            conn,
            {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"), QStringLiteral("LEDTLV"),
             QStringLiteral("LEPROD"), QStringLiteral("LELOCD"), QStringLiteral("LEINDD"), QStringLiteral("LEDEST"),
             QStringLiteral("LEDTCO"), QStringLiteral("Km"), QStringLiteral("LECOLL"), QStringLiteral("LELIN1")},
            {QStringLiteral("01"), m.numero, data.year(), data, m.provincia, m.localita, m.indirizzo,
             QStringLiteral("DEPOSITO ") + m.localita, m.consegna, m.km, 4, QStringLiteral("MIP")});
        // The columns written to the movement hold no sheet id; this link is what ties it to the
        // sheet.
        ArchivioFogliViaggio::inserisciLegame(conn, id, chiave);
    }
    return id;
}

// Each row as "plate/province/place/sheet number/arrival/km", in the list's order.
QStringList righe(Recordset rs)
{
    // The recordset is a parameter by value because reading it moves its cursor.
    QStringList r;
    for (rs.primo(); !rs.eof(); rs.successivo())
        r << QStringLiteral("%1/%2/%3/%4/%5/%6")
                 .arg(rs[QStringLiteral("Targa")].testo(), rs[QStringLiteral("ProvDestinazione")].testo(),
                      rs[QStringLiteral("LocDestinazione")].testo(), rs[QStringLiteral("NBord")].testo(),
                      rs[QStringLiteral("DataCons")].testo(), rs[QStringLiteral("Chilometri")].testo());
    // Sorted as text, so the comparison covers the content of the rows and says nothing of the
    // order the query returned them in.
    r.sort();
    return r;
}

// Four sheets chosen so that each differs in one respect: two movements on the first, no trailer
// or delivery date on the second, a trailer shared with the first on the third, no movements on
// the fourth. The expected lists in the tests below follow from these rows, so changing one sheet
// changes several of them.
struct Posizioni : ::testing::Test {
    DittaDiProva ditta;
    // Bound to a member of ditta, which must therefore stay declared before it.
    Connessione &conn = *ditta.conn;
    qint64 primo = 0;

    void SetUp() override
    {
        seminaAnagrafiche(conn);
        // Registers one tractor and one trailer only. The plates of sheets 3 and 4 are not in this
        // insert, and the lists are still expected to show them.
        conn.esegui(QStringLiteral("INSERT INTO mezzi (Targa, Descrizione) VALUES ('AB123CD', 'Volvo FH'), "
                                   "('RR900ZZ', 'Rimorchio frigo')"));
        // The last movement (the highest number) gives the destination.
        primo = foglio(conn, 1, QDate(2025, 3, 4), QStringLiteral("AB123CD"), QStringLiteral("RR900ZZ"),
                       {{902, QStringLiteral("MI"), QStringLiteral("MILANO"), 300, QDate(2025, 3, 5),
                         QStringLiteral("Via Roma 1#B")},
                        {901, QStringLiteral("TO"), QStringLiteral("TORINO"), 120, QDate(2025, 3, 4)}});
        // With no trailer this sheet must be missing from the trailers' list, and its null
        // delivery date must show as an empty arrival.
        foglio(conn, 2, QDate(2025, 2, 1), QStringLiteral("AB123CD"), QString(),
               {{903, QStringLiteral("MI"), QStringLiteral("SESTO SAN GIOVANNI"), 20, QDate()}});
        foglio(conn, 3, QDate(2025, 3, 10), QStringLiteral("XY123QQ"), QStringLiteral("RR900ZZ"),
               {{904, QStringLiteral("BO"), QStringLiteral("BOLOGNA"), 215, QDate(2025, 3, 11)}});
        // Without movements the sheet must still be listed, with an empty destination and 0 km.
        foglio(conn, 4, QDate(2025, 3, 12), QStringLiteral("ZZ000AA"), QString(), {});
    }
};

} // namespace

// Tractors and trailers: one row per sheet with that plate, the destination
// and arrival of its last movement, the kilometres of all its movements; the
// filters each alone and together.
TEST_F(Posizioni, ElenchiEFiltri)
{
    using namespace PosizioniMezzi;
    // Sheet 1 shows 300 + 120 = 420 km but only Milan as destination: movement 902 wins over 901
    // although it was inserted first.
    EXPECT_EQ(righe(elenco(conn, Veicoli::Motrici, {})),
              (QStringList{"AB123CD/MI/MILANO/1/2025-03-05/420", "AB123CD/MI/SESTO SAN GIOVANNI/2//20",
                           "XY123QQ/BO/BOLOGNA/3/2025-03-11/215", "ZZ000AA///4//0"}));
    // One row per sheet, not per trailer: RR900ZZ appears twice. Sheets 2 and 4 have no trailer
    // and drop out.
    EXPECT_EQ(righe(elenco(conn, Veicoli::Rimorchi, {})),
              (QStringList{"RR900ZZ/BO/BOLOGNA/3/2025-03-11/215", "RR900ZZ/MI/MILANO/1/2025-03-05/420"}));
    struct Caso {
        Filtro filtro;
        QStringList numeri;
    };
    // Place and plate match anywhere in the text and regardless of case: "an" finds MILANO and
    // SESTO SAN GIOVANNI, "123" finds AB123CD and XY123QQ. The start date is inclusive, so 4 March
    // keeps sheet 1. The last two cases show that typed characters are taken literally: "%" as a
    // wildcard would match the sheets with a place, and a quote must not break the statement.
    const Caso casi[] = {
        {{.provincia = QStringLiteral("MI"), .localita = QStringLiteral("MIL")}, {"1"}},
        {{.provincia = QStringLiteral("MI")}, {"1", "2"}},
        {{.localita = QStringLiteral("an")}, {"1", "2"}},
        {{.targa = QStringLiteral("123")}, {"1", "2", "3"}},
        {{.dal = QDate(2025, 3, 4)}, {"1", "3", "4"}},
        {{.localita = QStringLiteral("%")}, {}},
        {{.targa = QStringLiteral("B'12")}, {}},
    };
    for (const Caso &c : casi) {
        Recordset rs = elenco(conn, Veicoli::Motrici, c.filtro);
        QStringList numeri;
        for (rs.primo(); !rs.eof(); rs.successivo())
            numeri << rs[QStringLiteral("NBord")].testo();
        numeri.sort();
        EXPECT_EQ(numeri, c.numeri) << c.filtro.provincia.toStdString() << "|" << c.filtro.localita.toStdString()
                                    << "|" << c.filtro.targa.toStdString();
    }
}

// The detail's first row is the sheet's last movement, with the header and
// the vehicles' descriptions from the register.
TEST_F(Posizioni, DettaglioDalUltimoMovimento)
{
    const Recordset rs = PosizioniMezzi::dettaglio(conn, primo);
    // Stops the test here, since the checks below read row 0.
    ASSERT_EQ(rs.conteggio(), 2);
    EXPECT_EQ(rs.valore(0, QStringLiteral("lelocd")).testo(), QStringLiteral("MILANO"));
    EXPECT_EQ(rs.valore(0, QStringLiteral("leindd")).testo(), QStringLiteral("Via Roma 1#B"));
    EXPECT_EQ(rs.valore(0, QStringLiteral("DescrMotrice")).testo(), QStringLiteral("Volvo FH"));
    EXPECT_EQ(rs.valore(0, QStringLiteral("descrrimorchio")).testo(), QStringLiteral("Rimorchio frigo"));
    EXPECT_EQ(rs.valore(0, QStringLiteral("autista")).testo(), QStringLiteral("LUIGI VERDI"));
    // An unknown sheet id gives an empty recordset, not an error.
    EXPECT_TRUE(PosizioniMezzi::dettaglio(conn, 999999).vuoto());
}

namespace {

// Opens the list the way the host program does, through the class created by name, and then drives
// the windows through their controls. Windows are fetched from the library after each action,
// because the calls that open them return nothing to the test. Messages and dialogs must be
// announced before the action that raises them.
struct FinestrePosizioni : Posizioni {
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<IVandrel> vandrel;
    // Counts the end notifications: it must stay 0 while windows are only hidden and reach 1 when
    // the list is closed.
    int fini = 0;
    // Turns null when the window is destroyed, which lets a test tell closed from hidden.
    QPointer<frmPosVeicolo> lista;
    // Kept in encoded form, so the tests compare the escapes exactly.
    QList<QByteArray> aperti;
    std::unique_ptr<ApriIndirizzo::Sostituzione> browser;

    void SetUp() override
    {
        // The sheets must be stored before the list opens, since the first test expects them
        // without pressing the filter button.
        Posizioni::SetUp();
        // Takes the place of the real browser, so no test opens one; the address is recorded
        // instead.
        browser = std::make_unique<ApriIndirizzo::Sostituzione>([this](const QUrl &u) {
            aperti << u.toEncoded();
            return true;
        });
        // Must come before the creation by name on the next line, which looks the class up in the
        // registry.
        RegistraCarichi();
        vandrel = RegistroClassi::crea<IVandrel>(QStringLiteral("Vandrel.cVandrel"));
        vandrel->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        vandrel->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        // Set before the window opens, so that its end can't go unnoticed.
        vandrel->suFine([this] { ++fini; });
        vandrel->PosizioneVeicolo();
        lista = libreriaCarichi().finestra<frmPosVeicolo>();
        ASSERT_TRUE(lista);
        ProvaUi::apri(lista);
    }
    // Released here while the whole fixture is alive. Left to member destruction, it would outlive
    // browser, aperti, lista and fini, which its windows and the end callback may still use.
    void TearDown() override { vandrel.reset(); }

    // Looks a control up by its object name; the default type suits the text fields, other widgets
    // need theirs spelled out.
    template<class T = QLineEdit> T *c(QWidget *w, const char *nome) const
    {
        return ProvaUi::controllo<T>(w, QString::fromLatin1(nome));
    }
    // Reads the texts as the grid displays them and sorts them, so the order of the rows is not
    // checked.
    QStringList colonna(int n) const
    {
        auto *griglia = c<QTableView>(lista, "Griglia");
        QStringList r;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            r << griglia->model()->index(i, n).data().toString();
        r.sort();
        return r;
    }
    // Selects the row whose column 5 shows the sheet number, presses OK and returns the window
    // this opens. The sheet must be listed under the current filters: with no matching row the
    // selection stays as it was and OK acts on that.
    frmDettaglioPos *dettaglioDi(int numeroFoglio)
    {
        auto *griglia = c<QTableView>(lista, "Griglia");
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            if (griglia->model()->index(i, 5).data().toString() == QString::number(numeroFoglio))
                griglia->setCurrentIndex(griglia->model()->index(i, 0));
        ProvaUi::clicca(c<QPushButton>(lista, "cmdOK"));
        ProvaUi::attendi();
        return libreriaCarichi().finestra<frmDettaglioPos>();
    }
};

} // namespace

// Opened: every tractor's sheet. Province and place filter; switching to the
// trailers lists them at once with the filters as typed; F12 in the
// province offers the provinces and writes the code; F12 in the place
// writes the place.
TEST_F(FinestrePosizioni, ListaFiltriERicerche)
{
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Posizione Veicoli [motrici]"));
    EXPECT_EQ(colonna(5), (QStringList{"1", "2", "3", "4"}));
    auto *data = c<CampoData>(lista, "txtDataDa");
    ProvaUi::fuoco(data);
    // Day 32 does not exist, so leaving the field must raise the message and bring the focus back
    // to it.
    ProvaUi::digita(QStringLiteral("32012025"), data);
    messaggi.attendi(frmPosVeicolo::TestoDataNonValida);
    ProvaUi::fuoco(c(lista, "txtTarga"));
    EXPECT_EQ(lista->focusWidget(), data);
    // An empty date is allowed: once cleared, the field lets the focus go.
    data->impostaTesto(QString());
    ProvaUi::fuoco(c(lista, "txtTarga"));

    // Registered before F12 is pressed, because the dialog is handled while it is open. The
    // handler picks the row by its name, and the field then receives the province code.
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca provincia"));
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        // From the typed text onward: MILANO, MONZA, ROMA, TORINO.
        ASSERT_EQ(griglia->model()->rowCount(), 4);
        EXPECT_EQ(griglia->model()->index(0, 0).data().toString(), QStringLiteral("MILANO"));
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    ProvaUi::fuoco(c(lista, "txtProvincia"));
    ProvaUi::sostituisci(QStringLiteral("MI"), c(lista, "txtProvincia"));
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, c(lista, "txtProvincia"));
    ProvaUi::attendi();
    EXPECT_EQ(c(lista, "txtProvincia")->text(), QStringLiteral("MI"));

    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca per Località"));
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        ASSERT_GE(griglia->model()->rowCount(), 1);
        EXPECT_EQ(griglia->model()->index(0, 0).data().toString(), QStringLiteral("MILANO"));
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    ProvaUi::fuoco(c(lista, "txtLocalita"));
    ProvaUi::sostituisci(QStringLiteral("MIL"), c(lista, "txtLocalita"));
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, c(lista, "txtLocalita"));
    ProvaUi::attendi();
    EXPECT_EQ(c(lista, "txtLocalita")->text(), QStringLiteral("MILANO"));
    // Back to a partial name, to filter on the start of a place. Both MI sheets pass the province,
    // but SESTO SAN GIOVANNI lacks "MIL", leaving sheet 1.
    ProvaUi::sostituisci(QStringLiteral("MIL"), c(lista, "txtLocalita"));
    ProvaUi::clicca(c<QPushButton>(lista, "cmdFiltra"));
    EXPECT_EQ(colonna(5), (QStringList{"1"}));

    // No press of the filter button follows. RR900ZZ is on sheets 1 and 3, and the single row
    // shows that MI and MIL still apply, as sheet 3 ends in Bologna.
    ProvaUi::clicca(c<QRadioButton>(lista, "optTipo_1"));
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Posizione Veicoli [rimorchi]"));
    EXPECT_EQ(c<QLabel>(lista, "lblVeicoli")->text(), QStringLiteral("Rimorchi :"));
    EXPECT_EQ(colonna(1), (QStringList{"RR900ZZ"}));

}

// OK shows the chosen sheet's detail from its last movement and hides the
// list; the map opens the destination in the browser, the detail staying;
// "&Dettaglio Foglio" opens the editor with deletion disabled and hides the
// detail until it closes; closing the detail brings the list back, still
// filtered.
TEST_F(FinestrePosizioni, DettaglioMappaEFoglio)
{
    IniSettings::scrivi(ditta.contesto.PercorsoFileIni, QStringLiteral("Mappa"), QStringLiteral("IndirizzoBase"),
                        QStringLiteral("https://mappe.example/search?q="));
    // Leaves sheets 1 and 2; the same pair is expected again once the detail closes.
    ProvaUi::sostituisci(QStringLiteral("AB"), c(lista, "txtTarga"));
    ProvaUi::clicca(c<QPushButton>(lista, "cmdFiltra"));
    frmDettaglioPos *d = dettaglioDi(1);
    ASSERT_TRUE(d);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Logistica automezzi"));
    EXPECT_EQ(c(d, "txtTarga")->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(c(d, "txtDescrizione")->text(), QStringLiteral("Volvo FH"));
    EXPECT_EQ(c(d, "txtDestinazione")->text(), QStringLiteral("MILANO"));
    EXPECT_EQ(c(d, "txtProv")->text(), QStringLiteral("MI"));
    EXPECT_EQ(c(d, "txtDataFoglio")->text(), QStringLiteral("04/03/2025"));
    EXPECT_EQ(c(d, "txtDataArrivo")->text(), QStringLiteral("05/03/2025"));
    EXPECT_EQ(c(d, "txtDescrRimorchio")->text(), QStringLiteral("Rimorchio frigo"));

    ProvaUi::clicca(c<QPushButton>(d, "cmdCartina"));
    // The "#" of the street must arrive as %23, or the rest of the address would become a fragment
    // and drop out of the search. Spaces inside a part become %20, while the "+" after each comma
    // is a separator and stays, even after the last part.
    EXPECT_EQ(aperti, (QList<QByteArray>{"https://mappe.example/search?q=Via%20Roma%201%23B%20MI,+MILANO,+"}));
    EXPECT_TRUE(d->isVisible());

    ProvaUi::clicca(c<QPushButton>(d, "cmdVisFoglio"));
    ProvaUi::attendi();
    // Held weakly because the test closes this window itself.
    QPointer<frmVisFoglio> editor = libreriaCarichi().finestra<frmVisFoglio>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->DisabilitaCmdElimina());
    EXPECT_FALSE(c<QPushButton>(editor, "cmdElimina")->isEnabled());
    EXPECT_FALSE(d->isVisible());
    editor->close();
    ProvaUi::attendi();
    EXPECT_TRUE(d->isVisible());

    ProvaUi::clicca(c<QPushButton>(d, "cmdUscita"));
    ProvaUi::attendi();
    EXPECT_TRUE(lista->isVisible());
    // XY123QQ and ZZ000AA are still filtered out, so the list came back with its state and was not
    // opened anew.
    EXPECT_EQ(colonna(5), (QStringList{"1", "2"}));
    EXPECT_EQ(fini, 0);
    ProvaUi::clicca(c<QPushButton>(lista, "cmdAnnulla"));
    ProvaUi::attendi();
    // Cancel destroys the list instead of hiding it, and only now is the end reported.
    EXPECT_FALSE(lista);
    EXPECT_EQ(fini, 1);
}

// A sheet without movements shows an empty detail, and the map its bare base
// (the delivered one when the settings have none).
TEST_F(FinestrePosizioni, DettaglioVuotoEMappaBase)
{
    frmDettaglioPos *d = dettaglioDi(4);
    ASSERT_TRUE(d);
    // The detail is built from movements, so even the plate ZZ000AA stored on the sheet itself
    // does not appear.
    EXPECT_EQ(c(d, "txtTarga")->text(), QString());
    ProvaUi::clicca(c<QPushButton>(d, "cmdCartina"));
    // This test writes no base to the settings. With no destination nothing is appended, not even
    // the separators.
    EXPECT_EQ(aperti, (QList<QByteArray>{IndirizzoMappa::BasePredefinita.toUtf8()}));
}
