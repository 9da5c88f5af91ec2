/*
 * Builds the vehicle form in code, then moves one vehicle between its fields and the database. A
 * plate typed by hand and a row picked in the search both end in riempi, which fills the fields
 * and marks the vehicle as loaded. That mark, m_caricato, is passed to Mezzi::salva and decides
 * how the save is done; Nuovo clears it again. The carrier code has its own path, with a check, a
 * name shown beside it and a search on F12. Database work opens a connection per action, so none
 * is kept while the window waits.
 */
#include "frmMezzi.h"

#include "Decimale.h"
#include "IniSettings.h"
#include "LettureCarichi.h"
#include "LibreriaCarichi.h"
#include "Mezzi.h"
#include "Sistema.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/Pellinor.h"
#include "ui/TestoCampo.h"
#include "ui/frmRicerca.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carichi {

namespace {

// Reads a whole number in the C locale and gives nothing when the text is not entirely one. " 42 "
// gives 42, while "12a", "1.000", an empty text and a number too large for 64 bits give nullopt.
// Zero and negative numbers pass, so the caller must not take a value as proof that the code
// exists.
std::optional<qint64> codice(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// Order matters here: the helpers assign the member pointers while the frames are being laid out,
// so the checks and connections at the end find real widgets. Created widgets belong to the Qt
// parent tree, which is why the destructor has nothing to delete.
frmMezzi::frmMezzi(LibreriaCarichi &libreria, QWidget *parent) : FinestraConUscita(parent), m_libreria(libreria)
{
    setObjectName(QStringLiteral("frmMezzi"));
    setWindowTitle(QStringLiteral("Anagrafica Mezzi"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The pointer is taken by reference, so the call both sets the member and returns the widget
    // for the layout list. The return type is QWidget so that text and date fields fit in the same
    // list.
    const auto testo = [](QWidget *padre, QLineEdit *&campo, const char *nome) {
        campo = new QLineEdit(padre);
        campo->setObjectName(QString::fromLatin1(nome));
        return static_cast<QWidget *>(campo);
    };
    const auto data = [](QWidget *padre, CampoData *&campo, const char *nome) {
        campo = new CampoData(padre);
        campo->setObjectName(QString::fromLatin1(nome));
        return static_cast<QWidget *>(campo);
    };
    // A frame of captioned fields, two per row.
    const auto riquadro = [this](const QString &titolo, const std::vector<std::pair<QString, QWidget *>> &campi) {
        // Fields arrive as children of the window and are moved into the frame here. The index
        // gives the cell: the sixth field, i = 5, has its caption in row 2, column 2 and its
        // control in row 2, column 3.
        auto *frame = new QGroupBox(titolo, this);
        auto *griglia = new QGridLayout(frame);
        int i = 0;
        for (const auto &[didascalia, campo] : campi) {
            campo->setParent(frame);
            auto *etichetta = new QLabel(didascalia, frame);
            etichetta->setBuddy(campo);
            griglia->addWidget(etichetta, i / 2, (i % 2) * 2);
            griglia->addWidget(campo, i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        return std::pair{frame, griglia};
    };

    auto [automezzo, grigliaMezzo] = riquadro(
        QStringLiteral("Automezzo"),
        {{QStringLiteral("Targa :"), testo(this, txtTarga, "txtTarga")},
         {QStringLiteral("Descrizione :"), testo(this, txtDescrizione, "txtDescrizione")},
         {QStringLiteral("Nr. Telaio :"), testo(this, txtTelaio, "txtTelaio")},
         {QStringLiteral("Nr. Motore :"), testo(this, txtMotore, "txtMotore")},
         {QStringLiteral("Nr. Autorizz. Trasporto :"), testo(this, txtAutTrasporto, "txtAutTrasporto")},
         {QStringLiteral("Nr. Autorizz. ATP :"), testo(this, txtATP, "txtATP")},
         {QStringLiteral("Autista abituale:"), testo(this, txtAutista, "txtAutista")},
         {QStringLiteral("Vettore :"), testo(this, txtCodVettore, "txtCodVettore")}});
    barVettore = new AdvancedBar(automezzo);
    barVettore->setObjectName(QStringLiteral("barVettore"));
    cmdCercaMezzo = new QPushButton(QStringLiteral("&Cerca"), automezzo);
    cmdCercaMezzo->setObjectName(QStringLiteral("cmdCercaMezzo"));
    // The eight fields above take rows 0 to 3, so row 4 is the first free one. Two more fields in
    // that list would need this row number raised, or they would share the cells.
    grigliaMezzo->addWidget(barVettore, 4, 0, 1, 3);
    grigliaMezzo->addWidget(cmdCercaMezzo, 4, 3);

    auto [statistiche, grigliaStatistiche] = riquadro(
        QStringLiteral("Statistiche"),
        {{QStringLiteral("Km anno in corso :"), testo(this, txtKm, "txtKm")},
         {QStringLiteral("Km anno precedente :"), testo(this, txtKmPrecedenti, "txtKmPrecedenti")},
         {QStringLiteral("Carb. anno in corso :"), testo(this, txtCarb, "txtCarb")},
         {QStringLiteral("Carb. anno precedente :"), testo(this, txtCarbPrec, "txtCarbPrec")},
         {QStringLiteral("Olio anno in corso :"), testo(this, txtOlio, "txtOlio")},
         {QStringLiteral("Olio anno precedente :"), testo(this, txtOlioPrec, "txtOlioPrec")}});

    auto [altri, grigliaAltri] = riquadro(
        QStringLiteral("Altri dati"),
        {{QStringLiteral("Polizza assicurativa :"), testo(this, txtPolizza, "txtPolizza")},
         {QStringLiteral("Agenzia ass. :"), testo(this, txtAgenziaASS, "txtAgenziaASS")},
         {QStringLiteral("Sc. polizza :"), data(this, txtScPolizza, "txtScPolizza")},
         {QStringLiteral("Sc. Bollo :"), data(this, txtScBollo, "txtScBollo")},
         {QStringLiteral("Sc. revisione :"), data(this, txtScRevisione, "txtScRevisione")},
         {QStringLiteral("Sc. ATP :"), data(this, txtScATP, "txtScATP")},
         {QStringLiteral("Peso a vuoto Qli :"), testo(this, txtPesoVuoto, "txtPesoVuoto")},
         {QStringLiteral("Tara Qli :"), testo(this, txtTara, "txtTara")},
         {QStringLiteral("Peso compl. Qli :"), testo(this, txtPesoComplessivo, "txtPesoComplessivo")}});
    (void)grigliaStatistiche;
    (void)grigliaAltri;

    cmdNuovo = new QPushButton(QStringLiteral("&Nuovo"), this);
    cmdNuovo->setObjectName(QStringLiteral("cmdNuovo"));
    cmdEsciSalva = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsciSalva->setObjectName(QStringLiteral("cmdEsciSalva"));
    cmdSalva = new QPushButton(QStringLiteral("&Salva"), this);
    cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(new QLabel(QStringLiteral("F12 - Ricerca"), this));
    pulsanti->addStretch();
    pulsanti->addWidget(cmdNuovo);
    pulsanti->addWidget(cmdSalva);
    pulsanti->addWidget(cmdEsciSalva);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(automezzo);
    layout->addWidget(statistiche);
    layout->addWidget(altri);
    layout->addLayout(pulsanti);

    // The title set here is the one the messages later read back through titoloApplicazione().
    auto &confine = ConfineErrori::di(this).impostaTitolo(TitoloCarichi);
    auto *controlli = new ControlloCampi(this);
    controlli->aggiungi(txtCodVettore, [this] { return txtCodVettore_Valida(); });
    // An empty date is accepted; only text that gives no valid date is refused, with a message. d
    // is captured by value because the loop variable changes at each turn, while the check runs
    // long after the loop.
    for (CampoData *d : {txtScPolizza, txtScBollo, txtScRevisione, txtScATP})
        controlli->aggiungi(
            d,
            [this, d] {
                if (d->vuoto() || d->data().isValid())
                    return true;
                Messaggi::mostra(this, TestoDataNonValida, ConfineErrori::di(this).titoloApplicazione());
                return false;
            },
            ControlloCampi::SeFallisce::SelezionaTesto);
    txtCodVettore->installEventFilter(this);
    // editingFinished comes on Return and again when focus leaves. After a successful lookup the
    // second signal finds m_caricato set and does nothing.
    confine.collega(txtTarga, &QLineEdit::editingFinished, this, &frmMezzi::txtTarga_Esci);
    // textChanged also fires on setText, so a code of 0 coming from the database is blanked just
    // like one that is typed.
    confine.collega(txtCodVettore, &QLineEdit::textChanged, this, &frmMezzi::txtCodVettore_Cambia);
    confine.collega(cmdCercaMezzo, &QPushButton::clicked, this, &frmMezzi::cmdCercaMezzo_Click);
    confine.collega(cmdNuovo, &QPushButton::clicked, this, &frmMezzi::cmdNuovo_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmMezzi::cmdSalva_Click);
    confine.collega(cmdEsciSalva, &QPushButton::clicked, [this] { close(); });
}

frmMezzi::~frmMezzi() = default;

// After construction m_caricato is changed only here, which keeps the flag and the read-only plate
// in step. Setting the flag directly would let the plate be edited while Salva still treats the
// row as registered.
void frmMezzi::impostaCaricato(bool caricato)
{
    m_caricato = caricato;
    txtTarga->setReadOnly(caricato);
}

// Skipped for a loaded vehicle, because reading it again would overwrite edits not yet saved. If
// the plate is unknown the typed data stay and the vehicle remains a new one; if it is known,
// riempi replaces whatever was typed in the other fields.
void frmMezzi::txtTarga_Esci()
{
    if (m_caricato || txtTarga->text().isEmpty())
        return;
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const Recordset rs = Mezzi::leggi(conn, txtTarga->text());
    if (rs.vuoto())
        return;
    riempi(rs);
}

void frmMezzi::cmdCercaMezzo_Click()
{
    Pellinor Cerca(this);
    Cerca.setPercorsoDatabase(m_libreria.contesto().PercorsoDatabase);
    // The columns are listed by name to fix their order: the first is the plate, which
    // Cerca_ValoreDiRitorno takes from position 0.
    Cerca.setSQL(QStringLiteral("SELECT %1 FROM vmezzi ORDER BY Targa")
                     .arg(Mezzi::colonneVista().join(QStringLiteral(", "))));
    Cerca.setCaption(QStringLiteral("Ricerca automezzi"));
    // Connected before Mostra, so that a choice made in the search window finds its handler. The
    // signal is overloaded, hence qOverload.
    ConfineErrori::di(this).collega(&Cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), this,
                                    &frmMezzi::Cerca_ValoreDiRitorno);
    Cerca.Mostra();
}

void frmMezzi::Cerca_ValoreDiRitorno(const QStringList &valori)
{
    // value(0) gives an empty text for an empty list too, so one test covers both cases. There is
    // no test of m_caricato, unlike on leaving the plate: a choice here replaces the vehicle
    // shown.
    if (valori.value(0).isEmpty())
        return;
    // The chosen row read again by its plate, typed as the window shows it.
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const Recordset rs = Mezzi::leggi(conn, valori.value(0));
    if (!rs.vuoto())
        riempi(rs);
}

// Needs a recordset with at least one row; both callers test vuoto() first. The numbers below are
// positions in Mezzi::colonneVista(), which must have at least 24 entries, as at(23) is read. A
// column added in the middle of that list shifts the ones after it.
void frmMezzi::riempi(const Recordset &rs)
{
    const QStringList &colonne = Mezzi::colonneVista();
    const auto v = [&rs, &colonne](int posizione) { return rs.valore(0, colonne.at(posizione)); };
    // Positions follow the view and not the screen: the tare is 21 and the empty weight 22, though
    // the form shows them the other way round. 3 is the carrier's name, 17 to 20 are the dates,
    // and 8 and 9 are not read.
    const std::pair<int, QLineEdit *> testi[] = {
        {0, txtTarga},     {1, txtDescrizione}, {2, txtCodVettore}, {4, txtTelaio},          {5, txtMotore},
        {6, txtAutTrasporto}, {7, txtATP},      {10, txtCarb},      {11, txtCarbPrec},       {12, txtOlio},
        {13, txtOlioPrec}, {14, txtAutista},    {15, txtPolizza},   {16, txtAgenziaASS},     {21, txtTara},
        {22, txtPesoVuoto}, {23, txtPesoComplessivo}};
    for (const auto &[posizione, campo] : testi)
        campo->setText(TestoCampo(v(posizione)));
    barVettore->setCaption(TestoCampo(v(3)));
    const std::pair<int, CampoData *> date[] = {
        {17, txtScPolizza}, {18, txtScBollo}, {19, txtScRevisione}, {20, txtScATP}};
    for (const auto &[posizione, campo] : date)
        campo->impostaData(v(posizione).data());
    const QString targa = v(0).testo();
    Connessione conn = m_libreria.contesto().connessioni().apri();
    // Taken once for both sums, so that a call around midnight on 31 December cannot make them
    // count from different years. The flag is false for the current year and true for the previous
    // one.
    const QDate oggi = Sistema::oggi();
    txtKm->setText(TestoCampo(Valore(Decimale::daDouble(Mezzi::KmMezzoAnno(conn, targa, false, oggi)))));
    txtKmPrecedenti->setText(TestoCampo(Valore(Decimale::daDouble(Mezzi::KmMezzoAnno(conn, targa, true, oggi)))));
    impostaCaricato(true);
}

void frmMezzi::txtCodVettore_Cambia(const QString &testo)
{
    // A code of 0 stands for no carrier and is shown as blank. clear() fires this slot again, with
    // an empty text that fails the test, so it ends there. A code cannot be typed with a leading
    // zero, since the first digit vanishes at once.
    if (testo == QStringLiteral("0"))
        txtCodVettore->clear();
}

// An empty code is valid and also empties the name. "12a" is cleared, reported and refused; on the
// next check the field is empty and passes.
bool frmMezzi::txtCodVettore_Valida()
{
    if (txtCodVettore->text().isEmpty()) {
        barVettore->setCaption(QString());
        return true;
    }
    const std::optional<qint64> n = codice(txtCodVettore->text());
    if (!n) {
        txtCodVettore->clear();
        Messaggi::mostra(this,
                         IniSettings::leggi(m_libreria.contesto().PercorsoFileIni,
                                            QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("VETTORE")),
                         ConfineErrori::di(this).titoloApplicazione());
        return false;
    }
    Connessione conn = m_libreria.contesto().connessioni().apri();
    if (const auto nome = LettureCarichi::nomeVettore(conn, *n))
        barVettore->setCaption(*nome);
    return true;
}

void frmMezzi::cercaVettore()
{
    barVettore->setCaption(QString());
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_libreria.contesto(), 2, QStringLiteral("Forni"),
                                                          OpzioniRicerca::Libreria(TitoloCarichi, true), this);
    // The null test must come first, because the other two dereference the result. A recordset at
    // its end or beginning has no current row to read.
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    txtCodVettore->setText((*scelto)[QStringLiteral("Codice")].testo());
    barVettore->setCaption((*scelto)[QStringLiteral("RagioneSociale")].testo());
}

bool frmMezzi::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The type is tested before the cast, since only a KeyPress is sure to be a QKeyEvent.
    // Returning true keeps F12 from reaching the field.
    if (oggetto == txtCodVettore && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F12) {
        // Qt calls this filter directly and not through a collega connection, so the search is
        // passed to esegui explicitly.
        ConfineErrori::di(this).esegui([this] { cercaVettore(); });
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmMezzi::cmdNuovo_Click()
{
    // Finds text fields at whatever depth, so a new one is cleared without being listed. A new
    // date field must be added to the list below, as well as to those in the constructor and in
    // riempi.
    for (QLineEdit *campo : findChildren<QLineEdit *>())
        if (!qobject_cast<CampoData *>(campo))
            campo->clear();
    for (CampoData *d : {txtScPolizza, txtScBollo, txtScRevisione, txtScATP})
        d->impostaTesto(QString());
    barVettore->setCaption(QString());
    impostaCaricato(false);
}

void frmMezzi::cmdSalva_Click()
{
    // Filled by position, in an order that differs from the view's: the chassis number is third
    // here but at position 4 there. The values are texts, so the compiler would not notice two of
    // them swapped.
    const Mezzi::Campi campi{
        txtTarga->text(),       txtDescrizione->text(), txtTelaio->text(),      txtMotore->text(),
        txtAutTrasporto->text(), txtATP->text(),        txtKm->text(),          txtKmPrecedenti->text(),
        txtCarb->text(),        txtCarbPrec->text(),    txtOlio->text(),        txtOlioPrec->text(),
        txtAutista->text(),     txtCodVettore->text(),  txtPolizza->text(),     txtAgenziaASS->text(),
        txtScPolizza->testo(),  txtScBollo->testo(),    txtScRevisione->testo(), txtScATP->testo(),
        txtTara->text(),        txtPesoVuoto->text(),   txtPesoComplessivo->text()};
    Connessione conn = m_libreria.contesto().connessioni().apri();
    const Mezzi::Esito esito = Mezzi::salva(conn, campi, m_caricato);
    // With Nessuno the flag is left as it was and no message appears, so a new vehicle stays new
    // and its plate can still be edited.
    if (esito == Mezzi::Esito::Nessuno)
        return;
    // An inserted vehicle is the one shown: a second Salva updates it.
    impostaCaricato(true);
    Messaggi::mostra(this, TestoSalvato, TitoloSalvato, Messaggi::Icona::Informazione);
}

} // namespace carichi
