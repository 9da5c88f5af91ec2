#pragma once

// The full-load entry window opened the way the full-loads library opens it,
// on the demo company, with scripted messages and dialogs, and what its
// suites read back from the work table.

#include "aiuto_boll_finestra.h"
#include "fogli/frmBollCarichiInt.h"

#include "ArchivioFogliViaggio.h"
#include "LibreriaSpedizioni.h"

#include <QTreeWidget>

namespace spedizioni::aiuto_carichi {

struct CarichiInteri : aiuto_boll::ProvaFinestra<frmBollCarichiInt> {
    TabellaLavoro lavoro = ArchivioFogliViaggio::lavoroMovimenti(ditta.contesto.PercorsoFileIni);

    // Provisional numbers from 1; `prima` runs before the window opens.
    explicit CarichiInteri(const std::function<void(CarichiInteri &)> &prima = {})
        : ProvaFinestra(QStringLiteral("PROVACARICHI"), serverDiProva())
    {
        libreriaSpedizioni().numeroMovimentoProvvisorio = 0;
        if (prima)
            prima(*this);
        apri(&cSpedizioni::MostraFrmBollettazioneInteri);
        if (finestra)
            finestra->setAttesaRitento(20);
    }

    // A window left with movements to print is closed answering Yes, as the
    // release of the class would ask.
    ~CarichiInteri()
    {
        auto *f = libreriaSpedizioni().finestra<frmBollCarichiInt>();
        if (!f || !f->MovimentiDaStampare())
            return;
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Vuoi uscire dalla procedura senza stampare il Foglio Viaggio?"),
                         Messaggi::Risposta::Si);
        f->close();
        ProvaUi::attendi();
    }

    // A load to Rome typed field by field for the accepted client, each box
    // left through its check.
    void compila(const QString &rif = QStringLiteral("DDT 1"), const QString &peso = QStringLiteral("1200,5"))
    {
        scrivi("txtDestinatario", QStringLiteral("Supermercati Esposito"));
        scrivi("txtLocalitaDest", QStringLiteral("roma"));
        scrivi("txtMittente", QStringLiteral("Magazzino Nord"));
        scrivi("txtRifMitt", rif);
        scrivi("txtDataRifMitt", QStringLiteral("09032026"));
        scrivi("txtColli", QStringLiteral("10"));
        scrivi("txtPesoKg", peso);
        esci("txtNote");
    }
    void inserisci()
    {
        ProvaUi::clicca(c<QPushButton>("cmdSalvaBolle"));
        ProvaUi::attendi();
    }
    // A client accepted, a load typed and stored.
    void movimento(const QString &rif, const QString &cliente = QStringLiteral("1"))
    {
        confermaCliente(cliente);
        compila(rif);
        inserisci();
    }

    QTreeWidget *lista() const { return c<QTreeWidget>("ListaFoglio"); }
    QStringList righeLista(int colonna = 0) const
    {
        QStringList r;
        for (int i = 0; i < lista()->topLevelItemCount(); ++i)
            r << lista()->topLevelItem(i)->text(colonna);
        return r;
    }
    void cliccaRiga(int riga)
    {
        attiva();
        ProvaUi::cliccaRiga(lista(), riga);
        ProvaUi::attendi();
    }
    qint64 righeLavoro() const
    {
        return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lavoro.identificatore())).intero();
    }
    Recordset rigaLavoro(const QString &colonne, qint64 numero) const
    {
        return ditta.conn->interroga(
            QStringLiteral("SELECT %1 FROM %2 WHERE LENRLV = ?").arg(colonne, lavoro.identificatore()), {numero});
    }
};

} // namespace spedizioni::aiuto_carichi
