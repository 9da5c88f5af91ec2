#include "aiuto_boll.h"
#include "ldv/LettureBollettazione.h"
#include "ldv/MessaggiCampo.h"
#include "ldv/TabellaPostazioneLdv.h"

#include "Errore.h"
#include "IniSettings.h"

#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_boll::Ditta;

// A client is found by its code read as a number; letters or an unknown code find none.
TEST(BollLetture, ClientePerCodice)
{
    Ditta ditta;
    LettureBollettazione letture(ditta.contesto.connessioni());
    const auto verdi = letture.cliente(QStringLiteral("2"));
    ASSERT_TRUE(verdi);
    EXPECT_EQ(verdi->ragioneSociale, QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(verdi->modoStampa, 1);
    EXPECT_TRUE(letture.cliente(QStringLiteral(" 1 ")));
    EXPECT_FALSE(letture.cliente(QStringLiteral("1A")));
    EXPECT_FALSE(letture.cliente(QStringLiteral("999")));
    EXPECT_FALSE(letture.cliente(QString()));
}

// The zone-tariff check looks at the client's rows of the line, and of the tariff table when given.
TEST(BollLetture, TariffaZona)
{
    Ditta ditta;
    LettureBollettazione letture(ditta.contesto.connessioni());
    struct {
        const char *cliente, *linea;
        std::optional<QString> tariffa;
        bool attesa;
    } casi[] = {
        {"1", "001", std::nullopt, true},
        {"1", "001", QString(), true},
        {"1", "001", QStringLiteral("SP"), true},
        {"1", "002", QStringLiteral("SP"), false},
        {"2", "002", std::nullopt, false},
        {"1", "O'1", std::nullopt, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(letture.tariffaZonaPresente(QString::fromUtf8(c.cliente), QString::fromUtf8(c.linea), c.tariffa),
                  c.attesa)
            << c.cliente << " " << c.linea;
}

// A locality gives its province, region and postal code; the line is the province, with P outside the capital.
TEST(BollLetture, LocalitaELinea)
{
    Ditta ditta;
    LettureBollettazione letture(ditta.contesto.connessioni());
    const auto milano = letture.localita(QStringLiteral("MILANO"));
    ASSERT_TRUE(milano);
    EXPECT_EQ(milano->provincia, QStringLiteral("MI"));
    EXPECT_EQ(milano->cap, QStringLiteral("20121"));
    EXPECT_EQ(milano->descrizioneRegione, QStringLiteral("LOMBARDIA"));
    EXPECT_EQ(milano->linea(), QStringLiteral("MI"));
    const auto sesto = letture.localita(QStringLiteral("SESTO SAN GIOVANNI"));
    ASSERT_TRUE(sesto);
    EXPECT_EQ(sesto->linea(), QStringLiteral("MIP"));
    EXPECT_TRUE(letture.localita(QStringLiteral("L'AQUILA")));
    EXPECT_FALSE(letture.localita(QStringLiteral("ATLANTIDE")));
}

// Default carrier, region by number, supplier, branch and the freight terms list.
TEST(BollLetture, TabelleDiCodici)
{
    Ditta ditta;
    LettureBollettazione letture(ditta.contesto.connessioni());
    const auto vettore = letture.vettorePredefinito();
    ASSERT_TRUE(vettore);
    EXPECT_EQ(vettore->codice, QStringLiteral("100"));
    EXPECT_EQ(vettore->ragioneSociale, QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(letture.descrizioneRegione(3), QStringLiteral("LOMBARDIA"));
    EXPECT_FALSE(letture.descrizioneRegione(45));
    EXPECT_FALSE(letture.descrizioneRegione(*Decimale::daTesto(u"3.5")));
    EXPECT_EQ(letture.descrizioneRegione(12), QStringLiteral("LAZIO"));
    EXPECT_EQ(letture.ragioneSocialeFornitore(100), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_FALSE(letture.ragioneSocialeFornitore(7));
    EXPECT_EQ(letture.codiceFiliale(), QStringLiteral("01"));

    const auto porti = letture.porti();
    ASSERT_EQ(porti.size(), 3);
    EXPECT_EQ(porti[0].testo, QStringLiteral("1 - FRANCO"));
    EXPECT_EQ(porti[1].id, 2);
    EXPECT_EQ(porti[2].testo, QStringLiteral("3 - SERVIZIO"));

    ditta.conn->esegui(QStringLiteral("DELETE FROM ekolvexfzn_tabge00f"));
    EXPECT_FALSE(letture.vettorePredefinito());
    EXPECT_THROW(letture.codiceFiliale(), Errore);
}

// A saved note is read by branch, number and year, only when the client's terms cover its tariff.
TEST(BollLetture, LdvDelClientePerChiaveCompleta)
{
    Ditta ditta;
    ditta.ldvSalvata(QStringLiteral("01"), 57, 2026, 1, QDate(2026, 3, 10));
    ditta.ldvSalvata(QStringLiteral("02"), 57, 2026, 1, QDate(2026, 3, 10), QStringLiteral("MARIO"),
                     QStringLiteral("ALTRA FILIALE"));
    ditta.conn->esegui(QStringLiteral("UPDATE letve00f SET LECDVE = 100, LECDS1 = 'CON' WHERE LEFILI = '01'"));
    ditta.ldvSalvata(QStringLiteral("01"), 58, 2026, 1, QDate(2026, 3, 10));
    ditta.conn->esegui(QStringLiteral("UPDATE letve00f SET LECMPE = 'ZZ' WHERE LENRLV = 58"));

    LettureBollettazione letture(ditta.contesto.connessioni());
    Recordset r = letture.ldvCliente(QStringLiteral("01"), QStringLiteral("57"), QStringLiteral("2026"), QStringLiteral("1"));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("LEDEST")].testo(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(r[QStringLiteral("vettore")].testo(), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(r[QStringLiteral("SpeseAggiuntive")].testo(), QStringLiteral("CONSEGNA AL PIANO"));
    EXPECT_EQ(r[QStringLiteral("DescrizioneTariffa")].testo(), QStringLiteral("TARIFFA NORMALE"));

    Recordset altra = letture.ldvCliente(QStringLiteral("02"), QStringLiteral("57"), QStringLiteral("2026"), QStringLiteral("1"));
    ASSERT_EQ(altra.conteggio(), 1);
    EXPECT_TRUE(altra[QStringLiteral("vettore")].nullo());
    EXPECT_TRUE(altra[QStringLiteral("SpeseAggiuntive")].nullo());

    EXPECT_TRUE(letture.ldvCliente(QStringLiteral("01"), QStringLiteral("58"), QStringLiteral("2026"), QStringLiteral("1")).vuoto());
    EXPECT_TRUE(letture.ldvCliente(QStringLiteral("01"), QStringLiteral("57"), QStringLiteral("2026"), QStringLiteral("2")).vuoto());
    EXPECT_TRUE(letture.ldvCliente(QStringLiteral("01"), QStringLiteral("57"), QStringLiteral("2025"), QStringLiteral("1")).vuoto());
}

// The lookup statements carry the typed text as a bound value, never inside the SQL.
TEST(BollLetture, RicercheConValoriLegati)
{
    Ditta ditta;
    const QString digitato = QStringLiteral("L'AQ\\' OR 1=1 -- ");
    const auto q = LettureBollettazione::ricercaLocalita(digitato);
    EXPECT_FALSE(q.sql.contains(digitato));
    ASSERT_EQ(q.parametri.size(), 1u);
    EXPECT_EQ(q.parametri[0].testo(), digitato);
    // Compared as a plain text: the list starts at the first name after it.
    Recordset dopo = ditta.conn->interroga(q.sql, q.parametri);
    ASSERT_EQ(dopo.conteggio(), 5);
    EXPECT_EQ(dopo.campo(0).testo(), QStringLiteral("MILANO"));

    const auto daL = LettureBollettazione::ricercaLocalita(QStringLiteral("L"));
    Recordset r = ditta.conn->interroga(daL.sql, daL.parametri);
    ASSERT_EQ(r.conteggio(), 6);  // every name from L on
    EXPECT_EQ(r.campo(0).testo(), QStringLiteral("L'AQUILA"));
    EXPECT_EQ(r.nomiCampi().at(0), QStringLiteral("località"));

    const auto tutte = LettureBollettazione::ricercaLocalita(QString());
    EXPECT_EQ(ditta.conn->interroga(tutte.sql, tutte.parametri).conteggio(), 7);

    const auto tariffe = LettureBollettazione::ricercaCodiciTariffa(QStringLiteral("1"));
    Recordset t = ditta.conn->interroga(tariffe.sql, tariffe.parametri);
    ASSERT_EQ(t.conteggio(), 1);
    EXPECT_EQ(t.campo(0).testo(), QStringLiteral("SP"));
    EXPECT_EQ(t.campo(1).testo(), QStringLiteral("TARIFFA SPECIALE"));
}

// Field messages come from [FRMBOLLCARICHIINT] by index; a missing key is empty text.
TEST(BollLetture, MessaggiDelFileImpostazioni)
{
    Ditta ditta;
    const QString &ini = ditta.contesto.PercorsoFileIni;
    const std::pair<int, const char *> chiavi[] = {
        {1, "RIFMITT"}, {2, "DATARIFMITT"}, {3, "DESTINATARIO"}, {4, "DESTINATARIO"}, {5, "NATURA"},
        {6, "PESO"},    {7, "PESO"},        {8, "CODLINEA"},     {9, "CODLINEA1"},    {10, "CODLINEA2"},
        {11, "VETTORE"}, {12, "RIFMITT"},
    };
    for (const auto &[indice, chiave] : chiavi) {
        const QString atteso = IniSettings::leggi(ini, QStringLiteral("FRMBOLLCARICHIINT"), QString::fromLatin1(chiave));
        EXPECT_FALSE(atteso.isEmpty()) << chiave;
        EXPECT_EQ(MessaggiCampo::MessaggioCampo(ini, indice), atteso) << indice;
    }
    EXPECT_TRUE(MessaggiCampo::MessaggioCampo(ini, 0).isEmpty());
    EXPECT_TRUE(MessaggiCampo::MessaggioCampo(ini, 13).isEmpty());

    IniSettings::scrivi(ini, QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("PESO"), QStringLiteral("Peso?"));
    EXPECT_EQ(MessaggiCampo::MessaggioCampo(ini, 6), QStringLiteral("Peso?"));
}

// The work table is created from the model on first use and lists only notes of known clients.
TEST(BollLetture, TabellaPostazione)
{
    Ditta ditta(QStringLiteral("pcufficio"));
    TabellaPostazioneLdv tabella(ditta.contesto, ::TabellaLavoro::ldv(ditta.contesto.PercorsoFileIni));
    EXPECT_EQ(tabella.nome(), QStringLiteral("PCUFFICIOLDV"));
    EXPECT_FALSE(tabella.esiste());
    EXPECT_TRUE(tabella.elencoDaStampare().vuoto());
    tabella.prepara();
    EXPECT_TRUE(tabella.esiste());
    tabella.prepara();  // a second time changes nothing

    ditta.ldvSalvata(QStringLiteral("01"), 1, 2026, 1, QDate(2026, 1, 5));
    ditta.ldvSalvata(QStringLiteral("01"), 2, 2026, 77, QDate(2026, 1, 5));
    const ArchivioLdv archivio, lavoro(tabella.nome());
    EXPECT_EQ(archivio.copiaIn(*ditta.conn, {QStringLiteral("01"), 1, 2026}, tabella.tabella()), 1);
    EXPECT_EQ(archivio.copiaIn(*ditta.conn, {QStringLiteral("01"), 2, 2026}, tabella.tabella()), 1);
    EXPECT_EQ(archivio.copiaIn(*ditta.conn, {QStringLiteral("02"), 1, 2026}, tabella.tabella()), 0);
    EXPECT_TRUE(lavoro.contiene(*ditta.conn, {QStringLiteral("01"), 2, 2026}));
    EXPECT_FALSE(lavoro.contiene(*ditta.conn, {QStringLiteral("02"), 2, 2026}));

    Recordset elenco = tabella.elencoDaStampare();
    ASSERT_EQ(elenco.conteggio(), 1);  // client 77 is not in clien
    const QStringList colonne = {"Rif_Mitt", "Data_Rif_Mitt", "Cliente", "Destinatario", "Località_Dest", "Colli",
                                 "Peso", "Volume", "Capi_App", "Capi_Dist", "Paia"};
    EXPECT_EQ(elenco.nomiCampi(), colonne);
    EXPECT_EQ(elenco[QStringLiteral("Cliente")].testo(), QStringLiteral("BIANCHI LOGISTICA SPA"));

    // Replacing keeps one copy of the note; it joins the caller's transaction.
    EXPECT_THROW(tabella.sostituisciLdv(*ditta.conn, {QStringLiteral("01"), 1, 2026}), Errore);
    for (int volta = 0; volta < 2; ++volta) {
        Transazione t(*ditta.conn);
        EXPECT_EQ(tabella.sostituisciLdv(*ditta.conn, {QStringLiteral("01"), 1, 2026}), 1);
        t.conferma();
    }
    EXPECT_EQ(tabella.elencoDaStampare().conteggio(), 1);

    tabella.svuota();
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCUFFICIOLDV")).intero(), 0);
}

// A column added to the notes after the workstation's table was made: the note
// chosen for a reprint still reaches the table, with the new column, and the notes
// already waiting there stay.
TEST(BollLetture, TabellaPostazioneDopoNuovaColonna)
{
    Ditta ditta;
    TabellaPostazioneLdv tabella(ditta.contesto, ::TabellaLavoro::ldv(ditta.contesto.PercorsoFileIni));
    tabella.prepara();
    ditta.ldvSalvata(QStringLiteral("01"), 1, 2026, 1, QDate(2026, 1, 5));
    ASSERT_EQ(ArchivioLdv().copiaIn(*ditta.conn, {QStringLiteral("01"), 1, 2026}, tabella.tabella()), 1);

    ditta.conn->esegui(QStringLiteral("ALTER TABLE letve00f ADD COLUMN LENUOV VARCHAR(20) NULL DEFAULT NULL"));
    ditta.ldvSalvata(QStringLiteral("01"), 2, 2026, 1, QDate(2026, 1, 6));
    ditta.conn->esegui(QStringLiteral("UPDATE letve00f SET LENUOV = 'nuova' WHERE LENRLV = 2"));

    // As the reprint does: prepare the table, then put the chosen note in it.
    tabella.prepara();
    Transazione t(*ditta.conn);
    EXPECT_EQ(tabella.sostituisciLdv(*ditta.conn, {QStringLiteral("01"), 2, 2026}), 1);
    t.conferma();
    const Recordset r = ditta.conn->interroga(
        QStringLiteral("SELECT LENRLV, LENUOV FROM %1 ORDER BY LENRLV").arg(tabella.nome()));
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_TRUE(r.valore(0, QStringLiteral("LENUOV")).nullo());
    EXPECT_EQ(r.valore(1, QStringLiteral("LENUOV")).testo(), QStringLiteral("nuova"));
}

} // namespace spedizioni
