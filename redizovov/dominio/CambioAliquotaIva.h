#pragma once

#include "Decimale.h"

#include <QString>
#include <QStringList>
#include <optional>

class Connessione;

namespace redizovov {

// Replacing one VAT rate by another on every invoicing-terms row
// (tabfatturazione.FAIVA), clients and suppliers alike.
namespace CambioAliquotaIva {

// A rate as the clerk typed it, read in the Italian format ("22", "22,5");
// nothing when it is not a number.
std::optional<Decimale> numero(const QString &digitato);

// True when the rate fits the column: from 0 to 100, at most two decimals.
bool aliquotaAmmessa(Decimale aliquota);

// The rates in use, highest first, each written as the program shows a
// number (22 → "22", 22.5 → "22,5").
QStringList aliquoteInUso(Connessione &conn);

// The typed old rate is looked for as text among the rates in use: "20" matches
// a rate of 20, "20,0" and "020" do not.
bool inUso(const QStringList &aliquote, const QString &vecchiaDigitata);

// Sets the new rate on every row with the old one, in one transaction; returns
// the rows that had the old rate.
qint64 sostituisci(Connessione &conn, Decimale vecchia, Decimale nuova);

} // namespace CambioAliquotaIva

} // namespace redizovov
