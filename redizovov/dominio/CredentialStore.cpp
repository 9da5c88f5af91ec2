#include "CredentialStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <optional>
#include <sodium.h>
#include <sys/stat.h>

namespace redizovov {

namespace {

bool inizializzaSodium()
{
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

// The whole file: one object per application, user name → hash. A missing
// file is an empty store; a file that cannot be read or understood is nothing.
std::optional<QJsonObject> leggiFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.exists())
        return QJsonObject();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError errore{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &errore);
    if (errore.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

bool scriviFile(const QString &percorso, const QJsonObject &contenuto)
{
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The temporary file becomes the store: owner only before anything is written.
    if (::fchmod(f.handle(), S_IRUSR | S_IWUSR) != 0) {
        f.cancelWriting();
        return false;
    }
    f.write(QJsonDocument(contenuto).toJson(QJsonDocument::Indented));
    return f.commit();
}

QByteArray hash(const QString &password)
{
    const QByteArray chiaro = password.toUtf8();
    char risultato[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(risultato, chiaro.constData(), chiaro.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(risultato);
}

bool verifica(const QByteArray &hashSalvato, const QString &password)
{
    const QByteArray chiaro = password.toUtf8();
    return crypto_pwhash_str_verify(hashSalvato.constData(), chiaro.constData(), chiaro.size()) == 0;
}

// Verified against when the user does not exist, so that the answer takes the
// same time either way.
const QByteArray &hashFittizio()
{
    static const QByteArray h = hash(QStringLiteral("utente inesistente"));
    return h;
}

} // namespace

CredentialStore::CredentialStore(QString percorso) : m_percorso(std::move(percorso)) {}

int CredentialStore::stato() const
{
    const auto tutto = leggiFile(m_percorso);
    if (!tutto)
        return Illeggibile;
    return tutto->value(m_applicazione).toObject().isEmpty() ? NessunUtente : UtentiPresenti;
}

bool CredentialStore::aggiungiUtente(const QString &utente, const QString &password)
{
    if (utente.isEmpty() || password.isEmpty() || !inizializzaSodium())
        return false;
    const QString cartella = QFileInfo(m_percorso).absolutePath();
    if (!QDir().mkpath(cartella))
        return false;
    ::chmod(QFile::encodeName(cartella).constData(), S_IRWXU);

    // Two workstations' programs may add users at once: read, add and write under a lock.
    QLockFile blocco(m_percorso + QStringLiteral(".lock"));
    if (!blocco.tryLock(10'000))
        return false;
    const auto letto = leggiFile(m_percorso);
    if (!letto)
        return false;  // never overwrite a store that cannot be read
    QJsonObject tutto = *letto;
    QJsonObject utenti = tutto.value(m_applicazione).toObject();
    if (utenti.contains(utente))
        return false;
    const QByteArray h = hash(password);
    if (h.isEmpty())
        return false;
    utenti.insert(utente, QString::fromLatin1(h));
    tutto.insert(m_applicazione, utenti);
    return scriviFile(m_percorso, tutto);
}

bool CredentialStore::verificaUtente(const QString &utente, const QString &password) const
{
    if (!inizializzaSodium())
        return false;
    const QJsonValue salvato =
        leggiFile(m_percorso).value_or(QJsonObject()).value(m_applicazione).toObject().value(utente);
    if (!salvato.isString()) {
        verifica(hashFittizio(), password);
        return false;
    }
    return verifica(salvato.toString().toLatin1(), password);
}

} // namespace redizovov
