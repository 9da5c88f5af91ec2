/*
 * Lays out a menu form from its Descrizione and turns a click into a call on a library object. The
 * click goes through ChiamaDll to eseguiVoce, which creates or reuses the object kept in m_oggetti
 * under its class identifier, hands it the program's current values and runs the entry's azione.
 * When the object reports its end, oggettoFinito takes it out of the map and gives the navigation
 * back. m_navigazioneSpenta records that this form switched the navigation off, so that
 * oggettoFinito and the destructor know whether to restore it.
 */
#include "frmMenu.h"

#include "Errore.h"
#include "RegistroClassi.h"
#include "PanelControl.h"
#include "Programma.h"
#include "mdiMenu.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace redizovov {

namespace {
// Twips of the forms' design, in pixels.
constexpr int px(int twips) { return twips / 15; }
constexpr int latoPulsante = px(375);
constexpr int passoRighe = px(480);
constexpr int margine = 16;

// Arial, made smaller until the caption fits its bar.
QFont carattereBarra(QFont carattere, const QString &testo, int larghezza)
{
    carattere.setFamily(QStringLiteral("Arial"));
    // Steps down by half a point, as from 9 to 8.5, and stops at 7 even if the caption is still
    // too wide. A font sized in pixels reports -1 here and keeps its size.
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

    // Rounded up, so the left column takes the odd one: 7 buttons give 4 rows, entries 0 to 3 on
    // the left and 4 to 6 on the right.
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
        // 292 - 25 - 16 = 251: the bar starts 6 pixels past the button and ends 10 before the next
        // column. The caption is fitted to 243, 8 less than the bar.
        const int larghezzaBarra = larghezzaColonna - latoPulsante - 16;
        barra->setFont(carattereBarra(barra->font(), p.testo, larghezzaBarra - 8));
        barra->setGeometry(origine.x() + latoPulsante + 6, origine.y(), larghezzaBarra, latoPulsante);

        const bool visibile = p.stato != Stato::Nascosto;
        // A spare entry (Membro::Nessuno) stays enabled and its click finds no azione in
        // ChiamaDll; Membro::Assente greys an entry whatever its stato.
        const bool abilitato = p.stato == Stato::Visibile && p.membro != Membro::Assente;
        b->setVisible(visibile);
        barra->setVisible(visibile);
        b->setEnabled(abilitato);
        barra->setEnabled(abilitato);
        if (!abilitato) {
            barra->setColori(palette().color(QPalette::Light), QColor(205, 205, 205));
            barra->setColoreTesto(palette().color(QPalette::Disabled, QPalette::WindowText));
        }
        ConfineErrori::di(this).collega(b, &QToolButton::clicked, [this, indice = p.indice] { ChiamaDll(indice); });
    }
    setMinimumSize(px(2000) + px(9255) + margine, px(2000) + descrizione.altezzaPannello + margine);
    disponi();
}

frmMenu::~frmMenu()
{
    // The library objects go with the form (closing their windows, whose end
    // must not reach a form that is going); a form closed while a library
    // window was open gives the navigation back.
    for (auto &[classe, oggetto] : m_oggetti) {
        // The callback is cleared first: an end reported during reset would run oggettoFinito,
        // which erases from the map this loop is walking.
        oggetto->suFine({});
        oggetto.reset();
    }
    // Null, because the form is going and needs no enabling of its own.
    if (m_navigazioneSpenta)
        m_principale.AbilitaMenu(nullptr);
}

IClasseLibreria *frmMenu::oggettoLibreria(const QString &classe) const
{
    // Uses find, not the index operator, so that asking leaves no empty entry in the map. The map
    // keeps ownership of what is returned.
    const auto trovato = m_oggetti.find(classe.isEmpty() ? m_descrizione.classe : classe);
    return trovato == m_oggetti.end() ? nullptr : trovato->second.get();
}

void frmMenu::ChiamaDll(int Index)
{
    for (const Pulsante &p : m_descrizione.pulsanti)
        if (p.indice == Index && p.azione) {
            eseguiVoce(p);
            return;
        }
}

// Creates the entry's library object on the first operation that needs it,
// gives it the run's values each time and calls the member; a window opened
// switches the navigation off until its end.
void frmMenu::eseguiVoce(const Pulsante &voce)
{
    const QString classe = m_descrizione.classeDi(voce);
    const bool aperta = esegui([&] {
        // Inserts an empty slot when the class has no object yet; a filled one is reused, so a
        // member can be called again on a living object.
        std::unique_ptr<IClasseLibreria> &oggetto = m_oggetti[classe];
        if (!oggetto) {
            oggetto = RegistroClassi::crea<IClasseLibreria>(classe);
            if (!oggetto) {
                // The empty slot goes before the error leaves, so that oggettoFinito and the
                // destructor do not find a null pointer here.
                m_oggetti.erase(classe);
                throw Errore(NumeroErrore::ComponenteNonDisponibile, m_descrizione.nome,
                             QStringLiteral("Il componente \"%1\" non è disponibile.").arg(classe));
            }
            oggetto->suFine([this, classe] { ConfineErrori::di(this).esegui([this, classe] { oggettoFinito(classe); }); });
        }
        const ContestoLibreria valori = programma().contestoLibreria();
        oggetto->setPercorsoDatabase(valori.PercorsoDatabase);
        oggetto->setPercorsoFileIni(valori.PercorsoFileIni);
        oggetto->setPercorsoLogoIntestazione(valori.PercorsoLogoIntestazione);
        oggetto->setNomeSessione(valori.NomeSessione);
        // Raised inside esegui, which shows the error and answers false, so the navigation stays
        // on.
        if (!voce.azione.accetta(*oggetto))
            throw Errore(NumeroErrore::MetodoNonSupportato, m_descrizione.nome,
                         QStringLiteral("Proprietà o metodo non supportati dall'oggetto \"%1\".").arg(classe));
        voce.azione.esegui(*oggetto);
    });
    if (aperta && m_descrizione.spegneNavigazione)
        DisabilitaMenu();
}

// The window of the object of `classe` has closed: the object goes once the
// call that brought us here has returned, and the navigation comes back when
// it was off.
void frmMenu::oggettoFinito(const QString &classe)
{
    if (auto trovato = m_oggetti.find(classe); trovato != m_oggetti.end()) {
        trovato->second->suFine({});
        // The object may still be inside the call that reported its end, so it must outlive this
        // method. The empty lambda just holds it until the event loop runs; with qApp as context,
        // that works even if the form goes first.
        QTimer::singleShot(0, qApp, [oggetto = std::shared_ptr<IClasseLibreria>(std::move(trovato->second))] {});
        m_oggetti.erase(trovato);
    }
    if (m_navigazioneSpenta)
        AbilitaMenu();
}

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
    // Passing this greys the form too, so its other buttons cannot be pressed meanwhile.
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
    m_pannello->setGeometry(px(2000), px(2000), px(9255), m_descrizione.altezzaPannello);
    // With the panel at y 133, the heading starts at 69 and ends at 121, 12 pixels above it.
    m_pannello1->setGeometry(px(2000), px(2000) - 64, px(9255), 52);
    m_label1->setGeometry(12, 0, px(9255) - 24, 52);
}

} // namespace redizovov
