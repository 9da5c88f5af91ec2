/*
 * Shows the notes of one bordereau in a grid and hands the marked one to one of three libraries.
 * The constructor builds the window and apri() fills in the opening state; a search passes from
 * cmdRicerca_Click through cerca to mostra, which replaces the rows and drops the mark. The grid's
 * current row becomes m_rigaSegnata, and notaScelta turns it into the four texts that the
 * hand-offs send. A hand-off creates its library object on demand and hides the window;
 * fineLibreria, called at the library's end, repeats the search, shows the window and leaves the
 * release of the objects to the event loop.
 */
#include "frmConfermaBorde.h"

#include "Errore.h"
#include "FormatoNumero.h"
#include "LibreriaBordero.h"
#include "RegistroClassi.h"
#include "Sistema.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/GrigliaScelta.h"
#include "ui/Messaggi.h"
#include "ui/ModelloRecordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace borderaux {

namespace {

// The grid's columns, in the order the hand-offs read them by position.
const QString ColonneNote = QStringLiteral(
    "LENRLV, LEFILI, LEDTLV, LEFLPP AS Confermata, LERIFE AS Riferimento, LEDEST AS Destinatario, "
    "NULLIF(COALESCE(LECNSS, 0) + COALESCE(LEIMAP, 0) + COALESCE(LEINPA, 0), 0) AS Importo, "
    "LEFLIC AS incassato, LERICO AS Riconsegna, LEDTCO AS Data_Consegna, LECODI AS Lecodi");

// Headings go by position, one for each of the eleven columns in ColonneNote and in the same
// order. A column added or moved there has to be matched here and in Colonna.
const QStringList Intestazioni{QStringLiteral("LENRLV"),     QStringLiteral("LEFILI"),
                               QStringLiteral("LEdtLV"),     QStringLiteral("Confermata"),
                               QStringLiteral("Riferimento"), QStringLiteral("Destinatario"),
                               QStringLiteral("Importo"),    QStringLiteral("incassato"),
                               QStringLiteral("Riconsegna"), QStringLiteral("Data_Consegna"),
                               QStringLiteral("Lecodi")};

// Positions in ColonneNote counted from 0: Importo is the seventh item, hence 6, and Cliente is
// the last, LECODI, hence 10. Both the grid's formatting and the hand-offs rely on them.
enum Colonna { Numero = 0, Filiale = 1, Data = 2, Importo = 6, Cliente = 10 };

// The grid's view of the notes: the amount with the euro sign.
class GrigliaNote : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        if (ruolo == Qt::DisplayRole && indice.column() == Importo) {
            // The cast holds because the constructor gives this proxy a ModelloRecordset as its
            // source. An identity proxy keeps row numbers, so the index needs no mapping.
            const Valore &v = static_cast<ModelloRecordset *>(sourceModel())->valore(indice.row(), Importo);
            // ColonneNote turns a sum of zero into null with NULLIF, so a note with 0, null and 0
            // in its three amounts shows an empty cell rather than a zero.
            return v.nullo() ? QString() : FormatoNumero::testo(v.decimale(), QStringLiteral("€ #,##0.00"));
        }
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

} // namespace

frmConfermaBorde::frmConfermaBorde(LibreriaBordero &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmConfermaBorde"));
    setWindowTitle(QStringLiteral("Conferma Borderau"));
    // Closing destroys the window and with it the library objects it owns, so the hand-offs must
    // call hide() and not close().
    setAttribute(Qt::WA_DeleteOnClose);

    auto *fraRic = new QGroupBox(this);
    fraRic->setObjectName(QStringLiteral("fraRic"));
    txtFiliale = new QLineEdit(fraRic);
    txtFiliale->setObjectName(QStringLiteral("txtFiliale"));
    txtNBorde = new QLineEdit(fraRic);
    txtNBorde->setObjectName(QStringLiteral("txtNBorde"));
    txtDataBorde = new CampoData(fraRic);
    txtDataBorde->setObjectName(QStringLiteral("txtDataBorde"));
    cmdRicerca = new QPushButton(QStringLiteral("&Ricerca"), fraRic);
    cmdRicerca->setObjectName(QStringLiteral("cmdRicerca"));
    auto *campi = new QGridLayout(fraRic);
    const std::pair<QString, QWidget *> etichette[] = {{QStringLiteral("Filiale :"), txtFiliale},
                                                       {QStringLiteral("Num. borderò :"), txtNBorde},
                                                       {QStringLiteral("Data borderò :"), txtDataBorde}};
    int colonna = 0;
    // Each pair takes two grid columns: labels fall in 0, 2 and 4, fields in 1, 3 and 5, which
    // leaves colonna at 6 for the search button.
    for (const auto &[testo, campo] : etichette) {
        auto *etichetta = new QLabel(testo, fraRic);
        etichetta->setBuddy(campo);
        campi->addWidget(etichetta, 0, colonna++);
        campi->addWidget(campo, 0, colonna++);
    }
    campi->addWidget(cmdRicerca, 0, colonna);

    lblBordero = new QLabel(this);
    lblBordero->setObjectName(QStringLiteral("lblBordero"));
    m_modello = new ModelloRecordset(this);
    auto *griglia = new GrigliaNote(this);
    griglia->setSourceModel(m_modello);
    Griglia = GrigliaScelta::crea(this, "Griglia", griglia);

    // The table holds the addresses of the member pointers, so the loop below both creates the
    // buttons and fills the members. The connections further down need them set.
    const std::pair<QPushButton **, std::pair<const char *, QString>> pulsanti[] = {
        {&cmdSelezione, {"cmdSelezione", QStringLiteral("&Seleziona")}},
        {&cmdGiacenza, {"cmdGiacenza", QStringLiteral("&Giacenza")}},
        {&cmdIncasso, {"cmdIncasso", QStringLiteral("&Incasso")}},
        {&cmdExit, {"cmdExit", QStringLiteral("&Esci")}}};
    auto *fila = new QHBoxLayout;
    for (const auto &[pulsante, nomeTesto] : pulsanti) {
        *pulsante = new QPushButton(nomeTesto.second, this);
        (*pulsante)->setObjectName(QString::fromLatin1(nomeTesto.first));
        fila->addWidget(*pulsante);
    }
    fila->insertStretch(3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraRic);
    layout->addWidget(lblBordero);
    layout->addWidget(Griglia, 1);
    layout->addLayout(fila);
    resize(900, 480);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    auto *controlli = new ControlloCampi(this);
    controlli->aggiungi(txtDataBorde, [this] { return txtDataBorde_Valida(); },
                        ControlloCampi::SeFallisce::SelezionaTesto);
    confine.collega(cmdRicerca, &QPushButton::clicked, this, &frmConfermaBorde::cmdRicerca_Click);
    // The selection model goes with the model the view has now. A later setModel on the grid would
    // bring a new one and leave this connection behind; mostra swaps the recordset inside
    // m_modello instead.
    confine.collega(Griglia->selectionModel(), &QItemSelectionModel::currentChanged,
                    [this](const QModelIndex &indice) {
                        // An invalid index does not clear the mark; that is left to mostra.
                        if (indice.isValid())
                            m_rigaSegnata = indice.row();
                    });
    confine.collega(cmdGiacenza, &QPushButton::clicked, this, &frmConfermaBorde::cmdGiacenza_Click);
    confine.collega(cmdIncasso, &QPushButton::clicked, this, &frmConfermaBorde::cmdIncasso_Click);
    confine.collega(cmdSelezione, &QPushButton::clicked, this, &frmConfermaBorde::cmdSelezione_Click);
    confine.collega(cmdExit, &QPushButton::clicked, [this] { close(); });
}

frmConfermaBorde::~frmConfermaBorde() = default;

void frmConfermaBorde::apri()
{
    txtFiliale->setText(QStringLiteral("01"));
    txtDataBorde->impostaData(Sistema::oggi());
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // A condition that is false for every row yields the columns alone, so the headings are set by
    // the same path as after a search.
    mostra(conn.interroga(QStringLiteral("SELECT %1 FROM vbordero WHERE 1 = 0").arg(ColonneNote)));
}

void frmConfermaBorde::mostra(Recordset note)
{
    // Rows read again: no row is marked until one is made current.
    m_rigaSegnata.reset();
    m_modello->impostaRecordset(std::move(note));
    m_modello->impostaIntestazioni(Intestazioni);
    Griglia->resizeColumnsToContents();
}

bool frmConfermaBorde::txtDataBorde_Valida()
{
    // An empty date does not hold the user in the field; cmdRicerca_Click tests the date again
    // before it searches.
    if (txtDataBorde->vuoto() || txtDataBorde->data().isValid())
        return true;
    Messaggi::mostra(this, QStringLiteral("Inserire una data valida."), TitoloApplicazione);
    return false;
}

void frmConfermaBorde::cmdRicerca_Click()
{
    const auto rifiuta = [this](QLineEdit *campo, const QString &testo) {
        Messaggi::mostra(this, testo, TitoloApplicazione, Messaggi::Icona::Esclamazione);
        campo->setFocus();
        campo->selectAll();
    };
    if (txtFiliale->text().isEmpty())
        return rifiuta(txtFiliale, QStringLiteral("Inserire il codice filiale."));
    bool numero = false;
    // The flag, not the value, tells failure: blank text, "12a" or a number beyond 64 bits clears
    // it, while " 45 " gives 45 after trimming.
    const qint64 n = txtNBorde->text().trimmed().toLongLong(&numero);
    if (!numero)
        return rifiuta(txtNBorde, QStringLiteral("Controllare l'inserimento del numero di borderò."));
    if (!txtDataBorde->data().isValid())
        return rifiuta(txtDataBorde, QStringLiteral("Controllare l'inserimento della data del borderò."));
    cerca(txtFiliale->text(), n, txtDataBorde->data());
    lblBordero->setText(m_modello->rowCount() > 0
                            ? QStringLiteral("Borderò n.%1 del %2").arg(txtNBorde->text(), txtDataBorde->testo())
                            : QStringLiteral("Borderò non trovato."));
}

void frmConfermaBorde::cerca(const QString &filiale, qint64 numero, const QDate &data)
{
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // Only the fixed column list is put into the text with arg; branch, number and date are bound
    // to the three question marks in this order.
    mostra(conn.interroga(
        QStringLiteral("SELECT %1 FROM vbordero WHERE LEFILI = ? AND Nbord = ? AND DataBord = ? ORDER BY LERIFE")
            .arg(ColonneNote),
        {filiale, numero, data}));
}

std::optional<frmConfermaBorde::NotaScelta> frmConfermaBorde::notaScelta()
{
    if (!m_rigaSegnata || *m_rigaSegnata >= m_modello->rowCount())
        return std::nullopt;
    const int riga = *m_rigaSegnata;
    Griglia->setCurrentIndex(Griglia->model()->index(riga, 0));
    const auto cella = [this, riga](int colonna) { return m_modello->index(riga, colonna).data().toString(); };
    // The four members are all QString, so swapping two of them would compile unnoticed. The order
    // here is the struct's, not the grid's.
    return NotaScelta{cella(Numero), cella(Data), cella(Filiale), cella(Cliente)};
}

template<class I> std::unique_ptr<I> frmConfermaBorde::crea(const QString &identificativo)
{
    std::unique_ptr<I> oggetto = RegistroClassi::crea<I>(identificativo);
    // The throw comes before the caller assigns its member or hides the window, so the member
    // stays empty and the next click tries again.
    if (!oggetto)
        throw Errore(NumeroErrore::ComponenteNonDisponibile, TitoloApplicazione,
                     QStringLiteral("Il componente \"%1\" non è disponibile.").arg(identificativo));
    const ContestoLibreria &contesto = m_libreria.contesto();
    oggetto->setPercorsoDatabase(contesto.PercorsoDatabase);
    oggetto->setPercorsoFileIni(contesto.PercorsoFileIni);
    oggetto->setPercorsoLogoIntestazione(contesto.PercorsoLogoIntestazione);
    oggetto->suFine([this] { fineLibreria(); });
    return oggetto;
}

void frmConfermaBorde::cmdGiacenza_Click()
{
    const auto nota = notaScelta();
    if (!nota)
        return;
    if (!Gia)
        Gia = crea<IGiacenza>(QStringLiteral("Giacenza.cGiacenza"));
    Gia->NuovaGiacenzaEXT(nota->numero, nota->data, nota->filiale, nota->cliente);
    hide();
}

void frmConfermaBorde::cmdIncasso_Click()
{
    const auto nota = notaScelta();
    if (!nota)
        return;
    // The mark can be dereferenced because notaScelta has just returned a note. Null also stands
    // for a sum of zero, so such a note is refused before the library object is created.
    if (m_modello->valore(*m_rigaSegnata, Importo).nullo()) {
        Messaggi::mostra(this, TestoNessunImporto, TitoloApplicazione, Messaggi::Icona::Informazione);
        return;
    }
    if (!Incass)
        Incass = crea<IIncassi>(QStringLiteral("Incassi.cIncassi"));
    Incass->MostraIncassiEXT(nota->numero, nota->data, nota->filiale, nota->cliente);
    hide();
}

void frmConfermaBorde::cmdSelezione_Click()
{
    const auto nota = notaScelta();
    if (!nota)
        return;
    if (!Sped)
        Sped = crea<ISpedizioni>(QStringLiteral("Spedizioni.cSpedizioni"));
    Sped->setNomeSessione(m_libreria.contesto().NomeSessione);
    // This call takes the client first, unlike the other two hand-offs, and the compiler cannot
    // tell the four texts apart. The session name is set beforehand so that it is in place when
    // the call starts.
    Sped->VariazioneLDV(nota->cliente, nota->numero, nota->data, nota->filiale);
    hide();
}

void frmConfermaBorde::fineLibreria()
{
    // The objects may be released only after their end has returned.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, once the library's call has unwound. With this as the timer's
        // context, it is dropped if the window is destroyed first.
        Gia.reset();
        Incass.reset();
        Sped.reset();
    });
    // This call comes from the library and not from a signal linked through collega, so the work
    // is passed to the error boundary explicitly.
    ConfineErrori::di(this).esegui([this] {
        bool numero = false;
        const qint64 n = txtNBorde->text().trimmed().toLongLong(&numero);
        // The fields are read afresh. If the number or the date is no longer valid, the search is
        // skipped and the rows already listed stay.
        if (numero && txtDataBorde->data().isValid())
            cerca(txtFiliale->text(), n, txtDataBorde->data());
        show();
    });
}

} // namespace borderaux
