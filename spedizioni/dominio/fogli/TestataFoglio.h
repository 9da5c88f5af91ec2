#pragma once

#include "Decimale.h"
#include "db/Recordset.h"
#include "fogli/SalvataggioFoglio.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace spedizioni {

// The header dialog's writes into the workstation's work tables of a sheet
// being built: the header row under a provisional number (the sheet counter
// plus one, not taken), the carriers in positions 1 to n, the movements'
// positions. No transaction: every row is there at once for the save.
namespace TestataFoglio {

// What the clerk typed; an empty optional leaves the column as the insert left it.
struct Testata {
    QDate data;
    QString targaMotrice;
    QString targaRimorchio;
    QString autista;
    std::optional<Decimale> costo;
    std::optional<qint64> corrispondente;
    std::optional<QDate> dataImbarco;
    std::optional<QDate> dataSbarco;
    QString luogoImbarco;
    QString luogoSbarco;
    QString cassaMobile;
};

// Makes or empties the header and carriers tables and writes the header row;
// returns the provisional number. DDL: outside any transaction.
qint64 prepara(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle);

// A carrier row in the next position, without carrier or line yet; returns its position.
int aggiungiVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, qint64 numero);
void impostaVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione, qint64 vettore);
void impostaLinea(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione, const QString &linea);
// Deletes the carrier in `posizione`; those after it move up one, so the
// positions stay 1 to n.
void eliminaVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione);
// The carriers in order: SequenzaVettore, Vettore, RagioneSociale (of `forni`), Linea.
Recordset vettori(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle);

// The movements' positions 1 to n, in the order they were stored (their provisional numbers).
void numeraMovimenti(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle);

// Writes the header; false, nothing written, when no carrier holds position 1.
bool salva(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, qint64 numero, const Testata &testata);

} // namespace TestataFoglio

} // namespace spedizioni
