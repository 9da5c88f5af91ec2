// The note-change window's "Giacenza": the held-goods library's new record on
// the note on screen, and the note shown again once that window closes.

#include "aiuto_variazione_finestra.h"

#include "IniSettings.h"
#include "ModuliStampaFinti.h"
#include "RegistraGiacenza.h"
#include "frmGiacenza.h"
#include "LibreriaGiacenza.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_variazione::Chiave01;
using aiuto_variazione::Variazione;

// From the change window of note 145 of branch 01 (the same number exists in
// branch 02), "Giacenza" opens the new held-goods window on that note with its
// client locked; saving and closing it reloads the change window, which shows
// the record's link and an empty delivery date.
TEST(VariazioneGiacenza, GiacenzaDellaNotaInVariazione)
{
    giacenza::RegistraGiacenza();
    registraModuliStampaFinti(QStringLiteral("TarvixProva.cModuliStampa"));
    Variazione v;
    IniSettings::scrivi(v.ditta.contesto.PercorsoFileIni, QStringLiteral("DLLStampe"),
                        QStringLiteral("IdentificativoDll"), QStringLiteral("Prova"));
    v.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumGiacenza = 41"));
    ASSERT_NE(v.apri(), nullptr);
    EXPECT_FALSE(v.testo("txtConsegnato").isEmpty());
    ASSERT_TRUE(v.c<VerticalMenu>("VerticalMenu")->voce(1, 5)->isEnabled());

    v.menu(1, 5);
    QPointer<giacenza::frmGiacenza> g = giacenza::libreriaGiacenza().finestra<giacenza::frmGiacenza>();
    ASSERT_TRUE(g);
    ProvaUi::apri(g);
    EXPECT_EQ(g->NotaMostrata(), Chiave01);
    auto *cliente = ProvaUi::controllo<QLineEdit>(g, QStringLiteral("txtCodiceCli"));
    EXPECT_EQ(cliente->text(), QStringLiteral("1"));
    EXPECT_TRUE(cliente->isReadOnly());

    v.messaggi.attendi(QStringLiteral("Giacenza aggiunta in database."));
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(g, QStringLiteral("cmdSalva")));
    ProvaUi::attendi();
    EXPECT_EQ(ProvaUi::controllo<QLabel>(g, QStringLiteral("lblNrGia"))->text(), QStringLiteral("42"));
    ASSERT_EQ(stampeRegistrate().size(), 1u);
    EXPECT_EQ(stampeRegistrate().front().documento, QStringLiteral("42_2026"));
    g->close();
    ProvaUi::attendi();
    ProvaUi::attendi(50);

    EXPECT_EQ(v.testo("txtRifGiac1"), QStringLiteral("42"));
    EXPECT_EQ(v.testo("txtRifGiac2"), QStringLiteral("2026"));
    EXPECT_TRUE(v.testo("txtConsegnato").isEmpty());
    EXPECT_EQ(v.ditta.colonna(aiuto_variazione::Chiave02, QStringLiteral("LERFGI")).intero(), 0);
    EXPECT_EQ(v.messaggi.inAttesa(), 0);
}

} // namespace spedizioni
