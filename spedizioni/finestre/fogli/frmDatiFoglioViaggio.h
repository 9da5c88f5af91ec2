#pragma once

#include "ContestoLibreria.h"
#include "fogli/SalvataggioFoglio.h"

#include <QDialog>

class AdvancedBar;
class CTextBoxNum;
class CampoData;
class ControlloCampi;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace spedizioni {

// "Richiesta Parametri Foglio Viaggio": the header of a travel sheet and its
// carriers in order, written to the workstation's header and carriers work
// tables (made or emptied at opening, the header under a provisional number).
// "&Salva" numbers the movements, checks that a carrier holds position 1 and
// writes the header, then closes with OperazioneEseguita true; the close box
// leaves it false. Shown modally by the full-load entry window.
class frmDatiFoglioViaggio : public QDialog
{
    Q_OBJECT
public:
    static inline const QString Titolo = QStringLiteral("Gestione Foglio Viaggio");
    static inline const QString TestoData = QStringLiteral("controllare l'inserimento della data");
    static inline const QString TestoPrimoVettore =
        QStringLiteral("Indicare il vettore in prima posizione prima di salvare il foglio viaggio.");

    explicit frmDatiFoglioViaggio(const ContestoLibreria &contesto, QWidget *parent = nullptr);

    QString NomeTabBorderau() const { return m_tabelle.testata.nome(); }
    QString NomeTabVetLinee() const { return m_tabelle.vettori.nome(); }
    bool OperazioneEseguita() const { return m_eseguita; }
    qint64 NumeroFoglioProvvisorio() const { return m_numero; }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Apri();
    void cmdCambia_Click();
    void cmdAggiungi_Click();
    void cmdElimina_Click();
    void cmdSalva_Click();
    void CercaCentroScarico();
    // F12 in a plate field: the vehicle register's lookup, the plate chosen replacing the field's.
    void CercaMezzo(QLineEdit *targa);
    // A carrier or a line chosen for the current row.
    void scelta(QComboBox *lista);
    void caricaVettori(int riga);
    int posizioneCorrente() const;
    void abilitaListe(bool abilita);
    bool dataValida(CampoData *campo);

    const ContestoLibreria &m_contesto;
    SalvataggioFoglio::Tabelle m_tabelle;
    qint64 m_numero = 0;
    bool m_eseguita = false;
    bool m_aperto = false;
    ControlloCampi *m_controlli;

    QLabel *lblDataLav;
    QPushButton *cmdCambia;
    QLineEdit *txtTarga;
    QLineEdit *txtTargaRimorchio;
    QLineEdit *txtCassaMobile;
    QLineEdit *txtCentroScarico;
    AdvancedBar *barScarico;
    QLineEdit *txtAutista;
    QLineEdit *txtImporto;
    CTextBoxNum *m_importo;
    CampoData *txtDataImbarco;
    QLineEdit *txtImbarco;
    CampoData *txtDataSbarco;
    QLineEdit *txtSbarco;
    QPushButton *cmdSalva;
    QTableWidget *grigliaDati;
    QComboBox *dtaVettore;
    QComboBox *dtaLinea;
    QPushButton *cmdAggiungi;
    QPushButton *cmdElimina;
};

} // namespace spedizioni
