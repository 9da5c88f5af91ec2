/*
 * Turns a server error about a typed value into a message for the clerk, keeping the server's
 * number. The column name is cut out of the server's text and passed through the caller's caption
 * function, and the error number picks the sentence.
 */
#include "ErroriCampo.h"

#include "db/ErroreDatabase.h"

#include <QRegularExpression>

namespace ErroriCampo {

std::optional<Errore> traduci(const ErroreDatabase &e, const QString &origine, const Didascalia &didascalia,
                              const QString &duplicato)
{
    // MariaDB names the column as "column 'LEDEST'", "Column 'LEDEST'" or, for a
    // value of the wrong kind, "column `db`.`tabella`.`LEDEST`".
    static const QRegularExpression colonna(QStringLiteral("column (?:`[^`]*`\\.`[^`]*`\\.)?[`']([^`']+)[`']"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Empty when the text names no column, and the messages then speak of a generic field.
    // `db`.`tabella`.`LEDEST` yields LEDEST, as the optional group skips both qualifiers.
    const QString nome = colonna.match(e.descrizione()).captured(1);
    // Tested before the caption is built, so a duplicate key never calls the caption function.
    if (e.chiaveDuplicata())
        return Errore(e.numero(), origine,
                      duplicato.isEmpty() ? QStringLiteral("Esiste già un elemento con lo stesso codice.") : duplicato);
    const QString campo =
        nome.isEmpty() ? QStringLiteral("di un campo") : QStringLiteral("del campo \"%1\"").arg(didascalia(nome));
    switch (e.numero()) {
    case 1406:
        return Errore(e.numero(), origine, QStringLiteral("Il testo %1 è troppo lungo: accorciarlo.").arg(campo));
    case 1264:
        return Errore(e.numero(), origine, QStringLiteral("Il valore %1 è fuori dai limiti ammessi.").arg(campo));
    case 1366:
        return Errore(e.numero(), origine, QStringLiteral("Il valore %1 non è valido.").arg(campo));
    case 1048:
        return Errore(e.numero(), origine,
                      nome.isEmpty() ? QStringLiteral("Un campo deve avere un valore.")
                                     : QStringLiteral("Il campo \"%1\" deve avere un valore.").arg(didascalia(nome)));
    default:
        return std::nullopt;
    }
}

} // namespace ErroriCampo
