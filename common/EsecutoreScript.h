#pragma once

#include "StringaConnessione.h"

#include <QString>

// Runs a creation script through the mysql client, with the placeholder
// #NOMEDATABASE replaced by a validated database name. The client is started
// with an argument list; the password reaches it only through an option file
// readable by its owner, in a private temporary folder.
namespace EsecutoreScript {

// The script's text with #NOMEDATABASE replaced; Errore when it cannot be read.
QString leggi(const QString &percorsoScript, const QString &nomeDatabase = {});

// Raises Errore ScriptNonRiuscito with the client's first error line when the
// script fails, and when the client does not end.
void esegui(const StringaConnessione &server, const QString &percorsoScript, const QString &nomeDatabase = {});
void eseguiTesto(const StringaConnessione &server, const QString &script);

} // namespace EsecutoreScript
