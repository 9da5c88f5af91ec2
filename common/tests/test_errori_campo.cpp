/*
 * Checks how server errors about a column or a duplicate key become messages a clerk can read.
 * Each case builds a database error from a number and a server text, then passes it to the
 * translation with a caption function and a ready message for duplicates. Errors that concern no
 * field must give no message at all.
 */
#include "ErroriCampo.h"
#include "db/ErroreDatabase.h"

#include <gtest/gtest.h>

namespace {

// The server's texts as MariaDB writes them, told as field messages under the caller's source.
TEST(ErroriCampo, MessaggiDeiCampi)
{
    // Case is ignored because the server may spell the column either way, as 'ledest' below. A
    // column without a caption keeps its own name, hence "LEPESO" in the expected text.
    const auto didascalia = [](const QString &colonna) {
        return colonna.compare(QLatin1String("LEDEST"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Destinatario")
                                                                                 : colonna;
    };
    // With a qualified name only the last part is the column, even when the parts before it are
    // empty. When no name can be found the message speaks of a field in general, and 1062 gives
    // the caller's text without naming the key.
    const struct {
        long numero;
        const char *server;
        const char *atteso;  // nullptr: not a field error
    } casi[] = {
        {1406, "Data too long for column 'LEDEST' at row 1", "Il testo del campo \"Destinatario\" è troppo lungo: accorciarlo."},
        {1264, "Out of range value for column 'LEPESO' at row 1", "Il valore del campo \"LEPESO\" è fuori dai limiti ammessi."},
        {1366, "Incorrect integer value: 'abc' for column `ditta`.`letve00f`.`LEDEST` at row 1",
         "Il valore del campo \"Destinatario\" non è valido."},
        {1366, "Incorrect integer value: 'abc' for column ``.``.`LEDEST` at row 1",
         "Il valore del campo \"Destinatario\" non è valido."},
        {1048, "Column 'ledest' cannot be null", "Il campo \"Destinatario\" deve avere un valore."},
        {1048, "Field without a name", "Un campo deve avere un valore."},
        {1062, "Duplicate entry '01-5-2026' for key 'PRIMARY'", "Già presente."},
        {1205, "Lock wait timeout exceeded; try restarting transaction", nullptr},
    };
    for (const auto &c : casi) {
        // The SQLSTATE is the same in every case, the lock timeout included, so it cannot be what
        // tells the cases apart.
        const ErroreDatabase e(c.numero, QStringLiteral("23000"), QString::fromUtf8(c.server), QStringLiteral("INSERT"),
                               QStringLiteral("Esecuzione istruzione"));
        const auto campo = ErroriCampo::traduci(e, QStringLiteral("Salvataggio"), didascalia, QStringLiteral("Già presente."));
        if (!c.atteso) {
            EXPECT_FALSE(campo.has_value()) << c.numero;
            continue;
        }
        ASSERT_TRUE(campo.has_value()) << c.numero;
        EXPECT_EQ(campo->descrizione(), QString::fromUtf8(c.atteso));
        // The server's number survives the translation, so callers can still tell the errors
        // apart.
        EXPECT_EQ(campo->numero(), c.numero);
        EXPECT_EQ(campo->origine(), QStringLiteral("Salvataggio"));
    }
}

} // namespace
