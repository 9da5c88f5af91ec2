#include "CatturaStampe.h"
#include "LibreriaStampe.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "ProvaFinestre.h"
#include "RegistraStampe.h"
#include "RegistroClassi.h"
#include "cTariffa.h"
#include "frmTariffeClienti.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace stampe {

namespace {

using namespace ProvaUi;

// Client 50 of Milan with two sets of terms (standard and table "XX", a cash
// commission of 0,4 %, no fixed charge) and a zone tariff of branch 01 with a
// first band of 50 kg at 12,50; client 51 without terms; the heading lines
// of the settings file.
struct Tariffe : NoteDiProva {
    Tariffe()
    {
        conn->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale, Indirizzo, Localita, clCap, Provincia) "
                                    "VALUES (50, 'MAGAZZINI VERDI SRL', 'VIA LARGA 1', 'MILANO', '20100', 'MI'), "
                                    "(51, 'SENZA TARIFFE SNC', 'VIA CORTA 2', 'MONZA', '20900', 'MB')"));
        conn->esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FACODP, "
                                    "FAPRCO, FADIRF, FATGIG) VALUES "
                                    "('C', 50, '', 'NORMALE', 'P', 'RD', 0.40, 0, 0.50), "
                                    "('C', 50, 'XX', 'SPECIALE', 'P', 'RD', 2, 3, 0)"));
        conn->esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA, TZPAGI, TZCMPE, TZPES1, "
                                    "TZTAR1, TZPES2, TZTAR2) VALUES ('C', 50, '01', '001', 1, '', 50, 12.5, 100, 0), "
                                    "('C', 50, '02', '002', 1, '', 70, 99, 0, 0)"));
        ini(QStringLiteral("Report"), QStringLiteral("CaptionLbl1"), QStringLiteral("TRASPORTI E SPEDIZIONI"));
        RegistraStampe();
        oggetto = RegistroClassi::crea<IStampe>(QStringLiteral("Stampe.cTariffa"));
        oggetto->setPercorsoDatabase(contesto.PercorsoDatabase);
        oggetto->setPercorsoFileIni(contesto.PercorsoFileIni);
        oggetto->setPercorsoLogoIntestazione(contesto.PercorsoLogoIntestazione);
        oggetto->setFiliale(QStringLiteral("01"));
    }
    ~Tariffe()
    {
        libreriaStampe().chiudiTutte();
        attendi();
    }

    frmTariffeClienti *avvia(int tipo)
    {
        oggetto->setTipo(tipo);
        oggetto->Avvia();
        attendi();
        return libreriaStampe().finestra<frmTariffeClienti>();
    }

    // Types the code and leaves the box for OK.
    static void codice(frmTariffeClienti *f, const QString &testo)
    {
        auto *box = controllo<QLineEdit>(f, QStringLiteral("txtCodiceCli"));
        fuoco(box);
        sostituisci(testo, box);
        premi(Qt::Key_Return, Qt::NoModifier, box);
        attendi();
    }

    std::unique_ptr<IStampe> oggetto;
};

// Tipo stores clients for 1 and suppliers for anything else; the dialog's title
// follows it; a second Avvia brings back the same dialog.
TEST(Tariffa, TipoEFinestra)
{
    Tariffe a;
    EXPECT_EQ(a.oggetto->Tipo(), 2);
    a.oggetto->setTipo(7);
    EXPECT_EQ(a.oggetto->Tipo(), 2);
    a.oggetto->setTipo(IStampe::CLIENTE_C);
    EXPECT_EQ(a.oggetto->Tipo(), 1);
    EXPECT_EQ(a.oggetto->Filiale(), QStringLiteral("01"));
    frmTariffeClienti *f = a.avvia(7);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa Tariffe Fornitori"));
    a.oggetto->Avvia();
    EXPECT_EQ(libreriaStampe().finestra<frmTariffeClienti>(), f);
    EXPECT_EQ(libreriaStampe().finestreAperte().size(), 1);
    f->close();
    attendi();
    f = a.avvia(IStampe::CLIENTE_C);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa Tariffe Clienti"));
    // Released, the object leaves the dialog open.
    a.oggetto.reset();
    attendi();
    EXPECT_TRUE(libreriaStampe().finestra<frmTariffeClienti>());
}

// A code that is no number or no party says so and keeps the party found before.
TEST(Tariffa, CodiceErrato)
{
    Tariffe a;
    MessaggiAttesi messaggi;
    frmTariffeClienti *f = a.avvia(IStampe::FORNITORE_F);
    messaggi.attendi(QStringLiteral("codice fornitore errato o mancante."));
    Tariffe::codice(f, QStringLiteral("12A"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Stampe"));
    Tariffe::codice(f, QStringLiteral("100"));
    EXPECT_EQ(f->parte().ragioneSociale, QStringLiteral("TRASPORTI ROSSI SRL"));
    messaggi.attendi(QStringLiteral("Codice Fornitore inesistente"));
    Tariffe::codice(f, QStringLiteral("4321"));
    EXPECT_EQ(f->parte().ragioneSociale, QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(messaggi.conteggio(), 2);
    f->close();
    attendi();

    f = a.avvia(IStampe::CLIENTE_C);
    messaggi.attendi(QStringLiteral("codice cliente errato o mancante."));
    messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    Tariffe::codice(f, QStringLiteral("x"));
    Tariffe::codice(f, QStringLiteral("4321"));
    EXPECT_EQ(messaggi.conteggio(), 4);
}

// The sheet of a client with two sets of terms: two blocks under the party's
// address; a price of 12,5 as "12,50", a term of 0,4 as "0,4", a term of 0
// blank; only the branch's zones. OK closes the dialog; the sheet opens in the
// preview, in landscape.
TEST(Tariffa, FoglioDelCliente)
{
    Tariffe a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    QPointer<frmTariffeClienti> f = a.avvia(IStampe::CLIENTE_C);
    Tariffe::codice(f, QStringLiteral("50"));
    EXPECT_EQ(f->parte().cap, QStringLiteral("20100"));
    clicca(controllo<QPushButton>(f, QStringLiteral("OKButton")));
    attendi();
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_TRUE(!f || !f->isVisible());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    const Pagine::Documento &d = lavoro.documento;
    EXPECT_EQ(d.orientamento, QPageLayout::Landscape);
    // Each block is kept on one page: two pages, each with the page header.
    ASSERT_EQ(d.pagine.size(), 2u);
    for (const Pagine::Pagina &p : d.pagine) {
        ASSERT_EQ(p.testiDi(QStringLiteral("lblTitolo")).size(), 1u);
        EXPECT_EQ(p.testiDi(QStringLiteral("lblTitolo"))[0]->testo, QStringLiteral("Tariffario Clienti"));
        EXPECT_EQ(p.testiDi(QStringLiteral("lblCapCittaProv"))[0]->testo, QStringLiteral("20100 MILANO (MI)"));
        EXPECT_EQ(p.testiDi(QStringLiteral("lblRagSoc"))[0]->testo, QStringLiteral("MAGAZZINI VERDI SRL"));
        EXPECT_EQ(p.testiDi(QStringLiteral("lblLogo1"))[0]->testo, QStringLiteral("TRASPORTI E SPEDIZIONI"));
        EXPECT_EQ(p.testiDi(QStringLiteral("FACMPE")).size(), 1u);
    }
    EXPECT_EQ(testiDi(d, QStringLiteral("FACMPE")), QStringList({QString(), QStringLiteral("XX")}));
    EXPECT_EQ(testiDi(d, QStringLiteral("FAPRCO")), QStringList({QStringLiteral("0,4"), QStringLiteral("2")}));
    EXPECT_EQ(testiDi(d, QStringLiteral("FATGIG")), QStringList({QStringLiteral("0,5"), QString()}));
    EXPECT_EQ(testiDi(d, QStringLiteral("FADIRF")), QStringList({QString(), QStringLiteral("3")}));
    EXPECT_EQ(testiDi(d, QStringLiteral("DescrPag")).size(), 2);
    EXPECT_EQ(testiDi(d, QStringLiteral("TZZONA")), QStringList{QStringLiteral("001")});
    EXPECT_EQ(testiDi(d, QStringLiteral("TZTAR1")), QStringList{QStringLiteral("12,50")});
    EXPECT_EQ(testiDi(d, QStringLiteral("TZPES1")), QStringList{QStringLiteral("50")});
    EXPECT_EQ(testiDi(d, QStringLiteral("TZTAR2")), QStringList{QStringLiteral("0,00")});
    const QString testo = lavoro.testo();
    for (const char *atteso : {"CONDIZIONI GENERALI", "TARIFFE LINEE DISTRIBUZIONE", "20100 MILANO (MI)", "12,50",
                               "INCASSO CONTRASSEGNI:", "Pagina 1 di 2", "Pagina 2 di 2"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("CONDIZIONI GENERALI")), 2);
}

// A party without terms: "515 - Non ci sono Tariffe per il codice selezionato"
// and the dialog stays open with its content; so does OK before any party.
TEST(Tariffa, SenzaTariffe)
{
    Tariffe a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    frmTariffeClienti *f = a.avvia(IStampe::CLIENTE_C);
    messaggi.attendi(QStringLiteral("515 - Non ci sono Tariffe per il codice selezionato"));
    clicca(controllo<QPushButton>(f, QStringLiteral("OKButton")));
    attendi();
    Tariffe::codice(f, QStringLiteral("51"));
    messaggi.attendi(QStringLiteral("515 - Non ci sono Tariffe per il codice selezionato"));
    clicca(controllo<QPushButton>(f, QStringLiteral("OKButton")));
    attendi();
    EXPECT_EQ(messaggi.conteggio(), 2);
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(libreriaStampe().finestra<frmTariffeClienti>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtCodiceCli"))->text(), QStringLiteral("51"));
    EXPECT_EQ(f->parte().ragioneSociale, QStringLiteral("SENZA TARIFFE SNC"));
    EXPECT_TRUE(cattura.lavori().empty());
}

} // namespace

} // namespace stampe
