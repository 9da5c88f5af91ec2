/*
 * Drives the window that changes a stored waybill, frmRicVarBoll, against a test company's
 * database. A test builds a Variazione, whose optional function seeds the database, opens a note
 * with apri, then types, saves or picks menu entries, and compares the controls with the rows read
 * back through v.ditta. Expected messages and dialog handlers have to be set up before the action
 * that raises them, because the answer is needed while that action is still running. Notes of two
 * branches, Chiave01 and Chiave02, let tests show that a change stays on one note.
 */
#include "aiuto_variazione_finestra.h"

#include "ldv/MessaggiCampo.h"
#include "ldv/TabellaPostazioneLdv.h"

#include "CatturaStampe.h"
#include "RegistraTarvix000.h"

#include <QFile>

#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace spedizioni {

using namespace aiuto_variazione;

namespace {

// One row of the Caricamento table: aggiorna is the SET part of an UPDATE and valori holds its
// values, in the order of its question marks.
struct CasoCarica {
    const char *descrizione;
    const char *aggiorna;  // on note 145 of branch 01
    Parametri valori;
    std::function<void(const Variazione &)> verifica;
};

} // namespace

// Each loading rule of a control that is not a plain copy of its column.
TEST(VariazioneFinestra, Caricamento)
{
    // In many of these cases the control shows something derived. LENRFT 57 with 30 April 2026
    // becomes "57 - 30/04/2026", while LENRFT 0 leaves the invoice bar empty; LEPORT 2 selects
    // index 1, since list entries count from zero.
    const std::vector<CasoCarica> casi = {
        {"modo di invio", "LEFLIC = ?", {2},
         [](const Variazione &v) { EXPECT_EQ(v.lista("cmbInvContr"), QStringLiteral("Invio assegno mitt.")); }},
        {"nessun modo di invio", "LEFLIC = ?", {QString()},
         [](const Variazione &v) { EXPECT_EQ(v.c<QComboBox>("cmbInvContr")->currentIndex(), -1); }},
        {"fattura", "LENRFT = ?, LEDTFT = ?", {57, QDate(2026, 4, 30)},
         [](const Variazione &v) { EXPECT_EQ(v.barra("barFatt"), QStringLiteral("57 - 30/04/2026")); }},
        {"non fatturata", "LENRFT = ?", {0}, [](const Variazione &v) { EXPECT_EQ(v.barra("barFatt"), QString()); }},
        {"vettore vuoto", "LECDVE = ?", {0},
         [](const Variazione &v) {
             // Carrier 0 is replaced by carrier 100 on loading, and the carrier bar shows that
             // carrier's name.
             EXPECT_EQ(v.testo("txtVettore"), QStringLiteral("100"));
             EXPECT_EQ(v.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
         }},
        {"porto", "LEPORT = ?", {2},
         [](const Variazione &v) { EXPECT_EQ(v.c<QComboBox>("cmbPorto")->currentIndex(), 1); }},
        {"tariffa normale", "LECMPE = ?", {QString()},
         [](const Variazione &v) { EXPECT_EQ(v.barra("barCodTar"), QStringLiteral("Tariffa Normale")); }},
        {"tariffa", "LECMPE = ?", {QStringLiteral("SP")},
         [](const Variazione &v) { EXPECT_EQ(v.barra("barCodTar"), QStringLiteral("TARIFFA SPECIALE")); }},
        {"borderò in minuscolo", "LEFLBC = ?", {QStringLiteral("true")},
         [](const Variazione &v) { EXPECT_TRUE(v.c<QCheckBox>("chkBordInv")->isChecked()); }},
        {"valori più lunghi delle caselle", "LENRBR = ?", {145},
         [](const Variazione &v) {
             EXPECT_EQ(v.testo("txtNumBor"), QStringLiteral("145"));
             EXPECT_EQ(v.testo("txtOperatore"), QStringLiteral("UFFICIO2"));
         }},
        {"consegna nulla", "LEDTCO = ?", {Valore()},
         [](const Variazione &v) { EXPECT_EQ(v.c<CampoData>("txtConsegnato")->testo(), CampoData::Vuoto); }},
    };
    for (const CasoCarica &caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        Variazione v([&](Ditta &d) {
            // The branch goes in last because its question mark is in the WHERE clause: the
            // invoice case binds 57, the date, then "01". A copy is used, as the cases are const.
            Parametri p = caso.valori;
            p.push_back(QStringLiteral("01"));
            d.conn->esegui(QStringLiteral("UPDATE letve00f SET %1 WHERE LEFILI = ?").arg(QString::fromLatin1(caso.aggiorna)), p);
        });
        ASSERT_NE(v.apri(), nullptr);
        caso.verifica(v);
    }
}

// The heading, the note and its bordereau as loaded; a note on no bordereau
// has its delivery kind, bordereau number and date empty and locked.
TEST(VariazioneFinestra, TestataEBordero)
{
    Variazione v([](Ditta &d) {
        // Just the links to bordereau 58 go, so the delivery kind that the branch 02 note shows
        // further down depends on a link row that is left.
        d.conn->esegui(QStringLiteral("DELETE FROM coll_borde_ldv WHERE borde IN (SELECT IdBorderau FROM borderaux WHERE Nbord = 58)"));
    });
    v.apri();
    EXPECT_EQ(v.barra("barfiliale"), QStringLiteral("01 - SEDE DI MILANO"));
    EXPECT_EQ(v.barra("barNumLdv"), QStringLiteral("145"));
    EXPECT_EQ(v.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(v.c<QLabel>("lblAnno")->text(), QStringLiteral("2026"));
    EXPECT_EQ(v.lista("cmbConsegna"), QStringLiteral("MATTINA"));
    EXPECT_TRUE(v.c<QComboBox>("cmbConsegna")->isEnabled());
    EXPECT_EQ(v.testo("txtNumBor"), QStringLiteral("57"));
    v.finestra()->close();
    ProvaUi::attendi();

    v.apri(Chiave02);
    EXPECT_EQ(v.barra("barfiliale"), QStringLiteral("02 - SEDE DI ROMA"));
    EXPECT_EQ(v.lista("cmbConsegna"), QStringLiteral("MATTINA"));

    // Now no note has a bordereau link, which is what empties and locks the three controls. The
    // check box is cleared too, but stays enabled.
    v.ditta.conn->esegui(QStringLiteral("DELETE FROM coll_borde_ldv"));
    v.finestra()->close();
    ProvaUi::attendi();
    v.apri(Chiave02);
    EXPECT_EQ(v.lista("cmbConsegna"), QString());
    for (const char *c : {"cmbConsegna", "txtNumBor", "txtDataBor"})
        EXPECT_FALSE(v.c(c)->isEnabled()) << c;
    EXPECT_EQ(v.testo("txtNumBor"), QString());
    EXPECT_FALSE(v.c<QCheckBox>("chkBordInv")->isChecked());
    EXPECT_TRUE(v.c<QCheckBox>("chkBordInv")->isEnabled());
}

// A save writes the note on screen, amounts as the locale shows them, the long
// values it loaded whole, and closes the window with one end for its caller.
TEST(VariazioneFinestra, Salva)
{
    // No WHERE, so both values are set on every note: 145 is the longer bordereau number that has
    // to survive the save, and '4' the column value kept when its list has no entry chosen.
    Variazione v([](Ditta &d) { d.conn->esegui(QStringLiteral("UPDATE letve00f SET LENRBR = 145, LEFLIA = '4'")); });
    v.apri();
    // A list left with no entry chosen keeps its column.
    v.c<QComboBox>("cmbInvioAnt")->setCurrentIndex(-1);
    // Typed the Italian way, with a dot for thousands and a comma for decimals; it must be stored
    // as 1234.50.
    v.scrivi("txtContrassegno", QStringLiteral("1.234,50"));
    v.scrivi("txtDestinatario", QStringLiteral("VERDI SPA"));
    v.c<QComboBox>("cmbConsegna")->setEditText(QStringLiteral("Pomeriggio"));
    v.salva();
    EXPECT_EQ(v.finestra(), nullptr);
    EXPECT_EQ(v.fine->count(), 1);
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LECNSS")).decimale(), *Decimale::daTesto(u"1234.50"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEDEST")).testo(), QStringLiteral("VERDI SPA"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LESIGL")).testo(), QStringLiteral("UFFICIO2"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LENRBR")).intero(), 145);
    // The other branch's note keeps its consignee, so the save must be limited to the key that was
    // opened.
    EXPECT_EQ(v.ditta.colonna(Chiave02, QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    // The delivery kind is read back from the bordereau, not from the note: the save has to write
    // there as well.
    EXPECT_EQ(v.ditta.consegna(57), QStringLiteral("Pomeriggio"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEFLIA")).testo(), QStringLiteral("4"));
}

// A mandatory field that fails keeps the window open and writes nothing: the
// first failing field's message only.
TEST(VariazioneFinestra, CampiObbligatori)
{
    Variazione v;
    v.apri();
    const QString peso = MessaggiCampo::MessaggioCampo(v.ditta.contesto.PercorsoFileIni, MessaggiCampo::Peso);
    const QString destinatario =
        MessaggiCampo::MessaggioCampo(v.ditta.contesto.PercorsoFileIni, MessaggiCampo::Destinatario);
    v.scrivi("txtPesoKg", QStringLiteral("tanti"));
    v.messaggi.attendi(peso);
    v.salva();
    ASSERT_NE(v.finestra(), nullptr);

    v.scrivi("txtPesoKg", QStringLiteral("120"));
    v.scrivi("txtDestinatario", QString());
    // Two fields fail now, consignee and goods nature; a single message is expected, the
    // consignee's.
    v.c<QComboBox>("cmbNaturaMerce")->setEditText(QString());
    v.messaggi.attendi(destinatario);
    v.salva();

    // Line 1 of one character: no message, no save.
    v.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    v.c<QComboBox>("cmbNaturaMerce")->setEditText(QStringLiteral("PACCHI"));
    v.scrivi("txtLineaCli", QStringLiteral("R"));
    v.salva();
    ASSERT_NE(v.finestra(), nullptr);
    // 120 and PACCHI were on screen by now, yet the stored 120.5 and VEDI DDT are unchanged: a
    // refused save writes no part of the note.
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEPESO")).decimale(), *Decimale::daTesto(u"120.5"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LENATU")).testo(), QStringLiteral("VEDI DDT"));
    EXPECT_EQ(v.fine->count(), 0);
}

// Rimessa giro: No changes nothing; Yes writes one history row, clears the
// bordereau fields on screen, and a later save keeps them cleared.
TEST(VariazioneFinestra, RimessaGiro)
{
    Variazione v;
    v.apri();
    const QString domanda = QStringLiteral("Confermi la Rimessa giro della lettera di vettura n. 145 del 2026?");
    v.messaggi.attendi(domanda, Messaggi::Risposta::No);
    v.menu(1, 2);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM storico")), 0);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 2);

    v.messaggi.attendi(domanda, Messaggi::Risposta::Si);
    v.menu(1, 2);
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM storico WHERE CodFil = '01'")), 1);
    EXPECT_EQ(v.testo("txtNumBor"), QString());
    EXPECT_FALSE(v.c<QCheckBox>("chkBordInv")->isChecked());
    EXPECT_FALSE(v.c("txtNumBor")->isEnabled());
    EXPECT_TRUE(v.finestra()->storicoVisibile());
    // The save writes what the screen holds, so a bordereau number left in a field would come back
    // into the note here.
    v.salva();
    for (const char *c : {"LENRBR", "LEDTBD", "LEDTCO"})
        EXPECT_TRUE(v.ditta.colonna(Chiave01, QString::fromLatin1(c)).nullo()) << c;
    // This column is set to the text False, not to NULL like the three above.
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEFLBC")).testo(), QStringLiteral("False"));
    EXPECT_EQ(v.ditta.colonna(Chiave02, QStringLiteral("LENRBR")).intero(), 58);
}

// "Storico" lists the note's history; without history it opens nothing.
TEST(VariazioneFinestra, Storico)
{
    Variazione v;
    v.apri();
    EXPECT_FALSE(v.finestra()->storicoVisibile());
    v.menu(1, 3);
    EXPECT_TRUE(v.dialoghi.mostrati().isEmpty());

    // The rows are inserted while the window is open, and the menu entry must find them: the
    // history is looked up when the entry is chosen, not just on loading.
    v.ditta.conn->esegui(QStringLiteral(
        "INSERT INTO storico (CodFil, NumLDV, AnnoLDV, CodClie, Destinatario, CodVett, flgInBordero) "
        "VALUES ('01', '145', 2026, 1, 'A', 100, 'TRUE'), ('01', '145', 2026, 1, 'B', 100, 'False')"));
    QStringList righe;
    QString barra;
    v.dialoghi.gestisci(QStringLiteral("frmStorico"), [&](QDialog &d) {
        barra = ProvaUi::controllo<AdvancedBar>(&d, QStringLiteral("barNumLdv"))->Caption();
        auto *lista = ProvaUi::controllo<QTreeWidget>(&d, QStringLiteral("Lista"));
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            righe << lista->topLevelItem(i)->text(0) + lista->topLevelItem(i)->text(4);
        d.accept();
    });
    v.menu(1, 3);
    EXPECT_EQ(barra, QStringLiteral("145 del 2026"));
    // Column 0 and column 4 joined: the row with flgInBordero 'TRUE' has a star and consignee A,
    // the 'False' row just B.
    EXPECT_EQ(righe, (QStringList{QStringLiteral("*A"), QStringLiteral("B")}));
}

// Closing a window another library opened ends it once.
TEST(VariazioneFinestra, ChiusuraDaFuori)
{
    Variazione v;
    // A QPointer turns null when its object is destroyed, so the check below proves that the
    // window was deleted and not just hidden.
    QPointer<frmRicVarBoll> f = v.apri();
    v.menu(4, 1);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(v.fine->count(), 1);
}

} // namespace spedizioni

namespace spedizioni {

using namespace aiuto_variazione;

// F11 adds the typed goods nature to the list once; a VAT number the check
// refuses is kept on Yes and keeps the focus on No.
TEST(VariazioneFinestra, NaturaMerceEPartitaIva)
{
    Variazione v;
    v.apri();
    auto *natura = v.c<QComboBox>("cmbNaturaMerce");
    ProvaUi::fuoco(natura);
    natura->setEditText(QStringLiteral("bancali"));
    // The key goes to the combo box's inner line edit, the widget that takes typing. Two presses
    // must leave one entry, and "bancali" is stored in capitals.
    ProvaUi::premi(Qt::Key_F11, Qt::NoModifier, natura->lineEdit());
    ProvaUi::premi(Qt::Key_F11, Qt::NoModifier, natura->lineEdit());
    QFile lista(v.ditta.contesto.percorsoListbox());
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(lista.readAll()).count(QStringLiteral("BANCALI")), 1);
    EXPECT_EQ(natura->findText(QStringLiteral("BANCALI")) >= 0, true);

    auto *piva = v.c<QLineEdit>("txtPivaMitt");
    ProvaUi::fuoco(piva);
    // Eleven digits, but by the check-digit rule of Italian VAT numbers 1234567890 gives 3, not
    // the final 1: the odd places add to 25, the doubled even ones, less 9 when above 9, to 22,
    // and 47 needs 3 to reach 50.
    piva->setText(QStringLiteral("12345678901"));
    const QString domanda = QStringLiteral("Iva errata utilizzare il valore anche se errato?");
    v.messaggi.attendi(domanda, Messaggi::Risposta::No);
    // Leaving the field starts the check, and No brings focus back to it; the second move asks
    // again, since the number is unchanged and still wrong.
    ProvaUi::fuoco(v.c("txtCosto"));
    EXPECT_EQ(QApplication::focusWidget(), piva);
    v.messaggi.attendi(domanda, Messaggi::Risposta::Si);
    ProvaUi::fuoco(v.c("txtCosto"));
    EXPECT_EQ(QApplication::focusWidget(), v.c("txtCosto"));
    EXPECT_EQ(piva->text(), QStringLiteral("12345678901"));
}

// "Stampa Ldv" prints the note as stored, with the notes waiting in the
// workstation's table, and empties the table.
TEST(VariazioneFinestra, RistampaLdv)
{
    stampe::RegistraTarvix000();
    Variazione v([](Ditta &d) {
        d.ldvSalvata(QStringLiteral("01"), 300, 2026, 1, DataNota, QStringLiteral("MARIO"), QStringLiteral("GIALLI SNC"));
    });
    TabellaPostazioneLdv lavoro(v.ditta.contesto, TabellaLavoro::ldv(v.ditta.contesto.PercorsoFileIni));
    lavoro.prepara();
    {
        // The waiting note is put in the work table and confirmed before the window prints, so
        // that the print covers two notes: 300 and the one shown.
        Transazione t(*v.ditta.conn);
        lavoro.sostituisciLdv(*v.ditta.conn, {QStringLiteral("01"), 300, 2026});
        t.conferma();
    }
    v.apri();
    v.scrivi("txtDestinatario", QStringLiteral("NON SALVATO"));
    CatturaStampe cattura;
    v.menu(3, 1);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("ROSSI SRL")));
    EXPECT_TRUE(testo.contains(QStringLiteral("GIALLI SNC")));
    EXPECT_FALSE(testo.contains(QStringLiteral("NON SALVATO")));
    EXPECT_EQ(v.ditta.conta(QStringLiteral("SELECT COUNT(*) FROM ") + lavoro.nome()), 0);
}

} // namespace spedizioni

#include "importo/frmNolo.h"
#include "importo/frmVolume.h"

namespace spedizioni {

using namespace aiuto_variazione;

// "Nolo" prices the note shown; "Volume" starts from its parcels, and closed
// without taking a volume empties the volume field.
TEST(VariazioneFinestra, NoloEVolume)
{
    Variazione v;
    v.apri();
    QString numero, anno, colli;
    v.dialoghi.gestisci(QStringLiteral("frmNolo"), [&](QDialog &d) {
        numero = static_cast<frmNolo &>(d).NumeroLdv();
        anno = static_cast<frmNolo &>(d).AnnoLdv();
        d.accept();
    });
    v.menu(1, 1);
    EXPECT_EQ(numero, QStringLiteral("145"));
    EXPECT_EQ(anno, QStringLiteral("2026"));

    // Filled first, so that the empty field at the end shows that closing the dialog cleared it.
    v.scrivi("txtVolume", QStringLiteral("1,5"));
    v.dialoghi.gestisci(QStringLiteral("frmVolume"), [&](QDialog &d) {
        colli = static_cast<frmVolume &>(d).Colli();
        d.reject();
    });
    v.menu(1, 4);
    EXPECT_EQ(colli, QStringLiteral("3"));
    EXPECT_EQ(v.testo("txtVolume"), QString());
}

} // namespace spedizioni
