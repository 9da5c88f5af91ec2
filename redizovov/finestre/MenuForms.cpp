/*
 * Builds the table behind the menu forms and looks a form up in it by name. Each working button
 * pairs a caption and a state with an operation, a closure that receives a library object when it
 * is run, so building the table calls no library. The plain buttons wrap a member function through
 * chiama; those that must pass an argument or set properties first go through esegui, directly or
 * by way of two file-local helpers. The table is built once and shared by every caller, and cerca
 * hands out pointers straight into it.
 */
#include "MenuForms.h"

#include "IAnagrafica.h"
#include "IBordero.h"
#include "IFatturazione.h"
#include "IGiacenza.h"
#include "IIncassi.h"
#include "ISpedizioni.h"
#include "IStampe.h"
#include "ITabelleRedizovov.h"
#include "IVandrel.h"

#include <optional>

namespace redizovov {

namespace {

using Stato = frmMenu::Stato;
using Membro = frmMenu::Membro;

// The tariff sheets: the branch "01", the kind of party when the button gives
// one (else the one set before), then the choice dialog.
frmMenu::Azione tariffe(std::optional<IStampe::tipologia> tipo = std::nullopt)
{
    // The closure runs after tariffe has returned, so it captures tipo by value; a reference would
    // dangle. IStampe is spelled out because it cannot be deduced from a lambda passed as a
    // std::function. When the operation runs, esegui casts the library object to IStampe, and all
    // the steps below act on that one object, so what is set on it is in place when Avvia starts.
    return MenuForms::esegui<IStampe>([tipo](IStampe &stampe) {
        // Avvia is passed no arguments, so the branch and the kind have to be on the object before
        // it is called.
        stampe.setFiliale(QStringLiteral("01"));
        // The client button passes CLIENTE_C and the supplier button FORNITORE_F, so setTipo runs
        // for them. Buttons 1, 2, 4 and 5 of the form call tariffe() with nothing: tipo is then
        // nullopt and setTipo is skipped. Those four are disabled in the table; enabling one
        // without giving it a kind would leave the choice to whatever the object already holds.
        if (tipo)
            stampe.setTipo(*tipo);
        stampe.Avvia();
    });
}

// The redelivery window of that kind.
frmMenu::Azione riconsegna(IGiacenza::Reso tipo)
{
    // One helper serves two buttons that differ only in the kind: number 3 of the giacenza form
    // passes ResoDestinatario, number 4 ResoMittente. The value is copied into each closure when
    // the table is built, so the two operations stay independent although they run the same code.
    return MenuForms::esegui<IGiacenza>([tipo](IGiacenza &giacenza) {
        // The window is opened without an argument, so the kind must be set first. It is set again
        // on each run, so a kind left on the object by the other button does not carry over: after
        // "Reso a mittente", the button "Riconsegna a destinatario" puts ResoDestinatario back
        // before the window opens.
        giacenza.setTipoReso(tipo);
        giacenza.MostraRiconsegna();
    });
}

} // namespace

// Returns a reference to the one shared table, const so that no caller can change a form under the
// others. The order of the forms counts as well as their content: the tags run from "1" to "9"
// along the list, so a form that is moved or inserted puts the two out of step unless the tags are
// changed with it.
const QList<frmMenu::Descrizione> &MenuForms::elenco()
{
    // A local static is built on the first call, once even if several threads arrive together, and
    // lives until the program exits. In each form the indices run from 0 without a gap; a slot
    // with no operation stays as a placeholder with empty text and Membro::Nessuno instead of
    // being dropped. An entry names its own classe when its operation needs an interface other
    // than that of the form's class: "Anagrafica mezzi" calls IVandrel in a form set to
    // Anagrafica.cAnagrafica, so it gives Vandrel.cVandrel. Designated fields must keep the order
    // in which the struct declares them.
    static const QList<frmMenu::Descrizione> forms{
        // "Gestione Anagrafici": master data: clients, suppliers, consignees, their lists and the vehicle register.
        {
            QStringLiteral("frmMenuAnagrafica"),
            QStringLiteral("1"),
            QStringLiteral("Gestione Anagrafici "),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Anagrafica Clienti"),
                 .azione = chiama(&IAnagrafica::ApriAnagraficaClienti)},
                {.indice = 1,
                 .testo = QStringLiteral("Anagrafica Fornitori"),
                 .azione = chiama(&IAnagrafica::ApriAnagraficaFornitori)},
                {.indice = 2,
                 .testo = QStringLiteral("Anagrafica Destinatari"),
                 .azione = chiama(&IAnagrafica::ApriAnagraficaDestinatari)},
                {.indice = 3,
                 .testo = QStringLiteral("Stampa Anagrafica Clienti"),
                 .azione = esegui<IAnagrafica>([](IAnagrafica &a) { a.StampaAnagrafica(1); })},
                {.indice = 4,
                 .testo = QStringLiteral("Stampa Anagrafica Fornitori"),
                 .azione = esegui<IAnagrafica>([](IAnagrafica &a) { a.StampaAnagrafica(2); })},
                {.indice = 5,
                 .testo = QStringLiteral("Stampa Anagrafica Destinatari"),
                 .azione = esegui<IAnagrafica>([](IAnagrafica &a) { a.StampaAnagrafica(3); })},
                {.indice = 6,
                 .testo = QStringLiteral("Anagrafica mezzi"),
                 .azione = chiama(&IVandrel::MostraAnagraficaMezzi),
                 .classe = QStringLiteral("Vandrel.cVandrel")},
            },
            281,
            QStringLiteral("Anagrafica.cAnagrafica"),
        },
        // "Gestione Tabelle": tariff and code tables.
        {
            QStringLiteral("frmMenuTabelle"),
            QStringLiteral("2"),
            QStringLiteral("Gestione Tabelle "),
            QStringLiteral("cmdTabelle"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Tabella Generale"),
                 .azione = chiama(&IAnagrafica::ApriAnagraficaGenerale),
                 .classe = QStringLiteral("Anagrafica.cAnagrafica")},
                {.indice = 1,
                 .testo = QStringLiteral("Tabella Fatturazione Clienti"),
                 .azione = chiama(&ITabelleRedizovov::MostraTabFattClienti)},
                {.indice = 2,
                 .testo = QStringLiteral("Tabella Fatturazione Fornitori"),
                 .azione = chiama(&ITabelleRedizovov::MostraTabFatFornitori)},
                {.indice = 3,
                 .testo = QStringLiteral("Tabella Tariffe Clienti"),
                 .azione = chiama(&ITabelleRedizovov::MostraTariffeLineeCli)},
                {.indice = 4,
                 .testo = QStringLiteral("Tabella Tariffe Fornitori"),
                 .azione = chiama(&ITabelleRedizovov::MostraTariffeLineeForn)},
                {.indice = 5,
                 .testo = QStringLiteral("Tabella Valute"),
                 .azione = chiama(&ITabelleRedizovov::MostraTabellaValute)},
                {.indice = 6,
                 .testo = QStringLiteral("Tabella Filiali"),
                 .azione = chiama(&ITabelleRedizovov::MostraTabellaFiliali)},
                {.indice = 7,
                 .testo = QStringLiteral("Tabella Impostazione Documenti"),
                 .azione = chiama(&ITabelleRedizovov::MostraTabellaPgm)},
                {.indice = 8,
                 .testo = QStringLiteral("Tabella Codici Tariffa"),
                 .azione = chiama(&ITabelleRedizovov::MostraCodiciTariffa)},
                {.indice = 9,
                 .testo = QStringLiteral("Tabella Codici Regione"),
                 .azione = chiama(&ITabelleRedizovov::MostraCodiciRegione)},
                {.indice = 10,
                 .testo = QStringLiteral("Tabella Codici Pagamento"),
                 .azione = chiama(&ITabelleRedizovov::MostraCodiciPagamento)},
                {.indice = 11,
                 .testo = QStringLiteral("Tabella Codici Cap"),
                 .azione = chiama(&ITabelleRedizovov::MostraCodiciCap)},
                {.indice = 12,
                 .testo = QStringLiteral("Tabella Codici Zona"),
                 .azione = chiama(&ITabelleRedizovov::MostraCodiciZona)},
                {.indice = 13,
                 .testo = QStringLiteral("Tabella Località"),
                 .azione = chiama(&ITabelleRedizovov::MostraLocalita)},
                {.indice = 14,
                 .testo = QStringLiteral("Tabella Spese Aggiuntive"),
                 .azione = chiama(&ITabelleRedizovov::MostraSpeseAggiuntive)},
                {.indice = 15,
                 .testo = QStringLiteral("Tabella Spese Personalizzate"),
                 .azione = chiama(&ITabelleRedizovov::MostraSpesePersonalizzate)},
            },
            377,
            QStringLiteral("Tabelle.CTabelleRedizovov"),
        },
        // "Gestione Spedizioni": consignment-note entry, note searches and pickups.
        {
            QStringLiteral("frmMenuSpedizioni"),
            QStringLiteral("3"),
            QStringLiteral("Gestione Spedizioni "),
            QStringLiteral("cmdAnagrafici"),
            {
                {0, QString(), Stato::Nascosto, Membro::Nessuno},
                {.indice = 1,
                 .testo = QStringLiteral("Bollettazione "),
                 .azione = chiama(&ISpedizioni::MostraFrmBollettazione)},
                {.indice = 2,
                 .testo = QStringLiteral("Ric./ variazione Rimessa giro Spedizioni"),
                 .azione = chiama(&ISpedizioni::MostraFrmRicVarBoll)},
                {3, QString(), Stato::Nascosto, Membro::Nessuno},
                {4, QString(), Stato::Disabilitato, Membro::Nessuno},
                {5, QString(), Stato::Disabilitato, Membro::Nessuno},
                {.indice = 6,
                 .testo = QStringLiteral("Immissione Ritiri"),
                 .azione = chiama(&ISpedizioni::MostraRitiri)},
                {7, QString(), Stato::Visibile, Membro::Nessuno},
            },
            281,
            QStringLiteral("Spedizioni.cSpedizioni"),
        },
        // "Gestione Fatturazione": invoice runs.
        {
            QStringLiteral("frmMenuFatturazione"),
            QStringLiteral("4"),
            QStringLiteral("Gestione Fatturazione"),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Fatturazione Totale"),
                 .azione = chiama(&IFatturazione::MostraFrmFatturazioneInteri)},
                {.indice = 1,
                 .testo = QStringLiteral("Fatturazione Riconsegne"),
                 .azione = chiama(&IFatturazione::MostraFatRiconsegne)},
                {.indice = 2,
                 .testo = QStringLiteral("Fatturazione Soste"),
                 .azione = chiama(&IFatturazione::MostraFatSoste)},
                {.indice = 3,
                 .testo = QStringLiteral("Fatturazione Soste e Riconsegne"),
                 .azione = chiama(&IFatturazione::MostraFatSosteRiconsegne)},
                {.indice = 4,
                 .testo = QStringLiteral("Fatturazione Carichi Completi"),
                 .azione = chiama(&IFatturazione::MostraFatVandrel)},
                {5, QString(), Stato::Disabilitato, Membro::Nessuno},
            },
            281,
            QStringLiteral("Fatturazione.cFatturazione"),
            false,
        },
        // "Stampe Tariffe": tariff sheets of clients and suppliers.
        {
            QStringLiteral("frmMenuStampeTariffe"),
            QStringLiteral("5"),
            QStringLiteral("Stampe Tariffe"),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0, .testo = QStringLiteral("Stampa Tariffe Clienti"), .azione = tariffe(IStampe::CLIENTE_C)},
                {.indice = 1, .testo = QString(), .stato = Stato::Disabilitato, .azione = tariffe()},
                {.indice = 2, .testo = QString(), .stato = Stato::Disabilitato, .azione = tariffe()},
                {.indice = 3, .testo = QStringLiteral("Stampa Tariffe Fornitori"), .azione = tariffe(IStampe::FORNITORE_F)},
                {.indice = 4, .testo = QString(), .stato = Stato::Disabilitato, .azione = tariffe()},
                {.indice = 5, .testo = QString(), .stato = Stato::Disabilitato, .azione = tariffe()},
            },
            281,
            QStringLiteral("Stampe.cTariffa"),
            false,
        },
        // "Gestione Borderò": bordereaux.
        {
            QStringLiteral("frmMenuBordero"),
            QStringLiteral("6"),
            QStringLiteral("Gestione Borderò "),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Inserimento Borderò da Rif.Mitt. / o da LDV"),
                 .azione = chiama(&IBordero::MostraBordero)},
                {.indice = 1,
                 .testo = QStringLiteral("Modifica - Ristampa Borderò"),
                 .azione = chiama(&IBordero::ModificaBordero)},
                {.indice = 2,
                 .testo = QStringLiteral("Conferma Borderò"),
                 .azione = chiama(&IBordero::ConfermaBorderò)},
                {3, QString(), Stato::Disabilitato, Membro::Nessuno},
                {4, QString(), Stato::Disabilitato, Membro::Nessuno},
                {5, QString(), Stato::Disabilitato, Membro::Nessuno},
            },
            281,
            QStringLiteral("Borderaux.cBordero"),
            false,
        },
        // "Gestione Giacenze": held goods.
        {
            QStringLiteral("frmMenuGiacenza"),
            QStringLiteral("7"),
            QStringLiteral("Gestione Giacenze"),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Immissione giacenza"),
                 .azione = chiama(&IGiacenza::NuovaGiacenza)},
                {.indice = 1,
                 .testo = QStringLiteral("Consultazione giacenza"),
                 .azione = chiama(&IGiacenza::ConsultaGiacenza)},
                {2, QString(), Stato::Disabilitato, Membro::Nessuno},
                {.indice = 3,
                 .testo = QStringLiteral("Riconsegna a destinatario"),
                 .azione = riconsegna(IGiacenza::ResoDestinatario)},
                {.indice = 4, .testo = QStringLiteral("Reso a mittente"), .azione = riconsegna(IGiacenza::ResoMittente)},
                {5, QString(), Stato::Disabilitato, Membro::Nessuno},
            },
            281,
            QStringLiteral("Giacenza.cGiacenza"),
        },
        // "Gestione Incassi": cash-on-delivery collections and remittances.
        {
            QStringLiteral("frmMenuIncassi"),
            QStringLiteral("8"),
            QStringLiteral("Gestione Incassi"),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Incasso / Controllo"),
                 .azione = chiama(&IIncassi::MostraIncassi)},
                {.indice = 1,
                 .testo = QStringLiteral("Rimessa Contrassegni"),
                 .azione = chiama(&IIncassi::RimessaContrassegni)},
                {.indice = 2,
                 .testo = QStringLiteral("Annulla Rimessa Contrassegni"),
                 .azione = chiama(&IIncassi::AnnullaRimessaContrassegno)},
                {3, QString(), Stato::Visibile, Membro::Nessuno},
                {4, QString(), Stato::Visibile, Membro::Nessuno},
                {5, QString(), Stato::Visibile, Membro::Nessuno},
            },
            281,
            QStringLiteral("Incassi.cIncassi"),
        },
        // "Gestione Carichi Completi": full loads and travel sheets.
        {
            QStringLiteral("frmMenuCarichi"),
            QStringLiteral("9"),
            QStringLiteral("Gestione Carichi Completi "),
            QStringLiteral("cmdAnagrafici"),
            {
                {.indice = 0,
                 .testo = QStringLiteral("Bollettazione Foglio Viaggio"),
                 .azione = chiama(&IVandrel::MostraFrmBollettazioneInteri)},
                {.indice = 1,
                 .testo = QStringLiteral("Posizione Automezzi"),
                 .azione = chiama(&IVandrel::PosizioneVeicolo)},
                {2, QString(), Stato::Disabilitato, Membro::Nessuno},
                {.indice = 3,
                 .testo = QStringLiteral(" Ricerca per Nr. e data F. Viaggio"),
                 .azione = chiama(&IVandrel::RicercaXNrDataFViaggio)},
                {.indice = 4,
                 .testo = QStringLiteral("Ricerca per altri parametri F. Viaggio"),
                 .azione = chiama(&IVandrel::MostraRicercaFoglioViaggio)},
                {.indice = 5,
                 .testo = QStringLiteral("Elimina foglio viaggio"),
                 .azione = chiama(&IVandrel::MostraEliminaFoglio)},
                {6, QString(), Stato::Visibile, Membro::Nessuno},
                {7, QString(), Stato::Visibile, Membro::Nessuno},
            },
            281,
            QStringLiteral("Vandrel.cVandrel"),
        },
    };
    // The list outlives the call because it is static. Returning a reference spares the callers a
    // copy and keeps the address of each entry the same from call to call, which cerca relies on.
    return forms;
}

// Walks the table in order and stops at the first match; the nine names differ even when case is
// ignored, so there is at most one. The caller gets a pointer to the shared entry, not a copy: it
// must not delete it, and it may keep it until the program exits. The name is compared whole and
// as given, without trimming.
const frmMenu::Descrizione *MenuForms::cerca(const QString &nome)
{
    // For example, "FRMMENUINCASSI" fails against the first seven names and matches
    // "frmMenuIncassi", the eighth, while "Incassi" alone matches none. The loop variable has to
    // be a reference: with a copy, &d would point to a local that is gone once the function
    // returns.
    for (const frmMenu::Descrizione &d : elenco())
        if (d.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &d;
    // Reached for an unknown or an empty name, so the caller has to test the result before using
    // it.
    return nullptr;
}

} // namespace redizovov
