#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace impostazione {

// The two stores the program keeps text values in, each value a name under a key:
// - OrigineDati: the unixODBC user data sources (the file ODBCINI names, else
//   ~/.odbc.ini), a key being a section ("Kolvex", "ODBC Data Sources"),
//   written through the odbcinst API and kept readable by its owner only, read
//   line by line as unixODBC reads it;
// - Utente: the current user's program key, QSettings of ZentVurudorivoz /
//   RedizovovZent, a key being a group ("Default").
// Names are matched without regard to case; when a key holds a name twice, the
// later value wins. A key is made by writing a value into it.
namespace Registro {

enum class Radice { OrigineDati, Utente };

using Valori = QList<std::pair<QString, QString>>;

// The key's names and values in the order the store lists them; empty when
// the key is not there.
Valori ElencaValoriRegistro(Radice radice, const QString &chiave);
// The value of `nome`, or `predefinito` when the key or the name is not there.
QString LeggiValoreRegistro(Radice radice, const QString &chiave, const QString &nome,
                            const QString &predefinito = {});
// Writes the value; Errore 1001 when the store cannot be written.
void ScriviValoreRegistro(Radice radice, const QString &chiave, const QString &nome, const QString &valore);

// The file of the user data sources.
QString fileOrigineDati();

} // namespace Registro

} // namespace impostazione
