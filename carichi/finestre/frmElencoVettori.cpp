/*
 * Pairs two codes, the carrier's and the line's, each with a caption describing it, and hands the
 * four texts back in a single Uscita signal. The fields are filled by apri from a preset, by
 * typing, or by a search; typing is followed by a database lookup when the field is left, while a
 * search writes code and caption together. Each lookup opens a connection of its own and holds it
 * only for that read. Only cmdOk_Click refuses a bad carrier code, and the dialog deletes itself
 * once closed, so the answer must be taken from the signal.
 */
#include "frmElencoVettori.h"

#include "IniSettings.h"
#include "LettureCarichi.h"
#include "LibreriaCarichi.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/frmRicerca.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carichi {

namespace {

// Turns a typed carrier code into a 64-bit number, ignoring blanks around it. " 12 " gives 12; an
// empty text, "12a" or a number too long for 64 bits gives no value, which callers must tell apart
// from a code of 0.
std::optional<qint64> codice(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

frmElencoVettori::frmElencoVettori(const ContestoLibreria &contesto, QWidget *parent)
    : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmElencoVettori"));
    setWindowTitle(QStringLiteral("Seleziona Vettore"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtCodVett = new QLineEdit(this);
    txtCodVett->setObjectName(QStringLiteral("txtCodVett"));
    barVettore = new AdvancedBar(this);
    barVettore->setObjectName(QStringLiteral("barVettore"));
    cmdCercaVettore = new QPushButton(QStringLiteral("&cerca"), this);
    cmdCercaVettore->setObjectName(QStringLiteral("cmdCercaVettore"));
    txtLineaCli = new QLineEdit(this);
    txtLineaCli->setObjectName(QStringLiteral("txtLineaCli"));
    barLineaCli = new AdvancedBar(this);
    barLineaCli->setObjectName(QStringLiteral("barLineaCli"));
    cmdLinea = new QPushButton(QStringLiteral("&cerca"), this);
    cmdLinea->setObjectName(QStringLiteral("cmdLinea"));
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));

    auto *griglia = new QGridLayout;
    auto *etichettaVettore = new QLabel(QStringLiteral("Vettore :"), this);
    etichettaVettore->setBuddy(txtCodVett);
    griglia->addWidget(etichettaVettore, 0, 0);
    griglia->addWidget(txtCodVett, 0, 1);
    griglia->addWidget(barVettore, 0, 2);
    griglia->addWidget(cmdCercaVettore, 0, 3);
    auto *etichettaLinea = new QLabel(QStringLiteral("Linea :"), this);
    etichettaLinea->setBuddy(txtLineaCli);
    griglia->addWidget(etichettaLinea, 1, 0);
    griglia->addWidget(txtLineaCli, 1, 1);
    griglia->addWidget(barLineaCli, 1, 2);
    griglia->addWidget(cmdLinea, 1, 3);
    griglia->setColumnStretch(2, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOk);
    pulsanti->addWidget(cmdAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);
    setTabOrder(txtCodVett, cmdCercaVettore);
    setTabOrder(cmdCercaVettore, txtLineaCli);
    setTabOrder(txtLineaCli, cmdLinea);
    setTabOrder(cmdLinea, cmdOk);
    setTabOrder(cmdOk, cmdAnnulla);
    resize(480, 120);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    // editingFinished comes on Enter as well as on loss of focus, so the Enter that presses the
    // default OK button runs the field's lookup first. It does not come from setText, which is why
    // code that fills a field must also see to its caption.
    confine.collega(txtCodVett, &QLineEdit::editingFinished, this, &frmElencoVettori::txtCodVett_Esci);
    confine.collega(txtLineaCli, &QLineEdit::editingFinished, this, &frmElencoVettori::txtLineaCli_Esci);
    confine.collega(cmdCercaVettore, &QPushButton::clicked, this, &frmElencoVettori::cmdCercaVettore_Click);
    confine.collega(cmdLinea, &QPushButton::clicked, this, &frmElencoVettori::cmdLinea_Click);
    confine.collega(cmdOk, &QPushButton::clicked, this, &frmElencoVettori::cmdOk_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &frmElencoVettori::cmdAnnulla_Click);
}

frmElencoVettori::~frmElencoVettori()
{
    // A picker deleted while shown loses the focus as it goes: no check then.
    txtCodVett->blockSignals(true);
    txtLineaCli->blockSignals(true);
}

void frmElencoVettori::apri()
{
    // Without a preset the variant converts to an empty list, and value() answers an empty text
    // for each missing place, so the same lines also clear the fields. A preset of "12", "ROSSI",
    // "A1" fills code, name and line; the name is shown as given, not read again.
    const QStringList preset = m_vettoreLinea.toStringList();
    txtCodVett->setText(preset.value(0));
    barVettore->setCaption(preset.value(1));
    txtLineaCli->setText(preset.value(2));
    // Emptied before the lookup, which writes the caption only when it finds the line; an unknown
    // or empty line would otherwise show an earlier description.
    barLineaCli->setCaption(QString());
    txtLineaCli_Esci();
}

// Replaces the name only when the number belongs to a carrier. An empty field is left alone
// without opening a connection.
void frmElencoVettori::txtCodVett_Esci()
{
    if (txtCodVett->text().isEmpty())
        return;
    const std::optional<qint64> n = codice(txtCodVett->text());
    if (!n) {
        // The caption keeps the name it showed.
        txtCodVett->clear();
        return;
    }
    Connessione conn = m_contesto.connessioni().apri();
    if (const auto nome = LettureCarichi::nomeVettore(conn, *n))
        barVettore->setCaption(*nome);
}

// Line codes are looked up as text exactly as typed: unlike the carrier's, they need not be
// numbers and are not trimmed.
void frmElencoVettori::txtLineaCli_Esci()
{
    if (txtLineaCli->text().isEmpty())
        return;
    Connessione conn = m_contesto.connessioni().apri();
    if (const auto descrizione = LettureCarichi::descrizioneLinea(conn, txtLineaCli->text()))
        barLineaCli->setCaption(*descrizione);
}

void frmElencoVettori::cmdCercaVettore_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 2, QStringLiteral("Forni"),
                                                          OpzioniRicerca::Libreria(TitoloCarichi, true), this);
    // No result, or one standing on no row, leaves the carrier as it was.
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    txtCodVett->setText((*scelto)[QStringLiteral("Codice")].testo());
    barVettore->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
}

void frmElencoVettori::cmdLinea_Click()
{
    // The lookup window lives on the stack and takes its connection with it, so its answer can
    // only arrive before Mostra returns.
    Pellinor cerca(this);
    cerca.setPercorsoDatabase(m_contesto.PercorsoDatabase);
    cerca.setSQL(QStringLiteral("Select Codice, descrizione from codicizona order by CodiceRegione,codice"));
    cerca.setCaption(QStringLiteral("Ricerca Linea"));
    ConfineErrori::di(this).collega(&cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [this](const QStringList &valori) {
                                        // An answer without a code changes nothing; value() also
                                        // keeps a row shorter than two columns from being read
                                        // past its end.
                                        if (valori.value(0).isEmpty())
                                            return;
                                        txtLineaCli->setText(valori.value(0));
                                        barLineaCli->setCaption(valori.value(1));
                                    });
    cerca.Mostra();
}

void frmElencoVettori::cmdOk_Click()
{
    // A code that is no carrier's number would fail the sheet's change and
    // throw away every change pending on it: refused here, the picker open.
    if (!codice(txtCodVett->text())) {
        Messaggi::mostra(this, IniSettings::leggi(m_contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                                                  QStringLiteral("VETTORE")),
                         TitoloCarichi, Messaggi::Icona::Esclamazione);
        txtCodVett->setFocus(Qt::OtherFocusReason);
        txtCodVett->selectAll();
        return;
    }
    // The texts are copied before the window hides, because hiding takes the focus away and can
    // set off a field's lookup. Only the carrier code is trimmed; the order is the one the
    // receiver reads.
    const QStringList risultato{txtCodVett->text().trimmed(), barVettore->Caption(), txtLineaCli->text(),
                                barLineaCli->Caption()};
    // Once hidden, QDialog accepts the close event directly instead of calling reject. The signal
    // goes out before close, which schedules the deletion.
    hide();
    emit Uscita(risultato);
    close();
}

void frmElencoVettori::cmdAnnulla_Click()
{
    hide();
    // An invalid variant marks the cancel, so a receiver can tell it from a confirmed list, even
    // one with empty texts.
    emit Uscita(QVariant());
    close();
}

void frmElencoVettori::reject()
{
    // Esc closes as the close box does: no answer.
    close();
}

} // namespace carichi
