/*
 * Asks which parties of a register to list, checks the code or province typed, and turns the
 * matching rows into a document that is previewed or printed. The register (m_tipo) and the
 * selection (m_selezione: 1 one party, 2 one province, 3 all) drive the captions, the enabled
 * boxes, the query and the report. An event filter on the three text boxes turns F12 into a search
 * and a loss of focus into a check. A search raises a one-shot flag that the next check consumes,
 * so a value just picked is not looked up again.
 */
#include "frmPrintAnagrafica.h"

#include "ArchivioSoggetti.h"
#include "IniSettings.h"
#include "ServizioStampa.h"
#include "frmRicercaVettore.h"
#include "rptAnagrafici.h"
#include "ui/Brunvek.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/Messaggi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/TestoCampo.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace anagrafica {

namespace {

const QString CodiceInesistente = QStringLiteral("Codice inesistente, premere F12 ed effettuare la ricerca.");

const Soggetto &soggettoDi(int tipo)
{
    // Values other than 2 and 3 fall back to the clients, so the conversion has a result for every
    // number.
    return tipo == 2 ? Soggetto::Fornitori() : tipo == 3 ? Soggetto::Destinatari() : Soggetto::Clienti();
}

// A box enabled and white, or disabled and grey.
void abilita(QLabel *etichetta, QLineEdit *casella, bool si)
{
    etichetta->setEnabled(si);
    casella->setEnabled(si);
}

} // namespace

frmPrintAnagrafica::frmPrintAnagrafica(Libreria &libreria, QWidget *parent)
    : FinestraAnagrafica(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmPrintAnagrafica"));
    const auto nome = [](QObject *o, const char *n) { o->setObjectName(QString::fromLatin1(n)); };

    Frame1 = new QGroupBox(QStringLiteral("Tipo di selezione"), this);
    nome(Frame1, "Frame1");
    auto *opzioni = new QVBoxLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        opzioni->addWidget(Option1[i]);
    }
    // Only this caption is fixed; the other two name the kind of party and are set by
    // setClientiFornitoriDestinatari.
    Option1[2]->setText(QStringLiteral("Tutti"));

    Frame2 = new QGroupBox(QStringLiteral("Parametri aggiuntivi"), this);
    nome(Frame2, "Frame2");
    auto *griglia = new QGridLayout(Frame2);
    lblCodCli = new QLabel(Frame2);
    nome(lblCodCli, "lblCodCli");
    txtCodCli = new QLineEdit(Frame2);
    nome(txtCodCli, "txtCodCli");
    LblCliente = new QLabel(Frame2);
    nome(LblCliente, "LblCliente");
    lblProvincia = new QLabel(QStringLiteral("Immetti sigla provincia:"), Frame2);
    nome(lblProvincia, "lblProvincia");
    txtProvincia = new QLineEdit(Frame2);
    nome(txtProvincia, "txtProvincia");
    lblProv = new QLabel(Frame2);
    nome(lblProv, "lblProv");
    for (QLabel *bordata : {LblCliente, lblProv})
        bordata->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblStampante = new QLabel(QStringLiteral("Stampante selezionata :"), Frame2);
    nome(lblStampante, "lblStampante");
    txtStampante = new QLineEdit(Frame2);
    nome(txtStampante, "txtStampante");
    chkAnteprima = new QCheckBox(QStringLiteral("Anteprima di stampa"), Frame2);
    nome(chkAnteprima, "chkAnteprima");
    griglia->addWidget(lblCodCli, 0, 0);
    griglia->addWidget(txtCodCli, 0, 1);
    griglia->addWidget(LblCliente, 0, 2);
    griglia->addWidget(lblProvincia, 1, 0);
    griglia->addWidget(txtProvincia, 1, 1);
    griglia->addWidget(lblProv, 1, 2);
    griglia->addWidget(lblStampante, 2, 0);
    griglia->addWidget(txtStampante, 2, 1, 1, 2);
    griglia->addWidget(chkAnteprima, 3, 0, 1, 3);

    Label3 = new QLabel(QStringLiteral("F12 - Ricerca"), this);
    nome(Label3, "Label3");
    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    nome(cmdStampa, "cmdStampa");
    cmdAnnulla = new QPushButton(QStringLiteral("A&nnulla"), this);
    nome(cmdAnnulla, "cmdAnnulla");
    auto *layout = new QGridLayout(this);
    layout->addWidget(Frame1, 0, 0, 1, 3);
    layout->addWidget(Frame2, 1, 0, 1, 3);
    layout->addWidget(Label3, 2, 0);
    layout->addWidget(cmdStampa, 2, 1);
    layout->addWidget(cmdAnnulla, 2, 2);

    // The window filters the events of its own boxes, so eventFilter sees F12 and focus losses
    // before the boxes do.
    for (QLineEdit *casella : {txtCodCli, txtProvincia, txtStampante})
        casella->installEventFilter(this);

    ConfineErrori &confine = ConfineErrori::di(this);
    // toggled fires for the button going off as well as for the one coming on, and only the latter
    // counts. Button i stands for selection i + 1: Option1[1], by province, gives 2.
    for (int i = 0; i < 3; ++i)
        confine.collega(Option1[i], &QRadioButton::toggled, [this, i](bool scelta) {
            if (scelta)
                applicaSelezione(i + 1);
        });
    confine.collega(chkAnteprima, &QCheckBox::clicked, this, &frmPrintAnagrafica::chkAnteprima_Click);
    confine.collega(cmdStampa, &QPushButton::clicked, this, &frmPrintAnagrafica::cmdStampa_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, [this] { close(); });

    // setChecked emits no clicked signal, so the handler is called by hand to bring the printer
    // box into line with the tick.
    chkAnteprima->setChecked(true);
    chkAnteprima_Click();
    // The printer the jobs go to unless another is chosen.
    txtStampante->setText(ServizioStampa::stampantePredefinita());
    // Gives a fresh dialog its captions and the "Tutti" selection; the caller can then choose
    // another register.
    setClientiFornitoriDestinatari(1);
}

frmPrintAnagrafica::~frmPrintAnagrafica() = default;

void frmPrintAnagrafica::setClientiFornitoriDestinatari(int tipo)
{
    m_tipo = tipo;
    static const char *const titoli[] = {"Stampa anagrafica clienti...", "Stampa anagrafica Fornitori...",
                                         "Stampa anagrafica Destinatari..."};
    static const char *const nomi[] = {"cliente", "fornitore", "destinatario"};
    static const char *const plurali[] = {"clienti", "fornitori", "destinatari"};
    // Keeps the index inside the three captions: 1 gives 0, 3 gives 2, and values outside that
    // range are pulled to the nearer end.
    const int i = std::clamp(tipo, 1, 3) - 1;
    setWindowTitle(QString::fromLatin1(titoli[i]));
    Option1[0]->setText(QStringLiteral("Stampa singolo %1").arg(QLatin1String(nomi[i])));
    Option1[1]->setText(QStringLiteral("Stampa %1 per provincia").arg(QLatin1String(plurali[i])));
    lblCodCli->setText(tipo == 1 ? QStringLiteral("Immetti codice cliente:")
                                 : QStringLiteral("Immetti codice %1").arg(QLatin1String(nomi[i])));
    // When "Tutti" is already checked setChecked emits nothing, so applicaSelezione is called
    // directly to clear the names left from the previous register.
    Option1[2]->setChecked(true);
    applicaSelezione(3);
}

void frmPrintAnagrafica::applicaSelezione(int selezione)
{
    // Only the box the selection needs is enabled: 1 the code, 2 the province, 3 neither. The
    // looked-up names are cleared because they belong to the former choice, while the typed text
    // stays.
    m_selezione = selezione;
    abilita(lblCodCli, txtCodCli, selezione == 1);
    abilita(lblProvincia, txtProvincia, selezione == 2);
    LblCliente->clear();
    lblProv->clear();
}

void frmPrintAnagrafica::chkAnteprima_Click()
{
    // The printer can be changed only when the preview is off. F12 in the box depends on the same
    // two states, enabled and not read-only.
    const bool stampante = !chkAnteprima->isChecked();
    abilita(lblStampante, txtStampante, stampante);
    txtStampante->setReadOnly(!stampante);
}

void frmPrintAnagrafica::avviso(const QString &testo)
{
    Messaggi::mostra(this, testo, windowTitle(), Messaggi::Icona::Informazione);
}

void frmPrintAnagrafica::cercaCodice()
{
    const std::shared_ptr<Recordset> scelto = frmRicercaVettore(m_libreria.contesto(), m_tipo, this);
    // Comes before the result is tested, so that the window is activated again after a cancel too.
    activateWindow();
    if (!scelto)
        return;
    // A result with no current row has no code to read.
    if (scelto->eof() || scelto->bof()) {
        avviso(CodiceInesistente);
        return;
    }
    txtCodCli->setText(TestoCampo((*scelto)[QStringLiteral("Codice")]));
    LblCliente->setText((*scelto)[QStringLiteral("RagioneSociale")].testo());
    m_codiceDaRicerca = true;
}

bool frmPrintAnagrafica::controllaCodice()
{
    // Reads the flag and lowers it in one step, so a search excuses one check only; the next time
    // the box is left, the register is queried.
    const bool daRicerca = std::exchange(m_codiceDaRicerca, false);
    if (daRicerca)
        return true;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // Selection 1 is passed whatever m_selezione holds: this is the lookup the print makes for a
    // single party, so both judge a code by the same rule.
    const Recordset riga = ArchivioSoggetti(soggettoDi(m_tipo)).elenco(conn, 1, txtCodCli->text());
    if (!riga.vuoto()) {
        LblCliente->setText(riga[QStringLiteral("RagioneSociale")].testo());
        return true;
    }
    avviso(CodiceInesistente);
    return false;
}

void frmPrintAnagrafica::cercaProvincia()
{
    Pellinor trova(this);
    trova.setPercorsoDatabase(m_libreria.contesto().PercorsoDatabase);
    trova.setSQL(QStringLiteral(
        "select loprov as Sigla_provincia,lonome as Provincia FROM local00f where locapo=1 order BY lonome;"));
    trova.setCaption(QStringLiteral("Seleziona Provincia"));
    // Connected before Mostra, since the choice arrives through this signal. The values follow the
    // select list, abbreviation then name, and value() gives an empty string where the list is too
    // short.
    ConfineErrori::di(this).collega(&trova, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [this](const QStringList &valori) {
                                        txtProvincia->setText(valori.value(0));
                                        lblProv->setText(valori.value(1));
                                    });
    trova.Mostra();
    m_provinciaDaRicerca = true;
    activateWindow();
}

bool frmPrintAnagrafica::controllaProvincia()
{
    const bool daRicerca = std::exchange(m_provinciaDaRicerca, false);
    if (daRicerca)
        return true;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // The condition LOCAPO = 1 matches the one in the lookup's query, so the check accepts the
    // codes the lookup offers. A null answer means the abbreviation is unknown.
    const Valore nome = conn.scalare(QStringLiteral("SELECT LONOME FROM local00f WHERE LOPROV = ? AND LOCAPO = 1 LIMIT 1"),
                                     {txtProvincia->text().trimmed()});
    if (!nome.nullo()) {
        lblProv->setText(nome.testo());
        return true;
    }
    avviso(QStringLiteral("Sigla provincia inesistente, premere F12 ed effettuare la ricerca."));
    return false;
}

void frmPrintAnagrafica::scegliStampante()
{
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    Brunvek scelta(this);
    // The choice comes back by signal; if none is emitted the box keeps the printer it had.
    ConfineErrori::di(this).collega(&scelta, &Brunvek::StampanteSelezionata,
                                    [this](const QString &stampante) { txtStampante->setText(stampante); });
    Dialoghi::esegui(scelta);
    activateWindow();
}

void frmPrintAnagrafica::cmdStampa_Click()
{
    const ContestoLibreria &contesto = m_libreria.contesto();
    const QString intestazione =
        IniSettings::leggi(contesto.PercorsoFileIni, QStringLiteral("Report"), QStringLiteral("Intestazione"));
    const QString testo = m_selezione == 1 ? txtCodCli->text() : txtProvincia->text();
    Connessione conn = contesto.connessioni().apri();
    const Recordset righe = ArchivioSoggetti(soggettoDi(m_tipo)).elenco(conn, m_selezione, testo);
    // Tested before the window hides: without rows no document is built and the dialog stays up.
    if (righe.vuoto()) {
        avviso(QStringLiteral("Non ci sono clienti residenti in questa provincia."));
        return;
    }
    // The document is complete before the window hides, so a failure while building it leaves the
    // dialog visible.
    const rptAnagrafici report(m_tipo, m_selezione, intestazione, QDate::currentDate());
    const Pagine::Documento documento = report.report().genera(righe);
    // The dialog hides while the report runs: back after a preview, closed after a print.
    hide();
    if (chkAnteprima->isChecked()) {
        // A failure must bring the dialog back before it travels on, otherwise the window would
        // stay hidden.
        try {
            ServizioStampa::anteprima(documento, this);
        } catch (...) {
            show();
            throw;
        }
        show();
        return;
    }
    // Success closes the dialog; a failure shows it again, so another printer can be chosen.
    try {
        ServizioStampa::stampa(documento, txtStampante->text().trimmed());
    } catch (...) {
        show();
        throw;
    }
    close();
}

bool frmPrintAnagrafica::eventFilter(QObject *oggetto, QEvent *e)
{
    // Only plain F12 counts; with Shift or Ctrl the key goes on to the box. It is consumed even
    // when the printer box is read-only and no search opens.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F12
        && static_cast<QKeyEvent *>(e)->modifiers() == Qt::NoModifier) {
        ConfineErrori::di(this).esegui([&] {
            if (oggetto == txtCodCli)
                cercaCodice();
            else if (oggetto == txtProvincia)
                cercaProvincia();
            else if (oggetto == txtStampante && txtStampante->isEnabled() && !txtStampante->isReadOnly())
                scegliStampante();
        });
        return true;
    }
    // The check runs only for an enabled box in a visible window, so the dialog hiding for a
    // report does not set it off.
    if (e->type() == QEvent::FocusOut && (oggetto == txtCodCli || oggetto == txtProvincia)) {
        const auto motivo = static_cast<QFocusEvent *>(e)->reason();
        // A message box or a search taking the focus is no leaving of the box.
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && isVisible()
            && static_cast<QWidget *>(oggetto)->isEnabled()) {
            // Stays true if the check ends in an exception: only an explicit refusal holds the
            // focus.
            bool buono = true;
            ConfineErrori::di(this).esegui(
                [&] { buono = oggetto == txtCodCli ? controllaCodice() : controllaProvincia(); });
            // Refused: the focus comes back with the text selected.
            if (!buono) {
                auto *casella = static_cast<QLineEdit *>(oggetto);
                casella->setFocus();
                casella->selectAll();
                // Returning true also withholds this focus-out event from the box.
                return true;
            }
        }
    }
    return QWidget::eventFilter(oggetto, e);
}

} // namespace anagrafica
