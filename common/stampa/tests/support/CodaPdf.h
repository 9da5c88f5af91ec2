#pragma once

// The CUPS queue "PDF" that ./test sets up: cups-pdf writes each job as a PDF
// file in the folder of its "Out" setting, ${HOME} being the user's home from
// the password database.

#include "CatturaStampe.h"
#include "ServizioStampa.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

inline QString cartellaCupsPdf()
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
    return uscita.replace(QStringLiteral("${HOME}"), pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath())
        .replace(QStringLiteral("${USER}"), pw ? QString::fromLocal8Bit(pw->pw_name) : QString());
}

// Waits up to `millisecondi` for the job whose title carries `segno` and returns its PDF path (empty: none came).
inline QString attendiPdf(const QString &segno, int millisecondi = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millisecondi) {
        const QFileInfoList file = QDir(cartellaCupsPdf()).entryInfoList({u'*' + segno + QStringLiteral("*.pdf")});
        for (const QFileInfo &f : file)
            if (f.size() > 0 && f.lastModified().msecsTo(QDateTime::currentDateTime()) > 300)
                return f.absoluteFilePath();
        QThread::msleep(200);
    }
    return {};
}

// Waits up to `millisecondi` for a complete PDF written since `dal` whose text
// holds `testo` (a job whose title is not known), removes it and returns its
// text (empty: none came).
inline QString attendiTestoPdf(const QString &testo, const QDateTime &dal, int millisecondi = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millisecondi) {
        for (const QFileInfo &f : QDir(cartellaCupsPdf()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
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

#define RICHIEDE_CODA_PDF()                                                                                    \
    if (ServizioStampa::trovaStampante(QStringLiteral("PDF")).isEmpty())                                      \
    GTEST_SKIP() << "la coda CUPS \"PDF\" non è disponibile (scripts/print-queue start non è riuscito)"
