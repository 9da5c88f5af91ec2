/*
 * Offers one method for each window of the tables library. Each passes mostraFinestra a function
 * that creates the window and the Uscita member that goes with it. Most go through mostraCodici,
 * which also runs the window's opening reads; the two invoicing-terms windows are created without
 * that step.
 */
#include "CTabelleRedizovov.h"

#include "frmCodici.h"
#include "frmCodiceRegioni.h"
#include "frmDestinazioni.h"
#include "frmMnuImpostazione.h"
#include "frmSpese.h"
#include "frmTabFatt.h"
#include "frmTabTariffeLinee.h"
#include "frmTabellaValute.h"


namespace tabelle {

// The window's opening reads run before it shows: a failure ends the member's call.
template<class F> void CTabelleRedizovov::mostraCodici()
{
    Libreria &l = libreria();
    mostraFinestra<F>(
        [&l] {
            // The unique_ptr owns the window while apri() runs, so an exception from its reads
            // destroys the window on the way out; release() hands it over only once it is ready.
            auto finestra = std::make_unique<F>(l);
            finestra->apri();
            return finestra.release();
        },
        &F::Uscita);
}

// The base class receives the shared library object and the choice to close the windows when the
// object is released.
CTabelleRedizovov::CTabelleRedizovov(QObject *parent)
    : ClasseLibreria(libreriaTabelle(), AlRilascio::ChiudiFinestre, parent)
{
}

CTabelleRedizovov::~CTabelleRedizovov() = default;

void CTabelleRedizovov::MostraCodiciTariffa()
{
    mostraCodici<frmCodiciTariffa>();
}

void CTabelleRedizovov::MostraTabFattClienti()
{
    Libreria &l = libreria();
    // The window is built without calling apri(), so no opening read is made here.
    mostraFinestra<frmTabFatt>([&l] { return new frmTabFatt(l); }, &frmTabFatt::Uscita);
}

void CTabelleRedizovov::MostraTabFatFornitori()
{
    Libreria &l = libreria();
    // Uscita is taken from frmTabFatt, the same member the clients' window uses, although the
    // window created is the suppliers' one.
    mostraFinestra<frmTabFattFornitori>([&l] { return new frmTabFattFornitori(l); }, &frmTabFatt::Uscita);
}

void CTabelleRedizovov::MostraCodiciPagamento()
{
    mostraCodici<frmCodiciPagamento>();
}

void CTabelleRedizovov::MostraCodiciRegione()
{
    mostraCodici<frmCodiceRegioni>();
}

void CTabelleRedizovov::MostraCodiciZona()
{
    mostraCodici<frmCodiciZona>();
}

void CTabelleRedizovov::MostraTabellaFiliali()
{
    mostraCodici<frmFiliali>();
}

void CTabelleRedizovov::MostraCodiciCap()
{
    mostraCodici<frmCodiceCap>();
}

void CTabelleRedizovov::MostraLocalita()
{
    mostraCodici<frmDestinazioni>();
}

void CTabelleRedizovov::MostraTariffeLineeCli()
{
    mostraCodici<frmTabTariffeLineeCli>();
}

void CTabelleRedizovov::MostraTariffeLineeForn()
{
    mostraCodici<frmTabTariffeLineeFornitori>();
}

void CTabelleRedizovov::MostraTabellaValute()
{
    mostraCodici<frmTabellaValute>();
}

void CTabelleRedizovov::MostraTabellaPgm()
{
    mostraCodici<frmMnuImpostazione>();
}

void CTabelleRedizovov::MostraSpeseAggiuntive()
{
    mostraCodici<frmSpeseVarie>();
}

void CTabelleRedizovov::MostraSpesePersonalizzate()
{
    mostraCodici<frmSpesePersonalizzate>();
}

} // namespace tabelle
