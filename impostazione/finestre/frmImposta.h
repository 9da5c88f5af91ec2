#pragma once

#include "ImpostazioneDitta.h"

#include <QWidget>

class ControlloCampi;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace impostazione {

// The settings program's one window, a wizard of four pages: the server
// (page 0), the company (1), the travel-sheet heading and logo (2), the
// invoice options and logo (3), with Back, Cancel, Next and Save under them.
// Its rules are those of ImpostazioneDitta; the window copies its boxes into
// the values before each action and back after it.
class frmImposta : public QWidget
{
    Q_OBJECT
public:
    static QString titolo() { return QStringLiteral("Impostazione Programma"); }

    // `cartella`: the data folder (imp, creation scripts, logos).
    explicit frmImposta(const QString &cartella, QWidget *parent = nullptr);

    // The opening's reads: the server of the data source, the company in use.
    void apri();

    ImpostazioneDitta &imposta() { return m_imposta; }

private:
    void costruisciPagine();
    void cambiaPagina();
    void cmdAvanti_Click();
    void cmdIndietro_Click();
    void cmdModificaDSN_Click();
    void cmdCerca_Click();
    void cerca_ValoreDiRitorno(const QStringList &riga);
    void cmdNuovaDitta_Click();
    void cmdInsLogo_Click(bool foglio);
    void txtNumCopie_Change(const QString &testo);
    bool controllaServer();
    bool controllaPassword();
    bool controllaPartitaIva();

    void leggi();
    void mostra();
    void mostraLoghi();

    ImpostazioneDitta m_imposta;
    ControlloCampi *m_controlli = nullptr;

    QTabWidget *SSTab = nullptr;
    QLabel *lblDSN = nullptr;
    QLineEdit *txtServer = nullptr;    // txtDati_0
    QLineEdit *txtPassword = nullptr;  // txtDati_2
    QLineEdit *txtSocieta[5] = {};
    QCheckBox *chkSocieta = nullptr;
    QPushButton *cmdNuovaDitta = nullptr;
    QPushButton *cmdCerca = nullptr;
    QLineEdit *txtRiga[4] = {};
    QLabel *imgLogoFoglio = nullptr;
    QPushButton *cmdInsLogo1 = nullptr;
    QLineEdit *txtNumCopie = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QLineEdit *txtIntestaCampoLibero = nullptr;
    QLineEdit *txtDescriviCampoLibero = nullptr;
    QRadioButton *optLogo[2] = {};
    QLabel *imgLogoFatt = nullptr;
    QPushButton *cmdInsLogo2 = nullptr;
    QPushButton *cmdIndietro = nullptr;
    QPushButton *cmdAnnulla = nullptr;
    QPushButton *cmdAvanti = nullptr;
    QPushButton *cmdModificaDSN = nullptr;
};

} // namespace impostazione
