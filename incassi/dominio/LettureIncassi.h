#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace incassi {

// The reads of the collection window and its note search. Every read is
// limited to the notes of the client in the client box.
namespace LettureIncassi {

// The note's columns the collection window shows.
const QStringList &ColonneNota();

// The client's note of reference and reference date; the first when several.
Recordset notaPerRiferimento(Connessione &conn, qint64 cliente, const QString &riferimento, const QDate &data);
// The client's note of branch, number and date (a note handed over by another library).
Recordset notaPerNumero(Connessione &conn, qint64 cliente, const QString &filiale, qint64 numero, const QDate &data);
// The client's note by its full key (a note picked from a list).
Recordset notaPerChiave(Connessione &conn, qint64 cliente, const ChiaveLdv &chiave);

// The client's name; none when no client has the code.
std::optional<QString> ragioneSocialeCliente(Connessione &conn, qint64 codice);

// The client's notes of the branch with their collection state, the latest
// reference date first, those whose reference contains `riferimento` when one
// is given: Nr_Rif, Data_Rif, Destinatario, Contrassegno, Inc_contr,
// Anticipata, Inc_Anticip, Porto_Ass, Inc_PortoAss, Nr_LDV, Data_LDV, then the
// note's key (Filiale_Ldv, Anno_Ldv). A state joins code and sent flag with a
// point ("2.1"), a missing part left out with its point.
Recordset StatoIncassi(Connessione &conn, qint64 cliente, const QString &filiale, const QString &riferimento);

} // namespace LettureIncassi

} // namespace incassi
