/*
 * Opens the shared party search on the table of the requested register: 1 searches "Clien", 2
 * "Forni" and any other value "Destinatari", with the register's own search options.
 */
#include "frmRicercaVettore.h"

#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

namespace anagrafica {

std::shared_ptr<Recordset> frmRicercaVettore(const ContestoLibreria &contesto, int tipo, QWidget *padre)
{
    const QString tabella = tipo == 1 ? QStringLiteral("Clien") : tipo == 2 ? QStringLiteral("Forni")
                                                                           : QStringLiteral("Destinatari");
    return ModuloPrincipale::CercaAnagrafica(contesto, tipo, tabella, OpzioniRicerca::Anagrafica(), padre);
}

} // namespace anagrafica
