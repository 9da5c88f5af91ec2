/*
 * Turns a field value into display text, testing for NULL before the typed reads.
 */
#include "ui/TestoCampo.h"

QString TestoCampo(const Valore &v)
{
    if (v.nullo())
        return {};
    if (v.eData())
        return v.data().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.eDataOra()) {
        const QDateTime d = v.dataOra();
        // A time of exactly midnight is dropped, while 14:30 is shown as 14:30:00 after the date.
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (v.eDecimale())
        return v.decimale().testoItaliano(-1, false);
    return v.testo();
}
