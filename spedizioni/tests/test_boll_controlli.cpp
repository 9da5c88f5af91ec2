#include "aiuto_boll_finestra.h"

#include "IniSettings.h"
#include "ui/CampoData.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using Messaggi::Icona;
using Messaggi::Risposta;
using StatoBollettazione::Stato;

namespace {

// The text of a field message of the delivered settings file.
QString messaggio(const Bollettazione &b, const char *chiave)
{
    return IniSettings::leggi(b.ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                              QString::fromLatin1(chiave));
}

// A window with client 1 confirmed and a consignee typed: the focus, which goes to
// the consignee after the client, is free to move.
struct NotaAperta : Bollettazione {
    NotaAperta()
    {
        confermaCliente();
        scrivi("txtDestinatario", QStringLiteral("ESPOSITO"));
        esci("txtNote");
    }
    bool fuocoIn(const char *nome) const { return QApplication::focusWidget() == c<QWidget>(nome); }
    bool selezionato(const char *nome) const { return e(nome)->selectedText() == e(nome)->text(); }
};

} // namespace

// Required boxes left empty show their settings-file message without icon and keep the focus.
TEST(BollControlli, CampiObbligatoriTengonoIlFuoco)
{
    struct {
        const char *campo, *chiave;
    } casi[] = {
        {"txtDestinatario", "DESTINATARIO"},
        {"txtRifMitt", "RIFMITT"},
        {"txtPesoKg", "PESO"},
        {"txtColli", "PESO"},
        {"txtLineaCli", "CODLINEA"},
        {"txtDataRifMitt", "DATARIFMITT"},
    };
    for (const auto &c : casi) {
        NotaAperta b;
        b.messaggi.attendi(messaggio(b, c.chiave));
        b.scrivi(c.campo, QString());
        b.esci("txtNote");
        EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Nessuna) << c.campo;
        EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Spedizioni")) << c.campo;
        EXPECT_TRUE(b.fuocoIn(c.campo)) << c.campo;
    }
}

// Each field rule, failing, left with a mouse click on another box: the focus stays
// only where the rule says so, and the text is selected only where it says so.
TEST(BollControlli, RegoleDelFuoco)
{
    const QString iva = QStringLiteral("Iva errata utilizzare il valore anche se errato?");
    struct {
        const char *campo, *testo;
        QStringList messaggi;  // settings-file keys or fixed texts, in order
        bool tiene, seleziona;
    } casi[] = {
        {"txtPivaMitt", "12345670158", {iva}, true, true},
        {"txtPivaDest", "12345670158", {iva}, true, true},
        {"txtDestinatario", "", {"DESTINATARIO"}, true, false},
        {"txtRifMitt", "", {"RIFMITT"}, true, false},
        {"txtDataRifMitt", "31022026", {"DATARIFMITT"}, true, true},
        {"txtDataCons", "31022026", {"Inserire una data valida."}, true, true},
        {"txtPesoKg", "12kg", {"PESO"}, true, true},
        {"txtColli", "tre", {"PESO"}, true, true},
        {"txtCodTar", "ZZ", {"CODLINEA2"}, true, true},
        // Checked as typed (second character) and again when left.
        {"txtLineaCli", "XX", {"CODLINEA1", "CODLINEA1"}, true, true},
        {"txtLineaReg", "12",
         {"Inserire in \"Linea regione\" un valore numerico di tre caratteri o premere F12 e attivare la ricerca"},
         true, false},
        {"txtVettore", "R1", {"VETTORE"}, true, false},
        {"txtLocalitaDest", "atlantide", {QString::fromUtf8("Località inesistente inserirla nella tabella località")},
         false, false},
        {"txtMittente", "rossi", {}, false, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.campo);
        NotaAperta b;
        // A key's text from the settings file, or the fixed text itself; the VAT question answered No.
        for (const QString &m : c.messaggi) {
            const QString daFile = messaggio(b, m.toUtf8().constData());
            b.messaggi.attendi(daFile.isEmpty() ? m : daFile, m == iva ? Risposta::No : Risposta::OK);
        }
        b.scrivi(c.campo, QString::fromUtf8(c.testo));
        ProvaUi::cliccaDallaFinestra(b.c<QWidget>("txtValMerce"));
        ProvaUi::attendi();
        EXPECT_EQ(b.messaggi.conteggio(), c.messaggi.size());
        EXPECT_EQ(b.fuocoIn(c.campo), c.tiene);
        EXPECT_EQ(b.fuocoIn("txtValMerce"), !c.tiene);
        EXPECT_EQ(b.e(c.campo)->hasSelectedText() && b.selezionato(c.campo), c.seleziona);
    }
}

// Numbers typed wrong keep the focus with the text selected; the decimal comma is a number.
TEST(BollControlli, NumeriErratiSelezionati)
{
    NotaAperta b;
    b.messaggi.attendi(messaggio(b, "PESO"));
    b.scrivi("txtPesoKg", QStringLiteral("12kg"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtPesoKg"));
    EXPECT_TRUE(b.selezionato("txtPesoKg"));
    b.scrivi("txtPesoKg", QStringLiteral("12,5"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtNote"));
}

// Names and addresses are turned to upper case when left.
TEST(BollControlli, Maiuscole)
{
    NotaAperta b;
    const std::pair<const char *, const char *> casi[] = {
        {"txtDestinatario", "caffè roma"}, {"txtIndDestinatario", "via po 1"}, {"txtProvDest", "rm"},
        {"txtMittente", "bianchi"},        {"txtIndMitt", "via torino 8"},     {"txtLocMitt", "città"},
        {"txtProvMitt", "mi"},
    };
    for (const auto &[campo, testo] : casi) {
        b.scrivi(campo, QString::fromUtf8(testo));
        b.esci("txtNote");
        EXPECT_EQ(b.testo(campo), QString::fromUtf8(testo).toUpper()) << campo;
    }
}

// A known locality fills province, postal code, lines, region and the default carrier.
TEST(BollControlli, LocalitaNota)
{
    NotaAperta b;
    b.scrivi("txtLocalitaDest", QStringLiteral("roma"));
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("ROMA"));
    EXPECT_EQ(b.testo("txtProvDest"), QStringLiteral("RM"));
    EXPECT_EQ(b.testo("txtCapDestinatario"), QStringLiteral("00184"));
    EXPECT_EQ(b.testo("txtLineaReg"), QStringLiteral("012"));
    EXPECT_EQ(b.barra("barLineaReg"), QStringLiteral("LAZIO"));
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));
    EXPECT_EQ(b.testo("txtLineaVett"), QStringLiteral("RM"));
    EXPECT_EQ(b.barra("barLineaCli"), QStringLiteral("ROMA CITTA"));
    EXPECT_EQ(b.barra("BarLineaVett"), QStringLiteral("ROMA CITTA"));
    EXPECT_EQ(b.testo("txtVettore"), QStringLiteral("100"));
    EXPECT_EQ(b.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_TRUE(b.fuocoIn("txtNote"));
}

// A locality outside the capital gives the province followed by P.
TEST(BollControlli, LocalitaFuoriCapoluogo)
{
    NotaAperta b;
    b.ditta.lineaConTariffa(QStringLiteral("MIP"), 1);
    b.scrivi("txtLocalitaDest", QStringLiteral("SESTO SAN GIOVANNI"));
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("MIP"));
    EXPECT_EQ(b.testo("txtLineaVett"), QStringLiteral("MIP"));
}

// An unknown locality says so, still puts the default carrier, upper-cases and lets the focus go.
TEST(BollControlli, LocalitaSconosciuta)
{
    NotaAperta b;
    b.messaggi.attendi(QStringLiteral("Località inesistente inserirla nella tabella località"));
    b.scrivi("txtLocalitaDest", QStringLiteral("atlantide"));
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("ATLANTIDE"));
    EXPECT_EQ(b.testo("txtVettore"), QStringLiteral("100"));
    EXPECT_TRUE(b.fuocoIn("txtNote"));
}

// A zone without the client's tariff: the line check is silent, the locality reports it and keeps the focus.
TEST(BollControlli, ZonaSenzaTariffa)
{
    NotaAperta b;
    b.ditta.conn->esegui(QStringLiteral("INSERT IGNORE INTO codicizona (Codice, Descrizione) VALUES ('BO', 'BOLOGNA')"));
    b.messaggi.attendi(messaggio(b, "CODLINEA2"));
    b.scrivi("txtLocalitaDest", QStringLiteral("BOLOGNA"));
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Bollettazione"));
    EXPECT_TRUE(b.fuocoIn("txtLocalitaDest"));
    EXPECT_TRUE(b.barra("barLineaCli").isEmpty());
    EXPECT_EQ(b.testo("txtLineaVett"), QStringLiteral("BO"));
}

// A locality whose line is not a zone: the line message, then the lines and carrier are emptied and the focus stays.
TEST(BollControlli, LineaInesistente)
{
    NotaAperta b;
    b.messaggi.attendi(messaggio(b, "CODLINEA1"));
    b.scrivi("txtLocalitaDest", QStringLiteral("TORINO"));
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Bollettazione"));
    EXPECT_TRUE(b.fuocoIn("txtLocalitaDest"));
    for (const char *campo : {"txtLineaReg", "txtLineaVett", "txtLineaCli", "txtVettore"})
        EXPECT_TRUE(b.testo(campo).isEmpty()) << campo;
    EXPECT_TRUE(b.barra("barLineaReg").isEmpty());
    EXPECT_TRUE(b.barra("barVettore").isEmpty());
}

// The client line is checked while typed, from the second character on.
TEST(BollControlli, LineaControllataDigitando)
{
    NotaAperta b;
    ProvaUi::fuoco(b.e("txtLineaCli"));
    ProvaUi::digita(QStringLiteral("0"));
    EXPECT_EQ(b.messaggi.conteggio(), 0);
    b.messaggi.attendi(messaggio(b, "CODLINEA1"));
    ProvaUi::digita(QStringLiteral("0"));
    EXPECT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_EQ(b.testo("txtLineaVett"), QStringLiteral("00"));
    ProvaUi::digita(QStringLiteral("1"));
    EXPECT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_EQ(b.barra("barLineaCli"), QStringLiteral("MILANO E HINTERLAND"));
    EXPECT_EQ(b.barra("BarLineaVett"), QStringLiteral("MILANO E HINTERLAND"));
    EXPECT_EQ(b.testo("txtLineaVett"), QStringLiteral("001"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtNote"));
}

// The tariff code must have a zone tariff of the client on the line; empty means the standard tariff.
TEST(BollControlli, CodiceTariffa)
{
    NotaAperta b;
    b.messaggi.attendi(messaggio(b, "CODLINEA1"));  // "00" while typing
    b.scrivi("txtLineaCli", QStringLiteral("001"));
    b.scrivi("txtCodTar", QStringLiteral("SP"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtNote"));

    b.messaggi.attendi(messaggio(b, "CODLINEA2"));
    b.scrivi("txtCodTar", QStringLiteral("ZZ"));
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Nessuna);
    EXPECT_TRUE(b.fuocoIn("txtCodTar"));
    EXPECT_TRUE(b.selezionato("txtCodTar"));

    b.scrivi("txtCodTar", QString());
    b.esci("txtNote");
    EXPECT_EQ(b.barra("barCodTar"), QStringLiteral("Tariffa Normale"));
    EXPECT_TRUE(b.fuocoIn("txtNote"));
}

// The region line takes exactly three digits, blanks around them ignored.
TEST(BollControlli, LineaRegione)
{
    const QString errore = QStringLiteral(
        "Inserire in \"Linea regione\" un valore numerico di tre caratteri o premere F12 e attivare la ricerca");
    struct {
        const char *testo;
        bool passa;
        const char *regione;
    } casi[] = {
        {" 012 ", true, "LAZIO"}, {"045", true, ""}, {"", false, ""},
        {"12", false, ""},       {"0123", false, ""}, {"1A2", false, ""},
    };
    for (const auto &c : casi) {
        NotaAperta b;
        if (!c.passa)
            b.messaggi.attendi(errore);
        b.scrivi("txtLineaReg", QString::fromUtf8(c.testo));
        b.esci("txtNote");
        EXPECT_EQ(b.fuocoIn("txtNote"), c.passa) << c.testo;
        if (c.passa) {
            EXPECT_EQ(b.barra("barLineaReg"), QString::fromUtf8(c.regione)) << c.testo;
        }
    }
}

// The carrier: a lone zero disappears, letters are refused, a code shows the carrier's name.
TEST(BollControlli, Vettore)
{
    NotaAperta b;
    b.scrivi("txtVettore", QStringLiteral("0"));
    EXPECT_TRUE(b.testo("txtVettore").isEmpty());

    b.messaggi.attendi(messaggio(b, "VETTORE"));
    b.scrivi("txtVettore", QStringLiteral("R1"));
    b.esci("txtNote");
    EXPECT_TRUE(b.testo("txtVettore").isEmpty());
    EXPECT_TRUE(b.fuocoIn("txtVettore"));

    b.scrivi("txtVettore", QStringLiteral("100"));
    b.esci("txtNote");
    EXPECT_EQ(b.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
    b.scrivi("txtVettore", QString());
    EXPECT_TRUE(b.barra("barVettore").isEmpty());
}

// A wrong VAT number asks; Yes keeps it, No keeps the focus with the number selected.
TEST(BollControlli, PartitaIva)
{
    for (const char *campo : {"txtPivaDest", "txtPivaMitt"}) {
        NotaAperta b;
        const QString domanda = QStringLiteral("Iva errata utilizzare il valore anche se errato?");
        b.scrivi(campo, QStringLiteral("12345670157"));
        b.esci("txtNote");
        EXPECT_TRUE(b.fuocoIn("txtNote")) << campo;

        b.messaggi.attendi(domanda, Risposta::No);
        b.scrivi(campo, QStringLiteral("12345670158"));
        b.esci("txtNote");
        EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Domanda);
        EXPECT_EQ(b.messaggi.ultimo().pulsanti, Messaggi::Pulsanti::SiNo);
        EXPECT_TRUE(b.fuocoIn(campo)) << campo;
        EXPECT_TRUE(b.selezionato(campo)) << campo;

        b.messaggi.attendi(domanda, Risposta::Si);
        b.esci("txtNote");
        EXPECT_TRUE(b.fuocoIn("txtNote")) << campo;
        EXPECT_EQ(b.testo(campo), QStringLiteral("12345670158"));
    }
}

// The goods nature must not be empty and is upper-cased.
TEST(BollControlli, NaturaMerce)
{
    NotaAperta b;
    auto *natura = b.c<QComboBox>("cmbNaturaMerce");
    b.messaggi.attendi(messaggio(b, "NATURA"));
    ProvaUi::fuoco(natura);
    natura->lineEdit()->selectAll();
    ProvaUi::premi(Qt::Key_Delete);
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Nessuna);
    EXPECT_TRUE(natura->hasFocus());
    ProvaUi::digita(QStringLiteral("vedi ddt"));
    b.esci("txtNote");
    EXPECT_EQ(natura->currentText(), QStringLiteral("VEDI DDT"));
}

// F11 adds the typed goods nature to listbox.dat once and reloads the list; a value already there adds nothing.
TEST(BollControlli, F11AggiungeNaturaMerce)
{
    NotaAperta b;
    auto *natura = b.c<QComboBox>("cmbNaturaMerce");
    ProvaUi::fuoco(natura);
    ProvaUi::premi(Qt::Key_F11);
    natura->lineEdit()->selectAll();
    ProvaUi::digita(QStringLiteral("pallets"));
    ProvaUi::premi(Qt::Key_F11);
    ProvaUi::premi(Qt::Key_F11);
    QFile file(b.ditta.contesto.percorsoListbox());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(righe, QStringList({QStringLiteral("VEDI DDT"), QStringLiteral("PALLETS")}));
    EXPECT_EQ(natura->count(), 2);
    EXPECT_EQ(natura->currentText(), QStringLiteral("pallets"));
}

// Date boxes: the mask appears on entering; an untouched delivery date passes and stays empty,
// a wrong one is refused; the reference date must be a real date.
TEST(BollControlli, Date)
{
    NotaAperta b;
    auto *consegna = b.c<CampoData>("txtDataCons");
    ProvaUi::fuoco(consegna);
    EXPECT_EQ(consegna->displayText(), QStringLiteral("__/__/____"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtNote"));
    EXPECT_TRUE(consegna->displayText().isEmpty());

    b.messaggi.attendi(QStringLiteral("Inserire una data valida."));
    b.scrivi("txtDataCons", QStringLiteral("31022026"));
    b.esci("txtNote");
    EXPECT_EQ(b.messaggi.ultimo().icona, Icona::Nessuna);
    EXPECT_TRUE(b.fuocoIn("txtDataCons"));
    EXPECT_TRUE(b.selezionato("txtDataCons"));
    b.scrivi("txtDataCons", QStringLiteral("12032026"));
    b.esci("txtNote");
    EXPECT_EQ(consegna->testo(), QStringLiteral("12/03/2026"));

    b.messaggi.attendi(messaggio(b, "DATARIFMITT"));
    b.scrivi("txtDataRifMitt", QStringLiteral("0903"));
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtDataRifMitt"));
}

// A missing settings-file key shows an empty message where that message is due.
TEST(BollControlli, ChiaveMancanteMessaggioVuoto)
{
    NotaAperta b;
    IniSettings::scrivi(b.ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                        QStringLiteral("RIFMITT"), QString());
    b.messaggi.attendi(QString());
    b.scrivi("txtRifMitt", QString());
    b.esci("txtNote");
    EXPECT_TRUE(b.fuocoIn("txtRifMitt"));
}

// Before a new note is issued the mandatory fields are checked in order; the first missing one speaks.
TEST(BollControlli, ControlloCampiObbligatoriInOrdine)
{
    NotaAperta b;
    b.scrivi("txtLocalitaDest", QStringLiteral("ROMA"));
    b.scrivi("txtRifMitt", QStringLiteral("DDT 1"));
    b.esci("txtNote");
    b.messaggi.attendi(messaggio(b, "DATARIFMITT"));
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    EXPECT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_EQ(b.note(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());

    b.scrivi("txtDataRifMitt", QStringLiteral("09032026"));
    b.esci("txtNote");
    b.messaggi.attendi(messaggio(b, "PESO"));
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    EXPECT_EQ(b.note(), 0);
}

} // namespace spedizioni
