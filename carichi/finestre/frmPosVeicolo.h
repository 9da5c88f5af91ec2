#pragma once

#include "PosizioniMezzi.h"
#include "ui/FinestraConUscita.h"

#include <QPointer>
#include <QString>

class CampoData;
class ModelloRecordset;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;

namespace carichi {

class LibreriaCarichi;
class frmDettaglioPos;

// "Posizione Veicoli": the travel sheets of the tractors or of the trailers
// with the destination of their last movement, filtered by destination
// province and place, a starting date and part of the plate (F12 looks the
// filters up). OK shows the detail of the current row's sheet and hides the
// list until the detail closes. Announces its closing with Uscita.
class frmPosVeicolo : public FinestraConUscita
{
    Q_OBJECT
public:
    static inline const QString TestoDataNonValida = QStringLiteral("Inserire una data valida.");

    explicit frmPosVeicolo(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmPosVeicolo() override;

    // The opening's read: every tractor's sheets, run by the opener before it shows.
    void apri();

    // The key of the sheet in the current row; empty until a row is current.
    QString IdFoglio() const { return m_idFoglio; }
    void setIdFoglio(const QString &idFoglio) { m_idFoglio = idFoglio; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    // The detail goes with the list.
    void allaChiusura() override;

private:
    void cmdFiltra_Click();
    void optTipo_Click();
    bool txtDataDa_Valida();
    void cerca(PosizioniMezzi::Campo campo, QLineEdit *destinazione);
    void rigaCorrente(const QModelIndex &indice);
    void cmdOK_Click();

    LibreriaCarichi &m_libreria;
    QString m_idFoglio;
    QPointer<frmDettaglioPos> m_dettaglio;

    QRadioButton *optTipo_0;
    QRadioButton *optTipo_1;
    QLineEdit *txtProvincia;
    QLineEdit *txtLocalita;
    QLineEdit *txtTarga;
    CampoData *txtDataDa;
    QPushButton *cmdFiltra;
    QLabel *lblVeicoli;
    QTableView *Griglia;
    ModelloRecordset *m_modello;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
};

} // namespace carichi
