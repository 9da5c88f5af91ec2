#include "ContestoLibreria.h"

#include <QDir>
#include <QFileInfo>

QString ContestoLibreria::cartellaApplicazione() const
{
    return QFileInfo(PercorsoFileIni).absolutePath();
}

QString ContestoLibreria::percorsoListbox() const
{
    return QDir(cartellaApplicazione()).filePath(QStringLiteral("listbox.dat"));
}
