/*
 * Keeps one constant table of column definitions and derives from it the lists, the text widths
 * and the SQL text that depend on the note's columns. tutte() turns the table into Qt strings
 * once, and the name lists, the width lookup and the function's text are all made from that list,
 * so they share its order. A second, smaller table ties the columns numbered by the server to
 * variables of the generated function and to members of the JSON it returns. Both the generator
 * and numeroPreso() look it up, so the SQL and the code reading its result use the same names.
 */
#include "ColonneLdv.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Holds plain pointers to literals so that the table can be constexpr; tutte() copies each entry
// into a Colonna, reading the text as Latin-1.
struct Definizione {
    const char *nome;
    const char *tipo;
    // False keeps the column out of registrate() and out of the generated parameters and INSERT,
    // so a new row gets the table's default for it.
    bool registrata;
};

// Entry order is the order of the generated parameters, so moving a registrata entry changes the
// position at which a caller must pass its value. LERFGI, for one, follows LEDTFT directly among
// the parameters, because the six entries between them are not registrata. The type is pasted
// unchanged into the parameter list as well, so it must be valid there too.
constexpr Definizione Letve00f[] = {
    {"LEFILI", "VARCHAR(2)", true},     {"LENRLV", "INT", true},           {"LEANLV", "SMALLINT", true},
    {"LECODI", "INT", true},            {"LEDTLV", "DATE", true},          {"LESIGL", "VARCHAR(50)", true},
    {"LEDEST", "VARCHAR(80)", true},    {"LEINDD", "VARCHAR(80)", true},   {"LECAPD", "VARCHAR(10)", true},
    {"LELOCD", "VARCHAR(60)", true},    {"LEPROD", "VARCHAR(5)", true},    {"LEDFIS", "VARCHAR(20)", true},
    {"LECDVE", "INT", true},            {"LEREGI", "VARCHAR(6)", true},    {"LELIN1", "VARCHAR(6)", true},
    {"LELIN2", "VARCHAR(6)", true},     {"LENATU", "VARCHAR(60)", true},   {"LESEGD", "INT", true},
    {"LESEGA", "INT", true},            {"LERIFE", "VARCHAR(40)", true},   {"LERIFD", "DATE", true},
    {"LEPORT", "SMALLINT", true},       {"LECOLL", "INT", true},           {"LEPESO", "DECIMAL(12,3)", true},
    {"LEVOLU", "DECIMAL(12,3)", true},  {"LEPALL", "INT", true},           {"LECAAP", "INT", true},
    {"LECADI", "INT", true},            {"LECNSS", "DECIMAL(15,2)", true}, {"LECMPE", "VARCHAR(2)", true},
    {"LEPAIA", "INT", true},            {"LEDTCO", "DATE", true},          {"LEDESO", "VARCHAR(80)", true},
    {"LEINDO", "VARCHAR(80)", true},    {"LECAPO", "VARCHAR(10)", true},   {"LELOCO", "VARCHAR(60)", true},
    {"LEPROC", "VARCHAR(5)", true},     {"LEFISC", "VARCHAR(20)", true},   {"LEIMSP", "DECIMAL(15,2)", true},
    {"LENOTE", "VARCHAR(500)", true},   {"LECDS1", "VARCHAR(3)", true},    {"LEIMS1", "DECIMAL(15,2)", true},
    {"LEVAME", "DECIMAL(15,2)", true},  {"LETOIM", "DECIMAL(15,2)", true}, {"LETOIV", "DECIMAL(15,2)", true},
    {"LEALIQ", "DECIMAL(5,2)", true},   {"LEIMPA", "DECIMAL(15,2)", true}, {"LENRFT", "INT", true},
    {"LEDTFT", "DATE", true},           {"PesoTassato", "INT", false},     {"LENRBR", "INT", false},
    {"LEDTBD", "DATE", false},          {"LEFLBC", "VARCHAR(5)", false},   {"LEFLPP", "VARCHAR(5)", false},
    {"LECOST", "DECIMAL(15,2)", false}, {"LERFGI", "INT", true},           {"LEANGI", "INT", true},
    {"LEANPC", "DECIMAL(15,2)", false}, {"LEIMAP", "DECIMAL(15,2)", false}, {"LEINPA", "DECIMAL(15,2)", false},
    {"LEIMCS", "DECIMAL(15,2)", false}, {"LEFLIC", "VARCHAR(2)", false},   {"LEFLIA", "VARCHAR(2)", false},
    {"LEFLIP", "VARCHAR(2)", false},    {"LEFLSC", "TINYINT", false},      {"LEFLSA", "TINYINT", false},
    {"LEFLSP", "TINYINT", false},       {"LEFLCO", "TINYINT", false},      {"LEBAN", "VARCHAR(60)", false},
    {"LENRAS", "VARCHAR(30)", false},   {"LEPIAZ", "VARCHAR(60)", false},  {"LETPIN", "VARCHAR(2)", false},
    {"LEFINC", "VARCHAR(2)", false},    {"LEDTIN", "DATE", false},         {"LENDIV", "INT", false},
    {"LEDTIV", "DATE", false},          {"LENDAP", "INT", false},          {"LEDTAP", "DATE", false},
    {"LENDVC", "INT", false},           {"LEDTVC", "DATE", false},         {"LERITI", "TINYINT", true},
    {"LERICO", "VARCHAR(1)", true},     {"LECDS2", "VARCHAR(3)", false},   {"LEIMS2", "DECIMAL(15,2)", false},
    {"LEFIAR", "DATE", false},          {"LECBOR", "INT", false},          {"LECBOA", "INT", false},
    {"LEDTTA", "DATE", false},          {"LEHHMM", "VARCHAR(5)", false},   {"LESTAT", "VARCHAR(2)", false},
    {"LECODE", "INT", false},           {"LEADDC", "TINYINT", false},      {"LENOFA", "TINYINT", false},
    {"LESPES", "DECIMAL(15,2)", false}, {"LETAAB", "DECIMAL(15,2)", false}, {"LERFLA", "INT", false},
    {"LERFLP", "INT", false},           {"LEDTAR", "DATE", false},
};

// The columns RegistraLdv fills with the numbers it takes: the variable of the
// function holding each, and the member of its result that returns it.
struct NumeroPreso {
    const char *colonna;
    // Pasted as it stands into VALUES and JSON_OBJECT, so the function's text must declare a
    // variable with exactly this name.
    const char *variabile;
    const char *membro;
};
// The order here is the order of the members in the returned JSON. LENRFT comes from vFatturaPresa
// and not from vFattura, because it must carry the caller's pLENRFT when no invoice number is
// taken.
constexpr NumeroPreso NumeriPresi[] = {
    {"LENRLV", "vNumero", "numero"},
    {"LESEGD", "vPrimoSegnacollo", "segnacolloPrimo"},
    {"LESEGA", "vUltimoSegnacollo", "segnacolloUltimo"},
    {"LENRFT", "vFatturaPresa", "fattura"},
};

// The comparison is case-sensitive, unlike larghezza(). The pointer leads into the constant array,
// so it stays valid and is not to be freed; null means that the column takes the caller's value.
const NumeroPreso *numeroPreso(const QString &colonna)
{
    const auto n = std::find_if(std::begin(NumeriPresi), std::end(NumeriPresi),
                                [&](const NumeroPreso &p) { return colonna == QLatin1String(p.colonna); });
    return n == std::end(NumeriPresi) ? nullptr : n;
}

// Items joined by ", " into lines of `perRiga`, each line indented by `rientro`.
QString righe(const QStringList &voci, int perRiga, const QString &rientro)
{
    QStringList righe;
    // mid() stops at the end of the list, so the last line may be shorter: 10 items with perRiga 4
    // give lines of 4, 4 and 2. perRiga must be above zero, or the index would not advance.
    for (qsizetype i = 0; i < voci.size(); i += perRiga)
        righe << rientro + voci.mid(i, perRiga).join(QStringLiteral(", "));
    // The comma between lines keeps the items one SQL list, and none follows the last, where the
    // template closes the parenthesis.
    return righe.join(QStringLiteral(",\n"));
}

} // namespace

// Reads the width out of the declared type: VARCHAR(80) gives 80, while DECIMAL(12,3), DATE and
// INT do not match and give 0.
int ColonneLdv::Colonna::larghezza() const
{
    // Static, so the pattern is built once and not at each call. The anchors make it match the
    // whole type and not a part of it.
    static const QRegularExpression testo(QStringLiteral("^(?:VAR)?CHAR\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = testo.match(tipo);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

const std::vector<ColonneLdv::Colonna> &ColonneLdv::tutte()
{
    // Built at the first call and constant from then on, so callers may keep the reference. The
    // lists below start from this one and follow the same pattern.
    static const std::vector<Colonna> elenco = [] {
        std::vector<Colonna> e;
        for (const Definizione &d : Letve00f)
            e.push_back({QString::fromLatin1(d.nome), QString::fromLatin1(d.tipo), d.registrata});
        return e;
    }();
    return elenco;
}

const QStringList &ColonneLdv::nomi()
{
    static const QStringList elenco = [] {
        QStringList e;
        for (const Colonna &c : tutte())
            e << c.nome;
        return e;
    }();
    return elenco;
}

const QStringList &ColonneLdv::registrate()
{
    static const QStringList elenco = [] {
        QStringList e;
        for (const Colonna &c : tutte())
            if (c.registrata)
                e << c.nome;
        return e;
    }();
    return elenco;
}

// Scans the list at each call. A name that is not in the table also gives 0, so the result cannot
// tell an unknown column from one that is not text.
int ColonneLdv::larghezza(const QString &colonna)
{
    for (const Colonna &c : tutte())
        if (c.nome.compare(colonna, Qt::CaseInsensitive) == 0)
            return c.larghezza();
    return 0;
}

QString ColonneLdv::numeroPreso(const QString &colonna)
{
    // The leading :: picks the file's own lookup; without it the name would find this member
    // function, which hides the other.
    const NumeroPreso *n = ::numeroPreso(colonna);
    return n ? QString::fromLatin1(n->membro) : QString();
}

// One pass over the columns fills the names and the values in step, so the nth value always
// belongs to the nth column of the INSERT. The parameters come from the same pass but lack LENRLV,
// which makes that list one shorter.
QString ColonneLdv::funzioneRegistraLdv()
{
    QStringList parametri, colonne, valori, risultato;
    for (const Colonna &c : tutte()) {
        if (!c.registrata)
            continue;
        // The note's number has no parameter, since it always comes from the counter. LESEGD,
        // LESEGA and LENRFT keep theirs, because the function falls back on them when pSegnacolli
        // is NULL or pFattura is not set.
        if (c.nome != u"LENRLV")
            parametri << QStringLiteral("p%1 %2").arg(c.nome, c.tipo);
        colonne << c.nome;
        const NumeroPreso *n = ::numeroPreso(c.nome);
        // LEFILI becomes pLEFILI, its parameter, while LENRLV becomes vNumero, the variable
        // holding the number just taken.
        valori << (n ? QString::fromLatin1(n->variabile) : u'p' + c.nome);
    }
    // Each entry gives a key and value pair for JSON_OBJECT, such as 'numero', vNumero.
    for (const NumeroPreso &n : NumeriPresi)
        risultato << QStringLiteral("'%1', %2").arg(QLatin1String(n.membro), QLatin1String(n.variabile));

    // With the label counter at 100 and pSegnacolli 3, the update leaves 103, so the note gets
    // labels 101 (103 - 3 + 1) to 103. The date check compares with the note numbered just before
    // in the year of pData: an equal date passes, and so does a missing note, since MAX is then
    // NULL and the comparison is not true. The four texts go in through a single arg() call, which
    // fills the markers together and does not search the inserted text for more.
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION RegistraLdv(\n"
               "  pGettone    CHAR(36) CHARACTER SET ascii,\n"
               "  pData       DATE,\n"
               "  pSegnacolli INT,\n"
               "  pFattura    TINYINT,\n"
               "%1)\n"
               "  RETURNS VARCHAR(200) CHARACTER SET ascii\n"
               "  NOT DETERMINISTIC\n"
               "  MODIFIES SQL DATA\n"
               "  SQL SECURITY INVOKER\n"
               "BEGIN\n"
               "  DECLARE vNumero, vSegnacollo, vFattura BIGINT;\n"
               "  DECLARE vPrimoSegnacollo, vUltimoSegnacollo, vFatturaPresa BIGINT;\n"
               "  DECLARE vPrecedente DATE;\n"
               "\n"
               "  -- The counters move on first, so that their row is locked as briefly as the\n"
               "  -- numbering allows: from here to the end of the transaction. The update\n"
               "  -- itself leaves the numbers it took in session variables, where PrendiNumeri\n"
               "  -- would read the row again.\n"
               "  UPDATE ekolvexfzn_tabge00f\n"
               "     SET UltimoNumLDV = (@kolvex_ldv_numero := UltimoNumLDV + 1),\n"
               "         UltimoNumFatPA = (@kolvex_ldv_fattura := UltimoNumFatPA + IF(pFattura, 1, 0)),\n"
               "         UltimoNumSegnacollo = (@kolvex_ldv_segnacollo := UltimoNumSegnacollo + IFNULL(pSegnacolli, 0))\n"
               "   ORDER BY idTabella LIMIT 1;\n"
               "  IF ROW_COUNT() = 0 THEN\n"
               "    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3021, MESSAGE_TEXT = 'Manca la riga della tabella "
               "generale';\n"
               "  END IF;\n"
               "  SET vNumero = @kolvex_ldv_numero, vFattura = @kolvex_ldv_fattura, vSegnacollo = @kolvex_ldv_segnacollo;\n"
               "  SET vPrimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGD, vSegnacollo - pSegnacolli + 1),\n"
               "      vUltimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGA, vSegnacollo),\n"
               "      vFatturaPresa = IF(pFattura, vFattura, pLENRFT);\n"
               "  -- Every note numbered before is committed once the row is ours.\n"
               "  SELECT MAX(LEDTLV) INTO vPrecedente FROM letve00f WHERE LEANLV = YEAR(pData) AND LENRLV = "
               "vNumero - 1\n"
               "    LOCK IN SHARE MODE;\n"
               "  IF vPrecedente > pData THEN\n"
               "    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 514, MESSAGE_TEXT = 'Data lettera di vettura non "
               "valida';\n"
               "  END IF;\n"
               "\n"
               "  -- The token first: a save sent again after its connection was lost, while the\n"
               "  -- first sending was still running and then stored its note, stops here.\n"
               "  INSERT INTO salvataggi (Tipo, Gettone, Documento)\n"
               "    VALUES ('LDV', pGettone, JSON_OBJECT('LEFILI', pLEFILI, 'LEANLV', pLEANLV, 'LENRLV', vNumero));\n"
               "  INSERT INTO letve00f (\n"
               "%2)\n"
               "  VALUES (\n"
               "%3);\n"
               "  RETURN JSON_OBJECT(%4);\n"
               "END//")
        .arg(righe(parametri, 4, QStringLiteral("  ")), righe(colonne, 10, QStringLiteral("    ")),
             righe(valori, 8, QStringLiteral("    ")), risultato.join(QStringLiteral(", ")));
}
