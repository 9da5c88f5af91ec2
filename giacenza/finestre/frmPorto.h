#pragma once

#include "ContestoLibreria.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace giacenza {

// "Richiesta porto del reso": the freight terms of a redelivery or return note
// (from `porto`, the third entry offered first for a return to the sender; the
// list read again, nothing chosen, when it drops down; no choice keeps the held
// note's terms),
// whether the record is checked first and whether the note is printed. There
// is no cancel: every closing hands the answers back. Shown modally through
// Dialoghi after apri().
class frmPorto : public QDialog
{
    Q_OBJECT
public:
    // `descrizioneReso`: the kind of the note, "Reso a Mittente" or another.
    frmPorto(const ContestoLibreria &contesto, const QString &descrizioneReso, QWidget *parent = nullptr);

    // Fills the list and makes the first choice; errors reach the caller.
    void apri();

    int Porto = 0;
    bool ControlloGiacenza = false;
    bool StampaLDV = false;

    void done(int risultato) override;

private:
    // The list from `porto`, in code order, nothing chosen.
    void CaricaPorti();

    const ContestoLibreria &m_contesto;
    QString m_reso;
    QComboBox *cmbPorto;
    QRadioButton *optGiacenza0;
    QRadioButton *optGiacenza1;
    QRadioButton *optStampaLDV0;
    QRadioButton *optStampaLDV1;
    QPushButton *cmdEsci;
};

} // namespace giacenza
