#pragma once

#include "FinestraAnagrafica.h"

class Libreria;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace anagrafica {

// "Stampa anagrafica ...": the list of the clients, suppliers or consignees
// (all, one by code, or those of one province) as the report rptAnagrafici,
// previewed or printed on the printer in the box through the print service.
// F12 searches the code (party search) and the province (capitals lookup);
// leaving either box checks it unless it was just filled by its search. The
// dialog hides while the report runs; after a print it closes.
class frmPrintAnagrafica : public FinestraAnagrafica
{
    Q_OBJECT
public:
    explicit frmPrintAnagrafica(Libreria &libreria, QWidget *parent = nullptr);
    ~frmPrintAnagrafica() override;

    // The register listed: 1 clients, 2 suppliers, 3 consignees; sets the
    // captions of the kind and selects "Tutti".
    void setClientiFornitoriDestinatari(int tipo);

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option1[3] = {};
    QLabel *lblCodCli = nullptr, *LblCliente = nullptr, *lblProvincia = nullptr, *lblProv = nullptr,
           *lblStampante = nullptr, *Label3 = nullptr;
    QLineEdit *txtCodCli = nullptr, *txtProvincia = nullptr, *txtStampante = nullptr;
    QCheckBox *chkAnteprima = nullptr;
    QPushButton *cmdStampa = nullptr, *cmdAnnulla = nullptr;

protected:
    bool eventFilter(QObject *oggetto, QEvent *e) override;

private:
    void applicaSelezione(int selezione);
    void chkAnteprima_Click();
    void cercaCodice();
    bool controllaCodice();
    void cercaProvincia();
    bool controllaProvincia();
    void scegliStampante();
    void cmdStampa_Click();
    void avviso(const QString &testo);

    Libreria &m_libreria;
    int m_tipo = 1;
    int m_selezione = 3;
    bool m_codiceDaRicerca = false;
    bool m_provinciaDaRicerca = false;
};

} // namespace anagrafica
