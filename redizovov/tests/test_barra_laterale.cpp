#include "PanelControl.h"
#include "ProvaFinestre.h"
#include "ui/VerticalMenu.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace redizovov {

using namespace ProvaUi;

namespace {

// Groups and items are numbered from 1 in the order they are added; a click passes both numbers.
TEST(BarraLaterale, ClicPassaGruppoEVoce)
{
    VerticalMenu v;
    v.resize(150, 400);
    EXPECT_EQ(v.aggiungiGruppo(QStringLiteral("Menu Principale")), 1);
    EXPECT_EQ(v.aggiungiGruppo(QStringLiteral("Impostazioni")), 2);
    EXPECT_EQ(v.aggiungiVoce(1, QStringLiteral("Anagrafiche")), 1);
    EXPECT_EQ(v.aggiungiVoce(1, QStringLiteral("Tabelle Generali")), 2);
    EXPECT_EQ(v.aggiungiVoce(2, QStringLiteral("Imposta Ditta")), 1);
    EXPECT_EQ(v.aggiungiVoce(3, QStringLiteral("nessun gruppo")), 0);
    EXPECT_EQ(v.numeroVoci(1), 2);
    EXPECT_EQ(v.numeroVoci(2), 1);
    EXPECT_EQ(v.numeroVoci(3), 0);
    EXPECT_FALSE(v.voce(1, 3));
    apri(&v);

    QSignalSpy clic(&v, &VerticalMenu::MenuItemClick);
    clicca(v.voce(1, 2));
    v.apriGruppo(2);
    EXPECT_EQ(v.gruppoAperto(), 2);
    clicca(v.voce(2, 1));
    ASSERT_EQ(clic.size(), 2);
    EXPECT_EQ(clic.at(0), (QList<QVariant>{1, 2}));
    EXPECT_EQ(clic.at(1), (QList<QVariant>{2, 1}));
    EXPECT_EQ(v.voce(1, 2)->text(), QStringLiteral("Tabelle Generali"));
}

// A disabled bar passes no click.
TEST(BarraLaterale, DisabilitataNonPassaClic)
{
    VerticalMenu v;
    v.aggiungiVoce(v.aggiungiGruppo(QStringLiteral("Uscita")), QStringLiteral("Uscita"));
    apri(&v);
    QSignalSpy clic(&v, &VerticalMenu::MenuItemClick);
    v.setEnabled(false);
    clicca(v.voce(1, 1));
    EXPECT_EQ(clic.size(), 0);
}

// The panel paints its colours: light edge at the top left, dark at the bottom right.
TEST(Pannello, ColoriDeiBordi)
{
    PanelControl p;
    p.resize(40, 30);
    p.setColori(QColor(200, 200, 200), QColor(255, 255, 255), QColor(10, 10, 10));
    const QImage img = p.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(39, 29), QColor(10, 10, 10));
    EXPECT_EQ(img.pixelColor(20, 15), QColor(200, 200, 200));
}

} // namespace

} // namespace redizovov
