/*
 * Translates the editor's mode and sub-state into a description of its controls, without touching
 * a control itself. The result starts with everything unset, and each branch fills in only what
 * that state changes, so an omitted assignment means "leave as it is" and differs from assigning
 * false. Since controls keep earlier settings, the look of a state can depend on the one before
 * it.
 */
#include "StatoBorderau.h"

namespace borderaux {

using namespace TestiEditor;

AspettoEditor aspettoEditor(Modo modo, int s)
{
    AspettoEditor a;
    switch (modo) {
    case Modo::Nuovo:
        a.stato = Inserimento;
        switch (s) {
        // The blank start: the list is disabled, the entry fields are hidden and the actions are
        // off.
        case 1:
            a.pulisciPrima = true;
            a.lista = false;
            a.etichettaVisibile = false;
            a.etichetta = RifNumero;
            a.riferimento = a.numero = a.anno = false;
            a.aggiungiVisibile = false;
            a.aggiungi = AggiungiSpedizione;
            a.elimina = a.salvaAttivo = a.stampa = false;
            break;
        case 3:
            a.lista = true;
            a.immagine = true;
            a.etichettaVisibile = true;
            a.etichetta = RifNumero;
            a.riferimento = a.numero = a.anno = true;
            a.aggiungiVisibile = true;
            a.aggiungi = AggiungiSpedizione;
            a.elimina = a.salvaAttivo = a.stampa = false;
            break;
        // The state in which a new bordereau can be saved. Label text and button caption are not
        // set, so they carry over from the previous state.
        case 4:
            a.lista = true;
            a.etichettaVisibile = true;
            a.riferimento = a.numero = a.anno = true;
            a.aggiungiVisibile = true;
            a.elimina = false;
            a.salvaAttivo = true;
            a.stampa = false;
            break;
        // Unlike sub-state 4, this leaves the list and the year field as they were and turns
        // saving off.
        case 5:
            a.etichettaVisibile = true;
            a.riferimento = a.numero = true;
            a.aggiungiVisibile = true;
            a.elimina = a.salvaAttivo = a.stampa = false;
            break;
        // Any other sub-state changes only the status text.
        default:
            break;
        }
        break;
    case Modo::Ricerca:
        a.stato = Ricerca;
        a.salva = Emissione;
        // These four sub-states share the search layout, where one number is typed, so the note
        // number field is hidden. They differ only in the year, printing and the last-bordereau
        // frame.
        if (s == 2 || s == 5 || s == 6 || s == 7) {
            a.lista = true;
            a.immagine = true;
            a.etichettaVisibile = true;
            a.etichetta = NumBord;
            a.riferimento = true;
            a.numero = false;
            // Only sub-state 2 hides the year; 5, 6 and 7 keep whatever visibility it had.
            if (s == 2)
                a.anno = false;
            a.aggiungiVisibile = true;
            a.aggiungi = VisualizzaBorderau;
            a.elimina = a.salvaAttivo = false;
            // Printing is enabled in 5 and explicitly disabled in 2, 6 and 7, not left alone.
            a.stampa = s == 5;
            if (s == 6) {
                a.totaliEUltimo = true;
                a.riquadro = UltimoInserito;
            }
        } else if (s == 8) {
            // A found bordereau is on show: it can be deleted or printed, but saving stays off
            // until the mode is Modifica.
            a.lista = true;
            a.etichettaVisibile = true;
            a.etichetta = RifNumero;
            a.riferimento = a.numero = a.anno = true;
            a.annoDiLavoro = true;
            a.aggiungiVisibile = true;
            a.aggiungi = AggiungiSpedizione;
            a.elimina = true;
            a.salvaAttivo = false;
            a.stampa = true;
            a.riquadro = Visualizzato;
        }
        break;
    // The sub-state is ignored here. Saving is on and printing off, the reverse of search
    // sub-state 8.
    case Modo::Modifica:
        a.lista = true;
        a.etichettaVisibile = true;
        a.etichetta = RifNumero;
        a.riferimento = a.numero = a.anno = true;
        a.aggiungiVisibile = true;
        a.aggiungi = AggiungiSpedizione;
        a.elimina = true;
        a.salvaAttivo = true;
        a.salva = Aggiorna;
        a.stampa = false;
        a.riquadro = Visualizzato;
        break;
    }
    return a;
}

} // namespace borderaux
