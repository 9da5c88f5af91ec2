#pragma once

#include <QString>

// The workstation's name as the work tables carry it (the tables themselves:
// TabellaLavoro).
namespace NomiPostazione {

QString NomeComputer();
// Removes - _ . \ / " , ' ; drops one leading digit; keeps 9 characters; upper case.
QString PulisciNomeComputer(const QString &nome);
QString RicavaNomeComputer();
// The workstation's name in its work tables' names, unique per workstation and
// valid as an identifier: the cleaned name when cleaning only changed letter
// case (those tables keep their names); otherwise the name's ASCII letters and
// digits and a short code of the whole name.
QString NomePostazione();
// `suffisso` after NomePostazione() ("PCUFFICIOLDV").
QString NomeTabellaPostazione(const QString &suffisso);
// The name the work table had when it was the cleaned name's: where a
// workstation's waiting rows are found once, the first time its table is
// prepared under the new name.
QString NomeTabellaPostazionePrecedente(const QString &suffisso);

} // namespace NomiPostazione
