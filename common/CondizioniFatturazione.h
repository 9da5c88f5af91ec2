#pragma once

#include "Decimale.h"
#include "db/Recordset.h"
#include "db/Valore.h"

#include <QString>
#include <QStringList>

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

inline const QString Tabella = QStringLiteral("tabfatturazione");

// Every column, in the table's order.
const QStringList &colonne();
// The list's spelling of each column named (every column when none is); a
// name that is not one of them raises error 5.
QStringList verificate(const QStringList &colonne);
// "`A`, `B`" of the columns named (every column when none is).
QString elencoColonne(const QStringList &colonne = {});
// The condition on the key, its values those of ChiaveCondizioni::parametri().
QString condizioneChiave();

// Every column of one tariff table's row, by its key.
QString istruzioneRiga();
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
