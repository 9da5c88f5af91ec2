#include "FormatoNumero.h"

#include "Errore.h"

#include <QList>

namespace FormatoNumero {

namespace {

// One character of a pattern: `testo` when it prints as it is (quoted, escaped
// or no placeholder).
struct Carattere {
    QChar c;
    bool testo;
};

// A section: text before and after the digit placeholders, the placeholders
// themselves ("#,##0.00").
struct Sezione {
    QString prefisso;
    QString corpo;
    QString suffisso;
    bool percento = false;
};

[[noreturn]] void nonValido(const QString &schema, const QString &motivo)
{
    throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("FormatoNumero"),
                 QStringLiteral("Schema numerico \"%1\" non valido: %2.").arg(schema, motivo));
}

bool segnaposto(QChar c)
{
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

// The sections between unquoted semicolons, quotes and escapes resolved.
QList<QList<Carattere>> sezioni(const QString &schema)
{
    QList<QList<Carattere>> r(1);
    for (qsizetype i = 0; i < schema.size(); ++i) {
        const QChar c = schema[i];
        if (c == u'"') {
            const qsizetype chiusa = schema.indexOf(u'"', i + 1);
            if (chiusa < 0)
                nonValido(schema, QStringLiteral("virgolette non chiuse"));
            for (qsizetype j = i + 1; j < chiusa; ++j)
                r.back().append({schema[j], true});
            i = chiusa;
        } else if (c == u'\\' && i + 1 < schema.size()) {
            r.back().append({schema[++i], true});
        } else if (c == u';') {
            r.append(QList<Carattere>());
        } else {
            r.back().append({c, false});
        }
    }
    return r;
}

Sezione leggi(const QList<Carattere> &caratteri, const QString &schema)
{
    // The placeholders start at the first digit, or at a point just before one.
    qsizetype inizio = 0;
    const auto cifra = [&](qsizetype i) {
        return i < caratteri.size() && !caratteri[i].testo && (caratteri[i].c == u'0' || caratteri[i].c == u'#');
    };
    while (inizio < caratteri.size() && !cifra(inizio) && !(caratteri[inizio].c == u'.' && !caratteri[inizio].testo
                                                                && cifra(inizio + 1)))
        ++inizio;
    qsizetype fine = inizio;
    while (fine < caratteri.size() && !caratteri[fine].testo && segnaposto(caratteri[fine].c))
        ++fine;

    Sezione s;
    for (qsizetype i = 0; i < caratteri.size(); ++i) {
        const Carattere &c = caratteri[i];
        if (i >= inizio && i < fine) {
            s.corpo += c.c;
            continue;
        }
        if (!c.testo && (c.c == u'0' || c.c == u'#'))
            nonValido(schema, QStringLiteral("cifre separate da testo"));
        if (!c.testo && c.c == u'%')
            s.percento = true;
        (i < inizio ? s.prefisso : s.suffisso) += c.c;
    }
    const qsizetype punto = s.corpo.indexOf(u'.');
    if (punto >= 0 && s.corpo.indexOf(u'.', punto + 1) >= 0)
        nonValido(schema, QStringLiteral("più di un separatore decimale"));
    const QString intera = punto < 0 ? s.corpo : s.corpo.left(punto);
    if (s.corpo.mid(intera.size()).contains(u',') || intera.endsWith(u','))
        nonValido(schema, QStringLiteral("separatore delle migliaia fuori della parte intera"));
    return s;
}

// The decimals a section rounds to.
int decimaliDi(const Sezione &s)
{
    const qsizetype punto = s.corpo.indexOf(u'.');
    return punto < 0 ? 0 : int(s.corpo.size() - punto - 1);
}

// Whether the value rounds to zero at `decimali` places, halves away from zero.
bool aZero(Decimale v, int decimali)
{
    if (decimali >= Decimale::Decimali)
        return v.zero();
    std::int64_t passo = 1;
    for (int i = decimali; i < Decimale::Decimali; ++i)
        passo *= 10;
    return v.unita() > -passo && v.unita() < passo && 2 * (v.unita() < 0 ? -v.unita() : v.unita()) < passo;
}

// The value's digits as a section lays them out; the sign is printed when `segno`.
QString componi(Decimale valore, const Sezione &s, bool segno)
{
    if (s.corpo.isEmpty())
        return s.prefisso + s.suffisso;
    const qsizetype punto = s.corpo.indexOf(u'.');
    const QString parteIntera = punto < 0 ? s.corpo : s.corpo.left(punto);
    const QString parteDecimale = punto < 0 ? QString() : s.corpo.mid(punto + 1);
    const bool migliaia = parteIntera.contains(u',');
    const int cifreMinime = int(parteIntera.count(u'0'));
    const int decimaliObbligati = int(parteDecimale.count(u'0'));

    QString semplice = valore.testo(decimaliDi(s), Arrotondamento::MetaSu);
    const bool negativo = semplice.startsWith(u'-');
    if (negativo)
        semplice.remove(0, 1);
    const qsizetype p = semplice.indexOf(u'.');
    QString intera = p < 0 ? semplice : semplice.left(p);
    QString frazione = p < 0 ? QString() : semplice.mid(p + 1);
    while (frazione.size() > decimaliObbligati && frazione.endsWith(u'0'))
        frazione.chop(1);

    if (intera == QStringLiteral("0") && cifreMinime == 0)
        intera.clear();
    while (intera.size() < cifreMinime)
        intera.prepend(u'0');
    if (migliaia)
        for (qsizetype i = intera.size() - 3; i > 0; i -= 3)
            intera.insert(i, u'.');

    QString r = negativo && segno ? QStringLiteral("-") : QString();
    r += s.prefisso + intera;
    if (!frazione.isEmpty() || (punto >= 0 && punto == s.corpo.size() - 1))
        r += u',' + frazione;
    return r + s.suffisso;
}

} // namespace

QString testo(const Decimale &valore, const QString &schema)
{
    const auto caratteri = sezioni(schema);
    if (caratteri.size() > 3)
        nonValido(schema, QStringLiteral("più di tre sezioni"));
    QList<Sezione> s;
    for (const auto &c : caratteri)
        s.append(leggi(c, schema));
    // An empty section is laid out as the first.
    const auto usata = [&](qsizetype i) { return i < s.size() && !caratteri[i].isEmpty(); };

    // A negative value in a section of its own prints that section's sign, if any.
    const bool sezioneNegativa = valore.negativo() && usata(1);
    const Sezione &sezione = sezioneNegativa ? s[1] : s[0];
    const Decimale v = sezione.percento ? valore * Decimale(100) : valore;
    if (!aZero(v, decimaliDi(sezione)))
        return componi(sezioneNegativa ? -v : v, sezione, !sezioneNegativa);
    // Zero, or a value its section rounds to zero, as the zero section lays it out.
    return componi(Decimale(), usata(2) ? s[2] : s[0], true);
}

} // namespace FormatoNumero
