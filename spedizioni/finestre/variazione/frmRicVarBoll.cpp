// The note-change window: building it, loading the note, the history
// indicator, closing.

#include "variazione/frmRicVarBoll.h"

#include "ldv/LettureBollettazione.h"
#include "variazione/ArchivioStorico.h"
#include "variazione/LettureVariazione.h"

#include "ArchivioBorderaux.h"
#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"
#include "ui/VerticalMenu.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

namespace spedizioni {

namespace {

// Passed to the error boundary and to CaricaListaCombo; the window's own caption is a different
// text, set in the constructor.
const QString TitoloApplicazione = QStringLiteral("Spedizioni");
// The &H values beside these two colours are in blue-green-red order: &HC0E0FF has blue C0, green
// E0 and red FF, hence QColor(0xFF, 0xE0, 0xC0).
const QColor StoricoChiaro(0xFF, 0xE0, 0xC0);  // &HC0E0FF
const QColor StoricoScuro(0xFF, 0xC0, 0x80);   // &H80C0FF

void coloraStorico(QLabel &etichetta, const QColor &colore)
{
    // Replaces the whole style sheet, so it holds one colour at a time, written as name() gives it
    // ("#ffe0c0"). The blink timer looks for that same spelling.
    etichetta.setStyleSheet(QStringLiteral("background-color: %1;").arg(colore.name()));
}

} // namespace

frmRicVarBoll::frmRicVarBoll(Libreria &libreria, QWidget *parent)
    : QDialog(parent), m_libreria(libreria), m_contesto(libreria.contesto())
{
    setObjectName(QStringLiteral("frmRicVarBoll"));
    setWindowTitle(QStringLiteral("Ricerca Visualizzazione Spedizioni"));
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    // Made before the fields, because costruisci takes it as an argument.
    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(4, 4, 4, 4);
    auto *colonna = new QVBoxLayout;
    colonna->setSpacing(4);
    riga->addLayout(colonna, 1);
    // The widget pointers have no initial value in the header; they can be used only after this
    // call. Everything below that touches lblStor, cmdSalva or cmdEsci depends on that order.
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);
    creaMenuLaterale(*riga);

    lblStor->setVisible(false);
    coloraStorico(*lblStor, StoricoChiaro);
    tempoStor = new QTimer(this);
    tempoStor->setInterval(500);
    ConfineErrori::di(this).collega(tempoStor, &QTimer::timeout, [this] {
        // The label's style sheet is the blink's only state. It starts light, so the first tick
        // finds no "#ffc080" and paints dark, the next finds it and paints light: a full cycle
        // takes one second.
        coloraStorico(*lblStor, lblStor->styleSheet().contains(StoricoScuro.name()) ? StoricoChiaro : StoricoScuro);
    });
    collegaComandi();
}

frmRicVarBoll::~frmRicVarBoll() = default;

// The click handler receives two integers, gruppo and voce, and no caption, so check it before
// reordering or inserting entries here.
void frmRicVarBoll::creaMenuLaterale(QBoxLayout &riga)
{
    m_menu = new VerticalMenu(this);
    m_menu->setObjectName(QStringLiteral("VerticalMenu"));
    const int principale = m_menu->aggiungiGruppo(QStringLiteral("Principale"));
    for (const char *voce : {"Nolo", "Rimessa Giro", "Storico", "Volume", "Giacenza"})
        m_menu->aggiungiVoce(principale, QString::fromLatin1(voce));
    m_menu->aggiungiVoce(m_menu->aggiungiGruppo(QStringLiteral("Ricerca")), QStringLiteral("Ricerca"));
    m_menu->aggiungiVoce(m_menu->aggiungiGruppo(QStringLiteral("Stampa")), QStringLiteral("Stampa Ldv"));
    m_menu->aggiungiVoce(m_menu->aggiungiGruppo(QStringLiteral("Uscita")), QStringLiteral("Fine"));
    riga.addWidget(m_menu);
}

void frmRicVarBoll::collegaComandi()
{
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmRicVarBoll::cmdSalva_Click,
                    ConfineErrori::Titolo::FinestraEOrigine);
    // Leaves by the same way as the title bar's button and Esc: all end in closeEvent.
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRicVarBoll::close);
    confine.collega(m_menu, &VerticalMenu::MenuItemClick, this, &frmRicVarBoll::VerticalMenu_MenuItemClick,
                    ConfineErrori::Titolo::FinestraEOrigine);
}

// Taken from the dataLdv property, not from txtDataLdv, so typing another date in the field does
// not change it.
int frmRicVarBoll::annoDataLdv() const
{
    return CampoData::leggiData(m_dataLdv).year();
}

ChiaveLdv frmRicVarBoll::chiave() const
{
    // Good only once apri() has set m_anno. A number that is blank or not numeric becomes 0, with
    // no error raised.
    return {m_filiale, m_numLdv.trimmed().toLongLong(), m_anno};
}

// Each item's position equals its code, which voceDellInvio relies on when it selects one; the
// blank item is code 0. New modes go at the end, and the loop's 7 must follow the array.
void frmRicVarBoll::CaricaModalitaInvio(QComboBox *lista)
{
    lista->clear();
    const char *voci[] = {"", "In Cassa", "Invio assegno mitt.", "Invio ns assegno", "Bonifico Bancario",
                          "Incasso a saldo", "Rimessa no incasso"};
    for (int i = 0; i < 7; ++i)
        lista->addItem(QString::fromUtf8(voci[i]), i);
    // Qt selects the first item added to an empty list. -1 means no choice at all, which differs
    // from the blank item 0.
    lista->setCurrentIndex(-1);
}

// Fills the lists before loading the note, because the stored codes are turned into positions
// checked against the number of items. Each list is cleared first, so running it again adds no
// duplicates.
void frmRicVarBoll::apri()
{
    CaricaModalitaInvio(cmbInvContr);
    CaricaModalitaInvio(cmbInvioAnt);
    const LettureBollettazione letture(m_contesto.connessioni());
    cmbPorto->clear();
    for (const auto &p : letture.porti())
        cmbPorto->addItem(p.testo, p.id);
    cmbPorto->setCurrentIndex(-1);
    cmbConsegna->clear();
    cmbConsegna->addItems({QStringLiteral("Mattina"), QStringLiteral("Pomeriggio")});
    cmbConsegna->setEditText(QString());

    // A provisional year from the date, needed by chiave() for the read just below; CaricaDatiLdv
    // then replaces it with the year stored in the note.
    m_anno = annoDataLdv();
    Connessione conn = m_contesto.connessioni().apri();
    const Recordset nota = LettureVariazione::nota(conn, chiave(), CampoData::leggiData(m_dataLdv));
    cmbNaturaMerce->setEditText(QStringLiteral("VEDI DDT"));
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    if (!nota.vuoto())
        CaricaDatiLdv(conn, letture, nota);
    m_controlli->dimentica();
    mostraStorico();
}

void frmRicVarBoll::CaricaDatiLdv(Connessione &conn, const LettureBollettazione &letture, const Recordset &r)
{
    // Comes first: the descriptions further down are looked up from the text this puts into the
    // line, tariff and service fields.
    CampiFinestra::carica(*this, campi(), r, &Campo::colonna, TestoCampo);
    m_anno = int(r[QStringLiteral("LEANLV")].intero());
    lblAnno->setText(QString::number(m_anno));
    barfiliale->setCaption(TestoCampo(r[QStringLiteral("LEFILI")]) + QStringLiteral(" - ") +
                           TestoCampo(r[QStringLiteral("filDesc")]));
    barCliente->setCaption(TestoCampo(r[QStringLiteral("cliente")]));
    barNumLdv->setCaption(TestoCampo(r[QStringLiteral("LENRLV")]));
    const Valore &fattura = r[QStringLiteral("LENRFT")];
    // An invoice number that is null or 0 leaves the bar blank; otherwise it shows number and date
    // joined by a dash.
    barFatt->setCaption(fattura.nullo() || fattura.intero() == 0
                            ? QString()
                            : TestoCampo(fattura) + QStringLiteral(" - ") + TestoCampo(r[QStringLiteral("LEDTFT")]));

    // The carrier, or the settings row's default one.
    const Valore &vettore = r[QStringLiteral("LECDVE")];
    // txtVettore has no column in campi(), so it is filled here. With neither a carrier nor a
    // default one, field and bar stay as they are.
    if (!vettore.nullo() && vettore.intero() != 0) {
        txtVettore->setText(TestoCampo(vettore));
        barVettore->setCaption(TestoCampo(r[QStringLiteral("vettore")]));
    } else if (const auto predefinito = letture.vettorePredefinito()) {
        txtVettore->setText(predefinito->codice);
        barVettore->setCaption(predefinito->ragioneSociale);
    }
    for (auto [barra, linea] : {std::pair{barLineaCli, txtLineaCli}, std::pair{BarLineaVett, txtLineaVett}})
        if (const auto zona = letture.descrizioneZona(linea->text()))
            barra->setCaption(*zona);
    descriviTariffa(conn, barCodTar, txtCodTar->text());
    descriviServizio(conn, barServ1, txtSer1->text());
    descriviServizio(conn, barSer2, txtSer2->text());

    const auto consegna = ArchivioBorderaux::consegna(conn, r[QStringLiteral("LENRLV")].intero(), m_anno);
    if (consegna)
        cmbConsegna->setEditText(*consegna);
    // An earlier load may have disabled these through AzzeraDatiBordero, so they are enabled again
    // before the outcome for this note is applied.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbConsegna, txtNumBor, txtDataBor})
        w->setEnabled(true);
    if (!consegna)
        AzzeraDatiBordero();
}

// For a note without a delivery record: drops what the table loaded from the bordereau columns.
// The two check boxes are cleared but stay enabled.
void frmRicVarBoll::AzzeraDatiBordero()
{
    cmbConsegna->setEditText(QString());
    cmbConsegna->setEnabled(false);
    chkBordInv->setChecked(false);
    chkBordConf->setChecked(false);
    txtNumBor->clear();
    txtNumBor->setEnabled(false);
    txtDataBor->impostaTesto(QString());
    txtDataBor->setEnabled(false);
}

// Opens a connection of its own for callers that have none; CaricaDatiLdv calls descriviTariffa on
// the one it already holds.
void frmRicVarBoll::RicavaDescrizioneTariffa(AdvancedBar *barra, const QString &codice)
{
    Connessione conn = m_contesto.connessioni().apri();
    descriviTariffa(conn, barra, codice);
}

void frmRicVarBoll::DescrizioneServizio(AdvancedBar *barra, const QString &codice)
{
    Connessione conn = m_contesto.connessioni().apri();
    descriviServizio(conn, barra, codice);
}

// A code without a description leaves the caption unchanged.
void frmRicVarBoll::descriviTariffa(Connessione &conn, AdvancedBar *barra, const QString &codice)
{
    if (codice.isEmpty())
        barra->setCaption(QStringLiteral("Tariffa Normale"));
    else if (const auto descrizione = LettureVariazione::descrizioneTariffa(conn, codice))
        barra->setCaption(*descrizione);
}

void frmRicVarBoll::descriviServizio(Connessione &conn, AdvancedBar *barra, const QString &codice)
{
    if (const auto descrizione = LettureVariazione::descrizioneServizio(conn, codice))
        barra->setCaption(*descrizione);
}

bool frmRicVarBoll::storicoVisibile() const
{
    // isVisibleTo also answers true before the window itself is shown. The timer is tested too
    // because closing stops it without hiding the label.
    return lblStor->isVisibleTo(this) && tempoStor->isActive();
}

// Runs from apri() and at each activation of the window. It only switches the indicator on;
// nothing here hides it again.
void frmRicVarBoll::mostraStorico()
{
    Connessione conn = m_contesto.connessioni().apri();
    if (!ArchivioStorico::esiste(conn, m_numLdv.trimmed(), annoDataLdv()))
        return;
    lblStor->setVisible(true);
    // Starting a running QTimer restarts its interval, so repeated activations would hold up the
    // blink.
    if (!tempoStor->isActive())
        tempoStor->start();
}

bool frmRicVarBoll::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ConfineErrori::di(this).esegui([this] { mostraStorico(); });
    return QDialog::event(e);
}

void frmRicVarBoll::closeEvent(QCloseEvent *e)
{
    // The closing is never refused.
    e->accept();
    if (m_chiusa)
        return;
    // Set before the signal, so a slot that closes the window again does not cause a second one.
    m_chiusa = true;
    tempoStor->stop();
    if (m_chiamataEsterna)
        emit TheEnd();
    else
        emit Chiusa();
}

// Sends Esc through closeEvent, so that the closing is announced. There is no loop, because
// closeEvent does not call QDialog::closeEvent, which would call reject() in turn.
void frmRicVarBoll::reject()
{
    close();
}

bool frmRicVarBoll::eventFilter(QObject *oggetto, QEvent *evento)
{
    return CampiFinestra::filtraEvento(*this, campi(), oggetto, evento);
}

} // namespace spedizioni
