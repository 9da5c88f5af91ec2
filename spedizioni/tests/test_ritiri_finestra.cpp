#include "aiuto_boll_finestra.h"
#include "ritiri/frmRitiri.h"

#include "IniSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>
#include <QTreeWidget>

namespace spedizioni {

using Messaggi::Icona;
using StatoBollettazione::Stato;

namespace {

// The pickup window opened by cSpedizioni::MostraRitiri on the demo company:
// client 1 has a tariff on the Rome line RM, the last note is 56, today is
// 10/03/2026. `prima` runs before the window opens.
struct Ritiri : aiuto_boll::ProvaFinestra<frmRitiri> {
    explicit Ritiri(const std::function<void(Ritiri &)> &prima = {})
        : ProvaFinestra(QStringLiteral("PROVARITI"), serverDiProva())
    {
        ditta.lineaConTariffa(QStringLiteral("RM"), 1);
        ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = 56, UltimoNumFatPA = 40"));
        if (prima)
            prima(*this);
        apri(&cSpedizioni::MostraRitiri);
    }

    // A pickup to Rome typed field by field after client 1, "Stampa Ritiro" off.
    void compila()
    {
        confermaCliente();
        c<QCheckBox>("chkStampa")->setChecked(false);
        scrivi("txtDestinatario", QStringLiteral("Supermercati Esposito"));
        scrivi("txtLocalitaDest", QStringLiteral("roma"));
        scrivi("txtRifMitt", QStringLiteral("ORD 12"));
        scrivi("txtDataRifMitt", QStringLiteral("09032026"));
        c<QComboBox>("cmbNaturaMerce")->setEditText(QStringLiteral("BANCALI"));
        scrivi("txtColli", QStringLiteral("4"));
        scrivi("txtPesoKg", QStringLiteral("80,5"));
        esci("txtNote");
    }
    void emetti()
    {
        attiva();
        ProvaUi::clicca(c<QPushButton>("cmdEsegui"));
        ProvaUi::attendi();
    }

    Valore colonna(const char *nome, int numero = 57, const QString &filiale = QStringLiteral("01")) const
    {
        return ditta.conn->scalare(QStringLiteral("SELECT %1 FROM letve00f WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = 2026")
                                       .arg(QString::fromLatin1(nome)),
                                   {filiale, numero});
    }
    qint64 conta(const QString &tabella) const
    {
        return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).intero();
    }
    qint64 righeRitiri() const { return conta(finestra->NomeTabellaLavoro()); }

    // A stored pickup of client 1 dated today.
    void ritiroSalvato(const QString &filiale, int numero)
    {
        ditta.conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LELOCD, "
                                          "LELIN1, LECOLL, LEPESO, LEPORT, LERIFE, LERIFD, LERITI) VALUES "
                                          "(?, ?, 2026, 1, '2026-03-10', ?, 'ROMA', 'RM', 2, 10, 1, 'R', '2026-03-09', 1)"),
                           {filiale, numero, QStringLiteral("DEST %1/%2").arg(filiale).arg(numero)});
    }
};

QString messaggio(const Ritiri &r, const char *chiave)
{
    return IniSettings::leggi(r.ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                              QString::fromLatin1(chiave));
}

} // namespace

// The window opens waiting for a client: only the client frame, the client
// search, the date change, the reset and the exit are usable; "Stampa Ritiro"
// is ticked and the working date is today.
TEST(RitiriFinestra, ApreInAttesaDelCliente)
{
    Ritiri r;
    ASSERT_NE(r.finestra, nullptr);
    EXPECT_EQ(r.finestra->windowTitle(), QStringLiteral("Immissione Ritiri"));
    EXPECT_EQ(r.finestra->Stato(), Stato::AttesaCliente);
    for (const char *riquadro : {"fraMittente", "fraDestinatario", "fraBollettazione"})
        EXPECT_FALSE(r.c<QGroupBox>(riquadro)->isEnabled()) << riquadro;
    for (const char *pulsante : {"cmdRicercaSped", "cmdEsegui"})
        EXPECT_FALSE(r.c<QPushButton>(pulsante)->isEnabled()) << pulsante;
    for (const char *pulsante : {"cmdCercaCliente", "cmdData", "cmdResetta", "cmdEsci"})
        EXPECT_TRUE(r.c<QPushButton>(pulsante)->isEnabled()) << pulsante;
    EXPECT_TRUE(r.c<QCheckBox>("chkStampa")->isChecked());
    EXPECT_EQ(r.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(r.c<QComboBox>("cmbPorto")->currentText(), QStringLiteral("1 - FRANCO"));
}

// A client code typed and left fills the sender with the client's premises,
// locks the code and the working date and opens the frames.
TEST(RitiriFinestra, ClienteRiempieIlMittente)
{
    Ritiri r;
    r.confermaCliente();
    EXPECT_EQ(r.finestra->Stato(), Stato::NuovaLdv);
    EXPECT_EQ(r.finestra->CodCliente(), QStringLiteral("1"));
    EXPECT_EQ(r.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    const std::pair<const char *, const char *> mittente[] = {
        {"txtMittente", "BIANCHI LOGISTICA SPA"}, {"txtIndMitt", "VIA TORINO 8"}, {"txtCapMitt", "20123"},
        {"txtLocMitt", "MILANO"},                 {"txtProvMitt", "MI"},          {"txtPivaMitt", "12345670157"},
    };
    for (const auto &[campo, valore] : mittente)
        EXPECT_EQ(r.testo(campo), QString::fromLatin1(valore)) << campo;
    EXPECT_TRUE(r.e("txtCodiceCli")->isReadOnly());
    EXPECT_FALSE(r.c<QPushButton>("cmdData")->isEnabled());
    EXPECT_FALSE(r.c<QPushButton>("cmdCercaCliente")->isEnabled());
    for (const char *riquadro : {"fraMittente", "fraDestinatario", "fraBollettazione"})
        EXPECT_TRUE(r.c<QGroupBox>(riquadro)->isEnabled()) << riquadro;
}

// A locality outside its chief town fills both lines with the province and
// "P" and the default carrier; a zone without the client's tariff gives
// message 10 in a critical box titled "Bollettazione" and keeps the focus.
TEST(RitiriFinestra, LocalitaFuoriCapoluogoSenzaTariffa)
{
    Ritiri r([](Ritiri &p) {
        p.ditta.conn->esegui(
            QStringLiteral("DELETE FROM tabzo00f WHERE TZTIPF = 'C' AND TZCODI = 1 AND TZZONA = 'MIP'"));
    });
    r.confermaCliente();
    r.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    r.messaggi.attendi(messaggio(r, "CODLINEA2"));
    r.scrivi("txtLocalitaDest", QStringLiteral("sesto san giovanni"));
    r.esci("txtNote");
    EXPECT_EQ(r.messaggi.conteggio(), 1);
    EXPECT_EQ(r.messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(r.messaggi.ultimo().titolo, QStringLiteral("Bollettazione"));
    EXPECT_EQ(QApplication::focusWidget(), r.c<QWidget>("txtLocalitaDest"));
    EXPECT_EQ(r.testo("txtLineaCli"), QStringLiteral("MIP"));
    EXPECT_EQ(r.testo("txtLineaVett"), QStringLiteral("MIP"));
    EXPECT_EQ(r.testo("txtProvDest"), QStringLiteral("MI"));
    EXPECT_EQ(r.testo("txtVettore"), QStringLiteral("100"));
    EXPECT_EQ(r.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
}

// "E&metti ritiro" stores a pickup (LERITI 1, no user, the next number) and
// the same row in the RIT work table, and leaves the screen as it is: a second
// press stores the following number.
TEST(RitiriFinestra, EmetteDueRitiri)
{
    Ritiri r;
    r.compila();
    r.emetti();
    r.emetti();
    EXPECT_EQ(r.messaggi.conteggio(), 0) << r.messaggi.testi().join(u'\n').toStdString();
    for (int numero : {57, 58}) {
        EXPECT_EQ(r.colonna("LERITI", numero).intero(), 1) << numero;
        EXPECT_EQ(r.colonna("LESIGL", numero).testo(), QString()) << numero;
        EXPECT_EQ(r.colonna("LEDEST", numero).testo(), QStringLiteral("SUPERMERCATI ESPOSITO")) << numero;
        EXPECT_EQ(r.colonna("LEDESO", numero).testo(), QStringLiteral("BIANCHI LOGISTICA SPA")) << numero;
        EXPECT_EQ(r.colonna("LENATU", numero).testo(), QStringLiteral("BANCALI")) << numero;
        EXPECT_EQ(r.colonna("LELIN1", numero).testo(), QStringLiteral("RM")) << numero;
    }
    EXPECT_EQ(r.righeRitiri(), 2);
    EXPECT_EQ(r.finestra->Stato(), Stato::NuovaLdv);
    EXPECT_EQ(r.testo("txtDestinatario"), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(r.ditta.conn->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero(), 58);
    // Not printed, they are offered when the window closes.
    r.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), [](QDialog &d) { d.close(); });
}

// A working date before the date of the last note of its year: error 514
// under "Immissione Ritiri (Assegna ai Campi del Database)", nothing written.
TEST(RitiriFinestra, DataNonValidaRifiutata)
{
    Ritiri r([](Ritiri &p) { p.ditta.ldvSalvata(QStringLiteral("01"), 56, 2026, 1, QDate(2026, 3, 11)); });
    r.compila();
    r.messaggi.attendi(QStringLiteral(
        "514 - Data lettera di vettura non valida o numero lettera di vettura non consecutivo. Controllare la data "
        "immessa o l'ultimo numero lettera di vettura nella tabella generale"));
    r.emetti();
    EXPECT_EQ(r.messaggi.ultimo().titolo, QStringLiteral("Immissione Ritiri (Assegna ai Campi del Database)"));
    EXPECT_EQ(r.messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(r.conta(QStringLiteral("letve00f")), 1);
    EXPECT_EQ(r.righeRitiri(), 0);
    EXPECT_EQ(r.ditta.conn->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero(), 56);
    EXPECT_EQ(r.finestra->Stato(), Stato::NuovaLdv);
}

// The search lists the client's pickups of the day in number order; the one
// of branch 02 chosen opens for change and is changed in its own row (weight
// 7,5 stored as 7.50); with "Stampa Ritiro" off the window stays on it.
TEST(RitiriFinestra, RicercaEVariazione)
{
    Ritiri r([](Ritiri &p) {
        p.ritiroSalvato(QStringLiteral("01"), 100);
        p.ritiroSalvato(QStringLiteral("02"), 99);
        p.ritiroSalvato(QStringLiteral("01"), 98);
    });
    r.confermaCliente();
    QStringList numeri;
    r.dialoghi.gestisci(QStringLiteral("frmRicercaRitiro"), [&numeri](QDialog &d) {
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"));
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            numeri << griglia->model()->index(i, 0).data().toString();
        griglia->selectRow(1);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    r.attiva();
    ProvaUi::clicca(r.c<QPushButton>("cmdRicercaSped"));
    ProvaUi::attendi();
    EXPECT_EQ(numeri, (QStringList{QStringLiteral("98"), QStringLiteral("99"), QStringLiteral("100")}));
    ASSERT_EQ(r.finestra->Stato(), Stato::VariazioneLdv);
    EXPECT_EQ(r.finestra->RitiroTrovato(), (ChiaveLdv{QStringLiteral("02"), 99, 2026}));
    EXPECT_EQ(r.testo("txtDestinatario"), QStringLiteral("DEST 02/99"));
    EXPECT_FALSE(r.c<QComboBox>("cmbPorto")->isEnabled());

    r.c<QCheckBox>("chkStampa")->setChecked(false);
    r.scrivi("txtPesoKg", QStringLiteral("7,5"));
    r.esci("txtNote");
    r.emetti();
    EXPECT_EQ(r.messaggi.conteggio(), 0) << r.messaggi.testi().join(u'\n').toStdString();
    EXPECT_EQ(r.colonna("LEPESO", 99, QStringLiteral("02")).decimale(), *Decimale::daTesto(u"7.50"));
    EXPECT_EQ(r.colonna("LEPESO", 98).decimale(), *Decimale::daTesto(u"10"));
    EXPECT_EQ(r.finestra->Stato(), Stato::VariazioneLdv);
}

// F12 on a locality typed with an apostrophe and a backslash lists the
// localities from it on, the text bound as typed.
TEST(RitiriFinestra, RicercaLocalitaComeDigitata)
{
    Ritiri r;
    r.confermaCliente();
    r.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    r.scrivi("txtLocalitaDest", QStringLiteral("L'AQUILA\\"));
    QStringList codici;
    r.cercaConF12("txtLocalitaDest", -1, [&codici](Pellinor &, QStringList c) { codici = c; });
    EXPECT_EQ(codici, (QStringList{QStringLiteral("MILANO"), QStringLiteral("MONZA"), QStringLiteral("ROMA"),
                                   QStringLiteral("SESTO SAN GIOVANNI"), QStringLiteral("TORINO")}));
    EXPECT_EQ(r.messaggi.conteggio(), 0) << r.messaggi.testi().join(u'\n').toStdString();
}

// On the pre-printed route without a layout, issuing reports 515 and the
// pickup keeps waiting; at the next opening it is offered, a list closed by
// its close box removes nothing, "&Elimina" removes it.
TEST(RitiriFinestra, StampaMancanteEAttesa)
{
    Ritiri r([](Ritiri &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET ScegliModuloLDV = 1"));
        IniSettings::scrivi(p.ditta.contesto.PercorsoFileIni, QStringLiteral("ModuloPrefincato"),
                            QStringLiteral("TRASPORTATORE"), QStringLiteral("7"));
    });
    r.compila();
    r.c<QCheckBox>("chkStampa")->setChecked(true);
    r.messaggi.attendi(QStringLiteral("515 - Mancano le impostazioni di stampa del modello prefincato."));
    r.emetti();
    EXPECT_EQ(r.colonna("LERITI").intero(), 1);
    EXPECT_EQ(r.righeRitiri(), 1);
    const QString tabella = r.finestra->NomeTabellaLavoro();

    // Closing offers it; the list closed by its close box keeps it.
    bool offerto = false;
    r.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), [&offerto](QDialog &d) {
        offerto = true;
        d.close();
    });
    r.finestra->close();
    ProvaUi::attendi();
    EXPECT_TRUE(offerto);
    EXPECT_EQ(r.conta(tabella), 1);

    QStringList elencati;
    r.dialoghi.gestisci(QStringLiteral("frmLdvDaStampare"), [&elencati](QDialog &d) {
        auto *lista = ProvaUi::controllo<QTreeWidget>(&d, QStringLiteral("ListaFoglio"));
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            elencati << lista->topLevelItem(i)->text(3);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdElimina")));
    });
    r.apri(&cSpedizioni::MostraRitiri);
    EXPECT_EQ(elencati, QStringList{QStringLiteral("SUPERMERCATI ESPOSITO")});
    EXPECT_EQ(r.conta(tabella), 0);
}

} // namespace spedizioni
