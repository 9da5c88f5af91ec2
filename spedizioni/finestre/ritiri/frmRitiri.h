#pragma once

#include "ArchivioLdv.h"
#include "bollettazione/FinestraBollettazione.h"
#include "ritiri/NuovoRitiro.h"

#include <memory>
#include <vector>

class QStatusBar;

namespace spedizioni {

class SalvataggioRitiro;
class TabellaPostazioneLdv;

// "Immissione Ritiri": the window in which a clerk enters pickups, orders to
// collect goods at a client's premises (the sender) for a consignee. A pickup
// is a note marked as such, numbered from the notes' counter; "E&metti ritiro"
// stores it (or writes back a stored one found with "&Ricerca") and, with
// "Stampa Ritiro" ticked, prints the workstation's waiting pickups. Opened
// modeless by cSpedizioni::MostraRitiri; announces its closing with Uscita.
// The controls, field checks, lookups, client and consignee it shares with the
// note-entry window are FinestraBollettazione's; its modes are StatoRitiri's
// table. Its own part: areas and fields (…Campi.cpp), commands, modes and
// loading (frmRitiri.cpp), issuing, change, reprint and waiting pickups
// (…Emetti.cpp).
class frmRitiri : public FinestraBollettazione<frmRitiri, NuovoRitiro>
{
    Q_OBJECT
public:
    // Builds the window; reads nothing.
    explicit frmRitiri(Libreria &libreria, QWidget *parent = nullptr);
    ~frmRitiri() override;

    // The opening's reads, run by the opener before the window shows: goods
    // natures, branch, the work table, freight terms, the pickups left waiting.
    void apri();

    // Clears the screen for a new client (run by the mode update only).
    void ResettaSchermo();

    // What the window is doing, for its caller and its tests.
    StatoBollettazione::Stato Stato() const { return m_modello.stato().statoMaschera; }
    bool ControlliSospesi() const { return m_modello.stato().saltaControlli; }
    QString CodCliente() const { return m_modello.codiceClienteCorrente(); }
    QString CodiceFiliale() const { return m_modello.codiceFiliale(); }
    // The stored pickup on the screen (Stato VariazioneLdv).
    const ChiaveLdv &RitiroTrovato() const { return m_trovato; }

signals:
    void Uscita();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraBollettazione<frmRitiri, NuovoRitiro>;

    // Where the pickup window differs from the note window.
    static constexpr bool SvuotaVettore = false;
    static constexpr bool DidascaliaTariffa = false;
    static constexpr bool TutteLeLocalita = true;

    // --- areas and fields (frmRitiriCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmRitiri>> &riquadri();
    static const std::vector<Campo> &campi();
    static const std::vector<CampiFinestra::Copia<frmRitiri, LettureBollettazione::Cliente>> &datiCliente();

    // --- commands, modes, the client and loading (frmRitiri.cpp)
    void cmdRicercaSped_Click();
    void resettaSchermo() override { ResettaSchermo(); }
    void abilitaRiquadri(bool acceso) override;
    void fuocoSuInizio() override;
    void MostraCliente(const LettureBollettazione::Cliente &cliente);
    bool CaricaRitiroDaNumero(const ChiaveLdv &chiave);

    // --- issuing (frmRitiriEmetti.cpp)
    void cmdEsegui_Click();
    NuovoRitiro ValoriSchermo() const;
    void RistampaRitiro();
    void StampaRitiriPostazione();
    void RitiriDaStampare(bool nascondi);
    void AllaChiusura() { RitiriDaStampare(true); }

    std::unique_ptr<SalvataggioRitiro> m_salvataggio;
    // The stored pickup chosen in the search (NumeroTrovato, AnnoTrovato and its branch).
    ChiaveLdv m_trovato;

    // The pickup window's own controls.
    QCheckBox *chkStampa;
    QGroupBox *fraMittente;
    CampoData *txtDataArrivoSede;
    QStatusBar *StatusBar;
};

} // namespace spedizioni
