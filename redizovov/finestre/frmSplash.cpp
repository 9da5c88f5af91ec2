/*
 * Shows a frameless start-up window and hands over to the next form when it closes. The timer and
 * the key handler both go through close(), so closeEvent is the one place where the hand-over
 * happens. There the state read from the credential store decides, in ScegliAccesso, between the
 * first-user form, the login form and ending the program.
 */
#include "frmSplash.h"

#include "Avvio.h"
#include "CredentialStore.h"
#include "Programma.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace redizovov {

frmSplash::frmSplash(Avvio &avvio, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_avvio(avvio),
      m_lblVersion(new QLabel(this)),
      m_lblProductName(new QLabel(this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    // Qt deletes the window once its close is accepted, so a pointer to it must not be kept past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Programma::titolo());
    ConfineErrori::di(this).impostaTitolo(Programma::titolo());
    // Without a focus policy the window might not receive the key press that closes it.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(480, 300);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/rivireriv/kolvopc.png"))
                           .scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setAlignment(Qt::AlignCenter);

    m_lblProductName->setObjectName(QStringLiteral("lblProductName"));
    m_lblProductName->setText(Programma::titolo());
    QFont grande = m_lblProductName->font();
    grande.setPointSize(28);
    grande.setBold(true);
    m_lblProductName->setFont(grande);

    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setText(QStringLiteral("Versione %1.%2.%3")
                              .arg(RIVIRERIV_VERSIONE_MAGGIORE)
                              .arg(RIVIRERIV_VERSIONE_MINORE)
                              .arg(RIVIRERIV_VERSIONE_REVISIONE));

    auto *lblDescrizione = new QLabel(QStringLiteral("Spedizioni, borderò, giacenze e fatturazione trasporti"), this);
    auto *lblAutore = new QLabel(QStringLiteral("ZentVurudorivoz"), this);

    for (QLabel *l : {m_lblProductName, m_lblVersion, lblDescrizione, lblAutore}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->addWidget(imgLogo);
    layout->addWidget(m_lblProductName);
    layout->addWidget(lblDescrizione);
    layout->addStretch();
    layout->addWidget(m_lblVersion);
    layout->addWidget(lblAutore);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(5000);
    ConfineErrori::di(this).collega(m_timer, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    m_timer->start();
}

void frmSplash::Timer1_Timer()
{
    // Stopped before closing, because a QTimer repeats and would fire again every 5 seconds.
    m_timer->stop();
    close();
}

void frmSplash::keyPressEvent(QKeyEvent *)
{
    m_timer->stop();
    close();
}

void frmSplash::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    // A second close event is accepted but opens nothing, so the next form is not shown twice.
    if (m_chiuso)
        return;
    m_chiuso = true;
    m_timer->stop();
    // The next form is shown before this one goes, so that the program never
    // stands without a window.
    ConfineErrori::di(this).esegui([this] {
        // The event is already accepted, so an error in reading the store or opening the form is
        // shown without keeping this window open.
        CredentialStore archivio(m_avvio.programma().percorsoCredenziali());
        archivio.impostaNomeApplicazione(Programma::titolo());
        ScegliAccesso(archivio.stato());
    });
}

void frmSplash::ScegliAccesso(int stato)
{
    switch (stato) {
    case CredentialStore::NessunUtente:
        m_avvio.mostraInsPass();
        break;
    case CredentialStore::UtentiPresenti:
        m_avvio.mostraLogin();
        break;
    default:
        // Any state other than the two above cannot be matched to a form, so the program ends
        // after the message.
        Messaggi::mostra(this, QStringLiteral("Errore imprevisto (Maschera1 istruzione Case)"), Programma::titolo(),
                         Messaggi::Icona::Critica);
        m_avvio.programma().termina();
        break;
    }
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient sfondo(0, 0, 0, height());
    sfondo.setColorAt(0, QColor(24, 62, 110));
    sfondo.setColorAt(1, QColor(10, 28, 52));
    p.fillRect(rect(), sfondo);
    p.setPen(QColor(127, 127, 0));
    // A one-pixel outline is drawn one pixel beyond the rectangle's size, so 480 x 300 is cut to
    // 479 x 299 to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace redizovov
