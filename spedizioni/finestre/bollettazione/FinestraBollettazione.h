#pragma once

#include "ContestoLibreria.h"
#include "db/Recordset.h"
#include "ldv/ModelloBollettazione.h"
#include "ldv/StatoMaschera.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <span>

class Libreria;
class Pellinor;
class TabellaLavoro;

namespace spedizioni {

class TabellaPostazioneLdv;

// What the note-entry window (frmBollCarichi) and the pickup window (frmRitiri)
// share: the controls both have, under the same names, the rules of
// ModelloBollettazione applied to them (field checks, lookups, the client, the
// consignee, the working date), the screen update over the window's own table
// of modes. `Finestra` is the window, which declares its areas and fields
// (riquadri, campi), its values (ValoriSchermo), what an accepted client shows on
// it (MostraCliente), the offer of what waits in its work table when it closes
// (AllaChiusura) and its signal Uscita; it says with three constants where it differs: whether
// a zone that does not exist also empties the carrier (SvuotaVettore), whether
// an empty tariff code is captioned as the normal tariff (DidascaliaTariffa),
// and whether the locality lookup lists every locality (TutteLeLocalita).
template<class Finestra, class Valori>
class FinestraBollettazione : public QDialog, protected StatoBollettazione::SchermoStato
{
public:
    using Campo = CampiFinestra::Campo<Finestra, Valori>;

    // The workstation's work table the window stores into and prints from.
    QString NomeTabellaLavoro() const;

protected:
    // `stati`: the window's table of modes; `lavoro`: its work table.
    FinestraBollettazione(Libreria &libreria, std::span<const StatoBollettazione::Voce> stati, TabellaLavoro lavoro,
                          QWidget *parent);
    ~FinestraBollettazione() override;

    // Sizes in the legacy twips, 15 to a pixel.
    static constexpr int pixel(int twips) { return twips / 15; }

    // Creates the areas and fields in a column of the window and connects the
    // commands and the change reactions both windows have; the column, for
    // what the window adds below.
    QVBoxLayout &costruisci();
    // The opening's reads both windows make: goods natures, branch, the mode
    // waiting for a client, the work table, freight terms (the first chosen).
    void apriComune();
    // The closing is never refused: what waits in the work table is offered,
    // then Uscita.
    void closeEvent(QCloseEvent *e) override;

    // The screen update by the window's table.
    void AggiornaStatoMaschera();

    // --- commands
    void cmdCercaCliente_Click();
    void cmdCercaDest_Click();
    void cmdSalvaAnagraf_Click();
    void cmdData_Click();
    void cmdResetta_Click();
    void CaricaListaNatura();
    void aggiungiNaturaMerce();
    void mostraDataLavoro();
    void reject() override;

    // --- field checks
    Messaggi::Risposta mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);
    // Applies a check's decision to its field (and its caption bar); true when
    // the focus may leave.
    bool applica(QLineEdit *campo, const Controllo &controllo);
    bool applica(QLineEdit *campo, CampoBollettazione regola);
    // Runs a field's own check, for the mandatory-field check.
    bool controllaCampo(CampoBollettazione campo);
    bool txtCodiceCli_Validate();
    void txtCodiceCli_Change();
    // A client accepted (searched or typed): its code and what the window shows
    // of it, the code locked, the frames opened, the consignee next.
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
    // The first mandatory field missing runs its own check; true when none is.
    bool ControllaCampiObbligatori();

    // --- lookups (F12), with the window no longer in front; the answer fills
    // the field that opened it and its caption bar.
    enum Ricerca { RicercaLocalita = 1, RicercaVettore, RicercaSpesaAggiuntiva, RicercaTariffa, RicercaRegione };
    void GestioneRicerche(Ricerca tipo, QWidget &campo);
    void CercaTabelle_ValoreDiRitorno(const QStringList &valori);
    void PrezzaServizioAggiuntivo();
    void CalcolaVolume();
    void CaricaPorto();
    // A consignee of the register onto the screen, then the locality's rule.
    void RiempiDatiDestinatario(const Recordset &destinatario);
    // Which member of a locality's or a carrier's result fills which control.
    static const std::vector<CampiFinestra::Copia<Finestra, LettureBollettazione::Localita>> &datiLocalita();
    static const std::vector<CampiFinestra::Copia<Finestra, LettureBollettazione::Vettore>> &datiVettore();

    // --- the controls a mode switches
    QString testoCodiceCliente() const override;
    void impostaTestoCodiceCliente(const QString &testo) override;
    void abilitaRicercaSped(bool acceso) override;
    void abilitaEmetti(bool acceso) override;
    void abilitaCerca(bool acceso) override;
    void abilitaCambia(bool acceso) override;

    Libreria &m_libreria;
    ContestoLibreria &m_contesto;
    std::unique_ptr<TabellaPostazioneLdv> m_tabellaLavoro;
    ControlloCampi *m_controlli = nullptr;
    // The mode, the working date, the client and the results of the checks,
    // with the rules that use them.
    ModelloBollettazione m_modello;
    bool m_chiusa = false;

    // "Anagrafica Cliente :"
    QGroupBox *Frame1;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    // The consignee
    QGroupBox *fraDestinatario;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtPivaDest;
    QPushButton *cmdCercaDest;
    QPushButton *cmdSalvaAnagraf;
    // The data of the note or pickup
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
    QLineEdit *txtColli;
    QLineEdit *txtPesoKg;
    QLineEdit *txtVolume;
    QLineEdit *txtPallett;
    QLineEdit *txtCapiApp;
    QLineEdit *txtCapiDist;
    QLineEdit *txtPaia;
    QLineEdit *txtCodTar;
    AdvancedBar *barCodTar;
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
    // Commands
    QPushButton *cmdEsegui;
    QPushButton *cmdResetta;
    QPushButton *cmdRicercaSped;
    QPushButton *cmdEsci;

private:
    Finestra &finestra() { return static_cast<Finestra &>(*this); }
    const Finestra &finestra() const { return static_cast<const Finestra &>(*this); }

    std::span<const StatoBollettazione::Voce> m_stati;
    Ricerca m_tipoRicerca = RicercaLocalita;
    QPointer<QLineEdit> m_campoRicerca;
    QPointer<Pellinor> m_cercaTabelle;
};

} // namespace spedizioni
