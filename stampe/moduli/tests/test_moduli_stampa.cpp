#include "CatturaStampe.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ModuloPrincipale.h"
#include "NoteDiProva.h"
#include "RegistraTarvix000.h"
#include "ISpedizioni.h"
#include "IniSettings.h"
#include "RegistroClassi.h"
#include "cModuliStampa.h"

#include <gtest/gtest.h>

namespace stampe {

namespace {

// The class is created by its programmatic identifier, built from the settings
// file, and handed over as its interface; no other interface answers to it.
TEST(cModuliStampa, CreazionePerIdentificativo)
{
    RegistraTarvix000();
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("Tarvix000.cModuliStampa")));
    NoteDiProva ambiente;
    EXPECT_EQ(ModuloPrincipale::IdentificativoModuliStampa(1, ambiente.contesto.PercorsoFileIni),
              QStringLiteral("Tarvix000.cModuliStampa"));
    std::unique_ptr<IModuliStampa> oggetto = ModuloPrincipale::CreaModuliStampa(1, ambiente.contesto.PercorsoFileIni);
    ASSERT_NE(oggetto, nullptr);
    EXPECT_NE(dynamic_cast<cModuliStampa *>(oggetto.get()), nullptr);
    oggetto->setQualeStampa(IModuliStampa::Bordero);
    EXPECT_EQ(oggetto->QualeStampa(), 2);
    EXPECT_FALSE(oggetto->Stampa(QString(), true));

    EXPECT_NE(ModuloPrincipale::CreaModuliStampa(2, ambiente.contesto.PercorsoFileIni), nullptr);
    EXPECT_EQ(ModuloPrincipale::CreaModuliStampa(5, ambiente.contesto.PercorsoFileIni), nullptr);
    // A library named in the settings file and not installed: the standard one prints.
    IniSettings::scrivi(ambiente.contesto.PercorsoFileIni, QStringLiteral("DLLStampe"),
                        QStringLiteral("IdentificativoDll"), QStringLiteral("999"));
    EXPECT_EQ(ModuloPrincipale::CreaModuliStampa(1, ambiente.contesto.PercorsoFileIni), nullptr);
    EXPECT_NE(dynamic_cast<cModuliStampa *>(
                  ModuloPrincipale::ModuliStampa(1, ambiente.contesto.PercorsoFileIni, QStringLiteral("Stampa LDV")).get()),
              nullptr);

    EXPECT_EQ(RegistroClassi::crea<ISpedizioni>(QStringLiteral("Tarvix000.cModuliStampa")), nullptr);
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("TARVIX000.CMODULISTAMPA")));
    EXPECT_EQ(RegistroClassi::crea<IModuliStampa>(QStringLiteral("Tarvix999.cModuliStampa")), nullptr);
}

// Properties start empty; "(Predefinita)" is kept as an empty printer name; Parametri is a copy.
TEST(cModuliStampa, Proprieta)
{
    cModuliStampa m;
    EXPECT_EQ(m.QualeStampa(), 0);
    EXPECT_FALSE(m.Anteprima());
    for (const QString &p : {QStringLiteral("(Predefinita)"), QStringLiteral("(PREDEFINITA)"), QString()}) {
        m.setStampante(QStringLiteral("Altro"));
        m.setStampante(p);
        EXPECT_EQ(m.Stampante(), QString()) << p.toStdString();
    }
    m.setStampante(QStringLiteral("Ufficio 2"));
    EXPECT_EQ(m.Stampante(), QStringLiteral("Ufficio 2"));
    QStringList righe{QStringLiteral("a"), QStringLiteral("b")};
    m.setParametri(righe);
    righe[0] = QStringLiteral("cambiata");
    EXPECT_EQ(m.Parametri().toStringList().value(0), QStringLiteral("a"));
    EXPECT_EQ(m.MaxStampa, m.EtichettaTrasp);
}

// Codes 0, 2 and 11 print nothing and say nothing.
TEST(cModuliStampa, CodiciSenzaDocumento)
{
    NoteDiProva ambiente;
    ambiente.nota(1);
    MessaggiAttesi messaggi;
    CatturaStampe cattura;
    for (int codice : {0, 2, 11, -1}) {
        cModuliStampa m;
        m.setConnessioneDatabase(ambiente.contesto.PercorsoDatabase);
        m.setPercorsoIni(ambiente.contesto.PercorsoFileIni);
        m.setQualeStampa(codice);
        EXPECT_FALSE(m.Stampa()) << codice;
    }
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_TRUE(cattura.lavori().empty());
}

// The documents of later parts of the suite say plainly that they are not available.
TEST(cModuliStampa, DocumentiNonAncoraDisponibili)
{
    const std::pair<int, const char *> casi[] = {
        {3, "La stampa del foglio di viaggio non è ancora disponibile in questa versione."},
        {4, "La stampa del foglio di viaggio non è ancora disponibile in questa versione."},
        {5, "La stampa dell'avviso di giacenza non è ancora disponibile in questa versione."},
        {6, "La stampa del buono di fine giacenza non è ancora disponibile in questa versione."},
        {7, "La stampa della fattura non è ancora disponibile in questa versione."},
        {8, "La stampa della distinta di rimessa contrassegni non è ancora disponibile in questa versione."},
        {9, "La stampa dei ritiri non è ancora disponibile in questa versione."},
    };
    CatturaStampe cattura;
    for (const auto &[codice, testo] : casi) {
        MessaggiAttesi messaggi;
        messaggi.attendi(QString::fromUtf8(testo));
        cModuliStampa m;
        m.setQualeStampa(codice);
        EXPECT_FALSE(m.Stampa(QStringLiteral("12"), true));
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
        EXPECT_FALSE(m.EsitoStampa());
    }
    EXPECT_TRUE(cattura.lavori().empty());
    cModuliStampa m;
    EXPECT_THROW(m.StampaCaricoIntero(QStringLiteral("12")), Errore);
}

} // namespace

} // namespace stampe
