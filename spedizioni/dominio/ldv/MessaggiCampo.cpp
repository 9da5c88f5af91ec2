/*
 * Maps a message index to its settings key and reads that key's text from the ini file at each
 * call, so an edited message shows without a restart.
 */
#include "MessaggiCampo.h"

#include "IniSettings.h"

#include <array>

namespace spedizioni {

namespace MessaggiCampo {

QString chiave(int indice)
{
    static const std::array<const char *, 12> chiavi = {
        "RIFMITT",  "DATARIFMITT", "DESTINATARIO", "DESTINATARIO", "NATURA",    "PESO",
        "PESO",     "CODLINEA",    "CODLINEA1",    "CODLINEA2",    "VETTORE",   "RIFMITT",
    };
    // Indexes count from 1 while the array counts from 0: index 5 takes element 4, NATURA, and 0
    // or 13 gives an empty key.
    if (indice < 1 || indice > int(chiavi.size()))
        return {};
    return QString::fromLatin1(chiavi[size_t(indice - 1)]);
}

QString MessaggioCampo(const QString &percorsoFileIni, int indice)
{
    const QString k = chiave(indice);
    if (k.isEmpty())
        return {};
    return IniSettings::leggi(percorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"), k);
}

} // namespace MessaggiCampo

} // namespace spedizioni
