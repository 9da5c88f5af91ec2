#pragma once

#include <QStatusBar>

class QLabel;

namespace spedizioni {

// The status bar of the entry windows: six panels, the window's own text (the
// first one, which takes what the others leave), caps lock, num lock, insert,
// today and the time, kept up to date every second.
class BarraStatoBollettazione : public QStatusBar
{
    Q_OBJECT
public:
    explicit BarraStatoBollettazione(QWidget *finestra);

    // The text of a panel, 1 to 6.
    QString testo(int pannello) const;
    // The first panel's text.
    void impostaTesto(const QString &testo);

private:
    void aggiornaOrologio();

    QLabel *m_pannelli[6] = {};
};

} // namespace spedizioni
