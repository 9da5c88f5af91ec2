/*
 * Lists the positions of motor vehicles or trailers by province, town, plate and start date, and
 * opens the detail of the chosen sheet. apri() must follow construction, because the constructor
 * runs no query. Filter values go from the fields to PosizioniMezzi and the result to m_modello,
 * which feeds the grid; the current row leaves its sheet id in m_idFoglio, the only thing OK uses.
 * While the detail is open this window is hidden, not closed, and it comes back when the detail
 * announces its exit.
 */
#include "frmPosVeicolo.h"

#include "LibreriaCarichi.h"
#include "frmDettaglioPos.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/GrigliaScelta.h"
#include "ui/ModelloRecordset.h"
#include "ui/Pellinor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace carichi {

frmPosVeicolo::frmPosVeicolo(LibreriaCarichi &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmPosVeicolo"));
    setWindowTitle(QStringLiteral("Posizione Veicoli [motrici]"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *Frame1 = new QGroupBox(QStringLiteral("Parametri"), this);
    optTipo_0 = new QRadioButton(QStringLiteral("Ricerca Motrice"), Frame1);
    optTipo_0->setObjectName(QStringLiteral("optTipo_0"));
    // Set before the connections are made; clicked is in any case emitted only for a user's click,
    // so this starts no query. The title and the label below begin with the matching wording,
    // which optTipo_Click later keeps in step.
    optTipo_0->setChecked(true);
    optTipo_1 = new QRadioButton(QStringLiteral("Ricerca Rimorchio"), Frame1);
    optTipo_1->setObjectName(QStringLiteral("optTipo_1"));
    const auto casella = [Frame1](const char *nome) {
        auto *c = new QLineEdit(Frame1);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    txtProvincia = casella("txtProvincia");
    txtLocalita = casella("txtLocalita");
    txtTarga = casella("txtTarga");
    txtDataDa = new CampoData(Frame1);
    txtDataDa->setObjectName(QStringLiteral("txtDataDa"));
    cmdFiltra = new QPushButton(QStringLiteral("&Filtra"), Frame1);
    cmdFiltra->setObjectName(QStringLiteral("cmdFiltra"));
    auto *parametri = new QGridLayout(Frame1);
    parametri->addWidget(optTipo_0, 0, 0, 1, 2);
    parametri->addWidget(optTipo_1, 0, 2, 1, 2);
    const std::pair<QString, QWidget *> campi[] = {{QStringLiteral("Provincia :"), txtProvincia},
                                                   {QStringLiteral("Località :"), txtLocalita},
                                                   {QStringLiteral("Targa :"), txtTarga},
                                                   {QStringLiteral("Inizio dal :"), txtDataDa}};
    // Row 0 holds the two radio buttons, so the fields start from row 1: the fourth, i = 3, has
    // its caption in row 2, column 2 and its control in column 3. Row 3 is then free for the hint
    // and the button.
    int i = 0;
    for (const auto &[testo, campo] : campi) {
        auto *etichetta = new QLabel(testo, Frame1);
        etichetta->setBuddy(campo);
        parametri->addWidget(etichetta, 1 + i / 2, (i % 2) * 2);
        parametri->addWidget(campo, 1 + i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    parametri->addWidget(new QLabel(QStringLiteral("F12 - Ricerca"), Frame1), 3, 0, 1, 2);
    parametri->addWidget(cmdFiltra, 3, 3);

    lblVeicoli = new QLabel(QStringLiteral("Motrici :"), this);
    lblVeicoli->setObjectName(QStringLiteral("lblVeicoli"));
    m_modello = new ModelloRecordset(this);
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello);
    const auto pulsanti = GrigliaScelta::pulsantiOkAnnulla(this, GrigliaScelta::Predefinito::OK);
    cmdOK = pulsanti.cmdOK;
    cmdAnnulla = pulsanti.cmdAnnulla;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(lblVeicoli);
    layout->addWidget(Griglia, 1);
    layout->addLayout(pulsanti.fila);
    resize(820, 480);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    auto *controlli = new ControlloCampi(this);
    controlli->aggiungi(txtDataDa, [this] { return txtDataDa_Valida(); }, ControlloCampi::SeFallisce::SelezionaTesto);
    // Only the three text fields answer F12; the date has no search. A field added here also needs
    // a pair in eventFilter, or the key would do nothing.
    for (QLineEdit *campo : {txtProvincia, txtLocalita, txtTarga})
        campo->installEventFilter(this);
    confine.collega(optTipo_0, &QRadioButton::clicked, this, &frmPosVeicolo::optTipo_Click);
    confine.collega(optTipo_1, &QRadioButton::clicked, this, &frmPosVeicolo::optTipo_Click);
    confine.collega(cmdFiltra, &QPushButton::clicked, this, &frmPosVeicolo::cmdFiltra_Click);
    // The selection model belongs to the model given to the grid when it was created. A later
    // setModel on the grid would bring a new one and lose this connection, so new results go into
    // m_modello instead.
    confine.collega(Griglia->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    &frmPosVeicolo::rigaCorrente);
    confine.collega(cmdOK, &QPushButton::clicked, this, &frmPosVeicolo::cmdOK_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, [this] { close(); });
}

frmPosVeicolo::~frmPosVeicolo() = default;

// Drops the earlier choice before loading the list, so that OK does nothing until a row becomes
// current.
void frmPosVeicolo::apri()
{
    m_idFoglio.clear();
    cmdFiltra_Click();
}

bool frmPosVeicolo::txtDataDa_Valida()
{
    if (txtDataDa->vuoto() || txtDataDa->data().isValid())
        return true;
    Messaggi::mostra(this, TestoDataNonValida, ConfineErrori::di(this).titoloApplicazione());
    return false;
}

// Both buttons share this slot, which reads the state from optTipo_0 alone: they have the same
// parent, so exactly one is checked. The list is loaded again at once, with the filters as they
// stand.
void frmPosVeicolo::optTipo_Click()
{
    const bool motrici = optTipo_0->isChecked();
    lblVeicoli->setText(motrici ? QStringLiteral("Motrici :") : QStringLiteral("Rimorchi :"));
    setWindowTitle(motrici ? QStringLiteral("Posizione Veicoli [motrici]")
                           : QStringLiteral("Posizione Veicoli [rimorchi]"));
    cmdFiltra_Click();
}

void frmPosVeicolo::cmdFiltra_Click()
{
    PosizioniMezzi::Filtro filtro{txtProvincia->text(), txtLocalita->text(), txtTarga->text(), std::nullopt};
    // An empty or unreadable date leaves dal unset, which means no lower limit instead of an
    // error.
    if (const QDate d = txtDataDa->data(); d.isValid())
        filtro.dal = d;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    m_modello->impostaRecordset(PosizioniMezzi::elenco(
        conn, optTipo_0->isChecked() ? PosizioniMezzi::Veicoli::Motrici : PosizioniMezzi::Veicoli::Rimorchi, filtro));
    // Fields and headings are matched by position, eight of each: DataCons, the seventh, appears
    // as "Data Arrivo". IdBorderau must stay first, since rigaCorrente reads column 0.
    m_modello->impostaCampi({QStringLiteral("IdBorderau"), QStringLiteral("Targa"), QStringLiteral("ProvDestinazione"),
                             QStringLiteral("LocDestinazione"), QStringLiteral("dataBord"), QStringLiteral("NBord"),
                             QStringLiteral("DataCons"), QStringLiteral("Chilometri")});
    m_modello->impostaIntestazioni({QStringLiteral("IdBorderau"), QStringLiteral("Targa"), QStringLiteral("Prov."),
                                    QStringLiteral("Località"), QStringLiteral("Data Foglio"),
                                    QStringLiteral("Nr. Foglio"), QStringLiteral("Data Arrivo"), QStringLiteral("KM")});
    Griglia->resizeColumnsToContents();
}

// The text already in the field is passed to PosizioniMezzi::ricerca, which returns the query, its
// parameters, the title and the column to bring back. The handler tests the first value to see
// whether something was chosen, then copies the one at colonna, which may be another.
void frmPosVeicolo::cerca(PosizioniMezzi::Campo campo, QLineEdit *destinazione)
{
    const PosizioniMezzi::Ricerca r = PosizioniMezzi::ricerca(campo, destinazione->text());
    Pellinor CercaTabelle(this);
    CercaTabelle.setPercorsoDatabase(m_libreria.contesto().PercorsoDatabase);
    CercaTabelle.setSQL(r.sql, r.parametri);
    CercaTabelle.setCaption(r.titolo);
    ConfineErrori::di(this).collega(&CercaTabelle, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                    [destinazione, colonna = r.colonna](const QStringList &valori) {
                                        if (!valori.value(0).isEmpty())
                                            destinazione->setText(valori.value(colonna));
                                    });
    CercaTabelle.Mostra();
}

bool frmPosVeicolo::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The event type is tested first because the cast is valid only for key events. F12 on a
    // listed field is consumed; other events go on to QDialog.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F12) {
        const std::pair<QLineEdit *, PosizioniMezzi::Campo> campi[] = {
            {txtProvincia, PosizioniMezzi::Campo::Provincia},
            {txtLocalita, PosizioniMezzi::Campo::Localita},
            {txtTarga, PosizioniMezzi::Campo::Targa}};
        for (const auto &[campo, tipo] : campi)
            if (oggetto == campo) {
                ConfineErrori::di(this).esegui([this, campo, tipo] { cerca(tipo, campo); });
                return true;
            }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmPosVeicolo::rigaCorrente(const QModelIndex &indice)
{
    // An invalid index has no row to read, as when the grid has no current cell.
    if (indice.isValid())
        m_idFoglio = m_modello->valore(indice.row(), 0).testo();
}

void frmPosVeicolo::cmdOK_Click()
{
    bool numero = false;
    // The number itself is discarded: only the flag counts, and the id travels on as text. An
    // empty id fails the conversion, so OK without a chosen row simply returns.
    m_idFoglio.toLongLong(&numero);
    if (!numero)
        return;
    LibreriaCarichi &l = m_libreria;
    const QString id = m_idFoglio;
    bool nuova = false;
    frmDettaglioPos *dettaglio = l.apri<frmDettaglioPos>(
        [&l, &id] {
            // The unique_ptr deletes the window if setting the id or loading it throws. release()
            // hands it over only once it is ready.
            auto finestra = std::make_unique<frmDettaglioPos>(l);
            finestra->setIdFoglio(id);
            finestra->apri();
            return finestra.release();
        },
        &nuova);
    // Only a window created by this call is connected. Connecting again one that was already open
    // would run the handler twice for a single exit.
    if (nuova) {
        m_dettaglio = dettaglio;
        ConfineErrori::di(this).collega(dettaglio, &frmDettaglioPos::Uscita, [this] {
            // Cleared on exit so that allaChiusura does not call a window that has already closed.
            m_dettaglio = nullptr;
            show();
        });
    }
    // hide() does not trigger WA_DeleteOnClose, so the filters and the list are still there when
    // show() brings the window back.
    hide();
}

// Closes the detail opened from here, which would otherwise stay open with no list to return to.
void frmPosVeicolo::allaChiusura()
{
    if (m_dettaglio)
        m_dettaglio->close();
}

} // namespace carichi
