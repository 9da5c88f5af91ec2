#pragma once

#include "TerminiFatturazione.h"
#include "ui/CampiFinestra.h"

#include <QWidget>

class Libreria;

namespace tabelle {

// What sets the clients' window apart from the suppliers' one.
struct VarianteTabFatt {
    const char *nome;
    QString titolo;
    const TipoParte *tipo;
    QString etichettaParte;
    QString testoInserisci;
    QString titoloCercaPersonalizzate;
    QString codiceNonNumerico;
    QString codiceInesistente;
    QString inserita;
    bool salvaDopoRicercaAnnullata;  // the save button enabled after a cancelled search
    bool comeConvenuto;              // an empty payment description shows "Come convenuto"

    static const VarianteTabFatt &Clienti();
    static const VarianteTabFatt &Fornitori();
};

// "Tabella Fatturazione Clienti": the invoicing terms of a client's standard
// tariff table ("TARIFFA NORMALE") or of one of its custom tables, found by
// the client's code or the party search, edited and saved (inserted the first
// time). frmTabFattFornitori is the same window for suppliers and carriers.
// Nothing is bound: the window moves every value; the rules and the save are
// TerminiFatturazione's. Its end raises Uscita.
class frmTabFatt : public QWidget
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmTabFatt, TestiTermini>;

    explicit frmTabFatt(Libreria &libreria, QWidget *parent = nullptr);
    ~frmTabFatt() override;

    const VarianteTabFatt &variante() const { return m_variante; }

signals:
    void Uscita();

protected:
    frmTabFatt(Libreria &libreria, const VarianteTabFatt &variante, QWidget *parent);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    static const std::vector<Campo> &campi();
    void collega();

    void NascondiControlli();
    void MostraControlli();
    void DisattivaPersonalizzata();
    void AttivaPersonalizzata();
    void BloccatxtPersonalizzata();
    void AbilitaPersonalizzata();
    void PulisciCampi(bool descrizioneVuota);
    void CaricaCondizioni();
    void CambioAnagrafica();
    void apriRiga(const QString &tabella);

    void cmdCerca_Click();
    void esciCodice();
    void txtFACMPE_Change();
    void cerca(int ricerca, const QString &istruzione, const Parametri &parametri, const QString &titolo);
    void CercaTabelle_ValoreDiRitorno(const QString &valore);
    void descrizioneTipo();
    void descrizionePagamento();
    void cmdInserisci_Click();
    void cmdNormale_Click();
    void cmdAggiorna_Click();

    Libreria &m_libreria;
    const VarianteTabFatt &m_variante;

    QString m_codiceAnagrafica;
    bool m_modificato = false;       // the edit mark of the code box
    bool m_nuova = false;            // the terms shown belong to no stored row
    bool m_nuovaPersonalizzata = false;  // ... after the insert button
    int m_ricercaInCorso = 0;
    Recordset m_riga;                // the row of the tariff table shown

public:
    QGroupBox *fraAnagrafica = nullptr, *fraCondizioni = nullptr;
    QLineEdit *txtCodice = nullptr, *txtFACMPE = nullptr, *txtFADEFA = nullptr;
    QLineEdit *txtFATIPF = nullptr, *txtFAARRO = nullptr, *txtFARAVO = nullptr, *txtFADIRF = nullptr;
    QLineEdit *txtFAPRCO = nullptr, *txtFAQTMA = nullptr, *txtFAQTMI = nullptr, *txtFAQTFI = nullptr;
    QLineEdit *txtFAPRPA = nullptr, *txtFAQMAP = nullptr, *txtFAQMIP = nullptr, *txtFAQTFP = nullptr;
    QLineEdit *txtFAPEMI = nullptr, *txtFAIVA = nullptr, *txtFAESEN = nullptr, *txtFATGIG = nullptr;
    QLineEdit *txtFADFGI = nullptr, *txtFAMIGI = nullptr, *txtFAFRGI = nullptr, *txtFASPFO = nullptr;
    QLineEdit *txtFAMAPE = nullptr, *txtFASCTA = nullptr, *txtFAMATA = nullptr, *txtFACODP = nullptr;
    QLineEdit *txtFACOCO = nullptr, *txtContoAnticipate = nullptr, *txtFALCOD = nullptr, *txtFACODI = nullptr;
    QCheckBox *chkFASCAL = nullptr, *chkFAIMME = nullptr;
    QLabel *lblParte = nullptr;
    AdvancedBar *advNome = nullptr, *advTipo = nullptr, *advPagamento = nullptr;
    QPushButton *cmdCerca = nullptr, *cmdCercaPers = nullptr, *cmdInserisci = nullptr, *cmdNormale = nullptr;
    QPushButton *cmdCambiaTipo = nullptr, *cmdCambiaPagamento = nullptr, *cmdAggiorna = nullptr, *cmdEsci = nullptr;

private:
    ControlloCampi *m_controlli = nullptr;
};

// "Tabella Fatturazione Fornitori": the same window for suppliers and carriers.
class frmTabFattFornitori : public frmTabFatt
{
    Q_OBJECT
public:
    explicit frmTabFattFornitori(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace tabelle
