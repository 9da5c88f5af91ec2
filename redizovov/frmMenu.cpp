/*
 * Builds a menu form from a Descrizione and routes its clicks. The constructor lays the entries
 * out in two columns of button and caption bar, and ties each button to ChiamaDll with that
 * entry's indice. ChiamaDll lets through entries marked Presente, and the virtual eseguiVoce of
 * the derived form does the work. DisabilitaMenu and AbilitaMenu pass the request on to the main
 * window and record it in m_navigazioneSpenta, which the destructor reads.
 */
#include "frmMenu.h"

#include "PanelControl.h"
#include "Programma.h"
#include "mdiMenu.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace redizovov {

namespace {
// Twips of the forms' design, in pixels.
constexpr int px(int twips) { return twips / 15; }
// 375 / 15 = 25 pixels a side; with rows 480 / 15 = 32 pixels apart, 7 pixels stay free between
// buttons.
constexpr int latoPulsante = px(375);
constexpr int passoRighe = px(480);
constexpr int margine = 16;

// Arial, made smaller until the caption fits its bar.
QFont carattereBarra(QFont carattere, const QString &testo, int larghezza)
{
    carattere.setFamily(QStringLiteral("Arial"));
    // Goes down in half points and stops at 7 or just below, even if the caption is still too
    // wide. A font sized in pixels reports -1 here and is left as it is.
    while (carattere.pointSizeF() > 7 && QFontMetrics(carattere).horizontalAdvance(testo) > larghezza)
        carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
    return carattere;
}
} // namespace

frmMenu::frmMenu(mdiMenu &principale, const Descrizione &descrizione, QWidget *parent)
    : QWidget(parent),
      m_principale(principale),
      m_descrizione(descrizione),
      m_label1(new QLabel(this)),
      m_pannello(new PanelControl(this)),
      m_pannello1(new PanelControl(this))
{
    setObjectName(descrizione.nome);
    m_pannello1->setObjectName(QStringLiteral("Pannello1"));
    m_pannello1->setColori(QColor(44, 86, 140), QColor(120, 160, 210), QColor(18, 40, 70));
    m_pannello->setObjectName(QStringLiteral("Pannello"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setText(descrizione.titolo);
    m_label1->setParent(m_pannello1);
    m_label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont f = m_label1->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(16);
    f.setBold(true);
    m_label1->setFont(f);

    // Rounded up, so an odd count puts the extra entry on the left: 7 entries give 4 rows,
    // positions 0 to 3 left and 4 to 6 right. The place follows the position in the list, not
    // indice, and a hidden entry keeps its place.
    const int righe = int((descrizione.pulsanti.size() + 1) / 2);
    const int larghezzaColonna = (px(9255) - 2 * margine) / 2;
    for (int i = 0; i < descrizione.pulsanti.size(); ++i) {
        const Pulsante &p = descrizione.pulsanti.at(i);
        const int colonna = i < righe ? 0 : 1;
        const int riga = i < righe ? i : i - righe;
        const QPoint origine(margine + colonna * larghezzaColonna, margine + riga * passoRighe);

        auto *b = new QToolButton(m_pannello);
        b->setObjectName(QStringLiteral("%1_%2").arg(descrizione.nomePulsanti).arg(p.indice));
        b->setGeometry(QRect(origine, QSize(latoPulsante, latoPulsante)));
        b->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
        auto *barra = new AdvancedBar(m_pannello);
        barra->setObjectName(QStringLiteral("advBar_%1").arg(p.indice));
        barra->setCaption(p.testo);
        // Columns are (617 - 32) / 2 = 292 pixels wide, which leaves 292 - 25 - 16 = 251 for the
        // bar and 243 for its caption.
        const int larghezzaBarra = larghezzaColonna - latoPulsante - 16;
        barra->setFont(carattereBarra(barra->font(), p.testo, larghezzaBarra - 8));
        barra->setGeometry(origine.x() + latoPulsante + 6, origine.y(), larghezzaBarra, latoPulsante);

        const bool visibile = p.stato != Stato::Nascosto;
        // A visible entry with Membro::Nessuno stays enabled; its click ends in eseguibile, which
        // answers false.
        const bool abilitato = p.stato == Stato::Visibile && p.membro != Membro::Assente;
        b->setVisible(visibile);
        barra->setVisible(visibile);
        b->setEnabled(abilitato);
        barra->setEnabled(abilitato);
        if (!abilitato) {
            barra->setColori(palette().color(QPalette::Light), QColor(205, 205, 205));
            barra->setColoreTesto(palette().color(QPalette::Disabled, QPalette::WindowText));
        }
        // The index is captured by value because p refers to the caller's description, which need
        // not live as long as the button.
        ConfineErrori::di(this).collega(b, &QToolButton::clicked, [this, indice = p.indice] { ChiamaDll(indice); });
    }
    setMinimumSize(px(2000) + px(9255) + margine, px(2000) + descrizione.altezzaPannello + margine);
    disponi();
}

// The derived destructor has already run, so null is passed instead of a form that is half gone.
// The main window must outlive its forms.
frmMenu::~frmMenu()
{
    // A form closed while its library window was open (its objects are released
    // with it, and their windows closed) gives the navigation back.
    if (m_navigazioneSpenta)
        m_principale.AbilitaMenu(nullptr);
}

void frmMenu::ChiamaDll(int Index)
{
    if (eseguibile(Index))
        eseguiVoce(Index);
}

// Looks at membro alone, not at stato; an unknown index answers false.
bool frmMenu::eseguibile(int indice) const
{
    for (const Pulsante &p : m_descrizione.pulsanti)
        if (p.indice == indice)
            return p.membro == Membro::Presente;
    return false;
}

void frmMenu::eseguiVoce(int) {}

// Finds the button by the object name set in the constructor, hidden ones included; null if no
// entry has this index.
QAbstractButton *frmMenu::pulsante(int indice) const
{
    return findChild<QAbstractButton *>(QStringLiteral("%1_%2").arg(m_descrizione.nomePulsanti).arg(indice));
}

AdvancedBar *frmMenu::barra(int indice) const
{
    return findChild<AdvancedBar *>(QStringLiteral("advBar_%1").arg(indice));
}

Programma &frmMenu::programma() const
{
    return m_principale.programma();
}

void frmMenu::DisabilitaMenu()
{
    m_principale.DisabilitaMenu(this);
    m_navigazioneSpenta = true;
}

void frmMenu::AbilitaMenu()
{
    m_principale.AbilitaMenu(this);
    m_navigazioneSpenta = false;
}

bool frmMenu::esegui(const std::function<void()> &membro)
{
    return ConfineErrori::di(this).esegui(membro);
}

void frmMenu::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    disponi();
}

// Pannello stands at its design place; Pannello1 carries the heading above it.
void frmMenu::disponi()
{
    // Fixed places: the panel starts at 2000 / 15 = 133, and the heading runs from 69 to 121, 12
    // pixels above it. Label1 is placed relative to Pannello1, its parent.
    m_pannello->setGeometry(px(2000), px(2000), px(9255), m_descrizione.altezzaPannello);
    m_pannello1->setGeometry(px(2000), px(2000) - 64, px(9255), 52);
    m_label1->setGeometry(12, 0, px(9255) - 24, 52);
}

} // namespace redizovov
