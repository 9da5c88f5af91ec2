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
    void MostraFrmFatturazione() override;
    void VisualizzaFattura() override;
};

} // namespace fatturazione
