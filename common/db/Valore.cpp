/*
 * Converts the value held in the variant to the type a caller asks for. The number and date
 * conversions settle NULL first, then the held types that convert directly, then text by parsing
 * it; whatever is left raises the type mismatch error with the value's text in it. byte() falls
 * back on testo(), and booleano() on intero().
 */
#include "db/Valore.h"

#include "Errore.h"

namespace {
[[noreturn]] void nonConvertibile(const QString &da)
{
    throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("Valore"),
                 QStringLiteral("Tipo non corrispondente: \"%1\"").arg(da));
}
} // namespace

QString Valore::testo() const
{
    // std::visit needs an overload for every type of the variant, so a type added there needs its
    // operator here.
    struct V {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const QString &t) const { return t; }
        QString operator()(qint64 n) const { return QString::number(n); }
        QString operator()(Decimale d) const { return d.testo(); }
        QString operator()(const QDate &d) const { return d.toString(Qt::ISODate); }
        QString operator()(const QDateTime &d) const { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
        QString operator()(const QByteArray &b) const { return QString::fromUtf8(b); }
    };
    return std::visit(V{}, m_v);
}

qint64 Valore::intero() const
{
    if (nullo())
        return 0;
    if (auto n = std::get_if<qint64>(&m_v))
        return *n;
    if (auto d = std::get_if<Decimale>(&m_v))
        return d->intero();
    if (eTesto()) {
        // Text takes the same way as a held decimal, so both become whole by the same rule. Dates
        // and bytes fall through to the error.
        auto d = Decimale::daTesto(std::get<QString>(m_v));
        if (d)
            return d->intero();
    }
    nonConvertibile(testo());
}

Decimale Valore::decimale() const
{
    if (nullo())
        return {};
    if (auto n = std::get_if<qint64>(&m_v))
        return Decimale::daIntero(*n);
    if (auto d = std::get_if<Decimale>(&m_v))
        return *d;
    if (eTesto()) {
        auto d = Decimale::daTesto(std::get<QString>(m_v));
        if (d)
            return *d;
    }
    nonConvertibile(testo());
}

QDate Valore::data() const
{
    if (nullo())
        return {};
    if (auto d = std::get_if<QDate>(&m_v))
        return *d;
    if (auto d = std::get_if<QDateTime>(&m_v))
        return d->date();
    if (eTesto()) {
        const QString &t = std::get<QString>(m_v);
        // The first ten characters are enough for a date with a time: "2024-03-05 14:30:00" gives
        // 2024-03-05. The day-first form is matched against the whole text, so there a time after
        // it raises the error. Empty text is not NULL and raises it too.
        QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            return d;
    }
    nonConvertibile(testo());
}

QDateTime Valore::dataOra() const
{
    if (nullo())
        return {};
    if (auto d = std::get_if<QDateTime>(&m_v))
        return *d;
    // The first moment of that day in local time.
    if (auto d = std::get_if<QDate>(&m_v))
        return d->startOfDay();
    if (eTesto()) {
        // Only ISO text is read here; the dd/MM/yyyy form that data() accepts raises the error.
        QDateTime d = QDateTime::fromString(std::get<QString>(m_v), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    nonConvertibile(testo());
}

QByteArray Valore::byte() const
{
    if (auto b = std::get_if<QByteArray>(&m_v))
        return *b;
    return testo().toUtf8();
}

bool Valore::booleano() const
{
    // Settles the two words and blank text before intero(), which reads the rest as a number; NULL
    // becomes 0 there, hence false.
    if (eTesto()) {
        const QString t = std::get<QString>(m_v).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t.isEmpty())
            return false;
    }
    return intero() != 0;
}
