#pragma once

// The CUPS queue "PDF" of the test runs (cups-pdf): where it writes the jobs of
// this user, and the PDFs a test waits for there.

#include "CatturaStampe.h"
#include "ServizioStampa.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace CodaPdf {

inline bool disponibile()
{
    return !ServizioStampa::trovaStampante(QStringLiteral("PDF")).isEmpty();
}

// The folder cups-pdf writes this user's jobs to: its "Out" setting, with
// ${HOME} the user's home from the password database.
inline QString cartella()
{
    QString uscita = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray &riga : conf.readAll().split('\n')) {
            const QString r = QString::fromUtf8(riga).trimmed();
            if (r.startsWith(QStringLiteral("Out ")))
                uscita = r.mid(4).trimmed();
        }
    }
    const passwd *pw = getpwuid(getuid());
    return uscita.replace(QStringLiteral("${HOME}"), pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath());
}

// The first complete PDF, within a minute, whose name has `segno` in it;
// empty when none came.
inline QString attendi(const QString &segno)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        const QFileInfoList file = QDir(cartella()).entryInfoList({u'*' + segno + QStringLiteral("*.pdf")});
        for (const QFileInfo &f : file)
            if (f.size() > 0 && f.lastModified().msecsTo(QDateTime::currentDateTime()) > 300)
                return f.absoluteFilePath();
        QThread::msleep(200);
    }
    return {};
}

// The text of the first complete PDF written since `dal`, within a minute,
// that holds `testo`; empty when none came.
inline QString attendiTesto(const QString &testo, const QDateTime &dal)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        for (const QFileInfo &f : QDir(cartella()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
            if (f.lastModified() < dal)
                break;
            if (f.size() == 0 || f.lastModified().msecsTo(QDateTime::currentDateTime()) <= 300)
                continue;
            const QString contenuto = CatturaStampe::testoPdf(f.absoluteFilePath());
            if (contenuto.contains(testo)) {
                QFile::remove(f.absoluteFilePath());
                return contenuto;
            }
        }
        QThread::msleep(200);
    }
    return {};
}

} // namespace CodaPdf
