#pragma once

#include "IAnagrafica.h"
#include "ui/Libreria.h"

namespace anagrafica {

// Public class of the master-data library, its only entry for the main
// program (registered as "Anagrafica.cAnagrafica" by RegistraAnagrafica). The
// connection string and the settings file's path are library-wide. Each member
// shows the library's single instance of its window modeless and returns; each
// window closed makes the class emit `fine` once. Releasing the object closes
// every window of the library.
//
// Members in the order of the class's interface: ApriAnagraficaClienti,
// ApriAnagraficaFornitori, ApriAnagraficaDestinatari, ApriAnagraficaGenerale,
// PercorsoDatabase (read, write), StampaAnagrafica, PercorsoIniFile (write).
class cAnagrafica : public ClasseLibreria, public IAnagrafica
{
    Q_OBJECT
public:
    explicit cAnagrafica(QObject *parent = nullptr);
    ~cAnagrafica() override;

    void ApriAnagraficaClienti() override;
    void ApriAnagraficaFornitori() override;
    void ApriAnagraficaDestinatari() override;
    void ApriAnagraficaGenerale() override;
    void StampaAnagrafica(int tipo) override;
    void setPercorsoIniFile(const QString &percorso) override { setPercorsoFileIni(percorso); }

    static inline const QString Origine = QStringLiteral("cAnagrafica");
};

} // namespace anagrafica
