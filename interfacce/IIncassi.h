#pragma once

#include "IClasseLibreria.h"

#include <QString>
#include <QVariant>

// The collections library's public class ("Incassi.cIncassi"). Each member that
// opens a window shows the library's single instance of it modeless and
// returns; the window's end reaches the caller through suFine. Errors reach
// the caller as Errore.
class IIncassi : public virtual IClasseLibreria
{
public:
    // Opens the collection window as it stands (no note preset when new).
    virtual void MostraIncassi() = 0;
    // Opens it preset with one note: number, date (dd/mm/yyyy), branch and
    // client; the window finds that note itself when it becomes active.
    virtual void MostraIncassiEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                                  const QString &strCliente) = 0;
    // Does nothing and returns an empty value.
    virtual QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) = 0;
    // Opens the remittance window.
    virtual void RimessaContrassegni() = 0;
    // Opens the remittance-cancellation window.
    virtual void AnnullaRimessaContrassegno() = 0;
};
