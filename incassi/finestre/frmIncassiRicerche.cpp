// The collection window's client, its searches for a note and showing one.

#include "frmIncassi.h"

#include "LettureIncassi.h"
#include "LibreriaIncassi.h"
#include "TestiIncasso.h"
#include "frmRicercaIncassi.h"

#include "FormatoNumero.h"
#include "TestiNumeri.h"
#include "db/Connessione.h"
#include "ui/Dialoghi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

namespace incassi {

namespace {

QString testoData(const Valore &v)
{
    return v.nullo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

// A collected amount as the clerk types it; empty for zero.
QString importo(const Valore &v)
{
    return v.nullo() || v.decimale().zero() ? QString() : FormatoNumero::testo(v.decimale(), QStringLiteral("#,##0.00"));
}

// "12 del 03/03/2009", or empty while the number is zero.
QString riferimento(const Valore &numero, const Valore &giorno)
{
    return numero.nullo() || numero.intero() <= 0 ? QString()
                                                  : QStringLiteral("%1 del %2").arg(numero.intero()).arg(testoData(giorno));
}

} // namespace

// --- client ------------------------------------------------------------------------

bool frmIncassi::txtCodiceCli_Validate()
{
    // An empty code passes, so the clerk can leave the field before choosing a client;
    // ClienteScelto stops the note searches until there is one.
    return txtCodiceCli->text().isEmpty() || ControllaCliente();
}

// True means that the clerk may leave the field, not that the client exists: a number that matches
// no client is told and still returns true. Only text that gives no number returns false.
bool frmIncassi::ControllaCliente()
{
    // A confirmed client is not looked up again, which also keeps PulisciCampi(true) from emptying
    // the window each time the field is left.
    if (m_clienteConfermato)
        return true;
    // The code is read after this call, so PulisciCampi(true) has to leave the text of
    // txtCodiceCli in place.
    PulisciCampi(true);
    const auto codice = TestiNumeri::intero(txtCodiceCli->text());
    if (!codice) {
        avvisa(QStringLiteral("Codice cliente assente o errato"), Messaggi::Icona::Esclamazione, TitoloIncassi);
        return false;
    }
    Connessione conn = m_fonte.apri();
    if (const auto nome = LettureIncassi::ragioneSocialeCliente(conn, *codice)) {
        barCliente->setCaption(*nome);
        // The flag and the read-only field go together: with the code locked, the clerk can't type
        // another one over the client already confirmed.
        m_clienteConfermato = true;
        txtCodiceCli->setReadOnly(true);
    } else {
        avvisa(QStringLiteral("Codice Cliente Inesistente"), Messaggi::Icona::Informazione, TitoloSuite);
    }
    txtRiferimento->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmIncassi::cmdCercaCliente_Click()
{
    PulisciCampi(true);
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Libreria(TitoloIncassi, true), this);
    // No recordset and a recordset without a current row both count as nothing chosen.
    if (!scelto || scelto->eof() || scelto->bof()) {
        m_clienteConfermato = false;
    } else {
        txtCodiceCli->setText((*scelto)[QStringLiteral("Codice")].testo());
        barCliente->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
        txtRiferimento->setFocus(Qt::OtherFocusReason);
    }
    Attiva();
}

void frmIncassi::Attiva()
{
    ConfineErrori::di(this).esegui([this] {
        if (CodiceCliente.isEmpty() || Filiale.isEmpty() || NLdv.isEmpty() || !CampoData::DataValida(DataLdv))
            return;
        txtCodiceCli->setText(CodiceCliente);
        ControllaCliente();
        const auto cliente = TestiNumeri::intero(CodiceCliente);
        const auto numero = TestiNumeri::intero(NLdv);
        if (!cliente || !numero)
            return;
        Connessione conn = m_fonte.apri();
        const Recordset nota =
            LettureIncassi::notaPerNumero(conn, *cliente, Filiale, *numero, CampoData::leggiData(DataLdv));
        // The collection fields are emptied here only once the note is found. A later activation
        // with the same presets reads it again and puts the stored values over whatever was typed
        // there.
        if (!nota.vuoto()) {
            PulisciCampi(false);
            MostraDatiIncasso(nota);
        }
    });
}

// --- searches ----------------------------------------------------------------------

bool frmIncassi::ClienteScelto()
{
    // Asks only for a number, whether or not the client was confirmed. Callers rely on it: after
    // true they dereference TestiNumeri::intero of the same text without another test.
    if (TestiNumeri::intero(txtCodiceCli->text()))
        return true;
    avvisa(QStringLiteral("Selezionare il codice cliente."), Messaggi::Icona::Esclamazione, TitoloIncassi);
    txtCodiceCli->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmIncassi::txtDataRif_Validate()
{
    // Every path of this check returns true, so a wrong reference or date is told but the focus is
    // not held. An empty date ends here without a message, since the date is what starts this
    // search.
    if (txtDataRif->vuoto() || !ClienteScelto())
        return true;
    if (txtRiferimento->text().isEmpty() || !txtDataRif->data().isValid()) {
        avvisa(QStringLiteral("Controllare l'immissione del riferimento cliente e/o data rifer. cliente"),
               Messaggi::Icona::Esclamazione, TitoloIncassi);
        return true;
    }
    Connessione conn = m_fonte.apri();
    const Recordset nota = LettureIncassi::notaPerRiferimento(conn, *TestiNumeri::intero(txtCodiceCli->text()),
                                                              txtRiferimento->text(), txtDataRif->data());
    if (nota.vuoto()) {
        CercaNote(frmRicercaIncassi::DaRiferimento);
        return true;
    }
    // Must come before MostraDatiIncasso, which leaves some combo boxes, check boxes and the
    // collection date alone when the note has no value for them; those of the previous note would
    // stay.
    PulisciCampi(false);
    MostraDatiIncasso(nota);
    return true;
}

void frmIncassi::CercaNote(int tipo)
{
    if (!ClienteScelto())
        return;
    frmRicercaIncassi ricerca(m_contesto, this);
    ricerca.TipoRicerca = tipo;
    // A year is passed only from a valid date; otherwise AnnoRif_LDV keeps the value the dialog
    // was built with.
    if (txtDataRif->data().isValid())
        ricerca.AnnoRif_LDV = QString::number(txtDataRif->data().year());
    ricerca.CodiceCliente = *TestiNumeri::intero(txtCodiceCli->text());
    ricerca.CaptionLabel = QStringLiteral("Riferimento");
    ricerca.Filiale = txtFiliale->text();
    ricerca.RagioneSocialeCliente = barCliente->Caption();
    ricerca.RiferimentoCliente = txtRiferimento->text();
    ricerca.Titolo = QStringLiteral("Ricerca per riferimento");
    // apri() reads the fields set above for the labels and the first list, so it comes after them
    // and before the dialog runs.
    ricerca.apri();
    Dialoghi::esegui(ricerca);
    // Runs after a cancelled search too: without a key the collection fields stay empty, unless
    // Attiva finds a preset note to show.
    PulisciCampi(false);
    MostraNotaScelta(ricerca.ChiaveScelta());
    Attiva();
}

void frmIncassi::MostraNotaScelta(const std::optional<ChiaveLdv> &chiave)
{
    if (!chiave)
        return;
    Connessione conn = m_fonte.apri();
    const Recordset nota = LettureIncassi::notaPerChiave(conn, *TestiNumeri::intero(txtCodiceCli->text()), *chiave);
    if (!nota.vuoto())
        MostraDatiIncasso(nota);
}

// --- showing a note ------------------------------------------------------------------

void frmIncassi::MostraDatiIncasso(const Recordset &n)
{
    m_nota = ChiaveLdv{n["LEFILI"].testo(), n["LENRLV"].intero(), int(n["LEANLV"].intero())};
    txtRiferimento->setText(n["LERIFE"].testo());
    txtDataRif->impostaTesto(testoData(n["LERIFD"]));
    txtFiliale->setText(n["LEFILI"].testo());
    txtDataLdv->impostaTesto(testoData(n["LEDTLV"]));
    txtLDV->setText(QString::number(n["LENRLV"].intero()));
    txtFilInc->setText(n["LEFINC"].testo());
    txtBanca->setText(n["LEBAN"].testo());
    // A type missing from the list makes findData give -1, which leaves the combo box with nothing
    // selected. Zero or unreadable text doesn't touch it.
    if (const auto tipo = TestiNumeri::intero(n["LETPIN"].testo()); tipo && *tipo > 0)
        cmbIncassoCon->setCurrentIndex(cmbIncassoCon->findData(int(*tipo)));
    txtNrAssegno->setText(n["LENRAS"].testo());
    txtPiazza->setText(n["LEPIAZ"].testo());

    struct Tipo {
        const char *incassato, *codice, *inviato;
        QLineEdit *casella;
        QComboBox *lista;
        QCheckBox *spunta;
    };
    for (const Tipo &t : {Tipo{"LEIMCS", "LEFLIC", "LEFLSC", txtIncContrassegno, cmbCodIncContr, chkInvioContr},
                          Tipo{"LEIMAP", "LEFLIA", "LEFLSA", txtIncAnticipata, cmbCodIncAnt, chkInvioAnticipata},
                          Tipo{"LEINPA", "LEFLIP", "LEFLSP", txtIncAssegnato, cmbCodIncAssegnato, chkInvioAssegnato}}) {
        const Valore &v = n[QString::fromLatin1(t.incassato)];
        t.casella->setText(importo(v));
        // Null, zero or negative: code and check box are skipped and keep what the caller's
        // clearing left, so a code stored without a collected amount isn't shown.
        if (v.nullo() || v.decimale() <= Decimale(0))
            continue;
        const auto codice = TestiNumeri::intero(n[QString::fromLatin1(t.codice)].testo());
        t.lista->setCurrentIndex(codice ? t.lista->findData(int(*codice)) : -1);
        t.spunta->setChecked(n[QString::fromLatin1(t.inviato)].intero() != 0);
    }
    if (const QDate incasso = n["LEDTIN"].nullo() ? QDate() : n["LEDTIN"].data(); incasso.isValid())
        txtDataInc->impostaData(incasso);
    chkPassCont->setChecked(n["LEFLCO"].intero() != 0);

    const Decimale dovuto = n["LECNSS"].decimale() + n["LEANPC"].decimale() + n["LEIMPA"].decimale();
    const Decimale incassato = n["LEIMCS"].decimale() + n["LEIMAP"].decimale() + n["LEINPA"].decimale();
    lblImpContr->setText(testoImportoIncasso(n["LECNSS"]));
    lblImpAnt->setText(testoImportoIncasso(n["LEANPC"]));
    lblImpAssegnato->setText(testoImportoIncasso(n["LEIMPA"]));
    // Shows what is still to be collected: with 100, 20 and 30 due and 100 collected, 150 - 100
    // gives 50. A note paid in full shows zero, while one with nothing due shows no text.
    lblImpTot->setText(dovuto > Decimale(0) ? FormatoNumero::testo(dovuto - incassato, QStringLiteral("€ #,##0.00"))
                                            : QString());
    // Each caption is emptied when its number is null or not positive, so the previous note's
    // can't remain.
    barFattAssegnato->setCaption(riferimento(n["LENRFT"], n["LEDTFT"]));
    barInvioSede->setCaption(riferimento(n["LENDIV"], n["LEDTIV"]));
    barDistintaContr->setCaption(riferimento(n["LENDVC"], n["LEDTVC"]));
    barAnticipata->setCaption(riferimento(n["LENDAP"], n["LEDTAP"]));
    // The cash on delivery opens when it is due.
    AbilitaIncasso(1, !lblImpContr->text().isEmpty());
}

} // namespace incassi
