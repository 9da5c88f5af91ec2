/*
 * Turns what was typed into a field into a checked value, or throws an error that names the field.
 * numero and data first pass the text through testo, and intero goes through numero. dataCompleta
 * stands apart: it takes no field name and answers an unusable text with an invalid date.
 */
#include "ValoriDigitati.h"

#include "Errore.h"

#include <QRegularExpression>

namespace ValoriDigitati {

namespace {

// noreturn lets data end with this call and no return value.
[[noreturn]] void nonValido(const QString &campo, const QString &testo, const QString &atteso)
{
    throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                 QStringLiteral("Il campo \"%1\" deve contenere %2: \"%3\" non è valido.")
                     .arg(campo, atteso, testo.trimmed()));
}

} // namespace

bool vuoto(const QString &testo)
{
    // An untouched date mask, "__/__/____", counts as empty.
    for (QChar c : testo)
        if (c != u'_' && c != u'/' && !c.isSpace())
            return false;
    return true;
}

QString testo(const QString &campo, const QString &testo)
{
    // Refuses a null character and half of a surrogate pair.
    if (testo.contains(QChar(0)) || !testo.isValidUtf16())
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                     QStringLiteral("Il campo \"%1\" contiene un carattere non valido (forse incollato da un altro "
                                    "programma): correggerlo.")
                         .arg(campo));
    return testo;
}

Decimale numero(const QString &campo, const QString &testo, bool vuotoZero, int decimali)
{
    // Qualified because the parameter `testo` hides the function of that name.
    ValoriDigitati::testo(campo, testo);
    if (vuotoZero && testo.trimmed().isEmpty())
        return Decimale();
    const auto d = Decimale::daTestoItaliano(testo, decimali);
    if (!d)
        nonValido(campo, testo, QStringLiteral("un numero"));
    return *d;
}

qint64 intero(const QString &campo, const QString &testo, bool vuotoZero)
{
    return numero(campo, testo, vuotoZero, 0).intero();
}

std::optional<QDate> data(const QString &campo, const QString &testo)
{
    ValoriDigitati::testo(campo, testo);
    if (vuoto(testo))
        return std::nullopt;
    const QString t = testo.trimmed();
    // "5/3/2024" fails the first format and is read by the second.
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate d = QDate::fromString(t, formato);
        // Refuses a year typed as 0024.
        if (d.isValid() && d.year() >= 1000)
            return d;
    }
    nonValido(campo, testo, QStringLiteral("una data valida (gg/mm/aaaa)"));
}

QDate dataCompleta(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    // Fixes the shape without trimming: "5/3/2024" is refused here, while "31/02/2024" passes and
    // becomes an invalid date below.
    if (!forma.match(testo).hasMatch())
        return {};
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

} // namespace ValoriDigitati
