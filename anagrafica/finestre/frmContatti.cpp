/*
 * Sets up the shared contact window for suppliers: descriptor, object name and party-column
 * heading.
 */
#include "frmContatti.h"

namespace anagrafica {

frmContatti::frmContatti(Libreria &libreria, QWidget *parent)
    : frmContattiSoggetto(libreria, Soggetto::Fornitori(), QStringLiteral("frmContatti"), QStringLiteral("Codice fornitore"), parent)
{
}

} // namespace anagrafica
