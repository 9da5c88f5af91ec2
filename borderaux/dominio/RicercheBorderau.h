#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace borderaux {

// The editor's reads of a client's notes and bordereaux. Note rows carry the
// list's columns Num_LDV, Cliente, Linea_1, Linea_2, Destinatario,
// Data_Emissione, Colli, Peso; every value is bound.
namespace RicercheBorderau {

// A statement for the lookup dialog with its bound values.
struct Selezione {
    QString sql;
    Parametri parametri;
};

// The client's company name; none when there is no such client.
std::optional<QString> ragioneSociale(Connessione &conn, qint64 cliente);

// The carrier's (a supplier's) company name; none when no supplier has the code.
std::optional<QString> nomeVettore(Connessione &conn, qint64 codice);

// The client's free notes (not gone out in a bordereau) of the year with that
// sender's reference (when one is given) or that number, with their
// reference as Rif_Mitt and its date as Data_Riferimento.
Recordset noteLibere(Connessione &conn, qint64 cliente, const QString &riferimento, const QString &numero, int anno);
// The client's free notes with that reference and reference date.
Recordset notePerRiferimento(Connessione &conn, qint64 cliente, const QString &riferimento, const QDate &data);

// The lookup of the client's free notes, latest reference first.
Selezione ricercaNote(qint64 cliente);
// The narrowed lookup: the client's free notes with that reference (when one
// is given) or that number, of any year.
Selezione ricercaNoteRistretta(qint64 cliente, const QString &riferimento, const QString &numero);
// The lookup of the client's bordereaux of the year.
Selezione ricercaBorderaux(qint64 cliente, int anno);
// The client's bordereaux of the year with that number (lookup columns).
Recordset borderaux(Connessione &conn, qint64 cliente, int anno, qint64 numero);

// The highest bordereau number and, apart, the latest date, among the
// bordereaux (not travel sheets) carrying at least one note.
struct UltimoBorderau {
    qint64 numero = 0;
    QDate data;
};
UltimoBorderau ultimoBorderau(Connessione &conn);

} // namespace RicercheBorderau

} // namespace borderaux
