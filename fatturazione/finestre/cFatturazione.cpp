#include "cFatturazione.h"

#include "LibreriaFatturazione.h"
#include "frmPricipale.h"

namespace fatturazione {

cFatturazione::cFatturazione(QObject *parent)
    : ClasseLibreria(libreriaFatturazione(), AlRilascio::LasciaFinestre, parent)
{
}

cFatturazione::~cFatturazione() = default;

void cFatturazione::MostraFrmFatturazioneInteri()
{
    Libreria &l = libreria();
    l.apri<frmPricipale>([&l] {
        auto finestra = std::make_unique<frmPricipale>(l);
        finestra->apri();
        return finestra.release();
    });
}

void cFatturazione::MostraFrmFatturazione() {}

void cFatturazione::VisualizzaFattura() {}

} // namespace fatturazione
