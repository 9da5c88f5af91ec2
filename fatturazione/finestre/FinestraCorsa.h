#pragma once

#include "TipoCorsa.h"

#include <QDialog>

class AdvancedBar;
class CampoData;
class ControlloCampi;
class Libreria;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fatturazione {

// The window of every kind of invoice run, named and captioned by its kind:
// the client (code typed or found), the period, count only or issue, the
// preview; Avvia runs the kind's CorsaFattura, prints the invoice and closes
// the window. Annulla during a run hides the window, which goes once the run
// has rolled back. Each kind has a class of its own (FinestreCorsa.h), so that
// the library keeps one window of each.
class FinestraCorsa : public QDialog
{
    Q_OBJECT
public:
    FinestraCorsa(Libreria &libreria, const TipoCorsa &tipo, QWidget *parent = nullptr);
    ~FinestraCorsa() override;

    // The opening: the workstation's work table made or brought up to its
    // model (never dropped: a run may be using it); an error leaves no window.
    void apri();

    // 513 "Selezionare il cliente" when no client was chosen.
    void ControlloDatiImmessi() const;
    // The run, its print and the window's end.
    void CreaFattura();

    void setVisible(bool visibile) override;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void txtCodiceCli_Validate();
    void cmdCercaCliente_Click();
    void cmdAvvia_Click();
    void cmdAnnulla_Click();
    void inCorso(bool si);

    Libreria &m_libreria;
    const TipoCorsa &m_tipo;
    qint64 m_cliente = 0;   // the client the window last accepted
    bool m_annulla = false;
    bool m_inCorso = false;
    ControlloCampi *m_controlli;
    QLabel *Label3;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLabel *Label1;
    CampoData *dataPar;
    QLabel *Label2;
    CampoData *dataFine;
    QRadioButton *optSoloConteggio;
    QRadioButton *optEmissione;
    QCheckBox *chkAnteprima;
    QPushButton *cmdAvvia;
    QPushButton *cmdAnnulla;
};

} // namespace fatturazione
