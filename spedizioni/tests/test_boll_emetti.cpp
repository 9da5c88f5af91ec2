#include "aiuto_boll_finestra.h"

#include "CatturaStampe.h"
#include "RegistraTarvix000.h"
#include "IniSettings.h"
#include "ui/CampoData.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

namespace {

// Client 1 confirmed and a note to Rome typed.
struct NotaCompilata : Bollettazione {
    explicit NotaCompilata(int modoStampa = 3, const std::function<void(Bollettazione &)> &prima = {})
        : Bollettazione(modoStampa, prima)
    {
        confermaCliente();
        compilaNota();
    }
    void emetti() { ProvaUi::clicca(c<QPushButton>("cmdEsegui")); ProvaUi::attendi(); }
    qint64 contatore(const char *colonna) const
    {
        return ditta.conn->scalare(QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f").arg(QString::fromLatin1(colonna)))
            .intero();
    }
};

// The pre-printed route for the notes (no report library needed), its layout from the delivered settings.
void suModuloPrefincato(Bollettazione &b)
{
    b.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET ScegliModuloLDV = 1"));
}

// The pre-printed form, for a carrier layout the settings do not describe: every print of a note fails.
void prefincatoSenzaImpostazioni(Bollettazione &b)
{
    suModuloPrefincato(b);
    IniSettings::scrivi(b.ditta.contesto.PercorsoFileIni, QStringLiteral("ModuloPrefincato"),
                        QStringLiteral("TRASPORTATORE"), QStringLiteral("9"));
}

} // namespace

// "&Emetti documento" with print mode 3 stores the note as typed under the next number and clears the screen.
TEST(BollEmetti, NuovaNotaSalvataComeDigitata)
{
    NotaCompilata b;
    b.emetti();
    ASSERT_EQ(b.note(), 1);
    const std::pair<const char *, Valore> attesi[] = {
        {"LEFILI", Valore(QStringLiteral("01"))},
        {"LECODI", Valore(1)},
        {"LEDTLV", Valore(QDate(2026, 3, 10))},
        {"LESIGL", Valore(QStringLiteral("MARIO"))},
        {"LEDEST", Valore(QStringLiteral("SUPERMERCATI ESPOSITO"))},
        {"LEINDD", Valore(QStringLiteral("VIA TIBURTINA 500"))},
        {"LECAPD", Valore(QStringLiteral("00184"))},
        {"LELOCD", Valore(QStringLiteral("ROMA"))},
        {"LEPROD", Valore(QStringLiteral("RM"))},
        {"LECDVE", Valore(100)},
        {"LEREGI", Valore(QStringLiteral("012"))},
        {"LELIN1", Valore(QStringLiteral("RM"))},
        {"LELIN2", Valore(QStringLiteral("RM"))},
        {"LENATU", Valore(QStringLiteral("VEDI DDT"))},
        {"LESEGD", Valore(101)},
        {"LESEGA", Valore(102)},
        {"LERIFE", Valore(QStringLiteral("DDT 45"))},
        {"LERIFD", Valore(QDate(2026, 3, 9))},
        {"LEPORT", Valore(1)},
        {"LECOLL", Valore(10)},
        {"LEPESO", Valore(*Decimale::daTesto(u"250.5"))},
        {"LEPALL", Valore(2)},
        {"LEDESO", Valore(QStringLiteral("BIANCHI LOGISTICA"))},
        {"LEIMSP", Valore(*Decimale::daTesto(u"150.5"))},
        {"LEDTCO", Valore()},
    };
    for (const auto &[colonna, atteso] : attesi)
        EXPECT_EQ(b.colonnaNota(QString::fromLatin1(colonna)).testo(), atteso.testo()) << colonna;
    EXPECT_EQ(b.contatore("UltimoNumLDV"), 57);
    EXPECT_EQ(b.contatore("UltimoNumSegnacollo"), 102);
    EXPECT_EQ(b.righeLavoro(), 0);

    // The screen is ready for the next note.
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa);
    EXPECT_TRUE(b.testo("txtCodiceCli").isEmpty());
    EXPECT_TRUE(b.testo("txtDestinatario").isEmpty());
    EXPECT_TRUE(b.barra("barSegnacolloDa").isEmpty());
    EXPECT_FALSE(b.c<QGroupBox>("fraBollettazione")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdEsegui")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdCercaCliente")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdData")->isEnabled());
    EXPECT_TRUE(b.messaggi.ricevuti().empty());

    // The next note takes the next number.
    b.confermaCliente();
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    b.compilaNota();
    b.emetti();
    EXPECT_EQ(b.note(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LESEGD"), 58).intero(), 103);
}

// Enter in a field of an open note issues it: a text box, the goods nature, the notes (Ctrl+Enter is a new line there).
TEST(BollEmetti, InvioEmette)
{
    const char *campi[] = {"txtColli", "cmbNaturaMerce", "txtNote", "chkPrintEtich"};
    for (const char *campo : campi) {
        NotaCompilata b;
        ProvaUi::fuoco(b.c<QWidget>(campo));
        if (QString::fromLatin1(campo) == u"txtNote") {
            ProvaUi::premi(Qt::Key_Return, Qt::ControlModifier);
            EXPECT_EQ(b.c<QPlainTextEdit>("txtNote")->toPlainText(), QStringLiteral("\n"));
            EXPECT_EQ(b.note(), 0);
        }
        ProvaUi::premi(Qt::Key_Return);
        ProvaUi::attendi();
        EXPECT_EQ(b.note(), 1) << campo;
        EXPECT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa) << campo;
    }
}

// Enter on a focused command button presses that button, not "&Emetti documento".
TEST(BollEmetti, InvioSuUnPulsante)
{
    NotaCompilata b;
    ProvaUi::fuoco(b.c<QPushButton>("cmdResetta"));
    ProvaUi::premi(Qt::Key_Return);
    ProvaUi::attendi();
    EXPECT_EQ(b.note(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
}

// A note out of date order is refused with error 514 under the window's title; the screen stays as it was.
TEST(BollEmetti, DataNonConsecutivaRifiutata)
{
    NotaCompilata b(3, [](Bollettazione &p) {
        p.ditta.ldvSalvata(QStringLiteral("01"), 56, 2026, 1, QDate(2026, 3, 11));
    });
    b.messaggi.attendi(QStringLiteral(
        "514 - Data lettera di vettura non valida o numero lettera di vettura non consecutivo. Controllare la data "
        "immessa o l'ultimo numero lettera di vettura nella tabella generale"));
    b.emetti();
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Bollettazione (Assegna ai Campi del Database)"));
    EXPECT_EQ(b.messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());
}

// Freight collect stores the invoice amounts of the note.
TEST(BollEmetti, PortoAssegnato)
{
    NotaCompilata b;
    b.c<QComboBox>("cmbPorto")->setCurrentIndex(1);
    b.emetti();
    ASSERT_EQ(b.note(), 1);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEPORT")).intero(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LETOIM")).decimale(), *Decimale::daTesto(u"150.50"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LETOIV")).decimale(), *Decimale::daTesto(u"33.11"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEIMPA")).decimale(), *Decimale::daTesto(u"183.61"));
    EXPECT_EQ(b.contatore("UltimoNumFatPA"), 1);
}

// Freight collect with "Costo" left empty: the field-conversion message, the
// screen as it was, no counter moved, no note, nothing in the work table, nothing printed.
TEST(BollEmetti, PortoAssegnatoSenzaCostoRifiutato)
{
    NotaCompilata b(1, suModuloPrefincato);
    CatturaStampe cattura;
    b.c<QComboBox>("cmbPorto")->setCurrentIndex(1);
    b.scrivi("txtCosto", QString());
    b.esci("txtNote");
    const qint64 fatture = b.contatore("UltimoNumFatPA");
    b.messaggi.attendi(QStringLiteral("13 - Il campo \"Costo\" deve contenere l'importo del nolo: il porto assegnato "
                                      "lo fattura al destinatario."));
    b.emetti();
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Bollettazione (Assegna ai Campi del Database)"));
    EXPECT_EQ(b.messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(b.note(), 0);
    EXPECT_EQ(b.contatore("UltimoNumLDV"), 56);
    EXPECT_EQ(b.contatore("UltimoNumSegnacollo"), 100);
    EXPECT_EQ(b.contatore("UltimoNumFatPA"), fatture);
    const bool tabellaLavoro = b.ditta.conn
                                   ->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                                            "table_schema = DATABASE() AND LOWER(table_name) = ?"),
                                             {QStringLiteral("provabollldv")})
                                   .intero() > 0;
    EXPECT_TRUE(!tabellaLavoro || b.righeLavoro() == 0);
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(b.c<QComboBox>("cmbPorto")->currentIndex(), 1);
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());
}

// The number boxes show, and so store, their value as "#,##0.00" prints it:
// halves away from zero ("0,125" is 0,13). Typed text with an exponent is left
// as typed and refused with the box's message when the note is issued.
TEST(BollEmetti, NumeriDelleCaselleComeLoSchema)
{
    NotaCompilata b;
    b.scrivi("txtVolume", QStringLiteral("0,125"));
    b.scrivi("txtCapiApp", QStringLiteral("2,495"));
    b.scrivi("txtPaia", QStringLiteral("234,005"));
    b.scrivi("txtCosto", QStringLiteral("150,125"));
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtVolume"), QStringLiteral("0,13"));
    EXPECT_EQ(b.testo("txtCapiApp"), QStringLiteral("2,50"));
    EXPECT_EQ(b.testo("txtPaia"), QStringLiteral("234,01"));
    EXPECT_EQ(b.testo("txtCosto"), QStringLiteral("150,13"));
    b.emetti();
    ASSERT_EQ(b.note(), 1);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEVOLU")).decimale(), *Decimale::daTesto(u"0.13"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LECAAP")).intero(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEPAIA")).intero(), 234);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEIMSP")).decimale(), *Decimale::daTesto(u"150.13"));

    b.confermaCliente();
    b.compilaNota();
    b.scrivi("txtVolume", QStringLiteral("1,5e3"));
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtVolume"), QStringLiteral("1,5e3"));
    b.messaggi.attendi(QStringLiteral("13 - Il campo \"Volume\" deve contenere un numero: \"1,5e3\" non è valido."));
    b.emetti();
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
}

// Print mode 1 on the pre-printed form: the note goes out and the work table is emptied.
TEST(BollEmetti, StampaSuModuloPrefincato)
{
    NotaCompilata b(1, suModuloPrefincato);
    CatturaStampe cattura;
    b.emetti();
    EXPECT_EQ(b.note(), 1);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_TRUE(cattura.lavori()[0].testo().contains(QStringLiteral("SUPERMERCATI ESPOSITO")));
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa);
}

// A print that fails after the save: the error is shown, the note stays stored once and waits in the
// work table, and the screen holds it as a saved note, so pressing again prints it without a second note.
TEST(BollEmetti, StampaFallitaNonRegistraDueVolte)
{
    NotaCompilata b(1, prefincatoSenzaImpostazioni);
    CatturaStampe cattura;
    b.messaggi.attendi(QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    b.emetti();
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Bollettazione (Stampa su Prefincato)"));
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(b.righeLavoro(), 1);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::VariazioneLdv);
    EXPECT_EQ(b.finestra->NumeroLdvScelta(), QStringLiteral("57"));
    EXPECT_EQ(b.barra("barSegnacolloDa"), QStringLiteral("101"));

    // Pressed again with the layout still missing: the same message, still one note.
    b.messaggi.attendi(QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    b.emetti();
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(b.righeLavoro(), 1);

    // With the layout back the note is printed, the table emptied, and a new note starts for the same client.
    IniSettings::scrivi(b.ditta.contesto.PercorsoFileIni, QStringLiteral("ModuloPrefincato"),
                        QStringLiteral("TRASPORTATORE"), QStringLiteral("1"));
    b.emetti();
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtCodiceCli"), QStringLiteral("1"));
    EXPECT_EQ(b.contatore("UltimoNumLDV"), 57);
}

// A saved note whose print fails shows its parcel labels; changed pallets renew them, and the screen shows the
// renewed ones even when the print fails again.
TEST(BollEmetti, SegnacolliRinnovatiSulloSchermo)
{
    NotaCompilata b(1, prefincatoSenzaImpostazioni);
    CatturaStampe cattura;
    const QString manca = QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato.");
    b.messaggi.attendi(manca);
    b.emetti();
    ASSERT_EQ(b.finestra->StatoMaschera(), Stato::VariazioneLdv);
    const QString primoDa = b.barra("barSegnacolloDa");
    EXPECT_EQ(primoDa, QString::number(b.colonnaNota(QStringLiteral("LESEGD")).intero()));
    EXPECT_EQ(b.barra("barSegnacolloAl"), QString::number(b.colonnaNota(QStringLiteral("LESEGA")).intero()));

    b.scrivi("txtPallett", QString::number(b.testo("txtPallett").toInt() + 2));
    b.esci("txtNote");
    b.messaggi.attendi(manca);
    b.emetti();
    EXPECT_EQ(b.note(), 1);
    const qint64 da = b.colonnaNota(QStringLiteral("LESEGD")).intero();
    EXPECT_NE(QString::number(da), primoDa);
    EXPECT_EQ(b.barra("barSegnacolloDa"), QString::number(da));
    EXPECT_EQ(b.barra("barSegnacolloAl"), QString::number(b.colonnaNota(QStringLiteral("LESEGA")).intero()));
    // The note still waits in the work table: closing the window offers it; it is let go.
    b.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), [](QDialog &d) {
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdElimina")));
    });
}

// A wrong client code left for "Cambia" stays pending: the picker opens with no message, and the code's
// check runs once when the clerk goes on from the client box.
TEST(BollEmetti, CambiaNonControllaIlCodiceCliente)
{
    Bollettazione b;
    b.scrivi("txtCodiceCli", QStringLiteral("999"));
    b.dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) {
        emit ProvaUi::controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->activated(QDate(2026, 3, 6));
    });
    ProvaUi::clicca(b.c<QPushButton>("cmdData"));
    ProvaUi::attendi();
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("06/03/2026"));
    EXPECT_TRUE(b.messaggi.ricevuti().empty());
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);

    b.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    b.attiva();
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    ProvaUi::attendi();
    EXPECT_EQ(b.messaggi.conteggio(), 1);
}

// "Cambia" sets the working date from the picker; a cancelled picker keeps it; the next reset brings back today.
TEST(BollEmetti, CambiaDataDiLavoro)
{
    Bollettazione b;
    // The client box, left empty for "Cambia", is not checked on the way.
    b.dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) {
        emit ProvaUi::controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->activated(QDate(2026, 3, 6));
    });
    ProvaUi::clicca(b.c<QPushButton>("cmdData"));
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("06/03/2026"));
    EXPECT_TRUE(b.messaggi.ricevuti().empty());

    b.dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) { d.reject(); });
    ProvaUi::clicca(b.c<QPushButton>("cmdData"));
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("06/03/2026"));

    // A note issued on a changed date bears that date.
    b.confermaCliente();
    b.compilaNota();
    b.scrivi("txtDataRifMitt", QStringLiteral("05032026"));
    b.esci("txtNote");
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEDTLV")).data(), QDate(2026, 3, 6));
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
}

// Print mode 0 with "Stampa segnacolli" ticked: the report library prints the note and one label per
// parcel-label number, both readable PDFs, and the work table is emptied.
TEST(BollEmetti, StampaReportEtichette)
{
    stampe::RegistraTarvix000();
    NotaCompilata b(0);
    const QDir cartella = QFileInfo(b.ditta.contesto.PercorsoFileIni).dir();
    cartella.mkpath(QStringLiteral("Modelli"));
    ASSERT_TRUE(QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli/etichettaTrasp.rep")),
                            cartella.filePath(QStringLiteral("Modelli/etichettaTrasp.rep"))));
    b.c<QCheckBox>("chkPrintEtich")->setChecked(true);
    CatturaStampe cattura;
    b.emetti();
    ASSERT_EQ(b.note(), 1);
    const Recordset nota = b.ditta.conn->interroga(QStringLiteral("SELECT LENRLV, LESEGD, LESEGA FROM letve00f"));
    const qint64 primo = nota[QStringLiteral("LESEGD")].intero();
    const qint64 ultimo = nota[QStringLiteral("LESEGA")].intero();
    ASSERT_GE(ultimo, primo);
    // The note first, then the labels: two pallets typed, so two labels counting pallets.
    ASSERT_GE(cattura.lavori().size(), 2u);
    const QString testoNota = cattura.lavori()[0].testo();
    EXPECT_TRUE(testoNota.contains(QStringLiteral("SUPERMERCATI ESPOSITO"))) << testoNota.toStdString();
    EXPECT_TRUE(testoNota.contains(nota[QStringLiteral("LENRLV")].testo()));
    EXPECT_EQ(ultimo - primo + 1, 2);
    QString etichette;
    size_t pagine = 0;
    for (size_t i = 1; i < cattura.lavori().size(); ++i) {
        etichette += cattura.lavori()[i].testo();
        pagine += cattura.lavori()[i].documento.pagine.size();
    }
    EXPECT_EQ(pagine, 2u);
    EXPECT_EQ(etichette.count(QStringLiteral("Pallet n.")), 2) << etichette.toStdString();
    EXPECT_EQ(b.righeLavoro(), 0);
}

} // namespace spedizioni
