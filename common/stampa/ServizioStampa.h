#pragma once

#include "Documento.h"
#include "Errore.h"

#include <QString>
#include <QStringList>

class Errore;
class QWidget;

// The one way out of the suite to paper: a document goes to a named CUPS
// printer, to a PDF file or to a modal preview. The text "(Predefinita)" (in
// any case) and an empty name both mean the system default printer. The
// default is never changed: a job goes to the printer it names.
namespace ServizioStampa {

inline const QString Predefinita = QStringLiteral("(Predefinita)");

// Error number of every failure to print (the platform's "printer error").
constexpr long ErroreStampante = NumeroErrore::ErroreStampante;

// True for an empty name and for "(Predefinita)" in any case.
bool ePredefinita(const QString &nome);
// Device name of the system default printer; empty when there is none.
QString stampantePredefinita();
QStringList stampanti();
// The installed printer called `nome` (letter case ignored); empty when none.
QString trovaStampante(const QString &nome);
// The printer a job for `nome` goes to: the default for an empty name or
// "(Predefinita)", else the installed printer of that name. Error 482 when
// there is none.
QString risolvi(const QString &nome);
// Error 482 of a job for `nome` when no such printer is installed (for an
// empty name or "(Predefinita)": when there is no default printer).
Errore stampanteMancante(const QString &nome);

// Prints `copie` copies on the printer named (see risolvi). Errors: 482.
void stampa(const Pagine::Documento &documento, const QString &stampante, int copie = 1);
// Writes the document as a PDF file.
void salvaPdf(const Pagine::Documento &documento, const QString &percorso);
// Shows the document in the modal preview window (through the dialog service).
void anteprima(const Pagine::Documento &documento, QWidget *padre = nullptr);

enum class Destinazione { Stampante, Anteprima };

struct Lavoro {
    Destinazione destinazione = Destinazione::Stampante;
    QString stampanteRichiesta;  // the name as the caller gave it
    int copie = 1;
};

// Receives the jobs in place of printers and previews (tests install one).
class Intercettatore
{
public:
    virtual ~Intercettatore() = default;
    virtual void ricevi(const Pagine::Documento &documento, const Lavoro &lavoro) = 0;
};

// Installs an interceptor (not owned) and returns the previous one; nullptr
// sends jobs to the printers again.
Intercettatore *installa(Intercettatore *intercettatore);

} // namespace ServizioStampa
