#pragma once

#include "ui/FinestraConUscita.h"

#include <QString>

// A window that shows or edits one travel sheet, chosen by its key
// (IdBorderau): what the travel-sheet search opens. Each library that carries
// the search gives it its own (the shipments library its viewer, the
// full-loads library its editor). The window announces its closing with Uscita.
class FinestraFoglioViaggio : public FinestraConUscita
{
    Q_OBJECT
public:
    using FinestraConUscita::FinestraConUscita;

    QString IdFoglio() const { return m_idFoglio; }
    void setIdFoglio(const QString &idFoglio) { m_idFoglio = idFoglio; }

private:
    QString m_idFoglio;
};
