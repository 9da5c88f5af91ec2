#pragma once

#include "ldv/StatoMaschera.h"
#include "ldv/LettureBollettazione.h"
#include "ldv/NuovaLdv.h"

#include <QDate>
#include <QString>
#include <optional>

struct ContestoLibreria;
class Valore;

namespace spedizioni {

// The fields of the entry window that have a rule of their own.
enum class CampoBollettazione {
    Destinatario,
    IndDestinatario,
    LocalitaDest,
    ProvDest,
    Mittente,
    IndMitt,
    LocMitt,
    ProvMitt,
    RifMitt,
    DataRifMitt,
    DataCons,
    DataArrivoSede,  // the pickup window's date of arrival at the branch
    NaturaMerce,
    PesoKg,
    Colli,
    LineaCli,
};

// A message of the entry window: a field message of the settings file (by its
// index, MessaggiCampo) or a fixed text, with its icon. The title is the
// application's, or the window's caption when `titoloFinestra`.
struct Avviso {
    enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
    int indice = 0;
    QString testo;
    Icona icona = Icona::Nessuna;
    bool titoloFinestra = false;

    static Avviso campo(int indice, Icona icona = Icona::Nessuna, bool titoloFinestra = false)
    {
        return {indice, {}, icona, titoloFinestra};
    }
    static Avviso fisso(const QString &testo, Icona icona = Icona::Nessuna) { return {0, testo, icona, false}; }
    bool operator==(const Avviso &) const = default;
};

// What a field's rule decides; the window applies it to the field, in the
// order of the members.
struct Controllo {
    bool valido = true;                 // false: the focus stays in the field
    bool svuota = false;                // the field is emptied
    std::optional<QString> didascalia;  // the caption bar beside the field
    std::optional<Avviso> avviso;
    bool maiuscolo = false;             // the field's text turns to upper case

    static Controllo fallito(const Avviso &avviso)
    {
        Controllo c;
        c.valido = false;
        c.avviso = avviso;
        return c;
    }
    static Controllo inMaiuscolo(bool maiuscolo = true)
    {
        Controllo c;
        c.maiuscolo = maiuscolo;
        return c;
    }
    static Controllo conDidascalia(const std::optional<QString> &didascalia)
    {
        Controllo c;
        c.didascalia = didascalia;
        return c;
    }
};

// The entry window's values and rules without the window: the screen state,
// the working date, the client and its print mode, the result of the last line
// and zone-tariff checks, and what each field check, the mandatory-field check
// and the lookups of localities, lines, regions and carriers decide. The window
// binds its controls to it and applies what it returns.
class ModelloBollettazione
{
public:
    inline static const QString NaturaPredefinita = QStringLiteral("VEDI DDT");
    inline static const QString TariffaNormale = QStringLiteral("Tariffa Normale");

    // The opening values: state "note issued" with the opening action, today as
    // the working date, no client.
    explicit ModelloBollettazione(const ContestoLibreria &contesto);

    // The reads, on the library's connection string as it is now.
    // The reads, on a connection kept while the library stays on one company.
    const LettureBollettazione &letture() const;
    // The text of a message; a field message is read from the settings file now.
    QString testo(const Avviso &avviso) const;

    StatoBollettazione::VariabiliStato &stato() { return m_stato; }
    const StatoBollettazione::VariabiliStato &stato() const { return m_stato; }

    // --- working date: today at opening and after every clearing; "Cambia" and
    // a loaded note change it, "&Ricerca Sped." sets it back to today.
    QDate dataLavoro() const { return m_dataLavoro; }
    QString testoDataLavoro() const;  // dd/mm/yyyy
    // An invalid date (a picker closed without a choice) keeps the date.
    void impostaDataLavoro(const QDate &data);
    void dataLavoroOggi();

    // Clearing the screen: checks suspended, the client no longer confirmed,
    // today as working date. The current client code and print mode stay.
    void resetta();

    // This branch's code, read from the settings row.
    void leggiCodiceFiliale();
    QString codiceFiliale() const { return m_codiceFiliale; }

    // --- client
    QString codiceClienteCorrente() const { return m_codiceClienteCorrente; }
    int modoStampa() const { return m_modoStampa; }
    bool clienteConfermato() const { return m_clienteConfermato; }
    void codiceClienteCambiato(const QString &testo);
    // "&Cerca": false when the click only absorbs the typing of a code (the
    // code's own check confirms it); otherwise the client counts as confirmed
    // while the search is open.
    bool apriRicercaCliente();
    void ricercaClienteAnnullata();
    // A client chosen in the search: the code of the row and its print mode.
    void clienteScelto(const QString &codice, int modoStampa);
    struct ControlloCliente {
        std::optional<Avviso> avviso;
        std::optional<LettureBollettazione::Cliente> cliente;  // found and confirmed
    };
    // The client-code check: nothing once the client is confirmed; else the
    // code becomes the current one and is looked up.
    ControlloCliente controllaCodiceCliente(const QString &testo);
    // The status-bar text of a print mode; empty for an unknown mode.
    static QString testoModoStampa(int modo);

    // --- consignee
    struct PulsantiDestinatario {
        std::optional<bool> cerca;  // cmdCercaDest enabled or disabled, or left
        std::optional<bool> salva;  // cmdSalvaAnagraf
    };
    PulsantiDestinatario destinatarioCambiato(const QString &testo);
    void destinatarioDaAnagrafica() { m_destinatarioDaAnagrafica = true; }
    // The consignee buttons and the note search act only on a new note (and the
    // note search on a saved one too).
    bool destinatarioModificabile() const;
    bool ricercaSpedizioniAmmessa() const;

    // --- the saved note in hand (state "saved note"): its key, the packages
    // and pallets it was loaded with and its parcel labels; the clearing forgets
    // the quantities and the labels.
    struct LdvInMano {
        QString filiale;
        QString numero;
        QString anno;
        QString colli;
        QString pallett;
        QString segnacolloDa;  // its parcel labels, first and last
        QString segnacolloAl;
    };
    const LdvInMano &ldvInMano() const { return m_ldv; }
    // A note chosen in the note search: this branch's, by number and year.
    void ldvScelta(const QString &numero, int anno);
    // The chosen note loaded onto the screen with its quantities, or not
    // readable: then the screen's contents can only be saved as a new note.
    void ldvCaricata(bool caricata, const QString &colli = {}, const QString &pallett = {});
    // A new note stored but not printed: from now on the screen holds it as a
    // saved note, so that issuing again prints it and never stores it twice.
    void ldvEmessaNonStampata(const EsitoLdv &esito, const QString &colli, const QString &pallett);
    // The parcel labels of the note in hand, as loaded or as a save renumbered them.
    void segnacolliLdv(const QString &da, const QString &al);
    // "&Emetti documento" saves the changes of the note in hand instead of a new one.
    bool variazione() const { return m_stato.statoMaschera == StatoBollettazione::Stato::VariazioneLdv; }

    // --- field checks
    // The checks of the fields without lookups; the destination locality and the
    // client line have their own below.
    Controllo controlla(CampoBollettazione campo, const QString &testo) const;
    // A VAT number, sender's or consignee's: an invalid one asks whether to keep
    // it (Yes lets the focus go); an empty one passes untested.
    static std::optional<Avviso> controllaPartitaIva(const QString &testo);
    // Before a new note is issued: the first mandatory field that fails, in the
    // order the clerk meets them; none when the note may be issued.
    static std::optional<CampoBollettazione> primoObbligatorioMancante(const NuovaLdv &nota);

    // Destination locality: none while checks are suspended. The window fills
    // the locality's data (which writes the client line and runs its check),
    // the default carrier, then asks esitoLocalita with the first step's result.
    struct ControlloLocalita {
        Controllo controllo;
        std::optional<LettureBollettazione::Localita> localita;
        std::optional<LettureBollettazione::Vettore> vettore;
    };
    std::optional<ControlloLocalita> controllaLocalita(const QString &nome) const;
    struct EsitoLocalita {
        Controllo controllo;
        bool svuotaLinee = false;  // region, client and carrier lines and the carrier emptied
    };
    EsitoLocalita esitoLocalita(bool valido) const;

    // Client line: the check runs as soon as the code has two characters.
    static bool lineaDaControllareSubito(const QString &testo);
    struct ControlloLinea {
        Controllo controllo;  // didascalia: the captions of client and carrier line
        std::optional<QString> lineaVettore;
    };
    ControlloLinea controllaLinea(const QString &linea);

    // Zone tariff of the current client for a line (and tariff code when given).
    bool tariffaZonaPresente(const QString &linea, const std::optional<QString> &codiceTariffa);
    bool tariffaZonaAssente() const { return m_tariffaZonaAssente; }
    bool lineaInesistente() const { return m_lineaInesistente; }
    Controllo controllaCodiceTariffa(const QString &codice, const QString &linea);

    // Region line: three characters, numeric, once trimmed.
    static std::optional<Decimale> codiceRegione(const QString &testo);
    Controllo controllaLineaRegione(const QString &testo) const;

    // Carrier: a "0" disappears as it is typed; the name is looked up on a new note only.
    static Controllo vettoreCambiato(const QString &testo);
    Controllo controllaVettore(const QString &testo) const;

    // The freight-terms item of a saved note's LEPORT among `voci` items; -1 (no
    // item) for a code outside the list.
    static int indicePorto(const Valore &porto, int voci);

private:
    void confermaCliente(int modoStampa);

    const ContestoLibreria &m_contesto;
    mutable LettureBollettazione m_letture;
    StatoBollettazione::VariabiliStato m_stato;
    QDate m_dataLavoro;
    QString m_codiceFiliale;
    QString m_codiceClienteCorrente;
    int m_modoStampa = 0;
    bool m_codiceClienteDigitato = false;
    bool m_clienteConfermato = false;
    bool m_destinatarioDaAnagrafica = false;
    bool m_tariffaZonaAssente = false;
    bool m_lineaInesistente = false;
    LdvInMano m_ldv;
};

} // namespace spedizioni
