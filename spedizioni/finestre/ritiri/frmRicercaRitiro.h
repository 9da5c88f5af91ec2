#pragma once

#include "fogli/frmRicercaSpedizioni.h"

namespace spedizioni {

// "Ricerca Ritiro": picks one pickup of a client, of the working date or from
// a start date on, every branch's; hands back its number, year and branch. The
// caller sets CodiceCliente, DataLavoro, then RagioneSocialeCliente (which
// builds the list), shows the dialog modally and reads NumLetVett, AnnoLdv and
// FilialeLdv.
class frmRicercaRitiro : public frmRicercaSpedizioni
{
    Q_OBJECT
public:
    explicit frmRicercaRitiro(const ContestoLibreria &contesto, QWidget *parent = nullptr);

protected:
    Recordset righe(Connessione &conn, const Valore &cliente, const QDate &data, bool dallaData) const override;
};

} // namespace spedizioni
