#include "IdentificatoriSql.h"
#include "NomiPostazione.h"
#include "Sistema.h"

#include <QRegularExpression>
#include <QSet>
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

    Sistema::impostaNomeComputer(QString());
    EXPECT_EQ(NomeTabellaPostazione(QStringLiteral("LDV")), QStringLiteral("LDV"));
    Sistema::impostaNomeComputer(std::nullopt);
}

// A work-table name is unique per workstation and valid as an identifier: the
// cleaned name where cleaning only changed letter case (those tables keep their
// names), else the ASCII letters and digits and a code of the whole name. The
// name before stays the cleaned one.
TEST(NomiPostazione, NomeDellaPostazione)
{
    const struct {
        const char *nome;
        const char *tabella;  // nullptr: ASCII part, "_" and six hex digits
        const char *ascii;
    } casi[] = {
        {"pc", "PCLDV", nullptr},
        {"Magazzino", "MAGAZZINOLDV", nullptr},
        {"UFFICIO-PC01", nullptr, "UFFICIOPC01"},
        {"UFFICIO-PC02", nullptr, "UFFICIOPC02"},
        {"9PC_UFFICIO3", nullptr, "9PCUFFICIO3"},
        {"BÜRO-1", nullptr, "BRO1"},
        {"ÜÖÄ", nullptr, ""},
    };
    QSet<QString> nomi;
    for (const auto &c : casi) {
        const QString nome = QString::fromUtf8(c.nome);
        SCOPED_TRACE(c.nome);
        Sistema::impostaNomeComputer(nome);
        const QString tabella = NomeTabellaPostazione(QStringLiteral("LDV"));
        if (c.tabella) {
            EXPECT_EQ(tabella, QString::fromUtf8(c.tabella));
        } else {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1_[0-9A-F]{6}LDV$").arg(QString::fromUtf8(c.ascii)))
                            .match(tabella)
                            .hasMatch())
                << tabella.toStdString();
        }
        EXPECT_NO_THROW(IdentificatoriSql::IdentificatoreSql(tabella));
        EXPECT_EQ(NomeTabellaPostazionePrecedente(QStringLiteral("LDV")), PulisciNomeComputer(nome) + QStringLiteral("LDV"));
        EXPECT_FALSE(nomi.contains(tabella));
        nomi.insert(tabella);
    }
    Sistema::impostaNomeComputer(std::nullopt);
}

} // namespace
