#pragma once

#include "IClasseLibreria.h"

#include <QString>

// The register a master-data list prints.
enum class TipoAnagrafica { Clienti = 1, Fornitori = 2, Destinatari = 3 };

// The master-data library's public class ("Anagrafica.cAnagrafica"). Each member
// that opens a window shows the library's single instance of it modeless and
// returns; a window's end reaches the caller through suFine. The connection
// string is the base's PercorsoDatabase; errors reach the caller as Errore.
class IAnagrafica : public virtual IClasseLibreria
{
public:
    virtual void ApriAnagraficaClienti() = 0;
    virtual void ApriAnagraficaFornitori() = 0;
    virtual void ApriAnagraficaDestinatari() = 0;
    virtual void ApriAnagraficaGenerale() = 0;
    // The list print of register `tipo` (a TipoAnagrafica value, passed on as it is).
    virtual void StampaAnagrafica(int tipo) = 0;
    // The settings file's path, library-wide (PercorsoFileIni); set only.
    virtual void setPercorsoIniFile(const QString &percorso) = 0;
};
