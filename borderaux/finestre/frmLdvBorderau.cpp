/*
 * Shows one delivery note, found by a number and a date that the opener leaves as text in two
 * public members. The constructor builds the bars and the fifteen boxes once; loading empties
 * them, converts the two texts, looks the note up and fills them again, so one window can serve
 * many notes. One table pairs each box with its caption and its column, and the layout and the
 * filling both walk it by the same index. The connection is used only during a load and is not
 * kept.
 */
#include "frmLdvBorderau.h"

#include "NotaDaMostrare.h"

#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace borderaux {

namespace {

// Title of the messages; the window itself carries another one, set in the constructor.
const QString Titolo = QStringLiteral("Gestione Borderau");

// The boxes in their order: caption and column (box 9 joins the freight
// terms' code and description).
constexpr std::pair<const char *, const char *> Dati[15] = {
    {"Destinatario :", "LEDEST"},     {"Indirizzo :", "LEINDD"},        {"Cap :", "LECAPD"},
    {"Località :", "LELOCD"},         {"Provincia :", "LEPROD"},        {"Linea 1 :", "LELIN1"},
    {"Linea 2 :", "LELIN2"},          {"Rif. Mittente :", "LERIFE"},    {"Data rif. mitt. :", "LERIFD"},
    {"Porto :", "LEPORT"},            {"Peso in kg. :", "LEPESO"},      {"Colli :", "LECOLL"},
    {"Volume :", "LEVOLU"},           {"Incasso per conto :", "LEANPC"}, {"Contrassegno :", "LECNSS"},
};

} // namespace

frmLdv::frmLdv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLdvBorderau"));
    setWindowTitle(QStringLiteral("Visualizza Lettera di Vettura"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    ConfineErrori::di(this).impostaTitolo(Titolo);

    auto *colonna = new QVBoxLayout(this);
    auto *estremi = new QGroupBox(QStringLiteral("Estremi documento:"), this);
    auto *gEstremi = new QGridLayout(estremi);
    // A bar takes two grid columns, its label at col and itself at col + 1, which is why the calls
    // below step by 0, 2 and 4.
    auto barra = [](QWidget *padre, QGridLayout *g, const char *nome, const char *didascalia, int riga, int col) {
        auto *b = new AdvancedBar(padre);
        b->setObjectName(QString::fromLatin1(nome));
        g->addWidget(new QLabel(QString::fromUtf8(didascalia), padre), riga, col);
        g->addWidget(b, riga, col + 1);
        return b;
    };
    barfiliale = barra(estremi, gEstremi, "barfiliale", "Filiale:", 0, 0);
    barNumLdv = barra(estremi, gEstremi, "barNumLdv", "Ldv. numero:", 0, 2);
    barDataLdv = barra(estremi, gEstremi, "barDataLdv", "del :", 0, 4);
    colonna->addWidget(estremi);

    auto *griglia = new QGridLayout;
    barRiconsegna = barra(this, griglia, "barRiconsegna", "R=Riconsegna :", 0, 0);
    for (int i = 0; i < int(txtDati.size()); ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtDati_%1").arg(i));
        t->setReadOnly(true);
        // Boxes 10 to 14 hold weight, parcels, volume and the two amounts, so they align right;
        // inserting a row in Dati moves this limit.
        if (i >= 10)
            t->setAlignment(Qt::AlignRight);
        txtDati[size_t(i)] = t;
        // Two boxes a row, below row 0 with the redelivery bar: box 5 gets row 1 + 5 / 2 = 3 and
        // column 2 for its label, 3 for itself.
        const int riga = 1 + i / 2;
        const int col = (i % 2) * 2;
        griglia->addWidget(new QLabel(QString::fromUtf8(Dati[i].first), this), riga, col);
        griglia->addWidget(t, riga, col + 1);
    }
    colonna->addLayout(griglia);

    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    colonna->addWidget(cmdEsci, 0, Qt::AlignRight);
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &frmLdv::close);
}

frmLdv::~frmLdv() = default;

void frmLdv::svuota()
{
    for (AdvancedBar *b : {barfiliale, barNumLdv, barDataLdv, barRiconsegna})
        b->setCaption(QString());
    for (QLineEdit *t : txtDati)
        t->clear();
}

bool frmLdv::carica(Connessione &conn)
{
    // Emptying comes first, so a failed load cannot leave the previous note on screen under the
    // new request.
    svuota();
    bool numerico = false;
    const qint64 numero = NumLdv.trimmed().toLongLong(&numerico);
    const QDate data = CampoData::leggiData(DataLdv.trimmed());
    // A number or date that does not parse skips the query; the empty recordset then takes the
    // same way out as a note that is not found.
    const Recordset r = numerico && data.isValid() ? notaDaMostrare(conn, numero, data) : Recordset();
    if (r.vuoto()) {
        Messaggi::mostra(this, TestoNonTrovata, Titolo, Messaggi::Icona::Critica);
        return false;
    }
    const auto campo = [&r](const char *nome) { return TestoCampo(r.valore(0, QString::fromLatin1(nome))); };
    barfiliale->setCaption(campo("LEFILI") + QStringLiteral(" - ") + campo("Filiale"));
    barNumLdv->setCaption(campo("LENRLV"));
    barDataLdv->setCaption(campo("LEDTLV"));
    barRiconsegna->setCaption(campo("LERICO"));
    for (size_t i = 0; i < txtDati.size(); ++i)
        txtDati[i]->setText(campo(Dati[i].second));
    // Must follow the loop, which has just put the bare LEPORT code in box 9: code F with
    // description Franco becomes "F - Franco".
    txtDati[9]->setText(campo("LEPORT") + QStringLiteral(" - ") + campo("Portodescrizione"));
    return true;
}

} // namespace borderaux
