/*
 * Loads the print settings of the consignment note from one database row into a plain struct. A
 * single query fetches the row, then its columns are converted one after the other: some take a
 * default when NULL, while those read through the local helper end the load with an error that
 * carries the column's name. Nothing is cached, so each call queries again.
 */
#include "ImpostazioniStampaLdv.h"

#include "Errore.h"
#include "db/Connessione.h"

namespace spedizioni {

namespace {

const Valore &obbligatorio(const Recordset &r, const char *colonna)
{
    const Valore &v = r.campo(QString::fromLatin1(colonna));
    if (v.nullo())
        throw Errore(NumeroErrore::UsoNonValidoDiNull, QStringLiteral("Impostazioni di stampa"),
                     QStringLiteral("Uso non valido di Null: la colonna %1 delle impostazioni è vuota.")
                         .arg(QString::fromLatin1(colonna)));
    return v;
}

} // namespace

ImpostazioniStampaLdv ImpostazioniStampaLdv::leggi(Connessione &conn)
{
    // The lowest idTabella wins, so the row chosen stays the same when the table holds several.
    const Recordset r = conn.interroga(QStringLiteral(
        "SELECT CarattereStampaLDV, StampanteLdv, DimensioneCarattereLdv, sceglimoduloldv, StileCarattereLDV, "
        "AnteprimaStampaLDV, DirezioneStampaLDV, AltezzaModuloLDV, LarghezzaModuloLDV, StampanteSegnacolli "
        "FROM ekolvexfzn_tabge00f ORDER BY idTabella LIMIT 1"));
    ImpostazioniStampaLdv i;
    const Valore &carattere = r.campo(QStringLiteral("CarattereStampaLDV"));
    i.carattere = carattere.nullo() ? QStringLiteral("Courier New") : carattere.testo();
    i.stampante = r.campo(QStringLiteral("StampanteLdv")).testo();
    const Valore &dimensione = r.campo(QStringLiteral("DimensioneCarattereLdv"));
    i.dimensioneCarattere = dimensione.nullo() ? 10 : int(dimensione.intero());
    // From here to the form's width a NULL ends the reading at the first such column: with
    // StileCarattereLDV and AltezzaModuloLDV both NULL, the error names StileCarattereLDV.
    i.prefincato = obbligatorio(r, "sceglimoduloldv").booleano();
    // Stored -1 for bold by the settings window; any value but 0 reads as bold.
    i.stileCarattere = obbligatorio(r, "StileCarattereLDV").intero() != 0 ? 1 : 0;
    i.anteprima = obbligatorio(r, "AnteprimaStampaLDV").booleano();
    i.direzione = int(obbligatorio(r, "DirezioneStampaLDV").intero());
    i.altezzaModulo = obbligatorio(r, "AltezzaModuloLDV").decimale().comeDouble();
    i.larghezzaModulo = obbligatorio(r, "LarghezzaModuloLDV").decimale().comeDouble();
    i.stampanteSegnacolli = r.campo(QStringLiteral("StampanteSegnacolli")).testo();
    return i;
}

} // namespace spedizioni
