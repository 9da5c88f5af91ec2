#pragma once

#include "BarraMenu.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>

class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class VerticalMenu;

namespace redizovov {

class Programma;
class frmImpIva;
class frmMenu;

// The main window "Rivireriv": menu bar, tool bar, side bar and status bar
// around the menu form shown last. It checks the database every time it
// becomes active, and asks before ending the program.
class mdiMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit mdiMenu(Programma &programma, QWidget *parent = nullptr);
    ~mdiMenu() override;

    Programma &programma() const { return m_programma; }
    const QString &TagMenu() const { return m_tagMenu; }

    // Closes the menu form shown last and shows the named one (compared
    // without regard to case); a name of no menu form shows nothing.
    void MostraMenuForm(const QString &name);
    // Closes every menu form whose tag is TagMenu, releasing its library objects.
    void ChiudiMenu();
    // The menu form shown now, or null.
    frmMenu *menuForm() const;

    // True when a connection to the database opens within 30 seconds.
    bool ControlloDatabase() const;

    // Switch the navigation off and on while a library window is open: the
    // tool bar, the side bar, eight top menus and the calling menu form.
    void DisabilitaMenu(QWidget *frm);
    void AbilitaMenu(QWidget *frm);

    void Toolbar_ButtonClick(const QString &chiave);
    void vMenu_MenuItemClick(int gruppo, int voce);
    // The one menu key run by name: "mnuimpostaditta" starts the settings program.
    void EseguiVoceMenu(const QString &chiave);
    void StampPredef_StampanteSelezionata(const QString &VarStampanteSelezionata);

    frmImpIva *impIva() const;
    VerticalMenu *vMenu() const { return m_vMenu; }
    QWidget *picPrincipal() const { return m_picPrincipal; }

    // False only on a screen of exactly 1024 x 768.
    static bool ControllaRisoluzione(QSize schermo);
    // The design client area, or 60% of it on any other screen.
    static QSize dimensioneProgetto(QSize schermo);
    static QString indirizzoInternet() { return QStringLiteral("https://www.zentvurudorivoz.it"); }

protected:
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();
    void Form_Activate();
    void costruisciMenu();
    void costruisciBarra();
    void costruisciLaterale();
    void costruisciStato();
    void aggiornaStato();
    void picPrincipal_Resize();
    void esegui(BarraMenu::Comando comando, const QString &form, int indice);
    void AvviaImpostazione();
    void MostraImpIva();
    void ScegliStampante();
    void termina();

    Programma &m_programma;
    QString m_tagMenu;
    QList<QMenu *> m_menuCommutati;
    QToolBar *m_toolbar = nullptr;
    QWidget *m_picPrincipal = nullptr;
    VerticalMenu *m_vMenu = nullptr;
    QWidget *m_areaMenu = nullptr;
    QLabel *m_lblInternet = nullptr;
    QList<QLabel *> m_pannelli;
    QTimer *m_orologio = nullptr;
    QPointer<frmImpIva> m_impIva;
    bool m_controlloInCorso = false;
    bool m_terminato = false;
};

} // namespace redizovov
