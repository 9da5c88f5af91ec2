#pragma once

#include <QWidget>

namespace anagrafica {

// A window of the master-data library: on top whenever it is activated, its
// end announced with Chiusura once, however it closes.
class FinestraAnagrafica : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    // The window has closed.
    void Chiusura();

protected:
    // What the window does on its activation, before it goes on top.
    virtual void attivata() {}

    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_chiusa = false;
};

} // namespace anagrafica
