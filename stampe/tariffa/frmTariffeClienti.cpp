/*
 * Finds a party by its code and prints its tariff sheet. The code typed and the search dialog both
 * end in the same query by code and kind, and then in trovata, the one place that writes m_parte.
 * OK hands m_parte, not the text of the field, to StampaTariffario. The signal handlers are
 * connected through ConfineErrori, while OK catches Errore itself to word the message its own way.
 */
#include "frmTariffeClienti.h"

#include "LibreriaStampe.h"
#include "QueryTariffe.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stampe {

namespace {

const QString Titolo = QStringLiteral("Stampe");

} // namespace

frmTariffeClienti::frmTariffeClienti(LibreriaStampe &libreria, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_libreria(libreria),
      m_controlli(new ControlloCampi(this)),
      Label1(new QLabel(QStringLiteral("Cliente :"), this)),
      txtCodiceCli(new QLineEdit(this)),
      barCliente(new AdvancedBar(this)),
      cmdCercaCliente(new QPushButton(QStringLiteral("&Cerca"), this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Annulla"), this))
{
    setObjectName(QStringLiteral("frmTariffeClienti"));
    // clienti() can be called here because the initialiser list has already bound m_libreria.
    setWindowTitle(clienti() ? QStringLiteral("Stampa Tariffe Clienti") : QStringLiteral("Stampa Tariffe Fornitori"));
    setFixedSize(439, 143);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCodiceCli->setObjectName(QStringLiteral("txtCodiceCli"));
    barCliente->setObjectName(QStringLiteral("barCliente"));
    barCliente->setColori(palette().color(QPalette::Light), QColor(160, 160, 160));
    barCliente->setColoreTesto(QColor(128, 0, 0));
    QFont f = barCliente->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    barCliente->setFont(f);
    barCliente->setMinimumHeight(22);
    cmdCercaCliente->setObjectName(QStringLiteral("cmdCercaCliente"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in the code
    // field would then click one of them. With this off on all three, Return only moves the focus
    // to OK, as connected below, and leaving the field starts the lookup.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    cmdCercaCliente->setAutoDefault(false);

    auto *griglia = new QGridLayout(this);
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(txtCodiceCli, 0, 1);
    griglia->addWidget(cmdCercaCliente, 0, 2);
    griglia->addWidget(barCliente, 1, 0, 1, 3);
    griglia->addWidget(OKButton, 2, 1);
    griglia->addWidget(CancelButton, 2, 2);

    auto &confine = ConfineErrori::di(this).impostaTitolo(Titolo);
    // The check returns true whatever the lookup finds, so a wrong code gives its message without
    // being refused here. The lookup runs inside the error boundary because it queries the
    // database and may throw.
    m_controlli->aggiungi(txtCodiceCli, [this] {
        ConfineErrori::di(this).esegui([this] { txtCodiceCli_Validate(); });
        return true;
    });
    // Annulla is exempt from the check, so a half-typed code can be abandoned.
    m_controlli->senzaControllo(CancelButton);
    confine.collega(txtCodiceCli, &QLineEdit::returnPressed, [this] { OKButton->setFocus(); });
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmTariffeClienti::cmdCercaCliente_Click);
    confine.collega(OKButton, &QPushButton::clicked, this, &frmTariffeClienti::OKButton_Click);
    confine.collega(CancelButton, &QPushButton::clicked, [this] { close(); });
}

// The widgets have the dialog as parent, so Qt deletes them with it.
frmTariffeClienti::~frmTariffeClienti() = default;

bool frmTariffeClienti::clienti() const
{
    // Any kind other than "C", the empty one too, takes the supplier wording; the queries still
    // receive the stored kind itself.
    return m_libreria.tipo == QStringLiteral("C");
}

// A code typed is looked up when the focus leaves it: a code that is no number
// or no party says so and changes nothing.
void frmTariffeClienti::txtCodiceCli_Validate()
{
    const QString testo = txtCodiceCli->text().trimmed();
    if (testo.isEmpty())
        return;
    bool numero = false;
    // The conversion fails on text such as "12a" and also on a number too large for 64 bits; both
    // take the wrong-code message below.
    const qint64 codice = testo.toLongLong(&numero);
    if (!numero) {
        Messaggi::mostra(this,
                         clienti() ? QStringLiteral("codice cliente errato o mancante.")
                                   : QStringLiteral("codice fornitore errato o mancante."),
                         Titolo, Messaggi::Icona::Esclamazione);
        return;
    }
    const IstruzioneStampa q = QueryTariffe::anagrafica(codice, m_libreria.tipo);
    const Recordset r = FonteConnessioni(m_libreria.contesto().PercorsoDatabase).apri().interroga(q.sql, q.valori);
    if (r.vuoto()) {
        Messaggi::mostra(this,
                         clienti() ? QStringLiteral("Codice Cliente Inesistente")
                                   : QStringLiteral("Codice Fornitore inesistente"),
                         Titolo, Messaggi::Icona::Informazione);
        return;
    }
    trovata(r);
}

void frmTariffeClienti::cmdCercaCliente_Click()
{
    const auto scelto = ModuloPrincipale::CercaAnagrafica(
        m_libreria.contesto(), clienti() ? 1 : 2, clienti() ? QStringLiteral("Clien") : QStringLiteral("Forni"),
        OpzioniRicerca::Libreria(Titolo, false), this);
    // No result and a result without a current row are treated alike: the field and the party
    // found earlier stay as they were.
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    txtCodiceCli->setText((*scelto)[QStringLiteral("Codice")].testo());
    // The search's row carries the client's postcode as clCap, the supplier's as Cap.
    const qint64 codice = (*scelto)[QStringLiteral("Codice")].intero();
    // The row is therefore read again by its code: this query gives both kinds of party the column
    // names that trovata reads, Cap included.
    const IstruzioneStampa q = QueryTariffe::anagrafica(codice, m_libreria.tipo);
    const Recordset r = FonteConnessioni(m_libreria.contesto().PercorsoDatabase).apri().interroga(q.sql, q.valori);
    if (!r.vuoto())
        trovata(r);
}

void frmTariffeClienti::trovata(const Recordset &riga)
{
    // The values fill ParteTariffa by position, so their order must follow its members. They are
    // all texts, and two of them swapped would still compile and print in the wrong place.
    m_parte = {riga[QStringLiteral("Codice")].testo(),   riga[QStringLiteral("RagioneSociale")].testo(),
               riga[QStringLiteral("Indirizzo")].testo(), riga[QStringLiteral("Localita")].testo(),
               riga[QStringLiteral("Provincia")].testo(), riga[QStringLiteral("Cap")].testo()};
    barCliente->setCaption(m_parte.ragioneSociale);
}

// Prints the party found; any error is told as "number - description" and the
// dialog stays as it is.
void frmTariffeClienti::OKButton_Click()
{
    try {
        // When no party has been found yet, m_parte.codice is empty and StampaTariffario takes it
        // as code 0.
        StampaTariffario(m_libreria.contesto(), m_libreria.tipo, m_libreria.filiale, m_parte);
    } catch (const Errore &e) {
        ConfineErrori::di(this).segnalaCorrente(QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descrizione()), Titolo,
                                               Messaggi::Icona::Informazione);
        return;
    }
    close();
}

} // namespace stampe
