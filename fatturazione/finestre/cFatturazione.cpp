/*
 * Opens the run windows for callers that know just the interface. Each opening method names a
 * window class, and mostra does the rest through the shared library context.
 */
#include "cFatturazione.h"

#include "LibreriaFatturazione.h"
#include "FinestreCorsa.h"

namespace fatturazione {

cFatturazione::cFatturazione(QObject *parent)
    : ClasseLibreria(libreriaFatturazione(), AlRilascio::LasciaFinestre, parent)
{
}

cFatturazione::~cFatturazione() = default;

template<class F> void cFatturazione::mostra()
{
    Libreria &l = libreria();
    l.apri<F>([&l] {
        // The unique_ptr owns the window until apri() succeeds; if that throws, the window is
        // deleted, otherwise release() hands it to the library.
        auto finestra = std::make_unique<F>(l);
        finestra->apri();
        return finestra.release();
    });
}

void cFatturazione::MostraFrmFatturazioneInteri()
{
    mostra<frmPricipale>();
}

void cFatturazione::MostraFatRiconsegne()
{
    mostra<frmFattRiconsegne>();
}

void cFatturazione::MostraFatSoste()
{
    mostra<frmFattSoste>();
}

void cFatturazione::MostraFatSosteRiconsegne()
{
    mostra<frmSosteRiconsegne>();
}

void cFatturazione::MostraFatVandrel()
{
    mostra<frmCarichiInt>();
}

void cFatturazione::MostraFrmFatturazione() {}

void cFatturazione::VisualizzaFattura() {}

} // namespace fatturazione
