#pragma once

#include <QDialog>

// A library window that announces its end with Uscita once, whichever way it
// closes (its close box, Escape, a command that closes it); the closing is
// never refused. A window with work to do as it goes does it in allaChiusura,
// just before Uscita.
class FinestraConUscita : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

signals:
    void Uscita();

protected:
    virtual void allaChiusura() {}

    void closeEvent(QCloseEvent *e) override;
    // Escape closes the window as its exit command does.
    void reject() override;

private:
    bool m_chiusa = false;
};
