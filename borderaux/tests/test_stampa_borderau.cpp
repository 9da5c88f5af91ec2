// The bordereau print: "&Ristampa" on a shown bordereau, the print settings
// of the settings row (each flag leaving out exactly its fields), the [Bord]
// heading and copies, the preview, a bordereau that cannot be printed, and the
// copies reaching the CUPS queue "PDF".

#include "aiuto_editor_borderau.h"

#include "AiutiProve.h"
#include "CodaPdf.h"
#include "DatiStampaBorderau.h"
#include "IniSettings.h"
#include "RigaImpostazioni.h"
#include "SalvataggioBorderau.h"
#include "StampaBorderau.h"
#include "rptBorderau.h"

#include <QImage>
#include <QRandomGenerator>
#include <set>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

const QStringList Flag{QStringLiteral("FlagIntestazioneAzien"),     QStringLiteral("FlagPrintCompetPadroncino"),
                       QStringLiteral("FlagPrintSegnacollo"),       QStringLiteral("FlagPrintNaturaMerce"),
                       QStringLiteral("FlagRiepilogoBorde"),        QStringLiteral("FlagRigheIndirizzoBorde")};

// Bordereau 58 of 10/06/2025 with notes 2001 (87 kg) and 2002 (412 kg) of
// client 7, whose terms round the weight to 5 kg; carrier 31 is the register's
// row 4, and row 31 is another supplier. Every print flag on, no preview, the
// default printer; a logo in the data folder.
struct Stampa : Editor {
    qint64 id = 0;

    explicit Stampa(const QString &targa = QStringLiteral("AB123CD"))
    {
        conn.esegui(QStringLiteral("UPDATE forni SET IdForni = 4 WHERE Codice = 31"));
        conn.esegui(QStringLiteral("INSERT INTO forni (IdForni, Codice, RagioneSociale) VALUES (31, 99, 'FORNITORE ERRATO')"));
        conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FATIPF, FAARRO, FADIRF, FAIVA) "
                                   "VALUES ('C', 7, '', 'P', 5, 2, 22)"));
        nota(conn, {.numero = 2002, .peso = "412"});
        nota(conn, {.numero = 2001, .peso = "87"});
        ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 2001, 2025},
                               {"LESEGD", "LESEGA", "LENATU", "LEINDD", "LENOTE", "LECNSS"},
                               {101, 104, QStringLiteral("ELETTRODOMESTICI"), QStringLiteral("VIA ROMA 1"),
                                QStringLiteral("CONSEGNA AL PIANO"), D("250.00")});
        Contatori::imposta(conn, Contatori::Contatore::Bordereau, 57);
        TestataBorderau t;
        t.vettore = 31;
        t.targa = targa;
        t.costo = 50;
        id = SalvataggioBorderau(ditta.contesto.connessioni()).salva(t, {{2001, 2025}, {2002, 2025}}, QDate(2025, 6, 10))->id;
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        logo.save(ditta.contesto.PercorsoLogoIntestazione, "BMP");
        impostazioni({});
        copie(QStringLiteral("1"));
    }
    // Every flag on but those named.
    void impostazioni(const QStringList &spenti, bool anteprima = false, const QString &stampante = {})
    {
        TabellaConChiave::Assegnazioni a{{QStringLiteral("AnteprimaStampaBorde"), Valore(anteprima)},
                                         {QStringLiteral("StampanteFoglioViaggio"), Valore(stampante)}};
        for (const QString &f : Flag)
            a.push_back({f, Valore(!spenti.contains(f))});
        RigaImpostazioni::imposta(conn, a);
    }
    void copie(const QString &n)
    {
        IniSettings::scrivi(ditta.contesto.PercorsoFileIni, QStringLiteral("Bord"), QStringLiteral("NumCopieBordero"), n);
    }
    // The bordereau shown by number on client 7's search.
    void mostra()
    {
        if (!finestra())
            apri();
        cliente(QStringLiteral("7"));
        clicca("cmdRicercaBorde");
        scrivi("txtRiferimento", QStringLiteral("58"));
        clicca("cmdAggiungi");
    }
    // The print as the editor makes it, on the work list loaded with the notes.
    std::vector<CatturaStampe::Lavoro> stampa()
    {
        stampe->svuota();
        ElencoBorderau elenco;
        elenco.prepara(conn);
        elenco.svuota(conn);
        elenco.carica(conn, {{2001, 2025}, {2002, 2025}});
        StampaBorderau(ditta.contesto, conn, elenco, id, nullptr);
        return stampe->lavori();
    }
};

QStringList testiDi(const Pagine::Pagina &p, const char *nome)
{
    QStringList t;
    for (const Pagine::Testo *x : p.testiDi(QString::fromLatin1(nome)))
        t << x->testo;
    return t;
}

// The names of the controls a page shows (texts and pictures).
std::set<QString> nomi(const Pagine::Pagina &p)
{
    std::set<QString> n;
    for (const Pagine::Elemento &e : p.elementi) {
        if (const auto *t = std::get_if<Pagine::Testo>(&e); t && !t->nome.isEmpty())
            n.insert(t->nome);
        if (const auto *i = std::get_if<Pagine::Immagine>(&e); i && !i->nome.isEmpty())
            n.insert(i->nome);
    }
    return n;
}

} // namespace

// Shown by number and date, "&Ristampa" prints it once on the printer of the
// settings, landscape: its number, the carrier joined on its code, both notes
// with their taxable weights, the count, the legal text and the page number;
// then the list and the work list are empty and the editor is in 2/2.
TEST(StampaBorderau, Ristampa)
{
    Stampa e;
    e.mostra();
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 8}));
    EXPECT_TRUE(e.c("cmdStampa")->isEnabled());
    EXPECT_EQ(e.c<QPushButton>("cmdStampa")->text(), QStringLiteral("&Ristampa"));
    e.clicca("cmdStampa");
    EXPECT_EQ(e.messaggi.conteggio(), 0);
    ASSERT_EQ(e.stampe->lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = e.stampe->lavori()[0];
    EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_TRUE(ServizioStampa::ePredefinita(l.dati.stampanteRichiesta));
    EXPECT_EQ(l.documento.orientamento, QPageLayout::Landscape);
    ASSERT_EQ(l.documento.pagine.size(), 1u);
    const Pagine::Pagina &p = l.documento.pagine[0];
    EXPECT_EQ(testiDi(p, "NBord"), QStringList{QStringLiteral("58")});
    EXPECT_EQ(testiDi(p, "dataBord"), QStringList{QStringLiteral("10/06/2025")});
    EXPECT_EQ(testiDi(p, "Vettore"), QStringList{QStringLiteral("TRASPORTI BIANCHI")});
    EXPECT_EQ(testiDi(p, "NumeroLdv"), (QStringList{QStringLiteral("2001"), QStringLiteral("2002")}));
    EXPECT_EQ(testiDi(p, "PesoTass"), (QStringList{QStringLiteral("90"), QStringLiteral("415")}));
    EXPECT_EQ(testiDi(p, "Function8"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(testiDi(p, "Function9"), QStringList{QStringLiteral("505")});
    EXPECT_EQ(testiDi(p, "Function5"), QStringList{QStringLiteral("250,00")});
    EXPECT_EQ(testiDi(p, "TextBox4"), (QStringList{QStringLiteral("101"), QString()}));
    EXPECT_EQ(testiDi(p, "TextBox9"), (QStringList{QStringLiteral("ELETTRODOMESTICI"), QString()}));
    EXPECT_EQ(testiDi(p, "lblLogo1"), QStringList{QStringLiteral("TRASPORTI DIMOSTRATIVI SRL")});
    const QString testo = l.testo();
    for (const char *atteso : {"Borderau :", "TRASPORTI BIANCHI", "Peso Tas.:", "Totale Spediz.:", "AB123CD",
                               "Trattasi di trasporti eseguiti", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("FORNITORE ERRATO")));

    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 2}));
    EXPECT_EQ(e.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_EQ(e.pannello(3), QStringLiteral("Tot.spedizioni inserite: 0"));
    EXPECT_FALSE(e.c("cmdStampa")->isEnabled());
}

// Each print flag off leaves out exactly its controls; every other control of
// the all-on print stays.
TEST(StampaBorderau, OgniFlagNascondeISuoiCampi)
{
    Stampa e;
    const std::set<QString> tutti = nomi(e.stampa().at(0).documento.pagine.at(0));
    const std::vector<std::pair<QString, std::set<QString>>> casi{
        {QStringLiteral("FlagIntestazioneAzien"),
         {QStringLiteral("Logo"), QStringLiteral("lblLogo1"), QStringLiteral("lblLogo2"), QStringLiteral("lblLogo3"),
          QStringLiteral("lblLogo4")}},
        {QStringLiteral("FlagPrintCompetPadroncino"),
         {QStringLiteral("Label23"), QStringLiteral("txtCompetenze"), QStringLiteral("Function7")}},
        {QStringLiteral("FlagPrintSegnacollo"), {QStringLiteral("TextBox4"), QStringLiteral("TextBox5")}},
        {QStringLiteral("FlagRigheIndirizzoBorde"), {QStringLiteral("TextBox3")}},
        {QStringLiteral("FlagPrintNaturaMerce"), {QStringLiteral("TextBox9")}},
        {QStringLiteral("FlagRiepilogoBorde"),
         {QStringLiteral("Label24"), QStringLiteral("Function1"), QStringLiteral("Function2"),
          QStringLiteral("Function3"), QStringLiteral("Function4"), QStringLiteral("Function5"),
          QStringLiteral("Function6"), QStringLiteral("Function7"), QStringLiteral("Function9")}},
    };
    for (const auto &[flag, nascosti] : casi) {
        SCOPED_TRACE(flag.toStdString());
        for (const QString &n : nascosti)
            EXPECT_TRUE(tutti.count(n)) << n.toStdString();
        e.impostazioni({flag});
        const std::set<QString> visti = nomi(e.stampa().at(0).documento.pagine.at(0));
        std::set<QString> mancanti;
        for (const QString &n : tutti)
            if (!visti.count(n))
                mancanti.insert(n);
        EXPECT_EQ(mancanti, nascosti);
        EXPECT_TRUE(visti.count(QStringLiteral("Function8")));
    }
    // Back on for the next print.
    e.impostazioni({});
    EXPECT_EQ(nomi(e.stampa().at(0).documento.pagine.at(0)), tutti);
}

// The heading lines come from [Bord] at every print: caption, font, size,
// and bold for "GRASSETTO" in any case.
TEST(StampaBorderau, Intestazione)
{
    Stampa e;
    const QString ini = e.ditta.contesto.PercorsoFileIni;
    IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("CaptionLbl2"), QStringLiteral("SECONDA RIGA"));
    IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("CarattereLbl2"), QStringLiteral("Courier"));
    IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("DimCarattereLbl2"), QStringLiteral("14"));
    IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("StileCarattereLbl2"), QStringLiteral("grassetto"));
    IniSettings::scrivi(ini, QStringLiteral("Bord"), QStringLiteral("StileCarattereLbl3"), QStringLiteral("corsivo"));
    const Pagine::Pagina p = e.stampa().at(0).documento.pagine.at(0);
    const Pagine::Testo *seconda = p.testiDi(QStringLiteral("lblLogo2")).at(0);
    EXPECT_EQ(seconda->testo, QStringLiteral("SECONDA RIGA"));
    EXPECT_EQ(seconda->carattere.famiglia, QStringLiteral("Courier"));
    EXPECT_EQ(seconda->carattere.punti, 14);
    EXPECT_TRUE(seconda->carattere.grassetto);
    EXPECT_FALSE(p.testiDi(QStringLiteral("lblLogo3")).at(0)->carattere.grassetto);
    EXPECT_FALSE(p.testiDi(QStringLiteral("lblLogo1")).at(0)->carattere.grassetto);
}

// NumCopieBordero gives the copies; empty or no number gives one, 0 none; a
// preview shows once and prints nothing, whatever the copies.
TEST(StampaBorderau, CopieEAnteprima)
{
    Stampa e;
    for (const auto &[copie, lavori] : std::vector<std::pair<QString, size_t>>{
             {QStringLiteral("2"), 2}, {QStringLiteral("x"), 1}, {QString(), 1}, {QStringLiteral("0"), 0}}) {
        SCOPED_TRACE(copie.toStdString());
        e.copie(copie);
        const auto l = e.stampa();
        ASSERT_EQ(l.size(), lavori);
        for (const CatturaStampe::Lavoro &x : l)
            EXPECT_EQ(x.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    }
    e.copie(QStringLiteral("2"));
    e.impostazioni({}, true);
    const auto l = e.stampa();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

// A bordereau whose carrier is not in the register cannot be printed:
// "Manca il Borderò da Stampare" (title "Stampa su report"), nothing printed,
// the bordereau still shown.
TEST(StampaBorderau, SenzaVettore)
{
    Stampa e;
    e.conn.esegui(QStringLiteral("DELETE FROM forni WHERE Codice = 31"));
    EXPECT_EQ(numeroErrore([&] { e.stampa(); }), NumeroErrore::OperazioneNonEseguibile);
    e.mostra();
    e.messaggi.attendi(QStringLiteral("Manca il Borderò da Stampare"));
    e.clicca("cmdStampa");
    EXPECT_EQ(e.messaggi.inAttesa(), 0);
    EXPECT_TRUE(e.stampe->lavori().empty());
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 8}));
    EXPECT_EQ(e.lista()->topLevelItemCount(), 2);
}

// Before a print the work list's rows of the bordereau get the notes' data and
// their taxable weights; a row of another note is left as it is.
TEST(StampaBorderau, RigheAggiornate)
{
    Stampa e;
    ElencoBorderau elenco;
    elenco.prepara(e.conn);
    elenco.carica(e.conn, {{2001, 2025}, {2002, 2025}});
    e.conn.esegui(QStringLiteral("UPDATE %1 SET lesegd = 7 WHERE NumeroLdv = '2002'").arg(elenco.tabella().identificatore()));
    EXPECT_EQ(elenco.aggiornaDaBorderau(e.conn, e.id), 2);
    const Recordset r = elenco.righeDelBorderau(e.conn, e.id);
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, "NumeroLdv").testo(), QStringLiteral("2001"));
    EXPECT_EQ(r.valore(0, "Cliente").intero(), 7);
    EXPECT_EQ(r.valore(0, "lesegd").intero(), 101);
    EXPECT_EQ(r.valore(0, "lenote").testo(), QStringLiteral("CONSEGNA AL PIANO"));
    EXPECT_EQ(r.valore(0, "Lenatu").testo(), QStringLiteral("ELETTRODOMESTICI"));
    EXPECT_EQ(r.valore(0, "PesoTass").intero(), 90);
    // No label numbers on 2002: the row keeps its own; an empty nature is written empty.
    EXPECT_EQ(r.valore(1, "lesegd").intero(), 7);
    EXPECT_TRUE(r.valore(1, "Lenatu").eTesto());
    EXPECT_EQ(r.valore(1, "Lenatu").testo(), QString());
    EXPECT_EQ(r.valore(1, "PesoTass").intero(), 415);
    EXPECT_EQ(r.valore(1, "Competenze").decimale(), D("0.00"));
    EXPECT_FALSE(r.valore(1, "Conteggio").nullo());
}

// The copies reach the CUPS queue "PDF" named in the settings, one PDF each.
TEST(StampaBorderau, CopieSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    const QString segno = QStringLiteral("TG%1X%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(1000000));
    Stampa e(segno);
    e.stampe.reset();
    e.impostazioni({}, false, QStringLiteral("PDF"));
    e.copie(QStringLiteral("2"));
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-2);
    e.mostra();
    e.clicca("cmdStampa");
    EXPECT_EQ(e.messaggi.conteggio(), 0);
    for (int copia = 0; copia < 2; ++copia) {
        const QString testo = attendiTestoPdf(segno, dal);
        ASSERT_FALSE(testo.isEmpty()) << "copia " << copia << ": nessun PDF in " << cartellaCupsPdf().toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("TRASPORTI BIANCHI"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di 1"))) << testo.toStdString();
    }
    EXPECT_TRUE(attendiTestoPdf(segno, dal, 3000).isEmpty());
}
