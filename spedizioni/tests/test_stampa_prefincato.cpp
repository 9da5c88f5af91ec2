#include "NoteDiProva.h"
#include "aiuto_ritiri_stampa.h"
#include "ritiri/StampaRitiri.h"

#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ServizioStampa.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "stampa/StampeLdv.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <unistd.h>

namespace spedizioni {

namespace {

// The demo company prints on carrier 1's pre-printed layout for document "LDV".
struct Prefincato : NoteDiProva {
    Prefincato()
    {
        impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
        impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("Prefincati")));
    }
};

const Pagine::Testo *campo(const Pagine::Pagina &p, const char *nome)
{
    const auto t = p.testiDi(QString::fromLatin1(nome));
    return t.empty() ? nullptr : t.front();
}

// Each field of the layout is placed at its stored position (tenths of a millimetre) with the note's value.
TEST(StampaPrefincato, CampiAllePosizioniMemorizzate)
{
    Prefincato a;
    a.nota(1234);
    a.impostazioni(QStringLiteral("StileCarattereLDV"), Valore(-1));
    a.impostazioni(QStringLiteral("DimensioneCarattereLDV"), Valore(11));
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    EXPECT_TRUE(StampeLdv(a.contesto).StampaLdv());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("Prefincati"));
    EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    ASSERT_EQ(l.documento.pagine.size(), 1u);
    EXPECT_EQ(l.documento.dimensioniPagina(), QSizeF(210, 297));
    const Pagine::Pagina &p = l.documento.pagine[0];
    EXPECT_EQ(p.elementi.size(), 8u);
    const struct {
        const char *campo;
        QRectF area;
        const char *testo;
    } attesi[] = {
        {"NUMERO", {160, 15, 30, 5}, "1234"},
        {"DATA", {160, 22, 25, 5}, "10/03/2026"},
        {"MITTENTE", {15, 40, 80, 5}, "BIANCHI LOGISTICA SPA"},
        {"DESTINATARIO", {110, 40, 80, 5}, "SUPERMERCATI ESPOSITO SRL"},
        {"LOCALITA", {110, 55, 60, 5}, "ROMA"},
        {"COLLI", {15, 90, 15, 5}, "3"},
        {"PESO", {40, 90, 20, 5}, "120,5"},
        {"PORTO", {70, 90, 30, 5}, "FRANCO"},
    };
    for (const auto &c : attesi) {
        const Pagine::Testo *t = campo(p, c.campo);
        ASSERT_NE(t, nullptr) << c.campo;
        EXPECT_EQ(t->area, c.area) << c.campo;
        EXPECT_EQ(t->testo, QString::fromUtf8(c.testo)) << c.campo;
        EXPECT_EQ(t->carattere.famiglia, QStringLiteral("Courier New"));
        EXPECT_EQ(t->carattere.punti, 11);
        EXPECT_TRUE(t->carattere.grassetto);
    }
    EXPECT_TRUE(l.testo().contains(QStringLiteral("SUPERMERCATI ESPOSITO SRL")));
}

// A name longer than its field on the form, yet within its column, prints whole inside the field.
TEST(StampaPrefincato, NomiInteriNelCampo)
{
    Prefincato a;
    const QString mittente = QStringLiteral("AUTOTRASPORTI NICCOLÒ D'AMICO & FIGLI S.R.L. - DEPOSITO DI SAN GIULIANO");
    a.nota(1, {{"LEDESO", Valore(mittente)},
               {"LELOCD", Valore(QStringLiteral("SAN GIOVANNI IN PERSICETO (BOLOGNA)"))}});
    a.impostazioni(QStringLiteral("DimensioneCarattereLDV"), Valore(12));
    CatturaStampe cattura;
    StampeLdv(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    for (const char *nome : {"MITTENTE", "LOCALITA"}) {
        const Pagine::Testo *t = campo(l.documento.pagine[0], nome);
        ASSERT_NE(t, nullptr) << nome;
        EXPECT_TRUE(l.interoNelRiquadro(t->testo, t->area)) << nome << "\n" << l.testo().toStdString();
    }
    EXPECT_EQ(campo(l.documento.pagine[0], "MITTENTE")->testo, mittente);
}

// One form per note; a note whose freight terms are missing is left out.
TEST(StampaPrefincato, UnModuloPerNota)
{
    Prefincato a;
    a.nota(1);
    a.nota(2, {{"LEDEST", Valore(QStringLiteral("FERRAMENTA COLOMBO SNC"))}});
    a.nota(3, {{"LEPORT", Valore(9)}});
    CatturaStampe cattura;
    StampeLdv(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const auto &pagine = cattura.lavori()[0].documento.pagine;
    ASSERT_EQ(pagine.size(), 2u);
    QStringList numeri;
    for (const Pagine::Pagina &p : pagine)
        numeri << campo(p, "NUMERO")->testo;
    numeri.sort();
    EXPECT_EQ(numeri, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// The two errors 515 of the pre-printed route, raised to the caller with their exact texts.
TEST(StampaPrefincato, Errori515)
{
    Prefincato a;
    CatturaStampe cattura;
    auto errore = [&](const std::function<void()> &f) -> std::optional<Errore> {
        try {
            f();
        } catch (const Errore &e) {
            return e;
        }
        return std::nullopt;
    };
    auto vuota = errore([&] { StampeLdv(a.contesto).StampaLdv(); });
    ASSERT_TRUE(vuota);
    EXPECT_EQ(vuota->numero(), NumeroErrore::OperazioneNonEseguibile);
    EXPECT_EQ(vuota->origine(), QStringLiteral("Stampa su Prefincato"));
    EXPECT_EQ(vuota->descrizione(), QStringLiteral("Non ci sono Lettere di vettura da stampare"));

    a.nota(1, {{"LEPORT", Valore(9)}});
    auto soloSenzaPorto = errore([&] { StampeLdv(a.contesto).StampaLdv(); });
    ASSERT_TRUE(soloSenzaPorto);
    EXPECT_EQ(soloSenzaPorto->descrizione(), QStringLiteral("Non ci sono Lettere di vettura da stampare"));

    // The carrier is matched by its identifier: no layout for carrier 2, nor for an empty key.
    for (const QString &trasportatore : {QStringLiteral("2"), QString(), QStringLiteral("TRASPORTI ROSSI")}) {
        a.ini(QStringLiteral("ModuloPrefincato"), QStringLiteral("TRASPORTATORE"), trasportatore);
        auto manca = errore([&] { StampeLdv(a.contesto).StampaLdv(); });
        ASSERT_TRUE(manca) << trasportatore.toStdString();
        EXPECT_EQ(manca->numero(), NumeroErrore::OperazioneNonEseguibile);
        EXPECT_EQ(manca->origine(), QStringLiteral("Stampa su Prefincato"));
        EXPECT_EQ(manca->descrizione(), QStringLiteral("Mancano le impostazioni di stampa del modello prefincato."));
    }
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(a.righe(), 1);
}

// DirezioneStampaLDV 1 turns the form to landscape, any other value leaves it portrait; the size comes in cm.
TEST(StampaPrefincato, OrientamentoEFormato)
{
    Prefincato a;
    a.nota(1);
    a.impostazioni(QStringLiteral("AltezzaModuloLDV"), Valore(dec("30.5")));
    a.impostazioni(QStringLiteral("LarghezzaModuloLDV"), Valore(dec("24")));
    CatturaStampe cattura;
    for (int direzione : {1, 0, 2, -1}) {
        a.impostazioni(QStringLiteral("DirezioneStampaLDV"), Valore(direzione));
        StampeLdv(a.contesto).StampaLdv();
    }
    ASSERT_EQ(cattura.lavori().size(), 4u);
    EXPECT_EQ(cattura.lavori()[0].documento.orientamento, QPageLayout::Landscape);
    EXPECT_EQ(cattura.lavori()[0].documento.dimensioniPagina(), QSizeF(305, 240));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(cattura.lavori()[size_t(i)].documento.orientamento, QPageLayout::Portrait) << i;
        EXPECT_EQ(cattura.lavori()[size_t(i)].documento.dimensioniPagina(), QSizeF(240, 305)) << i;
    }
    EXPECT_EQ(ImpostazioniStampaLdv::orientamento(1), 2);
    EXPECT_EQ(ImpostazioniStampaLdv::orientamento(0), 1);
}

// "(PREDEFINITA)" in any case names the default printer; the preview setting shows the forms instead.
TEST(StampaPrefincato, StampantePredefinitaEAnteprima)
{
    Prefincato a;
    a.nota(1);
    CatturaStampe cattura;
    for (const QString &nome : {QStringLiteral("(PREDEFINITA)"), QStringLiteral("(predefinita)")}) {
        a.impostazioni(QStringLiteral("StampanteLDV"), Valore(nome));
        StampeLdv(a.contesto).StampaLdv();
    }
    a.impostazioni(QStringLiteral("AnteprimaStampaLDV"), Valore(1));
    StampeLdv(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 3u);
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, ServizioStampa::stampantePredefinita());
    EXPECT_EQ(cattura.lavori()[1].dati.stampanteRichiesta, ServizioStampa::stampantePredefinita());
    EXPECT_EQ(cattura.lavori()[2].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

// Columns with a default read it when NULL; the others stop the print with the invalid use of Null.
TEST(StampaPrefincato, ColonneNulle)
{
    Prefincato a;
    a.nota(1);
    a.impostazioni(QStringLiteral("CarattereStampaLDV"), Valore());
    a.impostazioni(QStringLiteral("DimensioneCarattereLDV"), Valore());
    a.impostazioni(QStringLiteral("StileCarattereLDV"), Valore(0));
    CatturaStampe cattura;
    StampeLdv(a.contesto).StampaLdv();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Testo *t = campo(cattura.lavori()[0].documento.pagine[0], "NUMERO");
    EXPECT_EQ(t->carattere.famiglia, QStringLiteral("Courier New"));
    EXPECT_EQ(t->carattere.punti, 10);
    EXPECT_FALSE(t->carattere.grassetto);

    a.conn->esegui(QStringLiteral("ALTER TABLE ekolvexfzn_tabge00f MODIFY AnteprimaStampaLDV TINYINT NULL"));
    a.impostazioni(QStringLiteral("AnteprimaStampaLDV"), Valore());
    try {
        StampeLdv(a.contesto).StampaLdv();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::UsoNonValidoDiNull);
    }
    EXPECT_EQ(cattura.lavori().size(), 1u);
}

// A pre-printed print on a printer that is not installed fails to the caller.
TEST(StampaPrefincato, StampanteNonInstallata)
{
    Prefincato a;
    a.nota(1);
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("Nessuna Stampante Così")));
    try {
        StampeLdv(a.contesto).StampaLdv();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), ServizioStampa::ErroreStampante);
    }
    EXPECT_EQ(a.righe(), 1);
}

// The waiting pickups go on the carrier's form at the stored positions, one
// form each, in one job, and leave the RIT work table; without a layout the
// error 515 reaches the caller and the pickups keep waiting.
TEST(StampaPrefincato, RitiriDellaPostazione)
{
    RitiriDiProva a;
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("Prefincati")));
    a.ritiro(57);
    a.ritiro(58);
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    StampaRitiri::StampaRitiriPostazione(a.contesto);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const auto &pagine = cattura.lavori()[0].documento.pagine;
    ASSERT_EQ(pagine.size(), 2u);
    QStringList numeri;
    for (const Pagine::Pagina &p : pagine) {
        numeri << campo(p, "NUMERO")->testo;
        EXPECT_EQ(campo(p, "NUMERO")->area, QRectF(160, 15, 30, 5));
        EXPECT_EQ(campo(p, "DESTINATARIO")->area, QRectF(110, 40, 80, 5));
        EXPECT_EQ(campo(p, "DESTINATARIO")->testo, QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    }
    numeri.sort();
    EXPECT_EQ(numeri, (QStringList{QStringLiteral("57"), QStringLiteral("58")}));
    EXPECT_EQ(a.righe(), 0);

    a.ritiro(59);
    a.ini(QStringLiteral("ModuloPrefincato"), QStringLiteral("TRASPORTATORE"), QStringLiteral("7"));
    try {
        StampaRitiri::StampaRitiriPostazione(a.contesto);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.testoMessaggio(), QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    }
    EXPECT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(a.righe(), 1);
}

// With the CUPS queue "PDF" as the form's printer the waiting pickups reach it
// (cups-pdf writes the form with the pickup's values) and leave the work table.
TEST(StampaPrefincato, RitiriSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    RitiriDiProva a;
    a.impostazioni(QStringLiteral("ScegliModuloLDV"), Valore(1));
    a.impostazioni(QStringLiteral("StampanteLDV"), Valore(QStringLiteral("PDF")));
    const QString segno =
        QStringLiteral("RITIRO%1X%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(1000000));
    a.nota(57, {{"LERITI", Valore(1)}, {"LEDEST", Valore(segno)}});
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-2);
    StampaRitiri::StampaRitiriPostazione(a.contesto);
    const QString testo = attendiTestoPdf(segno, dal);
    ASSERT_FALSE(testo.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("BIANCHI LOGISTICA SPA"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("57"))) << testo.toStdString();
    EXPECT_EQ(a.righe(), 0);
}

} // namespace

} // namespace spedizioni
