/*
 * Keeps one current row of the model in step with the bound widgets, the optional grid and the
 * position label. Paging buttons and picks in the grid both go through vaiA, which has salva
 * collect and write the row being left before posiziona moves. apri, nuovo, elimina and ricarica
 * call posiziona directly, without that write. m_corrente is the shared state: it may lie outside
 * the rows, so code that needs a real row asks haCorrente or corrente first.
 */
#include "ControlloDati.h"

#include "ModuloTabelle.h"
#include "ValoriDigitati.h"
#include "ui/ConfineErrori.h"
#include "ui/ModelloRecordset.h"
#include "ui/TestoCampo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace tabelle {

namespace {

QToolButton *pulsante(QWidget *padre, const char *nome, const QString &testo, const QString &suggerimento)
{
    // Without focus of its own, a clicked button leaves the keyboard focus in the box being typed
    // in.
    auto *b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(testo);
    b->setToolTip(suggerimento);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

ControlloDati::ControlloDati(QWidget *parent)
    : QWidget(parent)
    , m_modello(new ModelloRecordset(this))
    , cmdPrimo(pulsante(this, "cmdPrimo", QStringLiteral("|<"), QStringLiteral("Primo")))
    , cmdPrecedente(pulsante(this, "cmdPrecedente", QStringLiteral("<"), QStringLiteral("Precedente")))
    , cmdSuccessivo(pulsante(this, "cmdSuccessivo", QStringLiteral(">"), QStringLiteral("Successivo")))
    , cmdUltimo(pulsante(this, "cmdUltimo", QStringLiteral(">|"), QStringLiteral("Ultimo")))
    , lblPosizione(new QLabel(this))
{
    setObjectName(QStringLiteral("AdoTipoFatturazione"));
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    fila->addWidget(cmdPrimo);
    fila->addWidget(cmdPrecedente);
    fila->addWidget(lblPosizione, 1);
    fila->addWidget(cmdSuccessivo);
    fila->addWidget(cmdUltimo);
    // The slots drop the bool result: when a write fails, vaiA has already reported it and kept
    // the row.
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdPrimo, &QToolButton::clicked, [this] { primo(); });
    confine.collega(cmdPrecedente, &QToolButton::clicked, [this] { precedente(); });
    confine.collega(cmdSuccessivo, &QToolButton::clicked, [this] { successivo(); });
    confine.collega(cmdUltimo, &QToolButton::clicked, [this] { ultimo(); });
    aggiornaNavigazione();
}

ControlloDati::~ControlloDati() = default;

void ControlloDati::apri(const FonteConnessioni &fonte, const TabellaConChiave &tabella, const QString &sql,
                         const Parametri &parametri)
{
    // The table has to be set before the statement is loaded. The move then goes through
    // posiziona, because vaiA would try to write the old current row into the newly loaded ones.
    m_modello->impostaTabella(fonte, tabella);
    m_modello->carica(sql, parametri);
    posiziona(m_modello->rowCount() > 0 ? 0 : -1);
}

void ControlloDati::lega(const Legame &legame)
{
    m_legami.push_back(legame);
}

void ControlloDati::legaVista(QAbstractItemView *vista)
{
    // setModel gives the view a new selection model, so the connection must come after it; made
    // earlier, it would listen to the old one.
    m_vista = vista;
    vista->setModel(m_modello);
    ConfineErrori::di(this).collega(vista->selectionModel(), &QItemSelectionModel::currentRowChanged,
                                    [this](const QModelIndex &attuale, const QModelIndex &) {
                                        // A row that could not be written stays current.
                                        if (attuale.isValid() && !vaiA(attuale.row()))
                                            posiziona(m_corrente);
                                    });
}

int ControlloDati::righe() const
{
    return m_modello->rowCount();
}

int ControlloDati::corrente() const
{
    // An index left outside the rows counts as no current row, for example m_corrente 5 when only
    // 5 rows remain.
    return m_corrente >= 0 && m_corrente < m_modello->rowCount() ? m_corrente : -1;
}

bool ControlloDati::inInserimento() const
{
    return haCorrente() && m_modello->nuova(m_corrente);
}

bool ControlloDati::primo()
{
    return vaiA(0);
}

bool ControlloDati::precedente()
{
    // An index past the end is first brought down to the row count, so 7 with 5 rows leads to row
    // 4, the last. From row 0 the target is -1, which vaiA ignores.
    return vaiA(std::min(m_corrente, m_modello->rowCount()) - 1);
}

bool ControlloDati::successivo()
{
    // With no current row the target is row 0. From the last of 5 rows it is 5, outside the range,
    // so vaiA leaves everything as it is.
    return vaiA(std::max(m_corrente, -1) + 1);
}

bool ControlloDati::ultimo()
{
    return vaiA(m_modello->rowCount() - 1);
}

// Writes the row being left, then moves; a failed write is reported and the row stays.
bool ControlloDati::vaiA(int riga)
{
    // A target outside the rows, or the row already current, counts as success and writes nothing.
    // This also ends the loop between grid and control: when posiziona moves the grid, the grid's
    // signal comes back here with the row already current.
    if (riga < 0 || riga >= m_modello->rowCount() || riga == corrente())
        return true;
    try {
        // Must precede posiziona, whose mostra overwrites the boxes with the new row's values and
        // would lose what was typed.
        salva();
    } catch (...) {
        ModuloTabelle::SegnalaErroreSalva(window());
        return false;
    }
    posiziona(riga);
    return true;
}

void ControlloDati::posiziona(int riga)
{
    // Set before the grid is moved, so that the signal raised by setCurrentIndex finds this row
    // already current and does not start another write.
    m_corrente = riga;
    // The grid keeps its column when the row changes; column 0 is used if it had no current cell.
    // With riga -1 the grid is left alone.
    if (m_vista && riga >= 0 && m_vista->currentIndex().row() != riga)
        m_vista->setCurrentIndex(m_modello->index(riga, std::max(m_vista->currentIndex().column(), 0)));
    mostra();
    aggiornaNavigazione();
    emit correnteCambiata();
}

void ControlloDati::mostra()
{
    for (const Legame &l : m_legami) {
        if (!l.controllo)
            continue;
        // With no current row each box is given a default Valore in place of a stored one.
        // Bindings without a widget were skipped above, since the grid shows those columns itself.
        const Valore v = haCorrente() ? m_modello->valore(m_corrente, l.colonna) : Valore();
        // The tick appears only for the value 1; a null column shows as unticked, and intero() is
        // not asked of it.
        if (auto *spunta = qobject_cast<QCheckBox *>(l.controllo))
            spunta->setChecked(v.nullo() ? false : v.intero() == 1);
        else if (auto *casella = qobject_cast<QLineEdit *>(l.controllo))
            casella->setText(TestoCampo(v));
        else if (auto *testo = qobject_cast<QPlainTextEdit *>(l.controllo))
            testo->setPlainText(TestoCampo(v));
    }
}

void ControlloDati::raccogli()
{
    if (!haCorrente())
        return;
    // Every box is read before anything is held: a text that is not a number changes nothing.
    std::vector<std::pair<QString, Valore>> valori;
    for (const Legame &l : m_legami) {
        Valore v;
        // A conversion that throws here or below leaves the function before the final loop, so the
        // model still holds the row as it was.
        if (!l.controllo) {
            // A grid cell holds what was typed: a number column's text is read now.
            const Valore &tenuto = m_modello->valore(m_corrente, l.colonna);
            // Only a value still held as text is converted: "12" typed in a column with decimali 2
            // becomes a number, while a cell that already holds a number is left alone. Columns
            // with decimali -1 keep their text.
            if (l.decimali >= 0 && tenuto.eTesto())
                valori.emplace_back(l.colonna, Valore(ValoriDigitati::numero(l.didascalia, tenuto.testo(), true, l.decimali)));
            continue;
        }
        if (auto *spunta = qobject_cast<QCheckBox *>(l.controllo)) {
            v = Valore(spunta->isChecked() ? 1 : 0);
        } else {
            const auto *casella = qobject_cast<QLineEdit *>(l.controllo);
            const auto *testo = qobject_cast<QPlainTextEdit *>(l.controllo);
            const QString t = casella ? casella->text() : testo ? testo->toPlainText() : QString();
            v = l.decimali < 0 ? Valore(ValoriDigitati::testo(l.didascalia, t))
                               : Valore(ValoriDigitati::numero(l.didascalia, t, true, l.decimali));
        }
        // The numeric comparison applies only when both sides are non-null and neither is text, so
        // an integer 5 in the model and a decimal 5 from the box count as equal and the column is
        // not touched.
        const Valore &attuale = m_modello->valore(m_corrente, l.colonna);
        // A number read back as stored is not a change.
        const bool uguale = attuale == v || (!attuale.nullo() && !v.nullo() && !attuale.eTesto() && !v.eTesto() &&
                                             attuale.decimale() == v.decimale());
        // A new row takes the value of every bound box, even one equal to what the model holds.
        if (!uguale || m_modello->nuova(m_corrente))
            valori.emplace_back(l.colonna, v);
    }
    for (const auto &[colonna, v] : valori)
        m_modello->impostaValore(m_corrente, colonna, v);
}

void ControlloDati::salva()
{
    if (!haCorrente())
        return;
    // The boxes go into the model first, because scriviRiga works on the model's row. The mostra
    // after it shows the values as the model holds them once written. If either step throws, the
    // boxes keep the typed text and no signal is sent.
    raccogli();
    m_modello->scriviRiga(m_corrente);
    mostra();
    emit correnteCambiata();
}

void ControlloDati::nuovo()
{
    // aggiungiNuova returns the index of the added row, which becomes current; the row reaches the
    // table only with a later salva.
    posiziona(m_modello->aggiungiNuova());
}

void ControlloDati::elimina()
{
    if (!haCorrente())
        return;
    // The index is kept aside because m_corrente is cleared during the deletion. If the grid then
    // picks another row, vaiA finds no current row and salva returns at once, so nothing is
    // written to a row being removed.
    const int riga = m_corrente;
    // No current row while the grid moves off the row deleted.
    m_corrente = -1;
    try {
        m_modello->elimina(riga);
    } catch (...) {
        // The row is still there after a failed deletion, so it becomes current again before the
        // error goes on to the caller.
        m_corrente = riga;
        throw;
    }
    // Deleting row 3 makes row 2 current; deleting row 0 gives -1, no current row, even when other
    // rows follow.
    posiziona(riga - 1);
}

void ControlloDati::ricarica()
{
    // The boxes are not collected first, so text typed in them is replaced by the values read
    // again.
    m_modello->ricarica();
    posiziona(m_modello->rowCount() > 0 ? 0 : -1);
}

void ControlloDati::aggiornaNavigazione()
{
    const int n = m_modello->rowCount();
    // The index counts from 0 and the label from 1: row 0 of 5 shows "1 di 5". The buttons depend
    // only on there being rows, so they stay enabled at both ends, where vaiA ignores the move.
    lblPosizione->setText(haCorrente() ? QStringLiteral("%1 di %2").arg(m_corrente + 1).arg(n) : QString());
    cmdPrimo->setEnabled(n > 0);
    cmdPrecedente->setEnabled(n > 0);
    cmdSuccessivo->setEnabled(n > 0);
    cmdUltimo->setEnabled(n > 0);
}

} // namespace tabelle
