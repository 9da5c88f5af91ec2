/*
 * Adapts the shared consignment search to pickups: the constructor passes the window's name, title
 * and two columns, and righe() supplies the rows.
 */
#include "ritiri/frmRicercaRitiro.h"

#include "ritiri/LettureRitiri.h"

namespace spedizioni {

frmRicercaRitiro::frmRicercaRitiro(const ContestoLibreria &contesto, QWidget *parent)
    : frmRicercaSpedizioni(contesto, QStringLiteral("frmRicercaRitiro"), QStringLiteral("Ricerca Ritiro"),
                           {QStringLiteral("Numero_Ritiro"), QStringLiteral("Data_Ritiro")}, parent)
{
}

Recordset frmRicercaRitiro::righe(Connessione &conn, const Valore &cliente, const QDate &data, bool dallaData) const
{
    // Uses the connection it is handed and opens none.
    return LettureRitiri::ritiriCliente(conn, {cliente, data, dallaData});
}

} // namespace spedizioni
