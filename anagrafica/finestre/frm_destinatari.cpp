/*
 * Describes recipients to the shared party window, with a shorter record than that of clients: no
 * bank, IBAN or print-mode entries. The control list feeds the description, and the constructor
 * passes the description to frmSoggetto, which supplies the behaviour. Codes come from the
 * database, not from an allocator.
 */
#include "frm_destinatari.h"

#include "CampiSoggetto.h"
#include "frmContattiDestinatari.h"

namespace anagrafica {

namespace {

using namespace CampiSoggetto;
using F = frmSoggetto;

// Binds the same frmSoggetto members as the client list but partly to other columns, for example
// foindi to DEINDI instead of Indirizzo. Bank and print-mode members get no entry, so shared code
// cannot count on this table to set them.
std::vector<Campo> campi()
{
    std::vector<Campo> c{
        testo("focodi", &F::focodi, 0, 0, "codice:", "Codice"),
        testo("forags", &F::forags, 0, 2, "rag. soc.:", "RagioneSociale", 0, 3),
        testo("foindi", &F::foindi, 1, 0, "indirizzo:", "DEINDI"),
        testo("foloca", &F::foloca, 1, 2, "località:", "Localita", 0, 3),
        testo("foprov", &F::foprov, 2, 2, "prov:", "Provincia"),
        testo("focap", &F::focap, 2, 0, "cap:", "DECAP"),
        testo("fopiva", &F::fopiva, 2, 4, "p. iva:", "Iva", 11),
        testo("fofisc", &F::fofisc, 3, 0, "cod. fisc.:", "DEFISC"),
        testo("fotlf", &F::fotlf, 3, 2, "telefono:", "DETLF"),
        testo("fofax", &F::fofax, 3, 4, "fax:", "DEFAX"),
        testo("txtEmail", &F::txtEmail, 4, 0, "e-mail:", "Email", 0, 3),
        testo("fotelex", &F::fotelex, 4, 4, "telex:", "DETLX"),
    };
    for (Campo &r :
         comandi(5, "Inserisci un nuovo destinatario", "Inserisci una nuova anagrafica nella tabella destinatari."))
        c.push_back(std::move(r));
    // The checks are attached after the command entries are in, so the whole list passes through
    // conVerifiche.
    return conVerifiche(std::move(c));
}

} // namespace

const DescrizioneSoggetto &frm_destinatari::descrizione()
{
    // colonnaIban and colonnaModoStampa stay empty, which marks those controls as absent.
    // controlloCodice is an empty std::function and must be tested before use, since calling it
    // would throw std::bad_function_call. The texts for code and IBAN errors are left empty as
    // well.
    static const DescrizioneSoggetto d{
        .soggetto = Soggetto::Destinatari(),
        .testi =
            {
                .nomeFinestra = QStringLiteral("frm_destinatari"),
                .titolo = QStringLiteral("Anagrafica Destinatari"),
                .titoloScheda = QStringLiteral("Anagrafica Destinatari"),
                .nomeOpzioneCodice = QStringLiteral("optDestinatario"),
                .opzioneCodice = QStringLiteral("cod. Destinatario"),
                .suggerimentoCodice = QString(),
                .messaggioNumerico = QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si "
                                                    "seleziona la ricerca per 'COD. destinatario' o per 'P.IVA'"),
                .suggerimentoNuovo = QStringLiteral("Inserisci una nuova anagrafica nella tabella destinatari."),
                .suggerimentoRicerca = QStringLiteral("Ricerca un'anagrafica nella tabella destinatari."),
                .suggerimentoAltro = QStringLiteral("Inserisci un nuovo destinatario"),
                .domandaElimina = QStringLiteral("Sei sicuro di voler eliminare il destinatario visualizzato"),
                .eliminaImpossibile = QStringLiteral("Impossibile eliminare il record, operazione annullata"),
            },
        .campi = campi(),
        .apriContatti = &frmContattiSoggetto::mostra<frmContattiDestinatari>,
    };
    return d;
}

// Adds no state of its own; everything specific to recipients reaches the base through the
// description, which lives as long as the program.
frm_destinatari::frm_destinatari(Libreria &libreria, QWidget *parent) : frmSoggetto(libreria, descrizione(), parent)
{
}

} // namespace anagrafica
