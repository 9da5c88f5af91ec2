/*
 * Does fixed-point arithmetic on a 64-bit count of millionths, so 1.5 is held as 1,500,000.
 * Calculations widen to 128 bits, go through dividi where a rounding mode applies, and come back
 * through restringi, which raises the overflow error instead of wrapping. Reading text takes a
 * separate path: daTestoItaliano rewrites the clerk's form into the point form and hands it to
 * daTesto, which rounds on the digits themselves and reports bad or out-of-range text as no value.
 * Output goes the other way, testoItaliano restyling what testo produces.
 */
#include "Decimale.h"

#include "Errore.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using i128 = __int128;

constexpr std::int64_t Massimo = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Minimo = std::numeric_limits<std::int64_t>::min();
// 10^38 is the largest power of ten in 128 bits.
constexpr int EsponenteMassimo = 38;

[[noreturn]] void overflow()
{
    throw Errore(NumeroErrore::Overflow, QStringLiteral("Decimale"), QStringLiteral("Overflow"));
}

// Holds for n up to EsponenteMassimo; zero or less gives 1.
i128 potenza10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides rounding as asked; the divisor is positive.
i128 dividi(i128 n, i128 d, Arrotondamento modo)
{
    // C++ division truncates towards zero and gives r the sign of n, so Troncamento needs no step
    // and Eccesso one only for a positive n: 7/2 goes from 3 to 4, while -7/2 is already at -3.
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
        // Doubling the remainder compares it with half of d without a fraction. 25/10 is a tie
        // with q = 2 even, so MetaPari keeps 2 and MetaSu gives 3; 35/10 gives 4 in both.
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
    if (v > Massimo || v < Minimo)
        overflow();
    return std::int64_t(v);
}

// The digits of a non-negative value.
QString cifre(i128 v)
{
    QString s;
    // The body runs before the test so that zero still yields the digit "0".
    do {
        s.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// QChar::isDigit would also accept the digits of other scripts.
bool cifraAscii(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "1.234.567": groups of three digits after a first group of one to three that
// is not all zeros (no thousands follow a lone 0: "0.500" is no number).
bool gruppiDiTre(QStringView intera)
{
    const auto gruppi = intera.split(u'.');
    for (qsizetype i = 0; i < gruppi.size(); ++i) {
        const qsizetype n = gruppi[i].size();
        if (i == 0 ? (n < 1 || n > 3 || gruppi[i].count(u'0') == n) : n != 3)
            return false;
    }
    return true;
}

} // namespace

Decimale Decimale::daIntero(std::int64_t intero)
{
    return daUnita(restringi(i128(intero) * Uno));
}

// Scales to millionths and rounds in the current floating-point mode, by default halves to even.
// NaN and the infinities end in the overflow error too.
Decimale Decimale::daDouble(double valore)
{
    const double unita = std::nearbyint(valore * double(Uno));
    // 2^63 is the first double beyond the range.
    if (!std::isfinite(unita) || unita >= 9223372036854775808.0 || unita < -9223372036854775808.0)
        overflow();
    return daUnita(std::int64_t(unita));
}

std::optional<Decimale> Decimale::daTesto(QStringView testo, int decimali, Arrotondamento modo)
{
    decimali = std::clamp(decimali, 0, int(Decimali));
    QStringView t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool neg = false;
    if (t.front() == u'-' || t.front() == u'+') {
        neg = t.front() == u'-';
        t = t.mid(1);
    }
    qint64 esponente = 0;
    if (qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive); e >= 0) {
        QStringView testoEsponente = t.mid(e + 1);
        if (!testoEsponente.isEmpty() && (testoEsponente.front() == u'+' || testoEsponente.front() == u'-'))
            testoEsponente = testoEsponente.mid(1);
        // toLongLong tolerates surrounding blanks, so the digits are checked first: "1e 5" is no
        // number.
        if (testoEsponente.isEmpty() || !std::all_of(testoEsponente.begin(), testoEsponente.end(), cifraAscii))
            return std::nullopt;
        bool ok = false;
        esponente = t.mid(e + 1).toLongLong(&ok);
        // Beyond this no digit string reaches the range or the sixth decimal.
        if (!ok || esponente > 1'000'000'000 || esponente < -1'000'000'000)
            return std::nullopt;
        t = t.left(e);
    }
    // The significant digits and the power of ten of the last one, in steps of
    // 10^-decimali.
    QString significative;
    // Each digit after the point lowers this by one, even a leading zero that is not kept: "0.05"
    // at 2 places starts at 2, ends at 0 and keeps the digit 5, that is 5 steps of 0.01.
    qint64 scala = decimali + esponente;
    bool punto = false, cifre = false;
    for (QChar c : t) {
        if (c == u'.') {
            if (punto)
                return std::nullopt;
            punto = true;
        } else if (cifraAscii(c)) {
            cifre = true;
            if (!significative.isEmpty() || c != u'0')
                significative += c;
            if (punto)
                --scala;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    if (significative.isEmpty())
        return Decimale();

    // Digits kept in steps, and the dropped ones: the first, and whether any other is not 0.
    const qint64 tenute = significative.size() + std::min<qint64>(scala, 0);
    // Leading zeros are gone, so the digit count is the true size. The range ends at 19 digits of
    // millionths, so more than 20 digits of steps cannot fit; the limit also keeps the products
    // below within 128 bits.
    if (tenute > 20 || (scala > 0 && tenute + scala > 20))
        return std::nullopt;
    i128 passi = 0;
    for (qsizetype i = 0; i < tenute; ++i)
        passi = passi * 10 + significative[i].digitValue();
    if (scala > 0) {
        passi *= potenza10(int(scala));
    } else if (tenute < significative.size()) {
        // With tenute < 0 the value is below a tenth of a step: its first dropped digit is 0.
        const int primaScartata = tenute >= 0 ? significative[tenute].digitValue() : 0;
        bool altre = false;
        for (qsizetype i = std::max<qint64>(tenute + 1, 0); i < significative.size() && !altre; ++i)
            altre = significative[i] != u'0';
        bool su = false;
        // passi has no sign yet, which is why Eccesso steps up only for positive numbers. "1.235"
        // at 2 places keeps 123 and drops a 5 with nothing after it; 123 is odd, so MetaPari goes
        // to 124, while "1.225" stays at 122.
        switch (modo) {
        case Arrotondamento::MetaPari:
            su = primaScartata > 5 || (primaScartata == 5 && (altre || passi % 2 != 0));
            break;
        case Arrotondamento::MetaSu:
            su = primaScartata >= 5;
            break;
        case Arrotondamento::Troncamento:
            break;
        case Arrotondamento::Eccesso:
            su = !neg && (primaScartata != 0 || altre);
            break;
        }
        if (su)
            ++passi;
    }
    i128 unita = passi * potenza10(Decimali - decimali);
    // The sign goes on before the range check because the lowest value, -2^63 units, has no
    // positive counterpart in 64 bits.
    if (neg)
        unita = -unita;
    if (unita > Massimo || unita < Minimo)
        return std::nullopt;
    return daUnita(std::int64_t(unita));
}

std::optional<Decimale> Decimale::daTestoItaliano(QStringView testo, int decimali, Arrotondamento modo)
{
    QStringView t = testo.trimmed();
    QStringView segno;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        segno = t.left(1);
        t = t.mid(1);
    }
    const qsizetype virgola = t.indexOf(u',');
    QStringView intera = virgola < 0 ? t : t.left(virgola);
    const QStringView frazione = virgola < 0 ? QStringView() : t.mid(virgola + 1);
    // Digits only: an exponent is no way of typing a number.
    if (!std::all_of(frazione.begin(), frazione.end(), cifraAscii)
        || !std::all_of(intera.begin(), intera.end(), [](QChar c) { return cifraAscii(c) || c == u'.'; }))
        return std::nullopt;
    QString semplice = segno.toString();
    if (intera.contains(u'.')) {
        if (!gruppiDiTre(intera))
            return std::nullopt;
        semplice += intera.toString().remove(u'.');
    } else {
        semplice += intera;
    }
    // "1.234,56" arrives as "1234.56". ",5" and "5," pass as ".5" and "5.", while a lone "," has
    // no digit and daTesto refuses it.
    if (virgola >= 0)
        semplice += u'.' + frazione.toString();
    return daTesto(semplice, decimali, modo);
}

Decimale Decimale::moltiplicaDividi(Decimale a, Decimale b, Decimale c, int decimali, Arrotondamento modo)
{
    if (c.m_unita == 0)
        throw Errore(NumeroErrore::DivisionePerZero, QStringLiteral("Decimale"), QStringLiteral("Divisione per zero"));
    const int scarto = Decimali - std::clamp(decimali, 0, int(Decimali));
    // a·b/c in units of 10^-decimali: (ua·ub) / (uc·10^scarto), all within 128 bits.
    i128 n = i128(a.m_unita) * b.m_unita;
    // The scales of one factor and the divisor cancel, leaving millionths. 10 × 1 / 3 at 2 places
    // is 10^13 / (3·10^10), rounded to 333 steps, and the final multiplication by 10^4 makes
    // 3,330,000 units, or 3.33.
    i128 d = i128(c.m_unita) * potenza10(scarto);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return daUnita(restringi(dividi(n, d, modo) * potenza10(scarto)));
}

Decimale Decimale::arrotonda(int decimali, Arrotondamento modo) const
{
    if (decimali >= Decimali)
        return *this;
    // Any step beyond the range rounds as 10^38 does: to 0 or out of range.
    const int esponente = decimali < Decimali - EsponenteMassimo ? EsponenteMassimo : Decimali - decimali;
    // Rounding 25 to tens (-1) uses a step of 10^7 units: 25,000,000 is two and a half steps, so
    // MetaPari gives 20 and MetaSu 30.
    const i128 passo = potenza10(esponente);
    return daUnita(restringi(dividi(m_unita, passo, modo) * passo));
}

// Dividing by a million leaves a value that fits in 64 bits, so restringi cannot raise here.
std::int64_t Decimale::intero(Arrotondamento modo) const
{
    return restringi(dividi(m_unita, Uno, modo));
}

QString Decimale::testo(int decimali, Arrotondamento modo) const
{
    const int mostrati = decimali < 0 ? Decimali : std::min(decimali, int(Decimali));
    const i128 arrotondato = dividi(m_unita, potenza10(Decimali - mostrati), modo);
    const i128 abs = arrotondato < 0 ? -arrotondato : arrotondato;
    const i128 passo = potenza10(mostrati);
    // Adding passo puts a 1 before the fraction, and mid(1) removes it, so leading zeros survive:
    // 0.05 at 2 places gives 5 + 100 = 105, then "05".
    QString frazione = mostrati == 0 ? QString() : cifre(abs % passo + passo).mid(1);
    if (decimali < 0) {
        while (frazione.endsWith(u'0'))
            frazione.chop(1);
    } else if (decimali > mostrati) {
        frazione += QString(decimali - mostrati, u'0');
    }
    // The sign comes from the rounded value, so -0.004 at 2 places is "0.00" without a minus.
    QString s = arrotondato < 0 ? QStringLiteral("-") : QString();
    s += cifre(abs / passo);
    if (!frazione.isEmpty())
        s += u'.' + frazione;
    return s;
}

QString Decimale::testoItaliano(int decimali, bool migliaia) const
{
    QString s = testo(decimali);
    // The sign is taken off before grouping, otherwise "-123" would count as four characters and
    // become "-.123".
    const bool neg = s.startsWith(u'-');
    if (neg)
        s.remove(0, 1);
    qsizetype punto = s.indexOf(u'.');
    QString intera = punto < 0 ? s : s.left(punto);
    QString frazione = punto < 0 ? QString() : s.mid(punto + 1);
    if (migliaia) {
        // Works from the right, so an inserted point never shifts the positions still to come:
        // "1234567" becomes "1234.567", then "1.234.567".
        for (qsizetype i = intera.size() - 3; i > 0; i -= 3)
            intera.insert(i, u'.');
    }
    QString r = neg ? QStringLiteral("-") : QString();
    r += intera;
    if (!frazione.isEmpty())
        r += u',' + frazione;
    return r;
}

// Widened before negating, since the negative of the lowest 64-bit value does not fit and must
// raise the overflow error.
Decimale Decimale::operator-() const { return daUnita(restringi(-i128(m_unita))); }
Decimale Decimale::operator+(Decimale b) const { return daUnita(restringi(i128(m_unita) + b.m_unita)); }
Decimale Decimale::operator-(Decimale b) const { return daUnita(restringi(i128(m_unita) - b.m_unita)); }
Decimale Decimale::operator*(Decimale b) const { return moltiplicaDividi(*this, b, Decimale(1)); }
Decimale Decimale::operator/(Decimale b) const { return moltiplicaDividi(*this, Decimale(1), b); }
