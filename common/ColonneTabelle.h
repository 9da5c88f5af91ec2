#pragma once

#include <QString>
#include <QStringList>

// The whole column list, in the table's order, of the tables some read takes
// whole (a lookup that shows every column, a search whose chosen row the caller
// reads, a print that may lay out any field): statements name the columns, never
// "*". The consignment-note archive's list is ArchivioLdv's. A test holds every
// list to the schema.
namespace ColonneTabelle {

// The tables listed, in lower case.
QStringList tabelle();
// The columns of `tabella` (any case); error 5 naming it when it is not listed.
const QStringList &di(const QString &tabella);
// "a.X, a.Y, …" (or "X, Y, …" without `alias`), each name quoted for the server.
QString elenco(const QString &tabella, const QString &alias = {});

} // namespace ColonneTabelle
