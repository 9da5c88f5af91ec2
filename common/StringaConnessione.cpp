/*
 * Composes an ODBC connection string from its parts and takes one apart again. Reading has two
 * steps: voci scans the text into key and value pairs, undoing the braces, and analizza assigns
 * the keys it knows to the fields and passes over the others.
 */
#include "StringaConnessione.h"

#include <QStringList>

namespace {
// Values holding ; or braces are wrapped in braces, as ODBC requires.
QString valoreOdbc(const QString &v)
{
    // A closing brace inside is doubled so that it does not end the value: a}b;c becomes {a}}b;c}.
    if (v.contains(u';') || v.contains(u'{') || v.contains(u'}') || v.contains(u'='))
        return u'{' + QString(v).replace(QLatin1String("}"), QLatin1String("}}")) + u'}';
    return v;
}
} // namespace

QString StringaConnessione::componi() const
{
    return QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;OPTION=%7")
        .arg(driver, valoreOdbc(server))
        .arg(porta)
        .arg(valoreOdbc(database), valoreOdbc(utente), valoreOdbc(password))
        .arg(opzione);
}

QList<StringaConnessione::Voce> StringaConnessione::voci(const QString &stringa)
{
    QList<Voce> v;
    qsizetype i = 0;
    while (i < stringa.size()) {
        const qsizetype uguale = stringa.indexOf(u'=', i);
        // Text left with no equals sign, such as a final blank, ends the scan and gives no pair.
        if (uguale < 0)
            break;
        const QString chiave = stringa.mid(i, uguale - i).trimmed().toUpper();
        QString valore;
        qsizetype j = uguale + 1;
        if (j < stringa.size() && stringa[j] == u'{') {
            ++j;
            while (j < stringa.size()) {
                if (stringa[j] == u'}') {
                    // Two closing braces stand for one in the value, a single one ends it:
                    // {a}}b;c} is read as a}b;c, its semicolon included.
                    if (j + 1 < stringa.size() && stringa[j + 1] == u'}') {
                        valore += u'}';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                valore += stringa[j++];
            }
            // Anything between the closing brace and the next semicolon stays out of the value,
            // but is kept in the pair's text.
            const qsizetype pv = stringa.indexOf(u';', j);
            j = pv < 0 ? stringa.size() : pv;
        } else {
            const qsizetype pv = stringa.indexOf(u';', j);
            valore = stringa.mid(j, (pv < 0 ? stringa.size() : pv) - j).trimmed();
            j = pv < 0 ? stringa.size() : pv;
        }
        v.append({chiave, valore, stringa.mid(i, j - i).trimmed()});
        i = j + 1;
    }
    return v;
}

StringaConnessione StringaConnessione::analizza(const QString &stringa)
{
    StringaConnessione s;
    // A string without DRIVER thus gives an empty driver, while a missing server, port or option
    // keeps its default. When a key is repeated, the last one wins.
    s.driver.clear();
    for (const Voce &v : voci(stringa)) {
        const QString &chiave = v.chiave;
        const QString &valore = v.valore;
        if (chiave == u"DRIVER")
            s.driver = valore;
        else if (chiave == u"SERVER")
            s.server = valore;
        else if (chiave == u"PORT")
            s.porta = valore.toInt();
        else if (chiave == u"DATABASE")
            s.database = valore;
        else if (chiave == u"UID" || chiave == u"USER")
            s.utente = valore;
        else if (chiave == u"PWD" || chiave == u"PASSWORD")
            s.password = valore;
        else if (chiave == u"OPTION")
            s.opzione = valore.toInt();
    }
    return s;
}
