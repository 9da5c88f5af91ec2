// The first notice of a new record printed by the report library the delivered
// settings name, Tarvix000, as a preview captured to PDF.

#include "aiuto_finestra_giacenza.h"

#include "CatturaStampe.h"
#include "IniSettings.h"
#include "RegistraTarvix000.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

// The save's notice reaches Tarvix000.cModuliStampa through the registry and
// prints record 42 with its notice count and date and the note held; with a
// settings file naming no library, the same object prints without a message.
TEST(AvvisoGiacenzaPdf, PrimoAvvisoStampato)
{
    for (const char *dll : {"000", "Nessuna"}) {
        SCOPED_TRACE(dll);
        FinestraGiacenza f;
        stampe::RegistraTarvix000();
        IniSettings::scrivi(f.ditta.contesto.PercorsoFileIni, QStringLiteral("DLLStampe"),
                            QStringLiteral("IdentificativoDll"), QString::fromLatin1(dll));
        Connessione &conn = *f.ditta.conn;
        nota(conn, {.numero = 1234, .data = QDate(2025, 1, 10)});
        impostaContatore(conn, 41);
        CatturaStampe cattura;
        f.classe->NuovaGiacenzaEXT(QStringLiteral("1234"), QStringLiteral("10/01/2025"), QStringLiteral("01"),
                                   QStringLiteral("100"));
        ProvaUi::apri(f.finestra());
        f.scrivi("txtDescGia", QStringLiteral("MERCE RIFIUTATA"));
        f.scrivi("txtFilialeGia", QStringLiteral("01"));
        f.messaggi.attendi(QStringLiteral("Giacenza aggiunta in database."));
        f.clicca("cmdSalva");
        EXPECT_EQ(f.messaggi.conteggio(), 1);
        ASSERT_EQ(cattura.lavori().size(), 1u);
        const QString testo = cattura.lavori()[0].testo();
        EXPECT_TRUE(testo.contains(QStringLiteral("Giacenza nr. :"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("42"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("MERCE RIFIUTATA"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("15/01/2025"))) << testo.toStdString();
    }
}
