// The header dialog of a travel sheet: the work tables at opening, the
// carriers in positions 1 to n, the date check, and Salva with its
// first-carrier rule and the movements' positions.

#include "aiuto_fogli.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "fogli/frmDatiFoglioViaggio.h"
#include "ui/CampoData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace spedizioni;

namespace {


struct DatiFoglio : aiuto_fogli::FoglioDiProva {
    std::unique_ptr<frmDatiFoglioViaggio> d;

    void SetUp() override
    {
        conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'ALFA TRASPORTI'), "
                                   "(44, 'BETA LINEE'), (52, 'GAMMA SRL')"));
        conn.esegui(QStringLiteral("INSERT INTO codicizona (Codice) VALUES ('BGP'), ('MIP'), ('TOP')"));
        Contatori::imposta(conn, Contatori::Contatore::FoglioViaggio, 41);
    }
    void apriDialogo()
    {
        d = std::make_unique<frmDatiFoglioViaggio>(ditta.contesto);
        ProvaUi::apri(d.get());
    }
    template<class T = QWidget> T *c(const char *nome) { return ProvaUi::controllo<T>(d.get(), QString::fromLatin1(nome)); }
    void scegli(const char *lista, const QString &testo)
    {
        auto *combo = c<QComboBox>(lista);
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void aggiungi(const QString &vettore, const QString &linea)
    {
        ProvaUi::clicca(c("cmdAggiungi"));
        scegli("dtaVettore", vettore);
        scegli("dtaLinea", linea);
    }
    // Position, carrier and line of each row of the carriers table, in order.
    QStringList righeVettori()
    {
        const Recordset r = conn.interroga(QStringLiteral("SELECT IdFoglioViaggio, SequenzaVettore, Vettore, Linea "
                                                          "FROM %1 ORDER BY SequenzaVettore")
                                               .arg(vettori.identificatore()));
        QStringList righe;
        for (int i = 0; i < r.conteggio(); ++i)
            righe << QStringLiteral("%1:%2/%3/%4")
                         .arg(r.valore(i, "IdFoglioViaggio").intero())
                         .arg(r.valore(i, "SequenzaVettore").intero())
                         .arg(r.valore(i, "Vettore").intero())
                         .arg(r.valore(i, "Linea").testo());
        return righe;
    }
};

} // namespace

// Tables left by an earlier opening are emptied, not made again; the header row
// carries the counter plus one, which keeps its value.
TEST_F(DatiFoglio, AperturaConNumeroProvvisorio)
{
    for (const TabellaLavoro *t : {&testata, &vettori})
        t->prepara(conn);
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord) VALUES (7, 7)").arg(testata.identificatore()));
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) VALUES (7, 1, 'X', 1)")
                    .arg(vettori.identificatore()));
    MessaggiAttesi nessuno;
    apriDialogo();
    EXPECT_EQ(d->NumeroFoglioProvvisorio(), 42);
    const Recordset r = conn.interroga(QStringLiteral("SELECT IdBorderau, Nbord FROM %1").arg(testata.identificatore()));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["IdBorderau"].intero(), 42);
    EXPECT_EQ(r["Nbord"].intero(), 42);
    EXPECT_TRUE(righeVettori().isEmpty());
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::FoglioViaggio), 41);
    EXPECT_EQ(d->NomeTabBorderau(), testata.nome());
    EXPECT_EQ(c<QLabel>("lblDataLav")->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(c("dtaVettore")->isEnabled());
}

// Three carriers take positions 1 to 3; deleting position 2 moves the third
// up, and the next one added takes position 3. A row with its carrier and line
// locks the lists until the next Aggiungi.
TEST_F(DatiFoglio, VettoriInPosizione)
{
    MessaggiAttesi nessuno;
    apriDialogo();
    aggiungi(QStringLiteral("ALFA TRASPORTI"), QStringLiteral("MIP"));
    EXPECT_FALSE(c("dtaVettore")->isEnabled());
    EXPECT_FALSE(c("dtaLinea")->isEnabled());
    aggiungi(QStringLiteral("BETA LINEE"), QStringLiteral("TOP"));
    aggiungi(QStringLiteral("GAMMA SRL"), QStringLiteral("BGP"));
    EXPECT_EQ(righeVettori(), (QStringList{"42:1/31/MIP", "42:2/44/TOP", "42:3/52/BGP"}));
    auto *griglia = c<QTableWidget>("grigliaDati");
    ProvaUi::cliccaRiga(griglia, 1);
    ProvaUi::clicca(c("cmdElimina"));
    EXPECT_EQ(righeVettori(), (QStringList{"42:1/31/MIP", "42:2/52/BGP"}));
    aggiungi(QStringLiteral("BETA LINEE"), QStringLiteral("BGP"));
    EXPECT_EQ(righeVettori(), (QStringList{"42:1/31/MIP", "42:2/52/BGP", "42:3/44/BGP"}));
    ASSERT_EQ(griglia->rowCount(), 3);
    EXPECT_EQ(griglia->item(2, 2)->text(), QStringLiteral("BETA LINEE"));
}

// Salva without a carrier in position 1 is refused and writes nothing; with
// one it writes the header (plates in upper case, the cost to the hundredth,
// only the valid dates) and the movements' positions in the order they were
// stored, and closes as done.
TEST_F(DatiFoglio, SalvaTestata)
{
    movimenti.prepara(conn);
    conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LECODI) VALUES ('01', 3, 2025, 5), "
                               "('01', 1, 2025, 5), ('01', 2, 2025, 5)")
                    .arg(movimenti.identificatore()));
    apriDialogo();
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(frmDatiFoglioViaggio::TestoPrimoVettore);
        ProvaUi::clicca(c("cmdAggiungi"));
        ProvaUi::clicca(c("cmdSalva"));
        EXPECT_FALSE(d->OperazioneEseguita());
        EXPECT_TRUE(conn.scalare(QStringLiteral("SELECT DataBord FROM %1").arg(testata.identificatore())).nullo());
    }
    MessaggiAttesi nessuno;
    scegli("dtaVettore", QStringLiteral("ALFA TRASPORTI"));
    ProvaUi::fuoco(c("txtTarga"));
    ProvaUi::digita(QStringLiteral("ab123cd"));
    ProvaUi::fuoco(c("txtAutista"));
    ProvaUi::digita(QStringLiteral("rossi "));
    ProvaUi::fuoco(c("txtImporto"));
    ProvaUi::digita(QStringLiteral("1234,5"));
    ProvaUi::fuoco(c("txtImbarco"));
    ProvaUi::digita(QStringLiteral("genova"));
    c<CampoData>("txtDataImbarco")->impostaTesto(QStringLiteral("05/03/2025"));
    ProvaUi::clicca(c("cmdSalva"));
    EXPECT_TRUE(d->OperazioneEseguita());
    EXPECT_FALSE(d->isVisible());
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT DataBord, targaMotrice, Autista, costo, DataImbarco, DataSbarco, LuogoImbarco, "
                       "Corrispondente FROM %1")
            .arg(testata.identificatore()));
    EXPECT_EQ(r["DataBord"].data(), QDate::currentDate());
    EXPECT_EQ(r["targaMotrice"].testo(), QStringLiteral("AB123CD"));
    EXPECT_EQ(r["Autista"].testo(), QStringLiteral("ROSSI"));
    EXPECT_EQ(r["costo"].decimale().testo(2), QStringLiteral("1234.50"));
    EXPECT_EQ(r["DataImbarco"].data(), QDate(2025, 3, 5));
    EXPECT_TRUE(r["DataSbarco"].nullo());
    EXPECT_EQ(r["LuogoImbarco"].testo(), QStringLiteral("GENOVA"));
    EXPECT_EQ(r["Corrispondente"].intero(), 0);
    const Recordset m = conn.interroga(
        QStringLiteral("SELECT LENRLV, conteggio FROM %1 ORDER BY LENRLV").arg(movimenti.identificatore()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.valore(i, "conteggio").intero(), i + 1);
}

// A date box holding no valid date keeps the focus with its message; one with
// only its prompt may be left.
TEST_F(DatiFoglio, DataNonValida)
{
    apriDialogo();
    auto *data = c<CampoData>("txtDataSbarco");
    ProvaUi::fuoco(data);
    data->impostaTesto(QStringLiteral("31/02/2026"));
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(frmDatiFoglioViaggio::TestoData);
        ProvaUi::fuoco(c("txtSbarco"));
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Gestione Foglio Viaggio"));
    }
    EXPECT_TRUE(data->hasFocus());
    data->impostaTesto(QString());
    MessaggiAttesi nessuno;
    ProvaUi::fuoco(c("txtSbarco"));
    EXPECT_TRUE(c("txtSbarco")->hasFocus());
}

// F12 in a plate field offers the vehicle register (tractors and trailers
// alike): the chosen plate replaces the typed one, upper-cased as the field
// keeps its plates; an answer without a plate changes nothing.
TEST_F(DatiFoglio, TargaDalRegistroMezzi)
{
    conn.esegui(QStringLiteral("INSERT INTO mezzi (Targa, Descrizione) VALUES ('AA111AA', 'Motrice'), "
                               "('rm222bb', 'Rimorchio')"));
    apriDialogo();
    DialoghiAttesi dialoghi;
    const auto scegliRiga = [](int riga) {
        return [riga](QDialog &dlg) {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ricerca mezzo."));
            auto *griglia = ProvaUi::controllo<QTableView>(&dlg, QStringLiteral("grdElenco"));
            ASSERT_EQ(griglia->model()->rowCount(), 2);
            griglia->setCurrentIndex(griglia->model()->index(riga, 0));
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&dlg, QStringLiteral("cmdOK")));
        };
    };
    auto *rimorchio = c<QLineEdit>("txtTargaRimorchio");
    ProvaUi::fuoco(rimorchio);
    ProvaUi::sostituisci(QStringLiteral("XX999XX"), rimorchio);
    dialoghi.gestisci(QStringLiteral("Pellinor"), scegliRiga(1));
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, rimorchio);
    ProvaUi::attendi();
    EXPECT_EQ(rimorchio->text(), QStringLiteral("RM222BB"));
    EXPECT_EQ(c<QLineEdit>("txtTarga")->text(), QString());

    auto *motrice = c<QLineEdit>("txtTarga");
    ProvaUi::fuoco(motrice);
    dialoghi.gestisci(QStringLiteral("Pellinor"), scegliRiga(0));
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, motrice);
    ProvaUi::attendi();
    EXPECT_EQ(motrice->text(), QStringLiteral("AA111AA"));
    EXPECT_EQ(rimorchio->text(), QStringLiteral("RM222BB"));

    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &dlg) {
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&dlg, QStringLiteral("cmdAnnulla")));
    });
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, motrice);
    ProvaUi::attendi();
    EXPECT_EQ(motrice->text(), QStringLiteral("AA111AA"));
}
