#pragma once

#include "ui/FinestraConUscita.h"

#include <QPointer>
#include <QString>

class CampoData;
class ModelloRecordset;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace carichi {

class LibreriaCarichi;
class frmVisFoglio;

// "Ricerca per Nr. e data F. Viaggio": the travel sheets, newest first,
// narrowed by branch, sheet number and sheet date; OK opens the sheet of the
// current row in the editor and hides the search, which closes when the
// editor does. Announces its closing with Uscita.
class frmRicFoglioNrData : public FinestraConUscita
{
    Q_OBJECT
public:
    static inline const QString TestoDataNonValida = QStringLiteral("Inserire una data valida.");

    explicit frmRicFoglioNrData(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmRicFoglioNrData() override;

    // The opening's read: every sheet, run by the opener before it shows.
    void apri();

    // The key of the sheet in the current row; empty until a row is current.
    QString IdFoglio() const { return m_idFoglio; }
    void setIdFoglio(const QString &idFoglio) { m_idFoglio = idFoglio; }

private:
    void cmdFiltra_Click();
    bool txtDataDa_Valida();
    void rigaCorrente(const QModelIndex &indice);
    void cmdOK_Click();
    void frm1_Uscita();

    LibreriaCarichi &m_libreria;
    QString m_idFoglio;
    QPointer<frmVisFoglio> frm1;

    QLineEdit *txtNrFoglio;
    QLineEdit *txtFiliale;
    CampoData *txtDataDa;
    QPushButton *cmdFiltra;
    QTableView *Griglia;
    ModelloRecordset *m_modello;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
};

} // namespace carichi
