#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace redizovov {

class Avvio;

// First users: shown while the credential store holds no user. Each
// confirmation adds one user; answering No to "more users?" logs the last one
// in and opens the main window. Enter in any box presses "&Conferma".
class frmInsPass : public QWidget
{
    Q_OBJECT
public:
    explicit frmInsPass(Avvio &avvio, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void cmdConferma_Click();
    void aggiungiUtente();

    Avvio &m_avvio;
    QLineEdit *m_txtUtente;
    QLineEdit *m_txtPass;
    QLineEdit *m_txtRipPass;
    QPushButton *m_cmdConferma;
};

} // namespace redizovov
