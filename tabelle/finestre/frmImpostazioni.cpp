/*
 * Shows and saves print settings that live in two places: columns of a settings row in the
 * database and keys of an INI file. A static DescrizioneStampa lists tabs, frames and fields, and
 * the constructor turns it into widgets; apri then fills them from both sources. There is no save
 * button: closing the window runs salva, which checks and collects the column values before it
 * writes to the database and then to the file. The widgets in m_campi stand in the same order as
 * the described fields, and campo relies on that to pair them.
 */
#include "frmImpostazioni.h"

#include "Errore.h"
#include "IniSettings.h"
#include "LibreriaTabelle.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"
#include "ui/Brunvek.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/LimiteDigitazione.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tabelle {

namespace {

using G = CampoStampa::Genere;
using ImpostazioniStampa::ChiaveIni;

// Shared tab titles. They are initialized at program start, while the descriptions that use them
// are built on first call, so those functions should not be called from another static
// initializer.
const QString Stampante = QStringLiteral("Stampante");
const QString Modulo = QStringLiteral(" Modulo di stampa");

// Makes a section and key pair for a field kept in the INI file. Both texts are read as Latin-1.
ChiaveIni ini(const char *sezione, const char *chiave)
{
    return {QString::fromLatin1(sezione), QString::fromLatin1(chiave)};
}

} // namespace

const DescrizioneStampa &DescrizioneStampa::Ldv()
{
    // A field with a column name is kept in the database; one with {} in that place and an ini
    // pair is kept in the file. The number after the caption is the index of its frame, and the
    // number in a frame is the index of its tab. The closing 2 adds the font row to frame 2,
    // "Modulo Prefincato".
    static const DescrizioneStampa d{
        "frmImpostaLDV",
        QStringLiteral("Impostazione lettere di vettura"),
        {Stampante, Modulo},
        {{"fraStampa", QStringLiteral("Impostazioni Stampa"), 0},
         {"fraStandard", QStringLiteral("Modulo Standard"), 1},
         {"fraPrefincato", QStringLiteral("Modulo Prefincato"), 1}},
        {
            {"txtPag_15", QStringLiteral("Stampante lettere di vettura :"), 0, G::Stampante, QStringLiteral("StampanteLDV"),
             {}, 0, "cmdStampante"},
            {"txtPag_0", QStringLiteral("Stampante segnacolli :"), 0, G::Stampante, QStringLiteral("StampanteSegnacolli"),
             {}, 0, "cmdPrtSegnacolli"},
            {"Check14", QStringLiteral("Stampa su :"), 0, G::Spunta, QStringLiteral("ScegliModuloLDV")},
            {"Check16", QStringLiteral("Anteprima di stampa :"), 0, G::Spunta, QStringLiteral("AnteprimaStampaLDV")},
            {"Check1", QStringLiteral("Stampa immediata bolle? S/N :"), 0, G::Spunta, QStringLiteral("StampaAutomBolle")},
            {"txtIdentificativo", QStringLiteral("Identificativo Programma stampa :"), 1, G::Testo, {},
             ini("DLLStampe", "IdentificativoDll")},
            {"txtCopie", QStringLiteral("Copie da stampare :"), 1, G::Testo, {}, ini("LetteraVettura", "NumeroCopie")},
            {"txtModPref", QStringLiteral("Modello report da usare:"), 2, G::Testo, {},
             ini("ModuloPrefincato", "TRASPORTATORE")},
            {"Check23", QStringLiteral("Direzione Stampa  :"), 2, G::Spunta, QStringLiteral("DirezioneStampaLDV")},
            {"Text16", QStringLiteral("Larghezza in cm Modulo stampa  :"), 2, G::Centimetri,
             QStringLiteral("LarghezzaModuloLDV")},
            {"Text17", QStringLiteral("Altezza in cm Modulo stampa  :"), 2, G::Centimetri,
             QStringLiteral("ALtezzaModuloLDV")},
        },
        2};
    return d;
}

const DescrizioneStampa &DescrizioneStampa::Bordero()
{
    // The printer is an INI value here, whereas the other descriptions keep theirs in a column.
    // The key IdentificativoDll in DLLStampe is also used by Ldv and FoglioViaggio, so a value
    // saved in one of these windows appears in the others when they are next opened.
    static const DescrizioneStampa d{
        "frmImpBordero",
        QStringLiteral("Impostazione Borderò"),
        {Stampante, QStringLiteral("Altri Parametri")},
        {{"fraStampa", QStringLiteral("Impostazioni Stampa"), 0},
         {"fraEmissione", QStringLiteral("Emissione su bordereau:"), 1},
         {"fraProgramma", QStringLiteral("Programma di stampa"), 1}},
        {
            {"txtStampante", QStringLiteral("Stampante da usare :"), 0, G::Stampante, {}, ini("Bord", "Stampante"), 0,
             "cmdStampante"},
            {"Check9", QStringLiteral("Anteprima di stampa :"), 0, G::Spunta, QStringLiteral("AnteprimaStampaBorde")},
            {"txtCopie", QStringLiteral("Copie da stampare :"), 0, G::Testo, {}, ini("Bord", "NumCopieBordero")},
            {"Check8", QStringLiteral("Competenze padroncino:"), 1, G::Spunta, QStringLiteral("FlagPrintCompetPadroncino")},
            {"Check2", QStringLiteral("Stampa segnacollo:"), 1, G::Spunta, QStringLiteral("FlagPrintSegnacollo")},
            {"Check1", QStringLiteral("Stampa natura merci:"), 1, G::Spunta, QStringLiteral("FlagPrintNaturaMerce")},
            {"Check4", QStringLiteral("Intestazione:"), 1, G::Spunta, QStringLiteral("FlagIntestazioneAzien")},
            {"Check5", QStringLiteral("Stampa riep. su bordereau:"), 1, G::Spunta, QStringLiteral("FlagRiepilogoBorde")},
            {"Check13", QStringLiteral("Righe indirizzo:"), 1, G::Spunta, QStringLiteral("FlagRigheIndirizzoBorde")},
            {"txtIdentificativo", QStringLiteral("Identificativo :"), 2, G::Testo, {}, ini("DLLStampe", "IdentificativoDll"),
             3},
        }};
    return d;
}

const DescrizioneStampa &DescrizioneStampa::FoglioViaggio()
{
    // With no tabs, the frames carry -1 and go straight into the window's column, and SSTab1 is
    // not created.
    static const DescrizioneStampa d{
        "frmImpFoglioViaggio",
        QStringLiteral("Impostazione Foglio Viaggio"),
        {},
        {{"fraStampa", QStringLiteral("Impostazioni Stampa"), -1},
         {"fraProgramma", QStringLiteral("Programma di Stampa"), -1}},
        {
            {"txtStampante", QStringLiteral("Stampante Foglio Viaggio :"), 0, G::Stampante,
             QStringLiteral("StampanteFoglioViaggio"), {}, 0, "cmdStampante"},
            {"txtCopie", QStringLiteral("Copie da stampare :"), 0, G::Testo, {}, ini("Report", "NumCopieFoglio")},
            {"chkAnte", QStringLiteral("Anteprima di stampa :"), 0, G::Spunta, QStringLiteral("FlagLibero5")},
            {"chkIntesta", QStringLiteral("Intestazione su Foglio Viaggio :"), 0, G::Spunta, QStringLiteral("FlagLibero4")},
            {"txtIdentificativo", QStringLiteral("Identificativo :"), 1, G::Testo, {}, ini("DLLStampe", "IdentificativoDll"),
             3},
        }};
    return d;
}

const DescrizioneStampa &DescrizioneStampa::Fattura()
{
    // Only the printer is a database column; the number of copies and the two texts of the custom
    // field are INI values.
    static const DescrizioneStampa d{
        "frmImpFattura",
        QStringLiteral("Impostazioni Fattura"),
        {Stampante, Modulo},
        {{"fraStampante", QStringLiteral("Stampante Fattura"), 0},
         {"fraModulo", QStringLiteral("Impostazioni Modulo"), 1}},
        {
            {"txtPag_15", QStringLiteral("Stampante Fatture :"), 0, G::Stampante, QStringLiteral("StampanteFatture"), {}, 0,
             "cmdStampante"},
            {"txtCopie", QStringLiteral("Copie da stampare :"), 0, G::Testo, {}, ini("FatturaDifferita", "NumeroCopie")},
            {"txtIntRiga_0", QStringLiteral("Titolo campo personalizzato :"), 1, G::Testo, {},
             ini("FatturaDifferita", "IntestazioneAltro")},
            {"txtIntRiga_1", QStringLiteral("Descrizione Campo pers. :"), 1, G::Testo, {},
             ini("FatturaDifferita", "DescrizioneAltro")},
        }};
    return d;
}

// Qt::Window makes this a top-level window even when it has a parent. The description is kept by
// reference and must outlive it, as the function-local statics do.
frmImpostazioni::frmImpostazioni(Libreria &libreria, const DescrizioneStampa &descrizione, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_libreria(libreria)
    , m_descrizione(descrizione)
{
    setObjectName(QString::fromLatin1(descrizione.nome));
    setWindowTitle(descrizione.titolo);
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.impostaTitolo(LibreriaTabelle::Titolo);
    auto *colonna = new QVBoxLayout(this);

    // The tabs, each a column of frames; a window without tabs holds its frames itself.
    std::vector<QVBoxLayout *> pagine;
    // One layout per tab, in the order of the titles, so that a frame's tab number is also an
    // index into pagine.
    if (!descrizione.schede.isEmpty()) {
        SSTab1 = new QTabWidget(this);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        for (const QString &s : descrizione.schede) {
            auto *pagina = new QWidget(SSTab1);
            pagine.push_back(new QVBoxLayout(pagina));
            SSTab1->addTab(pagina, s);
        }
        colonna->addWidget(SSTab1, 1);
    }
    std::vector<QGridLayout *> griglie;
    for (const RiquadroStampa &r : descrizione.riquadri) {
        auto *riquadro = new QGroupBox(r.titolo, this);
        riquadro->setObjectName(QString::fromLatin1(r.nome));
        griglie.push_back(new QGridLayout(riquadro));
        // In Ldv, frames 1 and 2 both name tab 1 and are stacked there. at() throws on a number
        // beyond the tabs, so a wrong description fails while the window is being built.
        if (r.scheda >= 0)
            pagine.at(size_t(r.scheda))->addWidget(riquadro);
        else
            colonna->addWidget(riquadro);
    }
    // Added after all the frames, so the free space collects below them and they stay at the top
    // of the tab.
    for (QVBoxLayout *p : pagine)
        p->addStretch();

    for (const CampoStampa &c : descrizione.campi) {
        QGridLayout *g = griglie.at(size_t(c.riquadro));
        QWidget *padre = g->parentWidget();
        // The next free row of the frame. An empty QGridLayout already reports one row, so the
        // first field lands in row 1 and the second in row 2.
        const int riga = g->rowCount();
        QWidget *w;
        if (c.genere == G::Spunta) {
            w = new QCheckBox(padre);
        } else {
            auto *casella = new QLineEdit(padre);
            if (c.limite > 0)
                LimitaDigitazione(casella, c.limite);
            w = casella;
        }
        w->setObjectName(QString::fromLatin1(c.nome));
        auto *l = new QLabel(c.didascalia, padre);
        l->setBuddy(w);
        g->addWidget(l, riga, 0);
        g->addWidget(w, riga, 1);
        // The button writes its choice into the field's line edit, and the cast is not checked: a
        // description may give a button only to a field that is not a check box.
        if (c.pulsante) {
            auto *b = new QPushButton(QStringLiteral("Seleziona Stampante"), padre);
            b->setObjectName(QString::fromLatin1(c.pulsante));
            g->addWidget(b, riga, 2);
            confine.collega(b, &QPushButton::clicked,
                            [this, casella = static_cast<QLineEdit *>(w)] { scegliStampante(casella); });
        }
        // Exactly one widget is added for each field, in order. Skipping one would shift the pairs
        // that campo returns.
        m_campi.push_back(w);
    }
    // The font row is not one of the described fields, so it is missing from m_campi; apri and
    // salva handle it separately by testing txtCarattere. The box is read-only because it only
    // shows m_carattere, which changes through the dialog.
    if (descrizione.riquadroCarattere >= 0) {
        QGridLayout *g = griglie.at(size_t(descrizione.riquadroCarattere));
        QWidget *padre = g->parentWidget();
        const int riga = g->rowCount();
        txtCarattere = new QLineEdit(padre);
        txtCarattere->setObjectName(QStringLiteral("txtCarattere_4"));
        txtCarattere->setReadOnly(true);
        cmdCambia = new QPushButton(QStringLiteral("Cambia"), padre);
        cmdCambia->setObjectName(QStringLiteral("cmdCambia"));
        g->addWidget(new QLabel(QStringLiteral("Carattere di stampa :"), padre), riga, 0);
        g->addWidget(txtCarattere, riga, 1);
        g->addWidget(cmdCambia, riga, 2);
        confine.collega(cmdCambia, &QPushButton::clicked, this, &frmImpostazioni::cmdCambia_Click);
    }

    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    cmdEsci = new QPushButton(QStringLiteral("&Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    comandi->addWidget(cmdEsci);
    colonna->addLayout(comandi);
    // Esci just closes the window; the saving happens in closeEvent, as with any other way of
    // closing.
    confine.collega(cmdEsci, &QPushButton::clicked, [this] { close(); });
}

frmImpostazioni::~frmImpostazioni() = default;

QWidget *frmImpostazioni::campo(const CampoStampa &c) const
{
    // The position comes from the address of c: the field at index 3 of campi gives 3 and so
    // m_campi[3]. c must therefore be a reference to an element of that vector; a copy would give
    // a meaningless index.
    return m_campi.at(size_t(&c - m_descrizione.campi.data()));
}

void frmImpostazioni::apri()
{
    // All needed columns are gathered first, so the settings row is read with a single call.
    // Fields kept in the INI file have an empty column and are left out.
    QStringList colonne;
    for (const CampoStampa &c : m_descrizione.campi)
        if (!c.colonna.isEmpty())
            colonne << c.colonna;
    if (txtCarattere)
        colonne << QStringLiteral("CarattereStampaLDV") << QStringLiteral("DimensioneCarattereLDV")
                << QStringLiteral("StileCarattereLDV");
    {
        // The enclosing block ends the life of the connection and the record before the INI file
        // is read.
        Connessione conn = m_libreria.contesto().connessioni().apri();
        const Recordset riga = RigaImpostazioni::leggi(conn, colonne);
        for (const CampoStampa &c : m_descrizione.campi) {
            if (c.colonna.isEmpty())
                continue;
            const Valore &v = riga[c.colonna];
            // The widget's real type decides the conversion: a check box is ticked for a value
            // that is neither null nor 0, and any other field shows the value as text.
            if (auto *spunta = qobject_cast<QCheckBox *>(campo(c)))
                spunta->setChecked(!v.nullo() && v.intero() != 0);
            else
                static_cast<QLineEdit *>(campo(c))->setText(TestoCampo(v));
        }
        if (txtCarattere) {
            // A null size becomes 0, which cmdCambia_Click treats as no size set.
            const Valore &punti = riga[QStringLiteral("DimensioneCarattereLDV")];
            m_carattere = ImpostazioniStampa::daColonne(riga[QStringLiteral("CarattereStampaLDV")].testo(),
                                                        punti.nullo() ? 0 : int(punti.intero()),
                                                        int(riga[QStringLiteral("StileCarattereLDV")].intero()));
            mostraCarattere();
        }
    }
    const QString &file = m_libreria.contesto().PercorsoFileIni;
    // The cast to QLineEdit is unchecked. It holds because the fields with an INI key are all
    // Testo or Stampante; a check box with a key would need its own branch here and in salva.
    for (const CampoStampa &c : m_descrizione.campi)
        if (!c.chiave.chiave.isEmpty())
            static_cast<QLineEdit *>(campo(c))->setText(IniSettings::leggi(file, c.chiave.sezione, c.chiave.chiave));
    if (SSTab1)
        SSTab1->setCurrentIndex(0);
}

// The chooser's default comes back as "(Predefinita)", a printer as its name.
void frmImpostazioni::scegliStampante(QLineEdit *casella)
{
    Brunvek stampa(this);
    // Connected before the dialog runs, since the choice arrives by signal while it is open. An
    // empty name stands for the default printer and is replaced by its display text, so the box
    // does not end up blank.
    ConfineErrori::di(this).collega(&stampa, &Brunvek::StampanteSelezionata, [casella](const QString &scelta) {
        casella->setText(scelta.isEmpty() ? Brunvek::predefinita() : scelta);
    });
    Dialoghi::esegui(stampa);
}

void frmImpostazioni::cmdCambia_Click()
{
    QFont attuale(m_carattere.nome);
    // QFont accepts only sizes above zero, so without a stored size the dialog starts from the
    // font's default.
    if (m_carattere.punti > 0)
        attuale.setPointSizeF(m_carattere.punti);
    attuale.setBold(m_carattere.grassetto);
    attuale.setItalic(m_carattere.corsivo);
    attuale.setUnderline(m_carattere.sottolineato);
    QFontDialog scelta(attuale, this);
    scelta.setOption(QFontDialog::ScalableFonts);
    // Cancelling leaves m_carattere and the text shown as they were.
    if (Dialoghi::esegui(scelta) != QDialog::Accepted)
        return;
    const QFont f = scelta.selectedFont();
    // The choice is held in memory only; it reaches the database when the window closes and salva
    // turns it into columns.
    m_carattere = {f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline()};
    mostraCarattere();
}

void frmImpostazioni::mostraCarattere()
{
    txtCarattere->setText(ImpostazioniStampa::descrizione(m_carattere));
}

// Works in two stages: all column values are collected, then the database and the file are
// written. It returns false only when a measure in centimetres is refused, and at that point
// nothing has been written.
bool frmImpostazioni::salva()
{
    // Every value first: a size that is not a number keeps the window open.
    TabellaConChiave::Assegnazioni valori;
    // The font's columns start the list and the described fields are appended, so everything goes
    // out in one update.
    if (txtCarattere)
        valori = ImpostazioniStampa::colonne(m_carattere);
    for (const CampoStampa &c : m_descrizione.campi) {
        if (c.colonna.isEmpty())
            continue;
        QWidget *w = campo(c);
        switch (c.genere) {
        case G::Spunta:
            // Stored as 1 or 0, which apri reads back as ticked or not.
            valori.emplace_back(c.colonna, Valore(static_cast<QCheckBox *>(w)->isChecked() ? 1 : 0));
            break;
        case G::Centimetri:
            try {
                // The caption is cleaned for use as the field's name: "Larghezza in cm Modulo
                // stampa  :" becomes "Larghezza in cm Modulo stampa". The temporary QString is a
                // copy, so the description itself is not altered.
                valori.emplace_back(c.colonna, ImpostazioniStampa::centimetri(QString(c.didascalia).remove(QLatin1Char(':')).trimmed(),
                                                                              static_cast<QLineEdit *>(w)->text()));
            } catch (const Errore &e) {
                Messaggi::mostra(this, e.descrizione(), LibreriaTabelle::Titolo, Messaggi::Icona::Esclamazione);
                // The first refused measure ends the save and takes the focus, so that the user
                // can correct it before closing again.
                w->setFocus();
                return false;
            }
            break;
        case G::Testo:
        case G::Stampante:
            // The text is stored as typed, and an emptied box stores an empty text.
            valori.emplace_back(c.colonna, Valore(static_cast<QLineEdit *>(w)->text()));
            break;
        }
    }
    ConfineErrori &confine = ConfineErrori::di(this);
    // The database and the file are written in two separate calls of esegui, each with its own
    // error handling. They do not form one transaction: a failure in the file does not undo the
    // update of the row.
    confine.esegui([&] {
        Connessione conn = m_libreria.contesto().connessioni().apri();
        RigaImpostazioni::imposta(conn, valori);
    });
    confine.esegui([&] {
        const QString &file = m_libreria.contesto().PercorsoFileIni;
        // Keys are written one by one and the first failure throws, so the keys before it are
        // already in the file and those after it are not attempted.
        for (const CampoStampa &c : m_descrizione.campi)
            if (!c.chiave.chiave.isEmpty()
                && !IniSettings::scrivi(file, c.chiave.sezione, c.chiave.chiave, static_cast<QLineEdit *>(campo(c))->text()))
                throw Errore(NumeroErrore::ErroreAccessoFile, LibreriaTabelle::Titolo,
                             QStringLiteral("Impossibile scrivere il file delle impostazioni \"%1\".").arg(file));
    });
    return true;
}

// Closing is saving, whichever way the window is closed.
void frmImpostazioni::closeEvent(QCloseEvent *evento)
{
    // Refusing the event keeps the window open with what was typed, and Uscita is not emitted.
    if (!salva()) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit Uscita();
}

} // namespace tabelle
