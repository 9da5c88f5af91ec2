/*
 * Prices one extra service from the texts of an entry window by filling a cImportoFattura and
 * running it once. Codes go in as typed, the four quantities through NumeroOZero(), and an Errore
 * raised on the way becomes an empty result.
 */
#include "importo/PrezzoServizio.h"

#include "Decimale.h"
#include "Errore.h"
#include "importo/cImportoFattura.h"

QString NumeroOZero(const QString &testo)
{
    const QString t = testo.trimmed();
    // The trimmed copy serves the check only; a valid number goes back as typed.
    return !t.isEmpty() && Decimale::daTestoItaliano(t) ? testo : QStringLiteral("0");
}

std::optional<QString> PrezzoServizio(const ContestoLibreria &contesto, const DatiServizio &dati)
{
    try {
        cImportoFattura importo(contesto);
        importo.setCodiceCliente(dati.cliente);
        importo.setImpSpediz(NumeroOZero(dati.impSpedizione));
        importo.setCodTariffa(dati.codiceTariffa);
        importo.setLinea(dati.linea);
        importo.setPeso(NumeroOZero(dati.peso));
        importo.setVolume(NumeroOZero(dati.volume));
        importo.setCodSpeseVarie(dati.servizio);
        importo.setColli(NumeroOZero(dati.colli));
        importo.GeneraImporto(cImportoFattura::Dati);
        // testo() writes a decimal point and the box wants a comma: 12.5 becomes 12,5.
        return importo.OttieniValore().servizi.testo().replace(u'.', u',');
    } catch (const Errore &) {
        return std::nullopt;
    }
}
