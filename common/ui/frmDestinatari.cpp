/*
 * Enters a new row of `destinatari` through twelve boxes, with one table tying each box number to
 * its label and its column. InserisciValori starts a row from the details given; the update button
 * runs Aggiorna, which stores through AssegnaAlDatabase and closes the window only on success. A
 * failed store shows a message and leaves the typed texts in place for another try. The same table
 * turns a column named in a database error back into the label on screen.
 */
#include "frmDestinatari.h"

#include "ArchivioDestinatari.h"
#include "ErroriCampo.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position in Campi is the box number, so reordering entries also changes what InserisciValori
// and txtFields address.
struct Campo {
    const char *etichetta;
    const char *colonna;
};

// Box i shows column i of `destinatari`.
constexpr Campo Campi[frmDestinatari::NumeroCampi] = {
    {"Codice:", "Codice"},     {"RagioneSociale:", "RagioneSociale"}, {"Indirizzo:", "DEINDI"},
    {"Localita:", "Localita"}, {"Provincia:", "Provincia"},           {"CAP :", "DECAP"},
    {"Iva :", "Iva"},          {"Codice fiscale :", "DEFISC"},        {"Telefono:", "DETLF"},
    {"FAX:", "DEFAX"},         {"Telex:", "DETLX"},                   {"Email:", "Email"},
};

// The server's words for a refused value, told with the box's label instead.
QString descrizione(const ErroreDatabase &e)
{
    // Column names are compared without regard to case, so "deindi" finds "Indirizzo:". A column
    // with no box is returned under its own name.
    const auto etichetta = [](const QString &colonna) {
        for (const Campo &c : Campi)
            if (colonna.compare(QLatin1String(c.colonna), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(c.etichetta);
        return colonna;
    };
    // When the error cannot be tied to a field, its own description is used.
    const auto campo = ErroriCampo::traduci(e, QStringLiteral("destinatari"), etichetta);
    return campo ? campo->descrizione() : e.descrizione();
}

} // namespace

// The context is kept by reference, so it must outlive the window.
frmDestinatari::frmDestinatari(const ContestoLibreria &contesto, QWidget *parent, const QString &titolo)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_contesto(contesto), m_titolo(titolo)
{
    setObjectName(QStringLiteral("frmDestinatari"));
    setWindowTitle(QStringLiteral("destinatari"));

    auto *griglia = new QGridLayout;
    // One index drives the label, the object names, the grid row and both arrays, so box 5 is "CAP
    // :", named txtFields_5, in row 5.
    for (int i = 0; i < NumeroCampi; ++i) {
        auto *etichetta = new QLabel(QLatin1String(Campi[i].etichetta), this);
        etichetta->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        auto *campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        etichetta->setBuddy(campo);
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(campo, i, 1);
        m_lblLabels[size_t(i)] = etichetta;
        m_txtFields[size_t(i)] = campo;
    }
    // The register assigns the code.
    m_txtFields[0]->setReadOnly(true);
    // Read-only alone would still let Tab stop here; without focus, typing begins at box 1.
    m_txtFields[0]->setFocusPolicy(Qt::NoFocus);

    picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    cmdUpdate = new QPushButton(QStringLiteral("&Aggiorna"), picButtons);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdCancel = new QPushButton(QStringLiteral("&Annulla"), picButtons);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdUpdate, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto *pulsanti = new QHBoxLayout(picButtons);
    pulsanti->setContentsMargins(0, 0, 0, 0);
    pulsanti->addWidget(cmdUpdate);
    pulsanti->addWidget(cmdCancel);
    pulsanti->addStretch();

    picStatBox = new QWidget(this);
    picStatBox->setObjectName(QStringLiteral("picStatBox"));
    picStatBox->setFixedHeight(20);

    auto *l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addStretch();
    l->addWidget(picButtons);
    l->addWidget(picStatBox);
    // At 15 twips to the pixel, 6885 / 15 = 459 and 5130 / 15 = 342.
    setFixedSize(459, 342);  // 6885 x 5130 twips

    auto &confine = ConfineErrori::di(this).impostaTitolo(m_titolo);
    confine.collega(cmdUpdate, &QPushButton::clicked, this, &frmDestinatari::Aggiorna);
    confine.collega(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmDestinatari::InserisciValori(const QString &ragioneSociale, const QString &indirizzo, const QString &cap,
                                     const QString &localita, const QString &provincia, const QString &iva)
{
    // Box 0 is cleared too, so the code of a row stored earlier does not stay beside the new
    // details.
    for (QLineEdit *campo : m_txtFields)
        campo->clear();
    m_txtFields[1]->setText(ragioneSociale);
    m_txtFields[2]->setText(indirizzo);
    m_txtFields[5]->setText(cap);
    m_txtFields[3]->setText(localita);
    m_txtFields[4]->setText(provincia);
    m_txtFields[6]->setText(iva);
    cmdUpdate->setVisible(true);
    cmdCancel->setVisible(true);
}

// Every call inserts: calling it twice with the same boxes asks for two rows, since the code in
// box 0 is never read back.
qint64 frmDestinatari::AssegnaAlDatabase()
{
    TabellaConChiave::Assegnazioni valori;
    // The loop starts at 1 because column 0 is the key the insertion returns. All the boxes are
    // read before the connection is opened.
    for (int i = 1; i < NumeroCampi; ++i)
        valori.emplace_back(QLatin1String(Campi[i].colonna),
                            ValoriDigitati::testo(QLatin1String(Campi[i].etichetta), m_txtFields[size_t(i)]->text()));
    Connessione conn = m_contesto.connessioni().apri();
    const qint64 codice = ArchivioDestinatari::tabella().inserisci(conn, valori).intero();
    m_txtFields[0]->setText(QString::number(codice));
    return codice;
}

void frmDestinatari::Aggiorna()
{
    // Handlers are tried from top to bottom. ErroreDatabase comes first because it alone goes
    // through descrizione, which puts the box's label in place of the column name.
    try {
        AssegnaAlDatabase();
    } catch (const ErroreDatabase &e) {
        ConfineErrori::di(this).segnalaCorrente(descrizione(e), m_titolo, Messaggi::Icona::Nessuna);
        return;
    } catch (const Errore &e) {
        ConfineErrori::di(this).segnalaCorrente(e.descrizione(), m_titolo, Messaggi::Icona::Nessuna);
        return;
    }
    // Reached only after a successful store, since both handlers return before it.
    close();
}

bool frmDestinatari::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    return QWidget::event(e);
}

// Override cursors form a stack shared by the whole application, and each restore removes one.
// With two pending, the loop runs twice before the normal pointer is back.
void frmDestinatari::closeEvent(QCloseEvent *e)
{
    // The pending row, if any, is simply dropped; the pointer goes back to normal.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    e->accept();
}
