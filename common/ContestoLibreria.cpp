/*
 * Computes the connection source and the file paths from the public fields at each call, so
 * nothing derived is stored.
 */
#include "ContestoLibreria.h"

#include <QDir>
#include <QFileInfo>

FonteConnessioni ContestoLibreria::connessioni() const
{
    return FonteConnessioni(PercorsoDatabase);
}

QString ContestoLibreria::cartellaApplicazione() const
{
    return QFileInfo(PercorsoFileIni).absolutePath();
}

QString ContestoLibreria::percorsoListbox() const
{
    return QDir(cartellaApplicazione()).filePath(QStringLiteral("listbox.dat"));
}
