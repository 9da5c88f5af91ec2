/*
 * Joins a configurable base address and the encoded parts of a place into one URL.
 */
#include "IndirizzoMappa.h"

#include "IniSettings.h"

#include <QStringList>

namespace IndirizzoMappa {

QString base(const QString &percorsoFileIni)
{
    const QString letta =
        IniSettings::leggi(percorsoFileIni, QStringLiteral("Mappa"), QStringLiteral("IndirizzoBase")).trimmed();
    return letta.isEmpty() ? BasePredefinita : letta;
}

QUrl indirizzo(const QString &base, const QStringList &parti)
{
    QByteArray testo = base.toUtf8();
    for (const QString &parte : parti) {
        const QString t = parte.trimmed();
        if (!t.isEmpty())
            testo += QUrl::toPercentEncoding(t) + ",+";
    }
    // The parts are already percent-encoded, so the text is parsed as encoded: "Via Roma" and
    // "Bari" end the address with "Via%20Roma,+Bari,+".
    return QUrl::fromEncoded(testo, QUrl::StrictMode);
}

} // namespace IndirizzoMappa
