#pragma once

#include <QIcon>
#include <QWidget>

class QAbstractButton;
class QToolBox;

// Side bar of captioned groups of items (an "outlook" bar): one group open at a
// time, its items as large buttons. A click on an item emits the group and item
// numbers, both counted from 1.
class VerticalMenu : public QWidget
{
    Q_OBJECT
public:
    explicit VerticalMenu(QWidget *parent = nullptr);

    // Returns the number of the new group.
    int aggiungiGruppo(const QString &testo);
    // Returns the number of the new item inside its group.
    int aggiungiVoce(int gruppo, const QString &testo, const QIcon &icona = {});

    int numeroGruppi() const;
    int numeroVoci(int gruppo) const;
    // The button of an item (object name vMenu_<group>_<item>), null when there is none.
    QAbstractButton *voce(int gruppo, int voce) const;
    // Opens a group, as a click on its caption does.
    void apriGruppo(int gruppo);
    int gruppoAperto() const;

    // Lays the bar out again after its size changed.
    void Refresh();

signals:
    void MenuItemClick(int gruppo, int voce);

private:
    QWidget *paginaGruppo(int gruppo) const;

    QToolBox *m_gruppi;
};
