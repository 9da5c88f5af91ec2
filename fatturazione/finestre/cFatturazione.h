#pragma once

#include "IFatturazione.h"
#include "ui/Libreria.h"

namespace fatturazione {

// Public class of the invoicing library ("Fatturazione.cFatturazione"), held
// by its callers as IFatturazione. The paths are library-wide; releasing the
// object leaves the run windows open.
class cFatturazione : public ClasseLibreria, public IFatturazione
{
    Q_OBJECT
public:
    explicit cFatturazione(QObject *parent = nullptr);
    ~cFatturazione() override;

    void MostraFrmFatturazioneInteri() override;
    void MostraFatRiconsegne() override;
    void MostraFatSoste() override;
    void MostraFatSosteRiconsegne() override;
    void MostraFatVandrel() override;
    void MostraFrmFatturazione() override;
    void VisualizzaFattura() override;

private:
    // Shows the library's window F, made and opened when there is none.
    template<class F> void mostra();
};

} // namespace fatturazione
