#include "aiuto_boll_finestra.h"

#include "ui/TestoCampo.h"

#include <QGroupBox>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

// A clerk's day: the client from the search, a note filled by typing and F12 lookups, issued with
// print mode 3 and found in letve00f as typed under the next number; then a second note for a typed client.
TEST(SpedizioniPercorso, NotaCompletaDallaRicercaAlDatabase)
{
    Bollettazione b(3, [](Bollettazione &p) {
        // Region codes of three digits, as the region line takes them.
        p.ditta.conn->esegui(QStringLiteral("REPLACE INTO regioni (Codice, Descrizione) VALUES ('003', 'LOMBARDIA')"));
        p.ditta.conn->esegui(QStringLiteral("UPDATE local00f SET LOREGI = '003' WHERE LONOME = 'MILANO'"));
        p.ditta.lineaConTariffa(QStringLiteral("MI"), 1);
        p.ditta.lineaConTariffa(QStringLiteral("MI"), 1, QStringLiteral("SP"));
    });

    // The client from the search dialog; the empty code box says so first.
    b.messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    b.rispondiRicercaPerCodice(QStringLiteral("1"));
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    ProvaUi::attendi();
    ASSERT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);

    b.scrivi("txtDestinatario", QStringLiteral("Ferramenta Colombo"));
    b.scrivi("txtIndDestinatario", QStringLiteral("via Manzoni 3"));
    b.scrivi("txtLocalitaDest", QStringLiteral("MIL"));
    b.cercaConF12("txtLocalitaDest", QStringLiteral("MILANO"));
    b.esci("txtNote");
    ASSERT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("MILANO"));
    ASSERT_EQ(b.testo("txtLineaCli"), QStringLiteral("MI"));
    ASSERT_EQ(b.testo("txtLineaReg"), QStringLiteral("003"));
    b.cercaConF12("txtLineaReg", QStringLiteral("003"));
    b.scrivi("txtRifMitt", QStringLiteral("Ordine 7/B"));
    b.scrivi("txtDataRifMitt", QStringLiteral("08032026"));
    b.scrivi("txtColli", QStringLiteral("3"));
    b.scrivi("txtPesoKg", QStringLiteral("42,5"));
    b.cercaConF12("txtCodTar", QStringLiteral("SP"));
    b.esci("txtNote");
    b.scrivi("txtMittente", QStringLiteral("Bianchi Logistica"));
    b.scrivi("txtContrassegno", QStringLiteral("120,00"));
    b.cercaConF12("txtSer1", QStringLiteral("CON"));
    b.rispondiRicercaPerCodice(QStringLiteral("100"));
    b.attiva();
    ProvaUi::fuoco(b.e("txtVettore"));
    ProvaUi::premi(Qt::Key_F12);
    ProvaUi::attendi();
    b.scrivi("txtValMerce", QStringLiteral("1.500"));

    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();

    ASSERT_EQ(b.note(), 1);
    const std::pair<const char *, const char *> attesi[] = {
        {"LENRLV", "57"},
        {"LECODI", "1"},
        {"LEDEST", "FERRAMENTA COLOMBO"},
        {"LEINDD", "VIA MANZONI 3"},
        {"LELOCD", "MILANO"},
        {"LEPROD", "MI"},
        {"LECAPD", "20121"},
        {"LEREGI", "003"},
        {"LELIN1", "MI"},
        {"LELIN2", "MI"},
        {"LECDVE", "100"},
        {"LERIFE", "Ordine 7/B"},
        {"LERIFD", "08/03/2026"},
        {"LECOLL", "3"},
        {"LEPESO", "42,5"},
        {"LECMPE", "SP"},
        {"LEDESO", "BIANCHI LOGISTICA"},
        {"LECNSS", "120"},
        {"LECDS1", "CON"},
        {"LEIMS1", "3,5"},
        {"LEVAME", "1500"},
        {"LESEGD", "101"},
        {"LESEGA", "103"},
        {"LESIGL", "MARIO"},
    };
    for (const auto &[colonna, atteso] : attesi)
        EXPECT_EQ(TestoCampo(b.colonnaNota(QString::fromLatin1(colonna))), QString::fromUtf8(atteso)) << colonna;
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa);
    EXPECT_EQ(b.righeLavoro(), 0);

    // The next client typed by code; its note takes number 58.
    b.confermaCliente(QStringLiteral("1"));
    b.compilaNota();
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    EXPECT_EQ(b.note(), 2);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEDEST"), 58).testo(), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(b.ditta.conn->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero(), 58);
}

} // namespace spedizioni
