/*
 * Lists travel sheets and opens the chosen one in a window made by the callback given at
 * construction. Both the first read and the filter button go through elenca, which replaces the
 * rows and forgets the earlier choice. Moving to a row stores its key, and OK hands a numeric key
 * to conferma. That opens the sheet and hides the search, which closes when the sheet window
 * announces its own end.
 */
#include "ui/frmRicFoglio.h"

#include "db/Connessione.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/FinestraFoglioViaggio.h"
#include "ui/GrigliaScelta.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The context is held by reference and used at each read, so it must outlive the window.
frmRicFoglio::frmRicFoglio(const ContestoLibreria &contesto, ApriFoglio apriFoglio, Opzioni opzioni, QWidget *parent)
    : FinestraConUscita(parent)
    , m_contesto(contesto)
    , m_apriFoglio(std::move(apriFoglio))
    , m_opzioni(std::move(opzioni))
{
    setObjectName(QStringLiteral("frmRicFoglio"));
    setWindowTitle(QStringLiteral("Ricerca Foglio Viaggio..."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto &confine = ConfineErrori::di(this).impostaTitolo(m_opzioni.titoloApplicazione);

    fraCampi = new QGroupBox(m_opzioni.titoloCampi, this);
    fraCampi->setObjectName(QStringLiteral("fraCampi"));
    auto *g = new QGridLayout(fraCampi);
    // The generic parameter lets the helper return the box with its own type, CampoData or
    // QLineEdit. The label takes the given column and the box the next one: "Al :" at column 4 has
    // its box in column 5, above the filter button.
    auto campo = [&](auto *w, const char *nome, const char *didascalia, int riga, int colonna) {
        w->setObjectName(QString::fromLatin1(nome));
        auto *etichetta = new QLabel(QString::fromUtf8(didascalia), fraCampi);
        etichetta->setBuddy(w);
        g->addWidget(etichetta, riga, colonna);
        g->addWidget(w, riga, colonna + 1);
        return w;
    };
    txtFiliale = campo(new QLineEdit(fraCampi), "txtFiliale", "Filiale :", 0, 0);
    txtDataDa = campo(new CampoData(fraCampi), "txtDataDa", "Dal :", 0, 2);
    txtDataAL = campo(new CampoData(fraCampi), "txtDataAL", "Al :", 0, 4);
    txtMotrice = campo(new QLineEdit(fraCampi), "txtMotrice", "Targa Motrice :", 1, 0);
    txtRimorchio = campo(new QLineEdit(fraCampi), "txtRimorchio", "Targa Rimorchio :", 1, 2);
    cmdFiltra = new QPushButton(QStringLiteral("&Filtra"), fraCampi);
    cmdFiltra->setObjectName(QStringLiteral("cmdFiltra"));
    g->addWidget(cmdFiltra, 1, 5);

    auto *intestazione = new QLabel(QStringLiteral("Foglio Viaggio :"), this);
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    intestazione->setFont(grassetto);
    m_modello = new ModelloRecordset(this);
    // The first column must stay the sheet's key, because rigaCorrente reads it from column 0.
    m_modello->impostaIntestazioni({QStringLiteral("IdBorderau"), QStringLiteral("Num."), QStringLiteral("Data"),
                                    QStringLiteral("Targa Motrice"), QStringLiteral("Targa Rimorchio"),
                                    QStringLiteral("Carico"), QStringLiteral("Scarico"), QStringLiteral("Prov.")});
    Griglia = GrigliaScelta::crea(this, "Griglia", m_modello, GrigliaScelta::NumeriRiga::Nascosti);
    const auto pulsanti = GrigliaScelta::pulsantiOkAnnulla(this, GrigliaScelta::Predefinito::Nessuno);
    cmdOK = pulsanti.cmdOK;
    cmdAnnulla = pulsanti.cmdAnnulla;

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(fraCampi);
    colonna->addWidget(intestazione);
    colonna->addWidget(Griglia, 1);
    colonna->addLayout(pulsanti.fila);
    resize(820, 480);

    auto *controlli = new ControlloCampi(this);
    // Both dates share one check, and a refused text is left selected for retyping.
    for (CampoData *data : {txtDataDa, txtDataAL})
        controlli->aggiungi(data, [this, data] { return dataValida(data); }, ControlloCampi::SeFallisce::SelezionaTesto);
    // Closing is never held by a check.
    controlli->senzaControllo(cmdAnnulla);
    controlli->escSenzaControllo();
    confine.collega(cmdFiltra, &QPushButton::clicked, this, &frmRicFoglio::ImpostaFiltro);
    confine.collega(cmdOK, &QPushButton::clicked, this, &frmRicFoglio::cmdOK_Click);
    confine.collega(cmdAnnulla, &QPushButton::clicked, this, &frmRicFoglio::close);
    // A view gets a new selection model whenever its model is replaced. The connection holds
    // because later searches refill the same m_modello.
    confine.collega(Griglia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    &frmRicFoglio::rigaCorrente);
}

frmRicFoglio::~frmRicFoglio() = default;

// The key is dropped before the read, so a failed one leaves no choice behind. Unlike
// ImpostaFiltro, this does not wrap the read in eseguiOperazione, so an error goes on to the
// caller.
void frmRicFoglio::apri()
{
    m_idFoglio.clear();
    elenca({});
}

FiltroFogliViaggio frmRicFoglio::filtro() const
{
    return {txtFiliale->text(), txtDataDa->data(), txtDataAL->data(), txtMotrice->text(), txtRimorchio->text()};
}

void frmRicFoglio::ImpostaFiltro()
{
    ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Ricerca dei fogli viaggio"), [this] { elenca(filtro()); });
}

void frmRicFoglio::elenca(const FiltroFogliViaggio &filtro)
{
    Recordset righe;
    {
        // The inner block ends the connection's life before the grid is refilled. If the read
        // throws, the model and the chosen key are still those of the previous list.
        Connessione conn = m_contesto.connessioni().apri();
        righe = RicercaFogliViaggio::elenco(conn, filtro);
    }
    // The key is cleared after this step, not before, so a row change signalled during the refill
    // cannot leave a key behind.
    m_modello->impostaRecordset(std::move(righe));
    // A new list: no row chosen in it yet.
    m_idFoglio.clear();
    Griglia->resizeColumnsToContents();
}

bool frmRicFoglio::dataValida(CampoData *campo)
{
    // A date may be left out, so an empty box passes without a message.
    if (campo->vuoto()) {
        campo->impostaTesto(QString());
        return true;
    }
    if (campo->data().isValid())
        return true;
    Messaggi::mostra(this, TestoDataNonValida, m_opzioni.titoloApplicazione, Messaggi::Icona::Nessuna);
    return false;
}

void frmRicFoglio::rigaCorrente(const QModelIndex &indice)
{
    // An invalid index means there is no current row; the stored key is then left alone, and
    // elenca clears it itself.
    if (indice.isValid())
        m_idFoglio = m_modello->valore(indice.row(), 0).testo();
}

void frmRicFoglio::cmdOK_Click()
{
    bool numerico = false;
    // The conversion is only a test and its number is discarded. With no row chosen the key is "",
    // the test fails and OK does nothing; "125" passes and is handed on as text.
    m_idFoglio.trimmed().toLongLong(&numerico);
    if (numerico)
        conferma(m_idFoglio);
}

void frmRicFoglio::conferma(const QString &idFoglio)
{
    FinestraFoglioViaggio *finestra = nullptr;
    ConfineErrori::di(this).eseguiOperazione(QStringLiteral("Apertura del foglio viaggio"),
                                             [&] { finestra = m_apriFoglio(idFoglio); });
    // Still null when the opening failed or the callback returned no window; the search then stays
    // visible with its list and choice.
    if (!finestra)
        return;
    // The callback may return the same window again, and connecting it twice would call close
    // twice. Once a window is destroyed the QPointer is null, so the next one is always connected.
    if (frm1 != finestra) {
        frm1 = finestra;
        // The sheet window closing ends the search.
        ConfineErrori::di(this).collega(finestra, &FinestraFoglioViaggio::Uscita, this, &frmRicFoglio::close);
    }
    // Hidden rather than closed, since the search must still be there to receive the sheet
    // window's Uscita.
    hide();
}
