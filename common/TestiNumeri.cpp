/*
 * Stateless conversions between typed, Italian-format and database texts; NumeroAmericano is the
 * one that changes its argument and throws, the others answer unusable input with an empty result
 * or, in ZeriASinistra, don't judge it.
 */
#include "TestiNumeri.h"

#include "Decimale.h"
#include "Errore.h"
#include "FormatoNumero.h"

namespace TestiNumeri {

QString NumeroAmericano(QString &numero)
{
    const auto d = Decimale::daTestoItaliano(numero);
    if (!d)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("NumeroAmericano"),
                     QStringLiteral("Tipo non corrispondente: \"%1\"").arg(numero));
    // Assigned only after a successful reading, so on error the caller's text is untouched. The
    // point then goes into a copy, and the caller keeps the comma.
    numero = FormatoNumero::testo(*d, QStringLiteral("0.00"));
    return QString(numero).replace(numero.indexOf(u','), 1, u'.');
}

QString ZeriASinistra(const QString &testo)
{
    // A longer text is never cut: "123456" comes back whole.
    return testo.size() >= 5 ? testo : testo.rightJustified(5, u'0');
}

QString ConvertiBooleano(const QString &valore, bool versoDatabase)
{
    if (versoDatabase) {
        if (valore.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("1");
        if (valore.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("0");
        return {};
    }
    if (valore == u"1")
        return QStringLiteral("True");
    // "2" is read as false but never written.
    if (valore == u"0" || valore == u"2")
        return QStringLiteral("False");
    return {};
}

std::optional<qint64> intero(const QString &testo)
{
    bool ok = false;
    // A number too large for 64 bits also gives none.
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace TestiNumeri
