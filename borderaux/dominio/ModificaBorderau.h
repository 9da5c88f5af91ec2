#pragma once

#include "ElencoBorderau.h"
#include "SalvataggioBorderau.h"
#include "TestataDialogo.h"

#include "db/Recordset.h"

#include <QDate>
#include <optional>
#include <vector>

class Connessione;

namespace borderaux {

// A saved bordereau shown in the editor: its row id, number and date.
struct BorderauMostrato {
    qint64 id = 0;
    qint64 numero = 0;
    QDate data;
};

// Showing, changing and deleting a saved bordereau, and taking one note out of
// it. Every operation runs on the caller's connection and joins the
// transaction open there (one of its own otherwise).
namespace ModificaBorderau {

// The notes of the bordereau with that number and date (not a travel sheet),
// with their client, by year and number: idborderau, Num_LDV, Cliente,
// Linea_1, Linea_2, Destinatario, Data_emissione, Colli, Peso.
Recordset noteDelBorderau(Connessione &conn, qint64 numero, const QDate &data);

// The stored header as the header dialog shows it (the cost in the
// workstation's format, "0" for none); all empty when the row is gone.
ValoriTestata valoriTestata(Connessione &conn, qint64 id);
// The stored carrier and cost of the bordereau with that number and date.
std::optional<TestataBorderau> testataPerNumero(Connessione &conn, qint64 numero, const QDate &data);

// Writes the header, links the notes added since it was shown (marked with
// its number, the carrier and the work date) and writes the fees of every
// note of the list again.
void salvaModifiche(Connessione &conn, const BorderauMostrato &b, const TestataBorderau &testata,
                    const std::vector<NotaBorderau> &aggiunte, const std::vector<NotaBorderau> &elenco,
                    const QDate &dataLavoro);

// Deletes the bordereau: its notes freed, the held goods they come from
// reopened, the header and its links removed. False when it is gone.
bool elimina(Connessione &conn, qint64 numero, const QDate &data);

// Takes the note out of the bordereau: its link to it removed, the note
// freed, the fees of the notes left written again from the stored header.
void rimuoviNota(Connessione &conn, const BorderauMostrato &b, const NotaBorderau &nota,
                 const std::vector<NotaBorderau> &restanti);

} // namespace ModificaBorderau

} // namespace borderaux
