#pragma once

#include "ContestoLibreria.h"
#include "RimessaContrassegni.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/FinestraConUscita.h"

class Libreria;

namespace incassi {

struct ValoriRimessa {
    QString codiceCliente;
    int tipo = 0;
    QString riferimento;
    QString banca;
    QString importo;
};

// "Rimessa contrassegni": passes a client's collected cash on delivery of one
// collection kind and period on to the client. Each run asks whether the
// print is definitive: a definitive one numbers the remittance, stamps its
// notes and records the firm's payment (kinds 3 and 4) before the list
// prints; otherwise the list only prints. Opened modeless by cIncassi; its
// end is Uscita.
class frmRimessa : public FinestraConUscita
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmRimessa, ValoriRimessa>;

    explicit frmRimessa(Libreria &libreria, QWidget *parent = nullptr);
    ~frmRimessa() override;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    static const std::vector<CampiFinestra::Riquadro<frmRimessa>> &riquadri();
    static const std::vector<Campo> &campi();

    bool txtCodiceCli_Validate();
    bool txtData_Validate(CampoData &data);
    void cmdCercaCliente_Click();
    void cmbCodInc_Click();
    void cmdRimessa_Click();
    // The run's criteria and payment, or none when a value is missing (told).
    std::optional<CriteriRimessa> criteri();
    // Registers the definitive remittance; false when it did not (told).
    bool registra(const CriteriRimessa &c, const std::vector<ChiaveLdv> &note, const PagamentoRimessa &pagamento);
    void PulisciCampi(bool tutto);
    void AbilitaDatiAssegno(bool abilita);
    ValoriRimessa valori() const;

    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;

    QGroupBox *fraData;
    QGroupBox *fraDatiAssegno;
    QLineEdit *txtCodiceCli;
    QPushButton *cmdCercaCliente;
    AdvancedBar *barCliente;
    QComboBox *cmbCodInc;
    CampoData *txtDataDa;
    CampoData *txtDataAl;
    QLineEdit *txtRiferimento;
    QLineEdit *txtBanca;
    QLineEdit *txtImportoAss;
    QPushButton *cmdRimessa;
    QPushButton *cmdEsci;
};

} // namespace incassi
