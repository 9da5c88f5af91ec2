#include "importo_prove.h"

#include "importo/TabellaFattura.h"

#include "RegistroErrori.h"
#include "StringaConnessione.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString NessunMovimento = QStringLiteral("Non ci sono movimenti da fatturare, controllare il periodo selezionato.");

std::string t(const Decimale &d) { return d.testo(2).toStdString(); }

// The worked examples of the demo tariffs, through the properties of a `Dati` run.
TEST_F(ImportoDb, DatiEsempiDellaTariffa)
{
    const struct {
        const char *nome;
        QString linea, peso, volume, tariffa;
        qint64 pesoTassato;
        const char *costo;
        const char *diritto;
    } casi[] = {
        {"50 kg fascia fissa", "001", "50", "0", "", 50, "10.00", "2.50"},
        {"150 kg al quintale", "001", "150", "0", "", 150, "18.00", "2.50"},
        {"5000 kg fascia aperta", "001", "5000", "0", "", 5000, "450.00", "2.50"},
        {"peso con la virgola, metà pari", "001", "150,5", "0", "", 150, "18.00", "2.50"},
        {"volume con la virgola", "001", "40", "0,8", "", 200, "24.00", "2.50"},
        // Read as the note's column keeps it, 0,802 m³: 200,5 kg, halves to even.
        {"volume letto come la colonna", "001", "40", "0,8025", "", 200, "24.00", "2.50"},
        {"passo di fascia 50", "002", "223", "0", "", 250, "40.00", "2.50"},
        {"tabella personalizzata", "001", "80", "0", "SP", 80, "8.00", "0.00"},
    };
    for (const auto &c : casi) {
        auto m = make_motore(QStringLiteral("1"), c.linea, c.peso, c.volume, QStringLiteral("0"), QString(), c.tariffa);
        m->GeneraImporto(cImportoFattura::Dati);
        Recordset r = righeFat();
        ASSERT_EQ(r.conteggio(), 1) << c.nome;
        EXPECT_EQ(r[QStringLiteral("PesoTassato")].intero(), c.pesoTassato) << c.nome;
        const ValoriImporto v = m->OttieniValore();
        EXPECT_EQ(t(v.costo), c.costo) << c.nome;
        EXPECT_EQ(t(v.diritto), c.diritto) << c.nome;
        EXPECT_TRUE(v.servizi.zero() && v.provvigioni.zero() && v.altriCosti.zero()) << c.nome;
    }
}

// A `Dati` row: fixed values for the note fields, the terms' columns, the client's
// own charge, no commissions.
TEST_F(ImportoDb, DatiRigaDelLavoro)
{
    auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("50"), QStringLiteral("0,12"),
                         QStringLiteral("0"), QStringLiteral("CON"));
    m->GeneraImporto(cImportoFattura::Dati);
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("NumeroLdv")].testo(), QStringLiteral("1"));
    EXPECT_EQ(r[QStringLiteral("DataLdv")].data(), Oggi);
    EXPECT_EQ(r[QStringLiteral("DataRifMitt")].data(), Oggi);
    EXPECT_EQ(r[QStringLiteral("CodiceCliente")].intero(), 1);
    for (const char *vuoto : {"Destinatario", "Destinazione", "ProvDest", "Mittente", "RifMitt", "Note"})
        EXPECT_EQ(r[QLatin1String(vuoto)].testo(), QString()) << vuoto;
    EXPECT_EQ(r[QStringLiteral("Colli")].intero(), 2);
    EXPECT_EQ(r[QStringLiteral("Peso")].intero(), 50);
    EXPECT_EQ(r[QStringLiteral("Volume")].decimale(), D("0.12"));
    EXPECT_EQ(r[QStringLiteral("PesoTassato")].intero(), 50);
    EXPECT_EQ(r[QStringLiteral("CostoSped")].decimale(), D("10"));
    EXPECT_EQ(r[QStringLiteral("DirittoFisso")].decimale(), D("2.5"));
    EXPECT_EQ(r[QStringLiteral("CodPagamento")].testo(), QStringLiteral("RD"));
    EXPECT_EQ(r[QStringLiteral("TZPagina")].intero(), 1);
    EXPECT_EQ(r[QStringLiteral("Porto")].testo(), QStringLiteral("1"));
    EXPECT_EQ(r[QStringLiteral("AliqIVA")].decimale(), D("22"));
    // (10 + 3.50 + 2.50) × 22 %
    EXPECT_EQ(r[QStringLiteral("TotIva")].decimale(), D("3.52"));
    EXPECT_EQ(r[QStringLiteral("CodServ")].testo(), QStringLiteral("CON"));
    EXPECT_EQ(r[QStringLiteral("ImpServ")].decimale(), D("3.5"));
    EXPECT_TRUE(r[QStringLiteral("ProvvAss")].decimale().zero());
    EXPECT_TRUE(r[QStringLiteral("ProvvPortoAss")].decimale().zero());
    EXPECT_EQ(r[QStringLiteral("Varie")].decimale(), D("3.5"));

    const ValoriImporto v = m->OttieniValore();
    EXPECT_EQ(v.servizi, D("3.5"));
    EXPECT_TRUE(v.provvigioni.zero());
    EXPECT_EQ(v.altriCosti, v.servizi);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v[i], (std::array{v.costo, v.diritto, v.servizi, v.provvigioni, v.altriCosti})[size_t(i)]);
}

// In a `Dati` run the VAT base is freight + the row's charge + the fixed fee; a fee
// of 0 leaves DirittoFisso empty and the payment code "000" keeps the default.
TEST_F(ImportoDb, DatiIva)
{
    make_cliente(50, {.dirittoFisso = "2", .iva = "22", .codicePagamento = "000"});
    make_tariffa(50, QStringLiteral("009"), 1, 0, {{99999, "1"}});
    make_spesa(QStringLiteral("DIE"), "10", QStringLiteral("Consegna"));
    auto m = make_motore(QStringLiteral("50"), QStringLiteral("009"), QStringLiteral("30"), QStringLiteral("0"),
                         QStringLiteral("100"), QStringLiteral("DIE"));
    m->GeneraImporto(cImportoFattura::Dati);
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("TotIva")].decimale(), D("24.64"));
    EXPECT_EQ(r[QStringLiteral("CodPagamento")].testo(), QStringLiteral("000"));
    EXPECT_EQ(r[QStringLiteral("DirittoFisso")].decimale(), D("2"));

    make_cliente(51, {.dirittoFisso = "0", .codicePagamento = "B30"});
    make_tariffa(51, QStringLiteral("009"), 1, 0, {{99999, "1"}});
    auto senzaDiritto = make_motore(QStringLiteral("51"), QStringLiteral("009"), QStringLiteral("30"));
    senzaDiritto->GeneraImporto(cImportoFattura::Dati);
    r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_TRUE(r[QStringLiteral("DirittoFisso")].nullo());
    EXPECT_EQ(r[QStringLiteral("CodPagamento")].testo(), QStringLiteral("B30"));
}

// A client without invoicing terms for the tariff code and line: error 0x800403E8
// with its message, and nothing to read afterwards.
TEST_F(ImportoDb, NessunaCondizioneDiFatturazione)
{
    const struct {
        QString cliente, linea, tariffa;
    } casi[] = {
        {"99", "001", ""}, {"1", "003", ""}, {"1", "001", "ZZ"}, {"abc", "001", ""},
        // Typed text is a value, never part of the statement.
        {"1", "001' OR '1'='1", ""}, {"1 OR 1=1", "001", ""}, {"1", "001", "' OR ''='"},
    };
    for (const auto &c : casi) {
        auto m = make_motore(c.cliente, c.linea, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"),
                             QString(), c.tariffa);
        QString descrizione;
        EXPECT_EQ(erroreDi([&] { m->GeneraImporto(cImportoFattura::Dati); }, &descrizione),
                  cImportoFattura::ErroreNessunMovimento);
        EXPECT_EQ(descrizione, NessunMovimento);
        EXPECT_EQ(cImportoFattura::ErroreNessunMovimento, -2147220504L);
        EXPECT_NE(erroreDi([&] { m->OttieniValore(); }), 0) << c.cliente.toStdString();
    }
}

// Only the text "0" prices from the tariff; any other text is an imposed freight,
// a number or not; a freight of 0 removes the row.
TEST_F(ImportoDb, FreightImposto)
{
    const struct {
        QString impSpediz;
        int righe;
        const char *costo;
        qint64 pesoTassato;
    } casi[] = {
        {"0", 1, "10.00", 50}, {"0,00", 0, "0.00", 0}, {"abc", 0, "0.00", 0}, {"25,50", 1, "25.50", 47},
        {"1.234,5", 1, "1234.50", 47},
    };
    for (const auto &c : casi) {
        auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"),
                             c.impSpediz == u"0" ? QStringLiteral("50") : QStringLiteral("46,7"), QStringLiteral("0"),
                             c.impSpediz);
        m->GeneraImporto(cImportoFattura::Dati);
        Recordset r = righeFat();
        ASSERT_EQ(r.conteggio(), c.righe) << c.impSpediz.toStdString();
        if (c.righe) {
            EXPECT_EQ(r[QStringLiteral("PesoTassato")].intero(), c.pesoTassato);
        }
        const ValoriImporto v = m->OttieniValore();
        EXPECT_EQ(t(v.costo), c.costo) << c.impSpediz.toStdString();
        if (c.righe == 0) {
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(v[i].zero()) << c.impSpediz.toStdString() << " " << i;
        }
    }
}

// Two pages of one tariff: the page that holds no band for the weight is removed,
// the next page starts above the last limit of the page before it.
TEST_F(ImportoDb, DuePagine)
{
    make_cliente(60, {});
    make_tariffa(60, QStringLiteral("010"), 1, 0, {{500, "5"}}, QStringLiteral("01"), QString(), Fascia{1000, "20"});
    make_tariffa(60, QStringLiteral("010"), 2, 0, {{1500, "30"}, {99999, "2"}});
    const struct {
        const char *peso;
        int pagina;
        const char *costo;
    } casi[] = {{"1200", 2, "30.00"}, {"1000", 1, "200.00"}, {"1001", 2, "30.00"}, {"2000", 2, "40.00"}};
    for (const auto &c : casi) {
        auto m = make_motore(QStringLiteral("60"), QStringLiteral("010"), QString::fromLatin1(c.peso));
        m->GeneraImporto(cImportoFattura::Dati);
        Recordset r = righeFat();
        ASSERT_EQ(r.conteggio(), 1) << c.peso;
        EXPECT_EQ(r[QStringLiteral("TZPagina")].intero(), c.pagina) << c.peso;
        EXPECT_EQ(t(m->OttieniValore().costo), c.costo) << c.peso;
    }
}

// An imposed freight on a tariff of two pages (two source rows) counts once per
// note, with its fee, VAT and commission; a note priced by the tariff keeps its page.
TEST_F(ImportoDb, FreightImpostoDuePagine)
{
    make_cliente(62, {.dirittoFisso = "1", .provvContrassegno = "2", .minContrassegno = "3"});
    make_tariffa(62, QStringLiteral("012"), 1, 0, {{500, "5"}}, QStringLiteral("01"), QString(), Fascia{1000, "20"});
    make_tariffa(62, QStringLiteral("012"), 2, 0, {{1500, "30"}, {99999, "2"}});

    auto dati = make_motore(QStringLiteral("62"), QStringLiteral("012"), QStringLiteral("1200"), QStringLiteral("0"),
                            QStringLiteral("80"));
    dati->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(righeFat().conteggio(), 1);
    ValoriImporto v = dati->OttieniValore();
    EXPECT_EQ(v.costo, D("80"));
    EXPECT_EQ(v.diritto, D("1"));

    const struct {
        int numero;
        const char *imposto;
        const char *costo;
        const char *iva;
    } casi[] = {{40, "80", "80", "17.82"}, {41, "0", "30", "6.82"}};
    for (const auto &c : casi) {
        make_nota({.numero = c.numero, .cliente = 62, .linea = "012", .peso = "1200", .imposto = c.imposto});
        cImportoFattura m(contesto);
        const auto [sql, parametri] = cImportoFattura::SelezioneNota(c.numero, 2024);
        m.setStringaSQL(sql, parametri);
        m.GeneraImporto(cImportoFattura::strSql);
        Recordset r = righeFat();
        ASSERT_EQ(r.conteggio(), 1) << c.numero;
        EXPECT_EQ(r[QStringLiteral("TotIva")].decimale(), D(c.iva)) << c.numero;
        v = m.OttieniValore();
        EXPECT_EQ(v.costo, D(c.costo)) << c.numero;
        EXPECT_EQ(v.diritto, D("1")) << c.numero;
        EXPECT_EQ(v.provvigioni, D("3")) << c.numero;
    }
}

// Tariff rows of two branches that both price the weight are both summed.
TEST_F(ImportoDb, DueFiliali)
{
    make_cliente(61, {.dirittoFisso = "1"});
    make_tariffa(61, QStringLiteral("011"), 1, 5, {{100, "10"}}, QStringLiteral("01"));
    make_tariffa(61, QStringLiteral("011"), 1, 5, {{100, "12"}}, QStringLiteral("02"));
    auto m = make_motore(QStringLiteral("61"), QStringLiteral("011"), QStringLiteral("80"));
    m->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(righeFat().conteggio(), 2);
    const ValoriImporto v = m->OttieniValore();
    EXPECT_EQ(v.costo, D("22"));
    EXPECT_EQ(v.diritto, D("2"));
}

// OttieniValore empties the table: a second call reads five zeros, and the table stays.
TEST_F(ImportoDb, OttieniValoreDueVolte)
{
    auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("150"));
    m->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(m->OttieniValore().costo, D("18"));
    const ValoriImporto seconda = m->OttieniValore();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(seconda[i].zero()) << i;
    EXPECT_TRUE(esisteFat());
    EXPECT_EQ(righeFat().conteggio(), 0);
}

// Before any run there is nothing to read.
TEST_F(ImportoDb, OttieniValorePrimaDelCalcolo)
{
    cImportoFattura m(contesto);
    QString descrizione;
    EXPECT_EQ(erroreDi([&] { m.OttieniValore(); }, &descrizione), cImportoFattura::ErroreInterno);
    EXPECT_FALSE(descrizione.isEmpty());
}

// Properties give back what was set; modes other than 1 run the `Dati` computation;
// a second run on the same instance prices the same shipment again.
TEST_F(ImportoDb, ProprietaEModi)
{
    cImportoFattura m(contesto);
    m.setNrLDV(QStringLiteral("123"));
    m.setAnnoLdv(QStringLiteral("2024"));
    EXPECT_EQ(m.NrLDV(), QStringLiteral("123"));
    EXPECT_EQ(m.AnnoLdv(), QStringLiteral("2024"));
    EXPECT_EQ(m.property("AnnoLdv").toString(), QStringLiteral("2024"));
    m.setProperty("Peso", QStringLiteral("150"));
    EXPECT_EQ(m.Peso(), QStringLiteral("150"));
    m.setCodiceCliente(QStringLiteral("1"));
    m.setLinea(QStringLiteral("001"));
    m.setVolume(QStringLiteral("0"));
    m.setColli(QStringLiteral("1"));
    m.setImpSpediz(QStringLiteral("0"));
    for (int modo : {0, 2, 3, 0}) {
        m.GeneraImporto(modo);
        EXPECT_EQ(m.modo(), modo);
        EXPECT_EQ(m.OttieniValore().costo, D("18")) << modo;
    }
}

// The engine's own conversions.
TEST(ImportoFunzioni, NumeroAmericanoEPesoTassato)
{
    const std::pair<const char *, const char *> numeri[] = {
        {"12,50", "12.50"}, {"1,2,3", "1.2,3"}, {"7", "7"}, {"", ""}, {"1.234,5", "1.234.5"}};
    for (auto [ingresso, atteso] : numeri)
        EXPECT_EQ(cImportoFattura::NumeroAmericano(QString::fromLatin1(ingresso)), QString::fromLatin1(atteso));
    EXPECT_EQ(cImportoFattura::PesoTassato(6, 5), 10);
    EXPECT_EQ(cImportoFattura::PesoTassato(0, 0), 0);
}

// A client's own charge wins while the client exists; otherwise the general value;
// kinds compared exactly.
TEST_F(ImportoDb, SpeseVarie)
{
    make_cliente(70, {});
    make_spesa_cliente(70, QStringLiteral("SCA"), "4", QStringLiteral("Consegna"));
    make_spesa_cliente(999, QStringLiteral("CON"), "1", QStringLiteral("Consegna"));  // no such client
    make_spesa(QStringLiteral("MIN"), "5", QStringLiteral("consegna"));
    const struct {
        QString cliente, codice;
        const char *nolo;
        qint64 peso;
        const char *atteso;
    } casi[] = {
        {"1", "CON", "100", 100, "3.5"},     {"2", "CON", "100", 100, "5"},   {"1", "XYZ", "100", 100, "0"},
        {"1", "SCA", "100", 250, "5"},       {"70", "SCA", "100", 250, "4"},  {"1", "ASS", "85.50", 0, "1.2825"},
        {"999", "CON", "100", 0, "5"},       {"1", "MIN", "100", 0, "0"},     {"abc", "CON", "100", 0, "5"},
        {"1", "", "100", 0, "0"},       {"1", "CON' OR '1'='1", "100", 0, "0"},
    };
    cImportoFattura m(contesto);
    for (const auto &c : casi)
        EXPECT_EQ(m.SpeseVarie(c.cliente, c.codice, D(c.nolo), c.peso), D(c.atteso))
            << c.cliente.toStdString() << " " << c.codice.toStdString();
}

// The `strSql` run over one stored note with its terms and tariff: both commissions
// go into the other costs, the cash-on-delivery one also into `provvigioni`.
TEST_F(ImportoDb, StringaSqlNota)
{
    make_nota({.numero = 10, .peso = "150", .spesa = "CON", .contrassegno = "1000", .importoNota = "200"});
    cImportoFattura m(contesto);
    const auto [sql, parametri] = cImportoFattura::SelezioneNota(10, 2024);
    m.setStringaSQL(sql, parametri);
    m.GeneraImporto(cImportoFattura::strSql);

    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("NumeroLdv")].testo(), QStringLiteral("10"));
    EXPECT_EQ(r[QStringLiteral("DataLdv")].data(), QDate(2024, 3, 1));
    EXPECT_EQ(r[QStringLiteral("Destinatario")].testo(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(r[QStringLiteral("Destinazione")].testo(), QStringLiteral("ROMA"));
    EXPECT_EQ(r[QStringLiteral("ProvDest")].testo(), QStringLiteral("RM"));
    EXPECT_EQ(r[QStringLiteral("Mittente")].testo(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(r[QStringLiteral("RifMitt")].testo(), QStringLiteral("DDT 7"));
    EXPECT_EQ(r[QStringLiteral("Porto")].testo(), QStringLiteral("2"));
    EXPECT_EQ(r[QStringLiteral("Note")].testo(), QStringLiteral("FRAGILE"));
    EXPECT_EQ(r[QStringLiteral("CodServ")].testo(), QStringLiteral("CON"));
    EXPECT_EQ(r[QStringLiteral("ProvvAss")].decimale(), D("20"));       // 2 % of 1000
    EXPECT_EQ(r[QStringLiteral("ProvvPortoAss")].decimale(), D("6"));   // 3 % of 200
    // (18 + 3.50 + 2.50) × 22 %
    EXPECT_EQ(r[QStringLiteral("TotIva")].decimale(), D("5.28"));

    const ValoriImporto v = m.OttieniValore();
    EXPECT_EQ(v.costo, D("18"));
    EXPECT_EQ(v.diritto, D("2.5"));
    EXPECT_EQ(v.servizi, D("3.5"));
    EXPECT_EQ(v.provvigioni, D("20"));
    EXPECT_EQ(v.altriCosti, D("29.5"));
    EXPECT_EQ(v.totale(), D("50"));
}

// The freight dialog's selection: the note of that number and year in every
// branch, never one of another year.
TEST_F(ImportoDb, SelezioneNotaOgniFiliale)
{
    make_nota({.numero = 61, .peso = "150"});
    make_nota({.numero = 61, .peso = "50", .filiale = QStringLiteral("02")});
    make_nota({.numero = 61, .peso = "5000", .data = QDate(2023, 3, 1)});
    cImportoFattura m(contesto);
    const auto [sql, parametri] = cImportoFattura::SelezioneNota(61, 2024);
    m.setStringaSQL(sql, parametri);
    m.GeneraImporto(cImportoFattura::strSql);
    // Each row carries its note's branch and year, the key of the write-back.
    Recordset r = conn->interroga(QStringLiteral("SELECT FilialeLdv, AnnoLdv, CostoSped FROM %1 ORDER BY FilialeLdv")
                                      .arg(TabellaFat));
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, QStringLiteral("FilialeLdv")).testo(), QStringLiteral("01"));
    EXPECT_EQ(r.valore(1, QStringLiteral("FilialeLdv")).testo(), QStringLiteral("02"));
    EXPECT_EQ(r.valore(0, QStringLiteral("AnnoLdv")).intero(), 2024);
    EXPECT_EQ(r.valore(1, QStringLiteral("AnnoLdv")).intero(), 2024);
    EXPECT_EQ(m.OttieniValore().costo, D("28"));  // 18 + 10
}

// Commission bounds in a `strSql` run: the minimum also without cash on delivery.
TEST_F(ImportoDb, StringaSqlProvvigioni)
{
    const struct {
        const char *contrassegno, *importo;
        const char *massimo;
        const char *provvAss, *provvPorto;
    } casi[] = {
        {"1000", "0", "15", "15", "3"},
        {"1000", "0", "0", "20", "3"},
        {"0", "0", "15", "5", "3"},
        {"0", "5000", "15", "5", "30"},
    };
    int numero = 20;
    for (const auto &c : casi) {
        make_cliente(80, {.provvContrassegno = "2", .minContrassegno = "5", .maxContrassegno = c.massimo,
                          .provvPorto = "3", .minPorto = "3", .maxPorto = "30"});
        make_tariffa(80, QStringLiteral("001"), 1, 0, {{99999, "10"}});
        make_nota({.numero = numero, .cliente = 80, .peso = "100", .contrassegno = c.contrassegno,
                   .importoNota = c.importo});
        cImportoFattura m(contesto);
        const auto [sql, parametri] = cImportoFattura::SelezioneNota(numero++, 2024);
        m.setStringaSQL(sql, parametri);
        m.GeneraImporto(cImportoFattura::strSql);
        Recordset r = righeFat();
        ASSERT_EQ(r.conteggio(), 1);
        EXPECT_EQ(r[QStringLiteral("ProvvAss")].decimale(), D(c.provvAss)) << c.contrassegno << " " << c.massimo;
        EXPECT_EQ(r[QStringLiteral("ProvvPortoAss")].decimale(), D(c.provvPorto)) << c.importo;
        m.OttieniValore();
    }
}

// A per-quintal service: ImpServ on the taxable weight, the VAT on the actual weight.
TEST_F(ImportoDb, StringaSqlServizioAlQuintale)
{
    make_nota({.numero = 11, .peso = "123", .spesa = "SCA"});
    cImportoFattura m(contesto);
    const auto [sql, parametri] = cImportoFattura::SelezioneNota(11, 2024);
    m.setStringaSQL(sql, parametri);
    m.GeneraImporto(cImportoFattura::strSql);
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("PesoTassato")].intero(), 130);
    EXPECT_EQ(r[QStringLiteral("CostoSped")].decimale(), D("15.6"));
    EXPECT_EQ(r[QStringLiteral("ImpServ")].decimale(), D("2.6"));
    // (15.60 + 1.23 × 2.00 + 2.50) × 22 % = 4.5232
    EXPECT_EQ(r[QStringLiteral("TotIva")].decimale(), D("4.52"));
}

// A stored freight is taken as it is, with the note's weight as taxable weight.
TEST_F(ImportoDb, StringaSqlFreightImposto)
{
    make_nota({.numero = 12, .peso = "46.5", .imposto = "80"});
    cImportoFattura m(contesto);
    const auto [sql, parametri] = cImportoFattura::SelezioneNota(12, 2024);
    m.setStringaSQL(sql, parametri);
    m.GeneraImporto(cImportoFattura::strSql);
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("PesoTassato")].intero(), 46);
    EXPECT_EQ(r[QStringLiteral("CostoSped")].decimale(), D("80"));
}

// The continuation-page lower bound belongs to one note: it does not pass to the
// next note of a run, nor to the next run of the same instance.
TEST_F(ImportoDb, LimiteDiPaginaPerNota)
{
    make_cliente(90, {});
    make_tariffa(90, QStringLiteral("021"), 1, 0, {{500, "5"}}, QStringLiteral("01"), QString(), Fascia{1000, "20"});
    make_tariffa(90, QStringLiteral("022"), 2, 0, {{1500, "30"}});
    make_nota({.numero = 30, .cliente = 90, .linea = "021", .peso = "1200", .data = QDate(2024, 3, 1)});
    make_nota({.numero = 31, .cliente = 90, .linea = "022", .peso = "500", .data = QDate(2024, 3, 2)});

    cImportoFattura m(contesto);
    m.setStringaSQL(QStringLiteral("SELECT * FROM letve00f l "
                                   "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE "
                                   "AND f.FALCOD = 'C' "
                                   "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE AND z.TZTIPF = 'C' "
                                   "AND z.TZZONA = l.LELIN1 WHERE l.LECODI = ? ORDER BY l.LEDTLV, z.TZPAGI"),
                    {90});
    m.GeneraImporto(cImportoFattura::strSql);
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("NumeroLdv")].testo(), QStringLiteral("31"));
    EXPECT_EQ(m.OttieniValore().costo, D("30"));

    auto dati = make_motore(QStringLiteral("90"), QStringLiteral("021"), QStringLiteral("1200"));
    EXPECT_EQ(erroreDi([&] { dati->GeneraImporto(cImportoFattura::Dati); }), 0);
    EXPECT_TRUE(dati->OttieniValore().costo.zero());
    dati->setLinea(QStringLiteral("022"));
    dati->setPeso(QStringLiteral("500"));
    dati->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(dati->OttieniValore().costo, D("30"));
}

// The work table is emptied, not dropped, when it exists, and created when missing.
TEST_F(ImportoDb, TabellaDiLavoroSvuotata)
{
    TabellaFattura::Tabella().prepara(*conn);
    conn->esegui(QStringLiteral("ALTER TABLE %1 COMMENT = 'fatturazione in corso'").arg(TabellaFat));
    conn->esegui(QStringLiteral("INSERT INTO %1 (NumeroLdv, NumFat, AliqIVA, TotIva, ImpServ, CostoSped) "
                                "VALUES ('777', 5, 22, 0, 0, 99)")
                     .arg(TabellaFat));
    auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("150"));
    m->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT table_comment FROM information_schema.tables "
                                           "WHERE table_schema = DATABASE() AND table_name = ?"),
                            {TabellaFat})
                  .testo(),
              QStringLiteral("fatturazione in corso"));
    Recordset r = righeFat();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("NumeroLdv")].testo(), QStringLiteral("1"));

    conn->esegui(QStringLiteral("DROP TABLE %1").arg(TabellaFat));
    m->GeneraImporto(cImportoFattura::Dati);
    EXPECT_TRUE(esisteFat());
    EXPECT_EQ(m->OttieniValore().costo, D("18"));
}

// The table follows its model: created as the model declares it (nothing for a
// second preparation to change), a column the model gains appears in a
// workstation's existing table with its rows kept, and a table made by an older
// layout (a column missing, a narrower text) is brought up to the model by the
// next run.
TEST_F(ImportoDb, TabellaDiLavoroAlModello)
{
    const QString tipi = QStringLiteral("SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT "
                                        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                        "AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION");
    conn->esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(TabellaFat));
    TabellaFattura::Tabella().prepara(*conn);
    const Recordset creata = conn->interroga(tipi, {TabellaFat});
    const QList<TabellaLavoro::Colonna> &modello = TabellaFattura::Modello();
    ASSERT_EQ(creata.conteggio(), modello.size());
    for (int i = 0; i < modello.size(); ++i) {
        const TabellaLavoro::Colonna &c = modello[i];
        EXPECT_EQ(creata.valore(i, QStringLiteral("COLUMN_NAME")).testo(), c.nome);
        EXPECT_EQ(creata.valore(i, QStringLiteral("COLUMN_TYPE")).testo(), c.tipo) << c.nome.toStdString();
        EXPECT_EQ(creata.valore(i, QStringLiteral("IS_NULLABLE")).testo() == u"YES", c.nullabile) << c.nome.toStdString();
        if (!c.predefinito.isEmpty()) {
            EXPECT_EQ(creata.valore(i, QStringLiteral("COLUMN_DEFAULT")).testo(), c.predefinito) << c.nome.toStdString();
        }
    }

    conn->esegui(QStringLiteral("INSERT INTO %1 (NumeroLdv, AliqIVA, TotIva, ImpServ, CostoSped) "
                                "VALUES ('1', 22, 0, 0, 10), ('2', 22, 0, 0, 20)")
                     .arg(TabellaFat));
    QList<TabellaLavoro::Colonna> conNuova = modello;
    conNuova.append({QStringLiteral("NrBordero"), QStringLiteral("int(11)"), false, QStringLiteral("0")});
    conNuova[24].tipo = QStringLiteral("varchar(800)");  // Note
    TabellaLavoro(QStringLiteral("Fat"), conNuova).prepara(*conn);
    const Recordset dopo = conn->interroga(tipi, {TabellaFat});
    ASSERT_EQ(dopo.conteggio(), modello.size() + 1);
    EXPECT_EQ(dopo.valore(modello.size(), QStringLiteral("COLUMN_NAME")).testo(), QStringLiteral("NrBordero"));
    EXPECT_EQ(dopo.valore(24, QStringLiteral("COLUMN_TYPE")).testo(), QStringLiteral("varchar(800)"));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT SUM(CostoSped) FROM %1 WHERE `NrBordero` = 0").arg(TabellaFat))
                  .decimale(),
              D("30"));

    // The write-back's index: made with the table, and added (rows kept) to a
    // table made before the note's branch and year were in the model.
    const QString indice = QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) "
                                          "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                          "AND TABLE_NAME = ? AND INDEX_NAME = 'idx_fat_ldv'");
    EXPECT_EQ(conn->scalare(indice, {TabellaFat}).testo(), QStringLiteral("FilialeLdv,NumeroLdv,AnnoLdv"));
    conn->esegui(QStringLiteral("ALTER TABLE %1 DROP INDEX idx_fat_ldv, DROP COLUMN FilialeLdv, DROP COLUMN AnnoLdv")
                     .arg(TabellaFat));
    TabellaFattura::Tabella().prepara(*conn);
    EXPECT_EQ(conn->scalare(indice, {TabellaFat}).testo(), QStringLiteral("FilialeLdv,NumeroLdv,AnnoLdv"));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialeLdv IS NULL").arg(TabellaFat)).intero(),
              2);

    // A table of an older layout: the next run brings it to the model.
    conn->esegui(QStringLiteral("ALTER TABLE %1 DROP COLUMN CostoF, MODIFY Destinatario VARCHAR(20) NULL")
                     .arg(TabellaFat));
    auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("150"));
    m->GeneraImporto(cImportoFattura::Dati);
    const Recordset riparata = conn->interroga(tipi, {TabellaFat});
    QStringList nomi;
    for (int i = 0; i < riparata.conteggio(); ++i)
        nomi << riparata.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_TRUE(nomi.contains(QStringLiteral("CostoF")));
    EXPECT_EQ(riparata.valore(nomi.indexOf(QStringLiteral("Destinatario")), QStringLiteral("COLUMN_TYPE")).testo(),
              QStringLiteral("varchar(100)"));
    EXPECT_EQ(m->OttieniValore().costo, D("18"));
    conn->esegui(QStringLiteral("DROP TABLE %1").arg(TabellaFat));
}

// A connection lost between calls costs one failed call, not the instance.
TEST_F(ImportoDb, ConnessionePersa)
{
    auto m = make_motore(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("150"));
    m->GeneraImporto(cImportoFattura::Dati);
    const Recordset altre = conn->interroga(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST "
                                                           "WHERE DB = DATABASE() AND ID <> CONNECTION_ID()"));
    ASSERT_EQ(altre.conteggio(), 1);
    conn->esegui(QStringLiteral("KILL CONNECTION %1").arg(altre.campo(0).intero()));
    EXPECT_NE(erroreDi([&] { m->OttieniValore(); }), 0);
    m->GeneraImporto(cImportoFattura::Dati);
    EXPECT_EQ(m->OttieniValore().costo, D("18"));
}

// Many shipments in one `Dati` run; those without terms are left out, and a run
// where none has terms reports the empty source.
TEST_F(ImportoDb, DatiPiuSpedizioni)
{
    auto spedizione = [](const char *cliente, const char *linea, const char *peso, const char *spesa) {
        SpedizioneDaPrezzare s;
        s.codiceCliente = QString::fromLatin1(cliente);
        s.linea = QString::fromLatin1(linea);
        s.peso = D(peso);
        s.colli = 1;
        s.codSpesa = QString::fromLatin1(spesa);
        return s;
    };
    cImportoFattura m(contesto);
    m.GeneraImporto(std::vector{spedizione("1", "001", "50", "CON"), spedizione("99", "001", "50", "CON"),
                                spedizione("2", "001", "150", "CON"), spedizione("1", "001", "150", "")});
    EXPECT_EQ(righeFat().conteggio(), 3);
    const ValoriImporto v = m.OttieniValore();
    // 10 + client 2: 150 kg at 15 per quintal (22.50) + 18
    EXPECT_EQ(v.costo, D("50.5"));
    EXPECT_EQ(v.diritto, D("8"));
    EXPECT_EQ(v.servizi, D("8.5"));

    QString descrizione;
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(std::vector{spedizione("99", "001", "50", "")}); }, &descrizione),
              cImportoFattura::ErroreNessunMovimento);
    EXPECT_EQ(descrizione, NessunMovimento);
}

// Failures: the `strSql` run says "Errore Interno.", the `Dati` run the cause;
// a failed run leaves nothing to read.
TEST_F(ImportoDb, Errori)
{
    cImportoFattura m(contesto);
    QString descrizione;
    m.setStringaSQL(QStringLiteral("SELECT * FROM tabella_che_non_esiste"));
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }, &descrizione),
              cImportoFattura::ErroreInterno);
    EXPECT_EQ(descrizione, QStringLiteral("Errore Interno."));
    EXPECT_EQ(cImportoFattura::ErroreInterno, -2147220494L);

    m.setStringaSQL(QStringLiteral("SELECT * FROM letve00f WHERE LENRLV = ?"), {-1});
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }, &descrizione),
              cImportoFattura::ErroreNessunMovimento);
    EXPECT_EQ(descrizione, NessunMovimento);

    // Notes without the terms and tariff columns.
    make_nota({.numero = 40, .peso = "10"});
    m.setStringaSQL(QStringLiteral("SELECT * FROM letve00f WHERE LENRLV = ?"), {40});
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }, &descrizione),
              cImportoFattura::ErroreInterno);
    EXPECT_EQ(descrizione, QStringLiteral("Errore Interno."));

    // Terms left out by an outer join: the NULL rounding step stops the run.
    const auto [sql, parametri] = cImportoFattura::SelezioneNota(40, 2024);
    m.setStringaSQL(QString(sql)
                        .replace(QStringLiteral("JOIN tabfatturazione"), QStringLiteral("LEFT JOIN tabfatturazione"))
                        .replace(QStringLiteral("f.FALCOD = 'C'"), QStringLiteral("f.FALCOD = 'X'")),
                    parametri);
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }, &descrizione),
              cImportoFattura::ErroreInterno);
    EXPECT_NE(erroreDi([&] { m.OttieniValore(); }), 0);

    const struct {
        QString peso, volume, colli;
        const char *parola;
    } dati[] = {
        {"abc", "0", "1", "peso"}, {"10", "x", "1", "volume"}, {"10", "0", "tre", "colli"}, {"10", "0", "40000", "colli"}};
    for (const auto &c : dati) {
        auto d = make_motore(QStringLiteral("1"), QStringLiteral("001"), c.peso, c.volume);
        d->setColli(c.colli);
        EXPECT_EQ(erroreDi([&] { d->GeneraImporto(cImportoFattura::Dati); }, &descrizione),
                  cImportoFattura::ErroreInterno);
        EXPECT_TRUE(descrizione.contains(QLatin1String(c.parola))) << descrizione.toStdString();
    }
}

// A run that stops leaves in the work table the rows priced before the failure,
// and nothing to read through OttieniValore: here the third note's weight is NULL.
TEST_F(ImportoDb, RunFermataLasciaLeRighePrezzate)
{
    make_nota({.numero = 81, .peso = "150"});
    make_nota({.numero = 82, .peso = "50"});
    make_nota({.numero = 83, .peso = "150"});
    make_nota({.numero = 84, .peso = "5000"});
    cImportoFattura m(contesto);
    m.setStringaSQL(QStringLiteral("SELECT %1 FROM letve00f l "
                                   "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE "
                                   "AND f.FALCOD = 'C' "
                                   "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE "
                                   "AND z.TZTIPF = 'C' AND z.TZZONA = l.LELIN1 "
                                   "WHERE l.LENRLV BETWEEN ? AND ? ORDER BY l.LENRLV, z.TZFILI, z.TZPAGI")
                        .arg(cImportoFattura::ColonneSorgente().replace(
                            QStringLiteral("l.LEPESO"), QStringLiteral("IF(l.LENRLV = 83, NULL, l.LEPESO) AS LEPESO"))),
                    {81, 84});
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }), cImportoFattura::ErroreInterno);
    const Recordset r = conn->interroga(QStringLiteral("SELECT NumeroLdv, CostoSped FROM %1 ORDER BY NumeroLdv")
                                            .arg(TabellaFat));
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, QStringLiteral("NumeroLdv")).testo(), QStringLiteral("81"));
    EXPECT_EQ(r.valore(0, QStringLiteral("CostoSped")).decimale(), D("18"));
    EXPECT_EQ(r.valore(1, QStringLiteral("NumeroLdv")).testo(), QStringLiteral("82"));
    EXPECT_EQ(r.valore(1, QStringLiteral("CostoSped")).decimale(), D("10"));
    EXPECT_NE(erroreDi([&] { m.OttieniValore(); }), 0);
}

// A selection of several blocks, read ahead of the pricing on a connection of its
// own: a note that fails far into it stops the run with the rows before it in the
// work table, the reading stopped with it; the same selection without the fault
// then prices every note, and again on the same engine.
TEST_F(ImportoDb, RunLungaFermataDopoPiuBlocchi)
{
    // 20 000 notes of client 1 on line 001 at 150 kg, 18 each; the fault on the 17 000th.
    conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LELIN1, LEPESO) "
                                "SELECT '01', 100000 + seq, 2024, 1, '2024-03-01', '001', 150 FROM seq_1_to_20000"));
    auto selezione = [](const QString &peso) {
        return QStringLiteral("SELECT %1 FROM letve00f l "
                              "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE "
                              "AND f.FALCOD = 'C' "
                              "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE "
                              "AND z.TZTIPF = 'C' AND z.TZZONA = l.LELIN1 "
                              "WHERE l.LENRLV BETWEEN ? AND ? ORDER BY l.LENRLV, z.TZFILI, z.TZPAGI")
            .arg(cImportoFattura::ColonneSorgente().replace(QStringLiteral("l.LEPESO"), peso));
    };
    const Parametri note = {100001, 120000};
    auto somma = [&] {
        return conn->interroga(QStringLiteral("SELECT COUNT(*), SUM(CostoSped), MAX(CAST(NumeroLdv AS UNSIGNED)) FROM %1").arg(TabellaFat));
    };

    cImportoFattura m(contesto);
    m.setStringaSQL(selezione(QStringLiteral("IF(l.LENRLV = 117000, NULL, l.LEPESO) AS LEPESO")), note);
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }), cImportoFattura::ErroreInterno);
    Recordset r = somma();
    EXPECT_EQ(r.campo(0).intero(), 16999);
    EXPECT_EQ(r.campo(1).decimale(), D("305982"));
    EXPECT_EQ(r.campo(2).intero(), 116999);
    EXPECT_NE(erroreDi([&] { m.OttieniValore(); }), 0);

    m.setStringaSQL(selezione(QStringLiteral("l.LEPESO")), note);
    for (int volta = 0; volta < 2; ++volta) {
        m.GeneraImporto(cImportoFattura::strSql);
        r = somma();
        EXPECT_EQ(r.campo(0).intero(), 20000);
        EXPECT_EQ(r.campo(2).intero(), 120000);
        EXPECT_EQ(m.OttieniValore().costo, D("360000"));
    }
    conn->esegui(QStringLiteral("DELETE FROM letve00f WHERE LENRLV BETWEEN ? AND ?"), note);
}

// A run that fails at the server shows the message it always gives and leaves
// the server's number and SQLSTATE in the error log, never the connection string.
TEST_F(ImportoDb, ErroreDelServerNelRegistro)
{
    QFile registro(RegistroErrori::percorso());
    auto nuoveRighe = [&](qint64 da) {
        if (!registro.open(QIODevice::ReadOnly))
            return QStringList();
        registro.seek(da);
        const QStringList r = QString::fromUtf8(registro.readAll()).split(u'\n', Qt::SkipEmptyParts);
        registro.close();
        return r;
    };
    const StringaConnessione stringa = StringaConnessione::analizza(contesto.PercorsoDatabase);
    auto senzaSegreti = [&](const QString &riga) {
        return !riga.contains(QLatin1String("PWD"), Qt::CaseInsensitive)
               && (stringa.password.isEmpty() || !riga.contains(stringa.password));
    };

    // `strSql`: a statement on a missing table.
    cImportoFattura m(contesto);
    m.setStringaSQL(QStringLiteral("SELECT LENRLV FROM tabella_che_non_esiste"));
    qint64 inizio = QFileInfo(registro).size();
    QString descrizione;
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::strSql); }, &descrizione),
              cImportoFattura::ErroreInterno);
    EXPECT_EQ(descrizione, QStringLiteral("Errore Interno."));
    QStringList righe = nuoveRighe(inizio);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].contains(QLatin1String("cImportoFattura")) && righe[0].contains(QLatin1String("1146"))
                && righe[0].contains(QLatin1String("[42S02]")))
        << righe[0].toStdString();
    EXPECT_TRUE(senzaSegreti(righe[0])) << righe[0].toStdString();

    // `Dati`: the server refuses the work-table row; the message is the server's.
    m.setCodiceCliente(QStringLiteral("1"));
    m.setLinea(QStringLiteral("001"));
    m.setPeso(QStringLiteral("50"));
    m.setVolume(QStringLiteral("0"));
    m.setImpSpediz(QStringLiteral("0"));
    m.setColli(QStringLiteral("1"));
    m.GeneraImporto(cImportoFattura::Dati);
    // A constraint no row meets (the application account may not make triggers).
    conn->esegui(QStringLiteral("DELETE FROM %1").arg(TabellaFat));
    conn->esegui(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT riga_rifiutata CHECK (FALSE)").arg(TabellaFat));
    inizio = QFileInfo(registro).size();
    EXPECT_EQ(erroreDi([&] { m.GeneraImporto(cImportoFattura::Dati); }, &descrizione), cImportoFattura::ErroreInterno);
    conn->esegui(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT riga_rifiutata").arg(TabellaFat));
    EXPECT_TRUE(descrizione.contains(QLatin1String("riga_rifiutata"))) << descrizione.toStdString();
    righe = nuoveRighe(inizio);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].contains(QLatin1String("4025")) && righe[0].contains(QLatin1String("[23000]"))
                && righe[0].contains(QLatin1String("riga_rifiutata")))
        << righe[0].toStdString();
    EXPECT_TRUE(senzaSegreti(righe[0])) << righe[0].toStdString();
}

} // namespace
