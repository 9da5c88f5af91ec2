#pragma once

#include <QString>

namespace redizovov {

// The users of the main program and their passwords. Each password is kept as
// an Argon2id hash (libsodium) in a file readable by its owner only; users are
// grouped by the application name set on the store.
class CredentialStore
{
public:
    enum Stato { Illeggibile = 0, NessunUtente = 1, UtentiPresenti = 2 };

    // The file of the users; its folder is made owner-only when a user is added.
    explicit CredentialStore(QString percorso);

    void impostaNomeApplicazione(const QString &nome) { m_applicazione = nome; }
    const QString &percorso() const { return m_percorso; }

    // NessunUtente while the application has no user, UtentiPresenti after;
    // Illeggibile when the file exists but cannot be read or understood.
    int stato() const;

    // False when the name is taken, a value is empty or the file cannot be written.
    bool aggiungiUtente(const QString &utente, const QString &password);

    // True when the pair is valid; the hash comparison runs in constant time
    // and an unknown user costs as much as a wrong password.
    bool verificaUtente(const QString &utente, const QString &password) const;

private:
    QString m_percorso;
    QString m_applicazione;
};

} // namespace redizovov
