/*
 * Keeps the state behind the company setup pages and carries out their save. Carica fills the
 * values from the stored connection and the company in use, Scegli from a row of the lookup, and
 * NuovaDitta empties them; DittaScelta records which case holds. Salva depends on it: without a
 * chosen company it checks the values, creates the register if needed, then the company's database
 * and row, and in both cases it ends by storing headings and options. Each connection is built by
 * dati() from the server and password now on the page, and failures travel as Errore, whose number
 * paginaErrore turns into a page.
 */
#include "ImpostazioneDitta.h"

#include "Errore.h"
#include "EsecutoreScript.h"
#include "IdentificatoriSql.h"
#include "IniSettings.h"
#include "Registro.h"
#include "db/FonteConnessioni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace impostazione {

namespace {

const QString Origine = QStringLiteral("Impostazione");
// Under the user's registry root, this key and value hold the code of the company in use:
// CaricaDittaInUso reads it, CreaNuovaDitta and Scegli write it.
const QString ChiaveProgramma = QStringLiteral("Default");
const QString ValoreDitta = QStringLiteral("Ditta");

QString nomeDatabaseDitta(const QString &codice)
{
    return QStringLiteral("Kolvex") + codice;
}

// `da` in place of `a`; without `da`, `a` goes too, so that no other company's file stays.
void sostituisciFile(const QString &da, const QString &a)
{
    // The target has to go first because QFile::copy does not overwrite an existing file.
    if (QFile::exists(a) && !QFile::remove(a))
        throw Errore(NumeroErrore::ErroreAccessoFile, Origine, QStringLiteral("Impossibile sostituire %1.").arg(a));
    if (QFile::exists(da) && !QFile::copy(da, a))
        throw Errore(NumeroErrore::ErroreAccessoFile, Origine, QStringLiteral("Impossibile scrivere %1.").arg(a));
}

} // namespace

ImpostazioneDitta::ImpostazioneDitta(QString cartella) : m_cartella(std::move(cartella)) {}

QString ImpostazioneDitta::percorso(const QString &file) const
{
    return QDir(m_cartella).filePath(file);
}

// The connection details come first: CaricaDittaInUso opens the register through dati(), which
// takes server and password from `valori`.
void ImpostazioneDitta::Carica()
{
    m_dsn = DatiDSN::leggi(percorso(QStringLiteral("imp")));
    valori.server = m_dsn.server;
    valori.password = m_dsn.password;
    DittaScelta = CaricaDittaInUso();
}

DatiDSN ImpostazioneDitta::dati() const
{
    DatiDSN d = m_dsn;
    d.server = valori.server.trimmed();
    // Anything else would be taken apart by the driver or the client (a ';' makes them
    // connect to this machine).
    static const QRegularExpression nomeHost(QStringLiteral("^[A-Za-z0-9._:-]*$"));
    if (!nomeHost.match(d.server).hasMatch())
        throw Errore(NumeroErrore::ServerMancante, Origine,
                     QStringLiteral("Il server va indicato con il suo nome o il suo indirizzo IP: "
                                    "solo lettere, cifre, punti, trattini e due punti"));
    d.password = valori.password.trimmed();
    return d;
}

Connessione ImpostazioneDitta::apri(const QString &database) const
{
    return FonteConnessioni(dati().stringaConnessione(database)).conAttesa(5).apri();
}

QString ImpostazioneDitta::stringaDitte() const
{
    return dati().stringaConnessione(ArchivioDitte::nomeDatabase());
}

// With an empty code the answer is only whether the register can be opened, which is how Salva
// uses it. Any error gives false, so false does not tell a missing row from a register that could
// not be reached.
bool ImpostazioneDitta::EsisteDitta(const QString &codice) const
{
    try {
        Connessione conn = apri(ArchivioDitte::nomeDatabase());
        return codice.isEmpty() || ArchivioDitte::esiste(conn, codice);
    } catch (...) {
        return false;
    }
}

bool ImpostazioneDitta::EsisteDatabase(const QString &nome) const
{
    try {
        // Opening is the whole test; the connection is dropped at once, and false means it could
        // not be opened, whatever the reason.
        apri(nome);
        return true;
    } catch (...) {
        return false;
    }
}

void ImpostazioneDitta::scriviIni(const QString &sezione, const QString &chiave, const QString &valore) const
{
    const QString file = percorso(QStringLiteral("imp"));
    if (!IniSettings::scrivi(file, sezione, chiave, valore))
        throw Errore(NumeroErrore::ErroreAccessoFile, Origine,
                     QStringLiteral("Impossibile scrivere il file delle impostazioni %1.").arg(file));
}

void ImpostazioneDitta::scriviIntestazioni(const QString &sezione) const
{
    for (int i = 0; i < 4; ++i)
        scriviIni(sezione, QStringLiteral("CaptionLbl%1").arg(i + 1), valori.ditta.intestazioni[size_t(i)]);
}

// The settings file takes the logo option as "si" or "no", where the register holds -1 or 0.
void ImpostazioneDitta::scriviChiaviFattura() const
{
    const QString sezione = QStringLiteral("FatturaDifferita");
    scriviIni(sezione, QStringLiteral("StampaLogo"),
              valori.ditta.stampaLogoFattura ? QStringLiteral("si") : QStringLiteral("no"));
    scriviIni(sezione, QStringLiteral("NumeroCopie"), valori.copie);
    scriviIni(sezione, QStringLiteral("IntestazioneAltro"), valori.ditta.campoLiberoFattura);
    scriviIni(sezione, QStringLiteral("DescrizioneAltro"), valori.ditta.descrizioneCampoLibero);
}

bool ImpostazioneDitta::CaricaDittaInUso()
{
    const QString inUso = Registro::LeggiValoreRegistro(Registro::Radice::Utente, ChiaveProgramma, ValoreDitta);
    if (inUso.isEmpty())
        return false;
    try {
        Connessione conn = apri(ArchivioDitte::nomeDatabase());
        const std::optional<Ditta> letta = ArchivioDitte::leggi(conn, inUso);
        if (!letta)
            return false;
        valori.ditta = *letta;
        // Only a logo chosen while the window is open is stored again.
        valori.ditta.logoFoglioViaggio.clear();
        valori.ditta.logoFattura.clear();
        // Brings a stored count into the range 1 to 5: 0 becomes "1" and 9 becomes "5".
        valori.copie = regolaCopie(QString::number(letta->numeroCopieFattura));
        // Brings the settings file into line with what the register holds for the company in use.
        if (valori.societaInUso) {
            scriviChiaviFattura();
            scriviIntestazioni(QStringLiteral("Report"));
        }
        return true;
    } catch (...) {
        // The pages are treated as a new company.
        return false;
    }
}

// Throws at the first value that fails, so the order decides which message the user sees. Apart
// from the invoice logo, which only changes an option, nothing is altered or stored here.
void ImpostazioneDitta::ControllaValoriImmessi()
{
    const auto errore = [](NumeroErrore::Numero numero, const QString &testo) {
        return Errore(numero, Origine, testo);
    };
    if (valori.server.isEmpty())
        throw errore(NumeroErrore::ServerMancante, QStringLiteral("Inserire il nome o l'indirizzo IP del server"));
    // It must come before EsisteDitta, which swallows every error and would answer false for the
    // same server.
    dati();  // refuses a server that is no host name or address
    if (valori.password.isEmpty())
        throw errore(NumeroErrore::PasswordMancante, QStringLiteral("Inserire la password di accesso al database"));
    // An empty code has to be stopped before EsisteDitta, which would answer true for it as soon
    // as the register opens.
    controllaCodice();
    if (EsisteDitta(codice()))
        throw errore(NumeroErrore::DittaEsistente,
                     QStringLiteral("Codice ditta: %1 esistente, immettere un altro codice ditta").arg(codice()));
    if (valori.ditta.ragioneSociale.isEmpty())
        throw errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Inserire la descrizione società"));
    if (valori.ditta.intestazioni[0].isEmpty())
        throw errore(NumeroErrore::IntestazioneMancante, QStringLiteral("Inserire l'intestazione del Foglio Viaggio"));
    if (!QFile::exists(fileLogoFoglio()))
        throw errore(NumeroErrore::LogoMancante, QStringLiteral("Inserire il logo su Foglio Viaggio"));
    // The invoice logo is optional: without its file the company is accepted and logo printing is
    // switched off.
    if (!QFile::exists(fileLogoFattura()))
        valori.ditta.stampaLogoFattura = false;
}

// The code becomes part of the database name and of the logo file names, hence letters and digits
// only: "RM2" passes, "RM-2" is refused. The separate test for an empty code gives that case a
// message of its own.
void ImpostazioneDitta::controllaCodice() const
{
    if (valori.ditta.codice.isEmpty())
        throw Errore(NumeroErrore::DatoNonValido, Origine, QStringLiteral("Inserire il codice società"));
    static const QRegularExpression lettereCifre(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!lettereCifre.match(codice()).hasMatch())
        throw Errore(NumeroErrore::DatoNonValido, Origine,
                     QStringLiteral("Il codice società può contenere solo lettere e cifre"));
}

// Runs nothing, whatever its name says: it returns the text of the script in the folder, read for
// the database `nome`, and EseguiEAttendi runs it.
QString ImpostazioneDitta::EseguiScriptDatabase(const QString &nome, const QString &script) const
{
    return EsecutoreScript::leggi(percorso(script), nome);
}

void ImpostazioneDitta::EseguiEAttendi(const QString &testo) const
{
    const DatiDSN d = dati();
    // No database is set, because the scripts are run for databases that could not be opened
    // beforehand.
    StringaConnessione server;
    server.server = d.server;
    server.porta = d.porta;
    server.utente = d.utente;
    server.password = d.password;
    EsecutoreScript::eseguiTesto(server, testo);
}

void ImpostazioneDitta::CreaNuovaDitta()
{
    const QString database = nomeDatabaseDitta(codice());
    // This check stays outside the try: a database found here belongs to an earlier save, and the
    // cleanup below would drop it.
    if (EsisteDatabase(database))
        throw Errore(NumeroErrore::DatabaseEsistente, Origine,
                     QStringLiteral("Codice Società esistente specificare un altro codice società"));
    try {
        EseguiEAttendi(EseguiScriptDatabase(database, QStringLiteral("kolvex.sql")));
        Connessione conn = apri(ArchivioDitte::nomeDatabase());
        Ditta nuova = valori.ditta;
        nuova.codice = codice();
        // The row comes last, so that when it fails only the database is left to remove.
        ArchivioDitte::inserisci(conn, nuova);
    } catch (...) {
        // What this Save created goes, so that the code can be saved again.
        try {
            // A new connection is needed, since the one in the try is out of scope or was never
            // opened. IF EXISTS covers a script that failed before creating the database, and the
            // name is quoted into the text because an identifier cannot be a bound parameter.
            Connessione conn = apri(ArchivioDitte::nomeDatabase());
            conn.esegui(QStringLiteral("DROP DATABASE IF EXISTS ") + IdentificatoriSql::IdentificatoreSql(database));
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    // Reached only once database and row exist, so the next CaricaDittaInUso finds the code in the
    // register.
    if (valori.societaInUso)
        Registro::ScriviValoreRegistro(Registro::Radice::Utente, ChiaveProgramma, ValoreDitta, codice());
}

// Writes both places DatiDSN::leggi reads, the settings file and the data source, so that either
// one leads to the same database.
void ImpostazioneDitta::ScriviConnessione(const QString &database)
{
    DatiDSN d = dati();
    d.database = database;
    scriviIni(QStringLiteral("DataBase"), QStringLiteral("Stringa"), d.stringaConnessione(database));
    // The string just written can hold the password, so only the owner keeps read and write
    // access.
    QFile::setPermissions(percorso(QStringLiteral("imp")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    d.ScriviOrigineDati();
}

void ImpostazioneDitta::SalvaIntestazioni()
{
    // A new company that is not to be used leaves the settings file to the one in use.
    if (DittaScelta || valori.societaInUso) {
        scriviIntestazioni(QStringLiteral("Report"));
        scriviIntestazioni(QStringLiteral("Bord"));
        scriviChiaviFattura();
    }
    Ditta d = valori.ditta;
    d.codice = codice();
    // The typed copies are brought into the range here, so the register gets a number from 1 to 5.
    d.numeroCopieFattura = regolaCopie(valori.copie).toInt();
    Connessione conn = apri(ArchivioDitte::nomeDatabase());
    Transazione t(conn);
    if (!ArchivioDitte::aggiornaIntestazioni(conn, d))
        throw Errore(NumeroErrore::DatoMancante, Origine,
                     QStringLiteral("La ditta %1 non è nel registro delle ditte.").arg(d.codice));
    // Reached only when the update reported a row; otherwise the throw above leaves the
    // transaction unconfirmed.
    t.conferma();
}

void ImpostazioneDitta::Salva()
{
    if (!DittaScelta) {
        ControllaValoriImmessi();
        // The empty code asks only whether the register opens; if it does not, ditte.sql is run
        // before CreaNuovaDitta needs to insert a row.
        if (!EsisteDitta({}))
            EseguiEAttendi(EseguiScriptDatabase(ArchivioDitte::nomeDatabase(), QStringLiteral("ditte.sql")));
        CreaNuovaDitta();
        // Comes after CreaNuovaDitta, since the stored connection names the database created
        // there.
        if (valori.societaInUso)
            ScriviConnessione(nomeDatabaseDitta(codice()));
    }
    // Needed for a new company too: inserisci leaves out logos, copies and invoice options, and
    // this update fills them in.
    SalvaIntestazioni();
}

// The row must be in the order of colonne(), as sqlElenco selects it; position 12 is the number of
// copies. The company is taken into use at once, without waiting for Salva, and `valori.ditta` has
// to be filled first because the file names and the database name below come from its code.
void ImpostazioneDitta::Scegli(const QStringList &riga)
{
    valori.ditta = ArchivioDitte::daRiga(riga);
    // Left empty, the two paths make aggiornaIntestazioni keep the stored ones unless a new logo
    // is written.
    valori.ditta.logoFoglioViaggio.clear();
    valori.ditta.logoFattura.clear();
    valori.copie = regolaCopie(riga.value(12));
    DittaScelta = true;
    // For code "RM", logoRM.bmp replaces logo.bmp; if it does not exist, logo.bmp is removed.
    sostituisciFile(fileLogoFoglio(), percorso(QStringLiteral("logo.bmp")));
    scriviIni(QStringLiteral("FatturaDifferita"), QStringLiteral("Logo"), fileLogoFattura());
    ScriviConnessione(nomeDatabaseDitta(codice()));
    Registro::ScriviValoreRegistro(Registro::Radice::Utente, ChiaveProgramma, ValoreDitta, codice());
}

// Server and password stay as they are. Clearing DittaScelta sends the next Salva down the
// creating branch, and a company not marked for use leaves registry and connection alone.
void ImpostazioneDitta::NuovaDitta()
{
    valori.ditta = Ditta{};
    valori.copie = QStringLiteral("1");
    valori.societaInUso = false;
    DittaScelta = false;
}

QString ImpostazioneDitta::fileLogoFoglio() const
{
    return percorso(QStringLiteral("logo%1.bmp").arg(codice()));
}

QString ImpostazioneDitta::fileLogoFattura() const
{
    return percorso(QStringLiteral("logo1%1.bmp").arg(codice()));
}

// Expects the image to be at fileLogoFoglio() already: with the company in use, a missing file
// would take logo.bmp away. The path set here is what makes the next save store it in the
// register.
void ImpostazioneDitta::logoFoglioScritto()
{
    valori.ditta.logoFoglioViaggio = fileLogoFoglio();
    if (valori.societaInUso)
        sostituisciFile(fileLogoFoglio(), percorso(QStringLiteral("logo.bmp")));
}

void ImpostazioneDitta::logoFatturaScritto()
{
    valori.ditta.logoFattura = fileLogoFattura();
    if (valori.societaInUso) {
        const QString inUso = percorso(QStringLiteral("logo1.bmp"));
        sostituisciFile(fileLogoFattura(), inUso);
        // The settings name the common copy logo1.bmp, not the company's own file, so the copy has
        // to be made first.
        scriviIni(QStringLiteral("FatturaDifferita"), QStringLiteral("Logo"), inUso);
    }
}

QString ImpostazioneDitta::regolaCopie(const QString &testo)
{
    bool numero = false;
    const int n = testo.toInt(&numero);
    // The first test compares text, not numbers: "0" and "-3" sort before "1" and give "1", as
    // does "abc", which is no number. "3" comes back unchanged; "10" passes this test and is cut
    // to "5" below.
    if (testo < QLatin1String("1") || !numero)
        return QStringLiteral("1");
    return n > 5 ? QStringLiteral("5") : testo;
}

// Page 1 takes the errors about code, name and existing companies, page 2 those about heading and
// logo. The rest, such as server, password and file access, lead to page 0.
int ImpostazioneDitta::paginaErrore(long numero)
{
    switch (numero) {
    case NumeroErrore::DatoNonValido:
    case NumeroErrore::OperazioneNonEseguibile:
    case NumeroErrore::DittaEsistente:
    case NumeroErrore::DatabaseEsistente:
        return 1;
    case NumeroErrore::IntestazioneMancante:
    case NumeroErrore::LogoMancante:
        return 2;
    default:
        return 0;
    }
}

} // namespace impostazione
