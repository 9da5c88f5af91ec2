/*
 * Does the per-control work behind the header's table templates, which hand over each control as a
 * plain QWidget. The kind is found by qobject_cast, so a new kind in Membro may need a branch in
 * imposta(), testoDi(), impostaTesto() and azzera(). Construction sets the controls up first;
 * afterwards text is read, written and reset through them. No state is kept here, only in the
 * controls.
 */
#include "ui/CampiFinestra.h"

#include "Decimale.h"
#include "FormatoNumero.h"
#include "ui/LimiteDigitazione.h"

namespace CampiFinestra {

void imposta(QWidget &controllo, const Proprieta &p)
{
    if (!p.suggerimento.isEmpty())
        controllo.setToolTip(p.suggerimento);
    if (auto *casella = qobject_cast<QLineEdit *>(&controllo)) {
        if (p.limite > 0)
            LimitaDigitazione(casella, p.limite);
        casella->setReadOnly(p.solaLettura);
    } else if (auto *combo = qobject_cast<QComboBox *>(&controllo)) {
        if (p.modificabile) {
            combo->setEditable(true);
            // By default Enter would add the typed text to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        if (p.limite > 0)
            LimitaDigitazione(combo, p.limite);
    } else if (auto *note = qobject_cast<QPlainTextEdit *>(&controllo)) {
        // Tab leaves the notes as any box; the bar shows that they scroll.
        note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        note->setTabChangesFocus(true);
        if (p.limite > 0)
            LimitaDigitazione(note, p.limite);
    } else if (auto *pulsante = qobject_cast<QPushButton *>(&controllo)) {
        pulsante->setText(p.testo);
        // Enter on a focused button presses that button; elsewhere the default one.
        pulsante->setAutoDefault(true);
        pulsante->setDefault(p.predefinito);
    } else if (auto *spunta = qobject_cast<QCheckBox *>(&controllo)) {
        spunta->setText(p.testo);
    } else if (auto *opzione = qobject_cast<QRadioButton *>(&controllo)) {
        opzione->setText(p.testo);
    } else if (auto *etichetta = qobject_cast<QLabel *>(&controllo)) {
        etichetta->setText(p.testo);
        // The height left goes to the rows of fields, not to a label's.
        etichetta->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    if (p.altezza > 0)
        controllo.setMaximumHeight(p.altezza);
}

QLabel *didascalia(const Didascalia &d, QWidget &controllo, QWidget &padre)
{
    // The label belongs to padre. Through the buddy, an "&" in the text gives a shortcut to the
    // control.
    auto *l = new QLabel(d.testo, &padre);
    l->setBuddy(&controllo);
    if (!d.suggerimento.isEmpty())
        l->setToolTip(d.suggerimento);
    return l;
}

QGridLayout *griglia(const std::vector<int> &colonneElastiche)
{
    // Created without a parent: the caller must put it into a widget or layout, which then owns
    // it.
    auto *g = new QGridLayout;
    // The legacy windows are dense: tight rows keep every control inside their fixed size.
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    g->setContentsMargins(6, 2, 6, 2);
    for (int c : colonneElastiche)
        g->setColumnStretch(c, 1);
    return g;
}

int larghezzaData(QWidget &padre)
{
    // A temporary date box is measured and destroyed on return; as a child of padre it takes its
    // font.
    CampoData misura(&padre);
    return misura.sizeHint().width();
}

QString testoDi(const QWidget &controllo)
{
    // Asked first, so that a date box answers with its own testo() even where it also casts to
    // QLineEdit.
    if (const auto *data = qobject_cast<const CampoData *>(&controllo))
        return data->testo();
    if (const auto *casella = qobject_cast<const QLineEdit *>(&controllo))
        return casella->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(&controllo))
        return combo->currentText();
    if (const auto *note = qobject_cast<const QPlainTextEdit *>(&controllo))
        return note->toPlainText();
    if (const auto *spunta = qobject_cast<const QCheckBox *>(&controllo))
        return QString::number(spunta->checkState() == Qt::Checked ? 1
                               : spunta->checkState() == Qt::PartiallyChecked ? 2 : 0);
    return {};
}

// setEditText() acts only on an editable combo box; azzera() therefore resets a fixed list by
// index. Buttons and options are left alone.
void impostaTesto(QWidget &controllo, const QString &testo)
{
    if (auto *data = qobject_cast<CampoData *>(&controllo))
        data->impostaTesto(testo);
    else if (auto *casella = qobject_cast<QLineEdit *>(&controllo))
        casella->setText(testo);
    else if (auto *combo = qobject_cast<QComboBox *>(&controllo))
        combo->setEditText(testo);
    else if (auto *note = qobject_cast<QPlainTextEdit *>(&controllo))
        note->setPlainText(testo);
    else if (auto *barra = qobject_cast<AdvancedBar *>(&controllo))
        barra->setCaption(testo);
    else if (auto *etichetta = qobject_cast<QLabel *>(&controllo))
        etichetta->setText(testo);
    else if (auto *spunta = qobject_cast<QCheckBox *>(&controllo))
        spunta->setChecked(spuntaDaTesto(testo));
}

bool spuntaDaTesto(const QString &testo)
{
    bool numero = false;
    const int n = testo.trimmed().toInt(&numero);
    // A whole number decides first: "-1" ticks, "0" clears. "1,0" does not convert, and then only
    // the word True would tick.
    return numero ? n != 0 : testo.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

void azzera(QWidget &controllo, const Iniziale &i)
{
    // Kept apart from the chain below, because a text box must also reach impostaTesto() at its
    // end.
    if (auto *casella = qobject_cast<QLineEdit *>(&controllo))
        casella->setReadOnly(i.solaLettura);
    if (auto *spunta = qobject_cast<QCheckBox *>(&controllo))
        spunta->setChecked(i.spuntato);
    else if (auto *opzione = qobject_cast<QRadioButton *>(&controllo)) {
        // An exclusive option is cleared by checking another of its group, so only the initial one
        // is set.
        if (i.spuntato)
            opzione->setChecked(true);
    } else if (auto *combo = qobject_cast<QComboBox *>(&controllo); combo && !combo->isEditable()) {
        // An empty list keeps no item chosen.
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    } else if (!qobject_cast<QPushButton *>(&controllo) && !qobject_cast<QLabel *>(&controllo))
        impostaTesto(controllo, i.testo);
    if (i.riabilita)
        controllo.setEnabled(true);
}

void rispondi(QLineEdit &casella, AdvancedBar *barra, const QString &codice, const QString &descrizione)
{
    if (!codice.isEmpty()) {
        casella.setText(codice);
        // setText() leaves the cursor at the end, which would scroll the beginning of a long code
        // out of view.
        casella.setCursorPosition(0);
    }
    if (barra && !descrizione.isEmpty())
        barra->setCaption(descrizione);
}

void formattaImporto(QLineEdit &casella)
{
    // Reformatting during typing would move the cursor. On FocusOut the box has already lost the
    // focus, so filtraEvento() gets past this test.
    if (casella.hasFocus())
        return;
    const QString t = casella.text().trimmed();
    if (t.isEmpty())
        return;
    if (const auto numero = Decimale::daTestoItaliano(t)) {
        const QString formattato = FormatoNumero::testo(*numero, QStringLiteral("#,##0.00"));
        // "1234,5" becomes "1.234,50"; a second pass finds the same text and skips setText(),
        // which would reset cursor and undo history.
        if (formattato != casella.text())
            casella.setText(formattato);
    }
}

} // namespace CampiFinestra
