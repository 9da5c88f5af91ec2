#pragma once

#include "ContestoLibreria.h"
#include "Decimale.h"
#include "IModuliStampa.h"
#include "db/Connessione.h"

#include <QString>
#include <memory>

// Shared database procedures and small services every library carries.
namespace ModuloPrincipale {

// --- workstation names (the work tables themselves: TabellaLavoro) --------------
QString NomeComputer();
// Removes - _ . \ / " , ' ; drops one leading digit; keeps 9 characters; upper case.
QString PulisciNomeComputer(const QString &nome);
QString RicavaNomeComputer();
// The workstation's name in its work tables' names, unique per workstation and
// valid as an identifier: the cleaned name when cleaning only changed letter
// case (those tables keep their names); otherwise the name's ASCII letters and
// digits and a short code of the whole name.
QString NomePostazione();
// Suffix after NomePostazione().
QString NomeTabellaPostazione(const QString &suffisso);
// The name the work table had when it was the cleaned name's: where a
// workstation's waiting rows are found once, the first time its table is
// prepared under the new name.
QString NomeTabellaPostazionePrecedente(const QString &suffisso);
// The template with its first "?" replaced; error 5 when it has none.
QString SostituisciSegnaposto(const QString &modello, const QString &valore);
// A table or database name checked (letters, digits, _ and $, at most 64) and
// quoted with backticks; anything else raises error 5.
QString IdentificatoreSql(const QString &nome);

// --- lookups -----------------------------------------------------------------
// FAIVA of the invoicing terms of kind ("C" clients), party and tariff code.
// No matching row raises error 3021.
qint64 AliquotaIvaTariffa(Connessione &conn, const QString &tipo, const QString &codice, const QString &tariffa);
QString UltimoFoglioViaggio(const QString &stringaConnessione);
Decimale KmZona(Connessione &conn, const QString &codiceZona);

// --- text and numbers ----------------------------------------------------------
// Formats the number as "0.00" in the Italian format, stores that back and
// returns it with a point (2,5 → "2.50"). Error 13 when it is no number.
QString NumeroAmericano(QString &numero);
QString ZeriASinistra(const QString &testo);
QString ApiciSQL(const QString &testo);
QString ConvertiBooleano(const QString &valore, bool versoDatabase);

// --- report object -------------------------------------------------------------
// The company heading of the documents: [Bord] CaptionLbl1 to CaptionLbl4 of
// the settings file (a missing key, an empty line).
IntestazioneDitta LeggiIntestazioneDitta(const QString &percorsoFileIni);
// "Tarvix" + [DLLStampe] IdentificativoDll (kinds 1 and 2) + ".cModuliStampa";
// null when no class answers to it.
QString IdentificativoModuliStampa(int tipo, const QString &percorsoFileIni);
std::unique_ptr<IModuliStampa> CreaModuliStampa(int tipo, const QString &percorsoFileIni);
// The report object a library prints through: the class named as above, else
// "Tarvix000.cModuliStampa"; error 429 from `origine` naming the first when
// neither answers.
std::unique_ptr<IModuliStampa> ModuliStampa(int tipo, const QString &percorsoFileIni, const QString &origine);

} // namespace ModuloPrincipale
