// The management window's saves: the release with its storage charge, the
// refusal's notice with its description, the state of a record before a
// redelivery.

#include "aiuto_giacenza.h"

#include "AvvisoGiacenza.h"
#include "BuonFineGiacenza.h"
#include "Errore.h"
#include "RiconsegnaGiacenza.h"

#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

Decimale dec(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

const QDate Oggi(2025, 3, 20);

} // namespace

// The release stores its date (today, or the one it has), the days and the
// charge of the note's client's terms in one transaction; missing terms keep
// the amounts; chargeable days on terms without a daily rate store nothing.
TEST(GestioneGiacenza, BuonFine)
{
    struct Caso {
        const char *nome;
        QDate buonFine;          // stored before
        bool conCondizioni;
        const char *tariffa;
        qint64 giorni;
        QDate attesaData;        // GIDTBF after (invalid: none)
        qint64 attesiGiorni;     // GIGGSO after
        const char *fisso, *sosta;
        bool errore;
    };
    const Caso casi[] = {
        {"primo", {}, true, "4.00", 10, Oggi, 10, "30.00", "28.00", false},
        {"ripetuto", QDate(2025, 3, 6), true, "4.00", 5, QDate(2025, 3, 6), 5, "30.00", "8.00", false},
        {"senza condizioni", {}, false, "0", 10, Oggi, 10, "1.11", "2.22", false},
        {"senza tariffa", {}, true, "0", 10, {}, 0, "1.11", "2.22", true},
        {"franchigia senza tariffa", {}, true, "0", 3, Oggi, 3, "30.00", "0.00", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        DittaDiProva ditta(conOggi(Oggi));
        Connessione &conn = *ditta.conn;
        const ChiaveLdv n = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
        const ChiaveGiacenza k =
            inserisciGiacenza(conn, {.numero = 7, .data = QDate(2025, 3, 1), .nota = n, .avvisi = "1",
                                     .dataAvviso = QDate(2025, 3, 2), .buonFine = c.buonFine});
        ArchivioGiacenze::registraCosti(conn, k, dec("1.11"), dec("2.22"));
        if (c.conCondizioni)
            condizioni(conn, 100, "30", 3, c.tariffa);
        if (c.errore) {
            try {
                EmissioneBuonFine(conn, k, c.giorni, Oggi);
                ADD_FAILURE() << "no error";
            } catch (const Errore &e) {
                EXPECT_EQ(e.numero(), NumeroErrore::DatoMancante);
            }
        } else {
            const EsitoBuonFine esito = EmissioneBuonFine(conn, k, c.giorni, Oggi);
            EXPECT_EQ(esito.primo, !c.buonFine.isValid());
            EXPECT_EQ(esito.dataBuonFine, c.attesaData);
            EXPECT_EQ(esito.costo.has_value(), c.conCondizioni);
        }
        const Recordset r = leggiGiacenza(conn, k);
        EXPECT_EQ(r["GIDTBF"].nullo() ? QDate() : r["GIDTBF"].data(), c.attesaData);
        EXPECT_EQ(r["GIGGSO"].intero(), c.attesiGiorni);
        EXPECT_EQ(r["FissoGiacenza"].decimale(), dec(c.fisso));
        EXPECT_EQ(r["GIIMGI"].decimale(), dec(c.sosta));
        EXPECT_FALSE(conn.inTransazione());
    }
}

// Two notes 1234/2025 of two clients in branches 01 and 02: each record is
// charged by the terms of its own note's client.
TEST(GestioneGiacenza, CondizioniDellaPropriaNota)
{
    DittaDiProva ditta(conOggi(Oggi));
    Connessione &conn = *ditta.conn;
    cliente(conn, 200, QStringLiteral("VERDI SRL"));
    const ChiaveLdv n01 = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
    const ChiaveLdv n02 = nota(conn, {.filiale = QStringLiteral("02"), .numero = 1234, .data = QDate(2025, 3, 1),
                                      .cliente = 200});
    condizioni(conn, 100, "30", 3, "4");
    condizioni(conn, 200, "99", 0, "1");
    const ChiaveGiacenza k01 = inserisciGiacenza(conn, {.numero = 1, .data = QDate(2025, 3, 1), .nota = n01});
    const ChiaveGiacenza k02 =
        inserisciGiacenza(conn, {.numero = 2, .data = QDate(2025, 3, 1), .nota = n02, .cliente = 200});
    EmissioneBuonFine(conn, k01, 5, Oggi);
    EXPECT_EQ(leggiGiacenza(conn, k01)["FissoGiacenza"].decimale(), dec("30"));
    EXPECT_EQ(leggiGiacenza(conn, k01)["GIIMGI"].decimale(), dec("8"));
    EXPECT_EQ(leggiGiacenza(conn, k02)["FissoGiacenza"].decimale(), Decimale());
    EmissioneBuonFine(conn, k02, 5, Oggi);
    EXPECT_EQ(leggiGiacenza(conn, k02)["FissoGiacenza"].decimale(), dec("99"));
    EXPECT_EQ(leggiGiacenza(conn, k02)["GIIMGI"].decimale(), dec("5"));
    EXPECT_EQ(leggiGiacenza(conn, k01)["FissoGiacenza"].decimale(), dec("30"));
}

// A refusal's notice stores the description whatever the count and date do;
// a released record stores nothing.
TEST(GestioneGiacenza, AvvisoConDescrizione)
{
    const QString descrizione = QStringLiteral("10/03/2025 - CHIUSO\r\n12/03/2025 - L'AZIENDA E' CHIUSA");
    struct Caso {
        const char *nome;
        QDate oggi;
        const char *avvisi;
        QDate dataAvviso, buonFine;
        bool registrato;
        const char *attesiAvvisi;
        QDate attesaData;
        bool descrizioneScritta;
    };
    const Caso casi[] = {
        {"giorno dopo", QDate(2025, 3, 12), "1", QDate(2025, 3, 11), {}, true, "2", QDate(2025, 3, 12), true},
        {"stesso giorno", QDate(2025, 3, 11), "1", QDate(2025, 3, 11), {}, false, "1", QDate(2025, 3, 11), true},
        {"primo", QDate(2025, 3, 12), "", {}, {}, true, "1", QDate(2025, 3, 12), true},
        {"rilasciata", QDate(2025, 3, 12), "1", QDate(2025, 3, 11), QDate(2025, 3, 5), false, "1",
         QDate(2025, 3, 11), false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        DittaDiProva ditta(conOggi(c.oggi));
        Connessione &conn = *ditta.conn;
        const ChiaveLdv n = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
        const ChiaveGiacenza k = inserisciGiacenza(
            conn, {.numero = 7, .data = QDate(2025, 3, 1), .nota = n, .avvisi = QString::fromLatin1(c.avvisi),
                   .dataAvviso = c.dataAvviso, .buonFine = c.buonFine,
                   .descrizione = QStringLiteral("10/03/2025 - CHIUSO")});
        const EsitoAvviso esito = RegistraAvviso(conn, k, c.oggi, descrizione);
        EXPECT_EQ(esito.registrato, c.registrato);
        EXPECT_EQ(esito.rilasciata, c.buonFine);
        const Recordset r = leggiGiacenza(conn, k);
        EXPECT_EQ(r["GINRAV"].testo(), QString::fromLatin1(c.attesiAvvisi));
        EXPECT_EQ(r["GIDTAV"].data(), c.attesaData);
        EXPECT_EQ(r["GIDES1"].testo(), c.descrizioneScritta ? descrizione : QStringLiteral("10/03/2025 - CHIUSO"));
    }
}

// The state of a record before a redelivery: absent without notes, issuable
// with its held note alone, n issued with n more, closed once released.
TEST(GestioneGiacenza, ControlloRiconsegne)
{
    DittaDiProva ditta(conOggi(Oggi));
    Connessione &conn = *ditta.conn;
    const ChiaveLdv tenuta = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
    EXPECT_EQ(ControlloRiconsegne(conn, {7, 2025}).stato, ControlloRiconsegna::GiacenzaAssente);
    const ChiaveGiacenza k = inserisciGiacenza(conn, {.numero = 7, .data = QDate(2025, 3, 1), .nota = tenuta});
    EXPECT_EQ(ControlloRiconsegne(conn, k), (ControlloRiconsegna{ControlloRiconsegna::Emettibile, 0, {}}));
    // A record of another year with the same number is another record.
    EXPECT_EQ(ControlloRiconsegne(conn, {7, 2024}).stato, ControlloRiconsegna::GiacenzaAssente);
    for (qint64 numero : {1300, 1301}) {
        const ChiaveLdv r = nota(conn, {.numero = numero, .data = QDate(2025, 3, 10), .riconsegna = QStringLiteral("R")});
        ArchivioLdv().aggiorna(conn, r, {"LERFGI", "LEANGI"}, {k.numero, k.anno});
    }
    EXPECT_EQ(ControlloRiconsegne(conn, k), (ControlloRiconsegna{ControlloRiconsegna::GiaEmesse, 2, {}}));
    ArchivioGiacenze::registraBuonFine(conn, k, QDate(2025, 3, 5), 4);
    EXPECT_EQ(ControlloRiconsegne(conn, k), (ControlloRiconsegna{ControlloRiconsegna::Chiusa, 2, QDate(2025, 3, 5)}));
}
