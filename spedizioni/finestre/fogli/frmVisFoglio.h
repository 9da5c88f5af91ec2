#pragma once

#include "ContestoLibreria.h"
#include "db/FonteConnessioni.h"
#include "ui/FinestraFoglioViaggio.h"

#include <QPointer>

class AdvancedBar;
class CampoData;
class Libreria;
class ModelloRecordset;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class frmLdv;

namespace spedizioni {

// "Foglio Viaggio": one saved travel sheet, read-only: its header, its
// carriers and lines in order, its movements. From it a movement opens in the
// movement view, the sheet prints again (code 4) or is deleted with its
// movements, carriers and links in one transaction. Opened by the
// travel-sheet search with IdFoglio set; announces its closing with Uscita.
class frmVisFoglio : public FinestraFoglioViaggio
{
    Q_OBJECT
public:
    // Builds the window; reads nothing.
    explicit frmVisFoglio(Libreria &libreria, QWidget *parent = nullptr);
    ~frmVisFoglio() override;

    // The opening's reads (header, carriers, movements of IdFoglio), run by the
    // opener before it shows.
    void apri();

    // Fills the movement list; says so when the sheet has none.
    void VisualizzaMovimenti();

    static inline const QString Titolo = QStringLiteral("Spedizioni");
    static inline const QString TitoloBorderau = QStringLiteral("Gestione Borderau");
    static inline const QString TestoNonTrovato =
        QStringLiteral("Foglio Viaggio non trovato nel database, riformulare la ricerca");
    static inline const QString TestoEliminato = QStringLiteral("Foglio viaggio eliminato correttamente.");

private:
    qint64 chiave() const;
    void caricaTestata();
    void cmdVisualizzaSped_Click();
    void StampaFoglio();
    void cmdElimina_Click();

    ContestoLibreria &m_contesto;
    ConnessioneTenuta m_conn;
    int m_posizione = -1;
    QPointer<frmLdv> m_vista;

    AdvancedBar *barFoglioV;
    AdvancedBar *barDataBorde;
    CampoData *txtDataImbarco;
    QLineEdit *txtImbarco;
    CampoData *txtDataSbarco;
    QLineEdit *txtSbarco;
    QLineEdit *txtImporto;
    QLineEdit *txtAutista;
    QLineEdit *txtTarga;
    QLineEdit *txtTargaRimorchio;
    QLineEdit *txtCassaMobile;
    QLineEdit *txtCentroScarico;
    QTableView *grigliaDati;
    ModelloRecordset *m_vettori;
    QTreeWidget *ListView;
    QPushButton *cmdVisualizzaSped;
    QPushButton *cmdStampa;
    QPushButton *cmdElimina;
    QPushButton *cmdEsci;
};

} // namespace spedizioni
