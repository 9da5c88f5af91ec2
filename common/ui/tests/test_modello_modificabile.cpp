#include "DatabaseDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "AiutiProve.h"
#include "TabellaConChiave.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ui/ConfineErrori.h"
#include "ui/ModelloRecordset.h"

#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using namespace ProvaUi;

namespace {

// The contact rows of a party: a table with a database-assigned key.
TabellaConChiave contatti()
{
    return TabellaConChiave(QStringLiteral("contatticlienti"), QStringLiteral("IdContattiClienti"),
                            {QStringLiteral("IdClienti"), QStringLiteral("contatto"), QStringLiteral("mansione"),
                             QStringLiteral("Email"), QStringLiteral("cellulare")});
}

struct ModelloModificabile : ::testing::Test {
    DatabaseDiProva db;
    std::unique_ptr<Connessione> conn = db.connetti();
    MessaggiAttesi messaggi;

    void SetUp() override
    {
        conn->esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto, mansione) VALUES "
                                    "(7, 'ROSSI', 'AUTISTA'), (7, 'BIANCHI', 'CONTABILE'), (9, 'VERDI', NULL)"));
    }

    // The model over party `codice`'s rows, as the contact windows load it.
    std::unique_ptr<ModelloRecordset> modello(int codice, QStringList modificabili = {})
    {
        auto m = std::make_unique<ModelloRecordset>();
        m->impostaTabella(FonteConnessioni(db.stringaConnessione()), contatti(), std::move(modificabili));
        m->carica(contatti().selezione(QStringLiteral("IdClienti = ?"), QStringLiteral("IdContattiClienti")),
                  {Valore(codice)});
        return m;
    }

    QString letto(const QString &colonna, const QString &contatto)
    {
        return conn->scalare(QStringLiteral("SELECT %1 FROM contatticlienti WHERE contatto = ?").arg(colonna),
                             {Valore(contatto)})
            .testo();
    }
};

// Rows come by a statement with bound values; the table's columns are editable, the key is not.
TEST_F(ModelloModificabile, CaricaSoloLeRigheDelSoggetto)
{
    auto m = modello(7);
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QStringLiteral("ROSSI"));
    EXPECT_EQ(m->data(m->index(1, 2), Qt::EditRole).toString(), QStringLiteral("BIANCHI"));
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);

    auto soloNomi = modello(7, {QStringLiteral("contatto")});
    EXPECT_TRUE(soloNomi->flags(soloNomi->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(soloNomi->flags(soloNomi->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_EQ(numeroErrore([&] { soloNomi->impostaValore(0, QStringLiteral("mansione"), Valore("X")); }),
              NumeroErrore::ElementoNonTrovato);

    // A statement whose rows lack the key cannot feed an editable model.
    ModelloRecordset senzaChiave;
    senzaChiave.impostaTabella(FonteConnessioni(db.stringaConnessione()), contatti());
    EXPECT_EQ(numeroErrore([&] {
                  senzaChiave.carica(QStringLiteral("SELECT contatto FROM contatticlienti WHERE IdClienti = ?"), {Valore(7)});
              }),
              NumeroErrore::ElementoNonTrovato);
}

// Text typed in a cell is held in the row and written by its key when the grid leaves the row.
TEST_F(ModelloModificabile, LaRigaLasciataVieneScritta)
{
    auto m = modello(7);
    QTableView vista;
    vista.setModel(m.get());
    m->collegaVista(&vista);
    apri(&vista);

    vista.setCurrentIndex(m->index(0, 3));
    vista.edit(m->index(0, 3));
    sostituisci(QStringLiteral("TITOLARE"));
    EXPECT_EQ(letto(QStringLiteral("mansione"), QStringLiteral("ROSSI")), QStringLiteral("AUTISTA"));
    premi(Qt::Key_Down);
    EXPECT_EQ(vista.currentIndex().row(), 1);
    EXPECT_FALSE(m->modificata(0));
    EXPECT_EQ(letto(QStringLiteral("mansione"), QStringLiteral("ROSSI")), QStringLiteral("TITOLARE"));
    // The other party's row and the other row are untouched.
    EXPECT_EQ(letto(QStringLiteral("mansione"), QStringLiteral("BIANCHI")), QStringLiteral("CONTABILE"));

    // An emptied cell stores NULL.
    vista.edit(m->index(1, 3));
    sostituisci(QString());
    premi(Qt::Key_Delete);
    premi(Qt::Key_Up);
    EXPECT_TRUE(conn->scalare(QStringLiteral("SELECT mansione FROM contatticlienti WHERE contatto = 'BIANCHI'")).nullo());
    EXPECT_EQ(messaggi.conteggio(), 0);
}

// A write the server refuses is shown through the window's boundary; the edit stays held and
// is written once corrected.
TEST_F(ModelloModificabile, ScritturaRifiutataMostrataERiprovata)
{
    auto m = modello(7);
    QTableView vista;
    vista.setModel(m.get());
    m->collegaVista(&vista);
    ConfineErrori::di(&vista).impostaTitolo(QStringLiteral("Anagrafica"));
    apri(&vista);

    vista.setCurrentIndex(m->index(0, 5));
    vista.edit(m->index(0, 5));
    sostituisci(QStringLiteral("0123456789012345678901234567890123"));  // wider than cellulare
    messaggi.rispondi();
    premi(Qt::Key_Down);
    ASSERT_EQ(messaggi.conteggio(), 1);
    EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("1406 - "))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_TRUE(m->modificata(0));
    EXPECT_TRUE(conn->scalare(QStringLiteral("SELECT cellulare FROM contatticlienti WHERE contatto = 'ROSSI'")).nullo());

    m->impostaValore(0, QStringLiteral("cellulare"), Valore("333 1234567"));
    m->scriviModifiche();
    EXPECT_FALSE(m->modificata(0));
    EXPECT_EQ(letto(QStringLiteral("cellulare"), QStringLiteral("ROSSI")), QStringLiteral("333 1234567"));
}

// Insert writes at once and reads back the key the database gave; delete goes by key;
// reload reads the statement again and drops held edits.
TEST_F(ModelloModificabile, InserisciEliminaRicarica)
{
    auto m = modello(7);
    const int nuova = m->inserisci({{QStringLiteral("IdClienti"), Valore(7)}});
    EXPECT_EQ(nuova, 2);
    ASSERT_EQ(m->rowCount(), 3);
    const qint64 chiave = m->valore(nuova, QStringLiteral("IdContattiClienti")).intero();
    EXPECT_EQ(chiave, conn->scalare(QStringLiteral("SELECT MAX(IdContattiClienti) FROM contatticlienti")).intero());
    EXPECT_EQ(m->valore(nuova, QStringLiteral("IdClienti")).intero(), 7);
    EXPECT_TRUE(m->valore(nuova, QStringLiteral("contatto")).nullo());

    m->impostaValore(nuova, QStringLiteral("contatto"), Valore("NERI"));
    m->scriviRiga(nuova);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT contatto FROM contatticlienti WHERE IdContattiClienti = ?"),
                            {Valore(chiave)})
                  .testo(),
              QStringLiteral("NERI"));

    m->elimina(0);  // ROSSI
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->valore(0, QStringLiteral("contatto")).testo(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE contatto = 'ROSSI'")).intero(), 0);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM contatticlienti")).intero(), 3);

    m->impostaValore(0, QStringLiteral("contatto"), Valore("MAI SCRITTO"));
    conn->esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto) VALUES (7, 'GIALLI')"));
    m->ricarica();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_FALSE(m->modificata(0));
    EXPECT_EQ(m->valore(0, QStringLiteral("contatto")).testo(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(m->valore(2, QStringLiteral("contatto")).testo(), QStringLiteral("GIALLI"));
}

// A row another workstation deleted is not silently "written"; writes join the caller's transaction.
TEST_F(ModelloModificabile, RigaSparitaETransazioneDelChiamante)
{
    auto m = modello(7);
    conn->esegui(QStringLiteral("DELETE FROM contatticlienti WHERE contatto = 'ROSSI'"));
    m->impostaValore(0, QStringLiteral("mansione"), Valore("X"));
    EXPECT_EQ(numeroErrore([&] { m->scriviRiga(0); }), NumeroErrore::NessunRecordCorrente);
    EXPECT_TRUE(m->modificata(0));

    {
        Transazione t(m->connessione());
        m->inserisci({{QStringLiteral("IdClienti"), Valore(7)}, {QStringLiteral("contatto"), Valore("ANNULLATO")}});
        m->elimina(1);  // BIANCHI
    }  // not confirmed: both undone
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE contatto = 'ANNULLATO'")).intero(), 0);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE contatto = 'BIANCHI'")).intero(), 1);
}

// A table keyed by a code the writer gives: a row added empty is stored only when written, with the
// key typed into it, and read back by that key; a stored row's key cannot be edited; a row dropped
// before it was written leaves the table as it was; a taken key is the server's duplicate error.
TEST_F(ModelloModificabile, RigaNuovaConChiaveScritta)
{
    const TabellaConChiave regioni(QStringLiteral("regioni"), QStringLiteral("Codice"), {QStringLiteral("Descrizione")},
                                   TabellaConChiave::Chiave::Scritta);
    conn->esegui(QStringLiteral("INSERT INTO regioni (Codice, Descrizione) VALUES ('001', 'PIEMONTE')"));
    ModelloRecordset m;
    m.impostaTabella(FonteConnessioni(db.stringaConnessione()), regioni);
    m.carica(regioni.selezione(QStringLiteral("TRUE"), QStringLiteral("Codice")));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);

    const int nuova = m.aggiungiNuova();
    EXPECT_TRUE(m.nuova(nuova));
    EXPECT_TRUE(m.flags(m.index(nuova, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM regioni")).intero(), 1);
    m.setData(m.index(nuova, 0), QStringLiteral("013"));
    m.setData(m.index(nuova, 1), QStringLiteral("ABRUZZO"));
    m.scriviRiga(nuova);
    EXPECT_FALSE(m.nuova(nuova));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT Descrizione FROM regioni WHERE Codice = '013'")).testo(),
              QStringLiteral("ABRUZZO"));
    m.setData(m.index(nuova, 1), QStringLiteral("ABRUZZO E MOLISE"));
    m.scriviRiga(nuova);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT Descrizione FROM regioni WHERE Codice = '013'")).testo(),
              QStringLiteral("ABRUZZO E MOLISE"));

    const int scartata = m.aggiungiNuova();
    m.setData(m.index(scartata, 0), QStringLiteral("099"));
    m.elimina(scartata);
    EXPECT_EQ(m.rowCount(), 2);

    const int doppia = m.aggiungiNuova();
    m.setData(m.index(doppia, 0), QStringLiteral("001"));
    try {
        m.scriviRiga(doppia);
        FAIL() << "nessun errore";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.chiaveDuplicata());
    }
    EXPECT_TRUE(m.nuova(doppia));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM regioni")).intero(), 2);
}

// The table's writes name only its own columns, checked.
TEST(TabellaConChiave, ColonneControllate)
{
    EXPECT_EQ(contatti().elencoColonne(),
              QStringLiteral("`IdContattiClienti`, `IdClienti`, `contatto`, `mansione`, `Email`, `cellulare`"));
    EXPECT_EQ(numeroErrore([] { TabellaConChiave(QStringLiteral("contatti; DROP"), QStringLiteral("Id"), {}); }),
              NumeroErrore::ArgomentoNonValido);
    DatabaseDiProva db;
    auto conn = db.connetti();
    EXPECT_EQ(numeroErrore([&] { contatti().inserisci(*conn, {{QStringLiteral("Inesistente"), Valore(1)}}); }),
              NumeroErrore::ElementoNonTrovato);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM contatticlienti")).intero(), 0);
}

} // namespace
