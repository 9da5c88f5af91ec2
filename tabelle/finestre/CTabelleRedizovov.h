#pragma once

#include "ITabelleRedizovov.h"
#include "LibreriaTabelle.h"

namespace tabelle {

// Public class of the tables library, its only entry for the main program
// (registered as "Tabelle.CTabelleRedizovov" by RegistraTabelle). The
// connection string and the settings file are library-wide: every object of
// the class and every window see the last value set. Each member shows the
// library's single instance of its window modeless and returns; each window
// that closes makes the class emit `fine` once. Releasing the object closes
// every window of the library.
//
// Members in the order of the class's interface: PercorsoDatabase (read,
// write), PercorsoFileIni (read, write), MostraCodiciTariffa,
// MostraTabFattClienti, MostraTabFatFornitori, MostraCodiciPagamento,
// MostraCodiciRegione, MostraCodiciZona, MostraTabellaFiliali, MostraCodiciCap,
// MostraLocalita, MostraTariffeLineeCli, MostraTariffeLineeForn,
// MostraTabellaValute, MostraTabellaPgm, MostraSpeseAggiuntive,
// MostraSpesePersonalizzate.
class CTabelleRedizovov : public ClasseLibreria, public ITabelleRedizovov
{
    Q_OBJECT
public:
    explicit CTabelleRedizovov(QObject *parent = nullptr);
    ~CTabelleRedizovov() override;

    void MostraCodiciTariffa() override;
    void MostraTabFattClienti() override;
    void MostraTabFatFornitori() override;
    void MostraCodiciPagamento() override;
    void MostraCodiciRegione() override;
    void MostraCodiciZona() override;
    void MostraTabellaFiliali() override;
    void MostraCodiciCap() override;
    void MostraLocalita() override;
    void MostraTariffeLineeCli() override;
    void MostraTariffeLineeForn() override;
    void MostraTabellaValute() override;
    void MostraTabellaPgm() override;
    void MostraSpeseAggiuntive() override;
    void MostraSpesePersonalizzate() override;

    static inline const QString Origine = QStringLiteral("CTabelleRedizovov");

private:
    template<class F> void mostraCodici();
};

} // namespace tabelle
