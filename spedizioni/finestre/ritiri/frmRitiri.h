#pragma once

#include "ContestoLibreria.h"
#include "ArchivioLdv.h"
#include "ldv/ModelloBollettazione.h"
#include "ritiri/NuovoRitiro.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class Pellinor;
class Libreria;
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
// The field checks and lookups are the note-entry window's rules
// (ModelloBollettazione), its modes StatoRitiri's table.
//
// Split by concern: areas and fields (…Campi.cpp), commands and modes
// (frmRitiri.cpp), checks (…Controlli.cpp), lookups and loading (…Ricerche.cpp),
// issuing, change, reprint and waiting pickups (…Emetti.cpp).
class frmRitiri : public QDialog, private StatoBollettazione::SchermoStato
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmRitiri, NuovoRitiro>;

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
    QString NomeTabellaLavoro() const;

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // --- areas and fields (frmRitiriCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmRitiri>> &riquadri();
    static const std::vector<Campo> &campi();
    static const std::vector<CampiFinestra::Copia<frmRitiri, LettureBollettazione::Cliente>> &datiCliente();
    static const std::vector<CampiFinestra::Copia<frmRitiri, LettureBollettazione::Localita>> &datiLocalita();
    static const std::vector<CampiFinestra::Copia<frmRitiri, LettureBollettazione::Vettore>> &datiVettore();

    // --- commands and modes (frmRitiri.cpp)
    void collegaComandi();
    void cmdCercaCliente_Click();
    void cmdData_Click();
    void cmdCercaDest_Click();
    void cmdSalvaAnagraf_Click();
    void cmdResetta_Click();
    void cmdRicercaSped_Click();
    void CaricaListaNatura();
    void aggiungiNaturaMerce();
    void mostraDataLavoro();
    void AggiornaStato();
    void resettaSchermo() override { ResettaSchermo(); }
    QString testoCodiceCliente() const override;
    void impostaTestoCodiceCliente(const QString &testo) override;
    void abilitaRiquadri(bool acceso) override;
    void abilitaRicercaSped(bool acceso) override;
    void abilitaEmetti(bool acceso) override;
    void abilitaCerca(bool acceso) override;
    void abilitaCambia(bool acceso) override;
    void fuocoSuInizio() override;

    // --- field checks (frmRitiriControlli.cpp)
    Messaggi::Risposta mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);
    bool applica(QLineEdit *campo, const Controllo &controllo);
    bool applica(QLineEdit *campo, CampoBollettazione regola);
    bool controllaCampo(CampoBollettazione campo);
    bool txtCodiceCli_Validate();
    void txtCodiceCli_Change();
    void ConfermaCliente(const LettureBollettazione::Cliente &cliente);
    void txtDestinatario_Change();
    bool txtLocalitaDest_Validate();
    bool txtPivaDest_Validate();
    bool txtPivaMitt_Validate();
    bool ControllaPartitaIva(QLineEdit *campo);
    bool txtCodTar_Validate();
    bool txtLineaCli_Validate();
    void txtLineaCli_Change();
    bool txtLineaReg_Validate();
    bool txtVettore_Validate();
    void txtVettore_Change();
    bool cmbNaturaMerce_Validate();
    bool ControllaCampi();

    // --- lookups and loading (frmRitiriRicerche.cpp)
    enum Ricerca { RicercaLocalita = 1, RicercaVettore, RicercaSpesaAggiuntiva, RicercaTariffa, RicercaRegione };
    void GestioneRicerche(Ricerca tipo, QWidget &campo);
    void CercaTabelle_ValoreDiRitorno(const QStringList &valori);
    void PrezzaServizioAggiuntivo();
    void CalcolaVolume();
    void CaricaPorti();
    bool CaricaRitiroDaNumero(const ChiaveLdv &chiave);
    void MostraDestinatario(const Recordset &destinatario);

    // --- issuing (frmRitiriEmetti.cpp)
    void cmdEsegui_Click();
    NuovoRitiro ValoriSchermo() const;
    void RistampaRitiro();
    void StampaRitiriPostazione();
    void RitiriDaStampare(bool nascondi);

    Libreria &m_libreria;
    ContestoLibreria &m_contesto;
    std::unique_ptr<TabellaPostazioneLdv> m_tabellaLavoro;
    std::unique_ptr<SalvataggioRitiro> m_salvataggio;
    ControlloCampi *m_controlli = nullptr;

    ModelloBollettazione m_modello;
    // The stored pickup chosen in the search (NumeroTrovato, AnnoTrovato and its branch).
    ChiaveLdv m_trovato;
    Ricerca m_tipoRicerca = RicercaLocalita;
    QPointer<QLineEdit> m_campoRicerca;
    QPointer<Pellinor> m_cercaTabelle;
    bool m_chiusa = false;

    // "Anagrafica Cliente :"
    QGroupBox *Frame1;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QCheckBox *chkStampa;
    // "Mittente :"
    QGroupBox *fraMittente;
    QLineEdit *txtMittente;
    QLineEdit *txtIndMitt;
    QLineEdit *txtCapMitt;
    QLineEdit *txtLocMitt;
    QLineEdit *txtProvMitt;
    QLineEdit *txtPivaMitt;
    // "Anagrafica Destinatario :"
    QGroupBox *fraDestinatario;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtPivaDest;
    QPushButton *cmdCercaDest;
    QPushButton *cmdSalvaAnagraf;
    // "Dati ritiro :"
    QGroupBox *fraBollettazione;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    QLineEdit *txtLineaReg;
    AdvancedBar *barLineaReg;
    QLineEdit *txtLineaCli;
    AdvancedBar *barLineaCli;
    QLineEdit *txtLineaVett;
    AdvancedBar *BarLineaVett;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtRifMitt;
    CampoData *txtDataRifMitt;
    QComboBox *cmbPorto;
    QLineEdit *txtColli;
    QLineEdit *txtPesoKg;
    QLineEdit *txtVolume;
    QLineEdit *txtPallett;
    QLineEdit *txtCapiApp;
    QLineEdit *txtCapiDist;
    QLineEdit *txtCodTar;
    AdvancedBar *barCodTar;
    QLineEdit *txtPaia;
    CampoData *txtDataArrivoSede;
    QLineEdit *txtCosto;
    QPlainTextEdit *txtNote;
    QLineEdit *txtSer1;
    AdvancedBar *barServ1;
    QLineEdit *txtValServ1;
    QLineEdit *txtValMerce;
    // Commands and status bar.
    QPushButton *cmdRicercaSped;
    QPushButton *cmdEsegui;
    QPushButton *cmdResetta;
    QPushButton *cmdEsci;
    QStatusBar *StatusBar;
};

} // namespace spedizioni
