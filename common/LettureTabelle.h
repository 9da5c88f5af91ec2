#pragma once

#include "Decimale.h"
#include "db/Connessione.h"

#include <QList>
#include <QString>
#include <optional>

// Single values every library looks up in the company's tables.
namespace LettureTabelle {

// FAIVA of the invoicing terms of kind ("C" clients), party and tariff code.
// No matching row raises error 3021.
qint64 AliquotaIvaTariffa(Connessione &conn, const QString &tipo, const QString &codice, const QString &tariffa);
// The last travel-sheet number of the settings row.
QString UltimoFoglioViaggio(const QString &stringaConnessione);
// The zone's kilometres; 0 for a zone that does not exist.
Decimale KmZona(Connessione &conn, const QString &codiceZona);
// The client's name (clien.RagioneSociale); none when no client has the code.
std::optional<QString> RagioneSocialeCliente(Connessione &conn, qint64 codice);

// The freight terms (porto) in idPorto order: the code and its text "1 - FRANCO".
struct Porto {
    int id = 0;
    QString testo;
};
QList<Porto> Porti(Connessione &conn);

// A locality of local00f with its region's description.
struct Localita {
    QString provincia;  // loprov
    QString regione;    // loregi
    bool capoluogo = false;
    QString cap;        // empty when null
    QString descrizioneRegione;
    Decimale chilometri;  // lokilo, 0 when null
    // Client and carrier line: the province, followed by "P" outside the capital.
    QString linea() const { return capoluogo ? provincia : provincia + u'P'; }
};
// The locality whose lonome equals `nome`; none when it is missing or its
// region is missing from regioni.
std::optional<Localita> LocalitaDaNome(Connessione &conn, const QString &nome);

} // namespace LettureTabelle
