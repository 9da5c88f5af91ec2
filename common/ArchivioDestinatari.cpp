/*
 * Hands out one shared descriptor of the destinatari table, built on first use.
 */
#include "ArchivioDestinatari.h"

namespace ArchivioDestinatari {

const TabellaConChiave &tabella()
{
    static const TabellaConChiave t = TabellaConChiave::intera(QStringLiteral("destinatari"), QStringLiteral("Codice"));
    return t;
}

} // namespace ArchivioDestinatari
