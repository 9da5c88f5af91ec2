/*
 * Builds a menu of four buttons, one for each print-settings window. The index of the pressed
 * button picks a description, and a settings window is built on it, loaded and shown before the
 * menu hides. That window's Uscita brings the menu back. Closing the menu first closes a settings
 * window still open, and a refusal there keeps the menu open too.
 */
#include "frmMnuImpostazione.h"

#include "LibreriaTabelle.h"
#include "frmImpostazioni.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabelle {

namespace {

// Follows the order of the button captions: 0 falls to the default and gives Ldv, 1 gives Bordero.
// The settings window keeps the reference, so the description must outlive it.
const DescrizioneStampa &scelta(int indice)
{
    switch (indice) {
    case 1: return DescrizioneStampa::Bordero();
    case 2: return DescrizioneStampa::FoglioViaggio();
    case 3: return DescrizioneStampa::Fattura();
    default: return DescrizioneStampa::Ldv();
    }
}

} // namespace

frmMnuImpostazione::frmMnuImpostazione(Libreria &libreria, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmMnuImpostazione"));
    setWindowTitle(QStringLiteral("Impostazione Stampe"));
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.impostaTitolo(LibreriaTabelle::Titolo);
    auto *colonna = new QVBoxLayout(this);
    auto *banner = new AdvancedBar(this);
    banner->setObjectName(QStringLiteral("barBanner"));
    banner->setCaption(QStringLiteral("Gestione Stampe"));
    colonna->addWidget(banner);
    auto *griglia = new QGridLayout;
    const QString testi[] = {QStringLiteral("Imposta Lettera di Vettura"), QStringLiteral("Imposta Borderò"),
                             QStringLiteral("Imposta Foglio Viaggio"), QStringLiteral("Imposta Fatturazione")};
    for (int i = 0; i < 4; ++i) {
        cmdScegli[size_t(i)] = new QPushButton(this);
        cmdScegli[size_t(i)]->setObjectName(QStringLiteral("cmdScegli_%1").arg(i));
        cmdScegli[size_t(i)]->setFixedWidth(32);
        barSel[size_t(i)] = new AdvancedBar(this);
        barSel[size_t(i)]->setObjectName(QStringLiteral("barSel_%1").arg(i));
        barSel[size_t(i)]->setCaption(testi[i]);
        griglia->addWidget(cmdScegli[size_t(i)], i, 0);
        griglia->addWidget(barSel[size_t(i)], i, 1);
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        confine.collega(cmdScegli[size_t(i)], &QPushButton::clicked, [this, i] { cmdScegli_Click(i); });
    }
    colonna->addLayout(griglia);
    cmdAnnulla = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    colonna->addWidget(cmdAnnulla, 0, Qt::AlignRight);
    confine.collega(cmdAnnulla, &QPushButton::clicked, [this] { close(); });
}

frmMnuImpostazione::~frmMnuImpostazione() = default;

// The window opens modeless; the menu stays hidden until it closes.
void frmMnuImpostazione::cmdScegli_Click(int indice)
{
    // Owned here until shown: if loading throws, the window is destroyed and the menu, not yet
    // hidden, stays usable. After release() the window deletes itself on closing.
    auto finestra = std::make_unique<frmImpostazioni>(m_libreria, scelta(indice), this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->apri();
    // A QPointer, so it turns null by itself once the window is deleted.
    m_aperta = finestra.get();
    ConfineErrori::di(this).collega(finestra.get(), &frmImpostazioni::Uscita, [this] { show(); });
    finestra.release()->show();
    hide();
}

// A settings window still open is closed (and so saved) with the menu.
void frmMnuImpostazione::closeEvent(QCloseEvent *evento)
{
    // close() returns false when the settings window refuses, as with a size that is not a number;
    // the menu then stays and Uscita is not raised.
    if (m_aperta && !m_aperta->close()) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
