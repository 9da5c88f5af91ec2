/*
 * Holds the rules and the state behind the note entry window, without touching a widget. Each
 * check takes the text of a box and returns a Controllo or a small result that says what the
 * window should show, with warnings given by index or as fixed text and turned into words by
 * testo(). The checks depend on one another through members: the current client code feeds the
 * zone tariff query, and the last line and tariff results are kept for the destination locality to
 * report. saltaControlli silences some of the checks, and statoMaschera tells a new note from one
 * being changed.
 */
#include "ldv/ModelloBollettazione.h"

#include "ldv/MessaggiCampo.h"

#include "ContestoLibreria.h"
#include "FiscalCodeChecker.h"
#include "Sistema.h"
#include "ValoriDigitati.h"
#include "db/Valore.h"

#include <utility>

namespace spedizioni {

using StatoBollettazione::Azione;
using StatoBollettazione::Stato;
using C = CampoBollettazione;

namespace {

Controllo manca(int indice)
{
    return Controllo::fallito(Avviso::campo(indice));
}

bool dataValida(const QString &testo)
{
    return ValoriDigitati::dataCompleta(testo).isValid();
}

// The test that makes a field fail, shared by its own check and by the
// mandatory-field check before a note is issued.
bool mancante(CampoBollettazione campo, const QString &testo)
{
    // Weight and packages must be numbers, but zero is accepted: "0" passes and "abc" does not. A
    // client line needs two characters, so "7" counts as missing and "07" does not; whether the
    // line exists is a matter for controllaLinea.
    switch (campo) {
    case C::DataRifMitt:
        return !dataValida(testo);
    case C::PesoKg:
    case C::Colli:
        return !numeroDigitato(testo);
    case C::LineaCli:
        return testo.size() < 2;
    default:
        return testo.isEmpty();
    }
}

// Before a note is issued, in this order.
const std::pair<CampoBollettazione, QString NuovaLdv::*> Obbligatori[] = {
    {C::Destinatario, &NuovaLdv::destinatario}, {C::LocalitaDest, &NuovaLdv::localitaDest},
    {C::RifMitt, &NuovaLdv::rifMitt},           {C::DataRifMitt, &NuovaLdv::dataRifMitt},
    {C::NaturaMerce, &NuovaLdv::naturaMerce},   {C::PesoKg, &NuovaLdv::pesoKg},
    {C::Colli, &NuovaLdv::colli},               {C::LineaCli, &NuovaLdv::lineaCli},
};

} // namespace

ModelloBollettazione::ModelloBollettazione(const ContestoLibreria &contesto)
    : m_contesto(contesto),
      m_letture(contesto.connessioni()),
      m_dataLavoro(Sistema::oggi())
{
}

const LettureBollettazione &ModelloBollettazione::letture() const
{
    // The context may be pointed at another database while the window is open. The reads are then
    // rebuilt on the new source, since the old object would go on using the connection it keeps.
    // Callers should come through here each time and not hold on to a copy.
    if (m_letture.fonte().stringa() != m_contesto.PercorsoDatabase)
        m_letture = LettureBollettazione(m_contesto.connessioni());
    return m_letture;
}

QString ModelloBollettazione::testo(const Avviso &avviso) const
{
    // A positive index means a text kept in the settings file; otherwise the warning carries its
    // own words.
    return avviso.indice > 0 ? MessaggiCampo::MessaggioCampo(m_contesto.PercorsoFileIni, avviso.indice)
                             : avviso.testo;
}

// --- working date, clearing, branch ------------------------------------------------

QString ModelloBollettazione::testoDataLavoro() const
{
    return m_dataLavoro.toString(QStringLiteral("dd/MM/yyyy"));
}

void ModelloBollettazione::impostaDataLavoro(const QDate &data)
{
    // An invalid date is ignored and the previous working date stays, so m_dataLavoro is not
    // overwritten by a half-typed one.
    if (data.isValid())
        m_dataLavoro = data;
}

void ModelloBollettazione::dataLavoroOggi()
{
    m_dataLavoro = Sistema::oggi();
}

void ModelloBollettazione::resetta()
{
    // Suspends the checks that look at this flag, so boxes emptied by the reset do not raise
    // "missing" warnings.
    m_stato.saltaControlli = true;
    m_clienteConfermato = false;
    dataLavoroOggi();
    // Only the quantities and the label range are emptied; the branch, number and year of the note
    // in hand stay as they are.
    m_ldv.colli.clear();
    m_ldv.pallett.clear();
    m_ldv.segnacolloDa.clear();
    m_ldv.segnacolloAl.clear();
}

void ModelloBollettazione::leggiCodiceFiliale()
{
    m_codiceFiliale = letture().codiceFiliale();
}

// --- client ----------------------------------------------------------------------

void ModelloBollettazione::codiceClienteCambiato(const QString &testo)
{
    // Read by apriRicercaCliente, to tell a code just typed from a request to search.
    m_codiceClienteDigitato = !testo.isEmpty();
}

bool ModelloBollettazione::apriRicercaCliente()
{
    // A typed code uses up one request: the first call clears the flag and returns false, and a
    // second call without typing in between opens the search.
    if (m_codiceClienteDigitato) {
        m_codiceClienteDigitato = false;
        return false;
    }
    m_stato.azioneMaschera = Azione::ClienteScelto;
    // Set before a client is chosen, so that controllaCodiceCliente returns at once while the
    // search is open. ricercaClienteAnnullata takes it back when nothing is chosen.
    m_clienteConfermato = true;
    return true;
}

void ModelloBollettazione::ricercaClienteAnnullata()
{
    m_clienteConfermato = false;
}

void ModelloBollettazione::clienteScelto(const QString &codice, int modoStampa)
{
    // The code comes from a row of the search, so it is taken without another lookup.
    m_codiceClienteCorrente = codice;
    confermaCliente(modoStampa);
}

void ModelloBollettazione::confermaCliente(int modoStampa)
{
    // Shared by the search and the typed code, so both ways leave the same state behind: print
    // mode, confirmation and action.
    m_modoStampa = modoStampa;
    m_clienteConfermato = true;
    m_stato.azioneMaschera = Azione::ClienteScelto;
}

ModelloBollettazione::ControlloCliente ModelloBollettazione::controllaCodiceCliente(const QString &testo)
{
    // An already confirmed client gives an empty result, with neither a warning nor a client, and
    // no query is run.
    if (m_clienteConfermato)
        return {};
    // Kept because tariffaZonaPresente queries with this code and takes no client of its own.
    m_codiceClienteCorrente = testo;
    if (!numeroDigitato(testo))
        return {Avviso::fisso(QStringLiteral("Codice cliente assente o errato"), Avviso::Icona::Esclamazione),
                std::nullopt};
    const auto cliente = letture().cliente(testo);
    if (!cliente)
        return {Avviso::fisso(QStringLiteral("Codice Cliente Inesistente"), Avviso::Icona::Informazione),
                std::nullopt};
    confermaCliente(cliente->modoStampa);
    return {std::nullopt, cliente};
}

QString ModelloBollettazione::testoModoStampa(int modo)
{
    switch (modo) {
    case 0:
        return QStringLiteral("Modo stampa: Stampa Lettera di Vettura + Etichetta");
    case 1:
        return QStringLiteral("Modo stampa: Stampa solo Lettera di vettura");
    case 2:
        return QStringLiteral("Modo stampa: Stampa solo Etichetta");
    case 3:
        return QStringLiteral("Modo stampa: non Stampare");
    default:
        return {};
    }
}

// --- consignee -------------------------------------------------------------------

ModelloBollettazione::PulsantiDestinatario ModelloBollettazione::destinatarioCambiato(const QString &testo)
{
    if (testo.isEmpty()) {
        // Once the name is emptied its origin is forgotten, so the next text counts as typed by
        // hand.
        m_destinatarioDaAnagrafica = false;
        return {true, true};
    }
    // A name typed by hand is not searched for.
    if (!m_destinatarioDaAnagrafica)
        return {false, std::nullopt};
    return {};
}

bool ModelloBollettazione::destinatarioModificabile() const
{
    return m_stato.statoMaschera == Stato::NuovaLdv;
}

bool ModelloBollettazione::ricercaSpedizioniAmmessa() const
{
    return m_stato.statoMaschera == Stato::NuovaLdv || m_stato.statoMaschera == Stato::VariazioneLdv;
}

// --- the saved note in hand ------------------------------------------------------------

void ModelloBollettazione::ldvScelta(const QString &numero, int anno)
{
    // The branch is the one read by leggiCodiceFiliale, which must have run before a note is
    // chosen or the key would lack it.
    m_ldv.filiale = m_codiceFiliale;
    m_ldv.numero = numero;
    m_ldv.anno = QString::number(anno);
}

void ModelloBollettazione::ldvCaricata(bool caricata, const QString &colli, const QString &pallett)
{
    // A load that failed puts the window back to a new note and leaves the quantities held so far
    // untouched.
    m_stato.statoMaschera = caricata ? Stato::VariazioneLdv : Stato::NuovaLdv;
    if (!caricata)
        return;
    m_ldv.colli = colli;
    m_ldv.pallett = pallett;
}

void ModelloBollettazione::ldvEmessaNonStampata(const EsitoLdv &esito, const QString &colli, const QString &pallett)
{
    // The values follow the order of the struct's members: key, packages, pallets, then first and
    // last label number. Moving a member there would silently shift them, as they are nearly all
    // text.
    m_ldv = {esito.filiale,         QString::number(esito.numero),          QString::number(esito.anno), colli,
             pallett,               QString::number(esito.primoSegnacollo), QString::number(esito.ultimoSegnacollo)};
    // The note is already stored, so from here on the window is changing it and not entering a new
    // one.
    m_stato.statoMaschera = Stato::VariazioneLdv;
}

void ModelloBollettazione::segnacolliLdv(const QString &da, const QString &al)
{
    m_ldv.segnacolloDa = da;
    m_ldv.segnacolloAl = al;
}

// --- field checks ------------------------------------------------------------------

Controllo ModelloBollettazione::controlla(CampoBollettazione campo, const QString &testo) const
{
    // Silences the sender, consignee, sender's reference and goods checks below. The dates, the
    // weight and the packages are checked whatever its value.
    const bool sospeso = m_stato.saltaControlli;
    switch (campo) {
    case C::Mittente:
        // The sender is never refused; an empty or suspended box is just not put in upper case.
        return Controllo::inMaiuscolo(!sospeso && !testo.isEmpty());
    case C::IndDestinatario:
    case C::ProvDest:
    case C::IndMitt:
    case C::LocMitt:
    case C::ProvMitt:
        return Controllo::inMaiuscolo();
    case C::Destinatario:
        if (sospeso)
            return {};
        return mancante(campo, testo) ? manca(MessaggiCampo::Destinatario) : Controllo::inMaiuscolo();
    case C::RifMitt:
        if (sospeso)
            return {};
        return mancante(campo, testo) ? manca(MessaggiCampo::RifMitt) : Controllo{};
    case C::NaturaMerce:
        if (sospeso)
            return {};
        return mancante(campo, testo) ? manca(MessaggiCampo::Natura) : Controllo::inMaiuscolo();
    case C::DataRifMitt:
        return mancante(campo, testo) ? manca(MessaggiCampo::DataRifMitt) : Controllo{};
    case C::DataCons:
    case C::DataArrivoSede:
        // An untouched box passes: a delivery or arrival date is optional.
        if (ValoriDigitati::vuoto(testo) || dataValida(testo))
            return {};
        return Controllo::fallito(
            campo == C::DataCons
                ? Avviso::fisso(QStringLiteral("Inserire una data valida."))
                : Avviso::fisso(QStringLiteral("Controllare l'immissione della data arrivo in sede."),
                                Avviso::Icona::Informazione));
    case C::PesoKg:
        return mancante(campo, testo) ? manca(MessaggiCampo::Peso) : Controllo{};
    case C::Colli:
        return mancante(campo, testo) ? manca(MessaggiCampo::Colli) : Controllo{};
    case C::LocalitaDest:
    case C::LineaCli:
        // Checked with their lookups: controllaLocalita, controllaLinea.
        break;
    }
    return {};
}

std::optional<Avviso> ModelloBollettazione::controllaPartitaIva(const QString &testo)
{
    // An empty number passes because it is optional. A wrong one gives a question and not a
    // refusal, so the clerk can keep it.
    if (testo.isEmpty() || FiscalCodeChecker::verificaPartitaIva(testo))
        return std::nullopt;
    return Avviso::fisso(QStringLiteral("Iva errata utilizzare il valore anche se errato?"), Avviso::Icona::Domanda);
}

std::optional<CampoBollettazione> ModelloBollettazione::primoObbligatorioMancante(const NuovaLdv &nota)
{
    // The order of the table decides which field is reported: with both the consignee and the
    // weight missing, the consignee is returned. It uses the same test as the single checks but
    // ignores saltaControlli.
    for (const auto &[campo, membro] : Obbligatori)
        if (mancante(campo, nota.*membro))
            return campo;
    return std::nullopt;
}

// --- destination locality, client line, zone tariff ---------------------------------

std::optional<ModelloBollettazione::ControlloLocalita> ModelloBollettazione::controllaLocalita(const QString &nome) const
{
    // None means that no check was made, which the caller can tell from a check that passed.
    if (m_stato.saltaControlli)
        return std::nullopt;
    ControlloLocalita c;
    if (nome.isEmpty()) {
        c.controllo = manca(MessaggiCampo::Destinatario);
        return c;
    }
    const LettureBollettazione &l = letture();
    c.localita = l.localita(nome);
    // An unknown locality does not end the check: the default carrier is still read and the name
    // is still put in upper case.
    if (!c.localita)
        c.controllo.avviso = Avviso::fisso(QStringLiteral("Località inesistente inserirla nella tabella località"),
                                           Avviso::Icona::Esclamazione);
    c.vettore = l.vettorePredefinito();
    c.controllo.maiuscolo = true;
    return c;
}

ModelloBollettazione::EsitoLocalita ModelloBollettazione::esitoLocalita(bool valido) const
{
    // The results of the last line and tariff checks, whichever field ran them.
    EsitoLocalita e;
    // The locality can be refused for a fault found elsewhere. With a line that exists but has no
    // tariff, valido is false and the tariff warning is given; with a line that does not exist,
    // valido is false and svuotaLinee asks for the lines to be emptied.
    e.controllo.valido = valido && !m_tariffaZonaAssente && !m_lineaInesistente;
    if (m_tariffaZonaAssente)
        e.controllo.avviso = Avviso::campo(MessaggiCampo::TariffaZonaAssente, Avviso::Icona::Critica, true);
    e.svuotaLinee = m_lineaInesistente;
    return e;
}

bool ModelloBollettazione::lineaDaControllareSubito(const QString &testo)
{
    // Two characters make a complete line code, the same length the mandatory-field check asks
    // for, so shorter text is not looked up yet.
    return testo.size() >= 2;
}

ModelloBollettazione::ControlloLinea ModelloBollettazione::controllaLinea(const QString &linea)
{
    if (m_stato.saltaControlli)
        return {};
    if (linea.isEmpty())
        return {manca(MessaggiCampo::LineaVuota), std::nullopt};
    const auto descrizione = letture().descrizioneZona(linea);
    // Kept for esitoLocalita, and set on success too, so a corrected line clears the earlier
    // failure.
    m_lineaInesistente = !descrizione;
    if (!descrizione) {
        Controllo c = Controllo::fallito(Avviso::campo(MessaggiCampo::LineaInesistente, Avviso::Icona::Critica, true));
        // An empty caption, as opposed to none, wipes the description left by the previous line.
        c.didascalia = QString();
        return {c, linea};
    }
    // Without a zone tariff the line is silent here: the destination locality reports it.
    if (!tariffaZonaPresente(linea, std::nullopt))
        return {Controllo::conDidascalia(QString()), linea};
    Controllo c = Controllo::conDidascalia(*descrizione);
    c.maiuscolo = true;
    return {c, linea};
}

bool ModelloBollettazione::tariffaZonaPresente(const QString &linea, const std::optional<QString> &codiceTariffa)
{
    const bool presente = letture().tariffaZonaPresente(m_codiceClienteCorrente, linea, codiceTariffa);
    // This is more than a query: each call replaces the result that esitoLocalita reads. The line
    // check and the tariff code check both write it, so the last one to run wins.
    m_tariffaZonaAssente = !presente;
    return presente;
}

Controllo ModelloBollettazione::controllaCodiceTariffa(const QString &codice, const QString &linea)
{
    Controllo c;
    // The caption for the normal tariff does not skip the lookup. The empty code is still passed
    // as a tariff, so the query keeps its tariff condition, while controllaLinea leaves it out.
    if (codice.isEmpty())
        c.didascalia = TariffaNormale;
    if (!tariffaZonaPresente(linea, codice)) {
        c.valido = false;
        c.avviso = Avviso::campo(MessaggiCampo::TariffaZonaAssente);
    }
    return c;
}

// --- region line, carrier ---------------------------------------------------------------

std::optional<Decimale> ModelloBollettazione::codiceRegione(const QString &testo)
{
    const QString codice = testo.trimmed();
    // The length is tested after trimming, so "045" gives 45 and "45" gives none. "4,5" also has
    // three characters and is a number; descrizioneRegione then refuses it for its decimals.
    return codice.size() == 3 ? numeroDigitato(codice) : std::nullopt;
}

Controllo ModelloBollettazione::controllaLineaRegione(const QString &testo) const
{
    const auto codice = codiceRegione(testo);
    if (!codice)
        return Controllo::fallito(Avviso::fisso(QStringLiteral("Inserire in \"Linea regione\" un valore numerico di "
                                                               "tre caratteri o premere F12 e attivare la ricerca")));
    // A well-formed code with no region is not a failure: the caption is simply emptied.
    return Controllo::conDidascalia(letture().descrizioneRegione(*codice).value_or(QString()));
}

Controllo ModelloBollettazione::vettoreCambiato(const QString &testo)
{
    Controllo c;
    // A typed 0 stands for no carrier, so the box is emptied and the carrier's name goes with it.
    c.svuota = testo == u"0";
    if (c.svuota || testo.isEmpty())
        c.didascalia = QString();
    return c;
}

Controllo ModelloBollettazione::controllaVettore(const QString &testo) const
{
    if (testo.isEmpty())
        return {};
    const auto numero = numeroDigitato(testo);
    if (!numero) {
        Controllo c = manca(MessaggiCampo::Vettore);
        // The text is of no use as a code, so the box is emptied together with the warning.
        c.svuota = true;
        return c;
    }
    // The name is looked up only while a new note is entered; on a saved note a numeric code
    // passes without a query.
    if (m_stato.statoMaschera != Stato::NuovaLdv)
        return {};
    return Controllo::conDidascalia(letture().ragioneSocialeFornitore(*numero));
}

// --- freight terms, quantities -------------------------------------------------------------

int ModelloBollettazione::indicePorto(const Valore &porto, int voci)
{
    // The stored value counts from 1 and the list from 0: with 4 entries, 1 gives 0 and 4 gives 3,
    // while null, 0 or 5 gives -1, an index no entry has. The null test comes first so that
    // intero() is not asked of a null value.
    if (porto.nullo() || porto.intero() < 1 || porto.intero() > voci)
        return -1;
    return int(porto.intero()) - 1;
}

} // namespace spedizioni
