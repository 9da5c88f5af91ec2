#include "FormatoNumero.h"

namespace FormatoNumero {

namespace {

bool cifra(QChar c)
{
    return c == u'0' || c == u'#';
}

} // namespace

QString testo(const Decimale &valore, const QString &schema)
{
    qsizetype inizio = 0;
    while (inizio < schema.size() && !cifra(schema[inizio]))
        ++inizio;
    qsizetype fine = schema.size();
    while (fine > inizio && !cifra(schema[fine - 1]))
        --fine;
    if (inizio >= fine)
        return schema;
    const QString prefisso = schema.left(inizio);
    const QString suffisso = schema.mid(fine);
    const QString corpo = schema.mid(inizio, fine - inizio);

    const qsizetype punto = corpo.indexOf(u'.');
    const QString parteIntera = punto < 0 ? corpo : corpo.left(punto);
    const QString parteDecimale = punto < 0 ? QString() : corpo.mid(punto + 1);
    const bool migliaia = parteIntera.contains(u',');
    const int cifreMinime = int(parteIntera.count(u'0'));
    const int decimali = int(parteDecimale.count(u'0') + parteDecimale.count(u'#'));
    const int decimaliObbligati = int(parteDecimale.count(u'0'));

    QString semplice = valore.testo(decimali, Arrotondamento::MetaSu);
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

    QString r = negativo ? QStringLiteral("-") : QString();
    r += prefisso + intera;
    if (!frazione.isEmpty())
        r += u',' + frazione;
    return r + suffisso;
}

} // namespace FormatoNumero
