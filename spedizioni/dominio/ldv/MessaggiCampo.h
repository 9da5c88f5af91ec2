#pragma once

#include <QString>

namespace spedizioni {

// The field messages of the entry window: keys of section [FRMBOLLCARICHIINT]
// of the settings file, read each time a message is due. An index without a
// key, or a key missing from the file, gives empty text.
namespace MessaggiCampo {

// The indexes the window's rules use; 4 and 12 have no caller.
enum Indice : int {
    RifMitt = 1,
    DataRifMitt = 2,
    Destinatario = 3,
    Natura = 5,
    Peso = 6,
    Colli = 7,
    LineaVuota = 8,
    LineaInesistente = 9,
    TariffaZonaAssente = 10,
    Vettore = 11,
};

QString chiave(int indice);
QString MessaggioCampo(const QString &percorsoFileIni, int indice);

} // namespace MessaggiCampo

} // namespace spedizioni
