// The value of the bordereau being gathered: revenue from the clients'
// tariffs, cost from the header or the carriers' tariffs, and the margin, by
// the freight engine's bordereau rules; the window and its opening from the
// header dialog.

#include "aiuto_editor_borderau.h"

#include "AiutiProve.h"
#include "ValoreBorderau.h"
#include "frmValoreBorde.h"

#include "importo/TabellaFattura.h"
#include "importo/cImportoFattura.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

// Client 7: terms step 5, fee 2, VAT 22, no ratio, no commission; bands
// 100/300/99999 at 10/20/8 (TZFAS 0). Carrier 31: step 10, minimum 50, fee 3;
// bands 100/300/99999 at 12/25/9. Notes 2001 (87 kg) and 2002 (412 kg) of
// client 7 on carrier 31, in the work list.
struct Prova : Editor {
    ElencoBorderau elenco;

    Prova()
    {
        conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FATIPF, FAARRO, FADIRF, FAIVA) "
                                   "VALUES ('C', 7, '', 'P', 5, 2, 22)"));
        paginaCliente(1, {{100, "10"}, {300, "20"}, {99999, "8"}});
        condizioniVettore(conn, 31, {.arrotondamento = 10, .pesoMinimo = 50, .dirittoFisso = "3"});
        paginaVettore(conn, 31, QStringLiteral("MI"), 1, {{100, "12"}, {300, "25"}, {99999, "9"}});
        nota(conn, {.numero = 2001, .peso = "87"});
        nota(conn, {.numero = 2002, .peso = "412"});
        conn.esegui(QStringLiteral("UPDATE letve00f SET LECDVE = 31"));
        elenco.prepara(conn);
        elenco.svuota(conn);
        elenco.carica(conn, {{2001, 2025}, {2002, 2025}});
    }
    void paginaCliente(int pagina, std::initializer_list<Fascia> fasce, const QString &tabella = {})
    {
        paginaVettore(conn, 7, QStringLiteral("MI"), pagina, fasce, std::nullopt, tabella);
        conn.esegui(QStringLiteral("UPDATE tabzo00f SET TZTIPF = 'C' WHERE TZCODI = 7"));
    }
    void nota2001(const QStringList &colonne, const Parametri &valori)
    {
        ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 2001, 2025}, colonne, valori);
    }
    Decimale valore(ValoreBorderau::Parte parte = ValoreBorderau::Parte::Ricavo)
    {
        cImportoFattura motore(ditta.contesto);
        return ValoreBorderau::calcola(motore, elenco.tabella().nome(), parte);
    }
    // The window as the header dialog opens it; its three labels.
    QStringList finestra(const std::optional<Decimale> &costo = std::nullopt)
    {
        frmValoreBorde f(ditta.contesto);
        f.NomeTabella = elenco.tabella().nome();
        if (costo)
            f.setCosto(*costo);
        f.apri();
        return {ProvaUi::controllo<QLabel>(&f, QStringLiteral("lblRicavo"))->text(),
                ProvaUi::controllo<QLabel>(&f, QStringLiteral("lblCosto"))->text(),
                ProvaUi::controllo<QLabel>(&f, QStringLiteral("lblGuadagno"))->text()};
    }
};

} // namespace

// Revenue 10 + 4.15 × 8 + two fees of 2 = 47.2 (the closed band flat, the open
// one per 100 kg); the header's cost 30 gives a margin of 17.2; without it the
// carrier's terms give 12 + 4.2 × 9 + two fees of 3 = 55.8.
TEST(ValoreBorderau, RicavoCostoGuadagno)
{
    Prova v;
    EXPECT_EQ(v.finestra(D("30")),
              (QStringList{QStringLiteral("47,2"), QStringLiteral("30"), QStringLiteral("17,2")}));
    EXPECT_EQ(v.finestra(), (QStringList{QStringLiteral("47,2"), QStringLiteral("55,8"), QStringLiteral("-8,6")}));
    // A note of freight terms 3 counts in neither.
    v.nota2001({"LEPORT"}, {3});
    EXPECT_EQ(v.valore(ValoreBorderau::Parte::Ricavo), D("35.2"));
    EXPECT_EQ(v.valore(ValoreBorderau::Parte::Costo), D("40.8"));
}

// What a note adds to the revenue, case by case, beside 2002's 35.2.
TEST(ValoreBorderau, VociDellaNota)
{
    struct Caso {
        const char *nome;
        QStringList colonne;
        Parametri valori;
        const char *termini;  // SET clause on client 7's terms
        const char *atteso;
    };
    const std::vector<Caso> casi{
        {"base", {}, {}, nullptr, "47.2"},
        {"servizio", {"LECDS1", "LEIMS1"}, {QStringLiteral("X"), D("12")}, nullptr, "59.2"},
        {"minimo senza massimo", {}, {}, "FAQTMI = 5, FAQTMA = 0", "47.2"},
        {"minimo", {}, {}, "FAQTMI = 5, FAQTMA = 15", "57.2"},
        {"percentuale al massimo", {"LECNSS"}, {D("1000")}, "FAQTFI = 2, FAQTMI = 5, FAQTMA = 15", "67.2"},
        {"percentuale", {"LECNSS"}, {D("500")}, "FAQTFI = 2, FAQTMI = 5, FAQTMA = 15, FAPRCO = 9", "62.2"},
        {"porto assegnato", {"LETOIM"}, {D("100")}, "FAPRPA = 10, FAQMIP = 5", "47.2"},
        {"nolo imposto", {"LEIMSP"}, {D("40")}, nullptr, "77.2"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Prova v;
        if (!c.colonne.isEmpty())
            v.nota2001(c.colonne, c.valori);
        if (c.termini)
            v.conn.esegui(QStringLiteral("UPDATE tabfatturazione SET %1 WHERE FALCOD = 'C' AND FACODI = 7")
                              .arg(QString::fromLatin1(c.termini)));
        EXPECT_EQ(v.valore(), D(c.atteso));
    }
}

// An imposed freight counts once whatever the client's tariff pages (note
// 2002 left out by its freight terms); a row left in the workstation's Fat
// table beforehand is not counted, and the value empties the table.
TEST(ValoreBorderau, ImpostoUnaVoltaERigheEstranee)
{
    Prova v;
    v.paginaCliente(2, {{800, "70"}, {99999, "9"}});
    v.conn.esegui(QStringLiteral("UPDATE letve00f SET LEPORT = 3 WHERE LENRLV = 2002"));
    v.nota2001({"LEIMSP"}, {D("40")});
    EXPECT_EQ(v.valore(), D("42"));

    const TabellaLavoro fat = TabellaFattura::Tabella();
    v.conn.esegui(QStringLiteral("INSERT INTO %1 (NumeroLdv, CostoSped, DirittoFisso, ImpServ, ProvvAss, AliqIVA, TotIva) "
                                 "VALUES ('999', 500, 5, 5, 5, 22, 0)")
                      .arg(fat.identificatore()));
    EXPECT_EQ(v.valore(), D("42"));
    EXPECT_EQ(conta(v.conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(fat.identificatore())), 0);
}

// A run that fails part-way shows its number and description and leaves its
// label and the margin empty; the cost is still shown. A work list whose notes
// have no terms leaves the revenue empty and says nothing.
TEST(ValoreBorderau, CorsaInterrotta)
{
    Prova v;
    v.conn.esegui(QStringLiteral("ALTER TABLE tabfatturazione MODIFY FAIVA DECIMAL(5,2) NULL"));
    v.conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FATIPF, FAARRO, FADIRF, FAIVA) "
                                 "VALUES ('C', 7, 'SP', 'P', 5, 2, NULL)"));
    v.paginaCliente(1, {{100, "10"}, {300, "20"}, {99999, "8"}}, QStringLiteral("SP"));
    v.conn.esegui(QStringLiteral("UPDATE letve00f SET LECMPE = 'SP' WHERE LENRLV = 2002"));
    v.messaggi.attendi(QStringLiteral("%1 - Errore Interno.").arg(cImportoFattura::ErroreInterno));
    // The carrier has no terms for table SP: its cost is 2001's alone.
    EXPECT_EQ(v.finestra(), (QStringList{QString(), QStringLiteral("15"), QString()}));
    EXPECT_EQ(v.messaggi.inAttesa(), 0);

    v.conn.esegui(QStringLiteral("DELETE FROM tabfatturazione WHERE FALCOD = 'C'"));
    EXPECT_EQ(v.finestra(D("30")), (QStringList{QString(), QStringLiteral("30"), QString()}));
    EXPECT_EQ(v.messaggi.conteggio(), 1);
}

// "Calcola Valore" of the header dialog opens the window on the editor's work
// list with the cost typed in the dialog.
TEST(ValoreBorderau, DalDialogoDellaTestata)
{
    Prova v;
    v.elenco.svuota(v.conn);
    v.apri();
    v.cliente(QStringLiteral("7"));
    v.scrivi("txtNumLdv", QStringLiteral("2001"));
    v.clicca("cmdAggiungi");
    v.scrivi("txtNumLdv", QStringLiteral("2002"));
    v.clicca("cmdAggiungi");
    ASSERT_EQ(v.numeri(), (QStringList{QStringLiteral("2001"), QStringLiteral("2002")}));
    QStringList etichette;
    v.dialoghi.gestisci(QStringLiteral("frmDatiBorderau"), [&](QDialog &d) {
        auto *valore = ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdValore"));
        EXPECT_TRUE(valore->isEnabled());
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCosto"))->setText(QStringLiteral("30"));
        v.dialoghi.gestisci(QStringLiteral("frmValoreBorde"), [&](QDialog &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Valore del Borderò"));
            for (const char *nome : {"lblRicavo", "lblCosto", "lblGuadagno"})
                etichette << ProvaUi::controllo<QLabel>(&f, QString::fromLatin1(nome))->text();
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&f, QStringLiteral("cmdEsci")));
        });
        ProvaUi::clicca(valore);
        d.reject();
    });
    v.clicca("cmdSalvaBorde");
    EXPECT_EQ(v.dialoghi.inAttesa(), 0);
    EXPECT_EQ(etichette, (QStringList{QStringLiteral("47,2"), QStringLiteral("30"), QStringLiteral("17,2")}));
}
