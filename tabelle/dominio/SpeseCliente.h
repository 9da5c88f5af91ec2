#pragma once

#include "db/Valore.h"

#include <QString>
#include <QStringList>
#include <optional>

class Connessione;

namespace tabelle {

// The rules of the extra-charges windows: the kinds of a charge and the
// client whose own charges are edited.
namespace SpeseCliente {

// "Consegna", "Percentuale", "Quintale": the kinds in the order of their options.
const QStringList &tipi();
// The option of a kind, its blanks trimmed at both ends; none for any other text.
std::optional<int> opzione(const QString &tipoSpesa);

struct Cliente {
    qint64 codice = 0;
    QString RagioneSociale, Indirizzo, Localita, Provincia;
};
// The client of that code, or of that row identifier (what the party search
// returns); none when there is no such client.
std::optional<Cliente> daCodice(Connessione &conn, qint64 codice);
std::optional<Cliente> daId(Connessione &conn, qint64 idclien);

// The general charge of that code (every column of its gateway); none when there is none.
struct Spesa {
    QString Codice, Descrizione, TipoSpesa;
    Valore importo;
};
std::optional<Spesa> generale(Connessione &conn, const QString &codice);

} // namespace SpeseCliente

} // namespace tabelle
