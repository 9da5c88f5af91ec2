#pragma once

#include "Decimale.h"
#include "TabellaConChiave.h"

#include <QString>

class Connessione;

// The key of one tariff table's terms: party kind ("C" client, "F" supplier or
// carrier), party code, tariff-table code (empty for the standard table).
struct ChiaveCondizioni {
    QString tipo;
    qint64 codice = 0;
    QString tabella;
    Parametri parametri() const { return {tipo, codice, tabella}; }
};

// The invoicing terms `tabfatturazione`, one row per party and tariff table,
// written by the invoicing-terms windows and by the VAT-rate change: the one
// gateway of its writes, its key (FALCOD, FACODI, FACMPE) and its column list.
// Readers that join it (pricing, prints) keep their own statements.
namespace CondizioniFatturazione {

inline const QString StandardDescrizione = QStringLiteral("TARIFFA NORMALE");

// The table: its columns in order, its key.
const TabellaConChiave &tabella();

// The terms of one tariff table; no row when it has none.
Recordset leggi(Connessione &conn, const ChiaveCondizioni &chiave);
// A party's custom tariff tables, for a lookup list: `facmpe`, `fadefa`.
QString istruzionePersonalizzate();
Parametri parametriPersonalizzate(const QString &tipo, qint64 codice);

// Writes a new row: `valori` in the order of `colonne` (the key's columns among them).
void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori);
// Changes the row's columns; returns the rows matched.
qint64 aggiorna(Connessione &conn, const ChiaveCondizioni &chiave, const QStringList &colonne,
                const Parametri &valori);

// The statement telling whether any row has the payment code (FACODP) or the
// tariff type (FATIPF) bound to it: the code tables' delete guards.
QString istruzioneUsoPagamento();
QString istruzioneUsoTipo();

// The VAT rates in use (FAIVA), highest first.
Recordset aliquote(Connessione &conn);
// Sets the new rate on every row with the old one; returns the rows changed.
qint64 sostituisciAliquota(Connessione &conn, Decimale vecchia, Decimale nuova);

} // namespace CondizioniFatturazione
