// Clearing the entry window for the next note.

#include "bollettazione/frmBollCarichi.h"

#include "bollettazione/BarraStatoBollettazione.h"

#include "ui/ControlloCampi.h"

#include <QLabel>

namespace spedizioni {

void frmBollCarichi::ResettaSchermo()
{
    m_modello.resetta();
    // A field left pending is not checked against a cleared screen.
    m_controlli->dimentica();

    // Every control takes its initial value by the table, but the sender's
    // reference date, which carries over to the next note.
    CampiFinestra::azzera(*this, campi());
    mostraDataLavoro();
    StatusBar->impostaTesto(QString());
}

} // namespace spedizioni
