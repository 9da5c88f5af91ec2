/*
 * Describes the supplier window as data and leaves the behaviour to frmSoggetto. campi() builds
 * the list of controls, each tied to a window member and most to a column name, and descrizione()
 * joins that list to the texts, the code check and the contacts hook. The constructor passes the
 * finished description to the base class and does nothing more, so a change to this window is
 * normally a change to one of these tables.
 */
#include "frm_fornitori.h"

#include "CampiSoggetto.h"
#include "frmContatti.h"

namespace anagrafica {

namespace {

using namespace CampiSoggetto;
using F = frmSoggetto;

// Builds a fresh list on each call; descrizione() calls it once, while filling its static.
std::vector<Campo> campi()
{
    std::vector<Campo> c{
        testo("focodi", &F::focodi, 0, 0, "codice:", "Codice"),
        testo("forags", &F::forags, 0, 2, "rag. soc.:", "RagioneSociale", 0, 3),
        testo("foindi", &F::foindi, 1, 0, "indirizzo:", "Indirizzo"),
        testo("foloca", &F::foloca, 1, 2, "località:", "Localita", 0, 3),
        testo("focap", &F::focap, 2, 0, "cap:", "Cap", 5),
        testo("foprov", &F::foprov, 2, 2, "prov:", "Provincia", 2),
        testo("fopiva", &F::fopiva, 2, 4, "p. iva:", "Iva", 11),
        testo("fofisc", &F::fofisc, 3, 0, "cod. fisc.:", "CodiceFiscale", 16),
        testo("fotlf", &F::fotlf, 3, 2, "telefono:", "Telefono", 16),
        testo("fofax", &F::fofax, 3, 4, "fax:", "Fax", 16),
        testo("fotelex", &F::fotelex, 4, 4, "Telex:", "Telex"),
        testo("txtEmail", &F::txtEmail, 4, 0, "Email:", "Email", 0, 3),
        testo("fobanc", &F::fobanc, 5, 0, "banca:", "Banca"),
        testo("foabi", &F::foabi, 5, 2, "abi:", "Abi"),
        testo("focab", &F::focab, 5, 4, "cab:", "Cab"),
        testo("txtCin", &F::txtCin, 6, 2, "Cin :", "Cin", 10),
    };
    // The non-const reference lets std::move really move each descriptor into c; through a const
    // reference the same line would compile and copy.
    for (Campo &i : iban(8))
        c.push_back(std::move(i));
    // The elements of a braced list are const, so r is taken by value: one copy out of the list,
    // then a move into c.
    for (Campo r : {
             testo("txtC_C", &F::txtC_C, 6, 0, "C/C:", "ContoCorrente"),
             spunta("chkFoFLgc", &F::chkFoFLgc, 9, 0, "Flag personalizzato", "FlagPersonalizzato"),
             spunta("chkFofloc", &F::chkFofloc, 9, 2, "Corrispondente", "FlagOccasionale"),
             testo("focont", &F::focont, 10, 0, "cod. Piano dei conti:", "CodicePianoConti"),
             spunta("chkFoFtCo", &F::chkFoFtCo, 9, 4, "Fatturaz. su consegnato", "FlagFatturaSuConsegnato"),
         })
        c.push_back(std::move(r));
    for (Campo &r : comandi(11, "Inserisci un nuovo fornitore.", "Inserisci una nuova anagrafica nella tabella fornitori"))
        c.push_back(std::move(r));
    // Runs last on the complete list, so it receives the IBAN entries and the commands along with
    // the plain fields.
    return conVerifiche(std::move(c));
}

} // namespace

// The description is built on the first call and lives until the program ends, so the reference
// stays valid for each window made from it.
const DescrizioneSoggetto &frm_fornitori::descrizione()
{
    // controlloCodice holds a factory and not an object: each call makes a new cCodiceFornitore
    // owned by the caller, so windows share no checker through this static.
    static const DescrizioneSoggetto d{
        .soggetto = Soggetto::Fornitori(),
        .testi =
            {
                .nomeFinestra = QStringLiteral("frm_fornitori"),
                .titolo = QStringLiteral("Anagrafica fornitori"),
                .titoloScheda = QStringLiteral("Anagrafica Fornitori"),
                .nomeOpzioneCodice = QStringLiteral("optFornitore"),
                .opzioneCodice = QStringLiteral("cod.fornitore"),
                .suggerimentoCodice = QStringLiteral("ricerca per codice fornitore"),
                .messaggioNumerico = QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si "
                                                    "seleziona la ricerca per 'COD. FORNITORE' o per 'P.IVA'"),
                .suggerimentoNuovo = QStringLiteral("Inserisci una nuova anagrafica nella tabella fornitori"),
                .suggerimentoRicerca = QStringLiteral("Ricerca un'anagrafica nella tabella fornitori."),
                .suggerimentoAltro = QStringLiteral("Inserisci un nuovo fornitore."),
                .domandaElimina = QStringLiteral("Sei sicuro di voler eliminare il fornitore visualizzato"),
                .eliminaImpossibile = QStringLiteral("Impossibile eliminare il record, operazione annullata"),
                .codiceEsistenteAutomatico = QStringLiteral(
                    "Codice vettore esistente; controllare l'ultimo codice vettore nella tabella generale"),
                .codiceEsistenteManuale = QStringLiteral("Codice fornitore esistente; controllare il codice inserito."),
                .codiceMancante = QStringLiteral("Manca il codice fornitore, controllare il codice inserito."),
                .ibanErrato = QStringLiteral("Codice Iban inesatto,controllare il codice Iban."),
                .ibanIncompleto = QStringLiteral("Codice Iban inesatto, Controllare il codice Iban."),
            },
        .campi = campi(),
        .colonnaIban = QStringLiteral("IBAN"),
        .colonnaModoStampa = QString(),
        .controlloCodice = [] { return std::make_unique<cCodiceFornitore>(); },
        .apriContatti = &frmContattiSoggetto::mostra<frmContatti>,
        .contattiDaStato = false,
        .codiceDopoEsistente = false,
    };
    return d;
}

// descrizione() must stay static: it is evaluated for the base constructor's argument, before any
// part of this object exists.
frm_fornitori::frm_fornitori(Libreria &libreria, QWidget *parent) : frmSoggetto(libreria, descrizione(), parent)
{
}

} // namespace anagrafica
