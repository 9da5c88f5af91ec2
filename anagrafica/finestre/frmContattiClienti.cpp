/*
 * Sets up the shared contact window for clients by passing their descriptor, object name and
 * column heading.
 */
#include "frmContattiClienti.h"

namespace anagrafica {

frmContattiClienti::frmContattiClienti(Libreria &libreria, QWidget *parent)
    : frmContattiSoggetto(libreria, Soggetto::Clienti(), QStringLiteral("frmContattiClienti"),
                          QStringLiteral("Codice Cliente"), parent)
{
}

} // namespace anagrafica
