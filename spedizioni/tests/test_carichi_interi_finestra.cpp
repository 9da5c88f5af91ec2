// The full-load entry window: opening, the client, the movements stored under
// provisional numbers, listed, changed and deleted, the field checks and the
// locality's data, leaving.

#include "aiuto_carichi_interi.h"

#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/Pellinor.h"

#include <QCalendarWidget>
#include <QLabel>

namespace spedizioni {

using aiuto_carichi::CarichiInteri;

// An empty work table: waiting for a client, frames and "&Stampa Foglio
// Viaggio" off, an empty list; the same window object answers a second call.
TEST(CarichiInteriFinestra, AperturaVuota)
{
    MessaggiAttesi nessuno;
    CarichiInteri b;
    ASSERT_NE(b.finestra, nullptr);
    EXPECT_EQ(b.finestra->windowTitle(), QStringLiteral("Bollettazione Carichi Interi"));
    EXPECT_EQ(b.finestra->StatoMaschera(), StatoCarichiInteri::ClienteAccettato);
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_FALSE(b.c("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c("fraBollettazione")->isEnabled());
    EXPECT_FALSE(b.c("fraDestinatario")->isEnabled());
    EXPECT_TRUE(b.c("txtCodiceCli")->isEnabled());
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(b.c<QLabel>("Pannello5")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(b.c<QComboBox>("cmbNaturaMerce")->currentText(), QStringLiteral("VEDI DDT"));
    EXPECT_TRUE(b.lavoro.esiste(*b.ditta.conn));
    b.spedizioni->MostraFrmBollettazioneInteri();
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichiInt>(), b.finestra);
}

// Two loads stored: numbers 1 and 2 of the working year with the screen's
// values and the locality's data, one list row each; the screen cleared for
// the next client and the sheet printable. Leaving asks first; Yes empties
// the work table, and the numbering goes on in the next window.
TEST(CarichiInteriFinestra, InserimentoNumeriProvvisori)
{
    CarichiInteri b;
    b.confermaCliente();
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_TRUE(b.c("fraBollettazione")->isEnabled());
    EXPECT_FALSE(b.c("cmdCercaCliente")->isEnabled());
    b.compila(QStringLiteral("DDT 1"));
    b.scrivi("txtKm", QStringLiteral("610"));
    b.scrivi("txtDocComm", QStringLiteral("ORD 77"));
    b.esci("txtNote");
    b.inserisci();
    b.movimento(QStringLiteral("DDT 2"), QStringLiteral("2"));

    EXPECT_EQ(b.righeLista(), (QStringList{"DDT 1", "DDT 2"}));
    EXPECT_EQ(b.righeLista(2), (QStringList{"BIANCHI LOGISTICA SPA", "VERDI ALIMENTARI SRL"}));
    const QTreeWidgetItem *prima = b.lista()->topLevelItem(0);
    EXPECT_EQ(prima->text(1), QStringLiteral("09/03/2026"));
    EXPECT_EQ(prima->text(3), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(prima->text(4), QStringLiteral("ROMA"));
    EXPECT_EQ(prima->text(5), QStringLiteral("10"));
    EXPECT_EQ(prima->text(6), QStringLiteral("1200,5"));

    const Recordset r = b.rigaLavoro(QStringLiteral("LEFILI, LEANLV, LECODI, LEDTLV, LEDEST, LECAPD, LEPROD, LELIN1, "
                                                    "LERIFD, LEPESO, LECOLL, LEDESO, LEDTCO, Km, DocCommittente, LENRBR"),
                                     1);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["LEFILI"].testo(), QStringLiteral("01"));
    EXPECT_EQ(r["LEANLV"].intero(), 2026);
    EXPECT_EQ(r["LECODI"].intero(), 1);
    EXPECT_EQ(r["LEDTLV"].data(), QDate(2026, 3, 10));
    EXPECT_EQ(r["LEDEST"].testo(), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(r["LECAPD"].testo(), QStringLiteral("00184"));
    EXPECT_EQ(r["LEPROD"].testo(), QStringLiteral("RM"));
    EXPECT_EQ(r["LELIN1"].testo(), QStringLiteral("RM"));
    EXPECT_EQ(r["LERIFD"].data(), QDate(2026, 3, 9));
    EXPECT_EQ(r["LEPESO"].decimale().testo(1), QStringLiteral("1200.5"));
    EXPECT_EQ(r["LECOLL"].intero(), 10);
    EXPECT_EQ(r["LEDESO"].testo(), QStringLiteral("MAGAZZINO NORD"));
    EXPECT_TRUE(r["LEDTCO"].nullo());
    EXPECT_EQ(r["Km"].intero(), 610);
    EXPECT_EQ(r["DocCommittente"].testo(), QStringLiteral("ORD 77"));
    EXPECT_TRUE(r["LENRBR"].nullo());
    EXPECT_EQ(b.rigaLavoro(QStringLiteral("LECODI"), 2)["LECODI"].intero(), 2);

    EXPECT_TRUE(b.c("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c("fraBollettazione")->isEnabled());
    EXPECT_TRUE(b.testo("txtCodiceCli").isEmpty());
    EXPECT_TRUE(b.testo("txtDestinatario").isEmpty());

    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Vuoi uscire dalla procedura senza stampare il Foglio Viaggio?"),
                         Messaggi::Risposta::Si);
        ProvaUi::clicca(b.c("cmdEsci"));
        ProvaUi::attendi();
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    }
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(b.righeLavoro(), 0);

    b.apri(&cSpedizioni::MostraFrmBollettazioneInteri);
    b.movimento(QStringLiteral("DDT 3"));
    EXPECT_EQ(b.rigaLavoro(QStringLiteral("LERIFE"), 3)["LERIFE"].testo(), QStringLiteral("DDT 3"));
}

// The unloading locality fills province, postal code (five digits), client
// line and kilometres: the place's own, else the line's.
TEST(CarichiInteriFinestra, DatiDellaLocalita)
{
    struct Caso {
        const char *localita;
        const char *cap;
        const char *provincia;
        const char *linea;
        const char *descrizione;
        const char *km;
    };
    const Caso casi[] = {
        {"corsico", "02094", "MI", "MIP", "PROVINCIA DI MILANO", "25"},
        {"roma", "00184", "RM", "RM", "ROMA CITTA", "575"},
        {"milano", "20121", "MI", "MI", "MILANO CITTA", "10"},
    };
    MessaggiAttesi nessuno;
    CarichiInteri b([](CarichiInteri &p) {
        p.ditta.conn->esegui(QStringLiteral("INSERT INTO local00f (LONOME, LOCAP, LOPROV, LOCAPO, LOKILO, LOREGI) "
                                            "VALUES ('CORSICO', '2094', 'MI', 0, 0, '003')"));
    });
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("Rossi"));
    for (const Caso &c : casi) {
        b.scrivi("txtLocalitaDest", QString::fromLatin1(c.localita));
        b.esci("txtDestinatario");
        EXPECT_EQ(b.testo("txtLocalitaDest"), QString::fromLatin1(c.localita).toUpper());
        EXPECT_EQ(b.testo("txtCapDestinatario"), QString::fromLatin1(c.cap)) << c.localita;
        EXPECT_EQ(b.testo("txtProvDest"), QString::fromLatin1(c.provincia)) << c.localita;
        EXPECT_EQ(b.testo("txtLineaCli"), QString::fromLatin1(c.linea)) << c.localita;
        EXPECT_EQ(b.barra("barLineaCli"), QString::fromLatin1(c.descrizione)) << c.localita;
        EXPECT_EQ(b.testo("txtKm"), QString::fromLatin1(c.km)) << c.localita;
    }
}

// The field checks: a place missing from the localities only warns; a weight
// or a number of parcels that is no number keeps the focus; an empty loading
// place only warns, and the store then refuses the movement.
TEST(CarichiInteriFinestra, ControlliDeiCampi)
{
    CarichiInteri b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("Rossi"));
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Località inesistente, inserirla nella tabella località"));
        b.scrivi("txtLocalitaDest", QStringLiteral("atlantide"));
        b.esci("txtDestinatario");
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        EXPECT_TRUE(b.c("txtDestinatario")->hasFocus());
        EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("ATLANTIDE"));
    }
    for (const char *campo : {"txtPesoKg", "txtColli"}) {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Inserire un peso e un numero di colli validi."));
        b.scrivi(campo, QStringLiteral("12,x"));
        b.esci("txtNote");
        EXPECT_TRUE(b.c(campo)->hasFocus()) << campo;
        EXPECT_EQ(b.testo(campo), QStringLiteral("12,x"));
        b.e(campo)->setText(QStringLiteral("3"));
    }
    MessaggiAttesi messaggi;
    b.scrivi("txtPesoKg", QStringLiteral("12,5"));
    b.scrivi("txtColli", QStringLiteral("3"));
    b.compila();
    messaggi.attendi(QStringLiteral("Luogo Carico assente."));
    b.scrivi("txtMittente", QString());
    b.esci("txtNote");
    EXPECT_TRUE(b.c("txtNote")->hasFocus());
    messaggi.attendi(QStringLiteral("Luogo Carico assente."));
    b.inserisci();
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(b.c("fraBollettazione")->isEnabled());
}

// A client line that is not a zone discards the movement being typed: the
// message (critical, "Carico Completo"), then a clean screen waiting for a client.
TEST(CarichiInteriFinestra, LineaInesistente)
{
    CarichiInteri b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("Rossi"));
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Il codice linea indicato non esiste nella tabella delle zone."));
    b.scrivi("txtLineaCli", QStringLiteral("ZZ"));
    ProvaUi::attendi(20);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Carico Completo"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_TRUE(b.testo("txtDestinatario").isEmpty());
    EXPECT_TRUE(b.testo("txtCodiceCli").isEmpty());
    EXPECT_FALSE(b.c("fraBollettazione")->isEnabled());
    EXPECT_TRUE(b.c("cmdCercaCliente")->isEnabled());
}

// A listed movement loaded back and changed: the reference typed as a date
// keeps its text, the kilometres and the weight are written, the list row
// follows; the other movement is untouched.
TEST(CarichiInteriFinestra, VariazioneMovimento)
{
    CarichiInteri b;
    b.movimento(QStringLiteral("DDT 1"));
    b.movimento(QStringLiteral("DDT 2"));
    b.cliccaRiga(1);
    EXPECT_EQ(b.testo("txtRifMitt"), QStringLiteral("DDT 2"));
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("ROMA"));
    EXPECT_EQ(b.testo("txtKm"), QStringLiteral("575"));
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(b.c<QPushButton>("cmdSalvaBolle")->text(), QStringLiteral("Salva Modifiche"));
    EXPECT_TRUE(b.c("cmdEliminaSpedizioni")->isEnabled());
    EXPECT_TRUE(b.c("cmdRicercaSped")->isEnabled());

    MessaggiAttesi nessuno;
    b.scrivi("txtRifMitt", QStringLiteral("12/05/2025"));
    b.scrivi("txtKm", QStringLiteral("640"));
    b.scrivi("txtPesoKg", QStringLiteral("900"));
    b.esci("txtNote");
    b.inserisci();
    const Recordset r = b.rigaLavoro(QStringLiteral("LERIFE, Km, LEPESO, LECODI"), 2);
    EXPECT_EQ(r["LERIFE"].testo(), QStringLiteral("12/05/2025"));
    EXPECT_EQ(r["Km"].intero(), 640);
    EXPECT_EQ(r["LEPESO"].decimale().testo(0), QStringLiteral("900"));
    EXPECT_EQ(r["LECODI"].intero(), 1);
    EXPECT_EQ(b.rigaLavoro(QStringLiteral("LERIFE"), 1)["LERIFE"].testo(), QStringLiteral("DDT 1"));
    EXPECT_EQ(b.righeLista(), (QStringList{"DDT 1", "12/05/2025"}));
    EXPECT_EQ(b.righeLista(6), (QStringList{"1200,5", "900"}));
    EXPECT_EQ(b.c<QPushButton>("cmdSalvaBolle")->text(), StatoCarichiInteri::TestoInserisci);
    EXPECT_FALSE(b.c("cmdEliminaSpedizioni")->isEnabled());
    EXPECT_EQ(b.righeLavoro(), 2);
}

// Two movements with the same reference and date: each list row loads and
// deletes its own. Deleting the last one empties the list, the sheet can no
// longer be printed and leaving asks nothing.
TEST(CarichiInteriFinestra, EliminaMovimenti)
{
    CarichiInteri b;
    b.movimento(QStringLiteral("DDT 1"), QStringLiteral("1"));
    b.movimento(QStringLiteral("DDT 1"), QStringLiteral("2"));
    b.cliccaRiga(1);
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("VERDI ALIMENTARI SRL"));
    ProvaUi::clicca(b.c("cmdEliminaSpedizioni"));
    EXPECT_EQ(b.righeLista(2), (QStringList{"BIANCHI LOGISTICA SPA"}));
    EXPECT_EQ(b.righeLavoro(), 1);
    EXPECT_EQ(b.rigaLavoro(QStringLiteral("LECODI"), 1)["LECODI"].intero(), 1);
    EXPECT_TRUE(b.c("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c("cmdEliminaSpedizioni")->isEnabled());

    b.cliccaRiga(0);
    ProvaUi::clicca(b.c("cmdEliminaSpedizioni"));
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_FALSE(b.c("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c("fraBollettazione")->isEnabled());
    EXPECT_EQ(b.c<QPushButton>("cmdSalvaBolle")->text(), StatoCarichiInteri::TestoInserisci);
    MessaggiAttesi nessuno;
    ProvaUi::clicca(b.c("cmdEsci"));
    ProvaUi::attendi();
    EXPECT_EQ(b.fine->count(), 1);
}

// "Nuova" abandons the change of a listed movement: a clean screen waiting
// for a client, the movement as it was, the sheet still printable.
TEST(CarichiInteriFinestra, NuovoMovimentoDuranteVariazione)
{
    CarichiInteri b;
    b.movimento(QStringLiteral("DDT 1"));
    b.cliccaRiga(0);
    b.scrivi("txtRifMitt", QStringLiteral("CAMBIATO"));
    ProvaUi::clicca(b.c("cmdRicercaSped"));
    ProvaUi::attendi();
    EXPECT_TRUE(b.testo("txtRifMitt").isEmpty());
    EXPECT_EQ(b.c<QPushButton>("cmdSalvaBolle")->text(), StatoCarichiInteri::TestoInserisci);
    EXPECT_EQ(b.rigaLavoro(QStringLiteral("LERIFE"), 1)["LERIFE"].testo(), QStringLiteral("DDT 1"));
    EXPECT_TRUE(b.c("cmdEsegui")->isEnabled());
    b.movimento(QStringLiteral("DDT 2"));
    EXPECT_EQ(b.righeLista(), (QStringList{"DDT 1", "DDT 2"}));
}

// The close box asks as "&Esci" does; Yes discards the movements.
TEST(CarichiInteriFinestra, ChiusuraChiede)
{
    CarichiInteri b;
    b.movimento(QStringLiteral("DDT 1"));
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Vuoi uscire dalla procedura senza stampare il Foglio Viaggio?"),
                     Messaggi::Risposta::Si);
    b.finestra->close();
    ProvaUi::attendi();
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(b.righeLavoro(), 0);
}

// F12 in the unloading place lists the places from the typed text on; the
// chosen one, once left, fills its data. F12 in the extra service fills its
// code and description, and the client's price for it.
TEST(CarichiInteriFinestra, RicercheF12)
{
    MessaggiAttesi nessuno;
    CarichiInteri b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("Rossi"));
    b.scrivi("txtLocalitaDest", QStringLiteral("M"));
    b.cercaConF12("txtLocalitaDest", 2, [](Pellinor &p, const QStringList &codici) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca Località"));
        EXPECT_EQ(codici, QStringList({"MILANO", "MONZA", "ROMA", "SESTO SAN GIOVANNI", "TORINO"}));
    });
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("ROMA"));
    b.scrivi("txtColli", QStringLiteral("2"));
    b.scrivi("txtPesoKg", QStringLiteral("80"));
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));
    EXPECT_EQ(b.testo("txtKm"), QStringLiteral("575"));
    b.cercaConF12("txtSer1", 1, [](Pellinor &p, const QStringList &codici) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca Spese Aggiuntive"));
        EXPECT_EQ(codici, QStringList({"ASS", "CON", "SCA"}));
    });
    EXPECT_EQ(b.testo("txtSer1"), QStringLiteral("CON"));
    EXPECT_EQ(b.barra("barServ1"), QStringLiteral("CONSEGNA AL PIANO"));
    EXPECT_EQ(b.testo("txtValServ1"), QStringLiteral("3,5"));
}

// A consignee from the register fills the unloading place and, through its
// locality, postal code, line and kilometres; the register button goes off.
TEST(CarichiInteriFinestra, DestinatarioDallAnagrafica)
{
    MessaggiAttesi nessuno;
    CarichiInteri b;
    b.confermaCliente();
    b.rispondiRicercaPerCodice(QStringLiteral("1"));
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaDest"));
    ProvaUi::attendi();
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    EXPECT_EQ(b.testo("txtIndDestinatario"), QStringLiteral("VIA TIBURTINA 500"));
    EXPECT_EQ(b.testo("txtCapDestinatario"), QStringLiteral("00184"));
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));
    EXPECT_EQ(b.testo("txtKm"), QStringLiteral("575"));
    EXPECT_FALSE(b.c("cmdSalvaAnagraf")->isEnabled());
}

// Pallets that are no number are stored as 0, an empty service amount as 0;
// an amount that is no number is refused naming its field, under the window's
// caption: nothing stored, the screen kept.
TEST(CarichiInteriFinestra, ValoriMemorizzati)
{
    CarichiInteri b;
    b.confermaCliente();
    b.compila(QStringLiteral("DDT 1"));
    b.scrivi("txtPallett", QStringLiteral("due"));
    b.scrivi("txtValServ1", QStringLiteral("tre"));
    b.esci("txtNote");
    {
        MessaggiAttesi messaggi;
        messaggi.rispondi();
        b.inserisci();
        EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Servizio Aggiuntivo")))
            << messaggi.ultimo().testo.toStdString();
        EXPECT_TRUE(messaggi.ultimo().titolo.startsWith(QStringLiteral("Bollettazione Carichi Interi (")));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    }
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(b.testo("txtRifMitt"), QStringLiteral("DDT 1"));
    MessaggiAttesi nessuno;
    b.scrivi("txtValServ1", QString());
    b.esci("txtNote");
    b.inserisci();
    const Recordset r = b.rigaLavoro(QStringLiteral("LEPALL, LEIMS1"), 1);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["LEPALL"].intero(), 0);
    EXPECT_TRUE(r["LEIMS1"].decimale().zero());
}

// "C&ambia" sets the working date before the client: the movement is stored
// with that date and the year it falls in; the cleared screen shows today again.
TEST(CarichiInteriFinestra, CambiaDataDiLavoro)
{
    CarichiInteri b;
    b.dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) {
        emit ProvaUi::controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->activated(QDate(2025, 12, 30));
    });
    ProvaUi::clicca(b.c<QPushButton>("cmdData"));
    ProvaUi::attendi();
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("30/12/2025"));
    b.movimento(QStringLiteral("DDT 1"));
    const Recordset r = b.rigaLavoro(QStringLiteral("LEDTLV, LEANLV"), 1);
    EXPECT_EQ(r["LEDTLV"].data(), QDate(2025, 12, 30));
    EXPECT_EQ(r["LEANLV"].intero(), 2025);
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
}

} // namespace spedizioni
