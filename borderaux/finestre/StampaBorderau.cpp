/*
 * Gathers the print settings, the file settings and the bordereau's data, builds one document from
 * them and sends it to the preview or the printer. Everything is read afresh per call, so changed
 * settings apply to the next print.
 */
#include "StampaBorderau.h"

#include "DatiStampaBorderau.h"
#include "rptBorderau.h"

#include "ContestoLibreria.h"
#include "ServizioStampa.h"

namespace borderaux {

void StampaBorderau(const ContestoLibreria &contesto, Connessione &conn, const ElencoBorderau &elenco, qint64 id,
                    QWidget *padre)
{
    const ImpostazioniStampaBorderau impostazioni = ImpostazioniStampaBorderau::leggi(conn);
    const FileStampaBorderau file = FileStampaBorderau::leggi(contesto.PercorsoFileIni);
    const DatiStampaBorderau dati = DatiStampaBorderau::leggi(conn, elenco, id);
    rptBorderau rpt(impostazioni, file, contesto.PercorsoLogoIntestazione);
    const Pagine::Documento documento = rpt.report().genera(
        ReportABande::relaziona(dati.testata, dati.note, {QStringLiteral("IdBorderau")}, {QStringLiteral("Borde")}));
    // The preview ignores the number of copies and the configured printer.
    if (impostazioni.anteprima) {
        ServizioStampa::anteprima(documento, padre);
        return;
    }
    // The same finished document is sent once per copy, without reading the data again.
    for (int copia = 0; copia < file.copie; ++copia)
        ServizioStampa::stampa(documento, impostazioni.stampante);
}

} // namespace borderaux
