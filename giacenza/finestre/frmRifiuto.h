#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class CampoData;
class QLineEdit;
class QPushButton;

namespace giacenza {

// "Rifiuto Merce...": the date and the reason of a refusal of held goods. Every
// way of closing it but "&Annulla" (OK, the close box, Esc) checks the two: a
// date that is not one or an empty reason keeps it open with its message;
// otherwise Rifiuto is set with DataRifiuto and MotivoRifiuto. Shown modally
// through Dialoghi.
class frmRifiuto : public QDialog
{
    Q_OBJECT
public:
    explicit frmRifiuto(QWidget *parent = nullptr);

    QDate DataRifiuto;
    QString MotivoRifiuto;
    bool Rifiuto = false;

    void done(int risultato) override;

private:
    CampoData *txtDataRifiuto;
    QLineEdit *txtMotivazione;
    QPushButton *cmdOk;
    QPushButton *cmdAnnulla;
    bool m_annullato = false;
};

} // namespace giacenza
