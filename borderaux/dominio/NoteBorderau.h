#pragma once

#include "ElencoBorderau.h"

#include "db/Valore.h"

#include <QString>
#include <utility>
#include <vector>

class Connessione;

namespace borderaux {

// The notes of a bordereau as the statements on them want them.
namespace NoteBorderau {

// "(LENRLV = ? AND LEANLV = ?) OR …" on the notes (under `alias` when given),
// its values appended to `p`.
QString condizione(const std::vector<NotaBorderau> &note, Parametri &p, const QString &alias = {});
// Number and year of each.
std::vector<std::pair<qint64, int>> coppie(const std::vector<NotaBorderau> &note);
// Locks the notes until the transaction ends and requires each to be still
// free (not gone out in a bordereau, not gone): NotaPartita otherwise.
void bloccaLibere(Connessione &conn, const std::vector<NotaBorderau> &note);

// A note gone out meanwhile, found under the lock.
struct NotaPartita {};

} // namespace NoteBorderau

} // namespace borderaux
