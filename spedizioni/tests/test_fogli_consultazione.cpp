// The travel-sheet search of the shipments library and the viewer it opens:
// header, carriers, movements, movement view, reprint and deletion, on the
// real company with scripted messages.

#include "aiuto_consultazione_fogli.h"

#include "AiutiProve.h"
#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "IniSettings.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/frmLdv.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <unistd.h>

namespace spedizioni {

namespace {

using namespace aiuto_fogli_consultazione;
using Messaggi::Risposta;

struct Ricerca : aiuto_boll::ProvaFinestra<frmRicFoglio> {
    FogliSalvati fogli;

    explicit Ricerca(const std::function<void(Ricerca &)> &prima = {})
        : ProvaFinestra(QStringLiteral("PROVAFOGLI"), serverDiProva())
    {
        fogli.semina(*ditta.conn, QFileInfo(ditta.contesto.PercorsoFileIni).absolutePath());
        if (prima)
            prima(*this);
        apri(&cSpedizioni::MostraRicercaFoglioViaggio);
    }

    QTableView *griglia() const { return c<QTableView>("Griglia"); }

    // Chooses a row of the sheet in the list and presses OK: the viewer it opens.
    frmVisFoglio *apriFoglio(qint64 id)
    {
        QAbstractItemModel *m = griglia()->model();
        int riga = 0;
        while (riga < m->rowCount() && m->index(riga, 0).data().toLongLong() != id)
            ++riga;
        ProvaUi::cliccaRiga(griglia(), riga);
        ProvaUi::clicca(c<QPushButton>("cmdOK"));
        ProvaUi::attendi();
        return libreriaSpedizioni().finestra<frmVisFoglio>();
    }
};

template<class T = QWidget> T *in(QWidget *w, const char *nome)
{
    return ProvaUi::controllo<T>(w, QString::fromLatin1(nome));
}

QString barra(QWidget *w, const char *nome)
{
    return in<AdvancedBar>(w, nome)->Caption();
}

} // namespace

// The search lists every movement of every sheet newest first; OK opens the
// chosen sheet in the viewer: its header read-only, its carriers in order with
// their names, its movements with their clients' names. Closing the viewer
// closes the search, and the class ends once.
TEST(FogliConsultazione, RicercaApreIlVisualizzatore)
{
    Ricerca r;
    QAbstractItemModel *m = r.griglia()->model();
    QList<qint64> chiavi;
    for (int i = 0; i < m->rowCount(); ++i)
        chiavi << m->index(i, 0).data().toLongLong();
    EXPECT_EQ(chiavi, (QList<qint64>{r.fogli.foglio9, r.fogli.foglio12, r.fogli.foglio12, r.fogli.foglio12,
                                     r.fogli.foglio8}));

    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(r.finestra->isVisible());
    EXPECT_EQ(barra(v, "barFoglioV"), QStringLiteral("12"));
    EXPECT_EQ(barra(v, "barDataBorde"), QStringLiteral("02/03/2026"));
    EXPECT_EQ(in<CampoData>(v, "txtDataImbarco")->testo(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(in<QLineEdit>(v, "txtImbarco")->text(), QStringLiteral("GENOVA"));
    EXPECT_EQ(in<CampoData>(v, "txtDataSbarco")->testo(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(in<QLineEdit>(v, "txtSbarco")->text(), QStringLiteral("OLBIA"));
    EXPECT_EQ(in<QLineEdit>(v, "txtImporto")->text(), QStringLiteral("850,50"));
    EXPECT_EQ(in<QLineEdit>(v, "txtAutista")->text(), QStringLiteral("GIUSEPPE VERDI"));
    EXPECT_EQ(in<QLineEdit>(v, "txtTarga")->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(in<QLineEdit>(v, "txtTargaRimorchio")->text(), QStringLiteral("XY987ZW"));
    EXPECT_EQ(in<QLineEdit>(v, "txtCassaMobile")->text(), QStringLiteral("CM-77"));
    EXPECT_EQ(in<QLineEdit>(v, "txtCentroScarico")->text(), QStringLiteral("12"));
    for (const char *casella : {"txtDataImbarco", "txtImbarco", "txtImporto", "txtTarga", "txtCentroScarico"})
        EXPECT_TRUE(in<QLineEdit>(v, casella)->isReadOnly()) << casella;

    QAbstractItemModel *vettori = in<QTableView>(v, "grigliaDati")->model();
    ASSERT_EQ(vettori->rowCount(), 2);
    EXPECT_EQ(vettori->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ragione Sociale"));
    for (int i = 0; i < 2; ++i) {
        QStringList riga;
        for (int col = 1; col < 5; ++col)
            riga << vettori->index(i, col).data().toString();
        EXPECT_EQ(riga, (i == 0 ? QStringList{"31", "AUTOTRASPORTI PRIMI", "MIP", "1"}
                                : QStringList{"44", "LINEE SECONDE SRL", "TOP", "2"}));
    }
    EXPECT_EQ(righeLista(in<QTreeWidget>(v, "ListView")),
              (QList<QStringList>{
                  {"201", "BIANCHI LOGISTICA SPA", "SCARICO 201", "01/03/2026", "1000,25", "1", "0", "RM"},
                  {"202", "VERDI ALIMENTARI SRL", "SCARICO 202", "01/03/2026", "2000", "3", "0", "RM"},
                  {"203", "BIANCHI LOGISTICA SPA", "SCARICO 203", "01/03/2026", "1,25", "2", "0", "RM"}}));

    QSignalSpy uscitaRicerca(r.finestra, &frmRicFoglio::Uscita);
    ProvaUi::clicca(in<QPushButton>(v, "cmdEsci"));
    ProvaUi::attendi();
    EXPECT_EQ(uscitaRicerca.count(), 1);
    EXPECT_EQ(r.fine->count(), 1);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmVisFoglio>(), nullptr);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmRicFoglio>(), nullptr);
}

// Releasing the class closes the hidden search and the viewer it opened, and
// the class ends nothing then.
TEST(FogliConsultazione, RilascioChiudeLeFinestre)
{
    Ricerca r;
    QPointer<frmRicFoglio> ricerca = r.finestra;
    QPointer<frmVisFoglio> v = r.apriFoglio(r.fogli.foglio12);
    ASSERT_FALSE(v.isNull());
    r.spedizioni.reset();
    ProvaUi::attendi();
    EXPECT_TRUE(ricerca.isNull());
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(r.fine->count(), 0);
}

// A sheet without movements: the message at opening, header and carriers shown.
TEST(FogliConsultazione, FoglioSenzaMovimenti)
{
    Ricerca r;
    r.messaggi.attendi(frmVisFoglio::TestoNonTrovato);
    frmVisFoglio *v = libreriaSpedizioni().apri<frmVisFoglio>([&] {
        auto f = std::make_unique<frmVisFoglio>(libreriaSpedizioni());
        f->setIdFoglio(QString::number(r.fogli.foglio15));
        f->apri();
        return f.release();
    });
    EXPECT_EQ(r.messaggi.ultimo().titolo, frmVisFoglio::TitoloBorderau);
    EXPECT_EQ(barra(v, "barFoglioV"), QStringLiteral("15"));
    EXPECT_EQ(in<QTableView>(v, "grigliaDati")->model()->rowCount(), 1);
    EXPECT_EQ(in<QTreeWidget>(v, "ListView")->topLevelItemCount(), 0);
    // "Visualizza" with an empty list does nothing.
    ProvaUi::clicca(in<QPushButton>(v, "cmdVisualizzaSped"));
    EXPECT_EQ(v->findChild<frmLdv *>(), nullptr);
}

// A clicked movement opens in the movement view on the viewer's connection,
// the button disabled again until the next click; a movement whose client is
// missing is listed without a name and its view says it cannot show it.
TEST(FogliConsultazione, MovimentoDalVisualizzatore)
{
    Ricerca r([](Ricerca &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE movfviaggio SET LECODI = 999 WHERE LENRLV = 203"));
    });
    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    auto *lista = in<QTreeWidget>(v, "ListView");
    auto *visualizza = in<QPushButton>(v, "cmdVisualizzaSped");
    EXPECT_FALSE(visualizza->isEnabled());
    cliccaVoce(lista, 1);
    EXPECT_TRUE(visualizza->isEnabled());
    ProvaUi::clicca(visualizza);
    ProvaUi::attendi();
    QPointer<frmLdv> vista = v->findChild<frmLdv *>();
    ASSERT_NE(vista, nullptr);
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(barra(vista, "barfiliale"), QStringLiteral("01 - SEDE DI MILANO"));
    EXPECT_EQ(barra(vista, "barCliente"), QStringLiteral("2 - VERDI ALIMENTARI SRL"));
    EXPECT_EQ(in<QLineEdit>(vista, "txtDati_20")->text(), QString());
    EXPECT_FALSE(visualizza->isEnabled());
    vista->close();
    ProvaUi::attendi();
    EXPECT_TRUE(vista.isNull() || !vista->isVisible());

    EXPECT_EQ(lista->topLevelItem(2)->text(1), QString());
    cliccaVoce(lista, 2);
    EXPECT_TRUE(visualizza->isEnabled());
    r.messaggi.attendi(frmLdv::TestoNonTrovata);
    ProvaUi::clicca(visualizza);
    ProvaUi::attendi();
    vista = v->findChild<frmLdv *>();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(barra(vista, "barCliente"), QString());
}

// "&Stampa" with no preview and the printer "PDF" prints NumCopieFoglio copies
// of the sheet there.
TEST(FogliConsultazione, StampaLeCopie)
{
    Ricerca r([](Ricerca &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET AnteprimaStampaBorde = 0, "
                                            "StampanteFoglioViaggio = 'PDF'"));
        IniSettings::scrivi(p.ditta.contesto.PercorsoFileIni, QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"),
                            QStringLiteral("2"));
    });
    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    CatturaStampe cattura;
    ProvaUi::clicca(in<QPushButton>(v, "cmdStampa"));
    ProvaUi::attendi();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    for (const CatturaStampe::Lavoro &l : cattura.lavori()) {
        EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
        EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("PDF"));
        EXPECT_EQ(l.documento.titolo, QStringLiteral("Scheda Rivireriv"));
        EXPECT_TRUE(l.testo().contains(QStringLiteral("SCARICO 202"))) << l.testo().toStdString();
    }
    EXPECT_TRUE(v->isVisible());
}

// The same through the CUPS queue "PDF": two PDF files of the sheet arrive.
TEST(FogliConsultazione, StampaSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    const QString segno = QStringLiteral("FV%1X%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(100000));
    Ricerca r([&](Ricerca &p) {
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET AnteprimaStampaBorde = 0, "
                                            "StampanteFoglioViaggio = 'PDF'"));
        p.ditta.conn->esegui(QStringLiteral("UPDATE foglioviaggio SET Autista = ? WHERE IdBorderau = ?"),
                             {segno, p.fogli.foglio12});
        IniSettings::scrivi(p.ditta.contesto.PercorsoFileIni, QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"),
                            QStringLiteral("2"));
    });
    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-2);
    ProvaUi::clicca(in<QPushButton>(v, "cmdStampa"));
    for (int copia = 1; copia <= 2; ++copia) {
        const QString testo = attendiTestoPdf(segno, dal);
        ASSERT_FALSE(testo.isEmpty()) << "copia " << copia << ": nessun PDF in " << cartellaCupsPdf().toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("SCARICO 201"))) << testo.toStdString();
    }
}

// "&Elimina": No keeps the sheet; Yes removes it from the four tables (the other
// sheets stay), says so and closes the viewer and the search.
TEST(FogliConsultazione, Elimina)
{
    Ricerca r;
    Connessione &conn = *r.ditta.conn;
    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    const QString domanda = QStringLiteral("Eliminare il foglio viaggio 12 del 02/03/2026?");
    r.messaggi.attendi(domanda, Risposta::No);
    ProvaUi::clicca(in<QPushButton>(v, "cmdElimina"));
    EXPECT_EQ(r.messaggi.ultimo().icona, Messaggi::Icona::Domanda);
    EXPECT_EQ(FogliSalvati::righe(conn, r.fogli.foglio12), (QList<qint64>{1, 2, 3, 3}));

    r.messaggi.attendi(domanda, Risposta::Si).attendi(frmVisFoglio::TestoEliminato);
    ProvaUi::clicca(in<QPushButton>(v, "cmdElimina"));
    ProvaUi::attendi();
    EXPECT_EQ(FogliSalvati::righe(conn, r.fogli.foglio12), (QList<qint64>{0, 0, 0, 0}));
    EXPECT_EQ(FogliSalvati::righe(conn, r.fogli.foglio9, 204, 205), (QList<qint64>{1, 1, 1, 2}));
    EXPECT_EQ(libreriaSpedizioni().finestra<frmVisFoglio>(), nullptr);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmRicFoglio>(), nullptr);
    EXPECT_EQ(r.fine->count(), 1);
}

// A delete whose second statement fails (another workstation holds the
// header past the lock wait) leaves every row of the sheet: one message naming
// the operation and the error, the viewer still open; the log names the
// statement and never the connection string.
TEST(FogliConsultazione, EliminaFallitaLasciaTutto)
{
    // Replies waited for 2 s: a lock is waited for 1 s.
    Ricerca r([](Ricerca &p) { p.ditta.contesto.PercorsoDatabase += QStringLiteral(";READ_TIMEOUT=2"); });
    frmVisFoglio *v = r.apriFoglio(r.fogli.foglio12);
    std::unique_ptr<Connessione> blocca = r.ditta.db.connetti();
    Transazione tieni(*blocca);
    blocca->interroga(QStringLiteral("SELECT IdBorderau FROM foglioviaggio WHERE IdBorderau = ? FOR UPDATE"),
                      {r.fogli.foglio12});

    const RigheNuoveDelRegistro registro;
    r.messaggi.attendi(QStringLiteral("Eliminare il foglio viaggio 12 del 02/03/2026?"), Risposta::Si).rispondi();
    ProvaUi::clicca(in<QPushButton>(v, "cmdElimina"));
    ProvaUi::attendi();
    EXPECT_TRUE(r.messaggi.ultimo().testo.startsWith(QStringLiteral("Eliminazione del foglio viaggio: 1205 - ")))
        << r.messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(r.messaggi.ultimo().icona, Messaggi::Icona::Critica);
    const QString log = registro.righe().join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("DELETE FROM foglioviaggio"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("PWD="), Qt::CaseInsensitive)) << log.toStdString();
    tieni.conferma();
    EXPECT_EQ(FogliSalvati::righe(*r.ditta.conn, r.fogli.foglio12), (QList<qint64>{1, 2, 3, 3}));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(in<QTreeWidget>(v, "ListView")->topLevelItemCount(), 3);
}

} // namespace spedizioni
