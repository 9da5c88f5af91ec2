// The editor's note view: one note of the list, read-only, found by number and
// the list's date; opened from the list with "Visualizza" and loaded again at
// each request.

#include "aiuto_editor_borderau.h"

#include "frmLdvBorderau.h"

#include "ui/AdvancedBar.h"

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

// Note 3001 of 05/03/2025 (branch 01), and a note of the same number dated
// 03/05/2025 in branch 02.
struct Note : Editor {
    Note()
    {
        conn.esegui(QStringLiteral("INSERT INTO filiali (Codice, Descrizione) VALUES ('02', 'FILIALE DI ROMA')"));
        nota(conn, {.numero = 3001, .data = QDate(2025, 3, 5), .peso = "87.5", .riconsegna = QStringLiteral("R")});
        nota(conn, {.numero = 3001, .data = QDate(2025, 5, 3), .peso = "12", .filiale = QStringLiteral("02")});
        ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 3001, 2025},
                               {"LEINDD", "LECAPD", "LELOCD", "LEPROD", "LELIN2", "LEPORT", "LEVOLU", "LEANPC", "LECNSS"},
                               {QStringLiteral("VIA ROMA 1"), QStringLiteral("20100"), QStringLiteral("MILANO"),
                                QStringLiteral("MI"), QStringLiteral("TO"), 2, D("1.25"), D("30"), D("150.5")});
    }
};

QString barra(QWidget *f, const char *nome)
{
    return ProvaUi::controllo<AdvancedBar>(f, QString::fromLatin1(nome))->Caption();
}

QString dato(QWidget *f, int i)
{
    return ProvaUi::controllo<QLineEdit>(f, QStringLiteral("txtDati_%1").arg(i))->text();
}

} // namespace

// "05/03/2025" is the fifth of March: every box of that note, read-only.
TEST(NotaBorderau, MostraLaNotaDelGiorno)
{
    Note n;
    borderaux::frmLdv f;
    f.NumLdv = QStringLiteral("3001");
    f.DataLdv = QStringLiteral("05/03/2025");
    ASSERT_TRUE(f.carica(n.conn));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Visualizza Lettera di Vettura"));
    EXPECT_EQ(barra(&f, "barfiliale"), QStringLiteral("01 - SEDE DI MILANO"));
    EXPECT_EQ(barra(&f, "barNumLdv"), QStringLiteral("3001"));
    EXPECT_EQ(barra(&f, "barDataLdv"), QStringLiteral("05/03/2025"));
    EXPECT_EQ(barra(&f, "barRiconsegna"), QStringLiteral("R"));
    const QStringList attesi{QStringLiteral("ROSSI SPA"), QStringLiteral("VIA ROMA 1"), QStringLiteral("20100"),
                             QStringLiteral("MILANO"),    QStringLiteral("MI"),         QStringLiteral("MI"),
                             QStringLiteral("TO"),        QStringLiteral("RIF"),        QStringLiteral("05/03/2025"),
                             QStringLiteral("2 - ASSEGNATO"), QStringLiteral("87,5"),   QStringLiteral("1"),
                             QStringLiteral("1,25"),      QStringLiteral("30"),         QStringLiteral("150,5")};
    for (int i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(dato(&f, i), attesi[i]) << i;
        EXPECT_TRUE(ProvaUi::controllo<QLineEdit>(&f, QStringLiteral("txtDati_%1").arg(i))->isReadOnly());
    }
    f.DataLdv = QStringLiteral("03/05/2025");
    ASSERT_TRUE(f.carica(n.conn));
    EXPECT_EQ(barra(&f, "barfiliale"), QStringLiteral("02 - FILIALE DI ROMA"));
    EXPECT_EQ(barra(&f, "barRiconsegna"), QString());
    EXPECT_EQ(dato(&f, 10), QStringLiteral("12"));
}

// A note whose freight terms are not in their table is not found: the message,
// and the boxes emptied.
TEST(NotaBorderau, PortoMancante)
{
    Note n;
    borderaux::frmLdv f;
    f.NumLdv = QStringLiteral("3001");
    f.DataLdv = QStringLiteral("05/03/2025");
    ASSERT_TRUE(f.carica(n.conn));
    n.conn.esegui(QStringLiteral("DELETE FROM porto WHERE idPorto = 2"));
    n.messaggi.attendi(borderaux::frmLdv::TestoNonTrovata);
    EXPECT_FALSE(f.carica(n.conn));
    EXPECT_EQ(n.messaggi.inAttesa(), 0);
    EXPECT_EQ(barra(&f, "barNumLdv"), QString());
    EXPECT_EQ(dato(&f, 0), QString());
}

// From the editor's list: a row chosen enables "Visualizza", which shows that
// note and turns both list buttons off; another row shown reloads the view.
TEST(NotaBorderau, DallElenco)
{
    Note n;
    nota(n.conn, {.numero = 3002, .data = QDate(2025, 3, 5), .peso = "5"});
    nota(n.conn, {.numero = 3003, .data = QDate(2025, 3, 5), .peso = "6"});
    n.apri();
    n.cliente(QStringLiteral("7"));
    for (const char *numero : {"3002", "3003"}) {
        n.scrivi("txtNumLdv", QString::fromLatin1(numero));
        n.clicca("cmdAggiungi");
    }
    ASSERT_EQ(n.numeri(), (QStringList{QStringLiteral("3002"), QStringLiteral("3003")}));
    EXPECT_FALSE(n.c("cmdVisualizzaSped")->isEnabled());
    for (int riga : {0, 1}) {
        ProvaUi::cliccaRiga(n.lista(), riga);
        ASSERT_TRUE(n.c("cmdVisualizzaSped")->isEnabled());
        n.clicca("cmdVisualizzaSped");
        EXPECT_FALSE(n.c("cmdVisualizzaSped")->isEnabled());
        EXPECT_FALSE(n.c("cmdEliminaSpedizioni")->isEnabled());
        auto *vista = n.finestra()->findChild<borderaux::frmLdv *>();
        ASSERT_NE(vista, nullptr);
        EXPECT_TRUE(vista->isVisible());
        EXPECT_FALSE(vista->isModal());
        EXPECT_EQ(barra(vista, "barNumLdv"), n.numeri()[riga]);
        EXPECT_EQ(barra(vista, "barDataLdv"), QStringLiteral("05/03/2025"));
    }
    EXPECT_EQ(n.finestra()->findChildren<borderaux::frmLdv *>().size(), 1);
    EXPECT_EQ(n.messaggi.conteggio(), 0);
}
