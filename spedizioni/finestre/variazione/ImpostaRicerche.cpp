/*
 * Runs one note search from start to end and answers through the Completato signal. AvviaRicerca
 * reads the branch into m_filiale, then picks the path for m_quale; client presets first ask for a
 * client. The searches meet in esegui, which fills and runs the selection dialog and emits the
 * chosen note, while nessuna emits the answer for no choice.
 */
#include "variazione/ImpostaRicerche.h"

#include "ldv/LettureBollettazione.h"
#include "variazione/frmSelezioneLdv.h"

#include "Errore.h"
#include "ui/Dialoghi.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

namespace spedizioni {

using namespace SelezioniLdv;

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");
// Marks in m_filiale that no branch was found; AvviaRicerca compares against it.
const QString Nessuna = QStringLiteral("FALSE");

} // namespace

// contesto is kept by reference and must outlive this object. padre serves as parent for the
// dialogs and messages and does not own this object, so its creator has to delete it.
ImpostaRicerche::ImpostaRicerche(const ContestoLibreria &contesto, QWidget *padre)
    : m_contesto(contesto), m_padre(padre)
{
}

void ImpostaRicerche::setQualeRicerca(int quale)
{
    if (quale < 1 || quale > Massimo)
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Chiamata di routine o argomento non validi."));
    m_quale = quale;
}

void ImpostaRicerche::LeggiFiliale()
{
    try {
        m_filiale = LettureBollettazione(m_contesto.connessioni()).codiceFiliale();
    } catch (const Errore &e) {
        // A missing record becomes the Nessuna mark, which AvviaRicerca reports to the user; other
        // errors go on to the caller.
        if (e.numero() != NumeroErrore::NessunRecordCorrente)
            throw;
        m_filiale = Nessuna;
    }
}

void ImpostaRicerche::nessuna(int elementi)
{
    // The parentheses make a list of that many empty values, where braces would make a list
    // holding the number. nessuna(2) emits 0 and one empty value; elementi must be at least 1 for
    // the next line.
    QVariantList valori(elementi);
    valori[0] = 0;
    emit Completato(valori);
}

void ImpostaRicerche::AvviaRicerca()
{
    LeggiFiliale();
    if (m_filiale == Nessuna) {
        Messaggi::mostra(m_padre, QStringLiteral("Codice filiale inesistente"), TitoloApplicazione,
                         Messaggi::Icona::Critica);
        nessuna();
        return;
    }
    switch (m_quale) {
    case ClienteRiferimento:
    case ClienteData:
        RicCliente();
        break;
    case Destinazione:
        esegui(Destinazione, QStringLiteral("Ricerca per Destinazione e data riferimento"));
        break;
    case Destinatario:
        esegui(Destinatario, QStringLiteral("Ricerca tramite Destinatario"), {}, {}, QStringLiteral("Destinatario"));
        break;
    case PrimoMittente:
        RicMitt();
        break;
    case Ldv:
        esegui(Ldv, QStringLiteral("Ricerca per spedizione"));
        break;
    // These presets return without emitting Completato, so a caller must not wait for it.
    case ClienteContrassegno:
    case ClientePrimoMittDest:
    case ClientePartenzaRif:
        break;
    // Reached when setQualeRicerca was never called, as m_quale starts at 0.
    default:
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Chiamata di routine o argomento non validi."));
    }
}

void ImpostaRicerche::RicCliente()
{
    const auto scelto =
        ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"), OpzioniRicerca::Spedizioni(), m_padre);
    // Without a record set the search ends quietly; one that holds no current record also brings a
    // message, after Completato has been emitted.
    if (!scelto) {
        nessuna();
        return;
    }
    if (scelto->eof() || scelto->bof()) {
        nessuna();
        Messaggi::mostra(m_padre, QStringLiteral("Valore non presente in database."), TitoloApplicazione,
                         Messaggi::Icona::Informazione);
        return;
    }
    const QString codice = (*scelto)[QStringLiteral("Codice")].testo();
    const QString ragioneSociale = (*scelto)[QStringLiteral("RagioneSociale")].testo();
    if (m_quale == ClienteRiferimento)
        esegui(ClienteRiferimento, QStringLiteral("Cerca Riferimento"), codice, ragioneSociale,
               QStringLiteral("Rif. Clien."));
    else
        RicClieData(codice, ragioneSociale);
}

void ImpostaRicerche::RicClieData(const QString &strCodCli, const QString &strRagSoc)
{
    // Uses the m_filiale left by the last LeggiFiliale. Called directly, before AvviaRicerca has
    // run, it gives the dialog an empty branch.
    esegui(ClienteData, QStringLiteral("Ricerca per cliente e data di immissione lettera di vettura"), strCodCli,
           strRagSoc);
}

void ImpostaRicerche::RicMitt()
{
    esegui(PrimoMittente, QStringLiteral("Ricerca per primo mittente - destinatario - data riferimento."));
}

void ImpostaRicerche::esegui(Preset preset, const QString &titolo, const QString &codiceCliente,
                             const QString &ragioneSociale, const QString &didascalia)
{
    frmSelezioneLdv dialogo(m_contesto, preset, m_padre);
    dialogo.setTitolo(titolo);
    dialogo.setFiliale(m_filiale);
    dialogo.setCodiceCliente(codiceCliente);
    dialogo.setRagioneSocialeCliente(ragioneSociale);
    // Without a caption from the preset the dialog keeps its own.
    if (!didascalia.isEmpty())
        dialogo.setCaptionLabel(didascalia);
    dialogo.carica();
    Dialoghi::esegui(dialogo);
    // The note number decides whether a choice was made; the way the dialog was closed is not
    // looked at.
    if (dialogo.NumLetVett().isEmpty()) {
        // The lists of every branch answer with a shorter array.
        const bool tutteLeFiliali = preset == Destinazione || preset == Ldv || preset == PrimoMittente;
        nessuna(tutteLeFiliali ? 2 : 4);
        return;
    }
    // Receivers read these by position: the mark 3, number, date, branch.
    emit Completato({3, dialogo.NumLetVett(), dialogo.dataLdv(), dialogo.FilialeLdv()});
}

} // namespace spedizioni
