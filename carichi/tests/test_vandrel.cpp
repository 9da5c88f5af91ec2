// The library class as the main program uses it: created by identifier, the
// library-wide paths, one window per kind and the end of the work.

#include "aiuto_finestre_carichi.h"

#include "AiutiProve.h"
#include "IVandrel.h"
#include "RegistraCarichi.h"
#include "RegistroClassi.h"
#include "ModificaFoglio.h"
#include "ui/frmRicFoglio.h"
#include "LibreriaSpedizioni.h"
#include "RegistraSpedizioni.h"
#include "fogli/frmBollCarichiInt.h"

using namespace carichi;
using namespace aiuto_carichi;

namespace {

struct Vandrel : FinestreCarichi {};

} // namespace

// The registry gives the class as IVandrel; the paths set on one object are
// the library's, seen by every other.
TEST_F(Vandrel, RegistroEPercorsiDiLibreria)
{
    RegistraCarichi();
    std::unique_ptr<IVandrel> altro = RegistroClassi::crea<IVandrel>(cVandrel::Identificativo);
    ASSERT_NE(altro, nullptr);
    EXPECT_EQ(altro->PercorsoDatabase(), ditta.contesto.PercorsoDatabase);
    altro->setPercorsoFileIni(QStringLiteral("altro/imp"));
    EXPECT_EQ(classe->PercorsoFileIni(), QStringLiteral("altro/imp"));
    altro->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
}

// Opening the search twice shows one window; its closing ends the work once.
TEST_F(Vandrel, UnaFinestraPerTipoEUnaFine)
{
    classe->RicercaXNrDataFViaggio();
    frmRicFoglioNrData *prima = ricerca();
    classe->RicercaXNrDataFViaggio();
    EXPECT_EQ(ricerca(), prima);
    EXPECT_EQ(libreriaCarichi().finestreAperte().size(), 1);
    prima->close();
    ProvaUi::attendi();
    EXPECT_EQ(fine->count(), 1);
}

// Full-load invoicing shows nothing and ends nothing.
TEST_F(Vandrel, FatturazioneCarichiIntNonMostraNulla)
{
    classe->FatturazioneCarichiInt();
    EXPECT_TRUE(libreriaCarichi().finestreAperte().isEmpty());
    EXPECT_EQ(fine->count(), 0);
}

// The full-load entry is the shipments library's window, reached by its
// identifier: opened once, its closing ends the work once; releasing the class
// closes it.
TEST_F(Vandrel, BollettazioneInteriDallaLibreriaSpedizioni)
{
    spedizioni::RegistraSpedizioni();
    classe->MostraFrmBollettazioneInteri();
    QPointer<spedizioni::frmBollCarichiInt> finestra =
        spedizioni::libreriaSpedizioni().finestra<spedizioni::frmBollCarichiInt>();
    ASSERT_NE(finestra, nullptr);
    classe->MostraFrmBollettazioneInteri();
    EXPECT_EQ(spedizioni::libreriaSpedizioni().finestra<spedizioni::frmBollCarichiInt>(), finestra);
    finestra->close();
    ProvaUi::attendi();
    EXPECT_EQ(fine->count(), 1);

    classe->MostraFrmBollettazioneInteri();
    finestra = spedizioni::libreriaSpedizioni().finestra<spedizioni::frmBollCarichiInt>();
    ASSERT_NE(finestra, nullptr);
    classe.reset();
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    EXPECT_EQ(fine->count(), 1);
}

// The search by other parameters opens this library's editor on the sheet
// chosen; closing the editor closes the search, which ends the work once.
TEST_F(Vandrel, RicercaFoglioViaggioApreLEditor)
{
    classe->MostraRicercaFoglioViaggio();
    auto *r = libreriaCarichi().finestra<frmRicFoglio>();
    ASSERT_NE(r, nullptr);
    ProvaUi::apri(r);
    ProvaUi::cliccaRiga(c<QTableView>(r, "Griglia"), 0, 1);
    clicca(r, "cmdOK");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->IdFoglio(), QString::number(foglio.id));
    ASSERT_NE(modifica(), nullptr);
    EXPECT_TRUE(modifica()->viva());
    clicca(editor(), "cmdEsci");
    ProvaUi::attendi();
    EXPECT_EQ(libreriaCarichi().finestra<frmRicFoglio>(), nullptr);
    EXPECT_EQ(fine->count(), 1);
}
