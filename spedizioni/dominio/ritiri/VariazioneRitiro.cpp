/*
 * Writes the changed boxes of a stored pickup back to its archive row. The texts are first
 * converted into a list of columns and values, then applied in a single update by key, so a text
 * that cannot be converted throws before anything is written. Salva works on the caller's
 * connection and does not commit; SalvaVariazioneRitiro adds the connection, the transaction and
 * the commit around it.
 */
#include "ritiri/VariazioneRitiro.h"

#include "Errore.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"

namespace spedizioni {

namespace VariazioneRitiro {

namespace {

using ValoriDigitati::intero;
using ValoriDigitati::numero;

// A change rounds every number to the cent.
Valore importo(const QString &campo, const QString &testo, bool vuotoZero = true)
{
    // The last argument is the number of decimals kept, so 12.344 is stored as 12.34.
    return numero(campo, testo, vuotoZero, 2);
}

// Turns a text that yields no date into an error naming its box, so the column is never written
// without a date.
Valore dataRichiesta(const QString &campo, const QString &testo)
{
    const auto d = ValoriDigitati::data(campo, testo);
    if (!d)
        throw Errore(NumeroErrore::TipoNonCorrispondente, Origine,
                     QStringLiteral("Il campo \"%1\" deve contenere una data.").arg(campo));
    return *d;
}

} // namespace

// Conversions run from top to bottom and the first one that throws decides the message: with both
// Vettore and Peso unreadable, the user hears of Vettore. Neither the key's columns nor the client
// code are in the list, so a change cannot move the pickup to another number or client. An emptied
// text box still goes in the list and overwrites the stored text.
RigaLdv colonne(const NuovoRitiro &s)
{
    RigaLdv r;
    r.aggiungi(QStringLiteral("LEDEST"), s.destinatario);
    r.aggiungi(QStringLiteral("LEINDD"), s.indDestinatario);
    r.aggiungi(QStringLiteral("LECAPD"), s.capDestinatario);
    r.aggiungi(QStringLiteral("LELOCD"), s.localitaDest);
    r.aggiungi(QStringLiteral("LEPROD"), s.provDest);
    r.aggiungi(QStringLiteral("LEDFIS"), s.pivaDest);
    r.aggiungi(QStringLiteral("LECDVE"), intero(QStringLiteral("Vettore"), s.vettore, true));
    r.aggiungi(QStringLiteral("LEREGI"), s.lineaReg);
    r.aggiungi(QStringLiteral("LELIN1"), s.lineaCli);
    r.aggiungi(QStringLiteral("LELIN2"), s.lineaVett);
    r.aggiungi(QStringLiteral("LENATU"), s.naturaMerce);
    r.aggiungi(QStringLiteral("LERIFE"), s.rifMitt);
    r.aggiungi(QStringLiteral("LERIFD"), dataRichiesta(QStringLiteral("Data Rif.mittente"), s.dataRifMitt));
    r.aggiungi(QStringLiteral("LEPORT"), s.porto);
    // Colli and, below, Peso pass false where the other numbers let an empty box count as zero.
    r.aggiungi(QStringLiteral("LECOLL"), intero(QStringLiteral("Colli"), s.colli, false));
    r.aggiungi(QStringLiteral("LEPESO"), importo(QStringLiteral("Peso in Kg"), s.pesoKg, false));
    r.aggiungi(QStringLiteral("LEVOLU"), importo(QStringLiteral("Volume"), s.volume));
    r.aggiungi(QStringLiteral("LEPALL"), intero(QStringLiteral("Pallett"), s.pallett, true));
    r.aggiungi(QStringLiteral("LECAAP"), intero(QStringLiteral("Capi Appesi"), s.capiApp, true));
    r.aggiungi(QStringLiteral("LECADI"), intero(QStringLiteral("Capi distesi"), s.capiDist, true));
    r.aggiungi(QStringLiteral("LECMPE"), s.codTar);
    r.aggiungi(QStringLiteral("LEPAIA"), intero(QStringLiteral("Paia"), s.paia, true));
    // The arrival date only when the box holds one: otherwise the stored one stays.
    if (const QDate arrivo = ValoriDigitati::dataCompleta(s.dataArrivoSede); arrivo.isValid())
        r.aggiungi(QStringLiteral("LEDTAR"), arrivo);
    r.aggiungi(QStringLiteral("LEDESO"), s.mittente);
    r.aggiungi(QStringLiteral("LEINDO"), s.indMitt);
    r.aggiungi(QStringLiteral("LECAPO"), s.capMitt);
    r.aggiungi(QStringLiteral("LELOCO"), s.locMitt);
    r.aggiungi(QStringLiteral("LEPROC"), s.provMitt);
    r.aggiungi(QStringLiteral("LEFISC"), s.pivaMitt);
    r.aggiungi(QStringLiteral("LEIMSP"), importo(QStringLiteral("Costo"), s.costo));
    r.aggiungi(QStringLiteral("LENOTE"), s.note);
    // The service's code with its amount: a new service is stored whole.
    r.aggiungi(QStringLiteral("LECDS1"), s.ser1);
    r.aggiungi(QStringLiteral("LEIMS1"), importo(QStringLiteral("Importo servizio aggiuntivo"), s.valServ1));
    r.aggiungi(QStringLiteral("LEVAME"), importo(QStringLiteral("Valore Merce"), s.valMerce));
    return r;
}

void Salva(Connessione &conn, const ChiaveLdv &chiave, const NuovoRitiro &schermo)
{
    // Converted before the update is issued, so an error in a box leaves the row as it was.
    const RigaLdv r = colonne(schermo);
    // A count of zero is taken to mean that the pickup has left the archive, and it throws so that
    // the user learns the change was not stored. The message carries the key: for number 15 of
    // 2024 it names both, then the branch.
    if (ArchivioLdv().aggiorna(conn, chiave, r.colonne(), r.valori()) == 0)
        throw Errore(NumeroErrore::DatoMancante, Origine,
                     QStringLiteral("Il ritiro numero %1 dell'anno %2 (filiale %3) non è più in archivio: "
                                    "la variazione non è stata registrata.")
                         .arg(chiave.numero)
                         .arg(chiave.anno)
                         .arg(chiave.filiale));
}

void SalvaVariazioneRitiro(const ContestoLibreria &contesto, const ChiaveLdv &chiave, const NuovoRitiro &schermo)
{
    Connessione conn = contesto.connessioni().apri();
    // When Salva throws, the commit below is not reached and the transaction ends without it.
    Transazione t(conn);
    Salva(conn, chiave, schermo);
    t.conferma();
}

} // namespace VariazioneRitiro

} // namespace spedizioni
