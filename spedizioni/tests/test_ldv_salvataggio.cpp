#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"

#include <QFile>
#include <chrono>
#include <map>
#include <thread>

namespace spedizioni {

namespace {

// Lets the server finish closing what it was told to close.
void attendiChiusura()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class SalvataggioLdvDb : public ProvaLdv
{
protected:
    EsitoLdv salva(const NuovaLdv &n)
    {
        SalvataggioLdv s(contesto);
        return s.AssegnaCampiDatabase(n);
    }

    // Saves a note that must be refused; checks nothing was stored and returns the error.
    Errore rifiutata(const NuovaLdv &n)
    {
        const ContatoriLdv prima = contatori();
        const qint64 note = quanteNote();
        try {
            salva(n);
        } catch (const Errore &e) {
            EXPECT_EQ(quanteNote(), note);
            const ContatoriLdv dopo = contatori();
            EXPECT_EQ(dopo.ultimoNumLdv, prima.ultimoNumLdv);
            EXPECT_EQ(dopo.ultimoNumSegnacollo, prima.ultimoNumSegnacollo);
            EXPECT_EQ(dopo.ultimoNumFatPA, prima.ultimoNumFatPA);
            if (tabellaLavoroEsiste()) {
                EXPECT_TRUE(righeLavoro().vuoto());
            }
            return e;
        }
        ADD_FAILURE() << "la nota è stata registrata";
        return Errore(0, {}, {});
    }
};

// The first note of a database is number 1, of the working date's year and branch.
TEST_F(SalvataggioLdvDb, PrimaNotaNumeroUno)
{
    const EsitoLdv e = salva(notaFranco());
    EXPECT_EQ(e.numero, 1);
    EXPECT_EQ(e.anno, 2025);
    EXPECT_EQ(e.filiale, QStringLiteral("01"));
    EXPECT_EQ(e.primoSegnacollo, 1);
    EXPECT_EQ(e.ultimoSegnacollo, 10);
    EXPECT_EQ(e.numeroFatturaImmediata, 0);
    EXPECT_EQ(nota(1, 2025).conteggio(), 1);
    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, 1);
    EXPECT_EQ(c.ultimoNumSegnacollo, 10);
    EXPECT_EQ(c.ultimoNumFatPA, 0);
}

// A workstation whose name has letters outside ASCII stores its notes, its
// work-table row with them.
TEST_F(SalvataggioLdvDb, PostazioneConNomeNonAscii)
{
    Sistema::impostaNomeComputer(QString::fromUtf8("BÜRO-1"));
    EXPECT_EQ(salva(notaFranco()).numero, 1);
    EXPECT_EQ(nota(1, 2025).conteggio(), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT LENRLV FROM %1").arg(::TabellaLavoro::ldv().identificatore()))
                  .intero(),
              1);
}

// Every box reaches its column, converted from what the clerk typed.
TEST_F(SalvataggioLdvDb, ColonneDellaNota)
{
    NuovaLdv n = notaFranco();
    n.codiceCliente = QStringLiteral("  1 ");
    n.dataCons = QStringLiteral("15/03/2025");
    n.capiApp = QStringLiteral("2");
    n.paia = QStringLiteral("6");
    n.pallett = QStringLiteral("2");
    const EsitoLdv e = salva(n);

    auto letta = db->connetti();  // read back on a fresh connection
    const Recordset r = letta->interroga(QStringLiteral("SELECT * FROM letve00f WHERE LENRLV = ?"), {e.numero});
    ASSERT_EQ(r.conteggio(), 1);
    const std::pair<const char *, Valore> attesi[] = {
        {"LEFILI", QStringLiteral("01")},
        {"LENRLV", 1},
        {"LEANLV", 2025},
        {"LECODI", 1},
        {"LEDTLV", Oggi},
        {"LESIGL", QStringLiteral("MROSSI")},
        {"LEDEST", n.destinatario},
        {"LEINDD", n.indDestinatario},
        {"LECAPD", n.capDestinatario},
        {"LELOCD", n.localitaDest},
        {"LEPROD", n.provDest},
        {"LEDFIS", n.pivaDest},
        {"LECDVE", 100},
        {"LEREGI", n.lineaReg},
        {"LELIN1", n.lineaCli},
        {"LELIN2", n.lineaVett},
        {"LENATU", n.naturaMerce},
        {"LESEGD", 1},
        {"LESEGA", 2},
        {"LERIFE", n.rifMitt},
        {"LERIFD", QDate(2025, 3, 8)},
        {"LEPORT", 1},
        {"LECOLL", 10},
        {"LEPESO", dec("1234.5")},
        {"LEVOLU", dec("2.75")},
        {"LEPALL", 2},
        {"LECAAP", 2},
        {"LECADI", 4},
        {"LECNSS", dec("99.9")},
        {"LECMPE", QString()},
        {"LEPAIA", 6},
        {"LEDTCO", QDate(2025, 3, 15)},
        {"LEDESO", n.mittente},
        {"LEINDO", n.indMitt},
        {"LECAPO", n.capMitt},
        {"LELOCO", n.locMitt},
        {"LEPROC", n.provMitt},
        {"LEFISC", n.pivaMitt},
        {"LEIMSP", dec("150.5")},
        {"LENOTE", n.note},
        {"LECDS1", n.ser1},
        {"LEIMS1", dec("5")},
        {"LEVAME", dec("2500")},
        {"LERITI", 0},
        {"LERICO", QString()},
    };
    for (const auto &[colonna, valore] : attesi)
        EXPECT_EQ(r.campo(QLatin1String(colonna)), valore)
            << colonna << ": " << r.campo(QLatin1String(colonna)).testo().toStdString();
}

// The date rule: the note numbered just before, in the same year, must not bear a
// later date. Refused with 514 and nothing written; on or after its date, stored.
TEST_F(SalvataggioLdvDb, RegolaDellaData)
{
    impostaContatori(57, 300, 12);
    notaEsistente(57, 2025, QDate(2025, 3, 10));

    NuovaLdv n = notaFranco();
    n.dataLavoro = QDate(2025, 3, 9);
    const Errore e = rifiutata(n);
    EXPECT_EQ(e.numero(), NumeroErrore::DatoNonValido);
    EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
    EXPECT_EQ(e.descrizione(),
              QStringLiteral("Data lettera di vettura non valida o numero lettera di vettura non consecutivo. "
                             "Controllare la data immessa o l'ultimo numero lettera di vettura nella tabella "
                             "generale"));

    n.dataLavoro = QDate(2025, 3, 10);
    EXPECT_EQ(salva(n).numero, 58);
    n.dataLavoro = QDate(2025, 3, 12);
    EXPECT_EQ(salva(n).numero, 59);
    EXPECT_EQ(contatori().ultimoNumLdv, 59);
}

// Note 57 of the previous year does not count: the first note of a new year
// passes whatever its date, and gets the new year.
TEST_F(SalvataggioLdvDb, AnnoPrecedenteNonConta)
{
    impostaContatori(57, 0, 0);
    notaEsistente(57, 2024, QDate(2025, 12, 31));
    NuovaLdv n = notaFranco();
    n.dataLavoro = QDate(2025, 1, 2);
    const EsitoLdv e = salva(n);
    EXPECT_EQ(e.numero, 58);
    EXPECT_EQ(e.anno, 2025);
    EXPECT_EQ(nota(58, 2025).conteggio(), 1);
}

// A note of another branch with the previous number counts as well, and the
// latest of them decides.
TEST_F(SalvataggioLdvDb, RegolaSuOgniFiliale)
{
    impostaContatori(7, 0, 0);
    notaEsistente(7, 2025, QDate(2025, 3, 1), QStringLiteral("01"));
    notaEsistente(7, 2025, QDate(2025, 3, 20), QStringLiteral("02"));
    EXPECT_EQ(rifiutata(notaFranco()).numero(), NumeroErrore::DatoNonValido);
}

// Labels from the pallets when at least one, else from the packages, halves to
// even; the counter moves to the note's last label.
TEST_F(SalvataggioLdvDb, Segnacolli)
{
    struct Caso {
        const char *pallett;
        const char *colli;
        qint64 primo, ultimo, pallettSalvati, colliSalvati;
    };
    const Caso casi[] = {
        {"3", "10", 101, 103, 3, 10},   {"", "10", 101, 110, 0, 10},   {"0", "10", 101, 110, 0, 10},
        {"2,5", "10", 101, 102, 2, 10}, {"3,5", "10", 101, 104, 4, 10}, {"", "10,5", 101, 110, 0, 10},
        {"", "11,5", 101, 112, 0, 12},
    };
    for (const Caso &c : casi) {
        impostaContatori(contatori().ultimoNumLdv, 100, 0);
        NuovaLdv n = notaFranco();
        n.pallett = QString::fromUtf8(c.pallett);
        n.colli = QString::fromUtf8(c.colli);
        const EsitoLdv e = salva(n);
        EXPECT_EQ(e.primoSegnacollo, c.primo) << c.pallett << " / " << c.colli;
        EXPECT_EQ(e.ultimoSegnacollo, c.ultimo) << c.pallett << " / " << c.colli;
        const Recordset r = nota(e.numero, e.anno);
        EXPECT_EQ(r.campo(QStringLiteral("LESEGD")).intero(), c.primo);
        EXPECT_EQ(r.campo(QStringLiteral("LESEGA")).intero(), c.ultimo);
        EXPECT_EQ(r.campo(QStringLiteral("LEPALL")).intero(), c.pallettSalvati);
        EXPECT_EQ(r.campo(QStringLiteral("LECOLL")).intero(), c.colliSalvati);
        EXPECT_EQ(contatori().ultimoNumSegnacollo, c.ultimo);
    }
}

// Freight collect: taxable as typed, VAT to the cent (150,50 at 22 % is 33,11),
// total to collect 183,61, the next immediate-invoice number dated the working day.
TEST_F(SalvataggioLdvDb, PortoAssegnato)
{
    impostaContatori(0, 0, 40);
    NuovaLdv n = notaFranco();
    n.porto = 2;
    const EsitoLdv e = salva(n);
    EXPECT_EQ(e.numeroFatturaImmediata, 41);
    const Recordset r = nota(e.numero, e.anno);
    EXPECT_EQ(r.campo(QStringLiteral("LEPORT")).intero(), 2);
    EXPECT_EQ(r.campo(QStringLiteral("LETOIM")).decimale(), dec("150.50"));
    EXPECT_EQ(r.campo(QStringLiteral("LETOIV")).decimale(), dec("33.11"));
    EXPECT_EQ(r.campo(QStringLiteral("LEALIQ")).decimale(), dec("22"));
    EXPECT_EQ(r.campo(QStringLiteral("LEIMPA")).decimale(), dec("183.61"));
    EXPECT_EQ(r.campo(QStringLiteral("LENRFT")).intero(), 41);
    EXPECT_EQ(r.campo(QStringLiteral("LEDTFT")).data(), Oggi);
    EXPECT_EQ(contatori().ultimoNumFatPA, 41);
}

// Prepaid and service terms leave the six freight-collect columns at their
// defaults and the immediate-invoice counter alone.
TEST_F(SalvataggioLdvDb, AltriPortiSenzaFattura)
{
    impostaContatori(0, 0, 40);
    for (int porto : {1, 3}) {
        NuovaLdv n = notaFranco();
        n.porto = porto;
        const EsitoLdv e = salva(n);
        EXPECT_EQ(e.numeroFatturaImmediata, 0);
        const Recordset r = nota(e.numero, e.anno);
        for (const char *c : {"LETOIM", "LETOIV", "LEALIQ", "LEIMPA"})
            EXPECT_TRUE(r.campo(QLatin1String(c)).decimale().zero()) << c;
        EXPECT_EQ(r.campo(QStringLiteral("LENRFT")).intero(), 0);
        EXPECT_TRUE(r.campo(QStringLiteral("LEDTFT")).nullo());
    }
    EXPECT_EQ(contatori().ultimoNumFatPA, 40);
}

// Freight collect invoices the typed freight: an empty "Costo" (or blanks) is
// refused naming the box, before any counter moves; a typed 0 is stored as typed.
// Prepaid and service notes with an empty "Costo" store 0.
TEST_F(SalvataggioLdvDb, PortoAssegnatoSenzaCosto)
{
    impostaContatori(5, 50, 40);
    for (const QString &vuoto : {QString(), QStringLiteral("   ")}) {
        NuovaLdv n = notaFranco();
        n.porto = 2;
        n.costo = vuoto;
        const Errore e = rifiutata(n);
        EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
        EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
        EXPECT_EQ(e.testoMessaggio(), QStringLiteral("13 - Il campo \"Costo\" deve contenere l'importo del nolo: il "
                                                     "porto assegnato lo fattura al destinatario."));
    }
    EXPECT_FALSE(tabellaLavoroEsiste());

    NuovaLdv zero = notaFranco();
    zero.porto = 2;
    zero.costo = QStringLiteral("0");
    const EsitoLdv e = salva(zero);
    EXPECT_EQ(e.numeroFatturaImmediata, 41);
    EXPECT_TRUE(nota(e.numero, e.anno).campo(QStringLiteral("LEIMPA")).decimale().zero());

    for (int porto : {1, 3}) {
        NuovaLdv n = notaFranco();
        n.porto = porto;
        n.costo = QString();
        const EsitoLdv f = salva(n);
        EXPECT_TRUE(nota(f.numero, f.anno).campo(QStringLiteral("LEIMSP")).decimale().zero()) << porto;
    }
    EXPECT_EQ(contatori().ultimoNumFatPA, 41);
}

// Freight collect for a client without invoicing terms for the tariff code: a
// message saying so, nothing written.
TEST_F(SalvataggioLdvDb, PortoAssegnatoSenzaCondizioni)
{
    NuovaLdv n = notaFranco();
    n.porto = 2;
    n.codiceCliente = QStringLiteral("2");
    n.codTar = QStringLiteral("SP");
    const Errore e = rifiutata(n);
    EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    EXPECT_EQ(e.descrizione(), QStringLiteral("Il cliente 2 non ha condizioni di fatturazione per la tariffa \"SP\": "
                                              "impossibile calcolare l'IVA del porto assegnato."));
}

// An empty delivery date is stored as no date; the untouched mask counts as empty.
TEST_F(SalvataggioLdvDb, DataConsegnaVuota)
{
    for (const QString &vuota : {QString(), QStringLiteral("__/__/____"), QStringLiteral("//")}) {
        NuovaLdv n = notaFranco();
        n.dataCons = vuota;
        n.pallett = QString();
        const EsitoLdv e = salva(n);
        const Recordset r = nota(e.numero, e.anno);
        EXPECT_TRUE(r.campo(QStringLiteral("LEDTCO")).nullo()) << vuota.toStdString();
        EXPECT_EQ(r.campo(QStringLiteral("LEPALL")).intero(), 0);
    }
}

// The work-table row holds exactly the note's values; the table is created when missing.
TEST_F(SalvataggioLdvDb, RigaDiLavoroIdentica)
{
    EXPECT_FALSE(tabellaLavoroEsiste());
    NuovaLdv n = notaFranco();
    n.porto = 2;
    n.dataCons = QStringLiteral("15/03/2025");
    const EsitoLdv e = salva(n);
    const EsitoLdv f = salva(notaFranco());
    ASSERT_TRUE(tabellaLavoroEsiste());
    const Recordset lavoro = righeLavoro();
    ASSERT_EQ(lavoro.conteggio(), 2);
    EXPECT_TRUE(righeUguali(nota(e.numero, e.anno), 0, lavoro, 0));
    EXPECT_TRUE(righeUguali(nota(f.numero, f.anno), 0, lavoro, 1));
}

// Values that cannot be converted stop the save with a message naming the field.
TEST_F(SalvataggioLdvDb, ValoriNonValidi)
{
    struct Caso {
        void (*guasta)(NuovaLdv &);
        const char *campo;
    };
    const Caso casi[] = {
        {[](NuovaLdv &n) { n.colli = QStringLiteral("dieci"); }, "Colli"},
        {[](NuovaLdv &n) { n.pesoKg = QString(); }, "Peso in Kg"},
        {[](NuovaLdv &n) { n.volume = QStringLiteral("2 m3"); }, "Volume"},
        {[](NuovaLdv &n) { n.pallett = QStringLiteral("tre"); }, "Pallett"},
        {[](NuovaLdv &n) { n.capiApp = QStringLiteral("x"); }, "Capi Appesi"},
        {[](NuovaLdv &n) { n.paia = QStringLiteral("1,2,3"); }, "Paia"},
        {[](NuovaLdv &n) { n.contrassegno = QStringLiteral("€ 10"); }, "Contrassegno"},
        {[](NuovaLdv &n) { n.costo = QStringLiteral("cento"); }, "Costo"},
        {[](NuovaLdv &n) { n.valMerce = QStringLiteral("?"); }, "Valore Merce"},
        // No exponent, no thousands after a lone zero (half a kilo is "0,5").
        {[](NuovaLdv &n) { n.pesoKg = QStringLiteral("1,5e3"); }, "Peso in Kg"},
        {[](NuovaLdv &n) { n.pesoKg = QStringLiteral("0.500"); }, "Peso in Kg"},
        {[](NuovaLdv &n) { n.colli = QStringLiteral("1e1"); }, "Colli"},
        {[](NuovaLdv &n) { n.costo = QStringLiteral("2,5E2"); }, "Costo"},
        {[](NuovaLdv &n) { n.vettore = QStringLiteral("ROSSI"); }, "Vettore"},
        {[](NuovaLdv &n) { n.codiceCliente = QStringLiteral("C1"); }, "Cliente"},
        {[](NuovaLdv &n) { n.dataRifMitt = QStringLiteral("31/02/2025"); }, "Data Rif.mittente"},
        {[](NuovaLdv &n) { n.dataCons = QStringLiteral("15/13/2025"); }, "Data Consegna"},
    };
    for (const Caso &c : casi) {
        NuovaLdv n = notaFranco();
        c.guasta(n);
        const Errore e = rifiutata(n);
        EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente) << c.campo;
        EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Il campo \"%1\" deve contenere").arg(QString::fromUtf8(c.campo))))
            << e.descrizione().toStdString();
    }
    NuovaLdv negativi = notaFranco();
    negativi.colli = QStringLiteral("-3");
    EXPECT_EQ(rifiutata(negativi).descrizione(), QStringLiteral("Il numero di colli non può essere negativo."));
    // Far longer than its column, and than the server takes in one statement:
    // the field's message, not a server that does not answer.
    NuovaLdv enorme = notaFranco();
    enorme.note = QString(20'000'000, u'x');
    EXPECT_EQ(rifiutata(enorme).descrizione(), QStringLiteral("Il testo del campo \"Note\" è troppo lungo: accorciarlo."));
}

// Typed numbers are read into their column's places with one rounding, halves
// to even, as the exact reference says (dati/decimale.py, cases L): packages,
// hanging garments and pairs whole, weight and volume to the gram and litre,
// freight and cash on delivery to the cent. Ties and long decimals mostly.
TEST_F(SalvataggioLdvDb, NumeriDigitatiArrotondatiUnaVolta)
{
    QFile file(DatabaseDiProva::percorsoSorgenti(QStringLiteral("common/tests/dati/decimale.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<int, std::vector<std::pair<QString, Decimale>>> casi;
    for (const QString &riga : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = riga.split(u'|');
        if (c[0] == u"L" && !c[2].isEmpty() && c[3] != u"E13")
            casi[c[1].toInt()].push_back({c[2], Decimale::daUnita(c[3].toLongLong())});
    }
    const std::pair<const char *, Decimale> scritti[] = {
        {"2,5000005", Decimale(3)}, {"3,5", Decimale(4)}, {"2,5", Decimale(2)}, {"1.500", Decimale(1500)}};
    for (const auto &[testo, atteso] : scritti)
        casi[0].insert(casi[0].begin(), {QString::fromLatin1(testo), atteso});
    casi[3].insert(casi[3].begin(), {QStringLiteral("1,2345005"), dec("1.235")});
    ASSERT_GE(casi[0].size(), 50u);
    ASSERT_GE(casi[2].size(), 50u);
    ASSERT_GE(casi[3].size(), 50u);

    const auto uno = [&](int posti, size_t i) { return casi[posti][i % casi[posti].size()]; };
    for (size_t i = 0; i < 50; ++i) {
        NuovaLdv n = notaFranco();
        n.colli = uno(0, i).first;
        n.capiApp = uno(0, i + 1).first;
        n.paia = uno(0, i + 2).first;
        n.pallett = uno(0, i + 3).first;
        n.pesoKg = uno(3, i).first;
        n.volume = uno(3, i + 1).first;
        n.costo = uno(2, i).first;
        n.contrassegno = uno(2, i + 1).first;
        const EsitoLdv e = salva(n);
        const Recordset r = nota(e.numero, e.anno);
        const std::pair<const char *, std::pair<QString, Decimale>> colonne[] = {
            {"LECOLL", uno(0, i)},     {"LECAAP", uno(0, i + 1)}, {"LEPAIA", uno(0, i + 2)},
            {"LEPALL", uno(0, i + 3)}, {"LEPESO", uno(3, i)},     {"LEVOLU", uno(3, i + 1)},
            {"LEIMSP", uno(2, i)},     {"LECNSS", uno(2, i + 1)},
        };
        for (const auto &[colonna, caso] : colonne) {
            const Valore v = r.campo(QLatin1String(colonna));
            const Decimale salvato = v.eIntero() ? Decimale::daIntero(v.intero()) : v.decimale();
            EXPECT_EQ(salvato, caso.second) << colonna << " \"" << caso.first.toStdString() << "\" -> "
                                            << salvato.testo().toStdString();
        }
        // Labels come from the pallets when there are any, read the same way.
        const qint64 pallett = uno(0, i + 3).second.intero();
        EXPECT_EQ(e.ultimoSegnacollo - e.primoSegnacollo + 1, pallett >= 1 ? pallett : uno(0, i).second.intero());
    }
}

// A value the server refuses once the counters have moved (a text too long or a
// number too large for its column) rolls everything back: no row, counters
// unchanged, a message naming the field.
TEST_F(SalvataggioLdvDb, RifiutoDelServerAnnullaTutto)
{
    impostaContatori(5, 50, 3);
    const struct {
        void (*guasta)(NuovaLdv &);
        long numero;
        const char *messaggio;
    } casi[] = {
        {[](NuovaLdv &n) { n.destinatario = QString(81, u'A'); }, 1406,
         "Il testo del campo \"Ragione Sociale destinatario\" è troppo lungo: accorciarlo."},
        {[](NuovaLdv &n) { n.pesoKg = QStringLiteral("1000000000"); }, 1264,
         "Il valore del campo \"Peso in Kg\" è fuori dai limiti ammessi."},
    };
    for (const auto &c : casi) {
        NuovaLdv n = notaFranco();
        n.porto = 2;
        c.guasta(n);
        const Errore e = rifiutata(n);
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_EQ(e.descrizione(), QString::fromUtf8(c.messaggio));
    }
    EXPECT_EQ(salva(notaFranco()).numero, 6);
}

// The server function takes one value for each column a note is stored with, in
// the order RegistrazioneLdv binds them, each typed as its column in letve00f:
// a column widened in the table and not in the function would refuse there what
// the table takes.
TEST_F(SalvataggioLdvDb, ParametriComeLeColonne)
{
    const Recordset parametri = conn->interroga(QStringLiteral(
        "SELECT p.PARAMETER_NAME, p.DTD_IDENTIFIER, c.COLUMN_TYPE FROM information_schema.PARAMETERS p "
        "LEFT JOIN information_schema.COLUMNS c ON c.TABLE_SCHEMA = p.SPECIFIC_SCHEMA AND c.TABLE_NAME = 'letve00f' "
        "AND CONCAT('p', c.COLUMN_NAME) = p.PARAMETER_NAME "
        "WHERE p.SPECIFIC_SCHEMA = DATABASE() AND p.SPECIFIC_NAME = 'RegistraLdv' AND p.ORDINAL_POSITION > 4 "
        "ORDER BY p.ORDINAL_POSITION"));
    QStringList attese = RegistrazioneLdv::colonne();
    attese.removeAll(QStringLiteral("LENRLV"));
    ASSERT_EQ(parametri.conteggio(), int(attese.size()));
    for (qsizetype i = 0; i < attese.size(); ++i) {
        const auto &riga = parametri.riga(int(i));
        EXPECT_EQ(riga.at(0).testo(), u'p' + attese[i]);
        EXPECT_EQ(riga.at(1).testo(), riga.at(2).testo()) << riga.at(0).testo().toStdString();
    }
}

// A failure writing the work table, the last step, leaves no note and unchanged counters.
TEST_F(SalvataggioLdvDb, GuastoTabellaDiLavoro)
{
    impostaContatori(9, 90, 4);
    // A work table missing the note's columns is brought up to date before the
    // save: the failure comes from a constraint refusing every row with a branch
    // (the application account may not make triggers).
    conn->esegui(QStringLiteral("CREATE TABLE PCPROVALDV (LEFILI VARCHAR(2), CONSTRAINT guasto CHECK (LEFILI IS NULL))"));
    NuovaLdv n = notaFranco();
    n.porto = 2;
    try {
        salva(n);
        FAIL() << "registrata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), 4025);
    }
    EXPECT_EQ(quanteNote(), 0);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 0);
    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, 9);
    EXPECT_EQ(c.ultimoNumSegnacollo, 90);
    EXPECT_EQ(c.ultimoNumFatPA, 4);
}

// A number already used (a counter set back by hand) is reported clearly; nothing changes.
TEST_F(SalvataggioLdvDb, NumeroGiaUsato)
{
    notaEsistente(1, 2025, QDate(2025, 3, 1));
    const Errore e = rifiutata(notaFranco());
    EXPECT_EQ(e.numero(), 1062);
    EXPECT_EQ(e.descrizione(), QStringLiteral("La lettera di vettura numero 1 dell'anno 2025 (filiale 01) esiste già. "
                                              "Controllare l'ultimo numero lettera di vettura nella tabella generale"));
}

// Without the settings row there is nothing to number from.
TEST_F(SalvataggioLdvDb, SenzaTabellaGenerale)
{
    conn->esegui(QStringLiteral("DELETE FROM ekolvexfzn_tabge00f"));
    try {
        salva(notaFranco());
        FAIL() << "registrata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Manca la riga della tabella generale")));
    }
    EXPECT_EQ(quanteNote(), 0);
}

// One service object stores note after note on its own connection.
TEST_F(SalvataggioLdvDb, NoteInSequenza)
{
    SalvataggioLdv s(contesto);
    for (qint64 atteso = 1; atteso <= 5; ++atteso) {
        const EsitoLdv e = s.AssegnaCampiDatabase(notaFranco());
        EXPECT_EQ(e.numero, atteso);
        EXPECT_EQ(e.primoSegnacollo, (atteso - 1) * 10 + 1);
        EXPECT_EQ(e.ultimoSegnacollo, atteso * 10);
    }
    EXPECT_EQ(righeLavoro().conteggio(), 5);
    EXPECT_EQ(s.ripetizioni(), 0);
}

// A connection the server dropped is opened again by the save that finds it
// gone, which then goes on: nothing is lost and nothing is stored twice.
TEST_F(SalvataggioLdvDb, ConnessioneCaduta)
{
    auto taglia = [this] {
        const Recordset altre = conn->interroga(QStringLiteral(
            "SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() AND ID <> CONNECTION_ID()"));
        for (const auto &riga : altre.righe())
            conn->esegui(QStringLiteral("KILL CONNECTION %1").arg(riga.front().intero()));
        attendiChiusura();
    };
    SalvataggioLdv s(contesto);
    EXPECT_EQ(s.AssegnaCampiDatabase(notaFranco()).numero, 1);
    for (qint64 atteso = 2; atteso <= 3; ++atteso) {
        taglia();
        EXPECT_EQ(s.AssegnaCampiDatabase(notaFranco()).numero, atteso);
    }
    EXPECT_EQ(contatori().ultimoNumLdv, 3);
    EXPECT_EQ(quanteNote(), 3);
}

} // namespace

} // namespace spedizioni
