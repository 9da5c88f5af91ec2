// Loading a saved note, or a consignee from the register, onto the entry window.

#include "bollettazione/frmBollCarichi.h"

#include "db/Recordset.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/TestoCampo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace spedizioni {

namespace {

QString testo(const Recordset &r, const char *colonna)
{
    return TestoCampo(r[QString::fromLatin1(colonna)]);
}

} // namespace

void frmBollCarichi::CaricaCampiLdv(const Recordset &r)
{
    // Each box receives its column as the clerk would type it, so its change
    // reaction runs (the client line looks its zone up, a carrier "0" disappears).
    if (const Valore &data = r[QStringLiteral("LEDTLV")]; !data.nullo()) {
        m_modello.impostaDataLavoro(data.data());
        mostraDataLavoro();
    }
    txtCarico->setText(testo(r, "LENRBR"));
    txtDataCarico->setText(testo(r, "LEDTBD"));
    txtDestinatario->setText(testo(r, "LEDEST"));
    txtIndDestinatario->setText(testo(r, "LEINDD"));
    txtCapDestinatario->setText(testo(r, "LECAPD"));
    txtLocalitaDest->setText(testo(r, "LELOCD"));
    txtProvDest->setText(testo(r, "LEPROD"));
    txtPivaDest->setText(testo(r, "LEDFIS"));
    txtVettore->setText(testo(r, "LECDVE"));
    txtLineaReg->setText(testo(r, "LEREGI"));
    txtLineaCli->setText(testo(r, "LELIN1"));
    txtLineaVett->setText(testo(r, "LELIN2"));
    cmbNaturaMerce->setEditText(testo(r, "LENATU"));
    barSegnacolloDa->setCaption(testo(r, "LESEGD"));
    barSegnacolloAl->setCaption(testo(r, "LESEGA"));
    txtRifMitt->setText(testo(r, "LERIFE"));
    txtDataRifMitt->impostaTesto(testo(r, "LERIFD"));
    cmbPorto->setCurrentIndex(ModelloBollettazione::indicePorto(r[QStringLiteral("LEPORT")], cmbPorto->count()));
    txtColli->setText(testo(r, "LECOLL"));
    txtPesoKg->setText(testo(r, "LEPESO"));
    ImpostaNumero(txtVolume, testo(r, "LEVOLU"));
    txtPallett->setText(testo(r, "LEPALL"));
    ImpostaNumero(txtCapiApp, testo(r, "LECAAP"));
    txtCapiDist->setText(testo(r, "LECADI"));
    txtContrassegno->setText(testo(r, "LECNSS"));
    txtCodTar->setText(testo(r, "LECMPE"));
    ImpostaNumero(txtPaia, testo(r, "LEPAIA"));
    txtDataCons->impostaTesto(testo(r, "LEDTCO"));
    txtMittente->setText(testo(r, "LEDESO"));
    txtIndMitt->setText(testo(r, "LEINDO"));
    txtCapMitt->setText(testo(r, "LECAPO"));
    txtLocMitt->setText(testo(r, "LELOCO"));
    txtProvMitt->setText(testo(r, "LEPROC"));
    txtPivaMitt->setText(testo(r, "LEFISC"));
    ImpostaNumero(txtCosto, testo(r, "LEIMSP"));
    txtNote->setPlainText(testo(r, "LENOTE"));
    txtSer1->setText(testo(r, "LECDS1"));
    txtValServ1->setText(testo(r, "LEIMS1"));
    txtValMerce->setText(testo(r, "LEVAME"));
    barVettore->setCaption(testo(r, "vettore"));
    barServ1->setCaption(testo(r, "SpeseAggiuntive"));
    barCodTar->setCaption(testo(r, "DescrizioneTariffa"));
}

void frmBollCarichi::RiempiDatiDestinatario(const Recordset &r)
{
    txtDestinatario->setText(testo(r, "Ragionesociale"));
    txtIndDestinatario->setText(testo(r, "DEINDI"));
    txtCapDestinatario->setText(testo(r, "DECAP"));
    txtLocalitaDest->setText(testo(r, "Localita"));
    txtProvDest->setText(testo(r, "Provincia"));
    txtPivaDest->setText(testo(r, "Iva"));
    // The locality's rule fills province, postal code, lines and carrier; whether
    // it would keep the focus does not matter here.
    txtLocalitaDest_Validate();
}

} // namespace spedizioni
