/*
 * Shows where a sheet's tractor and trailer are, in read-only fields, and leads from there to the
 * sheet's editor or to a map of the destination. The constructor builds the fields and connects
 * the buttons but reads nothing; apri then fills the fields from the database. m_idFoglio must
 * hold the sheet's key before apri runs, and the editor button uses it too. While a newly opened
 * editor is up this window is hidden, and the editor's Uscita signal brings it back.
 */
#include "frmDettaglioPos.h"

#include "IndirizzoMappa.h"
#include "LibreriaCarichi.h"
#include "PosizioniMezzi.h"
#include "frmVisFoglio.h"
#include "ui/ApriIndirizzo.h"
#include "ui/ConfineErrori.h"
#include "ui/TestoCampo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carichi {

frmDettaglioPos::frmDettaglioPos(LibreriaCarichi &libreria, QWidget *parent)
    : FinestraConUscita(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmDettaglioPos"));
    setWindowTitle(QStringLiteral("Logistica automezzi"));
    // close() deletes the object, so the window must be created with new and not touched after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // Takes the member pointer by reference: it creates the field, stores it in the member and
    // also returns it, so that a call can sit directly among the arguments of metti. A second call
    // for the same member would leave the first field on the form with no pointer to it.
    const auto casella = [this](QLineEdit *&campo, const char *nome) {
        campo = new QLineEdit(this);
        campo->setObjectName(QString::fromLatin1(nome));
        campo->setReadOnly(true);
        return campo;
    };
    auto *griglia = new QGridLayout;
    int riga = 0;
    // A captioned row of one or two fields.
    const auto metti = [this, griglia, &riga](const QString &didascalia, QLineEdit *primo, QLineEdit *secondo = nullptr) {
        auto *etichetta = new QLabel(didascalia, this);
        etichetta->setBuddy(primo);
        griglia->addWidget(etichetta, riga, 0);
        // A single field spans grid columns 1 and 2; with a second field each takes one column, so
        // the right edges line up.
        griglia->addWidget(primo, riga, 1, 1, secondo ? 1 : 2);
        if (secondo)
            griglia->addWidget(secondo, riga, 2);
        // riga is captured by reference, so the count carries over from one call to the next.
        ++riga;
    };
    metti(QStringLiteral("Automezzo :"), casella(txtTarga, "txtTarga"), casella(txtDescrizione, "txtDescrizione"));
    metti(QStringLiteral("Autista :"), casella(txtAutista, "txtAutista"));
    metti(QStringLiteral("Nr. Carico / foglio :"), casella(txtFoglio, "txtFoglio"));
    metti(QStringLiteral("del :"), casella(txtDataFoglio, "txtDataFoglio"));
    metti(QStringLiteral("Partenza del :"), casella(txtPartenza, "txtPartenza"));
    metti(QStringLiteral("Codice linea :"), casella(txtLinea, "txtLinea"));
    metti(QStringLiteral("peso :"), casella(txtPeso, "txtPeso"));
    metti(QStringLiteral("Colli :"), casella(txtColli, "txtColli"));
    metti(QStringLiteral("Pallett :"), casella(txtPallet, "txtPallet"));
    metti(QStringLiteral("Destinazione finale :"), casella(txtDestinazione, "txtDestinazione"));
    metti(QStringLiteral("Prov. :"), casella(txtProv, "txtProv"));
    metti(QStringLiteral("Posizionato presso :"), casella(txtPosizionamento, "txtPosizionamento"));
    metti(QStringLiteral("Data posizionamento :"), casella(txtDataPos, "txtDataPos"));
    metti(QStringLiteral("Data arrivo prevista :"), casella(txtDataArrivo, "txtDataArrivo"));
    auto *linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    // The separator is placed without metti, so it has to advance riga itself; otherwise the
    // trailer's row would land on top of it.
    griglia->addWidget(linea, riga++, 0, 1, 3);
    metti(QStringLiteral("Rimorchio :"), casella(txtTargaRimorchio, "txtTargaRimorchio"),
          casella(txtDescrRimorchio, "txtDescrRimorchio"));
    metti(QStringLiteral("Posizionato presso :"), casella(txtPosizRimorchio, "txtPosizRimorchio"));
    metti(QStringLiteral("Data posizionamento :"), casella(txtDataPosRimorchio, "txtDataPosRimorchio"));
    // The destination's address and postcode, for the map only.
    casella(txtIndirizzo, "txtIndirizzo")->hide();
    // These two fields are in no layout, so without hide() they would appear in the window's top
    // left corner. apri fills them like the others.
    casella(txtCap, "txtCap")->hide();

    cmdVisFoglio = new QPushButton(QStringLiteral("&Dettaglio Foglio"), this);
    cmdVisFoglio->setObjectName(QStringLiteral("cmdVisFoglio"));
    cmdCartina = new QPushButton(QStringLiteral("&Visualizza mappa"), this);
    cmdCartina->setObjectName(QStringLiteral("cmdCartina"));
    cmdUscita = new QPushButton(QStringLiteral("&Esci"), this);
    cmdUscita->setObjectName(QStringLiteral("cmdUscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdVisFoglio);
    pulsanti->addWidget(cmdCartina);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdUscita);
    // Passing this installs the layout on the window; the grid and the button row, created without
    // a parent, become its children and are freed with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);

    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    confine.collega(cmdVisFoglio, &QPushButton::clicked, this, &frmDettaglioPos::cmdVisFoglio_Click);
    confine.collega(cmdCartina, &QPushButton::clicked, this, &frmDettaglioPos::cmdCartina_Click);
    confine.collega(cmdUscita, &QPushButton::clicked, [this] { close(); });
}

frmDettaglioPos::~frmDettaglioPos() = default;

void frmDettaglioPos::apri()
{
    bool numero = false;
    const qint64 id = m_idFoglio.toLongLong(&numero);
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // A key that is not a number is looked up as 0 instead of being refused.
    const Recordset rs = PosizioniMezzi::dettaglio(conn, numero ? id : 0);
    // Columns are found by name, so the order of the SELECT does not matter, but a column renamed
    // there must be renamed here. ledest and datasbarco each appear twice: the query gives one
    // unloading place and date, shown for both the tractor and the trailer.
    const std::pair<QLineEdit *, const char *> campi[] = {
        {txtTarga, "TargaMotrice"},        {txtDescrizione, "DescrMotrice"},   {txtAutista, "autista"},
        {txtFoglio, "nBord"},              {txtDataFoglio, "DataBord"},         {txtPartenza, "DataImbarco"},
        {txtLinea, "LELIN1"},              {txtPeso, "lepeso"},                 {txtColli, "Lecoll"},
        {txtPallet, "lepall"},             {txtDestinazione, "lelocd"},         {txtProv, "leprod"},
        {txtPosizionamento, "ledest"},     {txtDataPos, "datasbarco"},          {txtDataArrivo, "ledtco"},
        {txtTargaRimorchio, "targarimorchio"}, {txtDescrRimorchio, "descrrimorchio"},
        {txtPosizRimorchio, "ledest"},     {txtDataPosRimorchio, "datasbarco"}, {txtIndirizzo, "leindd"},
        {txtCap, "lecapd"}};
    // Only row 0 is read, the latest movement, so weight, parcels and pallets are that movement's
    // and not totals of the sheet. With no rows every field is cleared, so nothing from an earlier
    // reading remains.
    for (const auto &[campo, colonna] : campi)
        campo->setText(rs.vuoto() ? QString() : TestoCampo(rs.valore(0, QString::fromLatin1(colonna))));
}

void frmDettaglioPos::cmdVisFoglio_Click()
{
    bool numero = false;
    // Only the success flag matters here; the editor receives the key as text. With a key that is
    // not a number the button does nothing.
    m_idFoglio.toLongLong(&numero);
    if (!numero)
        return;
    bool nuova = false;
    frmVisFoglio *editor = frmVisFoglio::mostra(m_libreria, m_idFoglio, &nuova, true);
    // The signal is connected only when mostra reports a new editor: a second connection to the
    // same one would run frm1_Uscita twice for a single closing.
    if (nuova) {
        frm1 = editor;
        ConfineErrori::di(this).collega(editor, &frmVisFoglio::Uscita, this, &frmDettaglioPos::frm1_Uscita);
    }
    // Hidden and not closed, because closing would delete this window and leave frm1_Uscita
    // nothing to show again.
    hide();
}

// The fields reappear with the values apri read earlier; nothing is read again here.
void frmDettaglioPos::frm1_Uscita()
{
    frm1 = nullptr;
    show();
}

// The address comes from the fields, so it matches what apri loaded. "Via Roma 1", "MI" and
// "Milano" are passed as two parts, "Via Roma 1 MI" and "Milano". If the browser cannot be opened,
// the message includes the full address, so the clerk can still copy it.
void frmDettaglioPos::cmdCartina_Click()
{
    // Street address and province, then the place; the detail stays on screen.
    const QUrl indirizzo =
        IndirizzoMappa::indirizzo(IndirizzoMappa::base(m_libreria.contesto().PercorsoFileIni),
                                  {txtIndirizzo->text() + u' ' + txtProv->text(), txtDestinazione->text()});
    if (!ApriIndirizzo::apri(indirizzo))
        Messaggi::mostra(this, QStringLiteral("Impossibile aprire la mappa nel browser: %1").arg(indirizzo.toString()),
                         ConfineErrori::di(this).titoloApplicazione(), Messaggi::Icona::Esclamazione);
}

} // namespace carichi
