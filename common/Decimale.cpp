#include "Decimale.h"

#include "Errore.h"

#include <cmath>
#include <limits>

namespace {

using i128 = __int128;

// Divides rounding as asked; the divisor is positive.
i128 dividi(i128 n, i128 d, Arrotondamento modo)
{
    i128 q = n / d;
    i128 r = n % d;
    if (r == 0)
        return q;
    const bool neg = n < 0;
    switch (modo) {
    case Arrotondamento::Troncamento:
        return q;
    case Arrotondamento::Eccesso:
        return neg ? q : q + 1;
    case Arrotondamento::MetaSu:
    case Arrotondamento::MetaPari: {
        i128 doppio = (r < 0 ? -r : r) * 2;
        bool su = doppio > d || (doppio == d && (modo == Arrotondamento::MetaSu || (q % 2) != 0));
        if (!su)
            return q;
        return neg ? q - 1 : q + 1;
    }
    }
    return q;
}

std::int64_t restringi(i128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw Errore(NumeroErrore::Overflow, QStringLiteral("Decimale"), QStringLiteral("Overflow"));
    return std::int64_t(v);
}

std::int64_t potenza10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

Decimale Decimale::daDouble(double valore)
{
    return daUnita(std::llround(valore * double(Uno)));
}

std::optional<Decimale> Decimale::daTesto(QStringView testo)
{
    QStringView t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool neg = false;
    if (t.front() == u'-' || t.front() == u'+') {
        neg = t.front() == u'-';
        t = t.mid(1);
    }
    int esponente = 0;
    if (qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive); e >= 0) {
        bool ok = false;
        esponente = t.mid(e + 1).toInt(&ok);
        if (!ok || esponente > 18 || esponente < -18)
            return std::nullopt;
        t = t.left(e);
    }
    i128 mantissa = 0;
    int decimali = 0;
    bool punto = false, cifre = false;
    for (QChar c : t) {
        if (c == u'.') {
            if (punto)
                return std::nullopt;
            punto = true;
        } else if (c.isDigit()) {
            cifre = true;
            if (mantissa > i128(1) << 100)
                return std::nullopt;
            mantissa = mantissa * 10 + c.digitValue();
            if (punto)
                ++decimali;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    int scala = Decimali - decimali + esponente;
    i128 unita = mantissa;
    if (scala >= 0) {
        for (int i = 0; i < scala; ++i)
            unita *= 10;
    } else {
        i128 div = 1;
        for (int i = 0; i < -scala; ++i)
            div *= 10;
        unita = dividi(unita, div, Arrotondamento::MetaPari);
    }
    if (neg)
        unita = -unita;
    if (unita > std::numeric_limits<std::int64_t>::max() || unita < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return daUnita(std::int64_t(unita));
}

std::optional<Decimale> Decimale::daTestoItaliano(QStringView testo)
{
    QString t = testo.trimmed().toString();
    if (t.contains(u','))
        t.remove(u'.').replace(u',', u'.');
    else
        t.remove(u'.');
    return daTesto(t);
}

Decimale Decimale::arrotonda(int decimali, Arrotondamento modo) const
{
    if (decimali >= Decimali)
        return *this;
    const std::int64_t passo = potenza10(Decimali - decimali);
    return daUnita(restringi(dividi(m_unita, passo, modo) * passo));
}

std::int64_t Decimale::intero(Arrotondamento modo) const
{
    return restringi(dividi(m_unita, Uno, modo));
}

QString Decimale::testo(int decimali) const
{
    const Decimale r = decimali >= 0 ? arrotonda(decimali) : *this;
    std::int64_t u = r.m_unita;
    const bool neg = u < 0;
    const std::uint64_t abs = neg ? std::uint64_t(-(u + 1)) + 1 : std::uint64_t(u);
    QString intera = QString::number(abs / Uno);
    QString frazione = QStringLiteral("%1").arg(abs % Uno, Decimali, 10, QLatin1Char('0'));
    if (decimali < 0) {
        while (frazione.endsWith(u'0'))
            frazione.chop(1);
    } else {
        frazione.truncate(decimali);
    }
    QString s = neg && (abs != 0) ? QStringLiteral("-") : QString();
    s += intera;
    if (!frazione.isEmpty())
        s += u'.' + frazione;
    return s;
}

QString Decimale::testoItaliano(int decimali, bool migliaia) const
{
    QString s = testo(decimali);
    const bool neg = s.startsWith(u'-');
    if (neg)
        s.remove(0, 1);
    qsizetype punto = s.indexOf(u'.');
    QString intera = punto < 0 ? s : s.left(punto);
    QString frazione = punto < 0 ? QString() : s.mid(punto + 1);
    if (migliaia) {
        for (qsizetype i = intera.size() - 3; i > 0; i -= 3)
            intera.insert(i, u'.');
    }
    QString r = neg ? QStringLiteral("-") : QString();
    r += intera;
    if (!frazione.isEmpty())
        r += u',' + frazione;
    return r;
}

Decimale Decimale::operator+(Decimale b) const { return daUnita(restringi(i128(m_unita) + b.m_unita)); }
Decimale Decimale::operator-(Decimale b) const { return daUnita(restringi(i128(m_unita) - b.m_unita)); }

Decimale Decimale::operator*(Decimale b) const
{
    return daUnita(restringi(dividi(i128(m_unita) * b.m_unita, Uno, Arrotondamento::MetaPari)));
}

Decimale Decimale::operator/(Decimale b) const
{
    if (b.m_unita == 0)
        throw Errore(NumeroErrore::DivisionePerZero, QStringLiteral("Decimale"), QStringLiteral("Divisione per zero"));
    i128 n = i128(m_unita) * Uno;
    i128 d = b.m_unita;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return daUnita(restringi(dividi(n, d, Arrotondamento::MetaPari)));
}
