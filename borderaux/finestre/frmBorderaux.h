#pragma once

#include "ElencoBorderau.h"
#include "ModificaBorderau.h"
#include "RicercheBorderau.h"
#include "RiprovaSalvataggio.h"
#include "SalvataggioBorderau.h"
#include "StatoBorderau.h"
#include "TestataDialogo.h"

#include "ContestoLibreria.h"
#include "Decimale.h"
#include "db/Connessione.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

class QLabel;
class QStatusBar;
class QTreeWidget;
class Pellinor;

namespace borderaux {

class LibreriaBordero;
class frmLdv;

// What the clerk types in the editor.
struct ValoriEditor {
    QString codice;
    QString riferimento;
    QString numero;
    QString anno;
};

// "Inserimento Borderau": the bordereau editor. The clerk names a client,
// gathers the client's free notes into the workstation's work list (by
// sender's reference, note number or lookup) and issues the bordereau: the
// header dialog, then the save, which numbers it and marks its notes. A list
// left behind by a run that did not close the editor is resumed. The controls
// follow the state table of the mode and sub-state (aspettoEditor). Opened
// modeless by cBordero; its end is Uscita. The close box does not close it.
class frmBorderaux : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmBorderaux, ValoriEditor>;

    // Builds the window; reads nothing. The change editor starts on the
    // bordereau search and never resumes a list.
    enum class Avvio { Nuovo, Modifica };
    explicit frmBorderaux(LibreriaBordero &libreria, Avvio avvio = Avvio::Nuovo, QWidget *parent = nullptr);
    ~frmBorderaux() override;

    // The opening: the library connection, the working date, the work list
    // made or resumed, the state.
    void apri();

    // The lookup's choice: element 0 the sender's reference, 1 its date.
    void Cerca_ValoreDiRitorno(const QStringList &valori);
    // Sets the mode and sub-state and applies the state table.
    void ImpostaStato(Modo modo, int sottostato);
    Modo modo() const;
    int sottostato() const;

    // Shows the saved bordereau with that number and date (dd/mm/yyyy).
    void VisualizzaBorderau(const QString &numero, const QString &data);

    // Closes the editor as cmdEsci does, without asking.
    void Chiudi();

    // How long the save waits between its tries.
    void impostaIntervalloTentativi(int millisecondi);

    static inline const QString TitoloBorderau = QStringLiteral("Gestione Borderau");
    static inline const QString TitoloBordero = QStringLiteral("Gestione Borderò");
    static inline const QString TitoloSuite = QStringLiteral("KolvoPc");

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    static const std::vector<CampiFinestra::Riquadro<frmBorderaux>> &riquadri();
    static const std::vector<Campo> &campi();

    Connessione &connessione();
    Messaggi::Risposta avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo,
                              Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);

    // --- screen
    void PulisciMaschera();
    void AggiornaTotali();
    void MostraUltimoBorderau();
    bool RipristinaElenco();
    void aggiungiAllaLista(Recordset &righe);
    std::vector<NotaBorderau> noteDellaLista() const;

    // --- client and searches
    void txtCodice_Change();
    bool txtCodice_Validate();
    void cmdCercaCliente_Click();
    bool txtNumLdv_Validate();
    void cmdAggiungi_Click();
    void CercaSpedizione();
    void ApriRicerca(const std::optional<RicercheBorderau::Selezione> &selezione = std::nullopt);
    void MostraSpedizioni(const QString &chiave, const QDate &data, Recordset *righe);
    void AggiungiSpedizioni(const QString &chiave, const QDate &data, ElencoBorderau::Ricerca ricerca, Recordset *righe);

    // --- commands
    void ListView_Click();
    void cmdVisualizzaSped_Click();
    void cmdEliminaSpedizioni_Click();
    void cmdRicercaBorde_Click();
    void CercaBorderau();
    void cmdElimina_Click();
    // Deletes the shown bordereau and empties the editor (mode 2, sub-state 6).
    void EliminaBorderau();
    QDate dataLavoro() const;
    void cmdSalvaBorde_Click();
    void esitoSalvataggio(RiprovaSalvataggio::Esito esito, const QString &messaggio);
    void cmdStampa_Click();
    // Prints the saved bordereau `id`; a failure is shown, false.
    bool StampaBorderau(qint64 id);
    void cmdData_Click();
    void cmdEsci_Click();

    LibreriaBordero &m_libreria;
    Avvio m_avvio;
    ContestoLibreria &m_contesto;
    ElencoBorderau m_elenco;
    std::unique_ptr<Connessione> m_conn;
    std::unique_ptr<SalvataggioBorderau> m_salvataggio;
    RiprovaSalvataggio *m_riprova = nullptr;
    ControlloCampi *m_controlli = nullptr;
    QPointer<Pellinor> m_cerca;
    QPointer<frmLdv> m_vista;  // the note view, loaded again at each request
    qint64 m_cliente = 0;
    qint16 m_conteggio = 0;
    Decimale m_peso;
    qint64 m_idCorrente = 0;
    TestataBorderau m_testata;
    std::vector<NotaBorderau> m_noteSalvate;
    std::optional<BorderauSalvato> m_salvato;
    std::optional<BorderauMostrato> m_mostrato;  // the saved bordereau shown
    std::vector<NotaBorderau> m_aggiunte;        // notes added to it since it was shown
    bool m_notaPartita = false;
    bool m_chiusuraAmmessa = false;
    bool m_chiusa = false;
    bool m_daProgramma = false;  // a change of the client box made by the editor itself

    QLineEdit *txtCodice;
    QPushButton *cmdCercaCliente;
    AdvancedBar *barCliente;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLabel *Label2;
    QLineEdit *txtRiferimento;
    QLabel *Label3;
    QLineEdit *txtNumLdv;
    QLabel *lblAnno;
    QLineEdit *txtAnno;
    QPushButton *cmdAggiungi;
    QGroupBox *fraBorderau;
    AdvancedBar *advbarBorderau;
    AdvancedBar *advbarDataBorde;
    QGroupBox *fraLista;
    QPushButton *cmdVisualizzaSped;
    QPushButton *cmdEliminaSpedizioni;
    QLabel *Label4;
    QPushButton *cmdSalvaBorde;
    QPushButton *cmdRicercaBorde;
    QPushButton *cmdStampa;
    QPushButton *cmdElimina;
    QPushButton *cmdEsci;
    QTreeWidget *ListView;
    QStatusBar *StatusBar;
    QLabel *pannelli[3];
};

} // namespace borderaux
