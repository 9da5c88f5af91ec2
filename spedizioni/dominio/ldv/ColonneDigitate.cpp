/*
 * Converts the texts typed in the entry window into column values and appends them to a RigaLdv.
 * The three aggiungi functions each cover one group of columns and share the small converters
 * above them, which decide on rounding, empty boxes and sign. A conversion error leaves the
 * function at once, with the columns before it already in the row, so a row must not be used after
 * an exception.
 */
#include "ldv/ColonneDigitate.h"

#include "ldv/NuovaLdv.h"
#include "ldv/RigaLdv.h"
#include "Errore.h"
#include "ValoriDigitati.h"

namespace spedizioni {

namespace ColonneDigitate {

using ValoriDigitati::intero;
using ValoriDigitati::numero;

namespace {

// Weight, volume, freight and cash on delivery are never negative.
Decimale nonNegativo(const QString &campo, Decimale valore)
{
    // Tests the value after conversion, so the sign is judged on the rounded number. Zero passes.
    if (valore.negativo())
        throw Errore(NumeroErrore::TipoNonCorrispondente, ValoriDigitati::OrigineAssegnaCampi,
                     QStringLiteral("Il campo \"%1\" non può essere negativo.").arg(campo));
    return valore;
}

// Weight and volume keep the three decimals their columns hold.
Valore misura(const QString &campo, const QString &testo, bool vuotoZero)
{
    return nonNegativo(campo, numero(campo, testo, vuotoZero, 3));
}

Valore importoPositivo(const QString &campo, const QString &testo)
{
    // Differs from importo() only in refusing a negative result: an empty box still gives 0.
    return nonNegativo(campo, numero(campo, testo, true, 2));
}

} // namespace

Valore importo(const QString &campo, const QString &testo)
{
    // A negative amount is let through here, unlike in importoPositivo(); the extra service and
    // the goods' value rely on this converter.
    return numero(campo, testo, true, 2);
}

Decimale costoPortoAssegnato(const QString &testo)
{
    const QString campo = QStringLiteral("Costo");
    // The text is trimmed first, so a box holding only spaces is refused like an empty one. The
    // test is on the text and not on the amount, so a typed "0" is not stopped here.
    if (ValoriDigitati::testo(campo, testo).trimmed().isEmpty())
        throw Errore(NumeroErrore::TipoNonCorrispondente, ValoriDigitati::OrigineAssegnaCampi,
                     QStringLiteral("Il campo \"Costo\" deve contenere l'importo del nolo: il porto assegnato "
                                    "lo fattura al destinatario."));
    return nonNegativo(campo, numero(campo, testo, false, 2));
}

Valore dataONulla(const QString &campo, const QString &testo)
{
    const auto d = ValoriDigitati::data(campo, testo);
    // A default Valore stands for NULL, so a missing date reaches the column as NULL and not as
    // some placeholder day.
    return d ? Valore(*d) : Valore();
}

void aggiungiSpedizione(RigaLdv &r, const NuovaLdv &n)
{
    r.aggiungi(QStringLiteral("LEDEST"), n.destinatario);
    r.aggiungi(QStringLiteral("LEINDD"), n.indDestinatario);
    r.aggiungi(QStringLiteral("LECAPD"), n.capDestinatario);
    r.aggiungi(QStringLiteral("LELOCD"), n.localitaDest);
    r.aggiungi(QStringLiteral("LEPROD"), n.provDest);
    r.aggiungi(QStringLiteral("LEDFIS"), n.pivaDest);
    r.aggiungi(QStringLiteral("LECDVE"), intero(QStringLiteral("Vettore"), n.vettore, true));
    r.aggiungi(QStringLiteral("LEREGI"), n.lineaReg);
    r.aggiungi(QStringLiteral("LELIN1"), n.lineaCli);
    r.aggiungi(QStringLiteral("LELIN2"), n.lineaVett);
    r.aggiungi(QStringLiteral("LENATU"), n.naturaMerce);
    r.aggiungi(QStringLiteral("LERIFE"), n.rifMitt);
    r.aggiungi(QStringLiteral("LERIFD"), dataONulla(QStringLiteral("Data Rif.mittente"), n.dataRifMitt));
    r.aggiungi(QStringLiteral("LEPORT"), n.porto);
    // The last argument tells whether an empty box counts as zero. It is false for the parcels
    // here and the weight below, and true for the volume, pallets and other quantities, which may
    // be left blank.
    r.aggiungi(QStringLiteral("LECOLL"), intero(QStringLiteral("Colli"), n.colli, false));
    r.aggiungi(QStringLiteral("LEPESO"), misura(QStringLiteral("Peso in Kg"), n.pesoKg, false));
    r.aggiungi(QStringLiteral("LEVOLU"), misura(QStringLiteral("Volume"), n.volume, true));
    r.aggiungi(QStringLiteral("LEPALL"), intero(QStringLiteral("Pallett"), n.pallett, true));
    r.aggiungi(QStringLiteral("LECAAP"), intero(QStringLiteral("Capi Appesi"), n.capiApp, true));
    r.aggiungi(QStringLiteral("LECADI"), intero(QStringLiteral("Capi distesi"), n.capiDist, true));
    r.aggiungi(QStringLiteral("LECNSS"), importoPositivo(QStringLiteral("Contrassegno"), n.contrassegno));
    r.aggiungi(QStringLiteral("LECMPE"), n.codTar);
    r.aggiungi(QStringLiteral("LEPAIA"), intero(QStringLiteral("Paia"), n.paia, true));
}

void aggiungiMittente(RigaLdv &r, const NuovaLdv &n, bool portoAssegnato)
{
    r.aggiungi(QStringLiteral("LEDESO"), n.mittente);
    r.aggiungi(QStringLiteral("LEINDO"), n.indMitt);
    r.aggiungi(QStringLiteral("LECAPO"), n.capMitt);
    r.aggiungi(QStringLiteral("LELOCO"), n.locMitt);
    r.aggiungi(QStringLiteral("LEPROC"), n.provMitt);
    r.aggiungi(QStringLiteral("LEFISC"), n.pivaMitt);
    // The freight terms decide what an empty "Costo" means: with portoAssegnato it raises an
    // error, otherwise it is stored as 0. A negative cost is refused in both cases.
    r.aggiungi(QStringLiteral("LEIMSP"),
               portoAssegnato ? Valore(costoPortoAssegnato(n.costo)) : importoPositivo(QStringLiteral("Costo"), n.costo));
    r.aggiungi(QStringLiteral("LENOTE"), n.note);
}

void aggiungiValori(RigaLdv &r, const NuovaLdv &n)
{
    r.aggiungi(QStringLiteral("LEIMS1"), importo(QStringLiteral("Importo servizio aggiuntivo"), n.valServ1));
    r.aggiungi(QStringLiteral("LEVAME"), importo(QStringLiteral("Valore Merce"), n.valMerce));
}

} // namespace ColonneDigitate

} // namespace spedizioni
