#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class AdvancedBar;
class QAbstractButton;
class QLabel;

namespace redizovov {

class PanelControl;
class Programma;
class mdiMenu;

// A menu form of the main window: square buttons, each with a caption bar
// beside it, in two columns on a panel. A button runs ChiamaDll with its index,
// which drives one library class. The main window finds the form by its tag.
class frmMenu : public QWidget
{
    Q_OBJECT
public:
    enum class Stato { Visibile, Nascosto, Disabilitato };
    // Whether the button's operation exists: none (a spare button that does
    // nothing), a library of this installation, or a library not installed
    // yet (the button is shown disabled).
    enum class Membro { Nessuno, Presente, Assente };

    struct Pulsante {
        int indice;
        QString testo;
        Stato stato = Stato::Visibile;
        Membro membro = Membro::Nessuno;
    };

    struct Descrizione {
        QString nome;          // frmMenuSpedizioni
        QString tag;           // "1" to "9"
        QString titolo;        // heading Label1
        QString nomePulsanti;  // cmdAnagrafici or cmdTabelle
        QList<Pulsante> pulsanti;
        int altezzaPannello = 281;
    };

    frmMenu(mdiMenu &principale, const Descrizione &descrizione, QWidget *parent = nullptr);
    ~frmMenu() override;

    const QString &Tag() const { return m_descrizione.tag; }
    const Descrizione &descrizione() const { return m_descrizione; }

    // Runs the operation of button Index; an index without an operation of
    // this installation does nothing at all.
    void ChiamaDll(int Index);
    bool eseguibile(int indice) const;

    QAbstractButton *pulsante(int indice) const;
    AdvancedBar *barra(int indice) const;

protected:
    // The library work of an operation that exists (creation, values, member).
    virtual void eseguiVoce(int Index);

    Programma &programma() const;
    void DisabilitaMenu();
    void AbilitaMenu();
    // Runs a library member; an error it raises is shown and answers false.
    bool esegui(const std::function<void()> &membro);

    void resizeEvent(QResizeEvent *evento) override;

private:
    void disponi();

    mdiMenu &m_principale;
    Descrizione m_descrizione;
    QLabel *m_label1;
    PanelControl *m_pannello;
    PanelControl *m_pannello1;
    bool m_navigazioneSpenta = false;
};

} // namespace redizovov
