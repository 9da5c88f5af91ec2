#include "aiuto_fatturazione.h"

#include "ArchivioGiacenze.h"
#include "Contatori.h"
#include "importo/TabellaFattura.h"
#include "ProxyTcp.h"
#include "StringaConnessione.h"

namespace fatturazione {
namespace {

using CorsaFatturaDb = FatturazioneDb;

// One line per note, priced with the client's terms: a computed freight from the
// first page that prices it, a typed one once; the held-goods line after its note.
TEST_F(CorsaFatturaDb, RigheDelConteggio)
{
    nota(1, "244", "0", "3", "800");
    nota(2, "80", "9.25", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    const EsitoFattura e = esegui(false);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.numero, 0);
    EXPECT_EQ(e.righe, 3);

    Recordset r = righe();
    ASSERT_EQ(r.conteggio(), 3);
    const auto v = [&](int riga, const char *colonna) { return r.valore(riga, QString::fromLatin1(colonna)); };
    // 244 kg to the step of 10: 250 kg at 8,00 per quintal; VAT on 20 + 3 + 1,50.
    EXPECT_EQ(v(0, "PesoTassato").intero(), 250);
    EXPECT_EQ(v(0, "CostoSped").decimale(), D("20"));
    EXPECT_EQ(v(0, "TotIva").decimale(), D("5.39"));
    EXPECT_EQ(v(0, "ImpServ").decimale(), D("3"));
    EXPECT_EQ(v(0, "ProvvAss").decimale(), D("15"));       // 1,5 % of 800 is under the minimum
    EXPECT_EQ(v(0, "ProvvPortoAss").decimale(), D("0.5")); // the minimum on no freight collect
    EXPECT_EQ(v(0, "Varie").decimale(), D("18.5"));
    EXPECT_EQ(v(0, "DirittoFisso").decimale(), D("1.5"));
    EXPECT_EQ(v(0, "CodPagamento").testo(), QStringLiteral("RD"));
    // The held-goods line: no freight, no fixed fee, VAT on 40 + 6.
    EXPECT_EQ(v(1, "NumeroLdv").testo(), QStringLiteral("1"));
    EXPECT_EQ(v(1, "GGGiac").intero(), 150);
    EXPECT_EQ(v(1, "Giacenza").decimale(), D("40"));
    EXPECT_EQ(v(1, "GiacDirFis").decimale(), D("6"));
    EXPECT_EQ(v(1, "TotIva").decimale(), D("10.12"));
    EXPECT_EQ(v(1, "DirittoFisso").decimale(), D("0"));
    EXPECT_EQ(v(1, "CostoSped").decimale(), D("0"));
    EXPECT_TRUE(v(1, "RifMitt").testo().endsWith(QStringLiteral(" -  G")));
    // The typed freight: once, whatever the pages; VAT on 9,25 + 1,50 (2,365 to even).
    EXPECT_EQ(v(2, "CostoSped").decimale(), D("9.25"));
    EXPECT_EQ(v(2, "TotIva").decimale(), D("2.36"));
    EXPECT_EQ(v(2, "PesoTassato").intero(), 80);

    // Counting changes no document, no record, no counter.
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_EQ(marcaGiacenza(7), 0);
    EXPECT_TRUE(v(0, "NumFat").nullo());
}

// Issued: the next number on every line, the notes written back by their full
// key (another branch's note of the same number and date untouched), the
// held-goods record marked; invoiced, nothing is found again.
TEST_F(CorsaFatturaDb, EmissioneNumeraERiporta)
{
    nota(1, "244", "0", "3", "800");
    nota(1, "300", "0", "0", "0", QStringLiteral("02"), 99);
    giacenza(7, 1, 150, "40", "6");
    const EsitoFattura e = esegui(true);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.numero, 58);
    EXPECT_EQ(e.data, Oggi);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);

    Recordset r = righe();
    ASSERT_EQ(r.conteggio(), 2);
    for (int i = 0; i < r.conteggio(); ++i) {
        EXPECT_EQ(r.valore(i, QStringLiteral("NumFat")).intero(), 58);
        EXPECT_EQ(r.valore(i, QStringLiteral("DataFat")).data(), Oggi);
    }
    Recordset n = notaLetta(1);
    EXPECT_EQ(n.campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(n.campo(QStringLiteral("LEDTFT")).data(), Oggi);
    EXPECT_EQ(n.campo(QStringLiteral("PesoTassato")).intero(), 250);
    EXPECT_EQ(n.campo(QStringLiteral("LETOIM")).decimale(), D("20"));
    EXPECT_EQ(n.campo(QStringLiteral("LEALIQ")).decimale(), D("22"));
    EXPECT_EQ(n.campo(QStringLiteral("LETOIV")).decimale(), D("5.39"));
    Recordset altra = notaLetta(1, QStringLiteral("02"));
    EXPECT_EQ(altra.campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_TRUE(altra.campo(QStringLiteral("LEDTFT")).nullo());
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT GIDTFA FROM giace00f WHERE GINRGI = 7")).data(), Oggi);

    EXPECT_FALSE(esegui(true).movimenti);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// Cancelled after the first line: the cancel's error, and nothing of the run left.
TEST_F(CorsaFatturaDb, AnnullataNonLasciaNulla)
{
    nota(1, "244", "0", "3", "800");
    nota(2, "80", "9.25", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    for (bool emissione : {false, true}) {
        QString descrizione;
        int righeCedute = 0;
        EXPECT_EQ(erroreDi([&] { esegui(emissione, [&] { return ++righeCedute == 2; }); }, &descrizione),
                  NumeroErrore::DatoNonValido);
        EXPECT_EQ(descrizione, CorsaFattura::Annullato);
        EXPECT_EQ(righeCedute, 2);
        EXPECT_EQ(righe().conteggio(), 0);
        EXPECT_EQ(marcaGiacenza(7), 0);
        EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
        EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
    }
}

// Found but no line priced (a weight beyond every band): an issue is refused and
// rolled back, a count gives an invoice without lines; nothing found at all
// changes nothing.
TEST_F(CorsaFatturaDb, SenzaRighe)
{
    nota(3, "200000", "0", "0", "0");
    QString descrizione;
    EXPECT_EQ(erroreDi([&] { esegui(true); }, &descrizione), NumeroErrore::DatoNonValido);
    EXPECT_EQ(descrizione, CorsaFattura::NessunMovimento);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    const EsitoFattura conteggio = esegui(false);
    EXPECT_TRUE(conteggio.movimenti);
    EXPECT_EQ(conteggio.righe, 0);

    conn->esegui(QStringLiteral("DELETE FROM letve00f"));
    EXPECT_FALSE(esegui(false).movimenti);
    EXPECT_FALSE(esegui(true).movimenti);
}

// Held goods: a redelivery's record takes no charge and stays free; a second
// record of the same note finds the note's record held already and takes none.
TEST_F(CorsaFatturaDb, GiacenzeSenzaAddebito)
{
    nota(1, "244", "0", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    ArchivioGiacenze::inserisci(*conn, {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI"},
                                {8, 2024, QStringLiteral("01"), 1, 2024, Cliente, QDate(2024, 3, 31)});
    esegui(false);
    Recordset r = conn->interroga(QStringLiteral("SELECT Giacenza, TotIva FROM %1 WHERE RifMitt LIKE '%% -  G' "
                                                 "ORDER BY Giacenza DESC").arg(TabellaFat));
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, QStringLiteral("Giacenza")).decimale(), D("40"));
    EXPECT_EQ(r.valore(1, QStringLiteral("Giacenza")).decimale(), D("0"));
    EXPECT_EQ(r.valore(1, QStringLiteral("TotIva")).decimale(), D("0"));

    conn->esegui(QStringLiteral("UPDATE letve00f SET LERICO = 'R' WHERE LENRLV = 1"));
    esegui(true);
    EXPECT_EQ(marcaGiacenza(7), 0);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Giacenza <> 0").arg(TabellaFat)).intero(), 0);
    EXPECT_TRUE(conn->scalare(QStringLiteral("SELECT RifMitt FROM %1 WHERE Giacenza = 0 AND CostoSped <> 0")
                                  .arg(TabellaFat))
                    .testo()
                    .endsWith(QStringLiteral(" -  R")));
}

// One use of the work table per workstation: while another connection holds
// it, a run is refused at once and touches nothing; the freight engine is
// refused while a run holds it.
TEST_F(CorsaFatturaDb, UnaCorsaPerPostazione)
{
    nota(1, "244", "0", "3", "800");
    auto motore = make_motore(QString::number(Cliente), QStringLiteral("001"), QStringLiteral("150"));
    {
        TabellaFattura::Uso corsa(*conn, QStringLiteral("occupata"));
        QString descrizione;
        EXPECT_EQ(erroreDi([&] { motore->GeneraImporto(cImportoFattura::Dati); }, &descrizione),
                  NumeroErrore::DatoNonValido);
        EXPECT_TRUE(descrizione.contains(QStringLiteral("in corso una fatturazione")));
    }

    auto altra = contesto.connessioni().apriDaTenere();
    const QString blocco = TabellaFattura::Uso::nome(*altra);
    ASSERT_EQ(altra->scalare(QStringLiteral("SELECT GET_LOCK(?, 0)"), {blocco}).intero(), 1);
    EXPECT_EQ(erroreDi([&] { esegui(true); }), NumeroErrore::DatoNonValido);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    altra->scalare(QStringLiteral("SELECT RELEASE_LOCK(?)"), {blocco});
    EXPECT_EQ(esegui(true).numero, 58);
}

// The connection lost right after the issue's COMMIT reached the server: the
// run looks its token up again and reports the invoice stored, once: one
// number taken, the notes and the record carry it, the lines are stamped, and
// the print after the commit runs once with that number.
TEST_F(CorsaFatturaDb, ConnessionePersaDopoIlCommit)
{
    nota(1, "244", "0", "3", "800");
    nota(2, "80", "9.25", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    StringaConnessione s = StringaConnessione::analizza(contesto.PercorsoDatabase);
    ProxyTcp proxy(s.porta);
    s.porta = proxy.porta();
    proxy.tagliaDopo("COMMIT");
    std::vector<qint64> stampate;
    qint64 righeStampate = 0;
    CorsaFattura corsa(FonteConnessioni(s.componi()), {});
    const EsitoFattura e =
        corsa.esegui({.cliente = Cliente, .dal = QDate(2024, 3, 1), .al = QDate(2024, 3, 31), .emissione = true},
                     {.dopoIlCommit = [&](const EsitoFattura &esito) {
                          stampate.push_back(esito.numero);
                          righeStampate = conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumFat = 58")
                                                            .arg(TabellaFat))
                                              .intero();
                      }});
    EXPECT_EQ(proxy.tagli(), 1);
    EXPECT_TRUE(e.movimenti);
    EXPECT_EQ(e.numero, 58);
    EXPECT_EQ(e.righe, 3);
    EXPECT_EQ(stampate, std::vector<qint64>{58});
    EXPECT_EQ(righeStampate, 3);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM salvataggi WHERE Tipo = 'FAT'")).intero(), 1);
    // After the print the table is emptied.
    EXPECT_EQ(righe().conteggio(), 0);
}

} // namespace
} // namespace fatturazione
