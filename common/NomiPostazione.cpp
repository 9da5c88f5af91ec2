#include "NomiPostazione.h"

#include "Sistema.h"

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

QString NomeTabellaPostazione(const QString &suffisso)
{
    return RicavaNomeComputer() + suffisso;
}

} // namespace NomiPostazione
