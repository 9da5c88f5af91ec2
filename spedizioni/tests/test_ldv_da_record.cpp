#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "ldv/ModuloLDV.h"

namespace spedizioni {

namespace {

class LdvDaRecord : public ProvaLdv
{
protected:
    // A freight-collect note of last year, invoiced, from a held-goods record,
    // marked as a redelivery: the kind of note the held-goods library copies.
    Recordset notaDaCopiare(qint64 numero = 40, int anno = 2024)
    {
        conn->esegui(QStringLiteral(
                         "INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, LEINDD, "
                         "LECAPD, LELOCD, LEPROD, LEDFIS, LECDVE, LEREGI, LELIN1, LELIN2, LENATU, LESEGD, LESEGA, "
                         "LERIFE, LERIFD, LEPORT, LECOLL, LEPESO, LEVOLU, LEPALL, LECAAP, LECADI, LECNSS, LECMPE, "
                         "LEPAIA, LEDTCO, LEDESO, LEINDO, LECAPO, LELOCO, LEPROC, LEFISC, LEIMSP, LENOTE, LECDS1, "
                         "LEIMS1, LEVAME, LETOIM, LETOIV, LEALIQ, LEIMPA, LENRFT, LEDTFT, LERFGI, LEANGI, LERICO, "
                         "LENRBR, LEFLBC) VALUES (?, ?, ?, 2, '2024-11-05', 'GBIANCHI', 'ROMAGNOLI DISTRIBUZIONE SPA', "
                         "'VIA DEL LAVORO 21', '40127', 'BOLOGNA', 'BO', '02221110378', 100, '08', 'BO', 'BO', "
                         "'ALIMENTARI', 501, 506, 'ORD 88', '2024-11-04', 2, 6, 480.5, 1.2, 0, 0, 3, 250.00, '', 12, "
                         "'2024-11-07', 'VERDI ALIMENTARI SRL', 'VIA STALINGRADO 110', '40128', 'BOLOGNA', 'BO', "
                         "'07654320378', 80.50, 'Fragile', 'CON', 5.00, 1200.00, 80.50, 17.71, 22, 98.21, 77, "
                         "'2024-11-05', 3, 2024, 'R', 14, 'True')"),
                     {QStringLiteral("01"), numero, anno});
        Recordset r = conn->interroga(
            QStringLiteral("SELECT * FROM letve00f WHERE LEFILI = '01' AND LENRLV = ? AND LEANLV = ?"), {numero, anno});
        r.primo();
        return r;
    }

    // A note the entry window of this workstation left waiting to be printed.
    void notaInAttesa(qint64 numero)
    {
        conn->esegui(QStringLiteral("CREATE TABLE IF NOT EXISTS PCPROVALDV AS SELECT * FROM letve00f WHERE 1=0"));
        conn->esegui(QStringLiteral("INSERT INTO PCPROVALDV (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) "
                                    "VALUES ('01', ?, 2025, 1, '2025-03-10')"),
                     {numero});
    }
};

// A return to the sender: the note text and the redelivery mark set, the rest
// copied, today's date and year, the next number, only the note counter advanced.
TEST_F(LdvDaRecord, ResoAMittente)
{
    impostaContatori(57, 900, 80);
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    modulo.NoteLDV = QStringLiteral("Reso a Mittente");
    modulo.Riconsegna = true;
    const ChiaveLdv k = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(k, (ChiaveLdv{QStringLiteral("01"), 58, 2025}));

    const Recordset r = nota(58, 2025);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.campo(QStringLiteral("LENOTE")).testo(), QStringLiteral("Reso a Mittente"));
    EXPECT_EQ(r.campo(QStringLiteral("LERICO")).testo(), QStringLiteral("R"));
    EXPECT_EQ(r.campo(QStringLiteral("LEDTLV")).data(), Oggi);
    EXPECT_EQ(r.campo(QStringLiteral("LEANLV")).intero(), 2025);
    for (const char *c : {"LEFILI", "LECODI", "LEDEST", "LEINDD", "LECAPD", "LELOCD", "LEPROD", "LEDFIS", "LECDVE",
                          "LEREGI", "LELIN1", "LELIN2", "LENATU", "LERIFE", "LERIFD", "LEPORT", "LECOLL", "LEPESO",
                          "LEVOLU", "LEPALL", "LECAAP", "LECADI", "LECNSS", "LECMPE", "LEPAIA", "LEDTCO", "LEDESO",
                          "LEINDO", "LECAPO", "LELOCO", "LEPROC", "LEFISC", "LEIMSP", "LECDS1", "LEIMS1", "LEVAME",
                          "LETOIM", "LETOIV", "LEALIQ", "LEIMPA", "LERFGI", "LEANGI"})
        EXPECT_EQ(r.campo(QLatin1String(c)), copiata.campo(QLatin1String(c))) << c;
    // Not invoiced yet, no user, no labels, not on a bordereau: the columns' defaults.
    EXPECT_EQ(r.campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_TRUE(r.campo(QStringLiteral("LEDTFT")).nullo());
    EXPECT_EQ(r.campo(QStringLiteral("LESIGL")).testo(), QString());
    EXPECT_EQ(r.campo(QStringLiteral("LESEGD")).intero(), 0);
    EXPECT_EQ(r.campo(QStringLiteral("LESEGA")).intero(), 0);
    EXPECT_TRUE(r.campo(QStringLiteral("LENRBR")).nullo());
    EXPECT_EQ(r.campo(QStringLiteral("LEFLBC")).testo(), QStringLiteral("False"));

    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, 58);
    EXPECT_EQ(c.ultimoNumSegnacollo, 900);
    EXPECT_EQ(c.ultimoNumFatPA, 80);
}

// Without a note text the copied one stays; without redelivery the mark is not
// copied even when the copied note had it.
TEST_F(LdvDaRecord, SenzaNoteNeRiconsegna)
{
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    const ChiaveLdv k = modulo.InserisciLdvDaRecord(copiata);
    const Recordset r = nota(k.numero, k.anno);
    EXPECT_EQ(r.campo(QStringLiteral("LENOTE")).testo(), QStringLiteral("Fragile"));
    EXPECT_EQ(r.campo(QStringLiteral("LERICO")).testo(), QString());
}

// The settings last from one call to the next.
TEST_F(LdvDaRecord, ImpostazioniRestano)
{
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    modulo.NoteLDV = QStringLiteral("Riconsegna a Destinatario");
    modulo.Riconsegna = true;
    const ChiaveLdv primo = modulo.InserisciLdvDaRecord(copiata);
    const ChiaveLdv secondo = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(secondo.numero, primo.numero + 1);
    EXPECT_EQ(nota(secondo.numero, secondo.anno).campo(QStringLiteral("LENOTE")).testo(),
              QStringLiteral("Riconsegna a Destinatario"));
    EXPECT_EQ(nota(secondo.numero, secondo.anno).campo(QStringLiteral("LERICO")).testo(), QStringLiteral("R"));
}

// The note numbered last in this year is dated tomorrow: 514, nothing written,
// counter unchanged, the work table untouched.
TEST_F(LdvDaRecord, RegolaDellaData)
{
    impostaContatori(57, 0, 0);
    notaEsistente(57, 2025, Oggi.addDays(1));
    notaInAttesa(3);
    const Recordset copiata = notaDaCopiare();
    const qint64 note = quanteNote();
    ModuloLDV modulo(contesto);
    modulo.EmissioneStampaLDV = true;
    bool stampata = false;
    modulo.impostaStampa([&](const QString &, const ChiaveLdv &) { stampata = true; });
    try {
        modulo.InserisciLdvDaRecord(copiata);
        FAIL() << "registrata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::DatoNonValido);
        EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
        EXPECT_EQ(e.descrizione(),
                  QStringLiteral("Data lettera di vettura non valida o numero lettera di vettura non consecutivo. "
                                 "Controllare la data immessa o l'ultimo numero lettera di vettura nella tabella "
                                 "generale"));
    }
    EXPECT_FALSE(stampata);
    EXPECT_EQ(quanteNote(), note);
    EXPECT_EQ(contatori().ultimoNumLdv, 57);
    ASSERT_EQ(righeLavoro().conteggio(), 1);
    EXPECT_EQ(righeLavoro().campo(QStringLiteral("LENRLV")).intero(), 3);
}

// The number check looks at this year, also when the copied note is of last year:
// note 57 of last year dated later does not stop it.
TEST_F(LdvDaRecord, NotaDellAnnoPrima)
{
    impostaContatori(57, 0, 0);
    notaEsistente(57, 2024, QDate(2025, 12, 1));
    const Recordset copiata = notaDaCopiare(12, 2024);
    ModuloLDV modulo(contesto);
    const ChiaveLdv k = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(k.numero, 58);
    EXPECT_EQ(k.anno, 2025);
    EXPECT_EQ(nota(58, 2025).campo(QStringLiteral("LEDTLV")).data(), Oggi);
}

// No print asked: the work table is created when missing, the note's row removed
// afterwards, the rows of other windows left waiting.
TEST_F(LdvDaRecord, SenzaStampa)
{
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    bool stampata = false;
    modulo.impostaStampa([&](const QString &, const ChiaveLdv &) { stampata = true; });
    EXPECT_FALSE(tabellaLavoroEsiste());
    modulo.InserisciLdvDaRecord(copiata);
    EXPECT_FALSE(stampata);
    EXPECT_TRUE(tabellaLavoroEsiste());
    EXPECT_TRUE(righeLavoro().vuoto());

    notaInAttesa(3);
    modulo.InserisciLdvDaRecord(copiata);
    const Recordset rimaste = righeLavoro();
    ASSERT_EQ(rimaste.conteggio(), 1);
    EXPECT_EQ(rimaste.campo(QStringLiteral("LENRLV")).intero(), 3);
}

// Print asked: the print gets the work table and the note; the row it reads is the
// note itself; afterwards only that row is gone.
TEST_F(LdvDaRecord, ConStampa)
{
    notaInAttesa(3);
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    modulo.EmissioneStampaLDV = true;
    int stampe = 0;
    modulo.impostaStampa([&](const QString &tabella, const ChiaveLdv &k) {
        ++stampe;
        EXPECT_EQ(tabella, TabellaLavoro);
        const Recordset lavoro = conn->interroga(
            QStringLiteral("SELECT * FROM PCPROVALDV WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?"),
            {k.filiale, k.numero, k.anno});
        ASSERT_EQ(lavoro.conteggio(), 1);
        EXPECT_TRUE(righeUguali(nota(k.numero, k.anno), 0, lavoro, 0));
    });
    const ChiaveLdv k = modulo.InserisciLdvDaRecord(copiata);
    EXPECT_EQ(stampe, 1);
    EXPECT_EQ(nota(k.numero, k.anno).conteggio(), 1);
    const Recordset rimaste = righeLavoro();
    ASSERT_EQ(rimaste.conteggio(), 1);
    EXPECT_EQ(rimaste.campo(QStringLiteral("LENRLV")).intero(), 3);
}

// A failed print reaches the caller; the note and counter stay, and the note waits
// in the work table to be printed.
TEST_F(LdvDaRecord, StampaFallita)
{
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    modulo.EmissioneStampaLDV = true;
    modulo.impostaStampa([](const QString &, const ChiaveLdv &) {
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                     QStringLiteral("Non ci sono Lettere  di vettura da Stampare"));
    });
    try {
        modulo.InserisciLdvDaRecord(copiata);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonEseguibile);
        EXPECT_EQ(e.origine(), QStringLiteral("Stampa su report"));
    }
    EXPECT_EQ(contatori().ultimoNumLdv, 1);
    EXPECT_EQ(nota(1, 2025).conteggio(), 1);
    ASSERT_EQ(righeLavoro().conteggio(), 1);
    EXPECT_EQ(righeLavoro().campo(QStringLiteral("LENRLV")).intero(), 1);
}

// Print asked with no print plugged in: said plainly, the note kept waiting.
TEST_F(LdvDaRecord, StampaNonCollegata)
{
    const Recordset copiata = notaDaCopiare();
    ModuloLDV modulo(contesto);
    modulo.EmissioneStampaLDV = true;
    try {
        modulo.InserisciLdvDaRecord(copiata);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonEseguibile);
    }
    EXPECT_EQ(righeLavoro().conteggio(), 1);
}

// A record lacking a column the copy needs stores nothing.
TEST_F(LdvDaRecord, ColonnaMancante)
{
    notaDaCopiare();
    Recordset parziale = conn->interroga(QStringLiteral("SELECT LEFILI, LENRLV, LEANLV, LECODI FROM letve00f"));
    ModuloLDV modulo(contesto);
    const qint64 note = quanteNote();
    try {
        modulo.InserisciLdvDaRecord(parziale);
        FAIL() << "registrata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ElementoNonTrovato);
    }
    EXPECT_EQ(quanteNote(), note);
    EXPECT_EQ(contatori().ultimoNumLdv, 0);
}

} // namespace

} // namespace spedizioni
