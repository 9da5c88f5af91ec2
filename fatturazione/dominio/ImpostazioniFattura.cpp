/*
 * Fills the print settings from a database row and one section of the settings file, checking only
 * the number of copies. The printer and the copies are trimmed, while the two texts are kept as
 * read.
 */
#include "ImpostazioniFattura.h"

#include "Errore.h"
#include "IniSettings.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

namespace fatturazione {

ImpostazioniFattura ImpostazioniFattura::leggi(Connessione &conn, const QString &percorsoIni)
{
    const QString sezione = QStringLiteral("fatturaDifferita");
    ImpostazioniFattura i;
    i.stampante = RigaImpostazioni::leggi(conn, {QStringLiteral("StampanteFatture")}).campo(0).testo().trimmed();
    const QString copie = IniSettings::leggi(percorsoIni, sezione, QStringLiteral("NumeroCopie")).trimmed();
    // A blank entry skips the check and leaves the default of 1.
    if (!copie.isEmpty()) {
        bool numero = false;
        i.copie = copie.toInt(&numero);
        // The flag catches text that is no whole number, such as "2.5"; the range then refuses 0
        // and 40000.
        if (!numero || i.copie < 1 || i.copie > 32767)
            throw Errore(NumeroErrore::DatoNonValido, QStringLiteral("Fatturazione"),
                         QStringLiteral("Il numero di copie della fattura \"%1\" non è valido: indicare in "
                                        "[fatturaDifferita] NumeroCopie un numero intero da 1 in su.")
                             .arg(copie));
    }
    i.intestazioneAltro = IniSettings::leggi(percorsoIni, sezione, QStringLiteral("IntestazioneAltro"));
    i.descrizioneAltro = IniSettings::leggi(percorsoIni, sezione, QStringLiteral("DescrizioneAltro"));
    return i;
}

} // namespace fatturazione
