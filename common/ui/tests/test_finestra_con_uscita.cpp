#include "ProvaFinestre.h"

#include "ui/FinestraConUscita.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window that records its own closing work and its end, in order.
class Finestra : public FinestraConUscita
{
public:
    Finestra()
    {
        (new QVBoxLayout(this))->addWidget(casella);
        QObject::connect(this, &FinestraConUscita::Uscita, [this] { passi << QStringLiteral("Uscita"); });
    }

    QLineEdit *casella = new QLineEdit(this);
    QStringList passi;

protected:
    void allaChiusura() override { passi << QStringLiteral("allaChiusura"); }
};

const QStringList UnaChiusura{QStringLiteral("allaChiusura"), QStringLiteral("Uscita")};

} // namespace

// Escape closes the window as its exit command does: the window's own work,
// then Uscita.
TEST(FinestraConUscita, EscChiudeEAnnuncia)
{
    Finestra f;
    ProvaUi::apri(&f);
    ProvaUi::premi(Qt::Key_Escape, Qt::NoModifier, f.casella);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.passi, UnaChiusura);
}

// However often it is closed, shown again in between or not, the end is
// announced once and the closing is never refused.
TEST(FinestraConUscita, UnaSolaUscita)
{
    Finestra f;
    ProvaUi::apri(&f);
    EXPECT_TRUE(f.close());
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(f.passi, UnaChiusura);
}
