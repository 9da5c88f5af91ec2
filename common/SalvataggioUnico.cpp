#include "SalvataggioUnico.h"

#include "Errore.h"
#include "Sistema.h"
#include "StringaConnessione.h"
#include "db/ErroreDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUuid>
#include <chrono>
#include <cstdio>
#include <thread>

SalvataggioUnico::SalvataggioUnico(FonteConnessioni fonte, QString tipo, QString fileSospeso)
    : m_conn(std::move(fonte)), m_tipo(std::move(tipo)), m_file(std::move(fileSospeso))
{
    if (m_file.isEmpty())
        return;
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const QString gettone = o.value(u"gettone").toString();
    if (!gettone.isEmpty())
        m_sospeso = Sospeso{gettone, QByteArray::fromBase64(o.value(u"impronta").toString().toLatin1())};
}

QString SalvataggioUnico::fileSospeso(const FonteConnessioni &fonte, const QString &tipo)
{
    const QString postazione = Sistema::nomeComputer();
    const QString database = StringaConnessione::analizza(fonte.stringa()).database;
    // Readable where the names allow it, and unique whatever they hold.
    QString leggibile = QStringLiteral("%1-%2-%3").arg(tipo, postazione, database);
    for (QChar &c : leggibile)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            c = u'_';
    const QByteArray codice = QCryptographicHash::hash((postazione + u'\n' + database).toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(8);
    return QDir(Sistema::cartellaDati())
        .filePath(QStringLiteral("salvataggi/%1-%2.json").arg(leggibile, QString::fromLatin1(codice)));
}

void SalvataggioUnico::sospendi(const Sospeso &sospeso)
{
    m_sospeso = sospeso;
    if (m_file.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    const QJsonObject o{{QStringLiteral("gettone"), sospeso.gettone},
                        {QStringLiteral("impronta"), QString::fromLatin1(sospeso.impronta.toBase64())}};
    // Written whole beside it (under a name of its own: another save of the
    // workstation may be writing too) and renamed over it, so that a process
    // killed meanwhile leaves the old file or the new one. Not forced to the
    // disk: it has to outlive the program, and every save writes it.
    const QString provvisorio = m_file + u'.' + sospeso.gettone;
    QFile f(provvisorio);
    // Owner-only: it names what this workstation was saving.
    const bool scritto = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         f.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) >= 0 && f.flush();
    f.close();
    if (!scritto || std::rename(QFile::encodeName(provvisorio).constData(), QFile::encodeName(m_file).constData()) != 0)
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Salvataggio"),
                     QStringLiteral("Impossibile scrivere il file %1 (%2): il salvataggio non è stato inviato.")
                         .arg(QDir::toNativeSeparators(m_file), f.errorString()));
}

void SalvataggioUnico::chiarisci()
{
    if (!m_sospeso)
        return;
    const QString gettone = m_sospeso->gettone;
    m_sospeso.reset();
    if (m_file.isEmpty())
        return;
    // Another save of the workstation may have written its own since.
    QFile f(m_file);
    if (f.open(QIODevice::ReadOnly) &&
        QJsonDocument::fromJson(f.readAll()).object().value(u"gettone").toString() == gettone) {
        f.close();
        QFile::remove(m_file);
    }
}

std::optional<std::optional<QString>> SalvataggioUnico::risolviSospeso()
{
    if (!m_sospeso)
        return std::nullopt;
    const QString gettone = m_sospeso->gettone;
    std::optional<QString> documento;
    m_conn.esegui([&](Connessione &conn) { documento = cercaGettone(conn, m_tipo, gettone); });
    chiarisci();
    return documento;
}

QString SalvataggioUnico::nuovoGettone()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> SalvataggioUnico::cercaGettone(Connessione &conn, const QString &tipo, const QString &gettone)
{
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT Documento FROM salvataggi WHERE Tipo = ? AND Gettone = ? LOCK IN SHARE MODE"),
        {tipo, gettone});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(QStringLiteral("Documento")).testo();
}

bool SalvataggioUnico::gettoneDuplicato(const ErroreDatabase &e, const QString &gettone)
{
    return e.chiaveDuplicata() && e.descrizione().contains(gettone);
}

void SalvataggioUnico::salvaConGettone(const QByteArray &impronta,
                                       const std::function<void(Connessione &, const QString &)> &opera,
                                       const Ritrovato &ritrovato, const Precedente &precedente)
{
    if (m_conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Salvataggio"),
                     QStringLiteral("Un salvataggio si ripete solo dove apre la sua transazione: una transazione è "
                                    "già aperta sulla sua connessione."));
    // An earlier save of another content: its outcome first, then a token of our own.
    if (m_sospeso && m_sospeso->impronta != impronta) {
        const QString vecchio = m_sospeso->gettone;
        m_conn.esegui([&](Connessione &conn) {
            const std::optional<QString> documento = cercaGettone(conn, m_tipo, vecchio);
            if (precedente)
                precedente(conn, documento);
        });
        chiarisci();
    }
    const QString gettone = m_sospeso ? m_sospeso->gettone : nuovoGettone();
    // The token stays pending from the moment the save may reach the server
    // until its outcome is known: stored (by this try or an earlier one) or
    // refused.
    const auto trovato = [&](Connessione &conn) {
        const std::optional<QString> documento = cercaGettone(conn, m_tipo, gettone);
        if (documento) {
            ritrovato(conn, *documento);
            chiarisci();
        }
        return documento.has_value();
    };
    m_conn.esegui([&](Connessione &conn) {
        if (m_sospeso && trovato(conn))
            return;
        sospendi({gettone, impronta});
        try {
            opera(conn, gettone);
        } catch (const ErroreDatabase &e) {
            // The lost reply may have been the commit's: the token tells, once connected again.
            if (e.serverNonRisponde())
                throw;
            // A copy sent before on a connection then lost went on and stored the save.
            if (gettoneDuplicato(e, gettone) && trovato(conn))
                return;
            chiarisci();
            throw;
        } catch (...) {
            chiarisci();
            throw;
        }
        chiarisci();
    });
}

void SalvataggioUnico::salva(const std::function<QString(Connessione &)> &opera, const Ritrovato &ritrovato)
{
    salvaConGettone(
        {},
        [&](Connessione &conn, const QString &gettone) {
            for (int tentativo = 1;; ++tentativo) {
                try {
                    Transazione transazione(conn);
                    conn.esegui(QStringLiteral("INSERT INTO salvataggi (Tipo, Gettone) VALUES (?, ?)"),
                                {m_tipo, gettone});
                    const QString documento = opera(conn);
                    conn.esegui(QStringLiteral("UPDATE salvataggi SET Documento = ? WHERE Tipo = ? AND Gettone = ?"),
                                {documento, m_tipo, gettone});
                    transazione.conferma();
                    return;
                } catch (const ErroreDatabase &e) {
                    if (!(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= regole().tentativiBlocco)
                        throw;
                    // A short random pause so that the contenders do not meet again at once.
                    std::this_thread::sleep_for(
                        std::chrono::milliseconds(QRandomGenerator::global()->bounded(10, 50) * tentativo));
                }
            }
        },
        ritrovato, {});
}
