#pragma once

#include "ContestoLibreria.h"
#include "ldv/ModelloBollettazione.h"
#include "ldv/NuovaLdv.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class Pellinor;
class Libreria;
class QStatusBar;
class QVBoxLayout;

namespace spedizioni {

class SalvataggioLdv;
class TabellaPostazioneLdv;

// "Bollettazione": the window in which a clerk enters consignment notes one after
// another: the client, the consignee, the note's data, and "&Emetti documento",
// which numbers, stores and prints the note. Opened modeless by
// cSpedizioni::MostraFrmBollettazione; announces its closing with Uscita.
//
// The window is split over several files by concern: its areas and fields,
// declared once (…Campi.cpp), commands (frmBollCarichi.cpp), screen states
// (…Stato.cpp), clearing (…Reset.cpp), field checks (…Controlli.cpp), lookups
// (…Ricerche.cpp), loading a saved note (…Carica.cpp), issuing a note
// (…Emetti.cpp), reprint and waiting notes (…Ristampa.cpp).
class frmBollCarichi : public QDialog, private StatoBollettazione::SchermoStato
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmBollCarichi, NuovaLdv>;

    // Builds the window; reads nothing.
    explicit frmBollCarichi(Libreria &libreria, QWidget *parent = nullptr);
    ~frmBollCarichi() override;

    // The opening's reads, run by the opener before the window shows, so that
    // a failure reaches the member that opened it: the goods natures, the
    // branch, the workstation's work table, the freight terms, and the notes
    // left waiting there.
    void apri();

    // Clears the screen for the next note (run by the screen update only).
    void ResettaSchermo();

    // What the window is doing, for its caller and its tests.
    StatoBollettazione::Stato StatoMaschera() const { return m_modello.stato().statoMaschera; }
    bool SaltaControlli() const { return m_modello.stato().saltaControlli; }
    QString CodiceClienteCorrente() const { return m_modello.codiceClienteCorrente(); }
    int ModoStampa() const { return m_modello.modoStampa(); }
    QString CodiceFiliale() const { return m_modello.codiceFiliale(); }
    // The saved note on the screen (state VariazioneLdv): branch, number, year.
    QString FilialeLdvScelta() const { return m_modello.ldvInMano().filiale; }
    QString NumeroLdvScelta() const { return m_modello.ldvInMano().numero; }
    QString AnnoLdvScelta() const { return m_modello.ldvInMano().anno; }
    QString NomeTabellaLavoro() const;
    // Text of a panel of the status bar, 1 to 6.
    QString TestoPannello(int pannello) const;

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // --- areas and fields (frmBollCarichiCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmBollCarichi>> &riquadri();
    static const std::vector<Campo> &campi();
    // Which member of a locality's or a carrier's result fills which control.
    static const std::vector<CampiFinestra::Copia<frmBollCarichi, LettureBollettazione::Localita>> &datiLocalita();
    static const std::vector<CampiFinestra::Copia<frmBollCarichi, LettureBollettazione::Vettore>> &datiVettore();
    // The parcel labels a save gives (a new note's or a changed one's outcome).
    template<class Esito> static const std::vector<CampiFinestra::Copia<frmBollCarichi, Esito>> &datiSegnacolli();

    // --- commands (frmBollCarichi.cpp)
    void creaBarraStato(QVBoxLayout &colonna);
    void collegaComandi();
    void aggiornaOrologio();
    void cmdCercaCliente_Click();
    void cmdData_Click();
    void cmdCercaDest_Click();
    void cmdSalvaAnagraf_Click();
    void cmdResetta_Click();
    void cmdRicercaSped_Click();
    void CaricaListaNatura();
    void aggiungiNaturaMerce();
    // The working date of the model, shown in its label.
    void mostraDataLavoro();

    // --- screen states (frmBollCarichiStato.cpp)
    void AggiornaStatoMaschera();
    void resettaSchermo() override { ResettaSchermo(); }
    QString testoCodiceCliente() const override;
    void impostaTestoCodiceCliente(const QString &testo) override;
    void abilitaRiquadri(bool acceso) override;
    void abilitaRicercaSped(bool acceso) override;
    void abilitaEmetti(bool acceso) override;
    void abilitaCerca(bool acceso) override;
    void abilitaCambia(bool acceso) override;
    void fuocoSuInizio() override;

    // --- field checks (frmBollCarichiControlli.cpp)
    Messaggi::Risposta mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);
    // Applies a check's decision to its field (and the field's caption bar of the table);
    // true when the focus may leave.
    bool applica(QLineEdit *campo, const Controllo &controllo);
    bool applica(QLineEdit *campo, CampoBollettazione regola);
    // Runs a field's own check, for the mandatory-field check.
    bool controllaCampo(CampoBollettazione campo);
    bool txtCodiceCli_Validate();
    void txtCodiceCli_Change();
    void ConfermaCliente(const QString &codice, const QString &ragioneSociale);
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
    bool ControllaCampiObbligatori();
    void MostraModoStampa();

    // --- lookups (frmBollCarichiRicerche.cpp)
    // The lookups F12 opens, with the window no longer in front; the answer
    // fills the field that opened it and its caption bar.
    enum Ricerca { RicercaLocalita = 1, RicercaVettore, RicercaSpesaAggiuntiva, RicercaTariffa, RicercaRegione };
    void GestioneRicerche(Ricerca tipo, QWidget &campo);
    void CercaTabelle_ValoreDiRitorno(const QStringList &valori);
    void PrezzaServizioAggiuntivo();
    void CalcolaVolume();
    void CaricaPorto();
    bool CaricaLdvCliente(const QString &numero);

    // --- loading (frmBollCarichiCarica.cpp)
    void CaricaCampiLdv(const Recordset &nota);
    void RiempiDatiDestinatario(const Recordset &destinatario);

    // --- issuing (frmBollCarichiEmetti.cpp)
    void cmdEsegui_Click();
    void EmettiNuovaLdv();
    void EmettiVariazioneLdv();
    NuovaLdv ValoriSchermo() const;
    void SalvaVariazioneLdv();
    // Prints what the client's print mode asks for; true when everything went
    // out (the work table is then emptied), false when the rows wait there.
    bool StampaPerModo(bool ristampa);
    bool StampaLdv();
    void SvuotaTabellaPostazione();

    // --- reprint and waiting notes (frmBollCarichiRistampa.cpp)
    bool RistampaLdv();
    bool LdvDaStampare(bool nascondiPrima);

    Libreria &m_libreria;
    ContestoLibreria &m_contesto;
    std::unique_ptr<TabellaPostazioneLdv> m_tabellaLavoro;
    std::unique_ptr<SalvataggioLdv> m_salvataggio;
    ControlloCampi *m_controlli = nullptr;

    // The screen state, the working date, the client and the results of the
    // checks, with the rules that use them.
    ModelloBollettazione m_modello;
    // Lookups.
    Ricerca m_tipoRicerca = RicercaLocalita;
    QPointer<QLineEdit> m_campoRicerca;
    QPointer<Pellinor> m_cercaTabelle;
    bool m_chiusa = false;

    // Frame "Anagrafica Cliente :"
    QGroupBox *Frame1;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLineEdit *txtCarico;
    QLineEdit *txtDataCarico;
    // Frame "Destinatario :"
    QGroupBox *fraDestinatario;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtPivaDest;
    QPushButton *cmdCercaDest;
    QPushButton *cmdSalvaAnagraf;
    // Frame "Dati Bollettazione :"
    QGroupBox *fraBollettazione;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    QLineEdit *txtLineaReg;
    AdvancedBar *barLineaReg;
    QLineEdit *txtLineaCli;
    AdvancedBar *barLineaCli;
    QLineEdit *txtLineaVett;
    AdvancedBar *BarLineaVett;
    QLineEdit *txtRifMitt;
    CampoData *txtDataRifMitt;
    QComboBox *cmbPorto;
    QComboBox *cmbNaturaMerce;
    AdvancedBar *barSegnacolloDa;
    AdvancedBar *barSegnacolloAl;
    QCheckBox *chkPrintEtich;
    QLineEdit *txtColli;
    QLineEdit *txtPesoKg;
    QLineEdit *txtVolume;
    QLineEdit *txtPallett;
    QLineEdit *txtCapiApp;
    QLineEdit *txtCapiDist;
    QLineEdit *txtPaia;
    QLineEdit *txtContrassegno;
    QLineEdit *txtCodTar;
    AdvancedBar *barCodTar;
    CampoData *txtDataCons;
    QLineEdit *txtMittente;
    QLineEdit *txtIndMitt;
    QLineEdit *txtCapMitt;
    QLineEdit *txtLocMitt;
    QLineEdit *txtProvMitt;
    QLineEdit *txtPivaMitt;
    QLineEdit *txtCosto;
    QPlainTextEdit *txtNote;
    QLineEdit *txtSer1;
    AdvancedBar *barServ1;
    QLineEdit *txtValServ1;
    QLineEdit *txtValMerce;
    QLabel *lblPromemoria;
    // Commands and status bar.
    QPushButton *cmdEsegui;
    QPushButton *cmdResetta;
    QPushButton *cmdRicercaSped;
    QPushButton *cmdEsci;
    QStatusBar *StatusBar;
    QLabel *m_pannelli[6] = {};
};

} // namespace spedizioni
