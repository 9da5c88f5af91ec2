#pragma once

#include "IClasseLibreria.h"

#include <QVariant>

// The bordereau library's public class ("Borderaux.cBordero"). A member that
// opens a window shows the library's single instance of it modeless and
// returns; the window's end reaches the caller through suFine, and releasing
// the object closes nothing. Errors reach the caller as Errore.
class IBordero : public virtual IClasseLibreria
{
public:
    // Opens the bordereau editor on a new bordereau ("Inserimento Borderau"),
    // resuming a list an earlier run left unsaved.
    virtual void MostraBordero() = 0;
    // Opens the bordereau editor on the search of a saved bordereau of a
    // client ("Modifica Borderau"); an editor already open is brought forward.
    virtual void ModificaBordero() = 0;
    // Opens the follow-up of a bordereau's notes ("Conferma Borderau").
    virtual void ConfermaBorderò() = 0;
    // Does nothing and returns an empty value.
    virtual QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) = 0;
};
