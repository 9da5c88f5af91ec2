/*
 * Searches localities by name and edits the rows found through a single data control. The
 * constructor builds two framed forms and binds their boxes, and leaves the command buttons off
 * until cmdCerca_Click has opened a result. The name box serves both as the search text and as a
 * bound field of the current row. Each handler sets Inserisci itself, because this window does not
 * listen to the control's change of row.
 */
#include "frmDestinazioni.h"

#include "ControlloDati.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/LimiteDigitazione.h"
#include "ui/Messaggi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabelle {

// The data control and both frames are made in the initializer list because casella, called in the
// body, binds to the one and adds rows to the others.
frmDestinazioni::frmDestinazioni(Libreria &libreria, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
    , AdoTipoFatturazione(new ControlloDati(this))
    , fraLocalita(new QGroupBox(QStringLiteral("Località"), this))
    , fraDettagli(new QGroupBox(this))
{
    setObjectName(QStringLiteral("frmDestinazioni"));
    setWindowTitle(QStringLiteral("Tabella Località di Destinazione"));
    ConfineErrori &confine = ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    fraLocalita->setObjectName(QStringLiteral("fraLocalita"));
    fraDettagli->setObjectName(QStringLiteral("fraDettagli"));
    // A QFormLayout constructed with a widget installs itself as that widget's layout. The casts
    // of layout() below and in casella depend on it.
    new QFormLayout(fraLocalita);
    new QFormLayout(fraDettagli);

    txtLONOME = casella("txtLONOME", QStringLiteral("LONOME"), QStringLiteral("destinazione :"), 40, fraLocalita);
    casella("txtLOCAP", QStringLiteral("LOCAP"), QStringLiteral("CAP :"), 5, fraLocalita);
    casella("txtLOPROV", QStringLiteral("LOPROV"), QStringLiteral("Provincia :"), 2, fraLocalita);
    chkLOCAPO = new QCheckBox(QStringLiteral("Capoluogo di Provincia"), fraLocalita);
    chkLOCAPO->setObjectName(QStringLiteral("chkLOCAPO"));
    static_cast<QFormLayout *>(fraLocalita->layout())->addRow(chkLOCAPO);
    // Bound directly, since casella makes only line edits.
    AdoTipoFatturazione->lega({chkLOCAPO, QStringLiteral("LOCAPO"), QStringLiteral("Capoluogo di Provincia")});
    cmdCerca = new QPushButton(QStringLiteral("Cerca"), fraLocalita);
    cmdCerca->setObjectName(QStringLiteral("cmdCerca"));
    static_cast<QFormLayout *>(fraLocalita->layout())->addRow(cmdCerca);

    // The final 0 asks for a number without decimals; the boxes that follow keep the default of -1
    // and are bound as text.
    casella("txtLOKILO", QStringLiteral("LOKILO"), QStringLiteral("Km distanza da sede :"), 6, fraDettagli, 0);
    casella("txtLOLIN1", QStringLiteral("LOLIN1"), QStringLiteral("Codice Linea Attiva :"), 6, fraDettagli);
    casella("txtLOLIN2", QStringLiteral("LOLIN2"), QStringLiteral("Codice Linea Passiva :"), 6, fraDettagli);
    casella("txtLOLIN3", QStringLiteral("LOLIN3"), QStringLiteral("Cod. Linea disc Attiva :"), 6, fraDettagli);
    casella("txtLOLIN4", QStringLiteral("LOLIN4"), QStringLiteral("Cod. Linea  disc Passiva :"), 6, fraDettagli);
    txtLOREGI = casella("txtLOREGI", QStringLiteral("LOREGI"), QStringLiteral("Regione :"), 3, fraDettagli);
    cmdCambia = new QPushButton(QStringLiteral("Cambia"), fraDettagli);
    cmdCambia->setObjectName(QStringLiteral("cmdCambia"));
    advRegione = new AdvancedBar(fraDettagli);
    advRegione->setObjectName(QStringLiteral("advRegione"));
    auto *fila = new QHBoxLayout;
    fila->addWidget(cmdCambia);
    fila->addWidget(advRegione, 1);
    static_cast<QFormLayout *>(fraDettagli->layout())->addRow(fila);

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(fraLocalita);
    colonna->addWidget(fraDettagli);
    colonna->addWidget(AdoTipoFatturazione);
    const ModuloTabelle::Comandi comandi = ModuloTabelle::CreaComandi(this, *colonna);
    cmdInserisci = comandi.cmdInserisci;
    cmdSalva = comandi.cmdSalva;
    cmdElimina = comandi.cmdElimina;

    // Nothing read yet: Salva and Elimina, and Inserisci with them, wait for a search.
    cmdInserisci->setEnabled(false);
    // Only the command buttons are off. The frames stay enabled, otherwise no name could be typed
    // and "Cerca" could not be pressed.
    cmdSalva->setEnabled(false);
    cmdElimina->setEnabled(false);

    confine.collega(cmdCerca, &QPushButton::clicked, this, &frmDestinazioni::cmdCerca_Click);
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmDestinazioni::cmdInserisci_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmDestinazioni::cmdSalva_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmDestinazioni::cmdElimina_Click);
    confine.collega(cmdCambia, &QPushButton::clicked, [this] {
        ModuloTabelle::CercaCodice(this, QStringLiteral("select codice,descrizione from Regioni"), {},
                                   QStringLiteral("Seleziona il codice Regione..."), [this](const QString &codice) {
                                       // An empty code means no choice was made and leaves the
                                       // region as it is.
                                       if (!codice.isEmpty())
                                           txtLOREGI->setText(codice);
                                   });
    });
    // The signal also fires when the text is set by program, so a region chosen with "Cambia"
    // updates the bar without further code.
    confine.collega(txtLOREGI, &QLineEdit::textChanged, [this](const QString &codice) {
        advRegione->setCaption(ModuloTabelle::TestoDescrizione(TabellaCodici::Regioni, codice));
    });
}

frmDestinazioni::~frmDestinazioni() = default;

// Makes a line edit, adds it with its caption to the form of padre and binds it. The cast is
// unchecked, so padre must already have a QFormLayout. Callers keep the returned pointer only for
// the boxes they use later.
QLineEdit *frmDestinazioni::casella(const char *nome, const QString &colonna, const QString &didascalia, int limite,
                                    QWidget *padre, int decimali)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nome));
    LimitaDigitazione(c, limite);
    static_cast<QFormLayout *>(padre->layout())->addRow(didascalia, c);
    AdoTipoFatturazione->lega({c, colonna, didascalia, decimali});
    return c;
}

// The locality group (its name box and "Cerca" too), the details and "Cambia".
void frmDestinazioni::abilitaGruppi(bool abilita)
{
    // Disabling a group box disables all its children, so no single box needs handling.
    fraLocalita->setEnabled(abilita);
    fraDettagli->setEnabled(abilita);
}

void frmDestinazioni::cmdCerca_Click()
{
    // Bound as typed: a name with an apostrophe finds itself.
    const QString nome = txtLONOME->text();
    // The name travels as a parameter beside the statement and is not pasted into its text. It was
    // copied first because the box it comes from is bound to LONOME and belongs to the rows being
    // opened.
    AdoTipoFatturazione->apri(m_libreria.contesto().connessioni(), TabelleCodici::di(TabellaCodici::Localita),
                              TabelleCodici::istruzioneLocalitaDa(), {nome});
    // If the search finds no row, both frames go off. Inserisci stands outside them and is enabled
    // next, so a locality can still be added.
    abilitaGruppi(AdoTipoFatturazione->haCorrente());
    cmdInserisci->setEnabled(true);
    cmdSalva->setEnabled(true);
    cmdElimina->setEnabled(true);
}

void frmDestinazioni::cmdInserisci_Click()
{
    AdoTipoFatturazione->nuovo();
    // The frames may be off after an empty search, and Qt would not give focus to a disabled name
    // box.
    abilitaGruppi(true);
    cmdInserisci->setEnabled(false);
    txtLONOME->setFocus();
}

void frmDestinazioni::cmdSalva_Click()
{
    try {
        AdoTipoFatturazione->salva();
    } catch (...) {
        // The return leaves Inserisci as it was: after a failed save of a new row it stays off,
        // and the entry can be corrected and saved again.
        ModuloTabelle::SegnalaErroreSalva(this);
        return;
    }
    cmdInserisci->setEnabled(true);
}

void frmDestinazioni::cmdElimina_Click()
{
    // Elimina stays enabled after a search without results, so the current row has to be tested
    // here. The question comes next, and the check for related records runs only after a yes.
    if (!AdoTipoFatturazione->haCorrente())
        return;
    if (Messaggi::mostra(this, QStringLiteral("Sei sicuro di volere eliminare la località selezionata"),
                         QStringLiteral("Elimina località"), Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo) !=
        Messaggi::Risposta::Si)
        return;
    if (ModuloTabelle::RecordCorrelati(this, TabellaCodici::Localita, txtLONOME->text()))
        return;
    AdoTipoFatturazione->elimina();
    // Deleting the last row of the result leaves nothing to edit, so the frames go off.
    if (!AdoTipoFatturazione->haCorrente())
        abilitaGruppi(false);
    cmdInserisci->setEnabled(true);
}

void frmDestinazioni::closeEvent(QCloseEvent *evento)
{
    // The close is accepted without a question and nothing is saved here; Uscita is emitted
    // afterwards.
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
