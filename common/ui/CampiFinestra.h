#pragma once

#include "db/Recordset.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/CampoData.h"
#include "ui/ControlloCampi.h"
#include "ui/Disposizione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

// An entry window's fields declared once. The window describes its areas (the
// frames, and a row of commands) and, in one table, every control: the member
// it fills, its object name, its kind (from the member's type), its place in an
// area's grid and in the tab order, its caption, typing limit, width, check,
// the value it gives and takes, its caption bar, what a cleared screen makes of
// it and the key (F12) it answers. The functions below read the table to create
// and lay out the controls, limit them, register their checks, copy their
// values into the window's values struct, load them from a record, clear the
// screen and find a key's action; small `Copia` tables say which member of a
// check's or a lookup's result fills which control.
//
//     const std::vector<CampiFinestra::Campo<frmX, ValoriX>> campi = {
//         {.nome = "txtCodice", .controllo = &frmX::txtCodice, .posto = {0, 0, 1},
//          .didascalia = {"Codice :", 0}, .tab = 1, .limite = 6, .valore = &ValoriX::codice,
//          .colonna = "CODICE"},
//     };
//     CampiFinestra::costruisci(*this, riquadri, campi, *colonna, *m_controlli, this);
namespace CampiFinestra {

// An area of the window: a frame (a QGroupBox in `membro`, with its title), or,
// without a member, a plain grid such as the row of commands. Each area is a
// grid; `elastico` is its share of the window's height.
template<class Finestra> struct Riquadro {
    const char *nome = nullptr;
    QGroupBox *Finestra::*membro = nullptr;
    QString titolo = {};
    int elastico = 0;
    std::vector<int> colonneElastiche = std::vector<int>();
};

// Where a control stands: area, row, column and the columns it spans. Several
// controls in one cell stand side by side, each taking `elastico` of the room
// left; `aDestra` pushes the cell's content to its right edge.
struct Posto {
    int riquadro = 0;
    int riga = 0;
    int colonna = 0;
    int colonne = 1;
    int elastico = 0;
    bool aDestra = false;
};

// The caption beside a control, in its own column of the same row; the label
// is the control's buddy. `suggerimento` is the label's own tooltip.
struct Didascalia {
    QString testo = {};
    int colonna = 0;
    int colonne = 1;
    bool aDestra = false;
    QString suggerimento = {};
};

// The window's member that holds a control, of any kind a table knows.
template<class Finestra>
using Membro = std::variant<QLineEdit *Finestra::*, CampoData *Finestra::*, QComboBox *Finestra::*,
                            QPlainTextEdit *Finestra::*, AdvancedBar *Finestra::*, QCheckBox *Finestra::*,
                            QPushButton *Finestra::*, QLabel *Finestra::*, QRadioButton *Finestra::*>;

template<class Finestra, class Valori> struct Campo {
    using Controllo = Membro<Finestra>;
    using Verifica = std::function<bool(Finestra &, QWidget &)>;

    const char *nome;
    Controllo controllo;
    Posto posto = {};
    Didascalia didascalia = {};
    QString testo = {};           // the text of a button, check box, option or label
    int tab = 0;                  // place in the tab order from 1; 0: the control's own
    int limite = 0;               // the most characters typed; 0: no limit
    QString suggerimento = {};    // tooltip
    QString campione = {};        // a box as wide as it needs to show this text
    bool comeData = false;        // as wide as a date box
    int altezza = 0;              // the most pixels high; 0: as laid out
    bool solaLettura = false;
    bool modificabile = false;    // a combo box with an editable text
    bool importo = false;         // shows "#,##0.00" while the focus is elsewhere
    bool predefinito = false;     // the window's default button
    bool senzaControllo = false;  // reaching it checks no field
    Verifica verifica = nullptr;  // the field's check when the focus leaves it
    ControlloCampi::SeFallisce seFallisce = ControlloCampi::SeFallisce::LasciaTesto;
    QString Valori::*valore = nullptr;  // the member of the values struct it gives its text to
    int Valori::*numero = nullptr;      // ... or a combo box its chosen item's data
    QString colonna = {};         // the column of a record it is loaded from
    QString colonnaAnagrafica = {};  // the same, from a register's record
    // A combo box that gives a number: the item a loaded value chooses (-1: none).
    int (*indice)(const ::Valore &valore, int voci) = nullptr;
    // ... and the number it gives with no item chosen.
    int senzaVoce = 0;
    // The caption bar that describes its code: a check's caption, a lookup's
    // description and the clearing of the code go there too.
    AdvancedBar *Finestra::*barra = nullptr;
    // A cleared screen: the text it shows (a box, a caption bar, an editable
    // combo box; any other combo box chooses its first item), a check box or
    // an option checked or not, a control kept as it is (a value that carries over).
    QString iniziale = {};
    bool spuntato = false;
    bool conserva = false;
    bool riabilita = false;       // a cleared screen enables it again
    // A key it answers while it has the focus (F12: its lookup), and what the
    // key does; the action gets the control.
    int tasto = 0;
    std::function<void(Finestra &, QWidget &)> alTasto = nullptr;
    bool tastoConModificatori = false;  // also with Shift, Ctrl or Alt held
};

// A field's check that is one of the window's own checks, whatever the field.
template<class Finestra> std::function<bool(Finestra &, QWidget &)> propria(bool (Finestra::*verifica)())
{
    return [verifica](Finestra &f, QWidget &) { return (f.*verifica)(); };
}

// A control filled from a member of a result the window gets (a check's, a
// lookup's or a save's): a small table of these says which member goes where.
template<class Finestra, class Fonte> struct Copia {
    Membro<Finestra> controllo;
    std::function<QString(const Fonte &)> valore;
};

// --- shared, for any table ---------------------------------------------------------

// Sets up a control of a kind as the table asks (limit, tooltip, read-only, ...).
struct Proprieta {
    int limite = 0;
    QString suggerimento = {};
    QString testo = {};
    bool solaLettura = false;
    bool modificabile = false;
    bool predefinito = false;
    int altezza = 0;
};
void imposta(QWidget &controllo, const Proprieta &p);
// The caption label of a control.
QLabel *didascalia(const Didascalia &d, QWidget &controllo, QWidget &padre);
// An area's grid, spaced as the dense legacy windows are.
QGridLayout *griglia(const std::vector<int> &colonneElastiche);
// The width of a date box in `padre`.
int larghezzaData(QWidget &padre);
// The text a box gives (a date box through its mask, a combo box's text, a
// check box's state: "0", "1" ticked, "2" greyed), and setting it as typed (a
// caption bar: its caption; a label: its text; a check box ticked by spuntaDaTesto).
QString testoDi(const QWidget &controllo);
void impostaTesto(QWidget &controllo, const QString &testo);
// A stored flag read as a check box: a whole number other than 0, or "True" in
// any case; anything else leaves it clear.
bool spuntaDaTesto(const QString &testo);
// An amount box shows "#,##0.00" while the focus is elsewhere (a number only).
void formattaImporto(QLineEdit &casella);
// Puts a control back as a cleared screen has it (see Campo::iniziale).
struct Iniziale {
    QString testo = {};
    bool spuntato = false;
    bool solaLettura = false;
    bool riabilita = false;
};
void azzera(QWidget &controllo, const Iniziale &i);
// A lookup's answer: the code into its box, shown from its beginning, and the
// description into the box's caption bar; an empty one changes nothing.
void rispondi(QLineEdit &casella, AdvancedBar *barra, const QString &codice, const QString &descrizione);

// --- reading the table -------------------------------------------------------------

template<class Finestra> QWidget *controlloDi(const Finestra &f, const Membro<Finestra> &m)
{
    return std::visit([&f](auto membro) -> QWidget * { return f.*membro; }, m);
}

template<class Finestra, class Valori> QWidget *controlloDi(const Finestra &f, const Campo<Finestra, Valori> &c)
{
    return controlloDi(f, c.controllo);
}

// The row of the table whose control is `oggetto` (or the text box of its
// combo box), or null.
template<class Finestra, class Valori>
const Campo<Finestra, Valori> *campoDi(const Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi,
                                      const QObject *oggetto)
{
    for (const Campo<Finestra, Valori> &c : campi) {
        const QWidget *w = controlloDi(f, c);
        const auto *combo = qobject_cast<const QComboBox *>(w);
        if (w == oggetto || (combo && combo->lineEdit() && combo->lineEdit() == oggetto))
            return &c;
    }
    return nullptr;
}

// The caption bar of a control, or null.
template<class Finestra, class Valori>
AdvancedBar *barraDi(const Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, const QObject *controllo)
{
    const Campo<Finestra, Valori> *c = campoDi(f, campi, controllo);
    return c && c->barra ? f.*c->barra : nullptr;
}

// Creates the areas into `colonna` and every control of the table into its
// area, with its caption, limit, tooltip and width, in the tab order of the
// table; registers each check and control that checks nothing with
// `controlli`, and installs `filtro` on every control that takes the focus.
template<class Finestra, class Valori>
void costruisci(Finestra &f, const std::vector<Riquadro<Finestra>> &riquadri,
                const std::vector<Campo<Finestra, Valori>> &campi, QVBoxLayout &colonna, ControlloCampi &controlli,
                QObject *filtro)
{
    std::vector<QWidget *> aree;
    std::vector<QGridLayout *> griglie;
    for (const Riquadro<Finestra> &r : riquadri) {
        QGridLayout *g = griglia(r.colonneElastiche);
        if (r.membro) {
            auto *riquadro = new QGroupBox(r.titolo, &f);
            riquadro->setObjectName(QString::fromLatin1(r.nome));
            riquadro->setLayout(g);
            f.*r.membro = riquadro;
            colonna.addWidget(riquadro, r.elastico);
            aree.push_back(riquadro);
        } else {
            g->setContentsMargins(0, 0, 0, 0);
            colonna.addLayout(g, r.elastico);
            aree.push_back(&f);
        }
        griglie.push_back(g);
    }

    // Cells that hold several controls get a row of their own.
    struct Cella {
        int riquadro, riga, colonna;
        QHBoxLayout *fila;
    };
    std::vector<Cella> celle;
    const auto condivisa = [&campi](const Posto &p) {
        return std::count_if(campi.begin(), campi.end(), [&p](const Campo<Finestra, Valori> &c) {
                   return c.posto.riquadro == p.riquadro && c.posto.riga == p.riga && c.posto.colonna == p.colonna;
               }) > 1;
    };
    std::vector<std::pair<int, QWidget *>> ordine;
    for (const Campo<Finestra, Valori> &c : campi) {
        QWidget *padre = aree.at(size_t(c.posto.riquadro));
        QGridLayout *g = griglie.at(size_t(c.posto.riquadro));
        QWidget *w = std::visit(
            [&](auto membro) -> QWidget * {
                using Tipo = std::remove_pointer_t<std::remove_reference_t<decltype(f.*membro)>>;
                auto *nuovo = new Tipo(padre);
                f.*membro = nuovo;
                return nuovo;
            },
            c.controllo);
        w->setObjectName(QString::fromLatin1(c.nome));
        imposta(*w, {c.limite, c.suggerimento, c.testo, c.solaLettura, c.modificabile, c.predefinito, c.altezza});
        if (!c.didascalia.testo.isEmpty())
            g->addWidget(didascalia(c.didascalia, *w, *padre), c.posto.riga, c.didascalia.colonna, 1,
                         c.didascalia.colonne, c.didascalia.aDestra ? Qt::AlignRight : Qt::Alignment());
        if (condivisa(c.posto)) {
            auto cella = std::find_if(celle.begin(), celle.end(), [&c](const Cella &x) {
                return x.riquadro == c.posto.riquadro && x.riga == c.posto.riga && x.colonna == c.posto.colonna;
            });
            if (cella == celle.end()) {
                auto *fila = new QHBoxLayout;
                if (c.posto.aDestra)
                    fila->addStretch();
                g->addLayout(fila, c.posto.riga, c.posto.colonna, 1, c.posto.colonne);
                cella = celle.insert(celle.end(), {c.posto.riquadro, c.posto.riga, c.posto.colonna, fila});
            }
            cella->fila->addWidget(w, c.posto.elastico);
        } else {
            g->addWidget(w, c.posto.riga, c.posto.colonna, 1, c.posto.colonne,
                         c.posto.aDestra ? Qt::AlignRight : Qt::Alignment());
        }
        if (auto *casella = qobject_cast<QLineEdit *>(w); casella && !c.campione.isEmpty())
            w->setFixedWidth(Disposizione::LarghezzaPerTesto(*casella, c.campione));
        if (c.comeData)
            w->setFixedWidth(larghezzaData(*padre));
        if (c.tab > 0)
            ordine.emplace_back(c.tab, w);
        if (c.verifica)
            controlli.aggiungi(w, [&f, w, verifica = c.verifica] { return verifica(f, *w); }, c.seFallisce);
        if (c.senzaControllo)
            controlli.senzaControllo(w);
        if (filtro && w->focusPolicy() != Qt::NoFocus) {
            w->installEventFilter(filtro);
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
                combo->lineEdit()->installEventFilter(filtro);
        }
    }
    std::sort(ordine.begin(), ordine.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1].second, ordine[i].second);
}

// The values the controls give, into their members of `valori`: a box's text
// as typed, a combo box's text, or, for a number member, the data of its
// chosen item (Campo::senzaVoce when none).
template<class Finestra, class Valori>
void leggi(const Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, Valori &valori)
{
    for (const Campo<Finestra, Valori> &c : campi) {
        const QWidget *w = controlloDi(f, c);
        if (c.valore) {
            valori.*c.valore = testoDi(*w);
        } else if (c.numero) {
            const auto *combo = qobject_cast<const QComboBox *>(w);
            valori.*c.numero = combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : c.senzaVoce;
        }
    }
}

// Loads every control that names a column in `colonna` (Campo::colonna or
// Campo::colonnaAnagrafica) from the record, in the table's order, as the
// clerk would type it: each box's change reaction runs. `testo` turns a value
// into the text a window shows.
template<class Finestra, class Valori>
void carica(Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, const Recordset &record,
            QString Campo<Finestra, Valori>::*colonna, const std::function<QString(const ::Valore &)> &testo)
{
    for (const Campo<Finestra, Valori> &c : campi) {
        const QString &nome = c.*colonna;
        if (nome.isEmpty())
            continue;
        const ::Valore &v = record[nome];
        QWidget *w = controlloDi(f, c);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && c.indice) {
            combo->setCurrentIndex(c.indice(v, combo->count()));
            continue;
        }
        impostaTesto(*w, testo(v));
        if (auto *casella = qobject_cast<QLineEdit *>(w); casella && c.importo)
            formattaImporto(*casella);
    }
}

// The screen cleared for the next entry, in the table's order: each control
// takes its initial value (a box's change reaction runs as the clerk's would),
// but those the table keeps.
template<class Finestra, class Valori> void azzera(Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi)
{
    for (const Campo<Finestra, Valori> &c : campi)
        if (!c.conserva)
            azzera(*controlloDi(f, c), {c.iniziale, c.spuntato, c.solaLettura, c.riabilita});
}

// Empties the given boxes and their caption bars.
template<class Finestra, class Valori>
void svuota(Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, std::initializer_list<QWidget *> controlli)
{
    for (QWidget *w : controlli) {
        impostaTesto(*w, QString());
        if (AdvancedBar *barra = barraDi(f, campi, w))
            barra->setCaption(QString());
    }
}

// Fills the controls of a copy table from `fonte`, in the table's order, as
// typed (each box's change reaction runs).
template<class Finestra, class Fonte>
void copia(Finestra &f, const std::vector<Copia<Finestra, Fonte>> &tabella, const Fonte &fonte)
{
    for (const Copia<Finestra, Fonte> &c : tabella)
        impostaTesto(*controlloDi(f, c.controllo), c.valore(fonte));
}

// What a key pressed in `oggetto` does by the table: an action bound to the
// control, or empty when the table gives the key none.
template<class Finestra, class Valori>
std::function<void()> azioneTasto(Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi,
                                  const QObject *oggetto, int tasto, Qt::KeyboardModifiers modificatori)
{
    const Campo<Finestra, Valori> *c = campoDi(f, campi, oggetto);
    if (!c || !c->alTasto || c->tasto != tasto || (!c->tastoConModificatori && modificatori != Qt::NoModifier))
        return {};
    return [&f, azione = c->alTasto, w = controlloDi(f, *c)] { azione(f, *w); };
}

// The amount boxes of the table: they show "#,##0.00" while the focus is elsewhere.
template<class Finestra, class Valori>
bool importo(const Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, const QObject *controllo)
{
    return std::any_of(campi.begin(), campi.end(),
                       [&](const Campo<Finestra, Valori> &c) { return c.importo && controlloDi(f, c) == controllo; });
}

// The table's share of a window's event filter: an amount box shows "#,##0.00"
// once the focus leaves it, and a key the table binds runs its action through
// the window's error boundary. True when the event was the key's (consumed).
template<class Finestra, class Valori>
bool filtraEvento(Finestra &f, const std::vector<Campo<Finestra, Valori>> &campi, QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (importo(f, campi, oggetto))
            formattaImporto(*static_cast<QLineEdit *>(oggetto));
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    if (const auto azione = azioneTasto(f, campi, oggetto, tasto->key(), tasto->modifiers())) {
        ConfineErrori::di(&f).esegui(azione);
        return true;
    }
    return false;
}

} // namespace CampiFinestra
