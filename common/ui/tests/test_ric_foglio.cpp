// The travel-sheet search and the movement view, shared by the libraries that
// browse travel sheets: driven offscreen by object name on a real company.

#include "DatabaseDiProva.h"
#include "FogliDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/FinestraFoglioViaggio.h"
#include "ui/ModelloRecordset.h"
#include "ui/frmLdv.h"
#include "ui/frmRicFoglio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace ProvaUi;

namespace {

// The sheet window a library would give the search: it records the key it
// was opened on and announces its closing.
class FoglioFinto : public FinestraFoglioViaggio
{
public:
    using FinestraFoglioViaggio::FinestraFoglioViaggio;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        e->accept();
        emit Uscita();
    }
};

struct Fogli : ::testing::Test {
    DatabaseDiProva db;
    std::unique_ptr<Connessione> conn = db.connetti();
    ContestoLibreria contesto;
    MessaggiAttesi messaggi;
    qint64 vecchio = 0, nuovo = 0, altro = 0;

    void SetUp() override
    {
        contesto.PercorsoDatabase = db.stringaConnessione();
        conn->esegui(QStringLiteral("INSERT INTO filiali (Codice, Descrizione) VALUES ('01', 'MILANO')"));
        conn->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (125, 'ROSSI')"));
        FoglioDiProva f;
        f.numero = 7;
        f.data = QDate(2025, 1, 15);
        f.rimorchio = QStringLiteral("K'7ABC");
        f.movimenti = {MovimentoDiProva{.numero = 40, .cliente = 125}};
        vecchio = scriviFoglio(*conn, f);
        f.numero = 8;
        f.data = QDate(2025, 3, 4);
        f.rimorchio = QStringLiteral("ZZ1");
        f.movimenti = {MovimentoDiProva{.numero = 41, .cliente = 125}, MovimentoDiProva{.numero = 42, .cliente = 125}};
        nuovo = scriviFoglio(*conn, f);
        f.numero = 3;
        f.movimenti = {MovimentoDiProva{.numero = 43, .cliente = 125, .filiale = QStringLiteral("02")}};
        altro = scriviFoglio(*conn, f);
    }
};

QList<qint64> chiavi(frmRicFoglio &r)
{
    auto *modello = static_cast<ModelloRecordset *>(controllo<QTableView>(&r, QStringLiteral("Griglia"))->model());
    QList<qint64> id;
    for (int i = 0; i < modello->rowCount(); ++i)
        id << modello->valore(i, 0).intero();
    return id;
}

// The list opens newest first (equal dates by the higher number); OK does
// nothing until a row is chosen; the chosen sheet opens in the library's sheet
// window and the search hides; when that window closes the search closes too,
// announcing it once.
TEST_F(Fogli, RicercaApreIlFoglioEChiudeConEsso)
{
    QStringList aperti;
    QPointer<FoglioFinto> foglio;
    frmRicFoglio ricerca(contesto, [&](const QString &id) -> FinestraFoglioViaggio * {
        aperti << id;
        foglio = new FoglioFinto;
        foglio->setAttribute(Qt::WA_DeleteOnClose);
        foglio->setIdFoglio(id);
        foglio->show();
        return foglio;
    }, {QStringLiteral("Spedizioni")});
    QSignalSpy uscita(&ricerca, &frmRicFoglio::Uscita);
    ricerca.apri();
    apri(&ricerca);
    EXPECT_EQ(chiavi(ricerca), (QList<qint64>{nuovo, nuovo, altro, vecchio}));
    EXPECT_EQ(controllo<QTableView>(&ricerca, QStringLiteral("Griglia"))->model()->headerData(6, Qt::Horizontal),
              QStringLiteral("Scarico"));

    clicca(controllo<QPushButton>(&ricerca, QStringLiteral("cmdOK")));
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_TRUE(ricerca.isVisible());

    cliccaRiga(controllo<QTableView>(&ricerca, QStringLiteral("Griglia")), 2);
    EXPECT_EQ(ricerca.IdFoglio(), QString::number(altro));
    clicca(controllo<QPushButton>(&ricerca, QStringLiteral("cmdOK")));
    ASSERT_EQ(aperti, QStringList{QString::number(altro)});
    EXPECT_FALSE(ricerca.isVisible());
    EXPECT_EQ(uscita.count(), 0);

    foglio->close();
    attendi();
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_TRUE(foglio.isNull());
}

// "&Filtra" reads the boxes: branch, both dates, a plate part with an apostrophe.
TEST_F(Fogli, FiltraDaiCampi)
{
    frmRicFoglio ricerca(contesto, [](const QString &) { return nullptr; }, {QStringLiteral("Spedizioni")});
    ricerca.apri();
    apri(&ricerca);
    const struct {
        const char *filiale, *dal, *al, *rimorchio;
        QList<qint64> attesi;
    } casi[] = {
        {"01", "", "", "", {nuovo, nuovo, vecchio}},
        {"", "01/01/2025", "15/01/2025", "", {vecchio}},
        {"", "16/01/2025", "", "", {nuovo, nuovo, altro, vecchio}},
        {"", "", "", "K'7", {vecchio}},
    };
    for (const auto &c : casi) {
        controllo<QLineEdit>(&ricerca, QStringLiteral("txtFiliale"))->setText(QString::fromUtf8(c.filiale));
        controllo<CampoData>(&ricerca, QStringLiteral("txtDataDa"))->impostaTesto(QString::fromUtf8(c.dal));
        controllo<CampoData>(&ricerca, QStringLiteral("txtDataAL"))->impostaTesto(QString::fromUtf8(c.al));
        controllo<QLineEdit>(&ricerca, QStringLiteral("txtRimorchio"))->setText(QString::fromUtf8(c.rimorchio));
        clicca(controllo<QPushButton>(&ricerca, QStringLiteral("cmdFiltra")));
        EXPECT_EQ(chiavi(ricerca), c.attesi) << c.filiale << c.dal << c.al << c.rimorchio;
        EXPECT_TRUE(ricerca.IdFoglio().isEmpty());
    }
}

// A date box holding no real date keeps the focus, with its message; Esc
// still closes the search.
TEST_F(Fogli, DataNonValidaTrattieneIlFuoco)
{
    frmRicFoglio ricerca(contesto, [](const QString &) { return nullptr; }, {QStringLiteral("Spedizioni")});
    ricerca.apri();
    apri(&ricerca);
    auto *dal = controllo<CampoData>(&ricerca, QStringLiteral("txtDataDa"));
    fuoco(dal);
    digita(QStringLiteral("31022025"));
    messaggi.attendi(frmRicFoglio::TestoDataNonValida);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), dal);
    EXPECT_EQ(messaggi.conteggio(), 1);
    // Esc still closes the search, without checking the box again.
    QSignalSpy uscita(&ricerca, &frmRicFoglio::Uscita);
    premi(Qt::Key_Escape);
    attendi();
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_FALSE(ricerca.isVisible());
    EXPECT_EQ(messaggi.conteggio(), 1);
}

struct MovimentoVisto : Fogli {
    // Movement 40 of 01/03/2025 after its pallets and cash on delivery are set.
    void imposta(int pallet, const char *contrassegno)
    {
        conn->esegui(QStringLiteral("UPDATE movfviaggio SET LEPALL = ?, LECNSS = ? WHERE LENRLV = 40"),
                     {pallet, *Decimale::daTesto(QString::fromLatin1(contrassegno))});
    }
    QString dato(frmLdv &v, int i) { return controllo<QLineEdit>(&v, QStringLiteral("txtDati_%1").arg(i))->text(); }
    QString barra(frmLdv &v, const char *nome) { return controllo<AdvancedBar>(&v, QString::fromLatin1(nome))->Caption(); }
};

// Branch and client as "code - name"; pallets and cash on delivery empty for
// 0, in the number form otherwise; no delivery date, an empty box; the
// freight terms as "code - description".
TEST_F(MovimentoVisto, MostraIlMovimento)
{
    for (const auto &[pallet, contrassegno, palletAtteso, contrassegnoAtteso] :
         {std::tuple{0, "0", "", ""}, std::tuple{3, "150.5", "3", "150,5"}}) {
        imposta(pallet, contrassegno);
        frmLdv vista;
        vista.setNumLdv(QStringLiteral("40"));
        vista.setdataLdv(QStringLiteral("01/03/2025"));
        EXPECT_TRUE(vista.carica(*conn));
        EXPECT_EQ(barra(vista, "barfiliale"), QStringLiteral("01 - MILANO"));
        EXPECT_EQ(barra(vista, "barNumLdv"), QStringLiteral("40"));
        EXPECT_EQ(barra(vista, "barDataLdv"), QStringLiteral("01/03/2025"));
        EXPECT_EQ(barra(vista, "barCliente"), QStringLiteral("125 - ROSSI"));
        EXPECT_EQ(dato(vista, 15), QStringLiteral("MAGAZZINO NORD"));
        EXPECT_EQ(dato(vista, 18), QStringLiteral("MILANO"));
        EXPECT_EQ(dato(vista, 0), QStringLiteral("ROSSI SPA"));
        EXPECT_EQ(dato(vista, 4), QStringLiteral("RM"));
        EXPECT_EQ(dato(vista, 10), QStringLiteral("100"));
        EXPECT_EQ(dato(vista, 26), QStringLiteral("300"));
        EXPECT_EQ(dato(vista, 25), QString());
        EXPECT_EQ(dato(vista, 9), QStringLiteral("1 - FRANCO"));
        EXPECT_EQ(dato(vista, 20), QString::fromLatin1(palletAtteso));
        EXPECT_EQ(dato(vista, 14), QString::fromLatin1(contrassegnoAtteso));
        EXPECT_TRUE(controllo<QLineEdit>(&vista, QStringLiteral("txtDati_0"))->isReadOnly());
    }
}

// A movement whose client is missing, or a number and date of no movement:
// the message, then an empty window.
TEST_F(MovimentoVisto, NonTrovatoLasciaVuoto)
{
    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LECODI = 999 WHERE LENRLV = 40"));
    for (const char *data : {"01/03/2025", "02/03/2025"}) {
        frmLdv vista;
        vista.setNumLdv(QStringLiteral("40"));
        vista.setdataLdv(QString::fromLatin1(data));
        messaggi.attendi(frmLdv::TestoNonTrovata);
        EXPECT_FALSE(vista.carica(*conn));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
        EXPECT_EQ(barra(vista, "barCliente"), QString());
        EXPECT_EQ(dato(vista, 0), QString());
    }
}

// One view per opener: opened again while it is open it comes forward showing
// what it showed; it closes with its opener.
TEST_F(MovimentoVisto, UnaVistaPerApritore)
{
    auto apritore = std::make_unique<QWidget>();
    QPointer<frmLdv> vista;
    frmLdv *prima = frmLdv::mostra(vista, apritore.get(), QStringLiteral("40"), QStringLiteral("01/03/2025"), *conn);
    frmLdv *seconda = frmLdv::mostra(vista, apritore.get(), QStringLiteral("41"), QStringLiteral("01/03/2025"), *conn);
    EXPECT_EQ(prima, seconda);
    EXPECT_EQ(barra(*seconda, "barNumLdv"), QStringLiteral("40"));
    apritore.reset();
    EXPECT_TRUE(vista.isNull());
}

} // namespace
