// The held-goods picker: its lists by kind, on opening and after Visualizza,
// and what it hands back.

#include "aiuto_giacenza.h"

#include "ArchivioGiacenze.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "frmRicercaGia.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

struct RicercaGiacenze : ::testing::Test {
    DittaDiProva ditta{conOggi(QDate(2025, 3, 20))};
    Connessione &conn = *ditta.conn;
    MessaggiAttesi messaggi;

    void SetUp() override
    {
        cliente(conn, 100, QStringLiteral("MAGAZZINI ROSSI"));
        filiale(conn, QStringLiteral("02"), QStringLiteral("SEDE DI CATANIA"));
    }
    // A record of the note, dated `data`.
    void giacenza(const ChiaveLdv &n, qint64 numero, const QDate &data)
    {
        ArchivioGiacenze::inserisci(conn, {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI"},
                                    {numero, data.year(), n.filiale, n.numero, n.anno, 100, data});
        ArchivioLdv().aggiorna(conn, n, {"LERFGI", "LEANGI"}, {numero, data.year()});
    }
    std::unique_ptr<frmRicercaGia> picker(int tipo)
    {
        auto p = std::make_unique<frmRicercaGia>(ditta.contesto);
        p->setCodiceCliente(100);
        p->Filiale = QStringLiteral("01");
        p->TipoRicerca = tipo;
        return p;
    }
    static QStringList colonna(frmRicercaGia &p, int c)
    {
        auto *g = ProvaUi::controllo<QTableView>(&p, QStringLiteral("Griglia"));
        QStringList v;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            v << g->model()->index(r, c).data().toString();
        return v;
    }
    static void visualizza(frmRicercaGia &p, const QString &valore, const QString &anno = {})
    {
        ProvaUi::controllo<QLineEdit>(&p, QStringLiteral("txtValore"))->setText(valore);
        ProvaUi::controllo<QLineEdit>(&p, QStringLiteral("txtAnnoData"))->setText(anno);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&p, QStringLiteral("cmdVisualizza")));
    }
};

} // namespace

// Kind 7: on opening the numbers compare as text (from "90": 95 and 900), after
// Visualizza by their value (95, 100, 900); the list is the client's notes of
// the branch only, ordered by value.
TEST_F(RicercaGiacenze, NumeroTestoEValore)
{
    for (int numero : {89, 95, 100, 900})
        nota(conn, {.numero = numero, .data = QDate(2025, 3, 1)});
    nota(conn, {.numero = 96, .data = QDate(2025, 3, 1), .cliente = 2});
    nota(conn, {.filiale = QStringLiteral("02"), .numero = 97, .data = QDate(2025, 3, 1)});
    auto p = picker(FiltroRicercaGia::Numero);
    p->NumLetVett = QStringLiteral("90");
    p->apri();
    ProvaUi::apri(p.get());
    EXPECT_EQ(colonna(*p, 0), (QStringList{"95", "900"}));
    visualizza(*p, QStringLiteral("90"));
    EXPECT_EQ(colonna(*p, 0), (QStringList{"95", "100", "900"}));
    // From a year on, as typed.
    nota(conn, {.numero = 101, .data = QDate(2024, 6, 1)});
    visualizza(*p, QStringLiteral("90"), QStringLiteral("2025"));
    EXPECT_EQ(colonna(*p, 0), (QStringList{"95", "100", "900"}));
    visualizza(*p, QStringLiteral("90"), QStringLiteral("2024"));
    EXPECT_EQ(colonna(*p, 0), (QStringList{"95", "100", "101", "900"}));
    // A number left empty is refused and the list stays.
    messaggi.attendi(QStringLiteral("Indicare il numero di lettera di vettura."));
    visualizza(*p, QString());
    EXPECT_EQ(colonna(*p, 0).size(), 4);

    // Seleziona hands back the current row's number, date and full key.
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdSeleziona")));
    EXPECT_EQ(p->NumLetVett, QStringLiteral("95"));
    EXPECT_EQ(p->DataLdv(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(p->ChiaveScelta(), (ChiaveLdv{QStringLiteral("01"), 95, 2025}));
}

// Kind 1 from a reference on, narrowed on opening to the year given; a note
// gone out on a bordereau shows "*".
TEST_F(RicercaGiacenze, RiferimentoEBordero)
{
    nota(conn, {.numero = 1, .data = QDate(2025, 3, 1), .riferimento = QStringLiteral("B-1"),
                .bordero = QStringLiteral("True")});
    nota(conn, {.numero = 2, .data = QDate(2024, 3, 1), .riferimento = QStringLiteral("C-1")});
    nota(conn, {.numero = 3, .data = QDate(2025, 3, 2), .riferimento = QStringLiteral("A-1")});
    auto p = picker(FiltroRicercaGia::Riferimento);
    p->RiferimentoCliente = QStringLiteral("B");
    p->AnnoRif_LDV = QStringLiteral("2025");
    p->apri();
    ProvaUi::apri(p.get());
    EXPECT_EQ(colonna(*p, 2), QStringList{"B-1"});
    EXPECT_EQ(colonna(*p, 1), QStringList{"*"});
    visualizza(*p, QStringLiteral("B"));
    EXPECT_EQ(colonna(*p, 2), (QStringList{"B-1", "C-1"}));
    EXPECT_EQ(colonna(*p, 1), (QStringList{"*", ""}));
    EXPECT_TRUE(ProvaUi::controllo<QTableView>(p.get(), QStringLiteral("Griglia"))->isColumnHidden(0));
}

// Kind 11 lists the client's records of this year in every branch; after
// Visualizza with a date, those from that date on whatever their year. Kind 10
// lists the notes of one record.
TEST_F(RicercaGiacenze, GiacenzeDelCliente)
{
    const ChiaveLdv a = nota(conn, {.numero = 10, .data = QDate(2025, 2, 1)});
    const ChiaveLdv b = nota(conn, {.filiale = QStringLiteral("02"), .numero = 11, .data = QDate(2025, 2, 2)});
    const ChiaveLdv c = nota(conn, {.numero = 12, .data = QDate(2024, 12, 1)});
    giacenza(a, 1, QDate(2025, 2, 3));
    giacenza(b, 2, QDate(2025, 2, 4));
    giacenza(c, 9, QDate(2024, 12, 5));
    auto p = picker(FiltroRicercaGia::Giacenze);
    p->apri();
    ProvaUi::apri(p.get());
    EXPECT_EQ(colonna(*p, 2), (QStringList{"1", "2"}));
    ProvaUi::controllo<QLineEdit>(p.get(), QStringLiteral("txtAnnoData"))->setText(QStringLiteral("01/12/2024"));
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdVisualizza")));
    EXPECT_EQ(colonna(*p, 2).size(), 3);

    ProvaUi::controllo<QTableView>(p.get(), QStringLiteral("Griglia"))->selectRow(1);
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdSeleziona")));
    EXPECT_TRUE(p->ChiaveScelta().has_value());

    FiltroRicercaGia f{.tipo = FiltroRicercaGia::NoteGiacenza, .cliente = 100, .giacenza = 2, .annoGiacenza = 2025};
    const Recordset r = RicercaGia(conn, f);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["Num_Ldv"].intero(), 11);
}

// A client without notes: the message, only "&Esci", and nothing handed back.
TEST_F(RicercaGiacenze, NessunaNota)
{
    auto p = picker(FiltroRicercaGia::Numero);
    p->NumLetVett = QStringLiteral("1");
    p->apri();
    ProvaUi::apri(p.get());
    EXPECT_EQ(ProvaUi::controllo<QLabel>(p.get(), QStringLiteral("lblRisposta"))->text(),
              QStringLiteral("Non ci sono spedizioni per il cliente selezionato."));
    EXPECT_TRUE(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdEsci"))->isVisible());
    EXPECT_FALSE(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdSeleziona"))->isVisible());
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(p.get(), QStringLiteral("cmdEsci")));
    EXPECT_TRUE(p->NumLetVett.isEmpty());
    EXPECT_FALSE(p->ChiaveScelta().has_value());
}
