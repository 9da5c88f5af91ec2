#pragma once

#include "ContestoLibreria.h"
#include "RichiesteStampa.h"

#include <QString>
#include <functional>

namespace spedizioni {

// The consignment-note entry window's prints: what the workstation's LDV work
// table holds goes out on the carrier's pre-printed form or as a report,
// chosen by the settings row; parcel labels through the report library's
// template. Plain values in, no widgets.
//
// The report library is created by its programmatic identifier (the settings
// file's [DLLStampe] IdentificativoDll), else as "Tarvix000.cModuliStampa";
// its own failures it shows itself, and the procedures here tell whether the
// document went out. Failures of the pre-printed route, of the settings and
// of the database are raised to the caller.
class StampeLdv
{
public:
    explicit StampeLdv(ContestoLibreria contesto);

    // "&Emetti documento": prints what the client's print mode asks for
    // (0 note then labels, 1 note, 2 labels, any other value nothing; labels
    // only when `stampaSegnacolli`), with `stampaNota` in place of StampaLdv
    // when given (the reprint of a changed note). When everything asked for
    // went out, the work table is emptied and true returned; otherwise its
    // rows stay, to be offered as notes waiting to be printed. The prints
    // form one series: the same failure is shown once.
    bool StampaPerModo(int modoStampa, bool stampaSegnacolli, const std::function<bool()> &stampaNota = {});

    // Every note of the work table by the route of the settings row; true
    // when printed or shown.
    bool StampaLdv();
    // The work table on the pre-printed form. Errors 515 "Mancano le
    // impostazioni di stampa del modello prefincato." and "Non ci sono Lettere
    // di vettura da stampare" (source "Stampa su Prefincato").
    void StampaLdvPrefincato(const QString &stampante, const QString &carattere, int dimensioneCarattere,
                             int stileCarattere, bool anteprima, double altezzaModulo, double larghezzaModulo,
                             int direzione);
    // The parcel labels of every note of the work table, each with its own
    // label numbers; true when printed.
    bool StampaEtichette();
    void SvuotaTabellaPostazione();

    // The label template: Modelli/etichettaTrasp.rep in the settings file's folder.
    QString modelloEtichette() const;

private:
    bool stampaSuReport(int qualeStampa, const RichiestaStampa &richiesta, bool anteprima, const QString &stampante);

    ContestoLibreria m_contesto;
};

} // namespace spedizioni
