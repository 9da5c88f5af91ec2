#include "NomiPostazione.h"
#include "Sistema.h"

#include <gtest/gtest.h>

using namespace NomiPostazione;

namespace {

// Workstation names become work-table prefixes.
TEST(NomiPostazione, PuliziaNomeComputer)
{
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("ab-12.c"), QStringLiteral("AB12C")},
        {QStringLiteral("9PC_UFFICIO3"), QStringLiteral("PCUFFICIO")},
        {QStringLiteral("1-a_b.c\\d/e\"f,g'h"), QStringLiteral("ABCDEFGH")},
        {QStringLiteral("44MAGAZZINO"), QStringLiteral("4MAGAZZIN")},
        {QStringLiteral("pc"), QStringLiteral("PC")},
        {QString(), QString()},
    };
    for (const auto &[nome, atteso] : casi)
        EXPECT_EQ(PulisciNomeComputer(nome), atteso) << nome.toStdString();

    Sistema::impostaNomeComputer(QStringLiteral("9PC_UFFICIO3"));
    EXPECT_EQ(NomeTabellaPostazione(QStringLiteral("LDV")), QStringLiteral("PCUFFICIOLDV"));
    Sistema::impostaNomeComputer(QString());
    EXPECT_EQ(NomeTabellaPostazione(QStringLiteral("LDV")), QStringLiteral("LDV"));
    Sistema::impostaNomeComputer(std::nullopt);
}

} // namespace
