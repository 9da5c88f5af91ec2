// The vehicle register: its yearly kilometres from the travel sheets, the
// columns a save writes, and the window driven offscreen through the library
// class.

#include "aiuto_carichi.h"

#include "IVandrel.h"
#include "IniSettings.h"
#include "LibreriaCarichi.h"
#include "Mezzi.h"
#include "RegistraCarichi.h"
#include "RegistroClassi.h"
#include "frmMezzi.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

// A sheet of `data` with these plates and one movement per kilometre figure.
void foglioKm(Connessione &conn, const QDate &data, const QString &motrice, const QString &rimorchio,
              const std::vector<int> &km)
{
    static int numero = 7000;
    const qint64 id = ArchivioFogliViaggio::inserisciFoglio(
        conn, {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("targaMotrice"),
               QStringLiteral("TargaRimorchio")},
        {++numero, data, motrice, rimorchio});
    for (int k : km) {
        const ChiaveMovimento chiave{++numero, data.year()};
        ArchivioFogliViaggio::inserisciMovimento(
            conn,
            {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"), QStringLiteral("LEDTLV"),
             QStringLiteral("Km")},
            {QStringLiteral("01"), chiave.numero, chiave.anno, data, k});
        ArchivioFogliViaggio::inserisciLegame(conn, id, chiave);
    }
}

QString valore(Connessione &conn, const QString &colonna, const QString &targa)
{
    const Valore v = conn.scalare(QStringLiteral("SELECT %1 FROM mezzi WHERE Targa = ?").arg(colonna), {targa});
    return v.nullo() ? QStringLiteral("NULL") : v.testo();
}

} // namespace

// The year's kilometres: as tractor and as trailer, a sheet on which the
// vehicle is both counted once, the year's bounds, other plates left out.
TEST(Mezzi, KmMezzoAnno)
{
    DittaDiProva ditta;
    Connessione &conn = *ditta.conn;
    const QString t = QStringLiteral("FG456HJ");
    foglioKm(conn, QDate(2025, 2, 10), t, QStringLiteral("RR111AA"), {150, 250});
    foglioKm(conn, QDate(2025, 3, 1), QStringLiteral("MM222BB"), t, {250});
    foglioKm(conn, QDate(2024, 6, 30), t, QString(), {700});
    foglioKm(conn, QDate(2025, 1, 1), QStringLiteral("MM222BB"), QStringLiteral("RR111AA"), {999});
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, t, false, QDate(2025, 3, 20)), 650.0);
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, t, true, QDate(2025, 3, 20)), 700.0);
    // The plate compared without regard to case.
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, QStringLiteral("fg456hj"), true, QDate(2025, 3, 20)), 700.0);

    foglioKm(conn, QDate(2024, 12, 31), t, t, {40});
    foglioKm(conn, QDate(2026, 1, 1), t, QString(), {5});
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, t, true, QDate(2025, 1, 1)), 740.0);
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, t, false, QDate(2025, 1, 1)), 650.0);
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, t, false, QDate(2026, 1, 1)), 5.0);
    EXPECT_EQ(Mezzi::KmMezzoAnno(conn, QStringLiteral("NESSUNO"), false, QDate(2025, 3, 20)), 0.0);
}

// On generated sheets (5 000, ten a day, 300 tractors and 150 trailers) the
// year's kilometres read each plate's index, never the whole header table, and
// give what the per-sheet view vkmfoglio sums for the same plate and year.
TEST(Mezzi, KmMezzoAnnoSugliIndiciDelleTarghe)
{
    DittaDiProva ditta;
    Connessione &conn = *ditta.conn;
    conn.esegui(QStringLiteral(
        "INSERT INTO foglioviaggio (IdBorderau, Nbord, DataBord, targaMotrice, TargaRimorchio) "
        "SELECT seq, seq, '2020-01-01' + INTERVAL (seq DIV 10) DAY, CONCAT('M', seq % 300), "
        "IF(seq % 7 = 0, CONCAT('M', seq % 300), CONCAT('R', seq % 150)) FROM seq_1_to_5000"));
    conn.esegui(QStringLiteral("INSERT INTO movfviaggio (LEFILI, LENRLV, LEANLV, LEDTLV, Km) "
                               "SELECT '01', seq, 2020, '2020-01-01', 10 + seq % 90 FROM seq_1_to_15000"));
    conn.esegui(QStringLiteral("INSERT INTO coll_foglio_movimenti (foglio, ldv, anno) "
                               "SELECT 1 + (seq - 1) DIV 3, seq, 2020 FROM seq_1_to_15000"));
    conn.interroga(QStringLiteral("ANALYZE TABLE foglioviaggio"));

    const Recordset piano =
        conn.interroga(QStringLiteral("EXPLAIN ") + Mezzi::istruzioneKmMezzoAnno(),
                       Mezzi::parametriKmMezzoAnno(QStringLiteral("M7"), false, QDate(2021, 6, 1)));
    QStringList indici;
    for (int i = 0; i < piano.conteggio(); ++i) {
        if (piano.valore(i, QStringLiteral("table")).testo() != u"foglioviaggio")
            continue;
        EXPECT_NE(piano.valore(i, QStringLiteral("type")).testo(), QStringLiteral("ALL"));
        indici << piano.valore(i, QStringLiteral("key")).testo();
    }
    EXPECT_EQ(indici, QStringList({"idx_foglio_motrice", "idx_foglio_rimorchio"}));

    for (const char *targa : {"M7", "R7", "M14", "NESSUNA"})
        for (const bool precedente : {false, true}) {
            const QDate oggi(2021, 6, 1);
            const int anno = oggi.year() - (precedente ? 1 : 0);
            const double vista =
                conn.scalare(QStringLiteral("SELECT COALESCE(SUM(Chilometri), 0) FROM vkmfoglio "
                                            "WHERE (targamotrice = ? OR targaRimorchio = ?) AND YEAR(Databord) = ?"),
                             {QString::fromLatin1(targa), QString::fromLatin1(targa), anno})
                    .decimale()
                    .comeDouble();
            EXPECT_EQ(Mezzi::KmMezzoAnno(conn, QString::fromLatin1(targa), precedente, oggi), vista)
                << targa << " " << anno;
        }
    EXPECT_GT(Mezzi::KmMezzoAnno(conn, QStringLiteral("M14"), false, QDate(2021, 6, 1)), 0.0);
}

// What a save writes: a new vehicle with blank numbers and dates gets 0 in
// the current kilometres and the weights and defaults elsewhere; an update
// keeps what a blank or unreadable field does not give, except the weights
// and the current kilometres, which become 0; numbers are read as typed on
// the workstation; the plate is stored as typed.
TEST(Mezzi, ColonneScritte)
{
    DittaDiProva ditta;
    Connessione &conn = *ditta.conn;
    const QString t = QStringLiteral("ab'12 cd");
    Mezzi::Campi nuovo;
    nuovo.targa = t;
    nuovo.descrizione = QStringLiteral("Trattore");
    ASSERT_EQ(Mezzi::salva(conn, nuovo, false), Mezzi::Esito::Inserito);
    struct Caso {
        const char *colonna;
        QString atteso;
    };
    const Caso dopoInserimento[] = {
        {"Targa", t},           {"Descrizione", QStringLiteral("Trattore")},
        {"KmAnno", "0"},     {"KmAnnoPrec", "NULL"},
        {"CarburAnno", "NULL"}, {"CodVettore", "NULL"},
        {"ScadASS", "NULL"},    {"TaraQuintali", "0"},
        {"PesoComplQuin", "0"}};
    for (const Caso &c : dopoInserimento)
        EXPECT_EQ(valore(conn, QString::fromLatin1(c.colonna), t), c.atteso) << c.colonna;

    Mezzi::Campi pieno = nuovo;
    pieno.km = QStringLiteral("1.234,5");
    pieno.kmPrecedenti = QStringLiteral("20000");
    pieno.carb = QStringLiteral("310,25");
    pieno.codVettore = QStringLiteral(" 31 ");
    pieno.scPolizza = QStringLiteral("31/12/2025");
    pieno.tara = QStringLiteral("75");
    ASSERT_EQ(Mezzi::salva(conn, pieno, true), Mezzi::Esito::Aggiornato);
    Mezzi::Campi vuoto = nuovo;
    vuoto.km = QStringLiteral("molti");
    vuoto.codVettore = QStringLiteral("3,5");
    vuoto.scPolizza = QStringLiteral("31/02/2025");
    vuoto.descrizione = QString();
    ASSERT_EQ(Mezzi::salva(conn, vuoto, true), Mezzi::Esito::Aggiornato);
    const Caso dopoModifica[] = {
        {"Descrizione", QString()},       {"KmAnno", "0"},
        {"KmAnnoPrec", "20000"},       {"CarburAnno", "310.25"},
        {"CodVettore", "31"},             {"ScadASS", "2025-12-31"},
        {"TaraQuintali", "0"}};
    for (const Caso &c : dopoModifica)
        EXPECT_EQ(valore(conn, QString::fromLatin1(c.colonna), t), c.atteso) << c.colonna;

    EXPECT_EQ(Mezzi::salva(conn, Mezzi::Campi{}, false), Mezzi::Esito::Nessuno);
    Mezzi::Campi altro = nuovo;
    altro.targa = QStringLiteral("ZZ000ZZ");
    EXPECT_EQ(Mezzi::salva(conn, altro, true), Mezzi::Esito::Nessuno);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM mezzi")).intero(), 1);
}

namespace {

struct FinestraMezzi : ::testing::Test {
    DittaDiProva ditta{[] {
        DittaDiProva::Opzioni o;
        o.oggi = QDate(2025, 3, 20);
        return o;
    }()};
    Connessione &conn = *ditta.conn;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<IVandrel> vandrel;
    int fini = 0;
    QPointer<frmMezzi> f;

    void SetUp() override
    {
        seminaAnagrafiche(conn);
        RegistraCarichi();
        vandrel = RegistroClassi::crea<IVandrel>(QStringLiteral("Vandrel.cVandrel"));
        vandrel->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        vandrel->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        vandrel->suFine([this] { ++fini; });
        vandrel->MostraAnagraficaMezzi();
        f = libreriaCarichi().finestra<frmMezzi>();
        ASSERT_TRUE(f);
        ProvaUi::apri(f);
    }
    void TearDown() override { vandrel.reset(); }

    QLineEdit *e(const char *nome) const { return ProvaUi::controllo<QLineEdit>(f, QString::fromLatin1(nome)); }
    QString barra() const { return ProvaUi::controllo<AdvancedBar>(f, QStringLiteral("barVettore"))->Caption(); }
    void scrivi(const char *nome, const QString &testo)
    {
        ProvaUi::fuoco(e(nome));
        ProvaUi::sostituisci(testo, e(nome));
    }
    void clicca(const char *nome) { ProvaUi::clicca(ProvaUi::controllo<QPushButton>(f, QString::fromLatin1(nome))); }
    void salva()
    {
        messaggi.attendi(frmMezzi::TestoSalvato);
        clicca("cmdSalva");
        EXPECT_EQ(messaggi.ultimo().titolo, frmMezzi::TitoloSalvato);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    }
};

} // namespace

// A new vehicle saved twice is one row with the second values; once saved,
// and once a registered vehicle is shown, its plate cannot be changed, and
// Nuovo frees it. Esci closes and announces the end.
TEST_F(FinestraMezzi, NuovoMezzoSalvatoDueVolte)
{
    scrivi("txtTarga", QStringLiteral("NU001VO"));
    scrivi("txtDescrizione", QStringLiteral("Prima"));
    scrivi("txtTara", QStringLiteral("80"));
    salva();
    EXPECT_TRUE(e("txtTarga")->isReadOnly());
    scrivi("txtDescrizione", QStringLiteral("Seconda"));
    scrivi("txtTara", QStringLiteral("82,5"));
    salva();
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM mezzi")).intero(), 1);
    EXPECT_EQ(valore(conn, QStringLiteral("Descrizione"), QStringLiteral("NU001VO")), QStringLiteral("Seconda"));
    EXPECT_EQ(valore(conn, QStringLiteral("TaraQuintali"), QStringLiteral("NU001VO")), QStringLiteral("82.5"));

    clicca("cmdNuovo");
    EXPECT_FALSE(e("txtTarga")->isReadOnly());
    EXPECT_EQ(e("txtTarga")->text(), QString());
    EXPECT_EQ(e("txtDescrizione")->text(), QString());
    EXPECT_FALSE(f->MezzoCaricato());
    // An empty plate saves nothing and says nothing.
    clicca("cmdSalva");
    EXPECT_EQ(messaggi.conteggio(), 2);

    clicca("cmdEsciSalva");
    ProvaUi::attendi();
    EXPECT_FALSE(f);
    EXPECT_EQ(fini, 1);
}

// A registered plate typed and left shows the vehicle: its columns, its
// carrier's name and the kilometres of this year and the last from the
// travel sheets; the plate is then read-only.
TEST_F(FinestraMezzi, TargaRegistrataMostraIlMezzo)
{
    conn.esegui(QStringLiteral(
        "INSERT INTO mezzi (Targa, Descrizione, CodVettore, telaio, CarburAnno, ScadBollo, PesoComplQuin, KmAnno) "
        "VALUES ('FG456HJ', 'Scania R450', 44, 'TEL-9', 1234.5, '2025-07-31', 440, 99)"));
    foglioKm(conn, QDate(2025, 2, 1), QStringLiteral("FG456HJ"), QString(), {400});
    foglioKm(conn, QDate(2025, 3, 2), QStringLiteral("XX000XX"), QStringLiteral("FG456HJ"), {250});
    foglioKm(conn, QDate(2024, 5, 2), QStringLiteral("FG456HJ"), QString(), {700});
    scrivi("txtTarga", QStringLiteral("fg456hj"));
    ProvaUi::fuoco(e("txtDescrizione"));
    EXPECT_TRUE(f->MezzoCaricato());
    EXPECT_EQ(e("txtTarga")->text(), QStringLiteral("FG456HJ"));
    EXPECT_TRUE(e("txtTarga")->isReadOnly());
    EXPECT_EQ(e("txtDescrizione")->text(), QStringLiteral("Scania R450"));
    EXPECT_EQ(e("txtCodVettore")->text(), QStringLiteral("44"));
    EXPECT_EQ(barra(), QStringLiteral("LOGISTICA TORINO SRL"));
    EXPECT_EQ(e("txtTelaio")->text(), QStringLiteral("TEL-9"));
    EXPECT_EQ(e("txtCarb")->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(e("txtCarbPrec")->text(), QString());
    EXPECT_EQ(ProvaUi::controllo<CampoData>(f, QStringLiteral("txtScBollo"))->data(), QDate(2025, 7, 31));
    EXPECT_TRUE(ProvaUi::controllo<CampoData>(f, QStringLiteral("txtScATP"))->vuoto());
    EXPECT_EQ(e("txtPesoComplessivo")->text(), QStringLiteral("440"));
    EXPECT_EQ(e("txtKm")->text(), QStringLiteral("650"));
    EXPECT_EQ(e("txtKmPrecedenti")->text(), QStringLiteral("700"));

    // Saved as shown: the numbers read back as typed, the kilometres shown stored.
    salva();
    EXPECT_EQ(valore(conn, QStringLiteral("CarburAnno"), QStringLiteral("FG456HJ")), QStringLiteral("1234.5"));
    EXPECT_EQ(valore(conn, QStringLiteral("KmAnno"), QStringLiteral("FG456HJ")), QStringLiteral("650"));
    EXPECT_EQ(valore(conn, QStringLiteral("ScadBollo"), QStringLiteral("FG456HJ")), QStringLiteral("2025-07-31"));
    EXPECT_EQ(valore(conn, QStringLiteral("CodVettore"), QStringLiteral("FG456HJ")), QStringLiteral("44"));
}

// The lookup lists the register; a row chosen shows its vehicle.
TEST_F(FinestraMezzi, RicercaAutomezzi)
{
    conn.esegui(QStringLiteral("INSERT INTO mezzi (Targa, Descrizione) VALUES ('AA111AA', 'Uno'), ('BB222BB', 'Due')"));
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca automezzi"));
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        ASSERT_EQ(griglia->model()->rowCount(), 2);
        EXPECT_EQ(griglia->model()->columnCount(), 24);
        griglia->setCurrentIndex(griglia->model()->index(1, 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    clicca("cmdCercaMezzo");
    ProvaUi::attendi();
    EXPECT_EQ(e("txtTarga")->text(), QStringLiteral("BB222BB"));
    EXPECT_EQ(e("txtDescrizione")->text(), QStringLiteral("Due"));
    EXPECT_EQ(e("txtKm")->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->MezzoCaricato());
}

// The carrier code: "0" is emptied as typed; letters empty it, keep the
// focus and show the settings' message; a code shows its carrier's name; an
// empty code empties the caption. A date box refuses a date that is none.
TEST_F(FinestraMezzi, VettoreEDate)
{
    scrivi("txtCodVettore", QStringLiteral("0"));
    EXPECT_EQ(e("txtCodVettore")->text(), QString());
    scrivi("txtCodVettore", QStringLiteral("52"));
    ProvaUi::fuoco(e("txtAutista"));
    EXPECT_EQ(barra(), QStringLiteral("PADRONCINO BRESCIA"));

    const QString testoVettore = IniSettings::leggi(ditta.contesto.PercorsoFileIni,
                                                    QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("VETTORE"));
    scrivi("txtCodVettore", QStringLiteral("abc"));
    messaggi.attendi(testoVettore);
    ProvaUi::fuoco(e("txtAutista"));
    EXPECT_EQ(e("txtCodVettore")->text(), QString());
    EXPECT_EQ(f->focusWidget(), e("txtCodVettore"));
    ProvaUi::fuoco(e("txtAutista"));
    EXPECT_EQ(barra(), QString());

    auto *scadenza = ProvaUi::controllo<CampoData>(f, QStringLiteral("txtScRevisione"));
    ProvaUi::fuoco(scadenza);
    ProvaUi::digita(QStringLiteral("31022025"));
    messaggi.attendi(frmMezzi::TestoDataNonValida);
    ProvaUi::fuoco(e("txtAutista"));
    EXPECT_EQ(f->focusWidget(), scadenza);
}
