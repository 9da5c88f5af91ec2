#include "aiuto_boll_finestra.h"
#include "ldv/TabellaPostazioneLdv.h"

#include "CatturaStampe.h"
#include "IniSettings.h"

#include <QTreeWidget>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

namespace {

// Notes left in the workstation's work table by an earlier use of the window.
void noteInAttesa(Bollettazione &b, std::initializer_list<int> clienti)
{
    TabellaPostazioneLdv(b.ditta.contesto, ::TabellaLavoro::ldv(b.ditta.contesto.PercorsoFileIni)).prepara();
    int numero = 40;
    for (int cliente : clienti) {
        b.ditta.ldvSalvata(QStringLiteral("01"), numero, 2026, cliente, QDate(2026, 3, 9));
        b.ditta.conn->esegui(QStringLiteral("INSERT INTO PROVABOLLLDV SELECT * FROM letve00f WHERE LENRLV = ?"),
                             {numero});
        ++numero;
    }
}

// The dialog's answer, and what its list showed.
std::function<void(QDialog &)> rispondi(const char *pulsante, QStringList *clienti = nullptr)
{
    return [pulsante, clienti](QDialog &d) {
        auto *lista = ProvaUi::controllo<QTreeWidget>(&d, QStringLiteral("ListaFoglio"));
        if (clienti)
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                *clienti << lista->topLevelItem(i)->text(2);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QString::fromLatin1(pulsante)));
    };
}

} // namespace

// At opening the notes left waiting are offered first; "&Elimina" drops them all.
TEST(BollAttesa, AllAperturaEliminate)
{
    QStringList clienti;
    Bollettazione b(3, [&clienti](Bollettazione &p) {
        noteInAttesa(p, {1, 2, 77});
        p.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), rispondi("cmdElimina", &clienti));
    });
    EXPECT_EQ(clienti, QStringList({"BIANCHI LOGISTICA SPA", "VERDI ALIMENTARI SRL"}));
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
}

// A waiting note whose client is unknown is not listed: alone, it shows no dialog and stays.
TEST(BollAttesa, ClienteSconosciutoNonElencato)
{
    Bollettazione b(3, [](Bollettazione &p) { noteInAttesa(p, {77}); });
    EXPECT_TRUE(b.dialoghi.mostrati().isEmpty());
    EXPECT_EQ(b.righeLavoro(), 1);
}

// "&Stampa" prints the waiting notes by the current print settings and takes them off the list.
TEST(BollAttesa, AllAperturaStampate)
{
    CatturaStampe cattura;
    Bollettazione b(3, [](Bollettazione &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET ScegliModuloLDV = 1"));
        noteInAttesa(p, {1, 2});
        p.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), rispondi("cmdStampa"));
    });
    EXPECT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(b.righeLavoro(), 0);
}

// A print of the waiting notes that fails is reported, the window opens anyway and the notes keep waiting.
TEST(BollAttesa, StampaFallitaAllApertura)
{
    Bollettazione b(3, [](Bollettazione &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET ScegliModuloLDV = 1"));
        IniSettings::scrivi(p.ditta.contesto.PercorsoFileIni, QStringLiteral("ModuloPrefincato"),
                            QStringLiteral("TRASPORTATORE"), QStringLiteral("9"));
        noteInAttesa(p, {1});
        p.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), rispondi("cmdStampa"));
        p.messaggi.attendi(QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    });
    ASSERT_NE(b.finestra, nullptr);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
    EXPECT_EQ(b.righeLavoro(), 1);
    // Offered again when the window closes.
    b.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), rispondi("cmdElimina"));
}

// At closing the window is hidden while the notes waiting are offered; then Uscita and fine follow.
TEST(BollAttesa, AllaChiusura)
{
    Bollettazione b;
    noteInAttesa(b, {1});
    bool nascosta = false;
    b.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), [&](QDialog &d) {
        nascosta = !b.finestra->isVisible();
        rispondi("cmdElimina")(d);
    });
    QSignalSpy uscita(b.finestra, &frmBollCarichi::Uscita);
    ProvaUi::clicca(b.c<QPushButton>("cmdEsci"));
    ProvaUi::attendi();
    EXPECT_TRUE(nascosta);
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(b.righeLavoro(), 0);
}

// A note handed over by another library is stored under the next number without a window.
TEST(BollAttesa, AggiungiLdv)
{
    Bollettazione b;
    b.ditta.ldvSalvata(QStringLiteral("01"), 30, 2026, 2, QDate(2026, 3, 1));
    Recordset nota = b.ditta.conn->interroga(QStringLiteral("SELECT * FROM letve00f WHERE LENRLV = 30"));
    b.spedizioni->setEmissioneStampaLDV(false);
    b.spedizioni->setRiconsegna(true);
    b.spedizioni->setNoteLDV(QStringLiteral("RICONSEGNA"));
    b.spedizioni->AggiungiLDV(nota);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LERICO")).testo(), QStringLiteral("R"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LENOTE")).testo(), QStringLiteral("RICONSEGNA"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LECODI")).intero(), 2);
    EXPECT_EQ(b.fine->count(), 0);
    b.spedizioni->setRiconsegna(false);
    b.spedizioni->setNoteLDV(QString());
}

} // namespace spedizioni
