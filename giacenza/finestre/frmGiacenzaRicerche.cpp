// Finding a note in the new held-goods window, and showing it.

#include "frmGiacenza.h"

#include "CostiGiacenza.h"
#include "LettureGiacenza.h"
#include "StampaGiacenza.h"
#include "frmRicercaGia.h"

#include "Sistema.h"
#include "ui/Dialoghi.h"
#include "ui/TestoCampo.h"

namespace giacenza {

namespace {

// The consignee's address shows empty text for NULL; any other NULL column
// leaves its control as it was.
bool vuotoSeNullo(const QString &colonna)
{
    return colonna == QStringLiteral("LEINDD") || colonna == QStringLiteral("LECAPD") ||
           colonna == QStringLiteral("LELOCD");
}

} // namespace

ValoriGiacenza frmGiacenza::valori() const
{
    ValoriGiacenza v;
    // Only entries that set valore have a place in the result, so the note's read-only data stays
    // out, apart from txtRifMitt.
    CampiFinestra::leggi(*this, campi(), v);
    return v;
}

bool frmGiacenza::ClienteScelto()
{
    // A test of form only: the text must be a whole number. Whether such a client exists is not
    // looked up here.
    return NumeroIntero(txtCodiceCli->text()).has_value();
}

bool frmGiacenza::txtDataLdv_Validate()
{
    if (!txtDataLdv->vuoto())
        CercaNota(TipoRicerca::Numero, false);
    // True even when nothing was found, so a failed search does not fail the field.
    return true;
}

bool frmGiacenza::txtDataRif_Validate()
{
    if (!txtDataRif->vuoto())
        CercaNota(TipoRicerca::Riferimento, false);
    return true;
}

bool frmGiacenza::ControlloDatiRicerca(TipoRicerca tipo)
{
    CampoData *data = tipo == TipoRicerca::Numero ? txtDataLdv : txtDataRif;
    // The note number must be a whole number, while the sender's reference is free text and need
    // only be non-empty. Both searches need a valid date.
    const bool valido = data->data().isValid() && (tipo == TipoRicerca::Numero ? NumeroIntero(txtLDV->text()).has_value()
                                                                             : !txtRiferimento->text().isEmpty());
    if (valido)
        return true;
    // An empty date stops the search without a message; an invalid date, or one without a usable
    // number or reference beside it, is reported.
    if (!data->vuoto())
        avvisa(tipo == TipoRicerca::Numero
                   ? QStringLiteral("Controllare l'immissione del num. Ldv e/o data Ldv")
                   : QStringLiteral("Controllare l'immissione del riferimento cliente e/o data rifer. cliente"),
               Messaggi::Icona::Esclamazione);
    return false;
}

void frmGiacenza::CercaNota(TipoRicerca tipo, bool conPicker)
{
    if (!ClienteScelto()) {
        avvisa(QStringLiteral("Selezionare il codice cliente."), Messaggi::Icona::Esclamazione);
        txtCodiceCli->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Converted only after ClienteScelto has accepted the text, because toLongLong gives 0 for
    // text that is not a number.
    const qint64 cliente = txtCodiceCli->text().trimmed().toLongLong();
    if (!conPicker) {
        if (!ControlloDatiRicerca(tipo))
            return;
        Connessione conn = m_fonte.apri();
        const Recordset nota =
            tipo == TipoRicerca::Numero
                ? LettureGiacenza::notaPerNumero(conn, cliente, txtFiliale->text(), txtLDV->text().trimmed(),
                                                 txtDataLdv->data())
                : LettureGiacenza::notaPerRiferimento(conn, cliente, txtFiliale->text(), txtRiferimento->text(),
                                                      txtDataRif->data());
        if (!nota.vuoto()) {
            // Clearing comes after the read, which still needs the search boxes, and before the
            // showing, because it also resets m_nota and m_giacenza.
            PulisciCampi();
            MostraDatiSpedizione(nota);
            txtFilSped->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached when conPicker is set or the direct search found nothing. The connection of that
    // search has gone out of scope by now, so it is not held while the list is open.
    ImpostaTipoRicerca(tipo);
}

void frmGiacenza::ImpostaTipoRicerca(TipoRicerca tipo)
{
    const bool numero = tipo == TipoRicerca::Numero;
    CampoData *data = numero ? txtDataLdv : txtDataRif;
    frmRicercaGia picker(m_contesto, this);
    picker.setCodiceCliente(txtCodiceCli->text().trimmed().toLongLong());
    picker.CaptionLabel = numero ? QStringLiteral("Num. LDV") : QStringLiteral("Riferimento");
    picker.Filiale = txtFiliale->text();
    picker.RagioneSocialeCliente = barCliente->Caption();
    picker.TipoRicerca = int(tipo);
    if (numero)
        picker.NumLetVett = txtLDV->text().trimmed();
    else
        picker.RiferimentoCliente = txtRiferimento->text();
    // Only the year goes to the picker: a date of 15 March 2024 gives "2024". Without a valid date
    // AnnoRif_LDV is left unset.
    if (data->data().isValid())
        picker.AnnoRif_LDV = QString::number(data->data().year());
    picker.Titolo = numero ? QStringLiteral("Ricerca per lettera di vettura") : QStringLiteral("Ricerca per riferimento");
    picker.apri();
    Dialoghi::esegui(picker);

    // The data area is emptied even when the note chosen is not found again.
    PulisciCampi();
    // Leaving the list without a choice gives no key, and the window then stays without a note.
    if (const auto chiave = picker.ChiaveScelta()) {
        Connessione conn = m_fonte.apri();
        const Recordset nota =
            LettureGiacenza::notaPerChiave(conn, txtCodiceCli->text().trimmed().toLongLong(), *chiave);
        if (!nota.vuoto()) {
            MostraDatiSpedizione(nota);
            txtFilSped->setFocus(Qt::OtherFocusReason);
        }
    }
    Attiva();
}

void frmGiacenza::MostraDatiSpedizione(const Recordset &nota)
{
    m_nota = ChiaveLdv{nota[QStringLiteral("LEFILI")].testo(), nota[QStringLiteral("LENRLV")].intero(),
                       int(nota[QStringLiteral("LEANLV")].intero())};
    // A NULL GINRGI means the note has no record yet; m_giacenza then stays empty, as PulisciCampi
    // left it.
    if (const Valore &numero = nota[QStringLiteral("GINRGI")]; !numero.nullo()) {
        m_giacenza = ChiaveGiacenza{numero.intero(), int(nota[QStringLiteral("GIANGI")].intero())};
        for (QPushButton *b : {cmdAvvisoGia, cmdBuonFine, cmdFatturaDest})
            b->setEnabled(true);
    }
    for (const Campo &c : campi()) {
        if (c.colonna.isEmpty())
            continue;
        const Valore &v = nota[c.colonna];
        // Both callers run PulisciCampi first, so a control of Frame2 skipped here is blank,
        // except txtDataGia: with a NULL GIDTGI it keeps today's date.
        if (v.nullo() && !vuotoSeNullo(c.colonna))
            continue;
        QWidget *w = CampiFinestra::controlloDi(*this, c);
        // Only cmbPorto sets indice; the editable cmbNaturaMerce takes its column as text.
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && c.indice)
            combo->setCurrentIndex(c.indice(v, combo->count()));
        else
            CampiFinestra::impostaTesto(*w, TestoCampo(v));
    }
    // The note's identity is kept beside the search boxes, which are ready for another search.
    txtLDV->clear();
    txtDataLdv->impostaTesto(QString());
    // Must follow the loop, which has just put the note's LEFILI into txtFilSped.
    txtFiliale->setText(txtFilSped->text());
    txtRiferimento->clear();
    txtDataRif->impostaTesto(QString());
    if (const Valore &filiale = nota[QStringLiteral("GIFIGI")]; !filiale.nullo()) {
        Connessione conn = m_fonte.apri();
        barFilialeGia->setCaption(LettureGiacenza::descrizioneFiliale(conn, filiale.testo()));
    }
    // Comes last because the loop must first have filled the controls passed here.
    mostraGiorniSosta(txtDataGia, lblDataBuonFine, barGiorniSosta);
}

void frmGiacenza::PulisciCampi()
{
    // Every box, caption bar and label of the note's area, then the search boxes.
    for (const Campo &c : campi()) {
        QWidget *w = CampiFinestra::controlloDi(*this, c);
        // Spares the client, its caption bar and lblDataLav, which lie in the search area.
        if (!Frame2->isAncestorOf(w))
            continue;
        // A combo that is not editable has no free text to empty, so its selection is removed
        // instead.
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            combo->setCurrentIndex(-1);
        else
            CampiFinestra::impostaTesto(*w, QString());
    }
    txtRiferimento->clear();
    txtDataRif->impostaTesto(QString());
    txtLDV->clear();
    txtDataLdv->impostaTesto(QString());
    m_nota.reset();
    m_giacenza.reset();
    // Must follow the loop, which has just blanked this box.
    txtDataGia->impostaData(Sistema::oggi());
}

} // namespace giacenza
