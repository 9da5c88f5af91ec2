#pragma once

#include "db/Connessione.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace impostazione {

// One company of the register: what page 1 registers, what pages 2 and 3 keep.
struct Ditta {
    QString codice;
    QString ragioneSociale;
    QString localita;
    QString provincia;
    QString partitaIva;
    std::array<QString, 4> intestazioni;
    QString logoFoglioViaggio;
    QString logoFattura;
    bool stampaLogoFattura = true;
    int numeroCopieFattura = 1;
    QString campoLiberoFattura;
    QString descrizioneCampoLibero;
};

// Gateway of the companies register `ditte` in the database KolvexDitta: one
// row per company, its database named "Kolvex" + code. Every statement names
// its columns; operations join the caller's transaction.
namespace ArchivioDitte {

QString nomeDatabase();
// The columns in the table's order: the company lookup hands a row over by position.
const QStringList &colonne();
// The statement of the company lookup: every company, every column, in that order.
QString sqlElenco();

bool esiste(Connessione &conn, const QString &codice);
std::optional<Ditta> leggi(Connessione &conn, const QString &codice);
// A row handed over by the lookup, by position.
Ditta daRiga(const QStringList &riga);
// A new company: code, name, place, province, VAT number and headings; the rest
// as the table gives it.
void inserisci(Connessione &conn, const Ditta &ditta);
// Headings, logos (an empty path keeps the stored one) and invoice options of
// the company; false when no row has its code.
bool aggiornaIntestazioni(Connessione &conn, const Ditta &ditta);

} // namespace ArchivioDitte

} // namespace impostazione
