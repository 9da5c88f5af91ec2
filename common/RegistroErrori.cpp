#include "RegistroErrori.h"

#include "Errore.h"
#include "Sistema.h"
#include "db/ErroreDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>

namespace {

std::mutex guardia;
QString cartellaImposta;

constexpr qint64 DimensioneMassima = 1024 * 1024;
constexpr auto SoloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A full log becomes kolvopc.log.1 (the one before is dropped) and a new one starts.
void ruota(const QString &percorso)
{
    if (QFileInfo(percorso).size() < DimensioneMassima)
        return;
    const QString precedente = percorso + QStringLiteral(".1");
    QFile::remove(precedente);
    QFile::rename(percorso, precedente);
}

} // namespace

QString RegistroErrori::percorso()
{
    QString cartella;
    {
        std::lock_guard l(guardia);
        cartella = cartellaImposta;
    }
    if (cartella.isEmpty())
        cartella = Sistema::cartellaDati();
    return QDir(cartella).filePath(QStringLiteral("kolvopc.log"));
}

void RegistroErrori::impostaCartella(const QString &cartella)
{
    std::lock_guard l(guardia);
    cartellaImposta = cartella;
}

QString RegistroErrori::diagnostica(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const ErroreDatabase *>(&e))
        return db->diagnostica();
    if (const auto *err = dynamic_cast<const Errore *>(&e))
        return QStringLiteral("%1: errore %2 %3").arg(err->origine()).arg(err->numero()).arg(err->descrizione());
    return QStringLiteral("errore imprevisto: ") + QString::fromUtf8(e.what());
}

void RegistroErrori::scrivi(const QString &dove, const std::exception &e)
{
    scrivi(dove, diagnostica(e));
}

void RegistroErrori::scrivi(const QString &dove, const QString &testo)
{
    QString riga = QStringLiteral("%1 [%2] %3 -- %4")
                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                       .arg(QCoreApplication::applicationPid())
                       .arg(dove, senzaSegreti(testo));
    // One entry, one line.
    riga.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    riga += u'\n';

    const QString file = percorso();
    std::lock_guard l(guardia);
    QDir().mkpath(QFileInfo(file).absolutePath());
    ruota(file);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append, SoloProprietario)) {
        qWarning("Registro degli errori non scrivibile (%s): %s", qPrintable(file), qPrintable(riga));
        return;
    }
    // A file made by someone else's umask is closed to others too.
    if (f.permissions() != SoloProprietario)
        f.setPermissions(SoloProprietario);
    f.write(riga.toUtf8());
}

QString RegistroErrori::senzaSegreti(QString testo)
{
    // A quoted SQL text, its quote escaped by a backslash or doubled.
    static const QString testoSql = QStringLiteral("('(?:[^'\\\\]|\\\\.|'')*'?|\"(?:[^\"\\\\]|\\\\.|\"\")*\"?)");
    constexpr auto Maiuscole = QRegularExpression::CaseInsensitiveOption;
    // PASSWORD('…') anywhere: SET PASSWORD … = PASSWORD('…'), USING PASSWORD('…').
    static const QRegularExpression funzione(QStringLiteral("(\\b(?:OLD_)?PASSWORD\\s*\\(\\s*)") + testoSql, Maiuscole);
    static const QRegularExpression identificato(
        QStringLiteral("(\\bIDENTIFIED\\s+(?:BY(?:\\s+PASSWORD)?|(?:WITH|VIA)\\s+\\S+\\s+(?:BY|AS|USING))\\s+)") + testoSql,
        Maiuscole);
    static const QRegularExpression impostata(QStringLiteral("(\\bSET\\s+PASSWORD\\b[^=;]*=\\s*)") + testoSql, Maiuscole);
    // A key of a connection string or an option: its value up to the next ';',
    // or braced, where "}}" is a '}' of the value.
    static const QRegularExpression chiave(QStringLiteral("(\\b(?:PWD|PASSWORD)\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}?|[^;]*)"),
                                           Maiuscole);
    // The client's -pPASSWORD on a command line.
    static const QRegularExpression opzione(QStringLiteral("((?:^|\\s)-p)(?=\\S)(\"[^\"]*\"?|'[^']*'?|\\S+)"));
    testo.replace(funzione, QStringLiteral("\\1'****'"));
    testo.replace(identificato, QStringLiteral("\\1'****'"));
    testo.replace(impostata, QStringLiteral("\\1'****'"));
    testo.replace(chiave, QStringLiteral("\\1****"));
    testo.replace(opzione, QStringLiteral("\\1****"));
    return testo;
}
