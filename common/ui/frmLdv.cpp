/*
 * Shows one movement in boxes described by small tables, which give each box its number, label and
 * source column for both building and filling. The usual entry is mostra, which makes and loads a
 * view or brings the open one forward. Loading goes from carica, which checks the number and date,
 * to CaricaMovimento, which fills the boxes. In an editable view an event filter notes when a box
 * is left, and closeEvent uses that note to decide whether Uscita carries the texts.
 */
#include "ui/frmLdv.h"

#include "Decimale.h"
#include "MovimentoFoglio.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number is the key in txtDati and part of the object name, not a screen position. A null
// column means the box is not filled by the general loop; vuotoSeZero shows a zero as an empty
// box.
struct Dato {
    int indice;
    const char *didascalia;
    const char *colonna;
    bool aDestra = false;
    bool vuotoSeZero = false;
};

// The constructor and CaricaMovimento walk this table and Scarico with a fixed count of five, so
// both must keep five entries or those loops must change. The labels hold accented letters and are
// therefore read as UTF-8.
constexpr Dato Carico[] = {{15, "Rag.Sociale :", "LEDESO"}, {16, "Indirizzo :", "LEINDO"}, {17, "Cap :", "LECAPO"},
                           {18, "Località :", "LELOCO"},    {19, "Provincia :", "LEPROC"}};
constexpr Dato Scarico[] = {{0, "Rag.Sociale :", "LEDEST"}, {1, "Indirizzo :", "LEINDD"}, {2, "Cap :", "LECAPD"},
                            {3, "Località :", "LELOCD"},    {4, "Provincia :", "LEPROD"}};
// The shipment data, two to a row; Porto is filled apart.
constexpr Dato Spedizione[] = {
    {5, "Linea 1 :", "LELIN1"},          {25, "Data Cons.:", "LEDTCO"},
    {26, "Km percorrenza :", "Km", true}, {7, "Rif. Mittente :", "LERIFE"},
    {8, "Data rif. mitt. :", "LERIFD"},   {27, "Doc. Committente :", "DocCommittente"},
    {10, "Peso in kg. :", "LEPESO", true}, {11, "Colli :", "LECOLL", true},
    {20, "Pallet :", "LEPALL", true, true}, {9, "Porto :", nullptr},
    {14, "Contrassegno :", "LECNSS", true, true},
};

// The fields whose texts an editable view hands back, in their order.
constexpr int Restituiti[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27};

// A zero is tested as integer or decimal according to the value's kind, and a null is never
// tested. A zero in LEPALL gives an empty text, while a zero in LECOLL, which lacks the flag, goes
// through TestoCampo.
QString testo(const Valore &v, bool vuotoSeZero)
{
    if (vuotoSeZero && !v.nullo() && (v.eIntero() ? v.intero() == 0 : v.decimale().zero()))
        return {};
    return TestoCampo(v);
}

} // namespace

frmLdv::frmLdv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLdv"));
    setWindowTitle(QStringLiteral("Visualizza Lettera di Vettura"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    ConfineErrori::di(this).impostaTitolo(Titolo);

    auto *colonna = new QVBoxLayout(this);
    auto *estremi = new QGroupBox(QStringLiteral("Estremi documento:"), this);
    auto *gEstremi = new QGridLayout(estremi);
    auto barra = [&](const char *nome, const char *didascalia, int riga, int col) {
        return AdvancedBar::inGriglia(*gEstremi, QString::fromLatin1(nome), QString::fromUtf8(didascalia), riga, col);
    };
    barfiliale = barra("barfiliale", "Filiale:", 0, 0);
    barNumLdv = barra("barNumLdv", "Ldv. numero:", 0, 2);
    barDataLdv = barra("barDataLdv", "del :", 0, 4);
    barCliente = barra("barCliente", "Cliente:", 1, 0);
    // The bar is taken out of its grid place and put back from column 1 across five columns, to
    // fill the rest of the row beside its label.
    gEstremi->removeWidget(barCliente);
    gEstremi->addWidget(barCliente, 1, 1, 1, 5);
    colonna->addWidget(estremi);

    // Each box made here is entered in txtDati. dato looks it up with at(), so a number that no
    // table lists throws instead of giving a null pointer.
    auto casella = [this](QWidget *padre, const Dato &d) {
        auto *t = new QLineEdit(padre);
        t->setObjectName(QStringLiteral("txtDati_%1").arg(d.indice));
        t->setReadOnly(true);
        if (d.aDestra)
            t->setAlignment(Qt::AlignRight);
        txtDati[d.indice] = t;
        return t;
    };
    auto *luoghi = new QHBoxLayout;
    // Inside the pairs the arrays become plain pointers and lose their length, hence the fixed
    // five below.
    for (const auto &[titolo, dati] : {std::pair{"Luogo Carico", Carico}, std::pair{"Luogo Scarico", Scarico}}) {
        auto *riquadro = new QGroupBox(QString::fromLatin1(titolo), this);
        auto *g = new QGridLayout(riquadro);
        for (int i = 0; i < 5; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(dati[i].didascalia), riquadro), i, 0);
            g->addWidget(casella(riquadro, dati[i]), i, 1);
        }
        luoghi->addWidget(riquadro);
    }
    colonna->addLayout(luoghi);

    auto *gSpedizione = new QGridLayout;
    int posto = 0;
    for (const Dato &d : Spedizione) {
        // Each entry takes two grid columns, label then box. Entry 3 goes to row 3 / 2 = 1, with
        // its label in column 2 and its box in column 3.
        gSpedizione->addWidget(new QLabel(QString::fromUtf8(d.didascalia), this), posto / 2, (posto % 2) * 2);
        gSpedizione->addWidget(casella(this, d), posto / 2, (posto % 2) * 2 + 1);
        ++posto;
    }
    colonna->addLayout(gSpedizione);

    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    colonna->addWidget(cmdEsci, 0, Qt::AlignRight);
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &frmLdv::close);
}

frmLdv::~frmLdv() = default;

bool frmLdv::carica(Connessione &conn)
{
    bool numerico = false;
    const qint64 numero = m_numLdv.trimmed().toLongLong(&numerico);
    const QDate data = CampoData::leggiData(m_dataLdv.trimmed());
    // A number that does not parse or an invalid date gives an empty recordset without a query,
    // and so ends in the same message as a movement not found.
    const Recordset rs = numerico && data.isValid() ? MovimentoFoglio::leggi(conn, numero, data) : Recordset();
    if (CaricaMovimento(rs))
        return true;
    Messaggi::mostra(this, TestoNonTrovata, Titolo, Messaggi::Icona::Critica);
    return false;
}

// An empty recordset is refused before any box is touched, so what was shown stays as it was.
bool frmLdv::CaricaMovimento(const Recordset &rs)
{
    if (rs.vuoto())
        return false;
    auto campo = [&rs](const char *nome) { return rs.valore(0, QString::fromLatin1(nome)); };
    auto unito = [&](const char *codice, const char *descrizione) {
        return TestoCampo(campo(codice)) + QStringLiteral(" - ") + TestoCampo(campo(descrizione));
    };
    barfiliale->setCaption(unito("LEFILI", "Descrizione"));
    barNumLdv->setCaption(TestoCampo(campo("LENRLV")));
    barDataLdv->setCaption(TestoCampo(campo("LEDTLV")));
    barCliente->setCaption(unito("LECODI", "RagioneSociale"));
    for (const auto *dati : {std::begin(Carico), std::begin(Scarico)})
        for (int i = 0; i < 5; ++i)
            dato(dati[i].indice)->setText(TestoCampo(campo(dati[i].colonna)));
    // Box 9 has no column of its own and is skipped here; it joins a code and a description below.
    for (const Dato &d : Spedizione)
        if (d.colonna)
            dato(d.indice)->setText(testo(campo(d.colonna), d.vuotoSeZero));
    dato(9)->setText(unito("LEPORT", "Portodescrizione"));
    return true;
}

void frmLdv::setModificabile(bool modificabile)
{
    m_modificabile = modificabile;
    // The write permission and the filter change together, so only editable boxes are watched.
    // Repeating the call is harmless, as Qt keeps one registration for the same filter.
    for (const auto &[indice, campo] : txtDati) {
        campo->setReadOnly(!modificabile);
        if (modificabile)
            campo->installEventFilter(this);
        else
            campo->removeEventFilter(this);
    }
    // It opens with no field entered.
    if (modificabile)
        cmdEsci->setFocus(Qt::OtherFocusReason);
}

// The order is that of Restituiti, not of the screen, and the receiver can tell the texts apart
// only by position. The numbers have gaps: position 6 holds box 7 and position 12 holds box 15.
QStringList frmLdv::testiRestituiti() const
{
    QStringList testi;
    for (int indice : Restituiti)
        testi << dato(indice)->text();
    return testi;
}

bool frmLdv::eventFilter(QObject *oggetto, QEvent *e)
{
    // A field left for another control counts as worked in, typed or not; the
    // window losing the focus as a whole does not.
    if (m_modificabile && e->type() == QEvent::FocusOut) {
        // A popup reason covers a context menu opened over the box, which is not leaving it.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            m_cambiato = true;
    }
    // The filter only observes; the event still reaches the box.
    return QDialog::eventFilter(oggetto, e);
}

void frmLdv::closeEvent(QCloseEvent *e)
{
    // A window can receive more than one close request, and the flag lets Uscita go out only once
    // in the view's life.
    if (!m_chiusa) {
        m_chiusa = true;
        emit Uscita(m_cambiato ? QVariant(testiRestituiti()) : QVariant());
    }
    // Not QDialog's, which would reject, and so close, once more.
    e->accept();
}

// Esc arrives here. Going through close() leads to closeEvent, so Uscita is raised on this path
// too.
void frmLdv::reject()
{
    close();
}

frmLdv *frmLdv::mostra(QPointer<frmLdv> &vista, QWidget *apritore, const QString &numLdv, const QString &dataLdv,
                       Connessione &conn, bool modificabile)
{
    // A view closed and not yet gone is made again.
    if (vista && !vista->isVisible())
        delete vista.data();
    // Deleting the old view has set the QPointer to null, so this also covers a view just
    // discarded.
    if (!vista) {
        // The smart pointer holds the view until loading ends. If carica throws, the view is
        // destroyed and `vista` stays null, ready for another attempt.
        auto nuova = std::make_unique<frmLdv>(apritore);
        nuova->setAttribute(Qt::WA_DeleteOnClose);
        nuova->setNumLdv(numLdv);
        nuova->setdataLdv(dataLdv);
        nuova->setModificabile(modificabile);
        nuova->carica(conn);
        vista = nuova.release();
    }
    vista->show();
    vista->raise();
    vista->activateWindow();
    return vista;
}

bool frmLdv::event(QEvent *e)
{
    // Not while it closes: that would show it again.
    if (e->type() == QEvent::WindowActivate && isVisible())
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    return QDialog::event(e);
}
