#pragma once

// A generated note archive for the note search's plan test and its benchmark:
// the notes of three years, ten users and a thousand and one clients, one of
// them big.

#include "db/Connessione.h"

#include <QDate>
#include <QString>

namespace spedizioni {

namespace archivio_note {

constexpr int Utenti = 10;          // UTENTE0 … UTENTE9
constexpr int ClientiPiccoli = 1000;  // codes 2 … 1001
constexpr qint64 ClienteGrande = 1;  // every tenth note
constexpr int Giorni = 1096;
inline const QDate PrimoGiorno(2024, 1, 1);

inline QString utente(int i)
{
    return QStringLiteral("UTENTE%1").arg(i);
}

// The day of note `n` of an archive of `totale`.
inline QDate giornoDellaNota(qint64 n, qint64 totale)
{
    return PrimoGiorno.addDays((n - 1) * Giorni / totale);
}

// A day with notes of user 0 for the big client (note `totale` - 10 000) and,
// five notes on, for small client 7, in an archive of a multiple of 10 000.
inline QDate giornoConNote(qint64 totale)
{
    return giornoDellaNota(totale - 10000, totale);
}

// Adds notes `primo` … `primo + quante - 1` of an archive of `totale`: note n is
// dated so that the archive spans Giorni days from PrimoGiorno, in number
// order; it belongs to the big client when n is a multiple of 10, else to
// small client 2 + n mod 1000; user (n div 1000) mod 10 entered it, so that
// each user holds a tenth of each client's notes. Branch 01, or 02 for one note in
// seven. The server makes the rows (its sequence tables, seq_1_to_N): one
// statement.
inline void genera(Connessione &conn, qint64 primo, qint64 quante, qint64 totale)
{
    conn.esegui(QStringLiteral(
                    "INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, LEDTCO, LERICO, "
                    "LELIN1) "
                    "SELECT IF(n % 7 = 3, '02', '01'), n, YEAR(d), IF(n % 10 = 0, %1, 2 + n % %2), d, "
                    "CONCAT('UTENTE', (n DIV 1000) % %3), CONCAT('DESTINATARIO ', n), d + INTERVAL 2 DAY, '', 'Z1' "
                    "FROM (SELECT seq AS n, DATE(?) + INTERVAL ((seq - 1) * %4 DIV ?) DAY AS d "
                    "FROM seq_%5_to_%6) AS s")
                    .arg(ClienteGrande)
                    .arg(ClientiPiccoli)
                    .arg(Utenti)
                    .arg(Giorni)
                    .arg(primo)
                    .arg(primo + quante - 1),
                {PrimoGiorno, totale});
}

} // namespace archivio_note

} // namespace spedizioni
