/*
 * Reads and changes single keys of a sectioned text file without holding it in memory between
 * calls. Both operations load the file as a list of lines and find the section header, then the
 * key below it. Writing alters or adds lines in that list and saves the whole of it again.
 */
#include "IniSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

QString nomeSezione(const QString &riga)
{
    const QString t = riga.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool eSezione(const QString &riga) { return riga.trimmed().startsWith(u'[') && riga.trimmed().endsWith(u']'); }

// The key of a key=value line, or empty text for comments and other lines.
QString chiaveRiga(const QString &riga)
{
    // Comments are excluded first, since "; a=b" also holds an equals sign. A line starting with
    // "=" has no key either.
    const QString t = riga.trimmed();
    if (t.startsWith(u';') || t.startsWith(u'#'))
        return {};
    const qsizetype uguale = t.indexOf(u'=');
    return uguale > 0 ? t.left(uguale).trimmed() : QString();
}

QStringList leggiRighe(const QString &percorso, QString *fineRiga = nullptr)
{
    QFile f(percorso);
    // On failure `fineRiga` is left untouched, so scrivi() keeps its "\r\n" default for a new
    // file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString testo = QString::fromUtf8(f.readAll());
    if (fineRiga)
        *fineRiga = testo.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList righe = testo.split(u'\n');
    for (QString &r : righe)
        if (r.endsWith(u'\r'))
            r.chop(1);
    // Text ending in a newline splits into one extra empty piece. It is dropped because scrivi()
    // adds the final line end itself; kept, it would add a blank line at each save.
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

} // namespace

QString IniSettings::leggi(const QString &percorso, const QString &sezione, const QString &chiave)
{
    bool dentro = false;
    for (const QString &riga : leggiRighe(percorso)) {
        if (eSezione(riga)) {
            dentro = nomeSezione(riga).compare(sezione, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Without the test for an empty key, asking for an empty `chiave` would match blank lines
        // and comments. The first match wins.
        if (dentro && chiaveRiga(riga).compare(chiave, Qt::CaseInsensitive) == 0 && !chiaveRiga(riga).isEmpty())
            return riga.mid(riga.indexOf(u'=') + 1).trimmed();
    }
    return {};
}

bool IniSettings::scrivi(const QString &percorso, const QString &sezione, const QString &chiave,
                         const QString &valore)
{
    QString fineRiga = QStringLiteral("\r\n");
    const bool esisteva = QFile::exists(percorso);
    QStringList righe = leggiRighe(percorso, &fineRiga);
    const QString nuova = chiave + u'=' + valore;

    qsizetype inizio = -1;  // line of the section header
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (eSezione(righe[i]) && nomeSezione(righe[i]).compare(sezione, Qt::CaseInsensitive) == 0) {
            inizio = i;
            break;
        }
    }
    if (inizio < 0) {
        righe << (u'[' + sezione + u']') << nuova;
    } else {
        qsizetype fine = inizio + 1;
        bool fatto = false;
        for (; fine < righe.size() && !eSezione(righe[fine]); ++fine) {
            if (chiaveRiga(righe[fine]).compare(chiave, Qt::CaseInsensitive) == 0 && !chiaveRiga(righe[fine]).isEmpty()) {
                righe[fine] = nuova;
                fatto = true;
                break;
            }
        }
        // A new key goes after the section's last non-blank line: in "[A]", "x=1", "", "[B]" the
        // search stops at index 3, steps back to 2 and inserts there, keeping the blank line
        // before [B].
        if (!fatto) {
            qsizetype dopo = fine;
            while (dopo > inizio + 1 && righe[dopo - 1].trimmed().isEmpty())
                --dopo;
            righe.insert(dopo, nuova);
        }
    }

    // QSaveFile writes to a temporary file and replaces the real one only at commit(), so a failed
    // save leaves the old settings in place. Permissions are set before that step.
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((righe.join(fineRiga) + fineRiga).toUtf8());
    if (!esisteva)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.commit();
}
