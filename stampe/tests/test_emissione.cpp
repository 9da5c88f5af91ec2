#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "RegistraTarvix000.h"
#include "ServizioStampa.h"
#include "stampa/StampeLdv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace stampe {

using spedizioni::StampeLdv;

namespace {

// Print mode 0 with "Stampa segnacolli": the note document and one label per label number, then an empty work table.
TEST(EmissioneStampe, NotaEUnaEtichettaPerSegnacollo)
{
    RegistraTarvix000();
    NoteDiProva a;
    a.nota(1234, {{"LESEGD", Valore(501)}, {"LESEGA", Valore(504)}});
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(0, true));
    ASSERT_EQ(cattura.lavori().size(), 5u);
    const QString nota = cattura.lavori()[0].testo();
    EXPECT_EQ(cattura.lavori()[0].documento.titolo, QStringLiteral("Lettera di Vettura"));
    for (const char *atteso : {"1234", "BIANCHI LOGISTICA SPA", "SUPERMERCATI ESPOSITO SRL", "€ 1.234,50",
                               "TRASPORTI DIMOSTRATIVI SRL", "P. IVA 09998880158", "*0112342026*"})
        EXPECT_TRUE(nota.contains(QString::fromUtf8(atteso))) << atteso << "\n" << nota.toStdString();
    for (int i = 1; i <= 4; ++i) {
        const CatturaStampe::Lavoro &etichetta = cattura.lavori()[size_t(i)];
        EXPECT_EQ(etichetta.documento.titolo, QStringLiteral("Segnacollo"));
        const QString testo = etichetta.testo();
        EXPECT_TRUE(testo.contains(QStringLiteral("Collo n. %1").arg(i))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("*%1*").arg(500 + i))) << testo.toStdString();
    }
    EXPECT_EQ(a.righe(), 0);
}

// Print mode 1 prints the note only; mode 3 nothing; both empty the work table.
TEST(EmissioneStampe, SoloNotaONiente)
{
    RegistraTarvix000();
    NoteDiProva a;
    CatturaStampe cattura;
    a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(2)}});
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(1, true));
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(a.righe(), 0);
    a.nota(2, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(2)}});
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(3, true));
    EXPECT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(a.righe(), 0);
}

// A note the report library cannot print stays in the work table, offered at the next opening.
TEST(EmissioneStampe, StampaFallitaLasciaLaNota)
{
    RegistraTarvix000();
    NoteDiProva a;
    // No invoicing terms of client 1 for tariff "ZZ": the note passes no join.
    a.nota(1, {{"LECMPE", Valore(QStringLiteral("ZZ"))}});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("515 Non ci sono Lettere  di vettura da Stampare"));
    messaggi.attendi(QStringLiteral("515 Non ci sono segnacolli da Stampare"));
    EXPECT_FALSE(StampeLdv(a.contesto).StampaPerModo(0, true));
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(a.righe(), 1);
}

// With sceglimoduloldv the note goes on the pre-printed form and the labels through the report library.
TEST(EmissioneStampe, PrefincatoEtichette)
{
    RegistraTarvix000();
    NoteDiProva a;
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.nota(77, {{"LESEGD", Valore(10)}, {"LESEGA", Valore(11)}, {"LEPALL", Valore(1)}});
    CatturaStampe cattura;
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(0, true));
    ASSERT_EQ(cattura.lavori().size(), 3u);
    const Pagine::Testo *numero = cattura.lavori()[0].documento.pagine[0].testiDi(QStringLiteral("NUMERO"))[0];
    EXPECT_EQ(numero->testo, QStringLiteral("77"));
    EXPECT_EQ(numero->area, QRectF(160, 15, 30, 5));
    EXPECT_TRUE(cattura.lavori()[2].testo().contains(QStringLiteral("Pallet n. 2")));
    EXPECT_EQ(a.righe(), 0);
}

// Print mode 0 with a label printer that fails for the first note: that note stays waiting, and the next issue
// prints both notes and each note's own labels, in key order, then empties the work table. The numbers are chosen
// so that key order differs from the order of issue.
TEST(EmissioneStampe, EtichetteDiOgniNotaInAttesa)
{
    RegistraTarvix000();
    NoteDiProva a;
    a.impostazioni(QStringLiteral("StampanteSegnacolli"), Valore(QStringLiteral("Etichettatrice")));
    a.nota(7, {{"LESEGD", Valore(71)}, {"LESEGA", Valore(72)}, {"LEPALL", Valore(0)},
               {"LEDEST", Valore(QStringLiteral("SUPERMERCATI ESPOSITO SRL"))}});
    {
        CatturaStampe guasta;
        guasta.togliStampante(QStringLiteral("Etichettatrice"));
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("482 La stampante \"Etichettatrice\" non è installata."));
        EXPECT_FALSE(StampeLdv(a.contesto).StampaPerModo(0, true));
        ASSERT_EQ(guasta.lavori().size(), 1u);
        EXPECT_EQ(guasta.lavori()[0].documento.titolo, QStringLiteral("Lettera di Vettura"));
    }
    EXPECT_EQ(a.righe(), 1);

    a.nota(5, {{"LESEGD", Valore(51)}, {"LESEGA", Valore(53)}, {"LEPALL", Valore(2)},
               {"LEDEST", Valore(QStringLiteral("FARMACIA CENTRALE SNC"))}});
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    EXPECT_TRUE(StampeLdv(a.contesto).StampaPerModo(0, true));
    ASSERT_EQ(cattura.lavori().size(), 6u);
    const QString note = cattura.lavori()[0].testo();
    EXPECT_TRUE(note.contains(QStringLiteral("SUPERMERCATI ESPOSITO SRL"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("FARMACIA CENTRALE SNC"))) << note.toStdString();
    struct Etichetta {
        const char *nota, *destinatario, *altro, *collo;
        int segnacollo;
    };
    const Etichetta attese[] = {
        {"01 / 5", "FARMACIA CENTRALE SNC", "SUPERMERCATI", "Pallet n. 1", 51},
        {"01 / 5", "FARMACIA CENTRALE SNC", "SUPERMERCATI", "Pallet n. 2", 52},
        {"01 / 5", "FARMACIA CENTRALE SNC", "SUPERMERCATI", "Pallet n. 3", 53},
        {"01 / 7", "SUPERMERCATI ESPOSITO SRL", "FARMACIA", "Collo n. 1", 71},
        {"01 / 7", "SUPERMERCATI ESPOSITO SRL", "FARMACIA", "Collo n. 2", 72},
    };
    for (size_t i = 0; i < std::size(attese); ++i) {
        const CatturaStampe::Lavoro &l = cattura.lavori()[i + 1];
        EXPECT_EQ(l.documento.titolo, QStringLiteral("Segnacollo"));
        EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("Etichettatrice"));
        const QString testo = l.testo();
        for (const char *atteso : {attese[i].nota, attese[i].destinatario, attese[i].collo})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << i << " " << atteso << "\n" << testo.toStdString();
        EXPECT_FALSE(testo.contains(QString::fromUtf8(attese[i].altro))) << i << "\n" << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("*%1*").arg(attese[i].segnacollo))) << i << "\n" << testo.toStdString();
    }
    EXPECT_EQ(a.righe(), 0);
}

// Without a default printer the note's report shows its failure and the labels, failing the same way, say nothing
// more; a label printer missing for a reason of its own is reported too. The note stays waiting.
TEST(EmissioneStampe, UnMessaggioPerGuasto)
{
    RegistraTarvix000();
    const struct {
        const char *stampanteSegnacolli;
        QStringList messaggi;
    } casi[] = {
        {"", {QStringLiteral("Error #482\nNon è installata una stampante predefinita.")}},
        {"Etichettatrice",
         {QStringLiteral("Error #482\nNon è installata una stampante predefinita."),
          QStringLiteral("482 La stampante \"Etichettatrice\" non è installata.")}},
    };
    for (const auto &caso : casi) {
        NoteDiProva a;
        a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(2)}});
        a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("(PREDEFINITA)")));
        a.impostazioni(QStringLiteral("StampanteSegnacolli"), Valore(QString::fromLatin1(caso.stampanteSegnacolli)));
        CatturaStampe cattura;
        cattura.togliStampante(QString());
        cattura.togliStampante(QStringLiteral("Etichettatrice"));
        MessaggiAttesi messaggi;
        for (const QString &m : caso.messaggi)
            messaggi.attendi(m);
        EXPECT_FALSE(StampeLdv(a.contesto).StampaPerModo(0, true)) << caso.stampanteSegnacolli;
        EXPECT_EQ(messaggi.testi(), caso.messaggi);
        EXPECT_TRUE(cattura.lavori().empty());
        EXPECT_EQ(a.righe(), 1);
    }
}

// Through the real queue "PDF": the note and its labels come out as PDF files that read back.
TEST(EmissioneStampe, SullaCodaCups)
{
    RICHIEDE_CODA_PDF();
    RegistraTarvix000();
    NoteDiProva a;
    const int numero = 100000 + QRandomGenerator::global()->bounded(800000);
    a.nota(numero, {{"LESEGD", Valore(numero)}, {"LESEGA", Valore(numero + 1)}});
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("PDF")));
    a.impostazioni(QStringLiteral("StampanteSegnacolli"), Valore(QStringLiteral("pdf")));
    MessaggiAttesi nessuno;
    const QDateTime inizio = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(StampeLdv(a.contesto).StampaPerModo(0, true));

    // Three jobs: the note, then two labels; each names the note's number.
    QStringList trovati;
    QElapsedTimer t;
    t.start();
    while (trovati.size() < 3 && t.elapsed() < 90000) {
        trovati.clear();
        for (const QFileInfo &f : QDir(cartellaCupsPdf()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (f.lastModified() < inizio || f.lastModified().msecsTo(QDateTime::currentDateTime()) < 300)
                continue;
            if (CatturaStampe::testoPdf(f.absoluteFilePath()).contains(QString::number(numero)))
                trovati << f.absoluteFilePath();
        }
        QThread::msleep(300);
    }
    ASSERT_EQ(trovati.size(), 3) << cartellaCupsPdf().toStdString();
    int note = 0, etichette = 0;
    for (const QString &f : trovati) {
        const QString testo = CatturaStampe::testoPdf(f);
        if (testo.contains(QStringLiteral("SUPERMERCATI ESPOSITO SRL")) && testo.contains(QStringLiteral("N° Spedizione")))
            ++note;
        if (testo.contains(QStringLiteral("Collo n.")))
            ++etichette;
        QFile::remove(f);
    }
    EXPECT_EQ(note, 1);
    EXPECT_EQ(etichette, 2);
    EXPECT_EQ(a.righe(), 0);
}

// The delivered settings file heads the documents with the demo company: its name, and the address, telephone, fax
// and VAT number of its branch row, a VAT number that is not its first client's.
TEST(EmissioneStampe, IntestazioneDellaDittaDimostrativa)
{
    NoteDiProva a;
    Recordset filiale = a.conn->interroga(
        QStringLiteral("SELECT indirizzo, CAP, Telefono, fax, IVA FROM filiali WHERE Codice = ?"), {Valore(QStringLiteral("01"))});
    ASSERT_FALSE(filiale.vuoto());
    filiale.primo();
    const auto colonna = [&](const char *nome) { return filiale.campo(QString::fromLatin1(nome)).testo(); };
    const QString ivaCliente =
        a.conn->scalare(QStringLiteral("SELECT Iva FROM clien WHERE Codice = ?"), {Valore(1)}).testo();
    ASSERT_NE(colonna("IVA"), ivaCliente);
    for (const char *sezione : {"Bord", "Report"}) {
        SCOPED_TRACE(sezione);
        QStringList righe;
        for (int i = 1; i <= 4; ++i)
            righe << IniSettings::leggi(a.contesto.PercorsoFileIni, QString::fromLatin1(sezione),
                                        QStringLiteral("CaptionLbl%1").arg(i));
        EXPECT_EQ(righe[0], QStringLiteral("TRASPORTI DIMOSTRATIVI SRL"));
        EXPECT_TRUE(righe[1].contains(colonna("indirizzo"), Qt::CaseInsensitive)) << righe[1].toStdString();
        EXPECT_TRUE(righe[1].contains(colonna("CAP"))) << righe[1].toStdString();
        EXPECT_TRUE(righe[2].contains(colonna("Telefono"))) << righe[2].toStdString();
        EXPECT_TRUE(righe[2].contains(colonna("fax"))) << righe[2].toStdString();
        EXPECT_EQ(righe[3], QStringLiteral("P. IVA ") + colonna("IVA"));
        EXPECT_FALSE(righe.join(u' ').contains(ivaCliente));
    }
}

} // namespace

} // namespace stampe
