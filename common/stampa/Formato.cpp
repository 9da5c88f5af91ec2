#include "Formato.h"

#include <QDate>

namespace Formato {

namespace {

bool cifra(QChar c)
{
    return c == u'0' || c == u'#';
}

std::optional<Decimale> comeNumero(const Valore &v)
{
    if (v.eDecimale())
        return v.decimale();
    if (v.eIntero())
        return Decimale::daIntero(v.intero());
    if (v.eTesto())
        return Decimale::daTesto(v.testo().trimmed());
    return std::nullopt;
}

} // namespace

QString numero(const Decimale &valore, const QString &schema)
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

    const Decimale arrotondato = valore.arrotonda(decimali, Arrotondamento::MetaSu);
    const QString semplice = (arrotondato.negativo() ? -arrotondato : arrotondato).testo(decimali);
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

    QString r = arrotondato.negativo() ? QStringLiteral("-") : QString();
    r += prefisso + intera;
    if (!frazione.isEmpty())
        r += u',' + frazione;
    return r + suffisso;
}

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
    if (valore.eData())
        return valore.data().toString(schema);
    if (valore.eDataOra())
        return valore.dataOra().toString(schema);
    if (const auto n = comeNumero(valore))
        return numero(*n, schema);
    return valore.testo();
}

bool sopraZero(const Valore &valore)
{
    const auto n = comeNumero(valore);
    return n && n->intero(Arrotondamento::MetaPari) > 0;
}

} // namespace Formato
