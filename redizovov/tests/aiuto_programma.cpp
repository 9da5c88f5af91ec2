/*
 * Sets up a Programma for tests: a test database, a folder with copied settings, and system links
 * that record calls instead of acting. The constructor prepares the folder first, then the links,
 * the connection string and the libraries.
 */
#include "aiuto_programma.h"

#include "CredentialStore.h"
#include "IniSettings.h"
#include "Librerie.h"
#include "StringaConnessione.h"

#include <QDir>
#include <QFile>

namespace redizovov {

ProgrammaDiProva::ProgrammaDiProva(bool conDatiDemo) : db(conDatiDemo)
{
    // The folder as the run script fills it: the delivered settings file and listbox.dat.
    for (const char *file : {"imp", "listbox.dat"}) {
        const QString destinazione = QDir(cartella.path()).filePath(QString::fromLatin1(file));
        QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/") + QString::fromLatin1(file)),
                    destinazione);
        // A copy takes over the permissions of its source, so a read-only source would leave a
        // file that cannot be written.
        QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner);
    }
    programma.cartella = cartella.path();
    // The links capture this, so the object must stay where it is while programma is used.
    programma.termina = [this] { ++terminazioni; };
    programma.avvia = [this](const QString &p) {
        avviati << p;
        // True tells the caller that the start succeeded.
        return true;
    };
    programma.apriIndirizzo = [this](const QUrl &u) {
        indirizzi << u;
        return true;
    };
    scriviStringa(db.stringaConnessione());
    // As at the program's start-up.
    RegistraLibrerie();
}

// Throws if the user is refused, so a test stops here and not at a later login.
void ProgrammaDiProva::aggiungiUtente(const QString &utente, const QString &password)
{
    CredentialStore archivio(programma.percorsoCredenziali());
    archivio.impostaNomeApplicazione(Programma::titolo());
    if (!archivio.aggiungiUtente(utente, password))
        throw std::runtime_error("utente non aggiunto");
}

void ProgrammaDiProva::scriviStringa(const QString &stringa)
{
    IniSettings::scrivi(programma.percorsoFileIni(), QStringLiteral("DataBase"), QStringLiteral("Stringa"), stringa);
}

// Takes the other fields from the test server's settings and replaces server, port and database.
QString ProgrammaDiProva::stringaSenzaServer()
{
    // Nothing listens on port 1 of the loopback: the connection is refused at once.
    StringaConnessione sc = serverDiProva();
    sc.server = QStringLiteral("127.0.0.1");
    sc.porta = 1;
    sc.database = QStringLiteral("Kolvex01");
    return sc.componi();
}

} // namespace redizovov
