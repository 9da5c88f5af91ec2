/*
 * Checks helpers that turn workstation names into table names, fill placeholders, quote SQL
 * identifiers, convert numbers and booleans, create the report object and read rates and
 * kilometres. Only the fixture at the end needs a database. The computer name set through Sistema
 * and the classes put in RegistroClassi outlive a single test, so the tests that set a name
 * withdraw it before they end.
 */
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "IniSettings.h"
#include "ModuloPrincipale.h"
#include "RegistroClassi.h"
#include "Sistema.h"

#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace ModuloPrincipale;

namespace {

// Workstation names become work-table prefixes.
TEST(ModuloPrincipale, PuliziaNomeComputer)
{
    // Separators and quotes are dropped and letters raised to capitals. 44MAGAZZINO loses only one
    // of its leading digits, and its final O as well, which leaves the nine characters 4MAGAZZIN.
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

    // An empty computer name is valid and adds no prefix, so the table is plain LDV.
    Sistema::impostaNomeComputer(QString());
    EXPECT_EQ(NomeTabellaPostazione(QStringLiteral("LDV")), QStringLiteral("LDV"));
    Sistema::impostaNomeComputer(std::nullopt);
}

// A work-table name is unique per workstation and valid as an identifier: the
// cleaned name where cleaning only changed letter case (those tables keep their
// names), else the ASCII letters and digits and a code of the whole name. The
// name before stays the cleaned one.
TEST(ModuloPrincipale, NomeDellaPostazione)
{
    // Each row fills either tabella or ascii. BÜRO-1 loses the Ü and the hyphen, so its table is
    // BRO1, an underscore, six hex digits and LDV; ÜÖÄ has no ASCII part left and starts at the
    // underscore.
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
    // Collects the table names of all the cases, to show that no two workstations share one,
    // UFFICIO-PC01 and UFFICIO-PC02 included.
    QSet<QString> nomi;
    for (const auto &c : casi) {
        // The literals hold UTF-8; read as Latin-1, Ü would become two characters and the expected
        // names would no longer match.
        const QString nome = QString::fromUtf8(c.nome);
        SCOPED_TRACE(c.nome);
        Sistema::impostaNomeComputer(nome);
        const QString tabella = NomeTabellaPostazione(QStringLiteral("LDV"));
        if (c.tabella) {
            EXPECT_EQ(tabella, QString::fromUtf8(c.tabella));
        } else {
            // Only the shape of the code is fixed here, six capital hex digits, not its value.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1_[0-9A-F]{6}LDV$").arg(QString::fromUtf8(c.ascii)))
                            .match(tabella)
                            .hasMatch())
                << tabella.toStdString();
        }
        EXPECT_NO_THROW(IdentificatoreSql(tabella));
        // Both sides depend on the current computer name, so this has to run before the name is
        // changed or withdrawn.
        EXPECT_EQ(NomeTabellaPostazionePrecedente(QStringLiteral("LDV")), PulisciNomeComputer(nome) + QStringLiteral("LDV"));
        EXPECT_FALSE(nomi.contains(tabella));
        nomi.insert(tabella);
    }
    Sistema::impostaNomeComputer(std::nullopt);
}

TEST(ModuloPrincipale, Segnaposto)
{
    // Only the first question mark is replaced: a?b?c becomes aXb?c.
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("?abc"), QStringLiteral("X")), QStringLiteral("Xabc"));
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("abc?"), QStringLiteral("X")), QStringLiteral("abcX"));
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("a?b?c"), QStringLiteral("X")), QStringLiteral("aXb?c"));
    // A text without a placeholder is an error; it is not handed back unchanged.
    try {
        SostituisciSegnaposto(QStringLiteral("senza"), QStringLiteral("X"));
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
    }
}

// Names that end up inside SQL are checked, never trusted.
TEST(ModuloPrincipale, IdentificatoriSql)
{
    // A valid name comes back inside backticks, and a leading digit is allowed.
    EXPECT_EQ(IdentificatoreSql(QStringLiteral("4MAGAZZINLDV")), QStringLiteral("`4MAGAZZINLDV`"));
    // Refused are the empty name, a space, a backtick, a letter outside ASCII and 65 characters,
    // one more than MySQL allows in an identifier.
    for (const QString &cattivo : {QString(), QStringLiteral("a b"), QStringLiteral("x`;DROP TABLE y"),
                                   QStringLiteral("PCÀLDV"), QString(65, u'a')})
        EXPECT_THROW(IdentificatoreSql(cattivo), Errore) << cattivo.toStdString();
}

TEST(ModuloPrincipale, TestiENumeri)
{
    // Pads to five digits but does not cut: 123456 comes back whole.
    EXPECT_EQ(ZeriASinistra(QStringLiteral("7")), QStringLiteral("00007"));
    EXPECT_EQ(ZeriASinistra(QStringLiteral("123456")), QStringLiteral("123456"));
    // Quotes are doubled so that the text can stand inside a SQL string literal.
    EXPECT_EQ(ApiciSQL(QStringLiteral("l'uno e l'altro")), QStringLiteral("l''uno e l''altro"));

    // Input is in Italian form, with a decimal comma and dots between thousands: 1.234,567 loses
    // its dot and rounds to 1234.57.
    const std::pair<QString, QString> numeri[] = {
        {QStringLiteral("3"), QStringLiteral("3.00")},
        {QStringLiteral("2,5"), QStringLiteral("2.50")},
        {QStringLiteral("1234,5"), QStringLiteral("1234.50")},
        {QStringLiteral("1.234,567"), QStringLiteral("1234.57")},
        // "0.00" rounds halves away from zero.
        {QStringLiteral("0,125"), QStringLiteral("0.13")},
        {QStringLiteral("-2,675"), QStringLiteral("-2.68")},
        {QStringLiteral("0,005"), QStringLiteral("0.01")},
        {QStringLiteral("0,") + QString(140, u'0') + QStringLiteral("9"), QStringLiteral("0.00")},
    };
    for (auto [ingresso, atteso] : numeri) {
        // NumeroAmericano also rewrites its argument, hence the copy: for 2,5 it returns 2.50 and
        // leaves 2,50 in n.
        QString n = ingresso;
        EXPECT_EQ(NumeroAmericano(n), atteso);
        EXPECT_EQ(n, QString(atteso).replace(u'.', u','));
    }
    // A dot counts only as a thousands separator, so 1.5 and 2.75 are refused and not read as 15
    // or 275. The last value would need 49 digits written out.
    for (const QString &cattivo : {QStringLiteral("dieci"), QStringLiteral("1.5"), QStringLiteral("2.75"),
                                   QStringLiteral("1234567890123456789012345678901e18")}) {
        QString n = cattivo;
        try {
            NumeroAmericano(n);
            ADD_FAILURE() << cattivo.toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente) << cattivo.toStdString();
        }
        // A refused text is left as it was, so the caller still has what was typed.
        EXPECT_EQ(n, cattivo);
    }

    // The flag gives the direction: true turns words into 1 or 0, false turns numbers into True or
    // False. Only 1 gives True, so 2 is False, and input that fits neither form gives empty text.
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("true"), true), QStringLiteral("1"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("FALSE"), true), QStringLiteral("0"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("si"), true), QString());
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("1"), false), QStringLiteral("True"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("2"), false), QStringLiteral("False"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("0"), false), QStringLiteral("False"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("x"), false), QString());
}

// The report object's identifier comes from the settings file for kinds 1 and
// 2; a class registered under it without the report interface answers nothing,
// and the caller gets error 429 naming the identifier.
TEST(ModuloPrincipale, CreaModuliStampa)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("imp"));
    // The stored value goes between Tarvix and the dot: 000 gives Tarvix000.cModuliStampa. Kind 3
    // below ignores it.
    IniSettings::scrivi(ini, QStringLiteral("DLLStampe"), QStringLiteral("IdentificativoDll"), QStringLiteral("000"));
    EXPECT_EQ(IdentificativoModuliStampa(1, ini), QStringLiteral("Tarvix000.cModuliStampa"));
    EXPECT_EQ(IdentificativoModuliStampa(2, ini), QStringLiteral("Tarvix000.cModuliStampa"));
    EXPECT_EQ(IdentificativoModuliStampa(3, ini), QStringLiteral("Tarvix.cModuliStampa"));

    // Derives from the common library base only, so it can be registered but does not offer the
    // report interface.
    struct AltraClasse : InterfacciaLibreria {};
    RegistroClassi::registra(QStringLiteral("Tarvix000.cModuliStampa"), [] { return std::make_unique<AltraClasse>(); });
    // Shows that the name is found, so the null that follows comes from the wrong interface and
    // not from a missing registration.
    EXPECT_TRUE(RegistroClassi::registrata(QStringLiteral("Tarvix000.cModuliStampa")));
    EXPECT_EQ(CreaModuliStampa(1, ini), nullptr);
    try {
        // Where CreaModuliStampa returns null, ModuliStampa throws, and its third argument becomes
        // the origin of the error.
        ModuliStampa(1, ini, QStringLiteral("Stampa LDV"));
        ADD_FAILURE() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ComponenteNonDisponibile);
        EXPECT_EQ(e.origine(), QStringLiteral("Stampa LDV"));
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("Tarvix000.cModuliStampa")));
    }
}

// One database serves the whole suite: it is created before the first test and deleted after the
// last.
class ModuloPrincipaleDb : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new DatabaseDiProva(); }
    static void TearDownTestSuite() { delete db; }
    static DatabaseDiProva *db;
};
// Stays null until SetUpTestSuite has run, so it cannot be used outside the tests of this fixture.
DatabaseDiProva *ModuloPrincipaleDb::db = nullptr;

TEST_F(ModuloPrincipaleDb, AliquotaEKm)
{
    auto conn = db->connetti();
    // Same type and code twice: the FACMPE value alone separates rate 22 from rate 10.
    conn->esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FAIVA) VALUES ('C', 12, '', 22),"
                                " ('C', 12, 'EX', 10)"));
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral(" 12 "), QString()), 22);
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("0012"), QStringLiteral("EX")), 10);
    // Code 13 has no row, and the caller gets an error instead of a rate of zero.
    try {
        AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("13"), QString());
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    }

    conn->esegui(QStringLiteral("INSERT INTO codicizona (Codice, Descrizione, Km) VALUES ('Z1', 'Zona uno', 125)"));
    EXPECT_EQ(KmZona(*conn, QStringLiteral("Z1")), Decimale(125));
    // A zone that is not in the table counts as zero kilometres, with no error.
    EXPECT_EQ(KmZona(*conn, QStringLiteral("NO")), Decimale(0));
}

} // namespace
