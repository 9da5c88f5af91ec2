/*
 * Asks for an old and a new VAT rate and, once everything checks out, has the stored rate
 * replaced. The constructor only builds the form and wires its two buttons; the work sits in
 * cmdAggiorna_Click, a chain of checks that each show a message and return, leaving the form open
 * with what was typed. The input is checked first, then the rates in use, then the user's consent,
 * and only after that does the update run, on the same connection.
 */
#include "frmImpIva.h"

#include "CambioAliquotaIva.h"
#include "Programma.h"
#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "db/FonteConnessioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace redizovov {

frmImpIva::frmImpIva(Programma &programma, QWidget *parent)
    : QDialog(parent),
      m_programma(programma),
      m_txtOldIva(new QLineEdit(this)),
      m_txtNewIva(new QLineEdit(this)),
      m_cmdAggiorna(new QPushButton(QStringLiteral("&Aggiorna"), this)),
      m_cmdAnnulla(new QPushButton(QStringLiteral("A&nnulla"), this))
{
    setObjectName(QStringLiteral("frmImpIva"));
    setWindowTitle(QStringLiteral("Imposta Aliquota IVA"));
    ConfineErrori::di(this).impostaTitolo(Programma::titolo());
    setModal(false);
    // Closing deletes the form, so it has to be created with new, and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_txtOldIva->setObjectName(QStringLiteral("txtOldIva"));
    m_txtNewIva->setObjectName(QStringLiteral("txtNewIva"));
    m_cmdAggiorna->setObjectName(QStringLiteral("cmdAggiorna"));
    m_cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // Buttons in a QDialog are auto-default at first, so Enter in a text box would press one.
    // Switching this off on both keeps Enter there from starting the update.
    m_cmdAggiorna->setAutoDefault(false);
    m_cmdAnnulla->setAutoDefault(false);

    auto icona = [this](QStyle::StandardPixmap p) {
        auto *l = new QLabel(this);
        l->setPixmap(style()->standardIcon(p).pixmap(32, 32));
        return l;
    };
    auto *lblOld = new QLabel(QStringLiteral("Vecchia Aliquota :"), this);
    lblOld->setBuddy(m_txtOldIva);
    auto *lblNew = new QLabel(QStringLiteral("Sostituire con Nuova Aliquota :"), this);
    lblNew->setBuddy(m_txtNewIva);

    auto *griglia = new QGridLayout(this);
    griglia->addWidget(icona(QStyle::SP_FileDialogInfoView), 0, 0);
    griglia->addWidget(lblOld, 0, 1);
    griglia->addWidget(m_txtOldIva, 0, 2);
    griglia->addWidget(icona(QStyle::SP_BrowserReload), 1, 0);
    griglia->addWidget(lblNew, 1, 1);
    griglia->addWidget(m_txtNewIva, 1, 2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_cmdAggiorna);
    pulsanti->addWidget(m_cmdAnnulla);
    griglia->addLayout(pulsanti, 2, 0, 1, 3);

    ConfineErrori::di(this).collega(m_cmdAggiorna, &QPushButton::clicked, this, &frmImpIva::cmdAggiorna_Click);
    ConfineErrori::di(this).collega(m_cmdAnnulla, &QPushButton::clicked, this, &QDialog::close);
}

void frmImpIva::cmdAggiorna_Click()
{
    const QString vecchia = m_txtOldIva->text();
    const QString nuova = m_txtNewIva->text();
    const auto numeroVecchia = CambioAliquotaIva::numero(vecchia);
    if (!numeroVecchia) {
        Messaggi::mostra(this, QStringLiteral("Manca la vecchia aliquota IVA."), Programma::titolo(),
                         Messaggi::Icona::Informazione);
        return;
    }
    // The new rate goes on to a range check; the old one needs none, as it must be found among the
    // rates in use.
    const auto numeroNuova = CambioAliquotaIva::numero(nuova);
    if (!numeroNuova) {
        Messaggi::mostra(this, QStringLiteral("Manca la nuova aliquota IVA."), Programma::titolo(),
                         Messaggi::Icona::Informazione);
        return;
    }
    // The column holds a percentage with two decimals: anything else would be cut or refused.
    if (!CambioAliquotaIva::aliquotaAmmessa(*numeroNuova)) {
        Messaggi::mostra(this,
                         QStringLiteral("La nuova aliquota IVA deve essere compresa tra 0 e 100, "
                                        "con al massimo due decimali."),
                         Programma::titolo(), Messaggi::Icona::Informazione);
        return;
    }

    // The connection is opened only now, so that an incomplete form never reaches the database.
    Connessione conn = FonteConnessioni(m_programma.StringaConnessione).conAttesa(30).apri();
    const QStringList inUso = CambioAliquotaIva::aliquoteInUso(conn);
    if (inUso.isEmpty()) {
        Messaggi::mostra(this,
                         QStringLiteral("Non è stato ancora inserito nessun cliente / fornitore a cui variare "
                                        "l'aliquota iva."),
                         Programma::titolo(), Messaggi::Icona::Esclamazione);
        return;
    }
    // The lookup takes the old rate as typed, while the update further down takes the parsed
    // numbers.
    if (!CambioAliquotaIva::inUso(inUso, vecchia)) {
        Messaggi::mostra(this,
                         QStringLiteral("Non è stato trovato l'imponibile iva al: %1% da sostituire con: %2%.\n"
                                        "La procedura viene interrotta.")
                             .arg(vecchia, nuova),
                         Programma::titolo(), Messaggi::Icona::Esclamazione);
        return;
    }
    // Both values go into one arg() call, which fills %1 and %2 in a single pass and leaves the %
    // sign after each: 20 and 22 give "dal 20% al 22%".
    const auto risposta =
        Messaggi::mostra(this, QStringLiteral("Applicare la variazione dell'aliquota iva dal %1% al %2%?").arg(vecchia, nuova),
                         Programma::titolo(), Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo);
    if (risposta == Messaggi::Risposta::Si)
        CambioAliquotaIva::sostituisci(conn, *numeroVecchia, *numeroNuova);
    // The form closes after either answer; without a Yes the rates stay as they were.
    close();
}

} // namespace redizovov
