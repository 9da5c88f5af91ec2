#pragma once

#include <QString>

namespace spedizioni {

// The field messages of the entry window: keys of section [FRMBOLLCARICHIINT]
// of the settings file, read each time a message is due. An index without a
// key, or a key missing from the file, gives empty text.
namespace MessaggiCampo {

QString chiave(int indice);
QString MessaggioCampo(const QString &percorsoFileIni, int indice);

} // namespace MessaggiCampo

} // namespace spedizioni
