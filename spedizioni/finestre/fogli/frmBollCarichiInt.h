#pragma once

#include "ContestoLibreria.h"
#include "fogli/MovimentiFoglio.h"
#include "fogli/StatoCarichiInteri.h"
#include "ldv/ModelloBollettazione.h"
#include "ui/CampiFinestra.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class Libreria;
class Pellinor;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace spedizioni {

class cSalvaInDatabase;

// "Bollettazione Carichi Interi": the window in which a clerk builds a travel
// sheet out of full loads. Client by client, each load typed on the screen is
// stored as a movement of the workstation's work table under a provisional
// number and listed; a listed movement is loaded back to be changed or
// deleted; "&Stampa Foglio Viaggio" asks the sheet's header (frmDatiFoglioViaggio),
// saves the sheet with its real numbers (cSalvaInDatabase), retried on a timer
// while the server is busy, and prints it. Movements left by an abnormal end
// are listed again at the next opening, unless the sheet they belong to was
// saved. Opened modeless by cSpedizioni::MostraFrmBollettazioneInteri;
// announces its closing with Uscita. The field rules and reads are the note
// window's (ModelloBollettazione); the screen states are StatoCarichiInteri's.
class frmBollCarichiInt : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmBollCarichiInt, MovimentoFoglio>;
    static inline const QString Titolo = QStringLiteral("Bollettazione Carichi Interi");
    static inline const QString TitoloApplicazione = QStringLiteral("Spedizioni");

    // Builds the window; reads nothing.
    explicit frmBollCarichiInt(Libreria &libreria, QWidget *parent = nullptr);
    ~frmBollCarichiInt() override;

    // The opening's reads, run by the opener before the window shows: goods
    // natures, branch, the work table, freight terms, the movements left there.
    void apri();

    // Clears the screen (run by the state update).
    void ResettaSchermo();

    // The state the next update applies, and whether the field checks are suspended.
    int StatoMaschera() const { return m_stato; }
    bool SaltaControlli() const { return m_regole.stato().saltaControlli; }
    // Movements stored (or resumed) and not saved as a sheet: leaving asks first.
    bool MovimentiDaStampare() const { return m_statoFoglio == StatoFoglio::DaStampare; }
    QString NomeTabellaMovimenti() const { return m_movimenti.tabella().nome(); }
    // The wait before a failed sheet save is tried again (5 seconds).
    void setAttesaRitento(int millisecondi);
    bool RitentoInAttesa() const;

signals:
    void Uscita();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    // Whether the movements on the list have been saved as a sheet.
    enum class StatoFoglio { Vuoto, DaStampare, Salvato };

    // --- areas and fields (frmBollCarichiIntCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmBollCarichiInt>> &riquadri();
    static const std::vector<Campo> &campi();
    void costruisci();

    // --- states and clearing
    void ImpostaStatoSchermo();
    void mostraDataLavoro();

    // --- client, consignee, working date
    void cmdCercaCliente_Click();
    void cmdData_Click();
    void cmdCercaDest_Click();
    void cmdSalvaAnagraf_Click();
    void clienteAccettato(const QString &codice, const QString &ragioneSociale);

    // --- field checks (frmBollCarichiIntControlli.cpp)
    void mostra(const Avviso &avviso, const QString &titolo = {});
    bool applica(QLineEdit *campo, const Controllo &controllo);
    bool applica(QLineEdit *campo, CampoBollettazione regola);
    bool controllaCampo(CampoBollettazione campo);
    bool txtCodiceCli_Validate();
    bool txtLocalitaDest_Validate();
    void txtLineaCli_Change();
    bool txtLineaCli_Validate();
    bool txtDataCons_Validate();
    bool txtMittente_Validate();
    bool cmbNaturaMerce_Validate();
    void txtDestinatario_Change();
    bool ControlloCampiObbligatori();
    void aggiungiNaturaMerce();
    void CaricaPorto();

    // --- lookups (F12)
    enum Ricerca { RicercaLocalita = 1, RicercaSpesaAggiuntiva = 3 };
    void GestioneRicerche(Ricerca tipo, QWidget &campo);
    void CercaTabelle_ValoreDiRitorno(const QStringList &valori);
    void RiempiDestinatario(const Recordset &destinatario);

    // --- movements (frmBollCarichiIntMovimenti.cpp)
    MovimentoFoglio ValoriSchermo() const;
    void cmdSalvaBolle_Click();
    void SalvaMovimento();
    void SalvaModificheMovimento();
    void cmdEliminaSpedizioni_Click();
    void cmdRicercaSped_Click();
    void ListaFoglio_Click(QTreeWidgetItem *riga);
    void CaricaMovimento(const Recordset &movimento);
    void aggiungiRiga(const MovimentiFoglio::Riga &riga);
    static void scriviRiga(QTreeWidgetItem &voce, const MovimentiFoglio::Riga &riga);

    // --- the sheet (frmBollCarichiIntFoglio.cpp)
    void cmdEsegui_Click();
    void SalvaFoglio();
    void objAggiornaDB_EsecuzioneCompleta(qint64 lngIdBorderau);
    void objAggiornaDB_Errore(double numero, const QString &descrizione);
    void timer_Timer();
    void StampaFoglioNuovo(qint64 idBorderau);
    void eliminaTabelleTestata();

    Libreria &m_libreria;
    ContestoLibreria &m_contesto;
    ModelloBollettazione m_regole;
    MovimentiFoglio m_movimenti;
    ControlloCampi *m_controlli = nullptr;
    int m_stato = StatoCarichiInteri::Apertura;
    StatoFoglio m_statoFoglio = StatoFoglio::Vuoto;
    // The movement on the screen (loaded from the list).
    qint64 m_numeroMovimento = 0;
    int m_annoMovimento = 0;
    QTreeWidgetItem *m_rigaLista = nullptr;  // the row last clicked
    QString m_codiceCliente;
    int m_tentativi = 0;
    QTimer *timer = nullptr;
    bool m_esciDopoSalvataggio = false;
    bool m_chiusa = false;
    Ricerca m_tipoRicerca = RicercaLocalita;
    QPointer<QLineEdit> m_campoRicerca;
    QPointer<Pellinor> m_cercaTabelle;

    // "Cliente :"
    QGroupBox *fraCliente;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    // "Destinatario :"
    QGroupBox *fraDestinatario;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtLineaCli;
    AdvancedBar *barLineaCli;
    QPushButton *cmdCercaDest;
    QPushButton *cmdSalvaAnagraf;
    // "Dati Bollettazione :"
    QGroupBox *fraBollettazione;
    QLineEdit *txtMittente;
    QLineEdit *txtIndMitt;
    QLineEdit *txtCapMitt;
    QLineEdit *txtLocMitt;
    QLineEdit *txtProvMitt;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtRifMitt;
    CampoData *txtDataRifMitt;
    QComboBox *cmbPorto;
    QLineEdit *txtColli;
    QLineEdit *txtPesoKg;
    QLineEdit *txtPallett;
    CampoData *txtDataCons;
    QPlainTextEdit *txtNote;
    QLineEdit *txtSer1;
    AdvancedBar *barServ1;
    QLineEdit *txtValServ1;
    QLineEdit *txtKm;
    QLineEdit *txtDocComm;
    // The list and the commands
    QTreeWidget *ListaFoglio;
    QPushButton *cmdEliminaSpedizioni;
    QPushButton *cmdRicercaSped;
    QPushButton *cmdSalvaBolle;
    QPushButton *cmdEsegui;
    QPushButton *cmdEsci;
};

} // namespace spedizioni
