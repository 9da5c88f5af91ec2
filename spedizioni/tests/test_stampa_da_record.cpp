#include "NoteDiProva.h"

#include "CatturaStampe.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ServizioStampa.h"
#include "stampa/StampaLdvDaRecord.h"

#include <QImage>
#include <gtest/gtest.h>

namespace spedizioni {

namespace {

std::optional<Errore> errore(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Errore &e) {
        return e;
    }
    return std::nullopt;
}

// rptLDV: one band per copy, the [Report] heading lines, formats of the Italian locale, readable in the PDF.
TEST(StampaDaRecord, ReportRptLdv)
{
    NoteDiProva a;
    a.nota(41, {{"LECNSS", Valore(dec("100"))}, {"LEIMPA", Valore(dec("250"))}, {"LEPESO", Valore(dec("12.5"))},
                {"LENRFT", Valore(0)}, {"LEDTFT", Valore()}});
    a.nota(42);
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QStringLiteral("3"));
    a.ini(QStringLiteral("Report"), QStringLiteral("CaptionLbl1"), QStringLiteral("DITTA DI PROVA SRL"));
    a.impostazioni(QStringLiteral("DirezioneStampaLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("Ufficio")));
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    StampaLdvDaRecord(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("Ufficio"));
    EXPECT_EQ(l.documento.orientamento, QPageLayout::Landscape);
    const QStringList numeri = testiDi(l.documento, "LENRLV");
    ASSERT_EQ(numeri.size(), 6);
    EXPECT_EQ(numeri[0], numeri[2]);
    EXPECT_EQ(numeri[3], numeri[5]);
    EXPECT_NE(numeri[0], numeri[3]);
    EXPECT_EQ(l.documento.pagine.size(), 3u);
    const int i = numeri.indexOf(QStringLiteral("41"));
    EXPECT_EQ(testiDi(l.documento, "TotaleIncasso").value(i), QStringLiteral("350,00"));
    EXPECT_EQ(testiDi(l.documento, "LEPESO").value(i), QStringLiteral("12,500"));
    EXPECT_EQ(testiDi(l.documento, "LEDTLV").value(i), QStringLiteral("10/03/2026"));
    EXPECT_EQ(testiDi(l.documento, "LENRFT").value(i), QStringLiteral("0"));
    EXPECT_EQ(testiDi(l.documento, "LEDTFT").value(i), QString());
    EXPECT_EQ(testiDi(l.documento, "lblLogo1").value(0), QStringLiteral("DITTA DI PROVA SRL"));
    const QString testo = l.testo();
    for (const char *atteso : {"DITTA DI PROVA SRL", "Totale da incassare", "350,00", "12,500", "BIANCHI LOGISTICA SPA",
                               "SUPERMERCATI ESPOSITO SRL", "Note/Disposizioni consegna/Riserve", "FRANCO"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}

// rptldv2 is the shipments library's copy: amounts of extra charges without thousands separators, centred heading.
TEST(StampaDaRecord, ReportRptLdv2)
{
    NoteDiProva a;
    a.nota(7, {{"LEIMS1", Valore(dec("1234.5"))}, {"LEIMS2", Valore(dec("2345.5"))}});
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("ReportDaUsare"), QStringLiteral("RptLdv2"));
    a.impostazioni(QStringLiteral("DirezioneStampaLDV"), Valore(0));
    CatturaStampe cattura;
    StampaLdvDaRecord(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Documento &d = cattura.lavori()[0].documento;
    EXPECT_EQ(d.orientamento, QPageLayout::Portrait);
    EXPECT_EQ(testiDi(d, "txtAddebiti1"), QStringList{QStringLiteral("1234,50")});
    EXPECT_EQ(testiDi(d, "txtAddebiti2"), QStringList{QStringLiteral("2345,50")});
    EXPECT_EQ(d.pagine[0].testiDi(QStringLiteral("lblLogo1"))[0]->allineamento, Pagine::Allineamento::Centro);
    EXPECT_TRUE(cattura.lavori()[0].testo().contains(QStringLiteral("*0172026*")));
}

// The heading lines take the [Letteravettura] fonts; "grassetto" in any case is bold, an empty key keeps the layout.
TEST(StampaDaRecord, CaratteriDelleRighe)
{
    NoteDiProva a;
    a.nota(1);
    a.ini(QStringLiteral("Letteravettura"), QStringLiteral("CarattereLbl3"), QStringLiteral("Courier New"));
    a.ini(QStringLiteral("Letteravettura"), QStringLiteral("DimCarattereLbl1"), QStringLiteral("12"));
    a.ini(QStringLiteral("Letteravettura"), QStringLiteral("StileCarattereLbl1"), QStringLiteral("normale"));
    a.ini(QStringLiteral("Letteravettura"), QStringLiteral("StileCarattereLbl2"), QStringLiteral("grassetto"));
    CatturaStampe cattura;
    StampaLdvDaRecord(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Pagina &p = cattura.lavori()[0].documento.pagine[0];
    auto riga = [&](int i) { return p.testiDi(QStringLiteral("lblLogo%1").arg(i))[0]; };
    EXPECT_EQ(riga(1)->carattere.punti, 12);
    EXPECT_FALSE(riga(1)->carattere.grassetto);
    EXPECT_TRUE(riga(2)->carattere.grassetto);
    EXPECT_EQ(riga(3)->carattere.famiglia, QStringLiteral("Courier New"));
    EXPECT_EQ(riga(4)->carattere.famiglia, QStringLiteral("Arial"));
    EXPECT_EQ(riga(4)->carattere.punti, 8.25);
}

// Nothing to print, or an unknown report name, end the print with an error for the caller; the table keeps its rows.
TEST(StampaDaRecord, Errori)
{
    NoteDiProva a;
    CatturaStampe cattura;
    auto vuota = errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); });
    ASSERT_TRUE(vuota);
    EXPECT_EQ(vuota->numero(), NumeroErrore::OperazioneNonEseguibile);
    EXPECT_EQ(vuota->origine(), QStringLiteral("Stampa su report"));
    EXPECT_EQ(vuota->descrizione(), QStringLiteral("Non ci sono Lettere  di vettura da Stampare"));

    // A client without invoicing terms for the note's tariff: left out, hence nothing to print.
    a.nota(1, {{"LECMPE", Valore(QStringLiteral("ZZ"))}});
    EXPECT_EQ(errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); })->numero(), NumeroErrore::OperazioneNonEseguibile);

    a.nota(2);
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("ReportDaUsare"), QStringLiteral("rptAltro"));
    auto nome = errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); });
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->descrizione(), QStringLiteral("Il report da usare \"rptAltro\" non esiste: indicare rptldv o rptldv2."));

    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("ReportDaUsare"), QStringLiteral("rptldv"));
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QString());
    EXPECT_EQ(errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); })->numero(), NumeroErrore::TipoNonCorrispondente);
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(a.righe(), 2);
}

// NumeroCopie 0 prints nothing.
TEST(StampaDaRecord, ZeroCopie)
{
    NoteDiProva a;
    a.nota(1);
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QStringLiteral("0"));
    CatturaStampe cattura;
    StampaLdvDaRecord(a.contesto).StampaLdv();
    EXPECT_TRUE(cattura.lavori().empty());
}

// Only the note handed over is printed; the other rows of the work table are left alone.
TEST(StampaDaRecord, SoloLaNotaMemorizzata)
{
    NoteDiProva a;
    a.nota(1);
    a.nota(2);
    CatturaStampe cattura;
    StampaLdvDaRecord stampa(a.contesto);
    stampa.soloNota({QStringLiteral("01"), 2, 2026});
    stampa.StampaLdv();
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.ini(QStringLiteral("ModuloPrefincato"), QStringLiteral("TRASPORTATORE"), QStringLiteral("TRASPORTI ROSSI"));
    stampa.StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(testiDi(cattura.lavori()[0].documento, "LENRLV"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(testiDi(cattura.lavori()[1].documento, "NUMERO"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(a.righe(), 2);
    stampa.SvuotaTabellaLdv();
    EXPECT_EQ(a.righe(), 0);
}

// The pre-printed carrier is found by its identifier, as the delivered settings file names it, or else by its
// Nominativo; an identifier wins over a name that reads the same.
TEST(StampaDaRecord, PrefincatoPerIdentificativoONominativo)
{
    NoteDiProva a;
    a.nota(1);
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("(Predefinita)")));
    // A carrier called "1" with a layout of its own, and a carrier with no layout.
    a.conn->esegui(
        QStringLiteral("INSERT INTO trasportatori (IdTrasportatore, Nominativo) VALUES (2, '1'), (3, 'SENZA')"));
    a.conn->esegui(QStringLiteral("INSERT INTO settaggiostampe (TipoDocumento, IdTrasportatore, IdCampo, NomeCampo, "
                                  "Altezza, Larghezza, DistDaBordoSin, DistMargSup) "
                                  "VALUES ('LDV', 2, 1, 'NUMERO', 50, 300, 100, 100)"));
    const struct {
        const char *trasportatore;
        QRectF numero;  // where the layout found puts the number; empty: no layout
    } casi[] = {
        {"1", QRectF(160, 15, 30, 5)},  // the delivered settings file
        {"TRASPORTI ROSSI", QRectF(160, 15, 30, 5)},
        {"2", QRectF(10, 10, 30, 5)},
        {"SENZA", QRectF()},
        {"3", QRectF()},
        {"", QRectF()},
    };
    for (const auto &caso : casi) {
        a.ini(QStringLiteral("ModuloPrefincato"), QStringLiteral("TRASPORTATORE"), QString::fromUtf8(caso.trasportatore));
        CatturaStampe cattura;
        const auto e = errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); });
        if (caso.numero.isNull()) {
            ASSERT_TRUE(e) << caso.trasportatore;
            EXPECT_EQ(e->descrizione(), QStringLiteral("Mancano le impostazioni di stampa del modello prefincato."));
            EXPECT_TRUE(cattura.lavori().empty());
            continue;
        }
        ASSERT_FALSE(e) << caso.trasportatore << ": " << e->descrizione().toStdString();
        ASSERT_EQ(cattura.lavori().size(), 1u) << caso.trasportatore;
        EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, ServizioStampa::stampantePredefinita());
        const Pagine::Testo *numero = cattura.lavori()[0].documento.pagine[0].testiDi(QStringLiteral("NUMERO"))[0];
        EXPECT_EQ(numero->area, caso.numero) << caso.trasportatore;
    }
}

// The logo comes from the heading picture when it exists; a file that is no picture fails the print.
TEST(StampaDaRecord, Logo)
{
    NoteDiProva a;
    a.nota(1);
    CatturaStampe cattura;
    StampaLdvDaRecord(a.contesto).StampaLdv();
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(a.contesto.PercorsoLogoIntestazione, "BMP");
    StampaLdvDaRecord(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    auto immagini = [](const Pagine::Documento &d) {
        return std::count_if(d.pagine[0].elementi.begin(), d.pagine[0].elementi.end(),
                             [](const Pagine::Elemento &e) { return std::holds_alternative<Pagine::Immagine>(e); });
    };
    EXPECT_EQ(immagini(cattura.lavori()[0].documento), 0);
    EXPECT_EQ(immagini(cattura.lavori()[1].documento), 1);
    QFile f(a.contesto.PercorsoLogoIntestazione);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("testo");
    f.close();
    EXPECT_EQ(errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); })->numero(), NumeroErrore::ImmagineNonValida);
}

// A print job that fails (a printer that is not installed) reaches the caller too.
TEST(StampaDaRecord, LavoroNonRiuscito)
{
    NoteDiProva a;
    a.nota(1);
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("Nessuna Stampante Così")));
    MessaggiAttesi nessuno;
    auto e = errore([&] { StampaLdvDaRecord(a.contesto).StampaLdv(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->numero(), ServizioStampa::ErroreStampante);
    EXPECT_EQ(a.righe(), 1);
}

} // namespace

} // namespace spedizioni
