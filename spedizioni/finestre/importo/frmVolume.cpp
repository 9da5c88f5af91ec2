/*
 * Multiplies three dimensions and a number of packages into a volume, and keeps the figure if the
 * user accepts it. Calcola writes the product into a label and Usa Valore parses it back from
 * there into m_volume, so the label is the only link between the two steps. Each program-driven
 * showing clears the earlier result and prefills the package count.
 */
#include "importo/frmVolume.h"

#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace spedizioni {

frmVolume::frmVolume(const ContestoLibreria &contesto, QWidget *parent) : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmVolume"));
    setWindowTitle(QStringLiteral("Calcolo Volume"));

    auto *griglia = new QGridLayout;
    const QString etichette[] = {QStringLiteral("Base:"), QStringLiteral("Altezza :"), QStringLiteral("Profondità:"),
                                 QStringLiteral("Nr. Colli :")};
    // The index fixes each box's meaning: showEvent relies on 0 being the base and 3 the package
    // count.
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtVolume_%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        auto *etichetta = new QLabel(etichette[i], this);
        etichetta->setBuddy(box);
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(box, i, 1);
        txtVolume[size_t(i)] = box;
    }
    lblVol = new QLabel(this);
    lblVol->setObjectName(QStringLiteral("lblVol"));
    lblVol->setMinimumWidth(100);
    lblVol->setTextInteractionFlags(Qt::TextSelectableByMouse);
    griglia->addWidget(new QLabel(QStringLiteral("volume in mc :"), this), 4, 0);
    griglia->addWidget(lblVol, 4, 1);

    cmdCalcolo = new QPushButton(QStringLiteral("&Calcola"), this);
    cmdCalcolo->setObjectName(QStringLiteral("cmdCalcolo"));
    cmdCalcolo->setDefault(true);
    cmdUtilizzo = new QPushButton(QStringLiteral("&Usa Valore"), this);
    cmdUtilizzo->setObjectName(QStringLiteral("cmdUtilizzo"));
    cmdUscita = new QPushButton(QStringLiteral("&Esci"), this);
    cmdUscita->setObjectName(QStringLiteral("cmdUscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdCalcolo);
    pulsanti->addWidget(cmdUtilizzo);
    pulsanti->addWidget(cmdUscita);

    auto *principale = new QVBoxLayout(this);
    principale->addLayout(griglia);
    principale->addLayout(pulsanti);

    auto &confine = ConfineErrori::di(this);
    confine.collega(cmdCalcolo, &QPushButton::clicked, this, &frmVolume::cmdCalcolo_Click);
    confine.collega(cmdUtilizzo, &QPushButton::clicked, this, &frmVolume::cmdUtilizzo_Click);
    confine.collega(cmdUscita, &QPushButton::clicked, this, &QDialog::reject);
}

void frmVolume::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Restoring a minimised window must not wipe a result already calculated.
    if (evento->spontaneous())
        return;
    // Reset here so that leaving with Esci hands back the default value and not the volume of an
    // earlier use.
    m_volume = Decimale();
    lblVol->clear();
    // A count that is not a number falls back to 1, which leaves the product unchanged. The three
    // dimension boxes keep their earlier text.
    txtVolume[3]->setText(Decimale::daTestoItaliano(m_colli) ? m_colli.trimmed() : QStringLiteral("1"));
    txtVolume[0]->setFocus();
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

void frmVolume::cmdCalcolo_Click()
{
    // Starts from 1, the neutral factor. With 1,2 and 0,8 and 0,5 and 10 packages the product is
    // 4,8; no unit is converted, so the sizes must be in metres to give cubic metres.
    Decimale volume = 1;
    for (QLineEdit *box : txtVolume) {
        const auto valore = Decimale::daTestoItaliano(box->text());
        // Stops at the first box that cannot be read and selects its text, so that typing replaces
        // it.
        if (!valore) {
            Messaggi::mostra(this, QStringLiteral("Controllare i valori immessi"), m_contesto.cartellaApplicazione(),
                             Messaggi::Icona::Esclamazione);
            box->setFocus();
            box->selectAll();
            return;
        }
        volume *= *valore;
    }
    // The text written here must stay readable by daTestoItaliano, because cmdUtilizzo_Click
    // parses it.
    lblVol->setText(volume.testoItaliano(-1, false));
}

void frmVolume::cmdUtilizzo_Click()
{
    // If the label holds no number, m_volume keeps the value set in showEvent, and the dialog is
    // accepted all the same.
    if (const auto volume = Decimale::daTestoItaliano(lblVol->text()))
        m_volume = *volume;
    accept();
}

} // namespace spedizioni
