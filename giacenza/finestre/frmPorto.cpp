/*
 * Asks for the freight terms and two yes/no choices, and leaves the answers in public members for
 * the caller. The constructor only builds the controls; apri() then reads the terms from the
 * database and makes a first choice, so it has to run before the dialog is shown. Each drop-down
 * of the list reads the terms again through a hook in the combo. The answers are copied from the
 * controls in done(), so until the dialog closes the members hold just their defaults.
 */
#include "frmPorto.h"

#include "LettureGestione.h"
#include "StampaGiacenza.h"

#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

namespace giacenza {

namespace {

// The list of freight terms, read again each time it drops down.
class ListaPorti : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> primaDiAprire;
    void showPopup() override
    {
        if (primaDiAprire)
            primaDiAprire();
        QComboBox::showPopup();
    }
};

// A frame holding an option pair, the first one given chosen.
QGroupBox *coppia(QWidget *padre, const char *nome, const QString &titolo, QRadioButton *&primo, const char *nomePrimo,
                  const QString &testoPrimo, QRadioButton *&secondo, const char *nomeSecondo,
                  const QString &testoSecondo)
{
    // Radio buttons under one parent exclude each other, so each pair needs its own group box; in
    // a shared one the two questions would allow a single answer between them.
    auto *riquadro = new QGroupBox(titolo, padre);
    riquadro->setObjectName(QString::fromLatin1(nome));
    auto *fila = new QHBoxLayout(riquadro);
    primo = new QRadioButton(testoPrimo, riquadro);
    primo->setObjectName(QString::fromLatin1(nomePrimo));
    secondo = new QRadioButton(testoSecondo, riquadro);
    secondo->setObjectName(QString::fromLatin1(nomeSecondo));
    fila->addWidget(primo);
    fila->addWidget(secondo);
    primo->setChecked(true);
    return riquadro;
}

} // namespace

frmPorto::frmPorto(const ContestoLibreria &contesto, const QString &descrizioneReso, QWidget *parent)
    : QDialog(parent), m_contesto(contesto), m_reso(descrizioneReso)
{
    setObjectName(QStringLiteral("frmPorto"));
    setWindowTitle(QStringLiteral("Richiesta porto del reso"));
    ConfineErrori::di(this).impostaTitolo(TitoloGiacenza);
    auto *colonna = new QVBoxLayout(this);
    auto *fila = new QHBoxLayout;
    auto *Label21 = new QLabel(QStringLiteral("Porto :"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    auto *lista = new ListaPorti(this);
    // Dropped down, the list is read again and the clerk chooses anew.
    lista->primaDiAprire = [this] {
        // A drop-down starts from a user event, with no caller to take an error, so the read goes
        // through ConfineErrori; apri() lets its errors pass to the caller.
        ConfineErrori::di(this).esegui([this] {
            CaricaPorti();
            // Adding to an empty combo selects its first entry, so the selection has to be removed
            // after the fill. Closing the list without choosing then makes Porto 0.
            cmbPorto->setCurrentIndex(-1);
        });
    };
    cmbPorto = lista;
    cmbPorto->setObjectName(QStringLiteral("cmbPorto"));
    Label21->setBuddy(cmbPorto);
    fila->addWidget(Label21);
    fila->addWidget(cmbPorto, 1);
    colonna->addLayout(fila);
    colonna->addWidget(coppia(this, "fraGiacenza", QStringLiteral("Controllo esistenza giacenza"), optGiacenza0,
                              "optGiacenza0", QStringLiteral("Sì"), optGiacenza1, "optGiacenza1", QStringLiteral("No")));
    colonna->addWidget(coppia(this, "Frame1", QStringLiteral("Stampare Lettera di vettura"), optStampaLDV0,
                              "optStampaLDV0", QStringLiteral("No"), optStampaLDV1, "optStampaLDV1", QStringLiteral("Sì")));
    cmdEsci = new QPushButton(QStringLiteral("&Conferma"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setDefault(true);
    colonna->addWidget(cmdEsci, 0, Qt::AlignRight);
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPorto::CaricaPorti()
{
    cmbPorto->clear();
    Connessione conn = m_contesto.connessioni().apri();
    // The code travels as item data, so done() reads the code itself and not the position.
    for (const LettureGestione::Porto &p : LettureGestione::porti(conn))
        cmbPorto->addItem(QStringLiteral("%1 - %2").arg(p.codice).arg(p.descrizione), p.codice);
}

void frmPorto::apri()
{
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
    CaricaPorti();
    // Position 2 is the third entry: a return to the sender with five terms starts there, but with
    // only two terms it starts at 0, like the other kinds. An empty list stays without a
    // selection.
    cmbPorto->setCurrentIndex(m_reso == QStringLiteral("Reso a Mittente") && cmbPorto->count() >= 3 ? 2 : 0);
}

void frmPorto::done(int)
{
    Porto = cmbPorto->currentIndex() >= 0 ? cmbPorto->currentData().toInt() : 0;
    // The pairs run in opposite order: optGiacenza0 is "Sì" but optStampaLDV0 is "No", so this
    // line reads the first button and the next line reads the second.
    ControlloGiacenza = optGiacenza0->isChecked();
    StampaLDV = optStampaLDV1->isChecked();
    // The incoming result is ignored, so closing with Esc also ends as Accepted.
    QDialog::done(Accepted);
}

} // namespace giacenza
