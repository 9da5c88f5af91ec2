#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QWidget;

// Field checks on leaving a field, as a VB Validate event with Cancel.
//
// One object per window. A checked field becomes pending when it takes the
// focus; when the focus is about to move from it to a control that causes
// validation (Tab, a click, setFocus() from code, a mnemonic or shortcut, Enter
// on a dialog's default button, Esc on a dialog), its check runs first. A
// failed check keeps the focus in the field, optionally selects its text, and
// the action that would have moved the focus does not happen: a clicked button
// does not click, a shortcut or a default button does not act.
//
// A check that passes lets the move happen, even after a message: when its
// message box took the release of the click that left the field, the clicked
// button is clicked once the box is gone.
//
// Controls given to senzaControllo() (and everything inside them) do not cause
// validation: the field stays pending and is checked when the focus next
// reaches a control that does. A check may show a message box; it never
// re-triggers itself.
class ControlloCampi : public QObject
{
    Q_OBJECT
public:
    using Controllo = std::function<bool()>;  // true: the value is good
    enum class SeFallisce { LasciaTesto, SelezionaTesto };

    explicit ControlloCampi(QWidget *finestra);
    ~ControlloCampi() override;

    void aggiungi(QWidget *campo, Controllo controllo, SeFallisce comportamento = SeFallisce::LasciaTesto);
    void rimuovi(QWidget *campo);

    // VB's CausesValidation = False (or back to True).
    void senzaControllo(QWidget *controllo, bool senza = true);
    bool causaControllo(const QWidget *controllo) const;

    // Esc on the dialog (reject) causes validation unless told otherwise.
    void escSenzaControllo(bool senza = true) { m_escSenzaControllo = senza; }

    // Checks the pending field now (menu items and tool buttons never take the
    // focus). False when the check failed; the focus is then back in the field.
    bool controllaPendente();

    // Forgets the pending field, e.g. when the window clears its screen.
    void dimentica() { m_pendente = nullptr; }
    QWidget *pendente() const { return m_pendente; }

    // True while a check runs.
    bool inControllo() const { return m_inControllo; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Voce {
        Controllo controllo;
        SeFallisce comportamento;
    };

    QWidget *campoDi(QWidget *w) const;
    bool dellaFinestra(const QWidget *w) const;
    bool controlloDovuto(QWidget *verso) const;
    bool esegui(QWidget *campo);
    bool allaPerditaFuoco(QWidget *w);
    bool allIngressoFuoco(QWidget *w, Qt::FocusReason motivo);
    bool allaScorciatoia(QObject *oggetto);
    bool alTastoDialogo(QWidget *w, QEvent *evento);
    void scartaPressione();

    QPointer<QWidget> m_finestra;
    QHash<QWidget *, Voce> m_campi;
    QSet<const QWidget *> m_senzaControllo;
    QPointer<QWidget> m_pendente;
    bool m_escSenzaControllo = false;

    bool m_inControllo = false;
    // Focus-out of the pending field held back until the target's focus-in.
    QPointer<QWidget> m_uscitaTrattenuta;
    // Focus events produced while the focus is put back on the field.
    QPointer<QWidget> m_ingoiaUscita;
    QPointer<QWidget> m_ingoiaEntrata;
    // Mouse press (and its release) that follows a click-focus vetoed by a check.
    bool m_scartaPressione = false;
    bool m_scartaRilascio = false;
    // A modal window (a message box of a check) blocked this one while a check ran.
    bool m_bloccataDurante = false;
};
