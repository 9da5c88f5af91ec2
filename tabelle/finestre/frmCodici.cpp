/*
 * Builds the code-table windows from data: a static DescrizioneCodici names the table, its code
 * box and its fields, and one generic window turns that list into widgets and bindings. The
 * constructor lays everything out and binds the boxes to the data control but reads no rows, so
 * apri has to follow before there is anything to edit. After that the button handlers act through
 * the data control, and abilitaGruppo and statoRiga bring the boxes and Inserisci into line with
 * its state. The small subclasses differ only in the description they hand to the base.
 */
#include "frmCodici.h"

#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "IdentificatoriSql.h"
#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/LimiteDigitazione.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabelle {

namespace {

using G = CampoCodici::Genere;

} // namespace

const DescrizioneCodici &DescrizioneCodici::Tariffe()
{
    // Built on the first call and kept until the program ends, which is why a window may hold a
    // plain reference to it. The steps fill two grid rows of five: txtScaglione7 has row 5 and
    // position 1, so its caption goes to grid column 2 and its box to column 3. The lblScaglioni
    // entry has no column because it is a heading and is not bound.
    static const DescrizioneCodici d{
        "frmCodiciTariffa",
        QStringLiteral("Inserisci Modifica codici tariffa..."),
        TabellaCodici::TipiFatturazione,
        QStringLiteral("Codice Tariffa :"),
        1,
        {
            {"txtDescrizione", QStringLiteral("Descrizione"), QStringLiteral("Descrizione :"), 1, 0, 50},
            {"txtUnitaMisura", QStringLiteral("UnitaMisura"), QStringLiteral("Unità di misura :"), 2, 0, 10},
            {"lblScaglioni", {}, QStringLiteral("Scaglioni :"), 3, 0, 0, G::Etichetta},
            {"txtScaglione1", QStringLiteral("Scaglione1"), QStringLiteral("1°"), 4, 0, 5},
            {"txtScaglione2", QStringLiteral("Scaglione2"), QStringLiteral("2°"), 4, 1, 5},
            {"txtScaglione3", QStringLiteral("Scaglione3"), QStringLiteral("3°"), 4, 2, 5},
            {"txtScaglione4", QStringLiteral("Scaglione4"), QStringLiteral("4°"), 4, 3, 5},
            {"txtScaglione5", QStringLiteral("Scaglione5"), QStringLiteral("5°"), 4, 4, 5},
            {"txtScaglione6", QStringLiteral("Scaglione6"), QStringLiteral("6°"), 5, 0, 5},
            {"txtScaglione7", QStringLiteral("Scaglione7"), QStringLiteral("7°"), 5, 1, 5},
            {"txtScaglione8", QStringLiteral("Scaglione8"), QStringLiteral("8°"), 5, 2, 5},
            {"txtScaglione9", QStringLiteral("Scaglione9"), QStringLiteral("9°"), 5, 3, 5},
            {"txtScaglione10", QStringLiteral("Scaglione10"), QStringLiteral("10°"), 5, 4, 5},
        },
        std::nullopt};
    return d;
}

const DescrizioneCodici &DescrizioneCodici::Pagamenti()
{
    // The last number of a Numero field is its decimals: 2 for ScontoPerc, and the default 0 for
    // the day counts. GGfissi2 and GGfissi3 have an empty caption because they continue the row
    // begun by GGfissi1; they get no label, and their column name stands in for the caption in the
    // binding.
    static const DescrizioneCodici d{
        "frmCodiciPagamento",
        QStringLiteral("Inserisci Modifica codici Pagamento..."),
        TabellaCodici::CodiciPagamento,
        QStringLiteral("Codice Pagamento :"),
        3,
        {
            {"txtDescrizione", QStringLiteral("Descrizione"), QStringLiteral("Descrizione :"), 1, 0, 60},
            {"txtScontoPerc", QStringLiteral("ScontoPerc"), QStringLiteral("Sconto in % :"), 2, 0, 6, G::Numero, 2},
            {"txtGG1rata", QStringLiteral("GG1rata"), QStringLiteral("GG. 1°Rata :"), 3, 0, 5, G::Numero},
            {"txtGGintRata", QStringLiteral("GGintRata"), QStringLiteral("GG.  INT. Rata :"), 3, 1, 5, G::Numero},
            {"txtGGfissi1", QStringLiteral("GGfissi1"), QStringLiteral("GG. Fissi :"), 4, 0, 5, G::Numero},
            {"txtGGfissi2", QStringLiteral("GGfissi2"), QString(), 4, 1, 5, G::Numero},
            {"txtGGfissi3", QStringLiteral("GGfissi3"), QString(), 4, 2, 5, G::Numero},
            {"txtTipoEffet", QStringLiteral("TipoEffet"), QStringLiteral("Tipo effet. :"), 5, 0, 1},
            {"chkAvista", QStringLiteral("Avista"), QStringLiteral("A Vista"), 6, 0, 0, G::Spunta},
            {"chkFM", QStringLiteral("FM"), QStringLiteral("FM"), 6, 1, 0, G::Spunta},
            {"chkFMS", QStringLiteral("FMS"), QStringLiteral("FMS"), 6, 2, 0, G::Spunta},
        },
        std::nullopt};
    return d;
}

const DescrizioneCodici &DescrizioneCodici::Zone()
{
    // The column named in the look-up must be spelled exactly as in the field list, since
    // costruisci compares the two case-sensitively. The final false leaves "Cambia" out of the
    // editing group, so abilitaGruppo does not touch it.
    static const DescrizioneCodici d{
        "frmCodiciZona",
        QStringLiteral("Inserisci Modifica codici Zona..."),
        TabellaCodici::CodiciZona,
        QStringLiteral("Codice Zona :"),
        3,
        {
            {"txtDescrizione", QStringLiteral("Descrizione"), QStringLiteral("Descrizione :"), 1, 0, 50},
            {"txtCodiceRegione", QStringLiteral("CodiceRegione"), QStringLiteral("Codice Regione :"), 2, 0, 3},
            {"txtTrattaAppartenenza", QStringLiteral("TrattaAppartenenza"), QStringLiteral("Tratta di Apparten. :"), 3,
             0, 20},
            {"txtProvincia", QStringLiteral("Provincia"), QStringLiteral("Provincia :"), 4, 0, 3},
            {"chkLineaPersonalizzataR", QStringLiteral("LineaPersonalizzataR"), QStringLiteral("Linea Personalizzata R. :"),
             5, 0, 0, G::Spunta},
            {"chkStampaCommerciale", QStringLiteral("StampaCommerciale"), QStringLiteral("Stampa sul commerciale?"), 6,
             0, 0, G::Spunta},
        },
        RicercaCodici{QStringLiteral("CodiceRegione"), QStringLiteral("select codice,descrizione from regioni"),
                      QStringLiteral("Seleziona il codice Regione..."), TabellaCodici::Regioni, false}};
    return d;
}

const DescrizioneCodici &DescrizioneCodici::Filiali()
{
    // Several rows hold two fields, such as CAP and provincia at positions 0 and 1 of row 4.
    // SedeOperativa has limit 0 because a Note box is built without a typing limit.
    static const DescrizioneCodici d{
        "frmFiliali",
        QStringLiteral("Tabella Filiali"),
        TabellaCodici::Filiali,
        QStringLiteral("Codice Filiale :"),
        2,
        {
            {"txtDescrizione", QStringLiteral("Descrizione"), QStringLiteral("Descrizione :"), 1, 0, 50},
            {"txtIndirizzo", QStringLiteral("indirizzo"), QStringLiteral("Indirizzo :"), 2, 0, 50},
            {"txtLocalita", QStringLiteral("località"), QStringLiteral("Località :"), 3, 0, 30},
            {"txtCAP", QStringLiteral("CAP"), QStringLiteral("CAP  :"), 4, 0, 5},
            {"txtProvincia", QStringLiteral("provincia"), QStringLiteral("Provincia :"), 4, 1, 2},
            {"txtIVA", QStringLiteral("IVA"), QStringLiteral("Partita IVA :"), 5, 0, 11},
            {"txtCodiceFiscale", QStringLiteral("CodiceFiscale"), QStringLiteral("Codice Fiscale :"), 5, 1, 16},
            {"txtTelefono", QStringLiteral("Telefono"), QStringLiteral("Telefono :"), 6, 0, 20},
            {"txtFax", QStringLiteral("fax"), QStringLiteral("Fax :"), 6, 1, 20},
            {"txtEmail", QStringLiteral("email"), QStringLiteral("E_mail :"), 7, 0, 40},
            {"txtSedeOperativa", QStringLiteral("SedeOperativa"), QStringLiteral("Sede Operativa :"), 8, 0, 0, G::Note},
            {"txtPianoConti", QStringLiteral("PianoConti"), QStringLiteral("Cod. Piano dei Conti :"), 9, 0, 40},
        },
        std::nullopt};
    return d;
}

const DescrizioneCodici &DescrizioneCodici::Cap()
{
    // Here the look-up ends in true, so "Cambia" is switched on and off together with the boxes.
    // The limit of 3 on zona equals the limit of the code box in Zone, whose codes it refers to.
    static const DescrizioneCodici d{
        "frmCodiceCap",
        QStringLiteral("Tabella codici CAP"),
        TabellaCodici::CodiciCap,
        QStringLiteral("Codice Cap :"),
        5,
        {
            {"txtDescrizione", QStringLiteral("Descrizione"), QStringLiteral("Descrizione :"), 1, 0, 40},
            {"txtzona", QStringLiteral("zona"), QStringLiteral("Zona Associata :"), 2, 0, 3},
            {"txtVettore", QStringLiteral("Vettore"), QStringLiteral("Vettore Distribuzione :"), 3, 0, 6},
            {"txtTrazione", QStringLiteral("Trazione"), QStringLiteral("Vettore Trazione :"), 4, 0, 6},
            {"txtProvincia", QStringLiteral("provincia"), QStringLiteral("Provincia :"), 5, 0, 2},
        },
        RicercaCodici{QStringLiteral("zona"), QStringLiteral("select codice,descrizione from codicizona"),
                      QStringLiteral("Seleziona il codice Zona..."), TabellaCodici::CodiciZona, true}};
    return d;
}

// The description is kept by reference and read again by later handlers, so it must outlive the
// window. The subclasses meet this by passing the function-local statics.
frmCodici::frmCodici(Libreria &libreria, const DescrizioneCodici &descrizione, QWidget *parent)
    : QWidget(parent)
    , m_libreria(libreria)
    , m_descrizione(descrizione)
{
    setObjectName(QString::fromLatin1(descrizione.nome));
    setWindowTitle(descrizione.titolo);
    ConfineErrori::di(this).impostaTitolo(LibreriaTabelle::Titolo);
    costruisci();
}

// Nothing is deleted by hand: the widgets created here are children of the window or of fraDati,
// and Qt destroys them with their parent. The pointers in m_gruppo own nothing.
frmCodici::~frmCodici() = default;

// The base constructor is protected, so a window is made through one of these classes, each of
// which fixes its description.
frmCodiciTariffa::frmCodiciTariffa(Libreria &l, QWidget *p) : frmCodici(l, DescrizioneCodici::Tariffe(), p) {}
frmCodiciPagamento::frmCodiciPagamento(Libreria &l, QWidget *p) : frmCodici(l, DescrizioneCodici::Pagamenti(), p) {}
frmCodiciZona::frmCodiciZona(Libreria &l, QWidget *p) : frmCodici(l, DescrizioneCodici::Zone(), p) {}
frmFiliali::frmFiliali(Libreria &l, QWidget *p) : frmCodici(l, DescrizioneCodici::Filiali(), p) {}
frmCodiceCap::frmCodiceCap(Libreria &l, QWidget *p) : frmCodici(l, DescrizioneCodici::Cap(), p) {}

// Runs once, from the constructor. The data control has to exist before the fields, because each
// box is bound as soon as it is made, and the signals are connected last, when the pointers the
// handlers use are set.
void frmCodici::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    fraDati = new QGroupBox(this);
    fraDati->setObjectName(QStringLiteral("fraDati"));
    auto *griglia = new QGridLayout(fraDati);
    colonna->addWidget(fraDati, 1);
    AdoTipoFatturazione = new ControlloDati(this);
    colonna->addWidget(AdoTipoFatturazione);

    // Puts a caption in grid column 2c and makes the box its buddy. With an empty text nothing is
    // added and the cell stays blank, so the box keeps its place in column 2c + 1.
    const auto etichetta = [this, griglia](const QString &testo, QWidget *campo, int riga, int c) {
        if (testo.isEmpty())
            return;
        auto *l = new QLabel(testo, fraDati);
        l->setBuddy(campo);
        griglia->addWidget(l, riga, 2 * c);
    };
    txtCodice = new QLineEdit(fraDati);
    txtCodice->setObjectName(QStringLiteral("txtCodice"));
    LimitaDigitazione(txtCodice, m_descrizione.limiteCodice);
    etichetta(m_descrizione.didascaliaCodice, txtCodice, 0, 0);
    griglia->addWidget(txtCodice, 0, 1);
    m_gruppo.push_back(txtCodice);
    // The key column's name is taken from the table's own definition, so the description gives
    // only the caption and the limit. The box joins the group like the others, but statoRiga also
    // decides whether it can be typed in.
    AdoTipoFatturazione->lega({txtCodice, TabelleCodici::di(m_descrizione.tabella).chiave(),
                               m_descrizione.didascaliaCodice});

    for (const CampoCodici &c : m_descrizione.campi) {
        QWidget *w = nullptr;
        switch (c.genere) {
        // A heading spans a caption and a box column. The continue belongs to the for loop and
        // skips the code after the switch, so a heading is neither bound nor put in the editing
        // group.
        case G::Etichetta: {
            auto *l = new QLabel(c.didascalia, fraDati);
            l->setObjectName(QString::fromLatin1(c.nome));
            griglia->addWidget(l, c.riga, 2 * c.colonnaGriglia, 1, 2);
            continue;
        }
        // A check box shows its own caption, so it sits in the box column without a separate
        // label.
        case G::Spunta: {
            auto *spunta = new QCheckBox(c.didascalia, fraDati);
            griglia->addWidget(spunta, c.riga, 2 * c.colonnaGriglia + 1);
            w = spunta;
            break;
        }
        // Three columns wide: at position 0 it covers grid columns 1 to 3, the width of a row with
        // two fields. c.limite is not applied to this kind.
        case G::Note: {
            auto *note = new QPlainTextEdit(fraDati);
            note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            etichetta(c.didascalia, note, c.riga, c.colonnaGriglia);
            griglia->addWidget(note, c.riga, 2 * c.colonnaGriglia + 1, 1, 3);
            w = note;
            break;
        }
        case G::Testo:
        case G::Numero: {
            auto *casella = new QLineEdit(fraDati);
            // A limit of 0 means that typing is not limited.
            if (c.limite > 0)
                LimitaDigitazione(casella, c.limite);
            etichetta(c.didascalia, casella, c.riga, c.colonnaGriglia);
            griglia->addWidget(casella, c.riga, 2 * c.colonnaGriglia + 1);
            w = casella;
            // The only place where m_casellaRicerca is set. A description with a look-up must
            // therefore name the column of a Testo or Numero field, because the connection below
            // and cmdCambia_Click use the pointer without a test.
            if (m_descrizione.ricerca && m_descrizione.ricerca->colonna == c.colonna)
                m_casellaRicerca = casella;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(c.nome));
        m_gruppo.push_back(w);
        // A box without a caption is bound under its column name, so GGfissi2 is called
        // "GGfissi2". The last value is the number of decimals for a Numero field, and -1 marks
        // every other kind as not numeric.
        AdoTipoFatturazione->lega({w, c.colonna, c.didascalia.isEmpty() ? c.colonna : c.didascalia,
                                   c.genere == G::Numero ? c.decimali : -1});
    }

    if (m_descrizione.ricerca) {
        // The look-up shares the row of the box it fills: for Zone, CodiceRegione gives row 2.
        const int riga = [&] {
            for (const CampoCodici &c : m_descrizione.campi)
                if (c.colonna == m_descrizione.ricerca->colonna)
                    return c.riga;
            return 0;
        }();
        cmdCambia = new QPushButton(QStringLiteral("Cambia"), fraDati);
        cmdCambia->setObjectName(QStringLiteral("cmdCambia"));
        advDescrizione = new AdvancedBar(fraDati);
        advDescrizione->setObjectName(QStringLiteral("advDescrizione"));
        auto *fila = new QHBoxLayout;
        fila->addWidget(cmdCambia);
        fila->addWidget(advDescrizione, 1);
        // Button and bar take grid columns 2 to 5 of that row. The look-up field must thus stand
        // at position 0, with no other field beside it, or the widgets would overlap.
        griglia->addLayout(fila, riga, 2, 1, 4);
        if (m_descrizione.ricerca->nelGruppo)
            m_gruppo.push_back(cmdCambia);
    }

    const ModuloTabelle::Comandi comandi = ModuloTabelle::CreaComandi(this, *colonna);
    cmdInserisci = comandi.cmdInserisci;
    cmdSalva = comandi.cmdSalva;
    cmdElimina = comandi.cmdElimina;

    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdInserisci, &QPushButton::clicked, this, &frmCodici::cmdInserisci_Click);
    confine.collega(cmdSalva, &QPushButton::clicked, this, &frmCodici::cmdSalva_Click);
    confine.collega(cmdElimina, &QPushButton::clicked, this, &frmCodici::cmdElimina_Click);
    // statoRiga uses cmdInserisci, which has no initial value in the class, so this connection has
    // to come after the buttons are assigned.
    confine.collega(AdoTipoFatturazione, &ControlloDati::correnteCambiata, this, &frmCodici::statoRiga);
    if (cmdCambia) {
        confine.collega(cmdCambia, &QPushButton::clicked, this, &frmCodici::cmdCambia_Click);
        // textChanged is emitted for setText as well as for typing, so the bar also follows a code
        // put in by "Cambia".
        confine.collega(m_casellaRicerca, &QLineEdit::textChanged, this, &frmCodici::descrizioneCodice);
    }
}

void frmCodici::apri()
{
    const TabellaConChiave &t = TabelleCodici::di(m_descrizione.tabella);
    // The condition TRUE filters nothing out, and the rows are ordered by the key column, written
    // as an SQL identifier by ColonnaSql.
    AdoTipoFatturazione->apri(m_libreria.contesto().connessioni(), t,
                              t.selezione(QStringLiteral("TRUE"), IdentificatoriSql::ColonnaSql(t.chiave())));
    // An empty table leaves no current row, so the boxes are disabled until Inserisci is pressed.
    abilitaGruppo(AdoTipoFatturazione->haCorrente());
    statoRiga();
}

void frmCodici::abilitaGruppo(bool abilita)
{
    for (QWidget *w : m_gruppo)
        w->setEnabled(abilita);
}

// The code is typed only into a new row; Inserisci is off while one is entered.
void frmCodici::statoRiga()
{
    const bool inserimento = AdoTipoFatturazione->inInserimento();
    // Read-only rather than disabled: the code of an existing row can still be selected and
    // copied, but not changed, since it is the key.
    txtCodice->setReadOnly(!inserimento);
    cmdInserisci->setEnabled(!inserimento);
}

// The group is enabled before the focus is moved because the table may have been empty, and Qt
// does not give focus to a disabled widget. Inserisci is not switched off here; that is left to
// statoRiga.
void frmCodici::cmdInserisci_Click()
{
    AdoTipoFatturazione->nuovo();
    abilitaGruppo(true);
    txtCodice->setFocus();
}

void frmCodici::cmdSalva_Click()
{
    try {
        AdoTipoFatturazione->salva();
    } catch (...) {
        // Called inside the handler, while the exception is still the current one. The function
        // passed in turns a column name into the caption the user sees. Returning here skips
        // statoRiga, so the code box and Inserisci are not touched after a failed save.
        ModuloTabelle::SegnalaErroreSalva(this, [this](const QString &colonna) { return didascalia(colonna); });
        return;
    }
    // Once a new row is saved the control is no longer inserting, so the code becomes read-only
    // and Inserisci comes back.
    statoRiga();
}

void frmCodici::cmdElimina_Click()
{
    if (!AdoTipoFatturazione->haCorrente())
        return;
    // A true result means the code is in use and ends the deletion before the row is touched.
    if (ModuloTabelle::RecordCorrelati(this, m_descrizione.tabella, txtCodice->text()))
        return;
    AdoTipoFatturazione->elimina();
    // When the last row has gone there is nothing to edit, so the boxes go off, as they do when
    // apri finds an empty table.
    if (!AdoTipoFatturazione->haCorrente())
        abilitaGruppo(false);
    statoRiga();
}

void frmCodici::cmdCambia_Click()
{
    ModuloTabelle::CercaCodice(this, m_descrizione.ricerca->istruzione, {}, m_descrizione.ricerca->titolo,
                               [this](const QString &codice) {
                                   // An empty code means nothing was chosen and keeps the present
                                   // text. Otherwise setText also triggers descrizioneCodice, so
                                   // the bar needs no separate update.
                                   if (!codice.isEmpty())
                                       m_casellaRicerca->setText(codice);
                               });
}

// The bar names the code in the box: empty for an empty box or a code of no row.
void frmCodici::descrizioneCodice()
{
    // Runs at each change of the text: typing "012" asks for the descriptions of "0", "01" and
    // "012" in turn.
    advDescrizione->setCaption(
        ModuloTabelle::TestoDescrizione(m_descrizione.ricerca->tabellaDescrizioni, m_casellaRicerca->text()));
}

QString frmCodici::didascalia(const QString &colonna) const
{
    // Case is ignored, so "gg1RATA" still finds "GG. 1°Rata :". A field with an empty caption is
    // passed over, and if the column is not the key either, its own name is returned: "GGfissi2"
    // stays "GGfissi2".
    for (const CampoCodici &c : m_descrizione.campi)
        if (c.colonna.compare(colonna, Qt::CaseInsensitive) == 0 && !c.didascalia.isEmpty())
            return c.didascalia;
    return colonna.compare(TabelleCodici::di(m_descrizione.tabella).chiave(), Qt::CaseInsensitive) == 0
               ? m_descrizione.didascaliaCodice
               : colonna;
}

void frmCodici::closeEvent(QCloseEvent *evento)
{
    // The close is accepted without conditions and this handler saves nothing; changes are written
    // through Salva. Uscita follows the acceptance, so a listener hears of a close that is going
    // ahead.
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
