/*
 * Fills a dialog with a placeholder entry and the printer names, read once in the constructor, so
 * a printer added later does not appear in an existing dialog. OK and a double click both end in
 * conferma(), which closes the dialog and then emits the choice; Annulla only rejects. The list's
 * current row is the one record of the choice.
 */
#include "ui/Brunvek.h"

#include "ui/ConfineErrori.h"
#include "ui/DefaultPrinterSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

Brunvek::Brunvek(QWidget *parent)
    : QDialog(parent),
      m_lblPredefinita(new QLabel(this)),
      m_lstStampanti(new QListWidget(this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdAnnulla(new QPushButton(QStringLiteral("Annulla"), this))
{
    setObjectName(QStringLiteral("Brunvek"));
    setWindowTitle(QStringLiteral("Stampante Predefinita"));
    m_lblPredefinita->setObjectName(QStringLiteral("lblPredefinita"));
    m_lstStampanti->setObjectName(QStringLiteral("lstStampanti"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));

    // This is the real printer's name; the unqualified predefinita() below is the dialog's own
    // placeholder text.
    const QString attuale = DefaultPrinterSwitch::predefinita();
    m_lblPredefinita->setText(attuale.isEmpty() ? QStringLiteral("Nessuna stampante predefinita.")
                                                : QStringLiteral("Stampante predefinita: %1").arg(attuale));
    auto *lbl = new QLabel(QStringLiteral("&Stampanti:"), this);
    lbl->setBuddy(m_lstStampanti);
    // The placeholder goes in first, so row 0 exists even with no printer installed.
    m_lstStampanti->addItem(predefinita());
    m_lstStampanti->addItems(QPrinterInfo::availablePrinterNames());
    m_lstStampanti->setCurrentRow(0);

    m_cmdOK->setDefault(true);
    auto &confine = ConfineErrori::di(this);
    confine.collega(m_cmdOK, &QPushButton::clicked, this, &Brunvek::conferma);
    confine.collega(m_cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    confine.collega(m_lstStampanti, &QListWidget::itemDoubleClicked, this, &Brunvek::conferma);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_cmdOK);
    pulsanti->addWidget(m_cmdAnnulla);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_lblPredefinita);
    l->addWidget(lbl);
    l->addWidget(m_lstStampanti);
    l->addLayout(pulsanti);
    resize(360, 280);
}

QString Brunvek::selezionata() const
{
    const QListWidgetItem *voce = m_lstStampanti->currentItem();
    return voce ? voce->text() : QString();
}

bool Brunvek::seleziona(const QString &nome)
{
    // The whole entry must match; a name that is not listed leaves the current row as it was.
    const auto trovate = m_lstStampanti->findItems(nome, Qt::MatchExactly);
    if (trovate.isEmpty())
        return false;
    m_lstStampanti->setCurrentItem(trovate.first());
    return true;
}

void Brunvek::conferma()
{
    // accept() comes before the emit, so receivers of StampanteSelezionata find the dialog already
    // closed.
    const QString scelta = selezionata();
    accept();
    if (!scelta.isEmpty())
        emit StampanteSelezionata(scelta);
}
