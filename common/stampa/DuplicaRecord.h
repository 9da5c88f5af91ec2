#pragma once

#include "db/Recordset.h"

// The copies of a report's rows: each row of the source `copie` times in a
// row (first row N times, then the second N times, ...), so that a report
// over the result prints every document N times with its copies together.
// With 0 copies or fewer the result has the source's fields and no row.
Recordset DuplicaRecord(const Recordset &sorgente, int copie);
