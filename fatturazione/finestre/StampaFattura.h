#pragma once

#include "ContestoLibreria.h"
#include "ImpostazioniFattura.h"

#include <QDate>

class Connessione;

namespace fatturazione {

// The invoice of the workstation's work table printed through the report
// library's code 7 with its run's template: the issued invoice, or a count's
// simulated one ("XX - " and the day, one copy). Its settings are read
// and its printer found inside the run's transaction, so that a run that could
// not print is rolled back instead of committed.
class StampaFattura
{
public:
    // `modello`: the template's file in the application's Modelli folder.
    StampaFattura(ContestoLibreria contesto, QString modello);

    // The settings (ImpostazioniFattura) and the printer: 514 for the copies,
    // 482 for a printer that is not installed (none at all for the default).
    void prepara(Connessione &conn);

    // Prints the client's lines of the work table; false when the report
    // library could not print them (it has told the clerk why). A preview or a
    // simulated invoice is one copy.
    bool stampa(qint64 cliente, bool simulata, bool anteprima, const QDate &oggi) const;

    // The template's path in the application folder.
    QString modello() const;

private:
    ContestoLibreria m_contesto;
    QString m_modello;
    ImpostazioniFattura m_impostazioni;
};

} // namespace fatturazione
