#pragma once

#include "IClasseLibreria.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class AdvancedBar;
class QAbstractButton;
class QLabel;

namespace redizovov {

class PanelControl;
class Programma;
class mdiMenu;

// A menu form of the main window: square buttons, each with a caption bar
// beside it, in two columns on a panel. One class serves every menu form, each
// described by its entry in MenuForms: a button runs ChiamaDll with its index,
// which calls a member of the entry's library class (the form's, unless the
// entry names its own), created through the class registry by its identifier
// when the entry needs it and held as its interface until the window it opened
// ends. The main window finds the form by its tag.
class frmMenu : public QWidget
{
    Q_OBJECT
public:
    enum class Stato { Visibile, Nascosto, Disabilitato };
    // A button without an operation: a spare one (it does nothing), or the
    // operation of a library not installed yet (the button is shown disabled).
    enum class Membro { Nessuno, Assente };
    // The operation of a button: a member of the library class, with the check
    // that an object has the interface the member belongs to (MenuForms::chiama).
    struct Azione {
        std::function<void(IClasseLibreria &)> esegui;
        std::function<bool(const IClasseLibreria &)> accetta;
        explicit operator bool() const { return bool(esegui); }
    };

    struct Pulsante {
        int indice;
        QString testo;
        Stato stato = Stato::Visibile;
        Membro membro = Membro::Nessuno;  // when there is no azione
        Azione azione = {};
        QString classe = {};  // the library class it drives, when not the form's
    };

    struct Descrizione {
        QString nome;          // frmMenuSpedizioni
        QString tag;           // "1" to "9"
        QString titolo;        // heading Label1
        QString nomePulsanti;  // cmdAnagrafici or cmdTabelle
        QList<Pulsante> pulsanti;
        int altezzaPannello = 281;
        QString classe = {};   // registry identifier of the library class the buttons drive
        // Whether the main window's navigation is off while a window the form
        // opened is open; a form that leaves it on keeps its object until the
        // object ends (or the form goes) and calls the member again on it.
        bool spegneNavigazione = true;
        // The class an entry drives: its own, else the form's.
        const QString &classeDi(const Pulsante &p) const { return p.classe.isEmpty() ? classe : p.classe; }
    };

    frmMenu(mdiMenu &principale, const Descrizione &descrizione, QWidget *parent = nullptr);
    ~frmMenu() override;

    const QString &Tag() const { return m_descrizione.tag; }
    const Descrizione &descrizione() const { return m_descrizione; }

    // Runs the operation of button Index; an index without an operation of
    // this installation does nothing at all.
    void ChiamaDll(int Index);

    QAbstractButton *pulsante(int indice) const;
    AdvancedBar *barra(int indice) const;

    // The object of the library class (the form's when none is named) held now,
    // from the first operation that needs it until the end of the window it
    // opened, or null.
    IClasseLibreria *oggettoLibreria(const QString &classe = {}) const;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void eseguiVoce(const Pulsante &voce);
    void oggettoFinito(const QString &classe);
    Programma &programma() const;
    void DisabilitaMenu();
    void AbilitaMenu();
    // Runs a library member; an error it raises is shown and answers false.
    bool esegui(const std::function<void()> &membro);
    void disponi();

    mdiMenu &m_principale;
    Descrizione m_descrizione;
    QLabel *m_label1;
    PanelControl *m_pannello;
    PanelControl *m_pannello1;
    bool m_navigazioneSpenta = false;
    std::map<QString, std::unique_ptr<IClasseLibreria>> m_oggetti;  // by class identifier
};

} // namespace redizovov
