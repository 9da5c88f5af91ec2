/*
 * Shows revenue, cost and margin of the notes in a work table, three labels filled by one call
 * before the window is shown. Revenue is priced each time, while cost is priced only when no cost
 * was set beforehand. Each pricing gives either an amount or nothing, and the margin needs both
 * amounts. The work table's name and any known cost must therefore be set before that call.
 */
#include "frmValoreBorde.h"

#include "Errore.h"
#include "importo/cImportoFattura.h"
#include "ui/ConfineErrori.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace borderaux {

namespace {

QLabel *valore(QWidget *padre, const char *nome, const QColor &sfondo, bool grassetto = false)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(120);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this the label would not paint the Window colour set just below.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    l->setPalette(p);
    if (grassetto) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QString testo(const Decimale &d)
{
    return d.testoItaliano(-1, false);
}

} // namespace

frmValoreBorde::frmValoreBorde(const ContestoLibreria &contesto, QWidget *parent)
    : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmValoreBorde"));
    setWindowTitle(QStringLiteral("Valore del Borderò"));
    setModal(true);
    auto *griglia = new QGridLayout(this);
    const char *etichette[3][2] = {{"Label1", "Ricavo :"}, {"Label2", "Costo :"}, {"Label3", "Guadagno :"}};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(etichette[i][1]), this);
        l->setObjectName(QString::fromLatin1(etichette[i][0]));
        griglia->addWidget(l, i, 0);
    }
    lblRicavo = valore(this, "lblRicavo", QColor(192, 255, 255));
    lblCosto = valore(this, "lblCosto", QColor(255, 192, 192));
    lblGuadagno = valore(this, "lblGuadagno", QColor(128, 255, 128), true);
    griglia->addWidget(lblRicavo, 0, 1);
    griglia->addWidget(lblCosto, 1, 1);
    griglia->addWidget(lblGuadagno, 2, 1);
    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    griglia->addWidget(cmdEsci, 3, 1);
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &frmValoreBorde::accept);
}

frmValoreBorde::~frmValoreBorde() = default;

// Turns a pricing failure into an empty result, so that one part failing does not stop the other
// from being shown. Only Errore is caught; another exception type goes on to the caller.
std::optional<Decimale> frmValoreBorde::valuta(ValoreBorderau::Parte parte)
{
    try {
        // A new engine for each part, so nothing held in it passes from the revenue to the cost.
        cImportoFattura motore(m_contesto);
        return ValoreBorderau::calcola(motore, NomeTabella, parte);
    } catch (const Errore &e) {
        // No note to price says nothing: the label stays empty.
        if (e.numero() != cImportoFattura::ErroreNessunMovimento)
            ConfineErrori::di(this).segnalaCorrente();
        return std::nullopt;
    }
}

void frmValoreBorde::apri()
{
    // Cleared first because a part without a value is not written below and would otherwise keep
    // the text of an earlier run.
    lblRicavo->clear();
    lblCosto->clear();
    lblGuadagno->clear();
    const std::optional<Decimale> ricavo = valuta(ValoreBorderau::Parte::Ricavo);
    // A cost other than zero is taken as it stands and no carrier tariff is read; zero means not
    // known and has it priced.
    const std::optional<Decimale> costo =
        m_costo.zero() ? valuta(ValoreBorderau::Parte::Costo) : std::optional<Decimale>(m_costo);
    if (ricavo)
        lblRicavo->setText(testo(*ricavo));
    if (costo)
        lblCosto->setText(testo(*costo));
    // Revenue 500 and cost 420 give 80; a missing part leaves the margin blank, since counting it
    // as zero would show a false gain or loss.
    if (ricavo && costo)
        lblGuadagno->setText(testo(*ricavo - *costo));
}

} // namespace borderaux
