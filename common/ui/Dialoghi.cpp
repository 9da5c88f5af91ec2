/*
 * Sends dialogs through one replaceable service pointer, falling back to a service that calls
 * exec() while none is installed.
 */
#include "ui/Dialoghi.h"

#include <QDialog>

namespace Dialoghi {
namespace {

class ServizioFinestre final : public Servizio
{
public:
    int esegui(QDialog &dialogo) override { return dialogo.exec(); }
};

Servizio *g_servizio = nullptr;

} // namespace

int esegui(QDialog &dialogo)
{
    static ServizioFinestre produzione;
    return (g_servizio ? g_servizio : &produzione)->esegui(dialogo);
}

Servizio *installa(Servizio *servizio)
{
    // Returning the old pointer lets a caller reinstall it afterwards.
    Servizio *prima = g_servizio;
    g_servizio = servizio;
    return prima;
}

} // namespace Dialoghi
