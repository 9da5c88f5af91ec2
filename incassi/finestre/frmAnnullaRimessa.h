#pragma once

#include "ContestoLibreria.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/FinestraConUscita.h"

class Libreria;

namespace incassi {

struct ValoriAnnullaRimessa {
    QString numero;
};

// "Annulla Rimessa contrassegni": the clerk types a remittance's number and
// date and, once confirmed, its notes go back to collected and not sent on and
// its payment rows are deleted, in one transaction. Opened modeless by
// cIncassi; its end is Uscita.
class frmAnnullaRimessa : public FinestraConUscita
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmAnnullaRimessa, ValoriAnnullaRimessa>;

    explicit frmAnnullaRimessa(Libreria &libreria, QWidget *parent = nullptr);
    ~frmAnnullaRimessa() override;

private:
    static const std::vector<CampiFinestra::Riquadro<frmAnnullaRimessa>> &riquadri();
    static const std::vector<Campo> &campi();
    void cmdAnnullaRimessa_Click();
    void AnnullaRimessa(qint64 numero);

    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;

    QLineEdit *txtNum;
    CampoData *txtData;
    QPushButton *cmdAnnullaRimessa;
    QPushButton *cmdEsci;
};

} // namespace incassi
