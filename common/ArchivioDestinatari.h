#pragma once

#include "TabellaConChiave.h"

// Gateway of the consignees `destinatari`, which the master-data library and
// the shipments library's consignee form write: the code `Codice` is the key
// the database assigns; every other column is written as given.
namespace ArchivioDestinatari {

const TabellaConChiave &tabella();

} // namespace ArchivioDestinatari
