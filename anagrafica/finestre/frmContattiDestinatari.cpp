/*
 * Sets up the shared contact window for consignees; reading and writing the rows stay in the base
 * class.
 */
#include "frmContattiDestinatari.h"

namespace anagrafica {

frmContattiDestinatari::frmContattiDestinatari(Libreria &libreria, QWidget *parent)
    : frmContattiSoggetto(libreria, Soggetto::Destinatari(), QStringLiteral("frmContattiDestinatari"), QStringLiteral("Codice Destinatario"), parent)
{
}

} // namespace anagrafica
