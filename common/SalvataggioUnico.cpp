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
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <thread>

namespace {

// The text of a file that keeps no save.
const QByteArray Chiarito = QByteArrayLiteral("{}");

// Each token has one byte of the file, far past its text, that every object
// holding the token keeps a shared lock on from writing it to clearing it. The
// lock belongs to the open file (not the process, not the thread) and goes
// when it is closed, also by a process that ends.
struct flock bytDelGettone(const QString &gettone, short tipo)
{
    const QByteArray h = QCryptographicHash::hash(gettone.toUtf8(), QCryptographicHash::Sha256);
    quint64 n = 0;
    for (int i = 0; i < 5; ++i)
        n = (n << 8) | quint8(h[i]);
    struct flock l = {};
    l.l_type = tipo;
    l.l_whence = SEEK_SET;
    l.l_start = off_t((quint64(1) << 20) + n);
    l.l_len = 1;
    return l;
}

// Takes the shared lock of that token on the open file.
bool tieni(QFile &f, const QString &gettone)
{
    struct flock l = bytDelGettone(gettone, F_RDLCK);
    return ::fcntl(f.handle(), F_OFD_SETLK, &l) == 0;
}

// True when an object, of this program or another, holds that token now.
bool tenuto(QFile &f, const QString &gettone)
{
    struct flock l = bytDelGettone(gettone, F_WRLCK);
    return ::fcntl(f.handle(), F_OFD_GETLK, &l) != 0 || l.l_type != F_UNLCK;
}

} // namespace

QByteArray SalvataggioUnico::testoSospeso(const Sospeso &sospeso)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("gettone"), sospeso.gettone},
                                     {QStringLiteral("impronta"), QString::fromLatin1(sospeso.impronta.toBase64())}})
        .toJson(QJsonDocument::Compact);
}

std::optional<SalvataggioUnico::Sospeso> SalvataggioUnico::letto(QFile &f)
{
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const QString gettone = o.value(u"gettone").toString();
    if (gettone.isEmpty())
        return std::nullopt;
    return Sospeso{gettone, QByteArray::fromBase64(o.value(u"impronta").toString().toLatin1())};
}

SalvataggioUnico::SalvataggioUnico(FonteConnessioni fonte, QString tipo, QString fileSospeso)
    : m_conn(std::move(fonte)), m_tipo(std::move(tipo)), m_file(std::move(fileSospeso))
{
    if (m_file.isEmpty())
        return;
    // Only a token nobody holds: a save still running in another object of the
    // workstation keeps its own, even of the same content. Read again once the
    // lock is seen free: its owner clears the file before it lets the lock go.
    auto f = std::make_unique<QFile>(m_file);
    if (!f->open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    const std::optional<Sospeso> sospeso = letto(*f);
    if (!sospeso || tenuto(*f, sospeso->gettone) || !tieni(*f, sospeso->gettone) || !f->seek(0))
        return;
    const std::optional<Sospeso> ancora = letto(*f);
    if (!ancora || ancora->gettone != sospeso->gettone)
        return;
    m_sospeso = ancora;
    m_aperto = std::move(f);
}

SalvataggioUnico::~SalvataggioUnico()
{
    if (m_file.isEmpty() || m_sospeso)
        return;
    // Nothing of ours is pending: the file goes, unless another save of the
    // workstation keeps its own in it.
    QFile f(m_file);
    if (f.open(QIODevice::ReadOnly) && !letto(f)) {
        f.close();
        QFile::remove(m_file);
    }
}

bool SalvataggioUnico::inSospeso(const QString &fileSospeso)
{
    QFile f(fileSospeso);
    return f.open(QIODevice::ReadOnly) && letto(f).has_value();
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
    QByteArray testo = testoSospeso(sospeso);
    // Written in place and kept from one save to the next (cleared, not
    // removed): the folder changes only when the file comes and goes, which
    // the saves of one machine would wait on each other for. A process killed
    // while writing leaves a text that names no token, and nothing was sent
    // yet; the same token written again (a save tried again) rewrites the same
    // bytes, never emptying the file first. Another save of the workstation may
    // write over it meanwhile. Created owner-only: it names what this
    // workstation was saving. Not forced to the disk: it has to outlive the
    // program, and every save writes it.
    // It stays open until the outcome is known, to be cleared through the same handle.
    // A handle kept from before (a save tried again) keeps its lock until the new one has it.
    const std::unique_ptr<QFile> prima = std::move(m_aperto);
    m_aperto = std::make_unique<QFile>(m_file);
    QFile &f = *m_aperto;
    constexpr QFileDevice::Permissions soloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    bool aperto = f.open(QIODevice::ReadWrite, soloProprietario);
    if (!aperto && QDir().mkpath(QFileInfo(m_file).absolutePath()))
        aperto = f.open(QIODevice::ReadWrite, soloProprietario);
    // Padded with blanks to what the file holds, so that it is never cut short
    // (a longer text only makes the file grow; readers skip the blanks).
    if (aperto && f.size() > testo.size())
        testo.append(QByteArray(f.size() - testo.size(), ' '));
    // Held before the token is written, so that no other object takes it for one
    // whose owner is gone.
    if (!(aperto && tieni(f, sospeso.gettone) && f.write(testo) == testo.size() && f.flush())) {
        const QString errore = f.errorString();
        m_aperto.reset();
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Salvataggio"),
                     QStringLiteral("Impossibile scrivere il file %1 (%2): il salvataggio non è stato inviato.")
                         .arg(QDir::toNativeSeparators(m_file), errore));
    }
}

void SalvataggioUnico::chiarisci()
{
    if (!m_sospeso)
        return;
    const QByteArray scritto = testoSospeso(*m_sospeso);
    m_sospeso.reset();
    if (m_file.isEmpty())
        return;
    // Cleared in place, when it still holds that token: another save of the
    // workstation may have written its own since. Through the handle it was
    // written with, or opened again for a token an earlier object left. Never
    // emptied to no bytes, which some file systems answer by writing the file
    // to the disk when it is closed, nor cut short: blanks pad it.
    std::unique_ptr<QFile> f = std::move(m_aperto);
    if (!f) {
        f = std::make_unique<QFile>(m_file);
        if (!f->open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return;
    }
    if (!f->seek(0) || f->readAll().trimmed() != scritto || !f->seek(0))
        return;
    const QByteArray chiarito = Chiarito + QByteArray(std::max<qint64>(f->size() - Chiarito.size(), 0), ' ');
    if (f->write(chiarito) == chiarito.size())
        f->flush();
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
