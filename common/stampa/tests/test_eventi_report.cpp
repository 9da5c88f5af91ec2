/*
 * Checks what the user is told while a print job runs and when it ends. Expected messages are
 * queued in MessaggiAttesi, with the answer to give where one matters, and successful jobs are
 * caught by CatturaStampe, so no test waits for a person or uses paper.
 */
#include "CatturaStampe.h"
#include "Errore.h"
#include "EventiReport.h"
#include "MessaggiAttesi.h"

#include <gtest/gtest.h>

namespace {

// A single page without elements is enough here, since these tests look at messages and
// destinations and not at the drawing.
Pagine::Documento unaPagina()
{
    Pagine::Documento d;
    d.titolo = QStringLiteral("Prova");
    d.pagine.emplace_back();
    return d;
}

// A long print asks after 20 and 40 seconds; "Sì" cancels, "No" lets it go on.
TEST(EventiReport, DomandaSullaDurata)
{
    MessaggiAttesi messaggi;
    const QString testo20 = QStringLiteral("Sono trascorsi circa 20 secondi dall'inizio dell'operazione di stampa\n"
                                           "Annullare l'operazione?");
    messaggi.attendi(testo20, Messaggi::Risposta::No);
    messaggi.attendi(QStringLiteral("Sono trascorsi circa 40 secondi dall'inizio dell'operazione di stampa\n"
                                    "Annullare l'operazione?"),
                     Messaggi::Risposta::Si);
    // The returned function is called again and again with the seconds elapsed, and returns true
    // when the job must be cancelled.
    auto durata = EventiReport::domandaDurata(QStringLiteral("Moduli stampa"));
    // At 20 the answer is No, so the job goes on; at 40 it is Yes, so it stops. The calls at 5 and
    // 30 must ask nothing, which the count of two messages below confirms.
    const std::pair<int, bool> lavoro[] = {{5, false}, {20, false}, {30, false}, {40, true}};
    for (const auto &[secondi, annulla] : lavoro)
        EXPECT_EQ(durata(secondi), annulla) << secondi;
    ASSERT_EQ(messaggi.conteggio(), 2);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Messaggi::Pulsanti::SiNo);
}

// A job that fails is shown as "Error #", the number, a line break and the description.
TEST(EventiReport, ErroreDelLavoro)
{
    // No CatturaStampe here, unlike the next test: the job has to reach the lookup of installed
    // printers and be refused there.
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Error #482\nLa stampante \"Nessuna Stampante Così\" non è installata."));
    EXPECT_FALSE(EventiReport::esegui(unaPagina(), false, QStringLiteral("Nessuna Stampante Così"), QStringLiteral("Spedizioni")));
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
}

// A job that goes through says nothing and goes where asked: printer or preview.
TEST(EventiReport, LavoroRiuscito)
{
    MessaggiAttesi nessuno;
    CatturaStampe cattura;
    EXPECT_TRUE(EventiReport::esegui(unaPagina(), false, QStringLiteral("Ufficio"), QStringLiteral("Spedizioni")));
    EXPECT_TRUE(EventiReport::esegui(unaPagina(), true, QString(), QStringLiteral("Spedizioni")));
    // An ASSERT, because the lines below index both jobs and must not run if one is absent.
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QStringLiteral("Ufficio"));
    EXPECT_EQ(cattura.lavori()[1].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

} // namespace
