/*
 * Derives the names of a workstation's work tables from the computer name. NomePostazione gives
 * the current form and RicavaNomeComputer the earlier, shorter one; the two table functions add
 * the same suffix to one or the other.
 */
#include "NomiPostazione.h"

#include "Sistema.h"

#include <QCryptographicHash>

namespace NomiPostazione {

QString NomeComputer()
{
    return Sistema::nomeComputer();
}

QString PulisciNomeComputer(const QString &nome)
{
    QString s = nome;
    for (QChar c : {u'-', u'_', u'.', u'\\', u'/', u'"', u',', u'\''})
        s.remove(c);
    if (!s.isEmpty() && s.front().isDigit())
        s.remove(0, 1);
    return s.left(9).toUpper();
}

QString RicavaNomeComputer()
{
    return PulisciNomeComputer(NomeComputer());
}

QString NomePostazione()
{
    const QString nome = NomeComputer();
    QString ascii;
    for (const QChar c : nome)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            ascii += c.toUpper();
    // A name of ten or more characters fails the first test because cleaning cuts at nine; a name
    // with a space or an accented letter fails the second.
    if (PulisciNomeComputer(nome) == nome.toUpper() && ascii.size() == nome.size())
        return ascii;
    const QByteArray codice =
        QCryptographicHash::hash(nome.toUpper().toUtf8(), QCryptographicHash::Sha256).toHex().left(6).toUpper();
    return ascii.left(24) + u'_' + QString::fromLatin1(codice);
}

QString NomeTabellaPostazione(const QString &suffisso)
{
    return NomePostazione() + suffisso;
}

QString NomeTabellaPostazionePrecedente(const QString &suffisso)
{
    return RicavaNomeComputer() + suffisso;
}

} // namespace NomiPostazione
