#include "aiuto_variazione_finestra.h"

#include "variazione/ImpostaRicerche.h"
#include "variazione/SelezioniLdv.h"
#include "variazione/frmMnuRicVarBoll.h"
#include "variazione/frmSelezioneLdv.h"

#include "Errore.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

namespace spedizioni {

using namespace aiuto_variazione;
using namespace SelezioniLdv;

namespace {

// Notes 95 to 101 of branch 01 beside the two notes 145: client 1 or 2,
// references, places, senders and dates that each list sorts differently.
void noteNumerate(Ditta &d)
{
    for (int n = 95; n <= 101; ++n) {
        d.ldvSalvata(QStringLiteral("01"), n, n < 99 ? 2025 : 2026, n % 2 ? 1 : 2, QDate(2026, 1, n - 90));
        d.conn->esegui(QStringLiteral("UPDATE letve00f SET LERIFE = ?, LELOCD = ?, LEDESO = ?, LERIFD = ?, "
                                      "LERITI = ?, LEDEST = ? WHERE LENRLV = ?"),
                       {QString::number(n * 10), n % 3 ? QStringLiteral("ROMA") : QStringLiteral("MILANO"),
                        QStringLiteral("MITTENTE %1").arg(105 - n), QDate(2026, 2, n - 90), n == 96 ? 1 : 0,
                        QStringLiteral("ROSSI %1").arg(n, 3, 10, QLatin1Char('0')), n});
    }
}

// Each listed note as "number/branch" (or another column's value in place of the number).
QStringList numeri(Connessione &conn, const Interrogazione &q, Preset preset, const QString &campo = {})
{
    const Recordset r = conn.preparata(q.sql).interroga(q.parametri);
    QStringList n;
    for (int i = 0; i < r.conteggio(); ++i)
        n << r.valore(i, campo.isEmpty() ? elenco(preset).campoNumero : campo).testo() + u'/' +
                 r.valore(i, elenco(preset).campoFiliale).testo();
    return n;
}

struct CasoLista {
    const char *descrizione;
    Preset preset;
    bool filtrata;
    Filtri filtri;
    QString cliente;
    QStringList attesi;  // number/branch in the list's order
};

} // namespace

// The first list and the filtered list of every dialog, in their orders.
TEST(VariazioneRicerche, Liste)
{
    Ditta d;
    noteNumerate(d);
    const auto tutti = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *x : l)
            r << QString::fromLatin1(x);
        return r;
    };
    const std::vector<CasoLista> casi = {
        {"per numero, ordine numerico", Ldv, false, {}, {},
         tutti({"95/01", "96/01", "97/01", "98/01", "99/01", "100/01", "101/01", "145/01", "145/02"})},
        {"per numero da 99", Ldv, true, {.spedizione = QStringLiteral("99")}, {},
         tutti({"99/01", "100/01", "101/01", "145/01", "145/02"})},
        {"per numero e data", Ldv, true, {.spedizione = QStringLiteral("96"), .data = QDate(2026, 1, 10)}, {},
         tutti({"100/01", "101/01", "145/01", "145/02"})},
        {"per numero, campi vuoti", Ldv, true, {}, {},
         tutti({"95/01", "96/01", "97/01", "98/01", "99/01", "100/01", "101/01", "145/01", "145/02"})},
        {"cliente e riferimento", ClienteRiferimento, false, {}, QStringLiteral("1"),
         tutti({"1010/01", "950/01", "970/01", "990/01", "DDT 9/01"})},
        {"cliente e riferimento da 980", ClienteRiferimento, true, {.valore = QStringLiteral(" 980 ")},
         QStringLiteral("1"), tutti({"990/01", "DDT 9/01"})},
        {"cliente e data", ClienteData, true, {.data = QDate(2026, 1, 8)}, QStringLiteral("2"),
         tutti({"98/01", "100/01"})},
        {"destinazione esatta", Destinazione, true, {.localita = QStringLiteral(" MILANO ")}, {},
         tutti({"99/01", "96/01"})},
        {"destinatario dall'anno", Destinatario, true, {.valore = QStringLiteral("ROSSI"), .anno = QStringLiteral("2026")},
         {}, tutti({"99/01", "101/01", "145/01", "100/01"})},
        {"mittente come limite", PrimoMittente, true, {.mittente = QStringLiteral("MITTENTE 6")}, {},
         tutti({"99/01", "98/01", "97/01", "96/01"})},
    };
    for (const CasoLista &c : casi) {
        SCOPED_TRACE(c.descrizione);
        const Interrogazione q = c.filtrata ? filtrato(c.preset, QStringLiteral("01"), c.cliente, c.filtri)
                                            : primo(c.preset, QStringLiteral("01"), c.cliente);
        // The reference list is told by its references, whose text order it follows.
        EXPECT_EQ(numeri(*d.conn, q, c.preset, c.preset == ClienteRiferimento ? QStringLiteral("Numero_Rif") : QString()),
                  c.attesi);
    }
}

// A pickup shows ×, a note on a bordereau × in Bord_Inv; a year that is no number is refused.
TEST(VariazioneRicerche, SegniEAnnoNonValido)
{
    Ditta d;
    noteNumerate(d);
    const Interrogazione q = primo(ClienteRiferimento, QStringLiteral("01"), QStringLiteral("2"));
    const Recordset r = d.conn->preparata(q.sql).interroga(q.parametri);
    for (int i = 0; i < r.conteggio(); ++i) {
        const bool ritiro = r.valore(i, QStringLiteral("Num_Ldv")).intero() == 96;
        EXPECT_EQ(r.valore(i, QStringLiteral("Rit")).testo(), ritiro ? QStringLiteral("\u00D7") : QString());
    }
    const Interrogazione b = primo(ClienteRiferimento, QStringLiteral("01"), QStringLiteral("1"));
    const Recordset rb = d.conn->preparata(b.sql).interroga(b.parametri);
    EXPECT_EQ(rb.valore(rb.conteggio() - 1, QStringLiteral("Bord_Inv")).testo(), QStringLiteral("\u00D7"));
    EXPECT_THROW(filtrato(Destinatario, QStringLiteral("01"), {}, {.anno = QStringLiteral("duemila")}), Errore);
}

// The preset's bounds, the presets that search nothing, and a missing branch code.
TEST(VariazioneRicerche, ImpostaRicerche)
{
    Variazione v;
    ImpostaRicerche r(v.ditta.contesto, nullptr);
    QList<QVariantList> completati;
    QObject::connect(&r, &ImpostaRicerche::Completato, [&](const QVariantList &x) { completati << x; });
    EXPECT_THROW(r.AvviaRicerca(), Errore);
    r.setQualeRicerca(7);
    for (int sbagliato : {0, 10}) {
        try {
            r.setQualeRicerca(sbagliato);
            ADD_FAILURE() << sbagliato;
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
        }
    }
    EXPECT_EQ(r.QualeRicerca(), 7);
    for (int nulla : {6, 8, 9}) {
        r.setQualeRicerca(nulla);
        r.AvviaRicerca();
    }
    EXPECT_TRUE(completati.isEmpty());

    // A dialog of every branch left without a choice answers with two elements.
    r.setQualeRicerca(7);
    v.dialoghi.gestisci(QStringLiteral("frmSelezioneRicLDV"), [](QDialog &d) {
        EXPECT_EQ(ProvaUi::controllo<QLabel>(&d, QStringLiteral("lblCliente"))->text(), QStringLiteral("Filiale  - 01"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    r.AvviaRicerca();
    ASSERT_EQ(completati.size(), 1);
    EXPECT_EQ(completati[0], (QVariantList{0, QVariant()}));

    v.ditta.conn->esegui(QStringLiteral("DELETE FROM ekolvexfzn_tabge00f"));
    v.messaggi.attendi(QStringLiteral("Codice filiale inesistente"));
    r.AvviaRicerca();
    ASSERT_EQ(completati.size(), 2);
    EXPECT_EQ(completati[1].size(), 4);
    EXPECT_EQ(completati[1][0].toInt(), 0);
    EXPECT_EQ(v.messaggi.ultimo().icona, Messaggi::Icona::Critica);
}

// From the menu, the search by number opens the chosen note of another branch;
// its save changes that note only; closing repeats the search, whose
// cancelling ends the cycle with the menu on screen.
TEST(VariazioneRicerche, CicloDalMenu)
{
    Variazione v([](Ditta &d) { noteNumerate(d); });
    v.spedizioni->MostraFrmRicVarBoll();
    auto *menu = libreriaSpedizioni().finestra<frmMnuRicVarBoll>();
    ASSERT_NE(menu, nullptr);
    ProvaUi::apri(menu);
    for (int spento : {5, 7, 8})
        EXPECT_FALSE(ProvaUi::controllo<QPushButton>(menu, QStringLiteral("cmdScegli_%1").arg(spento))->isEnabled());

    QStringList elencati;
    v.dialoghi.gestisci(QStringLiteral("frmSelezioneRicLDV"), [&](QDialog &d) {
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca per spedizione"));
        int riga02 = -1;
        for (int i = 0; i < griglia->model()->rowCount(); ++i) {
            elencati << griglia->model()->index(i, 0).data().toString();
            if (i > 0 && elencati[i] == QStringLiteral("145") && elencati[i - 1] == QStringLiteral("145"))
                riga02 = i;
        }
        // The two notes 145 come branch 01 then 02 (the key's order).
        ASSERT_GE(riga02, 0);
        griglia->setCurrentIndex(griglia->model()->index(riga02, 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    v.dialoghi.gestisci(QStringLiteral("frmSelezioneRicLDV"), [](QDialog &d) {
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(menu, QStringLiteral("cmdScegli_6")));
    ProvaUi::attendi();
    EXPECT_EQ(elencati.mid(0, 7), (QStringList{QStringLiteral("95"), QStringLiteral("96"), QStringLiteral("97"),
                                               QStringLiteral("98"), QStringLiteral("99"), QStringLiteral("100"),
                                               QStringLiteral("101")}));
    ASSERT_NE(v.finestra(), nullptr);
    EXPECT_EQ(v.barra("barfiliale"), QStringLiteral("02 - SEDE DI ROMA"));
    EXPECT_FALSE(menu->isVisible());
    v.scrivi("txtDestinatario", QStringLiteral("NERI SRL"));
    v.salva();
    ProvaUi::attendi();
    EXPECT_EQ(v.ditta.colonna(Chiave02, QStringLiteral("LEDEST")).testo(), QStringLiteral("NERI SRL"));
    EXPECT_EQ(v.ditta.colonna(Chiave01, QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    // The repeated search was cancelled: the menu shows, no window, no end.
    EXPECT_EQ(v.dialoghi.inAttesa(), 0);
    EXPECT_EQ(v.finestra(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(v.fine->count(), 0);
}

} // namespace spedizioni

#include "aiuto_archivio_note.h"

namespace spedizioni {

namespace {

// How the server reads the notes of a list: access type, index and remarks.
QString piano(Connessione &conn, const Interrogazione &q)
{
    const Recordset r = conn.interroga(QStringLiteral("EXPLAIN ") + q.sql, q.parametri);
    for (int i = 0; i < r.conteggio(); ++i)
        if (r.valore(i, QStringLiteral("table")).testo() == u"l")
            return QStringLiteral("%1 %2 (%3)")
                .arg(r.valore(i, QStringLiteral("type")).testo(), r.valore(i, QStringLiteral("key")).testo(),
                     r.valore(i, QStringLiteral("Extra")).testo());
    return QStringLiteral("letve00f non compare nel piano");
}

} // namespace

// On a generated archive the filtered lists read the index made for each, in
// the list's order: a range of it, no sort.
TEST(VariazioneRicerche, PianiDegliElenchi)
{
    DittaDiProva d;
    archivio_note::genera(*d.conn, 1, 20000, 20000);
    d.conn->esegui(QStringLiteral("UPDATE letve00f SET LERIFE = CONCAT('DDT ', LENRLV), LEDESO = CONCAT('MITT ', LECODI), "
                                  "LELOCD = CONCAT('LOC ', LENRLV % 50), LERIFD = LEDTLV"));
    d.conn->interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    const std::pair<Interrogazione, const char *> casi[] = {
        {filtrato(ClienteRiferimento, QStringLiteral("01"), QStringLiteral("7"), {.valore = QStringLiteral("DDT 5")}),
         "idx_letve_cliente_rif"},
        {filtrato(Destinazione, {}, {}, {.localita = QStringLiteral("LOC 7"), .data = QDate(2026, 6, 1)}),
         "idx_letve_destinazione"},
        {filtrato(PrimoMittente, {}, {}, {.mittente = QStringLiteral("MITT 990"), .destinatario = QStringLiteral("D")}),
         "idx_letve_mittente"},
    };
    for (const auto &[q, indice] : casi) {
        const QString p = piano(*d.conn, q);
        SCOPED_TRACE(std::string(indice) + ": " + p.toStdString());
        EXPECT_TRUE(p.startsWith(QStringLiteral("range ") + QString::fromLatin1(indice)) ||
                    p.startsWith(QStringLiteral("ref ") + QString::fromLatin1(indice)));
        EXPECT_FALSE(p.contains(u"filesort"));
    }
}

} // namespace spedizioni

#include <QRadioButton>

namespace spedizioni {

using namespace aiuto_variazione;

// Preset 1: a client chosen in the search dialog, then its notes of the branch
// by reference; the first row is returned untouched. A cancelled client search
// answers nothing, without a message.
TEST(VariazioneRicerche, ClienteERiferimento)
{
    Variazione v([](Ditta &d) { noteNumerate(d); });
    ImpostaRicerche r(v.ditta.contesto, nullptr);
    QList<QVariantList> completati;
    QObject::connect(&r, &ImpostaRicerche::Completato, [&](const QVariantList &x) { completati << x; });
    r.setQualeRicerca(1);
    v.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        ProvaUi::clicca(ProvaUi::controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
        ProvaUi::fuoco(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCerca")));
        ProvaUi::sostituisci(QStringLiteral("1"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
    });
    v.dialoghi.gestisci(QStringLiteral("frmSelezione"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cerca Riferimento"));
        EXPECT_EQ(ProvaUi::controllo<QLabel>(&d, QStringLiteral("lblCliente"))->text(),
                  QStringLiteral("BIANCHI LOGISTICA SPA"));
        EXPECT_FALSE(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtAnnoData"))->isEnabled());
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    r.AvviaRicerca();
    ASSERT_EQ(completati.size(), 1);
    // References sort as text: "1010" comes first.
    EXPECT_EQ(completati[0], (QVariantList{3, QStringLiteral("101"), QStringLiteral("11/01/2026"), QStringLiteral("01")}));

    v.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { d.reject(); });
    r.AvviaRicerca();
    ASSERT_EQ(completati.size(), 2);
    EXPECT_EQ(completati[1].size(), 4);
    EXPECT_EQ(completati[1][0].toInt(), 0);
    EXPECT_EQ(v.messaggi.conteggio(), 0);
}

// A date filter left untouched: the client-and-date dialog lets it go, the
// search by number asks for a date and keeps the focus; an empty list says so.
TEST(VariazioneRicerche, DataDelFiltro)
{
    Variazione v;
    for (auto [preset, passa] : {std::pair{ClienteData, true}, std::pair{Ldv, false}}) {
        frmSelezioneLdv d(v.ditta.contesto, preset);
        d.setFiliale(QStringLiteral("01"));
        d.setCodiceCliente(QStringLiteral("2"));
        d.carica();
        ProvaUi::apri(&d);
        auto *data = ProvaUi::controllo<CampoData>(&d, QStringLiteral("txtDataLDV"));
        ProvaUi::fuoco(data);
        if (!passa)
            v.messaggi.attendi(QStringLiteral("Controllare l'immissione della data"));
        ProvaUi::fuoco(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdVisualizza")));
        EXPECT_EQ(QApplication::focusWidget() == data, !passa);
        if (preset == ClienteData)
            EXPECT_EQ(ProvaUi::controllo<QLabel>(&d, QStringLiteral("lblRisposta"))->text(),
                      QStringLiteral("Non ci sono spedizioni per il periodo selezionato."));
        d.reject();
    }
}

} // namespace spedizioni
