/*
 * Reads the three connection timeouts from the settings file or from a connection string, and
 * writes them into a connection string. One table ties each struct field to its settings key and
 * its driver option; both readers and the writer loop over it, so a new timeout needs a field and
 * an entry there.
 */
#include "db/TempiAttesa.h"

#include "IniSettings.h"
#include "StringaConnessione.h"

#include <array>

namespace {

struct Voce {
    int TempiAttesa::*campo;
    const char16_t *chiaveIni;
    const char16_t *opzione;  // of the MariaDB ODBC driver
};

constexpr std::array<Voce, 3> voci = {{
    {&TempiAttesa::connessione, u"TimeoutConnessione", u"CONN_TIMEOUT"},
    {&TempiAttesa::lettura, u"TimeoutLettura", u"READ_TIMEOUT"},
    {&TempiAttesa::scrittura, u"TimeoutScrittura", u"WRITE_TIMEOUT"},
}};

// Leaves the field as it is unless the text is a whole number above 0: " 12 " gives 12, while "",
// "0", "-3" and "5s" keep the default.
void leggi(int &campo, const QString &testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    if (ok && n > 0)
        campo = n;
}

} // namespace

TempiAttesa TempiAttesa::daImpostazioni(const QString &percorsoFileIni)
{
    TempiAttesa t;
    for (const Voce &v : voci)
        leggi(t.*v.campo, IniSettings::leggi(percorsoFileIni, QStringLiteral("DataBase"), QString::fromUtf16(v.chiaveIni)));
    return t;
}

TempiAttesa TempiAttesa::daStringa(const QString &stringaConnessione)
{
    TempiAttesa t;
    const auto scritte = StringaConnessione::voci(stringaConnessione);
    for (const Voce &v : voci) {
        // An option written twice takes its last usable value: 10 followed by "x" stays 10.
        for (const StringaConnessione::Voce &s : scritte) {
            if (s.chiave == QString::fromUtf16(v.opzione))
                leggi(t.*v.campo, s.valore);
        }
    }
    return t;
}

// Other options keep their text and order; the three timeouts go at the end, once each, whatever
// the string held before.
QString TempiAttesa::applica(const QString &stringaConnessione) const
{
    QStringList parti;
    for (const StringaConnessione::Voce &s : StringaConnessione::voci(stringaConnessione)) {
        bool nostra = false;
        for (const Voce &v : voci)
            nostra = nostra || s.chiave == QString::fromUtf16(v.opzione);
        if (!nostra)
            parti << s.testo;
    }
    for (const Voce &v : voci)
        parti << QStringLiteral("%1=%2").arg(QString::fromUtf16(v.opzione)).arg(this->*v.campo);
    return parti.join(u';');
}
