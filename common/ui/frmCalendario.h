#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

// What differs between the libraries that carry the date picker.
struct OpzioniCalendario {
    bool conAnnulla = true;                              // the "&Annulla" button
    QString captionReset = QStringLiteral("&Resetta");
    bool inPrimoPiano = true;                            // stays above other windows while active

    // Shipments and full-loads libraries.
    static OpzioniCalendario Spedizioni() { return {}; }
    // Held-goods library.
    static OpzioniCalendario Giacenza() { return {false, QStringLiteral("&Reset"), true}; }
    // Bordereau library.
    static OpzioniCalendario Borderaux() { return {false, QStringLiteral("&Reset"), false}; }
};

// Date picker. Set DataAttuale to the window's working date, show the dialog
// through Dialoghi::esegui, read DataAttuale: an invalid date means no choice
// (keep the working date), otherwise the date chosen.
class frmCalendario : public QDialog
{
    Q_OBJECT
public:
    explicit frmCalendario(OpzioniCalendario opzioni = {}, QWidget *parent = nullptr);

    // Written: the date shown at opening (today for an invalid date).
    // Read: the date chosen, invalid while none has been chosen.
    QDate DataAttuale() const { return m_scelta; }
    void setDataAttuale(const QDate &data);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void scegli(const QDate &data);

    OpzioniCalendario m_opzioni;
    QDate m_scelta;
    QCalendarWidget *Calendario;
    QPushButton *cmdReset;
    QPushButton *cmdAnnulla = nullptr;
};
