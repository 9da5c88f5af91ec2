/*
 * Opens the library's windows, handing mostraFinestra a factory and the closing signal of each.
 * The factories hold a reference to the library context, which lives until the program ends.
 */
#include "cAnagrafica.h"

#include "LibreriaAnagrafica.h"
#include "frmPrintAnagrafica.h"
#include "frm_clienti.h"
#include "frm_destinatari.h"
#include "frm_fornitori.h"
#include "frm_generale.h"

namespace anagrafica {

cAnagrafica::cAnagrafica(QObject *parent) : ClasseLibreria(libreriaAnagrafica(), AlRilascio::ChiudiFinestre, parent)
{
}

cAnagrafica::~cAnagrafica() = default;

void cAnagrafica::ApriAnagraficaClienti()
{
    Libreria &l = libreria();
    mostraFinestra<frm_clienti>([&l] { return new frm_clienti(l); }, &frm_clienti::Chiusura);
}

void cAnagrafica::ApriAnagraficaFornitori()
{
    Libreria &l = libreria();
    mostraFinestra<frm_fornitori>([&l] { return new frm_fornitori(l); }, &frm_fornitori::Chiusura);
}

void cAnagrafica::ApriAnagraficaDestinatari()
{
    Libreria &l = libreria();
    mostraFinestra<frm_destinatari>([&l] { return new frm_destinatari(l); }, &frm_destinatari::Chiusura);
}

void cAnagrafica::ApriAnagraficaGenerale()
{
    Libreria &l = libreria();
    // The row is read before the window shows: a failure ends this call.
    mostraFinestra<frm_generale>(
        [&l] {
            // The unique_ptr owns the window while apri() may still throw; ownership passes on
            // only after it succeeds.
            auto finestra = std::make_unique<frm_generale>(l);
            finestra->apri();
            return finestra.release();
        },
        &frm_generale::Chiusura);
}

void cAnagrafica::StampaAnagrafica(int tipo)
{
    Libreria &l = libreria();
    // The type is set on the returned window rather than in the factory, so it applies at every
    // call, even if no new window was made.
    mostraFinestra<frmPrintAnagrafica>([&l] { return new frmPrintAnagrafica(l); }, &frmPrintAnagrafica::Chiusura)
        ->setClientiFornitoriDestinatari(tipo);
}

} // namespace anagrafica
