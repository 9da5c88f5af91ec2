#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace redizovov {

class Avvio;

// The start-up window: product name, version and logo. It closes after five
// seconds or at the first key, and then opens the first-user or the login form.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(Avvio &avvio, QWidget *parent = nullptr);

    QTimer *Timer1() const { return m_timer; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void Timer1_Timer();
    void ScegliAccesso(int stato);

    Avvio &m_avvio;
    QLabel *m_lblVersion;
    QLabel *m_lblProductName;
    QTimer *m_timer;
    bool m_chiuso = false;
};

} // namespace redizovov
