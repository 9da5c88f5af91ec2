#pragma once

#include <QString>

// The workstation's name as the work tables carry it (the tables themselves:
// TabellaLavoro).
namespace NomiPostazione {

QString NomeComputer();
// Removes - _ . \ / " , ' ; drops one leading digit; keeps 9 characters; upper case.
QString PulisciNomeComputer(const QString &nome);
QString RicavaNomeComputer();
// The workstation's name followed by `suffisso` ("PCUFFICIOLDV").
QString NomeTabellaPostazione(const QString &suffisso);

} // namespace NomiPostazione
