/*
 * Keeps the choices of a combo box in a text file, copies recordsets into list widgets, and
 * handles window order and a modal search. CaricaListaCombo and SalvaVoceCombo both parse the file
 * with leggiRighe, so they agree on encoding and line ends, and both report failures to the user
 * instead of raising them. The overloads for tree and table widgets wrap the widget in an
 * AdattatoreLista and pass it to one shared body, riempi or adatta.
 */
#include "ui/ModuloPrincipaleFinestre.h"

#include "Errore.h"
#include "ui/AdattatoreLista.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Messaggi.h"
#include "ui/TestoCampo.h"
#include "ui/frmRicerca.h"

#include <QComboBox>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QWidget>
#include <QWindow>
#include <limits>

namespace ModuloPrincipale {
namespace {

const QString PrimaRiga = QStringLiteral("VEDI DDT");

// listbox.dat: one choice per line, CR LF; UTF-8, or, when it is not valid
// UTF-8, Windows-1252 (€, ’ …), the code page of files written by the old programs.
QStringList leggiRighe(QFile &file)
{
    const QByteArray dati = file.readAll();
    if (file.error() != QFile::NoError)
        throw Errore(NumeroErrore::ErroreIngressoUscita, QStringLiteral("listbox.dat"), file.errorString());
    // Stateless makes a sequence cut off at the end of the data count as an error too, instead of
    // being held back for a next call, so a file ending in a lone Windows-1252 à also reaches the
    // fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(dati);
    if (utf8.hasError()) {
        QStringDecoder windows("windows-1252");
        if (!windows.isValid())
            throw Errore(NumeroErrore::ErroreIngressoUscita, QStringLiteral("listbox.dat"),
                         QStringLiteral("Codifica Windows-1252 non disponibile"));
        testo = windows.decode(dati);
    }
    testo.remove(u'\r');
    // The closing line end leaves one empty piece: A, B and "" for a file of two lines, and only
    // that last piece is dropped. An empty file gives an empty list; blank lines in the middle
    // stay.
    QStringList righe = testo.split(u'\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

} // namespace

void CaricaListaCombo(QComboBox *box, const ContestoLibreria &contesto, const QString &titolo)
{
    QFile file(contesto.percorsoListbox());
    if (!file.exists())
        return;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw Errore(NumeroErrore::ErroreAccessoFile, QStringLiteral("listbox.dat"), file.errorString());
        // Read before the box is touched, so a failure leaves its choices and text as they were.
        const QStringList righe = leggiRighe(file);
        const QString testo = box->currentText();
        box->clear();
        box->addItems(righe);
        if (box->isEditable()) {
            // Qt selects the first item by itself when items go into an empty box. Clearing the
            // index also empties the edit field, so the saved text must be put back after it.
            box->setCurrentIndex(-1);
            box->setEditText(testo);
        } else {
            // A text that is no longer in the file gives -1, which leaves nothing selected.
            box->setCurrentIndex(box->findText(testo, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        }
    } catch (const std::exception &) {
        ConfineErrori::di(box).segnalaCorrente(QStringLiteral("Impossibile caricare i dati nel controllo Natura merce"),
                                               titolo, Messaggi::Icona::Critica);
    }
}

void SalvaVoceCombo(QComboBox *box, const ContestoLibreria &contesto, const QString &titolo)
{
    const QString voce = box->currentText().toUpper();
    if (voce.isEmpty())
        return;
    try {
        QStringList righe;
        QFile esistente(contesto.percorsoListbox());
        if (esistente.exists()) {
            if (!esistente.open(QIODevice::ReadOnly))
                throw Errore(NumeroErrore::ErroreAccessoFile, QStringLiteral("listbox.dat"), esistente.errorString());
            righe = leggiRighe(esistente);
            // Closed before the save, because Windows does not normally replace a file that is
            // still open.
            esistente.close();
            // The comparison is case-sensitive: a line "Vetro" does not count as "VETRO", which is
            // then appended.
            if (righe.contains(voce))
                return;  // already there
        } else {
            righe.append(PrimaRiga);
        }
        righe.append(voce);
        // Written whole and swapped in, so that a failure leaves the old file intact.
        QSaveFile file(contesto.percorsoListbox());
        if (!file.open(QIODevice::WriteOnly))
            throw Errore(NumeroErrore::ErroreAccessoFile, QStringLiteral("listbox.dat"), file.errorString());
        // The whole file goes out as UTF-8, so one read as Windows-1252 changes encoding at the
        // first entry added. A failed write is remembered by QSaveFile and makes commit() return
        // false.
        file.write((righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        if (!file.commit())
            throw Errore(NumeroErrore::ErroreAccessoFile, QStringLiteral("listbox.dat"), file.errorString());
    } catch (const std::exception &) {
        ConfineErrori::di(box).segnalaCorrente(
            QStringLiteral("Impossibile aggiungere il valore nella lista del controllo Natura merce"), titolo,
            Messaggi::Icona::Informazione);
    }
}

namespace {

// Starts from the first record wherever the recordset stood, and leaves it at the end or on the
// record that reached the cap.
void riempi(AdattatoreLista lista, Recordset &rs, qint16 &righe, Decimale &peso, long massimoRighe)
{
    const int colonne = lista.colonne();
    if (colonne == 0)
        return;
    long aggiunte = 0;
    for (rs.primo(); !rs.eof(); rs.successivo()) {
        QStringList testi;
        for (int c = 0; c < colonne; ++c)
            testi.append(TestoCampo(rs.campo(lista.intestazione(c))));
        lista.aggiungiRiga(testi);
        ++aggiunte;
        // With a cap of 3 and five records, three rows are added but only the first two weights,
        // because the break comes before the sum. A cap of 0 is never met: the count is already 1
        // here.
        if (aggiunte == massimoRighe)
            break;
        peso += rs.campo(QStringLiteral("Peso")).decimale();
    }
    // Tested as a long before narrowing: 32760 rows plus 10 gives 32770, above 32767, and raises.
    // The new rows and weights are in place by then; only righe keeps its old value.
    if (righe + aggiunte > std::numeric_limits<qint16>::max())
        throw Errore(NumeroErrore::Overflow, QStringLiteral("RiempiListaDaRecordset"), QStringLiteral("Overflow"));
    righe = qint16(righe + aggiunte);
}

// Widths of the old list views were text width plus 200 twips.
constexpr int Margine = 200 / 15;

void adatta(AdattatoreLista lista, bool conIntestazioni)
{
    const int righe = lista.righe();
    if (righe == 0)
        return;
    const QFontMetrics fm = lista.metrica();
    for (int c = 0; c < lista.colonne(); ++c) {
        // Margine is 13 by integer division, so a 50 pixel text under a 70 pixel header gives a
        // width of 83 with headers and 63 without.
        int larghezza = conIntestazioni ? fm.horizontalAdvance(lista.intestazione(c)) + Margine : 0;
        for (int r = 0; r < righe; ++r)
            larghezza = std::max(larghezza, fm.horizontalAdvance(lista.testo(r, c)) + Margine);
        lista.impostaLarghezza(c, larghezza);
    }
}

} // namespace

void RiempiListaDaRecordset(QTreeWidget *lista, Recordset &rs, qint16 &righe, Decimale &peso, long massimoRighe)
{
    riempi(AdattatoreLista(lista), rs, righe, peso, massimoRighe);
}

void RiempiListaDaRecordset(QTableWidget *lista, Recordset &rs, qint16 &righe, Decimale &peso, long massimoRighe)
{
    riempi(AdattatoreLista(lista), rs, righe, peso, massimoRighe);
}

void AdattaColonneLista(QTreeWidget *lista, bool conIntestazioni)
{
    adatta(AdattatoreLista(lista), conIntestazioni);
}

void AdattaColonneLista(QTableWidget *lista, bool conIntestazioni)
{
    adatta(AdattatoreLista(lista), conIntestazioni);
}

void FinestraInPrimoPiano(QWidget *finestra, bool inPrimoPiano)
{
    // Staying on top belongs to the top-level window, so a child widget may be passed as well.
    QWidget *w = finestra->window();
    Qt::WindowFlags flag = w->windowFlags();
    flag.setFlag(Qt::WindowStaysOnTopHint, inPrimoPiano);
    if (QWindow *nativa = w->windowHandle()) {
        // Tell the window system only: setWindowFlags() would hide the window
        // (and end a dialog's exec()).
        w->overrideWindowFlags(flag);
        nativa->setFlags(flag);
    } else {
        w->setWindowFlags(flag);
    }
    if (!w->isVisible()) {
        // The attribute is switched on just for this show() and then restored, so that later calls
        // to show() behave as the window was set up.
        const bool senzaAttivare = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        w->setAttribute(Qt::WA_ShowWithoutActivating, senzaAttivare);
    } else if (inPrimoPiano) {
        w->raise();
    }
}

std::shared_ptr<Recordset> CercaAnagrafica(const ContestoLibreria &contesto, int tipo, const QString &tabella,
                                           const OpzioniRicerca &opzioni, QWidget *padre)
{
    // The dialog lives only during this call, so its result is taken before it goes; the shared
    // pointer keeps the records available to the caller.
    frmRicerca ricerca(opzioni, padre);
    ricerca.setClienti_Fornitori(tipo);
    ricerca.setNomeTabella(tabella);
    ricerca.setPercorsoDatabase(contesto.PercorsoDatabase);
    Dialoghi::esegui(ricerca);
    return ricerca.IdRecord();
}

} // namespace ModuloPrincipale
