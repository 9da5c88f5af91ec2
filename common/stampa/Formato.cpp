/*
 * Turns stored values into printed text and tests them against zero. A null and an empty pattern
 * are settled first, then dates, then numbers; a value that yields no number is printed as its
 * text. The pattern is therefore chosen by the value's type, and numeric text takes the same path
 * as a number.
 */
#include "Formato.h"

#include "FormatoNumero.h"

#include <QDate>
#include <QLocale>

namespace Formato {

namespace {

std::optional<Decimale> comeNumero(const Valore &v)
{
    if (v.eDecimale())
        return v.decimale();
    if (v.eIntero())
        return Decimale::daIntero(v.intero());
    // Blanks around the text are dropped first, so " 12 " is parsed as "12".
    if (v.eTesto())
        return Decimale::daTesto(v.testo().trimmed());
    return std::nullopt;
}

} // namespace

QString comeMemorizzato(const Valore &valore)
{
    if (valore.eData())
        return valore.data().toString(QStringLiteral("dd/MM/yyyy"));
    if (valore.eDataOra())
        return valore.dataOra().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (valore.eDecimale())
        return valore.decimale().testoItaliano(-1, false);
    return valore.testo();
}

QString applica(const Valore &valore, const QString &schema)
{
    if (valore.nullo())
        return {};
    if (schema.isEmpty())
        return comeMemorizzato(valore);
    // QDate::toString names months and days in English whatever the locale.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    if (valore.eData())
        return italiano.toString(valore.data(), schema);
    if (valore.eDataOra())
        return italiano.toString(valore.dataOra(), schema);
    if (const auto n = comeNumero(valore))
        return FormatoNumero::testo(*n, schema);
    return valore.testo();
}

bool sopraZero(const Valore &valore)
{
    const auto n = comeNumero(valore);
    // An absent number gives false before it is read; otherwise rounding comes before the
    // comparison.
    return n && n->intero(Arrotondamento::MetaPari) > 0;
}

} // namespace Formato
