/*
 * Derives the paths of the program's files from cartella at each call, so they follow a later
 * change of the folder, and finds the settings program on disk.
 */
#include "Programma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace redizovov {

QString Programma::percorsoFileIni() const
{
    return QDir(cartella).filePath(QStringLiteral("imp"));
}

QString Programma::percorsoCredenziali() const
{
    return QDir(cartella).filePath(QStringLiteral("utenti"));
}

QString Programma::percorsoLogo() const
{
    return QDir(cartella).filePath(QStringLiteral("logo.bmp"));
}

ContestoLibreria Programma::contestoLibreria() const
{
    // Filled by position; connection and user are those set at the moment of the call.
    return {StringaConnessione, percorsoFileIni(), percorsoLogo(), UtenteCorrente};
}

QString cercaProgrammaImpostazione()
{
    const QDir qui(QCoreApplication::applicationDirPath());
    const QString candidati[] = {
        qui.filePath(QStringLiteral("impostazione")),
        qui.filePath(QStringLiteral("../impostazione/impostazione")),
    };
    for (const QString &c : candidati) {
        const QFileInfo f(c);
        // Resolves the ".." of the second candidate and any symbolic link.
        if (f.isFile() && f.isExecutable())
            return f.canonicalFilePath();
    }
    return {};
}

} // namespace redizovov
