#pragma once

#include "ui/frmRicFoglio.h"

namespace carichi {

class LibreriaCarichi;

// "Elimina foglio viaggio": the travel-sheet search whose "&Cancella"
// deletes the sheet of the current row, once confirmed, with its movements,
// carriers and links in one transaction; a failure deletes nothing. The list
// keeps the deleted sheet's rows until the next filter.
class frmEliminaFoglio : public frmRicFoglio
{
    Q_OBJECT
public:
    static inline const QString Domanda = QStringLiteral("Eliminare il foglio viaggio selezionato?");

    explicit frmEliminaFoglio(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmEliminaFoglio() override;

protected:
    void conferma(const QString &idFoglio) override;

private:
    LibreriaCarichi &m_libreria;
};

} // namespace carichi
