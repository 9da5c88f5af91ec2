/*
 * Opens the library's three windows through mostraFinestra, giving it a way to create the window
 * and the Uscita signal that marks its end. The collection window is handled in two steps, opening
 * and then Attiva, so that a caller can hand over a note in between.
 */
#include "cIncassi.h"

#include "frmAnnullaRimessa.h"
#include "frmIncassi.h"
#include "frmRimessa.h"

namespace incassi {

cIncassi::cIncassi(QObject *parent) : ClasseLibreria(libreriaIncassi(), AlRilascio::ChiudiFinestre, parent) {}

cIncassi::~cIncassi() = default;

frmIncassi *cIncassi::apriIncassi()
{
    Libreria &l = libreria();
    return mostraFinestra<frmIncassi>([&l] { return new frmIncassi(l); }, &frmIncassi::Uscita);
}

void cIncassi::MostraIncassi()
{
    apriIncassi()->Attiva();
}

void cIncassi::MostraIncassiEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                                const QString &strCliente)
{
    // The note's fields are filled before Attiva, so that they are in place when the window
    // becomes active.
    frmIncassi *f = apriIncassi();
    f->NLdv = strLdv;
    f->DataLdv = strDataLdv;
    f->Filiale = strFiliale;
    f->CodiceCliente = strCliente;
    f->Attiva();
}

QVariant cIncassi::Esegui(const QString &, const QVariant &)
{
    // No action is supported: both arguments are ignored and an invalid QVariant comes back.
    return {};
}

void cIncassi::RimessaContrassegni()
{
    Libreria &l = libreria();
    mostraFinestra<frmRimessa>([&l] { return new frmRimessa(l); }, &frmRimessa::Uscita);
}

void cIncassi::AnnullaRimessaContrassegno()
{
    Libreria &l = libreria();
    mostraFinestra<frmAnnullaRimessa>([&l] { return new frmAnnullaRimessa(l); }, &frmAnnullaRimessa::Uscita);
}

} // namespace incassi
