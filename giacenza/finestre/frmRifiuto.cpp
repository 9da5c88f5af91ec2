/*
 * Asks for the date and reason of a refusal and stays open until both are given or the user
 * cancels. Accepting and rejecting a QDialog both end in done, so the checks stand there once for
 * every way of closing. The public result fields are written only there, and the date and reason
 * only after both checks pass.
 */
#include "frmRifiuto.h"

#include "StampaGiacenza.h"

#include "Sistema.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace giacenza {

frmRifiuto::frmRifiuto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRifiuto"));
    setWindowTitle(QStringLiteral("Rifiuto Merce..."));
    ConfineErrori::di(this).impostaTitolo(TitoloGiacenza);
    auto *colonna = new QVBoxLayout(this);
    auto *campi = new QFormLayout;
    txtDataRifiuto = new CampoData(this);
    txtDataRifiuto->setObjectName(QStringLiteral("txtDataRifiuto"));
    txtDataRifiuto->impostaData(Sistema::oggi());
    txtMotivazione = new QLineEdit(this);
    txtMotivazione->setObjectName(QStringLiteral("txtMotivazione"));
    campi->addRow(QStringLiteral("Data :"), txtDataRifiuto);
    campi->addRow(QStringLiteral("Motivazione :"), txtMotivazione);
    colonna->addLayout(campi);
    auto *comandi = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Enter then works as OK.
    cmdOk->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    comandi->addStretch();
    comandi->addWidget(cmdOk);
    comandi->addWidget(cmdAnnulla);
    colonna->addLayout(comandi);
    resize(420, 120);

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    confine.collega(cmdAnnulla, &QPushButton::clicked, [this] {
        // Must be set before reject, which calls done at once: without the flag, done would treat
        // the cancel like Esc and run the checks.
        m_annullato = true;
        reject();
    });
}

void frmRifiuto::done(int risultato)
{
    // Cleared first, so a cancel or a failed check leaves it false.
    Rifiuto = false;
    if (m_annullato) {
        QDialog::done(Rejected);
        return;
    }
    if (!txtDataRifiuto->data().isValid()) {
        Messaggi::mostra(this, QStringLiteral("Data rifiuto non corretta."), TitoloSuite, Messaggi::Icona::Critica);
        txtDataRifiuto->setFocus(Qt::OtherFocusReason);
        txtDataRifiuto->selectAll();
        // Leaving without calling QDialog::done is what keeps the window open.
        return;
    }
    if (txtMotivazione->text().isEmpty()) {
        Messaggi::mostra(this, QStringLiteral("Campo Motivazione Rifiuto non valorizzato."), TitoloSuite,
                         Messaggi::Icona::Critica);
        txtMotivazione->setFocus(Qt::OtherFocusReason);
        return;
    }
    Rifiuto = true;
    DataRifiuto = txtDataRifiuto->data();
    MotivoRifiuto = txtMotivazione->text();
    // Esc and the close box arrive here as Rejected. With a good date and reason they count as a
    // confirmation, so the caller gets Accepted.
    QDialog::done(risultato == Rejected ? Accepted : risultato);
}

} // namespace giacenza
