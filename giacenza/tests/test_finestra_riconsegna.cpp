// The redelivery and return window: the client, the record picked, the
// freight-terms dialog, the new note stored through the shipments library in
// one transaction with the record's check, once however the connection goes.

#include "aiuto_finestra_giacenza.h"

#include "CatturaStampe.h"
#include "Contatori.h"
#include "ProxyTcp.h"
#include "RegistraSpedizioni.h"
#include "StringaConnessione.h"
#include "frmPorto.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

const QDate Oggi(2025, 3, 20);

// Client 100's note 1234 of 01/03/2025 held as record 7, the note counter at
// 500; the window of the kind asked, open.
struct Riconsegna : FinestraRiconsegna {
    ChiaveGiacenza giacenza;

    explicit Riconsegna(IGiacenza::Reso tipo, Giacenza g = {}) : FinestraRiconsegna(Oggi)
    {
        spedizioni::RegistraSpedizioni();
        Connessione &conn = *ditta.conn;
        g.numero = 7;
        g.data = QDate(2025, 3, 1);
        g.nota = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
        giacenza = inserisciGiacenza(conn, g);
        Contatori::imposta(conn, Contatori::Contatore::Ldv, 500);
        classe->setTipoReso(tipo);
    }

    // The client typed and confirmed, the record picked from the list.
    void cercaGiacenza()
    {
        if (!c<QPushButton>("cmdRicGiac")->isEnabled()) {
            scrivi("txtCodiceCli", QStringLiteral("100"));
            esci("txtFilialeGia");
        }
        dialoghi.gestisci(QStringLiteral("frmRicercaGia"), [](QDialog &d) {
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
        });
        clicca("cmdRicGiac");
    }

    // "&Emissione Riconsegna", the freight-terms dialog confirmed as it opens
    // (with the print asked when `stampa`).
    void emetti(bool stampa = false)
    {
        dialoghi.gestisci(QStringLiteral("frmPorto"), [stampa](QDialog &d) {
            if (stampa)
                ProvaUi::clicca(ProvaUi::controllo<QRadioButton>(&d, QStringLiteral("optStampaLDV1")));
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
        });
        clicca("cmdRiconsegna");
    }

    qint64 note() const { return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(); }
    qint64 ultimaLdv() const { return Contatori::leggi(*ditta.conn, Contatori::Contatore::Ldv); }
};

} // namespace

// A return to the sender of a record holding only its held note: no question;
// note 501 dated today, a redelivery with the kind as remarks, freight terms 3,
// the record's reference, not invoiced; the button disabled until the record is
// searched again, when the question counts the note just issued.
TEST(FinestraRiconsegna, ResoAMittente)
{
    Riconsegna f(IGiacenza::ResoMittente);
    f.apri();
    EXPECT_EQ(f.finestra()->windowTitle(), QStringLiteral("Reso a Mittente"));
    EXPECT_FALSE(f.c<QPushButton>("cmdRicGiac")->isEnabled());
    f.cercaGiacenza();
    EXPECT_EQ(f.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_TRUE(f.e("txtCodiceCli")->isReadOnly());
    EXPECT_EQ(f.c<QLabel>("lblNrGia")->text(), QStringLiteral("7"));
    EXPECT_EQ(f.c<QLabel>("lblDataLav")->text(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("19"));
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 1234, 2025}));
    EXPECT_TRUE(f.c<QPushButton>("cmdRiconsegna")->isEnabled());

    f.emetti();
    EXPECT_EQ(f.messaggi.conteggio(), 0);
    const Recordset r = ArchivioLdv().leggi(*f.ditta.conn, {QStringLiteral("01"), 501, 2025});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["LEDTLV"].data(), Oggi);
    EXPECT_EQ(r["LERICO"].testo(), QStringLiteral("R"));
    EXPECT_EQ(r["LENOTE"].testo(), QStringLiteral("Reso a Mittente"));
    EXPECT_EQ(r["LEPORT"].intero(), 3);
    EXPECT_EQ(r["LERFGI"].intero(), 7);
    EXPECT_EQ(r["LEANGI"].intero(), 2025);
    EXPECT_EQ(r["LENRFT"].intero(), 0);
    EXPECT_EQ(r["LECODI"].intero(), 100);
    EXPECT_EQ(r["LEDEST"].testo(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(f.ultimaLdv(), 501);
    EXPECT_FALSE(f.c<QPushButton>("cmdRiconsegna")->isEnabled());

    f.cercaGiacenza();
    EXPECT_TRUE(f.c<QPushButton>("cmdRiconsegna")->isEnabled());
    f.messaggi.attendi(QStringLiteral("Sono presenti n.1 riconsegne emettere una nuova riconsegna?"),
                       Messaggi::Risposta::No);
    f.emetti();
    EXPECT_EQ(f.messaggi.ultimo().pulsanti, Messaggi::Pulsanti::SiNo);
    EXPECT_EQ(f.note(), 2);
    EXPECT_EQ(f.ultimaLdv(), 501);

    // "&Visualizza Spedizioni " lists the record's notes: the held one and the new one.
    int righe = -1;
    f.dialoghi.gestisci(QStringLiteral("frmRicercaGia"), [&righe](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Spedizioni relative alla giacenza selezionata"));
        righe = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"))->model()->rowCount();
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    f.clicca("cmdRicSped");
    EXPECT_EQ(righe, 2);
    f.clicca("cmdEsci");
    EXPECT_EQ(f.fine->count(), 1);
}

// The client check: a code that is not a number keeps the focus with its
// message, an unknown one is told and leaves the search disabled.
TEST(FinestraRiconsegna, ControlloCliente)
{
    Riconsegna f(IGiacenza::ResoDestinatario);
    f.apri();
    f.scrivi("txtCodiceCli", QStringLiteral("12A"));
    f.messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    f.esci("txtFilialeGia");
    EXPECT_TRUE(f.e("txtCodiceCli")->hasFocus());
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    f.scrivi("txtCodiceCli", QStringLiteral("999"));
    f.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    f.esci("txtFilialeGia");
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(f.messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_FALSE(f.c<QPushButton>("cmdRicGiac")->isEnabled());
    EXPECT_FALSE(f.e("txtCodiceCli")->isReadOnly());
}

// A released record is refused with its date; a note numbered last this year
// and dated tomorrow refuses the new one (514): one message, nothing stored,
// the button still enabled.
TEST(FinestraRiconsegna, Rifiuti)
{
    {
        Riconsegna f(IGiacenza::ResoDestinatario, {.buonFine = QDate(2025, 3, 5)});
        f.apri();
        EXPECT_EQ(f.finestra()->windowTitle(), QStringLiteral("Riconsegna a Destinatario"));
        f.cercaGiacenza();
        f.messaggi.attendi(
            QStringLiteral("la Giacenza è stata chiusa con avviso di buon fine in data: 05/03/2025."));
        f.emetti();
        EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        EXPECT_EQ(f.note(), 1);
    }
    Riconsegna f(IGiacenza::ResoDestinatario);
    nota(*f.ditta.conn, {.numero = 500, .data = Oggi.addDays(1)});
    f.apri();
    f.cercaGiacenza();
    f.messaggi.rispondi();
    f.emetti();
    ASSERT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_TRUE(f.messaggi.ultimo().testo.startsWith(QStringLiteral("514 - "))) << f.messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(f.note(), 2);
    EXPECT_EQ(f.ultimaLdv(), 500);
    EXPECT_TRUE(f.c<QPushButton>("cmdRiconsegna")->isEnabled());
}

// With "Stampare Lettera di vettura" "Sì" the note stored is printed by the
// shipments library once committed (the report lists notes of clients with
// invoicing terms).
TEST(FinestraRiconsegna, StampaDellaNota)
{
    Riconsegna f(IGiacenza::ResoDestinatario);
    condizioni(*f.ditta.conn, 100, "0", 0, "0");
    CatturaStampe cattura;
    f.apri();
    f.cercaGiacenza();
    f.emetti(true);
    EXPECT_EQ(f.messaggi.conteggio(), 0);
    EXPECT_EQ(f.ultimaLdv(), 501);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("ROSSI SPA"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Riconsegna a Destinatario"))) << testo.toStdString();
}

// A connection cut right after the issue's COMMIT: the issue is found stored,
// one note 501 and the counter at 501.
TEST(FinestraRiconsegna, TaglioDopoIlCommit)
{
    Riconsegna f(IGiacenza::ResoDestinatario);
    StringaConnessione s = StringaConnessione::analizza(f.ditta.contesto.PercorsoDatabase);
    ProxyTcp proxy(s.porta);
    s.porta = proxy.porta();
    f.classe->setPercorsoDatabase(s.componi());
    f.apri();
    f.cercaGiacenza();
    proxy.tagliaDopo("COMMIT");
    f.emetti();
    EXPECT_EQ(proxy.tagli(), 1);
    EXPECT_EQ(f.messaggi.conteggio(), 0);
    EXPECT_EQ(f.note(), 2);
    EXPECT_EQ(f.ultimaLdv(), 501);
    EXPECT_EQ(ArchivioLdv().leggi(*f.ditta.conn, {QStringLiteral("01"), 501, 2025}).conteggio(), 1);
    EXPECT_FALSE(f.c<QPushButton>("cmdRiconsegna")->isEnabled());
}

// The freight-terms dialog opens on "1 - FRANCO" for a redelivery and on the
// third entry for a return, the check "Sì" and the print "No"; the close box
// answers as "&Conferma"; a choice made is handed back; the list dropped down
// is read again with nothing chosen.
TEST(FinestraRiconsegna, DialogoPorto)
{
    DittaDiProva ditta;
    struct Caso {
        const char *reso;
        bool chiudi;
        int scelta;
        int porto;
        const char *testo;
    };
    for (const Caso &c : {Caso{"Riconsegna a Destinatario", false, -1, 1, "1 - FRANCO"},
                          Caso{"Reso a Mittente", false, -1, 3, "3 - SERVIZIO"},
                          Caso{"Reso a Mittente", true, -1, 3, "3 - SERVIZIO"},
                          Caso{"Riconsegna a Destinatario", true, 1, 2, "2 - ASSEGNATO"}}) {
        SCOPED_TRACE(c.reso);
        frmPorto p(ditta.contesto, QString::fromLatin1(c.reso));
        p.apri();
        p.show();
        auto *lista = ProvaUi::controllo<QComboBox>(&p, QStringLiteral("cmbPorto"));
        EXPECT_EQ(lista->count(), 3);
        if (c.scelta >= 0)
            lista->setCurrentIndex(c.scelta);
        EXPECT_EQ(lista->currentText(), QString::fromLatin1(c.testo));
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Richiesta porto del reso"));
        EXPECT_TRUE(ProvaUi::controllo<QRadioButton>(&p, QStringLiteral("optGiacenza0"))->isChecked());
        EXPECT_TRUE(ProvaUi::controllo<QRadioButton>(&p, QStringLiteral("optStampaLDV0"))->isChecked());
        if (c.chiudi)
            p.close();
        else
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&p, QStringLiteral("cmdEsci")));
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.result(), QDialog::Accepted);
        EXPECT_EQ(p.Porto, c.porto);
        EXPECT_TRUE(p.ControlloGiacenza);
        EXPECT_FALSE(p.StampaLDV);
    }

    frmPorto p(ditta.contesto, QStringLiteral("Riconsegna a Destinatario"));
    p.apri();
    p.show();
    ditta.conn->esegui(QStringLiteral("INSERT INTO porto (idPorto, Descrizione) VALUES (4, 'FRANCO DOGANA')"));
    auto *lista = ProvaUi::controllo<QComboBox>(&p, QStringLiteral("cmbPorto"));
    lista->showPopup();
    EXPECT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->currentIndex(), -1);
    lista->hidePopup();
    lista->setCurrentIndex(3);
    EXPECT_EQ(lista->currentText(), QStringLiteral("4 - FRANCO DOGANA"));
    p.close();
    EXPECT_EQ(p.Porto, 4);
}
