// The new held-goods window: a preset note shown without typing, the save with
// its messages and notice, the client check, the searches.

#include "aiuto_finestra_giacenza.h"

#include "ArchivioGiacenze.h"
#include "IniSettings.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

// Note 1234 of 10/01/2025 in branch 01 and, with the same number, in branch 02.
void dueNote(Connessione &conn)
{
    nota(conn, {.numero = 1234, .data = QDate(2025, 1, 10)});
    nota(conn, {.filiale = QStringLiteral("02"), .numero = 1234, .data = QDate(2025, 1, 10)});
}

} // namespace

// NuovaGiacenzaEXT shows note 1234 of branch 01 with the client locked; the
// save numbers record 42/2025 from counter 41, links only branch 01's note,
// sends the first notice and prints it as "42_2025"; saving again is refused.
TEST(FinestraGiacenza, PresetSalvataggioEAvviso)
{
    FinestraGiacenza f;
    Connessione &conn = *f.ditta.conn;
    dueNote(conn);
    impostaContatore(conn, 41);

    f.classe->NuovaGiacenzaEXT(QStringLiteral("1234"), QStringLiteral("10/01/2025"), QStringLiteral("01"),
                               QStringLiteral("100"));
    ASSERT_NE(f.finestra(), nullptr);
    ProvaUi::apri(f.finestra());
    EXPECT_EQ(f.finestra()->windowTitle(), QStringLiteral("Immissione Giacenze"));
    EXPECT_EQ(f.e("txtCodiceCli")->text(), QStringLiteral("100"));
    EXPECT_TRUE(f.e("txtCodiceCli")->isReadOnly());
    EXPECT_EQ(f.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_EQ(f.e("txtFilSped")->text(), QStringLiteral("01"));
    EXPECT_EQ(f.barra("barFilSped"), QStringLiteral("SEDE DI MILANO"));
    EXPECT_EQ(f.e("txtDestinatario")->text(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(f.c<QComboBox>("cmbPorto")->currentText(), QStringLiteral("2 - ASSEGNATO"));
    EXPECT_EQ(f.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/01/2025"));
    EXPECT_EQ(f.c<CampoData>("txtDataGia")->data(), QDate(2025, 1, 15));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("0"));
    EXPECT_TRUE(f.e("txtLDV")->text().isEmpty());
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 1234, 2025}));
    EXPECT_FALSE(f.c<QPushButton>("cmdAvvisoGia")->isEnabled());

    f.scrivi("txtDescGia", QStringLiteral("MERCE RIFIUTATA"));
    f.scrivi("txtFilialeGia", QStringLiteral("01"));
    f.messaggi.attendi(QStringLiteral("Giacenza aggiunta in database."));
    f.clicca("cmdSalva");
    ASSERT_EQ(f.messaggi.conteggio(), 1) << f.messaggi.testi().join(u'|').toStdString();
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(f.messaggi.ultimo().titolo, QStringLiteral("Giacenza"));
    EXPECT_EQ(f.c<QLabel>("lblNrGia")->text(), QStringLiteral("42"));

    const Recordset r = ArchivioGiacenze::leggi(conn, {42, 2025});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["GIFILI"].testo(), QStringLiteral("01"));
    EXPECT_EQ(r["GICODI"].intero(), 100);
    EXPECT_EQ(r["GIDES1"].testo(), QStringLiteral("15/01/2025 - MERCE RIFIUTATA"));
    EXPECT_EQ(r["GINRFA"].intero(), 0);
    EXPECT_EQ(r["GINRAV"].testo(), QStringLiteral("1"));
    EXPECT_EQ(r["GIDTAV"].data(), QDate(2025, 1, 15));
    const Recordset l01 = leggiNota(conn, {QStringLiteral("01"), 1234, 2025});
    EXPECT_EQ(l01["LERFGI"].intero(), 42);
    EXPECT_EQ(l01["LEANGI"].intero(), 2025);
    EXPECT_TRUE(l01["LEDTCO"].nullo());
    EXPECT_EQ(leggiNota(conn, {QStringLiteral("02"), 1234, 2025})["LERFGI"].intero(), 0);
    EXPECT_EQ(contatore(conn), 42);

    ASSERT_EQ(stampeRegistrate().size(), 1u);
    EXPECT_EQ(stampeRegistrate().front().codice, IModuliStampa::AvvisoGiacenza);
    EXPECT_EQ(stampeRegistrate().front().documento, QStringLiteral("42_2025"));
    EXPECT_TRUE(std::holds_alternative<RichiestaGiacenza>(stampeRegistrate().front().parametri));
    EXPECT_EQ(f.c<QLabel>("lblDataAvviso")->text(), QStringLiteral("15/01/2025"));

    f.messaggi.attendi(QStringLiteral("Giacenza esistente impossibile inserirla in database."));
    f.clicca("cmdSalva");
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(righeGiacenze(conn), 1);
    EXPECT_EQ(contatore(conn), 42);
    EXPECT_EQ(f.messaggi.inAttesa(), 0);

    // The notice button on the same day prints again and stores nothing.
    f.clicca("cmdAvvisoGia");
    EXPECT_EQ(stampeRegistrate().size(), 2u);
    EXPECT_EQ(ArchivioGiacenze::leggi(conn, {42, 2025})["GINRAV"].testo(), QStringLiteral("1"));

    f.clicca("cmdEsci");
    EXPECT_EQ(f.fine->count(), 1);
}

// A failure after numbering: nothing stored, the counter unchanged, the
// window's message.
TEST(FinestraGiacenza, SalvataggioFallito)
{
    FinestraGiacenza f;
    Connessione &conn = *f.ditta.conn;
    dueNote(conn);
    impostaContatore(conn, 41);
    f.classe->NuovaGiacenzaEXT(QStringLiteral("1234"), QStringLiteral("10/01/2025"), QStringLiteral("01"),
                               QStringLiteral("100"));
    ProvaUi::apri(f.finestra());
    // A holding branch longer than its column, set from code past the typing limit.
    f.e("txtFilialeGia")->setText(QStringLiteral("XYZ"));
    f.messaggi.attendi(QStringLiteral("Impossibile aggiungere la nuova giacenza."));
    f.clicca("cmdSalva");
    ASSERT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(contatore(conn), 41);
    EXPECT_EQ(righeGiacenze(conn), 0);
    EXPECT_EQ(leggiNota(conn, {QStringLiteral("01"), 1234, 2025})["LERFGI"].intero(), 0);
    EXPECT_TRUE(stampeRegistrate().empty());
}

// A redelivery note is refused with its message, before anything is written.
TEST(FinestraGiacenza, RiconsegnaRifiutata)
{
    FinestraGiacenza f;
    nota(*f.ditta.conn, {.numero = 77, .data = QDate(2025, 1, 10), .riconsegna = QStringLiteral("R")});
    f.classe->NuovaGiacenzaEXT(QStringLiteral("77"), QStringLiteral("10/01/2025"), QStringLiteral("01"),
                               QStringLiteral("100"));
    ProvaUi::apri(f.finestra());
    f.messaggi.attendi(
        QStringLiteral("La spedizione selezionata è una riconsegna relativa ad una giacenza già esistente."));
    f.clicca("cmdSalva");
    EXPECT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_EQ(righeGiacenze(*f.ditta.conn), 0);
}

// The client check: letters keep the focus in the box; an unknown code is
// said under the suite's title and leaves the box open; a known one locks it.
TEST(FinestraGiacenza, ControlloCliente)
{
    FinestraGiacenza f;
    f.apri();
    f.messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    f.scrivi("txtCodiceCli", QStringLiteral("12A"));
    f.esci("txtFiliale");
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(QApplication::focusWidget(), f.e("txtCodiceCli"));

    f.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    f.scrivi("txtCodiceCli", QStringLiteral("999"));
    f.esci("txtFiliale");
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(f.messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_FALSE(f.e("txtCodiceCli")->isReadOnly());

    f.scrivi("txtCodiceCli", QStringLiteral("100"));
    f.esci("txtFiliale");
    EXPECT_TRUE(f.e("txtCodiceCli")->isReadOnly());
    EXPECT_EQ(f.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_EQ(f.messaggi.conteggio(), 2);
}

// A note date left with no client asks for the client and searches nothing.
TEST(FinestraGiacenza, DataSenzaCliente)
{
    FinestraGiacenza f;
    dueNote(*f.ditta.conn);
    f.apri();
    f.scrivi("txtLDV", QStringLiteral("1234"));
    f.scrivi("txtDataLdv", QStringLiteral("10012025"));
    f.messaggi.attendi(QStringLiteral("Selezionare il codice cliente."));
    f.esci("txtRiferimento");
    EXPECT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.e("txtCodiceCli"));
    EXPECT_FALSE(f.finestra()->NotaMostrata().has_value());
}

// The search by number and date finds only the client's note of the typed
// branch; a number with no note opens the picker, whose choice is loaded by
// its full key.
TEST(FinestraGiacenza, RicercaPerNumeroEPicker)
{
    FinestraGiacenza f;
    Connessione &conn = *f.ditta.conn;
    dueNote(conn);
    nota(conn, {.numero = 1300, .data = QDate(2025, 1, 11), .riferimento = QStringLiteral("ORD-9")});
    f.apri();
    f.scrivi("txtCodiceCli", QStringLiteral("100"));
    f.scrivi("txtFiliale", QStringLiteral("02"));
    f.scrivi("txtLDV", QStringLiteral("1234"));
    f.scrivi("txtDataLdv", QStringLiteral("10012025"));
    f.esci("txtRiferimento");
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("02"), 1234, 2025}));
    EXPECT_EQ(f.barra("barFilSped"), QStringLiteral("SEDE DI CATANIA"));

    // Number 1299 of branch 01 is not there: the picker lists from 1299 on.
    QStringList elencati;
    f.dialoghi.gestisci(QStringLiteral("frmRicercaGia"), [&elencati](QDialog &d) {
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"));
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            elencati << griglia->model()->index(r, 0).data().toString();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca per lettera di vettura"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    f.scrivi("txtFiliale", QStringLiteral("01"));
    f.scrivi("txtLDV", QStringLiteral("1299"));
    f.scrivi("txtDataLdv", QStringLiteral("10012025"));
    f.esci("txtRiferimento");
    EXPECT_EQ(elencati, QStringList{QStringLiteral("1300")});
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 1300, 2025}));
    EXPECT_EQ(f.e("txtRifMitt")->text(), QStringLiteral("ORD-9"));
}

// Presets with a value missing or a date that is not one open the window empty;
// NuovaGiacenzaEXT on the open window brings the same window with the new note.
TEST(FinestraGiacenza, PresetIncompletiEStessaFinestra)
{
    FinestraGiacenza f;
    dueNote(*f.ditta.conn);
    struct Caso {
        const char *ldv, *data, *filiale, *cliente;
    };
    for (const Caso &c : {Caso{"1234", "10/01/2025", "", "100"}, Caso{"1234", "31/02/2025", "01", "100"},
                          Caso{"", "10/01/2025", "01", "100"}, Caso{"1234", "10/01/2025", "01", ""}}) {
        f.classe->NuovaGiacenzaEXT(QString::fromLatin1(c.ldv), QString::fromLatin1(c.data),
                                   QString::fromLatin1(c.filiale), QString::fromLatin1(c.cliente));
        EXPECT_FALSE(f.finestra()->NotaMostrata().has_value()) << c.ldv << " " << c.data << " " << c.filiale;
    }
    giacenza::frmGiacenza *prima = f.finestra();
    f.classe->NuovaGiacenzaEXT(QStringLiteral("1234"), QStringLiteral("10/01/2025"), QStringLiteral("02"),
                               QStringLiteral("100"));
    EXPECT_EQ(f.finestra(), prima);
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("02"), 1234, 2025}));
    EXPECT_EQ(f.messaggi.conteggio(), 0);
}

// F12 in the holding branch opens the branch lookup; the row chosen fills the
// code and its caption bar.
TEST(FinestraGiacenza, FilialeGiacenzaConF12)
{
    FinestraGiacenza f;
    f.apri();
    QStringList codici;
    f.dialoghi.gestisci(QStringLiteral("Pellinor"), [&codici](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Filiale"));
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            codici << griglia->model()->index(r, 0).data().toString();
        griglia->setCurrentIndex(griglia->model()->index(int(codici.indexOf(QStringLiteral("02"))), 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    f.attiva();
    ProvaUi::fuoco(f.e("txtFilialeGia"));
    ProvaUi::premi(Qt::Key_F12);
    ProvaUi::attendi();
    EXPECT_EQ(codici, (QStringList{"01", "02"}));
    EXPECT_EQ(f.e("txtFilialeGia")->text(), QStringLiteral("02"));
    EXPECT_EQ(f.barra("barFilialeGia"), QStringLiteral("SEDE DI CATANIA"));
}

// The search by the sender's reference and its date finds the client's note of
// the branch; the search boxes are emptied for the next search.
TEST(FinestraGiacenza, RicercaPerRiferimento)
{
    FinestraGiacenza f;
    nota(*f.ditta.conn, {.numero = 1400, .data = QDate(2025, 1, 12), .riferimento = QStringLiteral("ORD-7"),
                         .dataRif = QDate(2025, 1, 11)});
    f.apri();
    f.scrivi("txtCodiceCli", QStringLiteral("100"));
    f.scrivi("txtRiferimento", QStringLiteral("ORD-7"));
    f.scrivi("txtDataRif", QStringLiteral("11012025"));
    f.esci("txtLDV");
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 1400, 2025}));
    EXPECT_TRUE(f.e("txtRiferimento")->text().isEmpty());
    EXPECT_EQ(f.e("txtRifMitt")->text(), QStringLiteral("ORD-7"));
    EXPECT_EQ(f.c<CampoData>("txtDataGia")->data(), QDate(2025, 1, 15));
    EXPECT_EQ(f.messaggi.conteggio(), 0);
}

// A database failure in a search is one message: the error's number, " - "
// and its description; the window stays usable.
TEST(FinestraGiacenza, ErroreDelDatabaseInRicerca)
{
    FinestraGiacenza f;
    f.apri();
    f.scrivi("txtCodiceCli", QStringLiteral("100"));
    f.esci("txtFiliale");
    f.ditta.conn->esegui(QStringLiteral("RENAME TABLE giace00f TO giace00f_via"));
    f.messaggi.rispondi();
    f.scrivi("txtLDV", QStringLiteral("1234"));
    f.scrivi("txtDataLdv", QStringLiteral("10012025"));
    f.esci("txtRiferimento");
    ASSERT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_TRUE(f.messaggi.ultimo().testo.startsWith(QStringLiteral("1146 - "))) << f.messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(f.messaggi.ultimo().titolo, QStringLiteral("Giacenza"));
    EXPECT_TRUE(f.finestra()->isVisible());
}

// F11 in the goods nature adds the typed nature to listbox.dat and the list.
TEST(FinestraGiacenza, NaturaMerceConF11)
{
    FinestraGiacenza f;
    f.apri();
    auto *natura = f.c<QComboBox>("cmbNaturaMerce");
    f.attiva();
    ProvaUi::fuoco(natura);
    natura->setEditText(QStringLiteral("pallet fragili"));
    ProvaUi::premi(Qt::Key_F11, Qt::NoModifier, natura->lineEdit());
    ProvaUi::attendi();
    EXPECT_GE(natura->findText(QStringLiteral("PALLET FRAGILI")), 0);
    QFile lista(f.ditta.percorso(QStringLiteral("listbox.dat")));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(lista.readAll()).contains(QStringLiteral("PALLET FRAGILI")));
}

// A note with a record shows the record; a note without one found next shows
// empty held-goods fields, today's date and no release date, and its storage
// days run to today.
TEST(FinestraGiacenza, NotaConEPoiSenzaGiacenza)
{
    FinestraGiacenza f;
    Connessione &conn = *f.ditta.conn;
    const ChiaveLdv con = nota(conn, {.numero = 10, .data = QDate(2025, 1, 2)});
    nota(conn, {.numero = 11, .data = QDate(2025, 1, 3)});
    ArchivioGiacenze::inserisci(conn, {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIFIGI", "GIDTGI",
                                       "GIDES1", "GIDTBF", "GINRAV", "GIDTAV"},
                                {5, 2025, "01", 10, 2025, 100, "02", QDate(2025, 1, 4), "04/01/2025 - CHIUSO",
                                 QDate(2025, 1, 9), "1", QDate(2025, 1, 5)});
    ArchivioLdv().aggiorna(conn, con, {"LERFGI", "LEANGI"}, {5, 2025});
    f.apri();
    f.scrivi("txtCodiceCli", QStringLiteral("100"));
    f.scrivi("txtLDV", QStringLiteral("10"));
    f.scrivi("txtDataLdv", QStringLiteral("02012025"));
    f.esci("txtRiferimento");
    EXPECT_EQ(f.c<QLabel>("lblNrGia")->text(), QStringLiteral("5"));
    EXPECT_EQ(f.c<QLabel>("lblDataBuonFine")->text(), QStringLiteral("09/01/2025"));
    EXPECT_EQ(f.c<QLabel>("lblDataAvviso")->text(), QStringLiteral("05/01/2025"));
    EXPECT_EQ(f.e("txtDescGia")->text(), QStringLiteral("04/01/2025 - CHIUSO"));
    EXPECT_EQ(f.barra("barFilialeGia"), QStringLiteral("SEDE DI CATANIA"));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("5"));
    EXPECT_TRUE(f.c<QPushButton>("cmdAvvisoGia")->isEnabled());
    EXPECT_EQ(f.finestra()->GiacenzaMostrata(), (ChiaveGiacenza{5, 2025}));

    f.scrivi("txtLDV", QStringLiteral("11"));
    f.scrivi("txtDataLdv", QStringLiteral("03012025"));
    f.esci("txtRiferimento");
    EXPECT_EQ(f.finestra()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 11, 2025}));
    EXPECT_FALSE(f.finestra()->GiacenzaMostrata().has_value());
    for (const char *etichetta : {"lblNrGia", "lblDataBuonFine", "lblDataAvviso"})
        EXPECT_TRUE(f.c<QLabel>(etichetta)->text().isEmpty()) << etichetta;
    EXPECT_TRUE(f.e("txtDescGia")->text().isEmpty());
    EXPECT_TRUE(f.barra("barFilialeGia").isEmpty());
    EXPECT_EQ(f.c<CampoData>("txtDataGia")->data(), QDate(2025, 1, 15));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("0"));
}
