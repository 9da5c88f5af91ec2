#pragma once

class QDialog;

// Every modal dialog of the suite is shown through Dialoghi::esegui, in place
// of QDialog::exec. The production service runs the dialog's own event loop;
// tests install one that fills the dialog and accepts or cancels it without a
// nested loop.
namespace Dialoghi {

class Servizio
{
public:
    virtual ~Servizio() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int esegui(QDialog &dialogo) = 0;
};

int esegui(QDialog &dialogo);

// Installs a service (not owned) and returns the previous; nullptr restores
// the production service.
Servizio *installa(Servizio *servizio);

} // namespace Dialoghi
