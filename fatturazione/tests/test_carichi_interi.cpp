#include "aiuto_carichi_interi.h"

#include "ArchivioFogliViaggio.h"
#include "ArchivioGiacenze.h"
#include "Contatori.h"
#include "CarichiInteri.h"
#include "importo/CatalogoSpese.h"
#include "importo/TabellaFattura.h"

namespace fatturazione {
namespace {

class CaricaCarichiDb : public CarichiInteriDb
{
protected:
    // The full-load lines of the client's March into the work table.
    bool carica(int *righeCedute = nullptr)
    {
        const TabellaLavoro tabella = TabellaFattura::Tabella();
        tabella.prepara(*conn);
        tabella.svuota(*conn);
        Connessione lettura = contesto.connessioni().apri();
        CatalogoSpese spese(*conn);
        TabellaFattura::Scrittore scrittore(*conn, tabella.nome());
        return CarichiInteri::Carica(*conn, lettura, {Cliente, QDate(2024, 3, 1), QDate(2024, 3, 31)}, scrittore,
                                     spese, [&] {
                                         if (righeCedute)
                                             ++*righeCedute;
                                     });
    }
};

// One line per movement with its sheet; a sheet's price charged once on the
// first line of each sheet (note numbers as text: "11" before "8"), even where
// the movement's own freight came to 0, with the VAT of that price; the other
// line of the sheet charges nothing; an unpriced sheet's movement keeps its
// freight, service, fixed fee and VAT.
TEST_F(CaricaCarichiDb, PrezzoDelFoglioUnaVolta)
{
    fogliDelleProve();
    int cedute = 0;
    EXPECT_TRUE(carica(&cedute));
    EXPECT_EQ(cedute, 4);

    Recordset r = righeCarichi();
    ASSERT_EQ(r.conteggio(), 4);
    const auto v = [&](int riga, const char *colonna) { return r.valore(riga, QString::fromLatin1(colonna)); };
    struct Atteso {
        const char *numero;
        int foglio;
        const char *costoF, *costoSped, *impServ, *dirittoFisso, *varie, *totIva;
    };
    const Atteso attesi[] = {
        {"11", 31, "300", "0", "0", "0", "0", "66"},
        {"8", 31, "0", "0", "0", "0", "0", "0"},
        {"14", 32, "300", "0", "0", "0", "0", "66"},
        {"20", 33, "0", "50", "2", "1", "2", "11.66"},
    };
    for (int i = 0; i < 4; ++i) {
        const Atteso &a = attesi[i];
        SCOPED_TRACE(a.numero);
        EXPECT_EQ(v(i, "NumeroLdv").testo(), QString::fromLatin1(a.numero));
        EXPECT_EQ(v(i, "NrFoglio").intero(), a.foglio);
        EXPECT_EQ(v(i, "DataFoglio").data(), Giorno.addDays(1));
        EXPECT_EQ(v(i, "CostoF").decimale(), D(a.costoF));
        EXPECT_EQ(v(i, "CostoSped").decimale(), D(a.costoSped));
        EXPECT_EQ(v(i, "ImpServ").decimale(), D(a.impServ));
        EXPECT_EQ(v(i, "DirittoFisso").decimale(), D(a.dirittoFisso));
        EXPECT_EQ(v(i, "Varie").decimale(), D(a.varie));
        EXPECT_EQ(v(i, "TotIva").decimale(), D(a.totIva));
        EXPECT_EQ(v(i, "ProvvAss").decimale(), D("0"));
    }
    // A sheet-priced line has no service; the unpriced one keeps its own.
    EXPECT_TRUE(v(0, "CodServ").nullo());
    EXPECT_EQ(v(3, "CodServ").testo(), QStringLiteral("S1"));
    EXPECT_EQ(v(3, "PesoTassato").intero(), 500);
}

// Consecutive sheets of one price keep it once each; a movement of an unpriced
// sheet whose freight comes to 0 is not invoiced; a two-page tariff gives one
// line per movement.
TEST_F(CaricaCarichiDb, FogliEPagine)
{
    this->make_tariffa(Cliente, QStringLiteral("001"), 2, 0, {{99999, "40"}});
    foglio(40, "500", {{1, "80", "0"}, {2, "90", "0"}, {3, "70", "0"}});
    foglio(41, "500", {{4, "80", "0"}});
    foglio(42, "600", {{5, "80", "0"}});
    foglio(43, "0", {{6, "0", "0"}, {7, "80", "0"}});
    EXPECT_TRUE(carica());
    Recordset r = righeCarichi();
    QStringList visti;
    for (int i = 0; i < r.conteggio(); ++i)
        visti << QStringLiteral("%1:%2:%3")
                     .arg(r.valore(i, QStringLiteral("NumeroLdv")).testo(),
                          r.valore(i, QStringLiteral("CostoF")).decimale().testo(2),
                          r.valore(i, QStringLiteral("CostoSped")).decimale().testo(2));
    // Number, sheet price, freight.
    EXPECT_EQ(visti.join(u' ').toStdString(),
              "1:500.00:0.00 2:0.00:0.00 3:0.00:0.00 4:500.00:0.00 5:600.00:0.00 7:0.00:15.00");
}

// The view offers only the client's movements of the period still to invoice
// and carriage paid; none found writes nothing.
TEST_F(CaricaCarichiDb, SoloIMovimentiDaFatturare)
{
    this->make_cliente(51, {.iva = "22"});
    this->make_tariffa(51, QStringLiteral("001"), 1, 1, {{100, "15"}});
    foglio(50, "0", {{1, "80", "0"}, {2, "80", "0"}, {3, "80", "0"}, {4, "80", "0", "2", QDate(2024, 4, 1)},
                     {5, "80", "0", "2", Giorno, 51}});
    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LENRFT = 9 WHERE LENRLV = 2"));
    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LEPORT = 2 WHERE LENRLV = 3"));
    EXPECT_TRUE(carica());
    Recordset r = righeCarichi();
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.valore(0, QStringLiteral("NumeroLdv")).testo(), QStringLiteral("1"));

    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LENRFT = 9 WHERE LENRLV = 1"));
    EXPECT_FALSE(carica());
    EXPECT_EQ(righeCarichi().conteggio(), 0);
}

// The invoice written back onto its movements by their key, set-based: a
// movement of the same number in another year, and one already invoiced, are
// left as they are; held-goods lines write nothing.
TEST_F(CaricaCarichiDb, RiportoSuiMovimenti)
{
    fogliDelleProve();
    foglio(34, "0", {{20, "80", "0", "2", QDate(2023, 3, 4)}});
    ASSERT_TRUE(carica());
    conn->esegui(QStringLiteral("INSERT INTO %1 (NumeroLdv, DataLdv, AliqIVA, TotIva, ImpServ, Giacenza) "
                                "VALUES ('20', '2024-03-04', 22, 6.6, 0, 30)")
                     .arg(TabellaFat));
    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LENRFT = 5 WHERE LENRLV = 14"));
    TabellaFattura::Numera(*conn, TabellaFat, 58, Oggi);
    Transazione t(*conn);
    EXPECT_EQ(ArchivioFogliViaggio::riportaFattura(*conn, TabellaFat), 3);
    t.conferma();

    struct Atteso {
        int numero;
        qint64 fattura;
        const char *letoim, *letoiv;
    };
    for (const Atteso &a : {Atteso{8, 58, "0", "0"}, Atteso{11, 58, "0", "66"}, Atteso{14, 5, "0", "0"},
                            Atteso{20, 58, "50", "11.66"}}) {
        SCOPED_TRACE(a.numero);
        Recordset m = movimento(a.numero);
        EXPECT_EQ(m.campo(QStringLiteral("LENRFT")).intero(), a.fattura);
        EXPECT_EQ(m.campo(QStringLiteral("LETOIM")).decimale(), D(a.letoim));
        EXPECT_EQ(m.campo(QStringLiteral("LETOIV")).decimale(), D(a.letoiv));
        if (a.fattura == 58) {
            EXPECT_EQ(m.campo(QStringLiteral("LEDTFT")).data(), Oggi);
            EXPECT_EQ(m.campo(QStringLiteral("LEALIQ")).decimale(), D("22"));
        }
    }
    EXPECT_EQ(movimento(20).campo(QStringLiteral("PesoTassato")).intero(), 500);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT LENRFT FROM movfviaggio WHERE LENRLV = 20 AND LEANLV = 2023")).intero(),
              0);
}

using CorsaCarichiDb = CarichiInteriDb;

// The full-load run issued: the movements' lines, then the held-goods line of
// "20" (25,00 + 5,00, VAT 6,60); the next number on every line; the movements
// written back (a sheet-priced one with no freight), the record closed; the
// same period again finds nothing.
TEST_F(CorsaCarichiDb, EmissioneSuiMovimenti)
{
    fogliDelleProve();
    giacenzaMovimento(7, 20, "25", "5");
    const EsitoFattura e = esegui(true, {}, TipoCorsa::CarichiInteri);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.numero, 58);
    EXPECT_EQ(e.righe, 5);

    Recordset r = righeCarichi();
    ASSERT_EQ(r.conteggio(), 5);
    const auto v = [&](int riga, const char *colonna) { return r.valore(riga, QString::fromLatin1(colonna)); };
    // The held-goods line of "20", of no sheet, then the sheets' lines.
    EXPECT_EQ(v(0, "NumeroLdv").testo(), QStringLiteral("20"));
    EXPECT_EQ(v(0, "NrFoglio").intero(), 0);
    EXPECT_EQ(v(0, "Giacenza").decimale(), D("25"));
    EXPECT_EQ(v(0, "GiacDirFis").decimale(), D("5"));
    EXPECT_EQ(v(0, "TotIva").decimale(), D("6.6"));
    EXPECT_EQ(v(0, "CostoF").decimale(), D("0"));
    EXPECT_EQ(v(4, "NumeroLdv").testo(), QStringLiteral("20"));
    EXPECT_EQ(v(4, "Giacenza").decimale(), D("0"));
    EXPECT_EQ(v(4, "CostoSped").decimale(), D("50"));
    for (int i = 0; i < r.conteggio(); ++i)
        EXPECT_EQ(v(i, "NumFat").intero(), 58);
    // Taxable 300 + 300 + 50 + 2 + 1 + 25 + 5, VAT 66 + 66 + 11,66 + 6,60.
    const Recordset somme =
        conn->interroga(QStringLiteral("SELECT SUM(CostoF + CostoSped + ImpServ + COALESCE(DirittoFisso, 0) + Giacenza "
                                       "+ GiacDirFis) AS Imponibile, SUM(TotIva) AS Iva FROM %1")
                            .arg(TabellaFat));
    EXPECT_EQ(somme.campo(QStringLiteral("Imponibile")).decimale(), D("683"));
    EXPECT_EQ(somme.campo(QStringLiteral("Iva")).decimale(), D("150.26"));

    struct Atteso {
        int numero;
        const char *letoim, *letoiv;
    };
    for (const Atteso &a : {Atteso{8, "0", "0"}, Atteso{11, "0", "66"}, Atteso{14, "0", "66"}, Atteso{20, "50", "11.66"}}) {
        SCOPED_TRACE(a.numero);
        Recordset m = movimento(a.numero);
        EXPECT_EQ(m.campo(QStringLiteral("LENRFT")).intero(), 58);
        EXPECT_EQ(m.campo(QStringLiteral("LEDTFT")).data(), Oggi);
        EXPECT_EQ(m.campo(QStringLiteral("LETOIM")).decimale(), D(a.letoim));
        EXPECT_EQ(m.campo(QStringLiteral("LETOIV")).decimale(), D(a.letoiv));
    }
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);

    EXPECT_FALSE(esegui(true, {}, TipoCorsa::CarichiInteri).movimenti);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// Counted, or cancelled at the second line: no movement, record or counter
// changed; cancelled, no line left either.
TEST_F(CorsaCarichiDb, ConteggioEAnnullo)
{
    fogliDelleProve();
    giacenzaMovimento(7, 20, "25", "5");
    const EsitoFattura e = esegui(false, {}, TipoCorsa::CarichiInteri);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.numero, 0);
    EXPECT_EQ(righeCarichi().conteggio(), 5);
    EXPECT_EQ(movimento(11).campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_EQ(marcaGiacenza(7), 0);

    int cedute = 0;
    EXPECT_EQ(erroreDi([&] { esegui(true, [&] { return ++cedute == 3; }, TipoCorsa::CarichiInteri); }),
              NumeroErrore::DatoNonValido);
    EXPECT_EQ(righeCarichi().conteggio(), 0);
    EXPECT_EQ(movimento(11).campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_EQ(marcaGiacenza(7), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
}

// A record stored while the run loads (after it locked the period's), read
// still free and then invoiced by another run before this one holds it: no
// line of it in this invoice, its mark left as the other run set it.
TEST_F(CorsaCarichiDb, GiacenzaFatturataNelFrattempo)
{
    fogliDelleProve();
    giacenzaMovimento(7, 8, "25", "5");
    conn->esegui(QStringLiteral("UPDATE movfviaggio SET LERFGI = 9, LEANGI = 2024 WHERE LENRLV = 20"));
    Connessione altra = contesto.connessioni().apri();
    int cedute = 0;
    const EsitoFattura e = esegui(
        true,
        [&] {
            // The first turn comes before the run's locks, the second after its first line.
            if (++cedute == 2)
                ArchivioGiacenze::inserisci(altra,
                                            {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI",
                                             "GIGGSO", "GIIMGI", "FissoGiacenza"},
                                            {9, 2024, QStringLiteral("01"), 20, 2024, Cliente, Giorno, 10, D("40"),
                                             D("6")});
            // After the first held-goods line, the second record is taken by another invoice.
            if (cedute == 6)
                altra.esegui(QStringLiteral("UPDATE giace00f SET GINRFA = 99 WHERE GINRGI = 9 AND GIANGI = 2024"));
            return false;
        },
        TipoCorsa::CarichiInteri);
    EXPECT_EQ(cedute, 6);
    EXPECT_EQ(e.righe, 5);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Giacenza <> 0 OR RifMitt LIKE '% -  G'")
                                .arg(TabellaFat))
                  .intero(),
              1);
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(marcaGiacenza(9), 99);
}

} // namespace
} // namespace fatturazione
