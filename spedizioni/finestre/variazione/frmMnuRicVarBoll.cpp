/*
 * Shows the menu of note searches and leads from a choice to the window of the note found. A click
 * creates an ImpostaRicerche for the button's preset; its Completato brings the number, date and
 * branch, with which a frmRicVarBoll is opened while the menu hides. When that window closes, the
 * menu returns and repeats the last search, remembered in m_ultimaRicerca, until a search ends
 * without a note.
 */
#include "variazione/frmMnuRicVarBoll.h"

#include "variazione/ImpostaRicerche.h"
#include "variazione/frmRicVarBoll.h"

#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace spedizioni {

namespace {

struct Voce {
    const char *didascalia;
    // Otherwise a value that ImpostaRicerche::setQualeRicerca accepts.
    int preset;  // 0: none
};

// The buttons, 0 to 4 in the left column and 5 to 8 in the right one.
constexpr Voce Voci[9] = {
    {"Ricerca per cliente - riferimento", 1},
    {"Ricerca  per cliente - data immissione", 2},
    {"Ricerca per destinazione", 3},
    {"Ricerca per destinatario", 4},
    {"Ricerca per primo mittente", 5},
    {"Ricerca per cliente - contrassegno", 0},
    {"Ricerca per L.d.V.", 7},
    {"Ricerca  per cliente - primo mitt. - Dest.", 0},
    {"Ricerca per cliente - partenza - riferim.", 0},
};

} // namespace

frmMnuRicVarBoll::frmMnuRicVarBoll(Libreria &libreria, QWidget *parent) : QDialog(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmMnuRicVarBoll"));
    setWindowTitle(QStringLiteral("Ricerca Visualizzazione Spedizioni"));
    setModal(false);
    ConfineErrori::di(this).impostaTitolo(QStringLiteral("Spedizioni"));
    auto *colonna = new QVBoxLayout(this);
    auto *banner = new QLabel(QStringLiteral("Gestione delle Spedizioni"), this);
    banner->setObjectName(QStringLiteral("lblTitolo"));
    QFont grassetto = banner->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.4);
    banner->setFont(grassetto);
    colonna->addWidget(banner);
    auto *griglia = new QGridLayout;
    colonna->addLayout(griglia);
    for (int i = 0; i < 9; ++i) {
        cmdScegli[size_t(i)] = new QPushButton(this);
        cmdScegli[size_t(i)]->setObjectName(QStringLiteral("cmdScegli_%1").arg(i));
        cmdScegli[size_t(i)]->setFixedWidth(28);
        barSel[size_t(i)] = new AdvancedBar(this);
        barSel[size_t(i)]->setObjectName(QStringLiteral("barSel_%1").arg(i));
        barSel[size_t(i)]->setCaption(QString::fromUtf8(Voci[i].didascalia));
        // Searches no preset defines are offered, and do nothing.
        cmdScegli[size_t(i)]->setEnabled(Voci[i].preset != 0);
        // Buttons use grid columns 0 and 2, their captions the column to the right. Index 6 gives
        // row 1, column 2, with its caption in column 3.
        const int riga = i < 5 ? i : i - 5, colonnaGriglia = i < 5 ? 0 : 2;
        griglia->addWidget(cmdScegli[size_t(i)], riga, colonnaGriglia);
        griglia->addWidget(barSel[size_t(i)], riga, colonnaGriglia + 1);
        // i is captured by value so that each button keeps its own index after the loop has ended.
        ConfineErrori::di(this).collega(cmdScegli[size_t(i)], &QPushButton::clicked,
                                        [this, i] { cmdScegli_Click(i); });
    }
    cmdAnnulla = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    ConfineErrori::di(this).collega(cmdAnnulla, &QPushButton::clicked, this, &frmMnuRicVarBoll::close);
    colonna->addWidget(cmdAnnulla, 0, Qt::AlignRight);
}

// Defined here because destroying m_ricerche needs the complete ImpostaRicerche type, which this
// file includes.
frmMnuRicVarBoll::~frmMnuRicVarBoll() = default;

void frmMnuRicVarBoll::cmdScegli_Click(int indice)
{
    // Kept for finestraChiusa, which repeats the search by this index.
    m_ultimaRicerca = indice;
    const int preset = Voci[indice].preset;
    if (preset == 0)
        return;
    // This destroys the former search object, so it must not run while that object is still inside
    // AvviaRicerca, for example directly from Completato.
    m_ricerche = std::make_unique<ImpostaRicerche>(m_libreria.contesto(), this);
    // Connected before AvviaRicerca, which emits Completato before it returns; a later connection
    // would miss the answer.
    ConfineErrori::di(this).collega(m_ricerche.get(), &ImpostaRicerche::Completato, this,
                                    &frmMnuRicVarBoll::Completato);
    m_ricerche->setConnectDatabase(m_libreria.contesto().PercorsoDatabase);
    m_ricerche->setQualeRicerca(preset);
    m_ricerche->AvviaRicerca();
}

void frmMnuRicVarBoll::Completato(const QVariantList &valori)
{
    // Nothing was chosen: the menu stays as it is. value() also copes with the shorter arrays,
    // giving an empty value past their end.
    if (valori.value(0).toInt() == 0)
        return;
    Libreria &l = m_libreria;
    const QString numero = valori.value(1).toString(), data = valori.value(2).toString(),
                  filiale = valori.value(3).toString();
    // The note's key is set before apri(). The unique_ptr holds the window until then, so an
    // exception from apri() deletes it; release() hands it over only after success.
    frmRicVarBoll *finestra = l.apri<frmRicVarBoll>([&] {
        auto f = std::make_unique<frmRicVarBoll>(l);
        f->setNumLdv(numero);
        f->setdataLdv(data);
        f->setFiliale(filiale);
        f->apri();
        return f.release();
    });
    ConfineErrori::di(this).collega(finestra, &frmRicVarBoll::Chiusa, this, &frmMnuRicVarBoll::finestraChiusa);
    // Hidden rather than closed, so closeEvent does not run and Uscita is not emitted while the
    // note window is open.
    hide();
}

void frmMnuRicVarBoll::finestraChiusa()
{
    m_rilancia = true;
    show();
    // The search runs again once the closing has ended.
    QTimer::singleShot(0, this, [this] {
        // The timer's callback is not connected through collega, so it enters ConfineErrori here;
        // an exception must not escape into Qt's event loop.
        ConfineErrori::di(this).esegui([this] {
            // If two closings were queued before the first timer fired, the second finds the flag
            // cleared and does not search again.
            if (!m_rilancia)
                return;
            m_rilancia = false;
            cmdScegli_Click(m_ultimaRicerca);
        });
    });
}

bool frmMnuRicVarBoll::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    return QDialog::event(e);
}

void frmMnuRicVarBoll::closeEvent(QCloseEvent *e)
{
    e->accept();
    // Uscita is emitted for the first close only; later ones are accepted without a signal.
    if (m_chiusa)
        return;
    m_chiusa = true;
    emit Uscita();
}

} // namespace spedizioni
