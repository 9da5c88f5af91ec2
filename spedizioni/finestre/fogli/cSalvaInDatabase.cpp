/*
 * Makes one attempt at saving the travel sheet and turns its outcome into a signal or a message
 * box. Each method derives the work table names afresh from the settings file path, so the names
 * handed out are the ones Esegui saves from.
 */
#include "fogli/cSalvaInDatabase.h"

#include "Errore.h"
#include "RegistroErrori.h"
#include "db/ErroreDatabase.h"
#include "fogli/SalvataggioFoglio.h"
#include "ui/ConfineErrori.h"
#include "ui/FinestraOccupata.h"
#include "ui/Messaggi.h"

#include <QWidget>

namespace spedizioni {

// The context is kept by reference and must outlive this object.
cSalvaInDatabase::cSalvaInDatabase(const ContestoLibreria &contesto, QObject *parent)
    : QObject(parent), m_contesto(contesto)
{
}

QString cSalvaInDatabase::NomeTabellaMomentaneaLDV() const
{
    return SalvataggioFoglio::Tabelle::diPostazione(m_contesto.PercorsoFileIni).movimenti.nome();
}

QString cSalvaInDatabase::TabBorderau() const
{
    return SalvataggioFoglio::Tabelle::diPostazione(m_contesto.PercorsoFileIni).testata.nome();
}

QString cSalvaInDatabase::tabVetLinee() const
{
    return SalvataggioFoglio::Tabelle::diPostazione(m_contesto.PercorsoFileIni).vettori.nome();
}

void cSalvaInDatabase::Esegui()
{
    const FonteConnessioni fonte = m_contesto.connessioni();
    const SalvataggioFoglio::Tabelle t = SalvataggioFoglio::Tabelle::diPostazione(m_contesto.PercorsoFileIni);
    // Built from the connection source and the save type, nothing of this object, so a new object
    // repeating the attempt passes the same arguments.
    SalvataggioFoglio salvataggio(fonte, SalvataggioUnico::fileSospeso(fonte, SalvataggioFoglio::Tipo));
    qint64 id = 0;
    try {
        // The save may wait for the server: the window that asked it (the
        // parent) keeps turning meanwhile.
        id = FinestraOccupata::esegui(qobject_cast<QWidget *>(parent()), [&] { return salvataggio.salva(t); });
    } catch (const ErroreDatabase &e) {
        // A passing failure returns before eliminaTestata: the retry needs the header tables.
        if (SalvataggioFoglio::passeggero(e)) {
            RegistroErrori::scrivi(QStringLiteral("cSalvaInDatabase::Esegui"), e);
            emit Errore(double(e.numero()), e.descrizione());
            return;
        }
        salvataggio.eliminaTestata(t);
        ConfineErrori::segnala(nullptr, QStringLiteral("cSalvaInDatabase::Esegui"), e,
                               QStringLiteral("%1 %2.").arg(int(NumeroErrore::OperazioneNonEseguibile))
                                   .arg(SalvataggioFoglio::Descrizione),
                               Titolo, Messaggi::Icona::Critica);
        return;
    } catch (const ::Errore &e) {
        // The catch needs the global `::Errore`, because inside this class the plain name is the
        // signal.
        salvataggio.eliminaTestata(t);
        ConfineErrori::segnala(nullptr, QStringLiteral("cSalvaInDatabase::Esegui"), e,
                               QStringLiteral("%1 %2.").arg(e.numero()).arg(SalvataggioFoglio::Descrizione), Titolo,
                               Messaggi::Icona::Critica);
        return;
    }
    // The header tables outlast the handler only with a direct connection; a queued slot would run
    // after the drop.
    emit EsecuzioneCompleta(id);
    salvataggio.eliminaTestata(t);
}

} // namespace spedizioni
