#include "Errore.h"
#include "IniSettings.h"
#include "OggettoStampa.h"
#include "RegistroClassi.h"
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace OggettoStampa;

namespace {

// The report object's identifier comes from the settings file for kinds 1 and
// 2; a class registered under it without the report interface answers nothing,
// and the caller gets error 429 naming the identifier.
TEST(OggettoStampa, CreaModuliStampa)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("imp"));
    IniSettings::scrivi(ini, QStringLiteral("DLLStampe"), QStringLiteral("IdentificativoDll"), QStringLiteral("000"));
    EXPECT_EQ(IdentificativoModuliStampa(1, ini), QStringLiteral("Tarvix000.cModuliStampa"));
    EXPECT_EQ(IdentificativoModuliStampa(2, ini), QStringLiteral("Tarvix000.cModuliStampa"));
    EXPECT_EQ(IdentificativoModuliStampa(3, ini), QStringLiteral("Tarvix.cModuliStampa"));

    struct AltraClasse : InterfacciaLibreria {};
    RegistroClassi::registra(QStringLiteral("Tarvix000.cModuliStampa"), [] { return std::make_unique<AltraClasse>(); });
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("Tarvix000.cModuliStampa")));
    EXPECT_EQ(CreaModuliStampa(1, ini), nullptr);
    try {
        ModuliStampa(1, ini, QStringLiteral("Stampa LDV"));
        ADD_FAILURE() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ComponenteNonDisponibile);
        EXPECT_EQ(e.origine(), QStringLiteral("Stampa LDV"));
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("Tarvix000.cModuliStampa")));
    }
}

} // namespace
