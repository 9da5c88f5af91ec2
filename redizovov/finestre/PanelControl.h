#pragma once

#include <QColor>
#include <QWidget>

namespace redizovov {

// A raised panel: a background with a light edge at the top left and a dark
// edge at the bottom right. The menu forms stand their buttons on it.
class PanelControl : public QWidget
{
    Q_OBJECT
public:
    explicit PanelControl(QWidget *parent = nullptr);

    void setColori(const QColor &sfondo, const QColor &chiaro, const QColor &scuro);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_sfondo{228, 233, 242};
    QColor m_chiaro{255, 255, 255};
    QColor m_scuro{120, 132, 156};
};

} // namespace redizovov
