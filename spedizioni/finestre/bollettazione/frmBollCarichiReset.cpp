// Clearing the entry window for the next note.

#include "bollettazione/frmBollCarichi.h"

#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ControlloCampi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace spedizioni {

void frmBollCarichi::ResettaSchermo()
{
    m_modello.resetta();
    // A field left pending is not checked against a cleared screen.
    m_controlli->dimentica();

    // Every box is emptied, in the window's order, but the sender's reference
    // date, which carries over to the next note. Each emptying runs the box's
    // change reaction as the clerk's would.
    for (QLineEdit *casella : findChildren<QLineEdit *>()) {
        if (casella == txtDataRifMitt || casella->window() != this)
            continue;
        if (auto *data = qobject_cast<CampoData *>(casella))
            data->impostaTesto(QString());
        else
            casella->clear();
    }
    txtNote->clear();

    txtCodiceCli->setReadOnly(false);
    barCliente->setCaption(QString());
    barSegnacolloDa->setCaption(QString());
    barSegnacolloAl->setCaption(QString());
    chkPrintEtich->setChecked(true);
    barCodTar->setCaption(ModelloBollettazione::TariffaNormale);
    for (AdvancedBar *b : {barLineaCli, barLineaReg, BarLineaVett, barServ1, barVettore})
        b->setCaption(QString());
    cmdCercaCliente->setEnabled(true);
    cmdData->setEnabled(true);
    mostraDataLavoro();
    cmdEsegui->setEnabled(true);
    cmbPorto->setEnabled(true);
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
    cmbNaturaMerce->setEditText(ModelloBollettazione::NaturaPredefinita);
    m_pannelli[0]->clear();
}

} // namespace spedizioni
