#pragma once

#include <QColor>
#include <QWidget>

// Caption bar: one line of text over a horizontal colour gradient, shown beside
// code fields. Only its caption is set and read by the windows. A caption
// longer than the bar ends in "…" and shows whole as the bar's tooltip.
class QGridLayout;

class AdvancedBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit AdvancedBar(QWidget *parent = nullptr);

    // A bar named `nome` in the cell after its caption label `didascalia`, at
    // `riga` and `colonna` of a grid already set on its widget.
    static AdvancedBar *inGriglia(QGridLayout &griglia, const QString &nome, const QString &didascalia, int riga,
                                  int colonna);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void setColori(const QColor &inizio, const QColor &fine);
    void setColoreTesto(const QColor &colore);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QRect areaTesto() const;
    void aggiornaSuggerimento();

    QString m_caption;
    QColor m_inizio;
    QColor m_fine;
    QColor m_testo;
};
