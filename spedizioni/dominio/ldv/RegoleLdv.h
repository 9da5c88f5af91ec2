#pragma once

#include "Decimale.h"
#include "Errore.h"
#include "ValoriDigitati.h"

#include <QDate>
#include <QString>

class Connessione;

namespace spedizioni {

// The rules every new consignment note (and pickup) is stored under.
namespace RegoleLdv {

using ValoriDigitati::OrigineAssegnaCampi;

// idPorto of freight collected from the consignee.
constexpr int PortoAssegnato = 2;

// Error 514: the note's number or date is out of sequence.
Errore ErroreDataLdvNonValida();

// The date rule is applied by the server while it numbers the note (function
// RegistraLdv): a note numbered n and dated d may be stored unless a note
// numbered n - 1 of the same year (any branch) bears a later date.

// Parcel labels of a note: the pallets when they come to at least one, else the
// packages; both taken to the nearest whole number, halves to even.
qint64 QuantiSegnacolli(const QString &pallett, const QString &colli);

struct Segnacolli {
    qint64 primo = 0;
    qint64 ultimo = 0;  // also the new last label number issued
};
Segnacolli NumeriSegnacollo(qint64 ultimoEmesso, qint64 quanti);

// Amounts of an immediate invoice for freight collected from the consignee:
// VAT on the taxable amount to the cent, halves to even; total = taxable + VAT.
struct ImportiPortoAssegnato {
    Decimale imponibile;  // LETOIM
    Decimale iva;         // LETOIV
    qint64 aliquota = 0;  // lealiq
    Decimale totale;      // leimpa
};
ImportiPortoAssegnato CalcolaPortoAssegnato(Decimale imponibile, qint64 aliquota);

// The client's VAT rate for the note's tariff code; a client without invoicing
// terms for that code gets a message saying so.
qint64 AliquotaIvaCliente(Connessione &conn, const QString &codiceCliente, const QString &codiceTariffa);

} // namespace RegoleLdv

} // namespace spedizioni
