#pragma once

#include "ContestoLibreria.h"
#include "Decimale.h"
#include "db/FonteConnessioni.h"
#include "ui/FinestraConUscita.h"

#include <QDate>
#include <QPointer>
#include <memory>

class AdvancedBar;
class ControlloCampi;
class Libreria;
class Pellinor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class frmLdv;

namespace spedizioni {

// "Foglio Viaggio": prints a travel sheet again. The clerk chooses a client,
// finds one of the client's sheets of the working year by its number (or picks
// it from the client's older travel-sheet bordereaux), sees every movement it
// carries with their count and weight, opens one in the movement view and
// reprints the sheet (code 4), which brings the window back to its start.
// Writes nothing. Opened modeless by cSpedizioni::RistampaFoglioViaggio;
// announces its closing with Uscita.
class frmBorderaux : public FinestraConUscita
{
    Q_OBJECT
public:
    // The screen's layouts: start (1, 1), client chosen (2, 2), sheet shown (2, 8).
    enum Modo { Inserimento = 1, Ricerca = 2 };
    enum Stato { Iniziale = 1, ClienteScelto = 2, FoglioMostrato = 8 };

    // Builds the window; reads nothing.
    explicit frmBorderaux(Libreria &libreria, QWidget *parent = nullptr);
    ~frmBorderaux() override;

    // The opening's reads (the last sheet), run by the opener before it shows.
    void apri();

    Modo modo() const { return m_modo; }
    Stato stato() const { return m_stato; }
    QString codiceCliente() const { return m_codiceCliente; }
    QDate dataLavoro() const { return m_dataLavoro; }
    // The key (IdBorderau) of the sheet shown, which the reprint prints.
    QString chiaveFoglio() const { return m_chiaveFoglio; }

    // Shows the sheet of that number and date (dd/mm/yyyy): every movement it
    // carries, whatever its client.
    void VisualizzaBorderau(const QString &strNumBord, const QString &strDataBord);

    static inline const QString Titolo = QStringLiteral("Spedizioni");
    static inline const QString TitoloBorderau = QStringLiteral("Gestione Borderau");
    static inline const QString TestoClienteErrato = QStringLiteral("Codice cliente assente o errato");
    static inline const QString TestoClienteInesistente = QStringLiteral("Codice Cliente Inesistente");
    static inline const QString TestoNonTrovato = QStringLiteral(
        "Spedizione già partita precedentemente o non trovata nel database, riformulare la ricerca");

protected:
    // Esc closes the window as its close box does.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void ImpostaStato(Modo modo, Stato stato);
    void PulisciSchermo();
    void MostraUltimoFoglio();
    void SvuotaLista();
    void MostraTotali();
    void ControllaCliente();
    void cmdCercaCliente_Click();
    void cmdData_Click();
    bool txtRiferimento_Validate();
    void CercaFoglioViaggio();
    void ApriRicerca();
    void Cerca_ValoreDiRitorno(const QStringList &valori);
    void cmdVisualizzaSped_Click();
    void RistampaFoglio();

    ContestoLibreria &m_contesto;
    ConnessioneTenuta m_conn;
    Modo m_modo = Inserimento;
    Stato m_stato = Iniziale;
    QString m_codiceCliente;
    int m_rigaSelezionata = -1;
    qint16 m_conteggio = 0;
    Decimale m_peso;
    QString m_chiaveFoglio;
    QDate m_dataLavoro;
    std::unique_ptr<Pellinor> m_cerca;
    QPointer<frmLdv> m_vista;
    ControlloCampi *m_controlli;

    QLineEdit *txtCodiceCli;
    QPushButton *cmdCercaCliente;
    AdvancedBar *barCliente;
    QLineEdit *txtCodice;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    QLabel *lblRiferimento;
    QLineEdit *txtRiferimento;
    QLabel *lblF12;
    QPushButton *cmdAggiungi;
    QGroupBox *fraBorderau;
    AdvancedBar *advbarBorderau;
    AdvancedBar *advbarDataBorde;
    QTreeWidget *ListView;
    QPushButton *cmdVisualizzaSped;
    QPushButton *cmdRicercaBorde;
    QPushButton *cmdStampa;
    QPushButton *cmdEsci;
    QStatusBar *StatusBar;
    QLabel *pnlModo;
    QLabel *pnlPeso;
    QLabel *pnlSpedizioni;
};

} // namespace spedizioni
