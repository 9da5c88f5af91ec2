/*
 * Loads, composes and stores the details needed to reach the database server. Reading tries the
 * data source in the registry first and turns to the settings file only when that has no values at
 * all; the two are not merged. The record then yields a connection string for whichever database
 * the caller names, or is written back as the data source that the next reading finds first.
 */
#include "DatiDSN.h"

#include "IniSettings.h"
#include "Registro.h"
#include "StringaConnessione.h"

#include <QStringList>

namespace impostazione {

namespace {
// Taken from a default StringaConnessione, so the data source names the same driver as the strings
// composed below.
const QString Driver = StringaConnessione().driver;
}

bool DatiDSN::LeggiDatiDSN()
{
    nome = nomeOrigine();
    const Registro::Valori valori = Registro::ElencaValoriRegistro(Registro::Radice::OrigineDati, nomeOrigine());
    for (const auto &[chiave, valore] : valori) {
        // Value names are compared in lower case, so "Server" and "SERVER" both match; a field
        // without a value keeps what it had.
        const QString n = chiave.toLower();
        if (n == u"database")
            database = valore;
        else if (n == u"pwd")
            password = valore;
        else if (n == u"port")
            porta = valore.toInt() > 0 ? valore.toInt() : 3306;
        else if (n == u"server")
            server = valore;
        else if (n == u"uid")
            utente = valore;
        else if (n == u"dsn" && !valore.isEmpty())
            nome = valore;
    }
    return !valori.isEmpty();
}

DatiDSN DatiDSN::leggi(const QString &percorsoFileIni)
{
    DatiDSN d;
    if (d.LeggiDatiDSN())
        return d;
    const QString stringa = IniSettings::leggi(percorsoFileIni, QStringLiteral("DataBase"), QStringLiteral("Stringa"));
    if (stringa.trimmed().isEmpty())
        return d;
    const StringaConnessione s = StringaConnessione::analizza(stringa);
    d.server = s.server;
    // A port that is missing or not positive becomes 3306, and an empty user below leaves root in
    // place.
    d.porta = s.porta > 0 ? s.porta : 3306;
    if (!s.utente.isEmpty())
        d.utente = s.utente;
    d.password = s.password;
    d.database = s.database;
    return d;
}

QString DatiDSN::stringaConnessione(const QString &nomeDatabase) const
{
    StringaConnessione s;
    s.server = server;
    s.porta = porta;
    s.database = nomeDatabase;
    s.utente = utente;
    s.password = password;
    // Matters only with an empty password: then "Root" loses both UID and PWD, while "mario" keeps
    // UID and loses PWD.
    const bool senzaUtente = utente.compare(QLatin1String("root"), Qt::CaseInsensitive) == 0;
    QStringList parti;
    for (const StringaConnessione::Voce &v : StringaConnessione::voci(s.componi())) {
        if (password.isEmpty() && (v.chiave == u"PWD" || (v.chiave == u"UID" && senzaUtente)))
            continue;
        parti.append(v.testo);
    }
    return parti.join(u';');
}

void DatiDSN::ScriviOrigineDati() const
{
    using Registro::Radice;
    // The key is the fixed name, not `nome`, which a DSN value may have changed when the record
    // was read.
    const QString origine = nomeOrigine();
    const std::pair<const char *, QString> valori[] = {
        {"Driver", Driver},
        {"DESCRIPTION", QStringLiteral("Database della ditta")},
        {"SERVER", server},
        {"PORT", QString::number(porta)},
        {"DATABASE", database},
        {"UID", utente},
        {"PWD", password},
        {"OPTION", QStringLiteral("3")},
    };
    for (const auto &[chiave, valore] : valori)
        Registro::ScriviValoreRegistro(Radice::OrigineDati, origine, QString::fromLatin1(chiave), valore);
    Registro::ScriviValoreRegistro(Radice::OrigineDati, QStringLiteral("ODBC Data Sources"), origine, Driver);
}

} // namespace impostazione
