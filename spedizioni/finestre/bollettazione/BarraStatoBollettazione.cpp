#include "bollettazione/BarraStatoBollettazione.h"

#include "Sistema.h"
#include "ui/ConfineErrori.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace spedizioni {

namespace {

// Sizes in the legacy twips, 15 to a pixel.
constexpr int pixel(int twips)
{
    return twips / 15;
}

} // namespace

BarraStatoBollettazione::BarraStatoBollettazione(QWidget *finestra) : QStatusBar(finestra)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    const int larghezze[6] = {0, pixel(2028), pixel(1587), pixel(706), pixel(1764), pixel(1058)};
    const char *testi[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "", ""};
    // The widest text each panel shows (date and time: their digits).
    const char *campioni[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "00/00/0000", "00:00"};
    for (int i = 0; i < 6; ++i) {
        m_pannelli[i] = new QLabel(QString::fromLatin1(testi[i]), this);
        m_pannelli[i]->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        m_pannelli[i]->setFrameShape(QFrame::Panel);
        m_pannelli[i]->setFrameShadow(QFrame::Sunken);
        if (i == 0) {
            // The first panel takes what the others leave, whatever its text.
            m_pannelli[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addWidget(m_pannelli[i], 1);
        } else {
            // As wide as its text needs, never wider than the legacy panel, so
            // that the first panel's text fits.
            const int testo = m_pannelli[i]->fontMetrics().horizontalAdvance(QString::fromLatin1(campioni[i]));
            m_pannelli[i]->setFixedWidth(std::min(larghezze[i], testo + 2 * m_pannelli[i]->frameWidth() + 12));
            m_pannelli[i]->setAlignment(Qt::AlignCenter);
            addPermanentWidget(m_pannelli[i]);
        }
    }
    // The keyboard states are not readable here: the panels keep their captions
    // greyed, as a lamp that is off.
    m_pannelli[1]->setEnabled(false);
    m_pannelli[2]->setEnabled(false);
    aggiornaOrologio();
    auto *orologio = new QTimer(this);
    ConfineErrori::di(finestra).collega(orologio, &QTimer::timeout, this, &BarraStatoBollettazione::aggiornaOrologio);
    orologio->start(1000);
}

QString BarraStatoBollettazione::testo(int pannello) const
{
    return (pannello >= 1 && pannello <= 6) ? m_pannelli[pannello - 1]->text() : QString();
}

void BarraStatoBollettazione::impostaTesto(const QString &testo)
{
    m_pannelli[0]->setText(testo);
}

void BarraStatoBollettazione::aggiornaOrologio()
{
    m_pannelli[4]->setText(Sistema::oggi().toString(QStringLiteral("dd/MM/yyyy")));
    m_pannelli[5]->setText(QDateTime::currentDateTime().time().toString(QStringLiteral("HH:mm")));
}

} // namespace spedizioni
