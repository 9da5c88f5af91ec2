// The collections library's class: one instance of each window whoever opens
// it, a preset replaced on the open window, one `fine` per window closed, the
// windows closed with the object, the collection-code lists.

#include "aiuto_finestre_incassi.h"

#include "RegistraIncassi.h"
#include "RegistroClassi.h"
#include "frmAnnullaRimessa.h"
#include "frmIncassi.h"
#include "frmRimessa.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

// The class is created through the registry as IIncassi; Esegui does nothing.
TEST(ClasseIncassi, RegistrataComeIIncassi)
{
    RegistraIncassi();
    const std::unique_ptr<IIncassi> i = RegistroClassi::crea<IIncassi>(QStringLiteral("Incassi.cIncassi"));
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->Esegui(QStringLiteral("Qualsiasi"), 5).isValid());
}

// A list that held entries gets exactly the five codes, the empty one first,
// each with its value.
TEST(ClasseIncassi, CodiciIncasso)
{
    QComboBox lista;
    lista.addItems({QStringLiteral("x"), QStringLiteral("y")});
    CaricaCodiciIncasso(lista);
    ASSERT_EQ(lista.count(), 5);
    const QStringList testi{QString(), QStringLiteral("In Cassa"), QStringLiteral("Invio assegno mitt."),
                            QStringLiteral("Invio ns assegno"), QStringLiteral("Bonifico Bancario")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lista.itemText(i), testi.at(i));
        EXPECT_EQ(lista.itemData(i).toInt(), i);
    }
}

// MostraIncassiEXT on the open window replaces its preset, no second window;
// MostraIncassi after it closed opens a new one with no preset.
TEST(ClasseIncassi, FinestraUnicaEPreset)
{
    FinestreIncassi f;
    f.classe->MostraIncassiEXT(QStringLiteral("1"), QStringLiteral("01/03/2025"), QStringLiteral("01"),
                               QStringLiteral("100"));
    QPointer<frmIncassi> prima = f.finestra<frmIncassi>();
    ASSERT_TRUE(prima);
    incassi::cIncassi altro;
    altro.MostraIncassiEXT(QStringLiteral("2"), QStringLiteral("02/03/2025"), QStringLiteral("01"),
                           QStringLiteral("100"));
    EXPECT_EQ(f.finestra<frmIncassi>(), prima.data());
    EXPECT_EQ(prima->NLdv, QStringLiteral("2"));
    EXPECT_EQ(prima->DataLdv, QStringLiteral("02/03/2025"));
    EXPECT_EQ(libreriaIncassi().finestreAperte().size(), 1);
    prima->close();
    ProvaUi::attendi();
    EXPECT_FALSE(prima);
    f.classe->MostraIncassi();
    ASSERT_NE(f.finestra<frmIncassi>(), nullptr);
    EXPECT_TRUE(f.finestra<frmIncassi>()->NLdv.isEmpty());
    f.finestra<frmIncassi>()->close();
    ProvaUi::attendi();
}

// The remittance window then the cancellation window: one `fine` as each
// closes. Releasing the object closes the remittance window it left open.
TEST(ClasseIncassi, FineERilascio)
{
    FinestreIncassi f;
    f.classe->RimessaContrassegni();
    f.finestra<frmRimessa>()->close();
    ProvaUi::attendi();
    f.classe->AnnullaRimessaContrassegno();
    f.finestra<frmAnnullaRimessa>()->close();
    ProvaUi::attendi();
    EXPECT_EQ(f.fine->count(), 2);

    f.classe->RimessaContrassegni();
    QPointer<frmRimessa> aperta = f.finestra<frmRimessa>();
    ASSERT_TRUE(aperta);
    f.fine.reset();
    f.classe.reset();
    ProvaUi::attendi();
    EXPECT_TRUE(!aperta || !aperta->isVisible());
}
