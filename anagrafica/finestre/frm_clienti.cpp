/*
 * Supplies the client-specific data that the shared party window runs on: its controls with their
 * database columns, its texts, its code allocator and its contact window. A file-local function
 * builds the control list in stages, and descrizione() combines it with the rest into one constant
 * description. The constructor hands that description to frmSoggetto, which does the work of
 * searching, showing and saving. A change to what a client record shows or stores is therefore
 * normally made in these tables, not in window code.
 */
#include "frm_clienti.h"

#include "CampiSoggetto.h"
#include "frmContattiClienti.h"

namespace anagrafica {

namespace {

using namespace CampiSoggetto;
using F = frmSoggetto;

// The record frame, the print modes and the commands, in tab order.
std::vector<Campo> campi()
{
    // List order is independent of the number pairs: fotelex (4, 4) stands before txtEmail (4, 0).
    // Since the list sets the tab order, moving an entry changes how the user steps through the
    // record even if its numbers stay the same.
    std::vector<Campo> c{
        testo("focodi", &F::focodi, 0, 0, "codice:", "Codice", 10),
        testo("forags", &F::forags, 0, 2, "rag. soc.:", "RagioneSociale", 0, 3),
        testo("foindi", &F::foindi, 1, 0, "indirizzo:", "Indirizzo"),
        testo("foloca", &F::foloca, 1, 2, "località:", "Localita", 0, 3),
        testo("focap", &F::focap, 2, 0, "cap:", "clCap", 5),
        testo("foprov", &F::foprov, 2, 2, "prov:", "Provincia", 2),
        testo("fopiva", &F::fopiva, 2, 4, "p. iva:", "Iva", 11),
        testo("fofisc", &F::fofisc, 3, 0, "cod. fisc.:", "ClFisc", 16),
        testo("fotlf", &F::fotlf, 3, 2, "telefono:", "clTlf"),
        testo("fofax", &F::fofax, 3, 4, "fax:", "clFax"),
        testo("fotelex", &F::fotelex, 4, 4, "Telex:", "clTlx"),
        testo("txtEmail", &F::txtEmail, 4, 0, "Email:", "Email", 0, 3),
        testo("fobanc", &F::fobanc, 5, 0, "banca:", "clBanc", 20),
        testo("foabi", &F::foabi, 5, 2, "abi:", "clAbi", 10),
        testo("focab", &F::focab, 5, 4, "cab:", "clCab", 10),
        testo("txtCin", &F::txtCin, 6, 2, "Cin :", "Cin", 10),
    };
    // The IBAN entries go in here so that they follow txtCin and precede txtC_C, which is why the
    // fixed entries are split into two lists. Moving out of the elements is fine because the loop
    // owns the returned list.
    for (Campo &i : iban(8))
        c.push_back(std::move(i));
    // Elements of a braced list are const, so r is taken by value and the copy is moved into c; a
    // non-const reference would not compile. The four modoStampa entries carry a choice from 0 to
    // 3 instead of a column name, because together they store one value in the column named by
    // colonnaModoStampa.
    for (Campo r : {
             testo("txtC_C", &F::txtC_C, 6, 0, "C/C:", "ContoCorrente", 20),
             spunta("chkFoFLgc", &F::chkFoFLgc, 9, 0, "Flag personalizzato", "clFlgc"),
             spunta("chkFofloc", &F::chkFofloc, 9, 2, "Cliente occasionale", "clFlOc"),
             testo("focont", &F::focont, 10, 0, "cod. piano conti:", "ClCont", 10),
             spunta("chkFoFtCo", &F::chkFoFtCo, 9, 4, "Fatturaz. su consegnato", "clftco"),
             modoStampa("optBollettino0", &F::optBollettino0, 0, "Stampa LDV + etichetta"),
             modoStampa("optBollettino1", &F::optBollettino1, 1, "Stampa solo LDV "),
             modoStampa("optBollettino2", &F::optBollettino2, 2, "Stampa solo etichetta"),
             modoStampa("optBollettino3", &F::optBollettino3, 3, "Non Stampare"),
             testo("txtPagamento", &F::txtPagamento, 10, 2, "Pag piano conti:", "clpaga", 10),
             testo("TxtFiliale", &F::TxtFiliale, 10, 4, "Filiale:", "clFili", 2),
             testo("txtCodiceAgente", &F::txtCodiceAgente, 7, 0, "Cod. Agente:", "clagen", 2),
             spunta("chkContrDataMitt", &F::chkContrDataMitt, 7, 2, "Contr. da mittente", "clrifm"),
         })
        c.push_back(std::move(r));
    // Both texts also appear in the description as suggerimentoAltro and suggerimentoNuovo, so a
    // change of wording has to be made in both places.
    for (Campo &r : comandi(11, "Inserisci un nuovo cliente", "Inserisci una nuova anagrafica nella tabella clienti"))
        c.push_back(std::move(r));
    // Runs last so that conVerifiche receives the complete list, including the entries appended by
    // the loops.
    return conVerifiche(std::move(c));
}

} // namespace

const DescrizioneSoggetto &frm_clienti::descrizione()
{
    // Built on the first call and kept until the program ends, so campi() runs once and all client
    // windows share one description. Designated initializers must follow the declaration order of
    // the struct. Members left out keep their defaults: suggerimentoCodice is empty, and
    // contattiDaStato and codiceDopoEsistente stay true. Each call of controlloCodice creates a
    // new cCodiceCliente owned by the caller.
    static const DescrizioneSoggetto d{
        .soggetto = Soggetto::Clienti(),
        .testi =
            {
                .nomeFinestra = QStringLiteral("frm_clienti"),
                .titolo = QStringLiteral("Anagrafica clienti"),
                .titoloScheda = QStringLiteral("Anagrafica Clienti"),
                .nomeOpzioneCodice = QStringLiteral("optCliente"),
                .opzioneCodice = QStringLiteral("cod.cliente"),
                .messaggioNumerico = QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si "
                                                    "seleziona la ricerca per 'COD. CLIENTE' o per 'P.IVA'"),
                .suggerimentoNuovo = QStringLiteral("Inserisci una nuova anagrafica nella tabella clienti"),
                .suggerimentoRicerca = QStringLiteral("Ricerca un'anagrafica nella tabella clienti"),
                .suggerimentoAltro = QStringLiteral("Inserisci un nuovo cliente"),
                .domandaElimina = QStringLiteral("Sei sicuro di voler eliminare il cliente visualizzato"),
                .eliminaImpossibile =
                    QStringLiteral("Impossibile eliminare il cliente vi sono spedizioni assegnate a questo cliente."),
                .codiceEsistenteAutomatico = QStringLiteral(
                    "Codice cliente esistente; controllare l'ultimo codice cliente nella tabella generale"),
                .codiceEsistenteManuale = QStringLiteral("Codice Cliente esistente; controllare il codice inserito."),
                .codiceMancante = QStringLiteral("Manca il codice cliente, controllare il codice inserito."),
                .ibanErrato = QStringLiteral("Codice Iban inesatto.Controllare il codice Iban"),
                .ibanIncompleto = QStringLiteral("Codice Iban inesatto.Controllare il codice Iban"),
            },
        .campi = campi(),
        .colonnaIban = QStringLiteral("IBAN"),
        .colonnaModoStampa = QStringLiteral("CLSTAM"),
        .controlloCodice = [] { return std::make_unique<cCodiceCliente>(); },
        .apriContatti = &frmContattiSoggetto::mostra<frmContattiClienti>,
    };
    return d;
}

// The base class keeps only a reference to the description, so it must outlive the window; the
// static object guarantees that. Calling descrizione() before the base is constructed is allowed
// because it is a static method.
frm_clienti::frm_clienti(Libreria &libreria, QWidget *parent) : frmSoggetto(libreria, descrizione(), parent)
{
}

} // namespace anagrafica
