/*
 * Reuses the travel-sheet search and turns its confirm button into a deletion. The base class
 * hands conferma the key of the chosen sheet; after a Yes, the deletion runs on a new connection,
 * inside one transaction and within the error boundary.
 */
#include "frmEliminaFoglio.h"

#include "ArchivioFogliViaggio.h"
#include "LibreriaCarichi.h"
#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/FinestraOccupata.h"
#include "ui/Messaggi.h"

#include <QPushButton>

namespace carichi {

frmEliminaFoglio::frmEliminaFoglio(LibreriaCarichi &libreria, QWidget *parent)
    : frmRicFoglio(libreria.contesto(), {}, Opzioni{TitoloCarichi}, parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmEliminaFoglio"));
    setWindowTitle(QStringLiteral("Elimina foglio viaggio"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *cmdCancella = pulsanteConferma();
    cmdCancella->setObjectName(QStringLiteral("cmdCancella"));
    cmdCancella->setText(QStringLiteral("&Cancella"));
    cmdCancella->setDefault(true);
}

frmEliminaFoglio::~frmEliminaFoglio() = default;

void frmEliminaFoglio::conferma(const QString &idFoglio)
{
    const QString titolo = ConfineErrori::di(this).titoloApplicazione();
    if (Messaggi::mostra(this, Domanda, titolo, Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo)
        != Messaggi::Risposta::Si)
        return;
    const FonteConnessioni fonte = m_libreria.contesto().connessioni();
    const qint64 id = idFoglio.trimmed().toLongLong();
    ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Eliminazione del foglio viaggio"), [&] {
        // The work holds copies of the connection source and the key, and opens its own
        // connection, so it touches no member of the window while it runs.
        FinestraOccupata::esegui(this, [fonte, id] {
            Connessione conn = fonte.apri();
            Transazione t(conn);
            ArchivioFogliViaggio::eliminaFoglio(conn, id);
            // Reached only when eliminaFoglio has not thrown; until here nothing of the deletion
            // is confirmed.
            t.conferma();
        });
    });
}

} // namespace carichi
