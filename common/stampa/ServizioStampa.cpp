/*
 * Sends a finished document to a printer, a PDF file or a preview window, all three drawing it
 * through Pagine::disegnaDocumento. Each path first encodes the barcodes as a check, then sets the
 * page layout, and only then starts a painter. An installed Intercettatore takes the documents
 * meant for printer and preview before any of this happens; PDF files do not go through it.
 */
#include "ServizioStampa.h"

#include "CodiceBarre.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "Disegno.h"
#include "Errore.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ServizioStampa {

namespace {

// Not owned: whoever installs an object must keep it alive until it is replaced.
Intercettatore *intercettatoreAttivo = nullptr;

const QString Origine = QStringLiteral("Stampa");

// Must run before a painter begins on the printer, since the layout has to be in place for the
// first page. Full page puts the origin at the corner of the sheet, not of the printable area.
void preparaStampante(QPrinter &printer, const Pagine::Documento &documento)
{
    printer.setDocName(documento.titolo);
    printer.setFullPage(true);
    printer.setPageLayout(documento.impaginazione());
}

void disegnaSu(QPrinter &printer, const Pagine::Documento &documento)
{
    QPainter p;
    if (!p.begin(&printer))
        throw Errore(ErroreStampante, Origine,
                     QStringLiteral("Impossibile avviare la stampa su \"%1\".").arg(printer.printerName()));
    Pagine::disegnaDocumento(p, printer, documento);
    // Ended by hand because the painter's destructor would do it without reporting a failure.
    if (!p.end())
        throw Errore(ErroreStampante, Origine,
                     QStringLiteral("La stampa su \"%1\" non è riuscita.").arg(printer.printerName()));
}

// Barcodes are encoded before anything is sent, so that a text Code 39
// cannot carry fails the job cleanly instead of in the middle of a page.
void verifica(const Pagine::Documento &documento)
{
    // The encoded result is thrown away; what counts is the error raised for a text that cannot be
    // encoded.
    for (const Pagine::Pagina &pagina : documento.pagine)
        for (const Pagine::CodiceBarre39 *c : pagina.codiciBarre())
            Pagine::codifica39(c->dati);
}

} // namespace

bool ePredefinita(const QString &nome)
{
    const QString n = nome.trimmed();
    return n.isEmpty() || n.compare(Predefinita, Qt::CaseInsensitive) == 0;
}

QString stampantePredefinita()
{
    return QPrinterInfo::defaultPrinterName();
}

QStringList stampanti()
{
    return QPrinterInfo::availablePrinterNames();
}

// Gives back the name as the system spells it, or an empty string: " ufficio " finds "Ufficio".
QString trovaStampante(const QString &nome)
{
    for (const QString &s : stampanti())
        if (s.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return s;
    return {};
}

// Returns the error instead of throwing it, with a different message when the default printer was
// asked for, as there is then no name to show.
Errore stampanteMancante(const QString &nome)
{
    if (ePredefinita(nome))
        return Errore(ErroreStampante, Origine, QStringLiteral("Non è installata una stampante predefinita."));
    return Errore(ErroreStampante, Origine, QStringLiteral("La stampante \"%1\" non è installata.").arg(nome.trimmed()));
}

QString risolvi(const QString &nome)
{
    // An empty result covers both cases, a named printer not installed and a system without a
    // default one.
    const QString trovata = ePredefinita(nome) ? stampantePredefinita() : trovaStampante(nome);
    if (trovata.isEmpty())
        throw stampanteMancante(nome);
    return trovata;
}

void stampa(const Pagine::Documento &documento, const QString &stampante, int copie)
{
    // Comes before every check, so the interceptor also sees jobs with no pages or no copies, and
    // the printer name as the caller wrote it.
    if (intercettatoreAttivo) {
        intercettatoreAttivo->ricevi(documento, {Destinazione::Stampante, stampante, copie});
        return;
    }
    // Nothing to print is not an error, even when the printer does not exist, because the name is
    // resolved only afterwards.
    if (copie <= 0 || documento.pagine.empty())
        return;
    verifica(documento);
    QPrinter printer(QPrinterInfo::printerInfo(risolvi(stampante)), QPrinter::HighResolution);
    if (!printer.isValid())
        throw Errore(ErroreStampante, Origine,
                     QStringLiteral("La stampante \"%1\" non è disponibile.").arg(stampante));
    preparaStampante(printer, documento);
    printer.setCopyCount(copie);
    disegnaSu(printer, documento);
}

void salvaPdf(const Pagine::Documento &documento, const QString &percorso)
{
    // Checked before the painter begins, so a barcode that cannot be encoded stops the job before
    // any page is drawn.
    verifica(documento);
    QPdfWriter pdf(percorso);
    pdf.setTitle(documento.titolo);
    pdf.setCreator(QStringLiteral("KolvoPc"));
    pdf.setResolution(600);
    pdf.setPageLayout(documento.impaginazione());
    QPainter p;
    if (!p.begin(&pdf))
        throw Errore(ErroreStampante, Origine, QStringLiteral("Impossibile scrivere il file \"%1\".").arg(percorso));
    Pagine::disegnaDocumento(p, pdf, documento);
    p.end();
}

void anteprima(const Pagine::Documento &documento, QWidget *padre)
{
    if (intercettatoreAttivo) {
        intercettatoreAttivo->ricevi(documento, {Destinazione::Anteprima, QString(), 1});
        return;
    }
    // The preview lays out on the default printer when there is one, else on
    // a PDF device, so that it opens on a workstation without printers too.
    verifica(documento);
    QPrinter printer(QPrinter::HighResolution);
    if (stampantePredefinita().isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    preparaStampante(printer, documento);
    QPrintPreviewDialog finestra(&printer, padre);
    finestra.setWindowTitle(documento.titolo);
    // The dialog asks for painting whenever it needs the pages, also when the user prints from it,
    // and each time the whole document is drawn again. The document is captured by reference and
    // must outlive the dialog.
    ConfineErrori::di(&finestra).collega(&finestra, &QPrintPreviewDialog::paintRequested,
                                         [&documento](QPrinter *destinazione) {
                                             QPainter p(destinazione);
                                             Pagine::disegnaDocumento(p, *destinazione, documento);
                                         });
    Dialoghi::esegui(finestra);
}

// Returns the one active before, so that a caller can put it back when done; null restores real
// printing and preview.
Intercettatore *installa(Intercettatore *intercettatore)
{
    return std::exchange(intercettatoreAttivo, intercettatore);
}

} // namespace ServizioStampa
