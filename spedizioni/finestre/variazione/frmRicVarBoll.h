#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "IGiacenza.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"
#include "variazione/SchermoVariazione.h"

#include <QDialog>
#include <memory>

class Libreria;
class QTimer;
class QVBoxLayout;
class VerticalMenu;

namespace spedizioni {

class LettureBollettazione;

// "Ricerca Visualizzazione Spedizioni": one stored consignment note with nearly
// all its columns, the descriptions of its codes, its invoice and bordereau,
// changed and saved back. Opened modeless, after NumLdv, dataLdv and Filiale
// are set and apri() has read the note, by the note-search menu or by
// cSpedizioni::VariazioneLDV (ChiamataEsterna). Closing announces Chiusa (the
// menu then repeats its search) or, opened from outside, TheEnd.
//
// Split by concern: areas and fields declared once (…Campi.cpp), opening,
// loading and closing (frmRicVarBoll.cpp), field checks (…Controlli.cpp), the
// save and the side menu (…Comandi.cpp).
class frmRicVarBoll : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmRicVarBoll, SchermoVariazione>;

    // Builds the window; reads nothing.
    explicit frmRicVarBoll(Libreria &libreria, QWidget *parent = nullptr);
    ~frmRicVarBoll() override;

    QString CodiceCliente() const { return m_codiceCliente; }
    void setCodiceCliente(const QString &codice) { m_codiceCliente = codice; }
    QString NumLdv() const { return m_numLdv; }
    void setNumLdv(const QString &numero) { m_numLdv = numero; }
    // The note's date as dd/mm/yyyy.
    QString dataLdv() const { return m_dataLdv; }
    void setdataLdv(const QString &data) { m_dataLdv = data; }
    QString Filiale() const { return m_filiale; }
    void setFiliale(const QString &filiale) { m_filiale = filiale; }
    bool ChiamataEsterna() const { return m_chiamataEsterna; }
    void setChiamataEsterna(bool esterna) { m_chiamataEsterna = esterna; }

    // The opening's reads: the lists and the note of NumLdv, dataLdv and
    // Filiale; a note not found leaves the fields empty. Run by the opener
    // before the window shows, and again to show the note as stored now.
    void apri();

    // The tariff's description into `barra`; "Tariffa Normale" for no code.
    void RicavaDescrizioneTariffa(AdvancedBar *barra, const QString &codice);
    // The extra service's description into `barra`.
    void DescrizioneServizio(AdvancedBar *barra, const QString &codice);

    // Whether the blinking "STORICO" shows.
    bool storicoVisibile() const;

signals:
    // Closed, opened from the note-search menu.
    void Chiusa();
    // Closed, opened from another library.
    void TheEnd();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // --- areas and fields (frmRicVarBollCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmRicVarBoll>> &riquadri();
    static const std::vector<Campo> &campi();

    // --- opening, loading, closing (frmRicVarBoll.cpp)
    void creaMenuLaterale(QBoxLayout &riga);
    void collegaComandi();
    ChiaveLdv chiave() const;
    int annoDataLdv() const;
    void CaricaModalitaInvio(QComboBox *lista);
    void CaricaDatiLdv(Connessione &conn, const LettureBollettazione &letture, const Recordset &nota);
    // The descriptions of a tariff and an extra service, read on `conn`.
    void descriviTariffa(Connessione &conn, AdvancedBar *barra, const QString &codice);
    void descriviServizio(Connessione &conn, AdvancedBar *barra, const QString &codice);
    void AzzeraDatiBordero();
    void mostraStorico();

    // --- field checks (frmRicVarBollControlli.cpp)
    bool avvisoCampo(int indice);
    bool esclama(const QString &testo);
    bool txtConsegnaOra_Validate();
    bool txtDataLdv_Validate();
    bool txtDestinatario_Validate();
    bool txtLocalitaDest_Validate();
    bool txtLineaCli_Validate();
    bool cmbNaturaMerce_Validate();
    bool txtRifMitt_Validate();
    bool txtDataRifMitt_Validate();
    bool txtColli_Validate();
    bool txtPesoKg_Validate();
    bool txtMittente_Validate();
    bool txtPivaMitt_Validate();
    bool ControllaCampiObbligatori();
    void aggiungiNaturaMerce();

    // --- save and side menu (frmRicVarBollComandi.cpp)
    void cmdSalva_Click();
    void VerticalMenu_MenuItemClick(int gruppo, int voce);
    QString numeroMostrato() const;
    int annoMostrato() const;
    void Nolo();
    void RimessaGiro();
    void Storico();
    void Volume();
    void RistampaLdv();
    // "Giacenza": the held-goods library's new record on the note shown (Gia,
    // created by its identifier as IGiacenza).
    void ApriGiacenza();
    // The end of the held-goods window opened for the note (Gia's suFine): Gia
    // is released once its end has returned and the note is read again, so
    // that the held-goods reference and dates that library wrote show.
    void Gia_fine();

    Libreria &m_libreria;
    ContestoLibreria &m_contesto;
    ControlloCampi *m_controlli = nullptr;
    QString m_codiceCliente;
    QString m_numLdv;
    QString m_dataLdv;
    QString m_filiale;
    bool m_chiamataEsterna = false;
    bool m_chiusa = false;
    // The year the note was loaded with: the key of its save.
    int m_anno = 0;
    QTimer *tempoStor = nullptr;
    VerticalMenu *m_menu = nullptr;
    std::unique_ptr<IGiacenza> Gia;

    // Heading
    AdvancedBar *barfiliale;
    QLabel *lblAnno;
    QLabel *lblStor;
    // "Dati Intestazione :"
    QGroupBox *fraIntestazione;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QLineEdit *txtBorCor;
    QLineEdit *txtAnnoBorCor;
    CampoData *txtDataConsegna;
    QLineEdit *txtConsegnaOra;
    QLineEdit *txtStato;
    AdvancedBar *barNumLdv;
    CampoData *txtDataLdv;
    CampoData *txtConsegnato;
    QLineEdit *txtPren;
    // "Anagrafica Destinatario :"
    QGroupBox *fraDestinatario;
    QLineEdit *txtCodDest;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    // "Dati Ldv:"
    QGroupBox *fraLdv;
    AdvancedBar *barFatt;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    CampoData *txtDataArrivo;
    QLineEdit *txtLineaCli;
    AdvancedBar *barLineaCli;
    QLineEdit *txtLineaVett;
    AdvancedBar *BarLineaVett;
    QCheckBox *chkRifLin;
    QLineEdit *txtRiconsegna;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtSegnacollo1;
    QLineEdit *txtSegnacollo2;
    QCheckBox *chkNoFatt;
    QLineEdit *txtRifMitt;
    CampoData *txtDataRifMitt;
    QComboBox *cmbPorto;
    QCheckBox *chkRit;
    QLineEdit *txtColli;
    QLineEdit *txtPesoKg;
    QLineEdit *txtVolume;
    QLineEdit *txtPallett;
    QLineEdit *txtValMerce;
    QLineEdit *txtIncassoXConto;
    QLineEdit *txtContrassegno;
    QComboBox *cmbConsegna;
    QLineEdit *txtTagliando;
    QLineEdit *txtCodTar;
    AdvancedBar *barCodTar;
    QLineEdit *txtOperatore;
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
    QLineEdit *txtRifLinCor1;
    QLineEdit *txtRifLinCor2;
    QLineEdit *txtSer2;
    AdvancedBar *barSer2;
    QLineEdit *txtValSer2;
    QLineEdit *txtRifGiac1;
    QLineEdit *txtRifGiac2;
    QCheckBox *chkContrInviato;
    QLineEdit *txtDistVer;
    CampoData *txtDataDist;
    QComboBox *cmbInvContr;
    QCheckBox *chkAnticipoInv;
    QLineEdit *txtDistVer2;
    CampoData *txtDataDist2;
    QComboBox *cmbInvioAnt;
    QCheckBox *chkBordInv;
    QCheckBox *chkBordConf;
    QLineEdit *txtNumBor;
    CampoData *txtDataBor;
    // Commands
    QPushButton *cmdSalva;
    QPushButton *cmdEsci;
};

} // namespace spedizioni
