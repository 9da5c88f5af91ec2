#pragma once

#include "ui/FinestraFoglioViaggio.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class AdvancedBar;
class frmLdv;
class CampoData;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace carichi {

class LibreriaCarichi;
class ModificaFoglio;
class frmElencoVettori;

// "Foglio Viaggio": one saved travel sheet opened for editing inside one
// transaction on the library's editing connection (ModificaFoglio): its
// header, its carriers and lines, its movements. Every change is written at
// once inside the transaction; "&Salva" commits it (header edits included),
// reprints the sheet and closes; closing without saving rolls it back.
// A change that fails is shown at once and kills the transaction: later
// changes are refused until the sheet deletion begins a new one.
class frmVisFoglio : public FinestraFoglioViaggio
{
    Q_OBJECT
public:
    static inline const QString TestoComandoRifiutato = QStringLiteral(
        "Alcune operazioni di aggiornamento non andate a buon fine. Impossibile procedere con ulteriori variazioni.");
    static inline const QString TestoRisultatoRifiutato =
        QStringLiteral("Alcune operazioni precedenti di aggiornamento non andate a buon fine. Impossibile procedere "
                       "con ulteriori variazioni.");
    static inline const QString TestoNessunMovimento =
        QStringLiteral("Foglio Viaggio non trovato nel database, riformulare la ricerca");
    static inline const QString TestoEliminato = QStringLiteral("Foglio viaggio eliminato correttamente.");

    explicit frmVisFoglio(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmVisFoglio() override;

    bool DisabilitaCmdElimina() const { return m_disabilitaElimina; }
    void setDisabilitaCmdElimina(bool disabilita) { m_disabilitaElimina = disabilita; }

    // The loading, run by the opener before it shows the window: the editing
    // connection and its transaction, the header, the branch, the carriers and
    // the movements.
    void apri();

    // The library's editor opened on the sheet `idFoglio` and shown modeless;
    // one already open is brought to the front as it is. `nuova` tells whether
    // it was opened now; `disabilitaElimina` opens it with the sheet's deletion off.
    static frmVisFoglio *mostra(LibreriaCarichi &libreria, const QString &idFoglio, bool *nuova = nullptr,
                                bool disabilitaElimina = false);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    enum class SceltaVettore { Aggiungi, Modifica };

    ModificaFoglio &modifica() const;
    qint64 chiave() const;
    void caricaTestata();
    void caricaVettori();
    void caricaMovimenti();
    void abilitaSalva();
    void testataCambiata();
    void ristampa();
    void chiudiTransazione();

    void cmdSalva_Click();
    void cmdStampa_Click();
    void cmdElimina_Click();

    void cmdAggiungiVett_Click();
    void cmdModificaVett_Click();
    void cmdEliminaVett_Click();
    void apriElencoVettori(const QVariant &preset);
    void frmElencoVettori_Uscita(const QVariant &valore);

    void ListView_Click(QTreeWidgetItem *riga);
    void cmdInserisciSped_Click();
    void cmdVisualizzaSped_Click();
    void frmLdv_Uscita(const QVariant &valori);
    void cmdEliminaSped_Click();
    void abilitaSpedizione(bool abilita);

    LibreriaCarichi &m_libreria;
    bool m_disabilitaElimina = false;
    bool m_chiusa = false;

    QString m_filiale;
    SceltaVettore m_sceltaVettore = SceltaVettore::Modifica;
    int m_numeroVettori = 0;
    int m_vettoreSelezionato = -1;
    int m_spedizioneSelezionata = -1;
    bool m_testataCambiata = false;
    QPointer<frmElencoVettori> m_elencoVettori;
    // The movement window and the movement it was opened on (number, and date
    // as the list shows it).
    QPointer<frmLdv> m_movimento;
    QString m_numeroMovimento;
    QString m_dataMovimento;

    AdvancedBar *barFoglioV;
    AdvancedBar *barDataBorde;
    CampoData *txtDataImbarco;
    QLineEdit *txtImbarco;
    CampoData *txtDataSbarco;
    QLineEdit *txtSbarco;
    QLineEdit *txtImporto;
    QLineEdit *txtAutista;
    QLineEdit *txtTarga;
    QLineEdit *txtCassaMobile;
    QLineEdit *txtCentroScarico;
    QLineEdit *txtTargaRimorchio;

    QTreeWidget *listaVettori;
    QPushButton *cmdAggiungiVett;
    QPushButton *cmdModificaVett;
    QPushButton *cmdEliminaVett;

    QTreeWidget *ListView;
    QPushButton *cmdInserisciSped;
    QPushButton *cmdVisualizzaSped;
    QPushButton *cmdEliminaSped;

    QPushButton *cmdSalva;
    QPushButton *cmdStampa;
    QPushButton *cmdElimina;
    QPushButton *cmdEsci;
};

} // namespace carichi
