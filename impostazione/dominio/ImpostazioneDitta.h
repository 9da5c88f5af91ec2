#pragma once

#include "ArchivioDitte.h"
#include "DatiDSN.h"
#include "StringaConnessione.h"
#include "db/Connessione.h"

#include <QString>
#include <QStringList>

namespace impostazione {

// What the four pages of the settings window hold, as typed.
struct ValoriImposta {
    QString server;
    QString password;
    // Pages 1 to 3; the logo paths are those written since the window opened.
    Ditta ditta;
    QString copie = QStringLiteral("1");
    bool societaInUso = true;
};

// The rules of the settings window over its values: the load, the checks of a
// new company, the Save (a new company's database and registration, the
// connection string and the data source, the headings), the choice of an
// existing company and the logos' files. Works in the data folder `cartella`
// (imp, the creation scripts, the logos).
class ImpostazioneDitta
{
public:
    explicit ImpostazioneDitta(QString cartella);

    const QString &cartella() const { return m_cartella; }

    ValoriImposta valori;
    // The pages show a registered company: Save only stores its headings.
    bool DittaScelta = false;

    // Page 0 from the data source (or the settings file), pages 1 to 3 from the
    // company in use.
    void Carica();
    const DatiDSN &datiLetti() const { return m_dsn; }

    // The checks of a new company: Errore 514 to 519 or 521 for the first that
    // fails. A missing invoice logo only turns its printing off.
    void ControllaValoriImmessi();
    // The code box names a database and files: Errore 514 when it is empty or
    // holds anything but letters and digits.
    void controllaCodice() const;
    // A new company is checked, created and registered (and becomes the one in
    // use when asked); then the headings are stored.
    void Salva();
    // The company of a row of the lookup becomes the one in use at once.
    void Scegli(const QStringList &riga);
    void NuovaDitta();

    bool EsisteDitta(const QString &codice) const;
    bool EsisteDatabase(const QString &nome) const;
    // The companies database on the server of page 0.
    QString stringaDitte() const;

    // The company's logo files of the code box, and what choosing one does.
    QString fileLogoFoglio() const;
    QString fileLogoFattura() const;
    void logoFoglioScritto();
    void logoFatturaScritto();

    // The copies box: below "1" (empty, "0…", a sign) or no whole number gives
    // "1", more than 5 gives "5".
    static QString regolaCopie(const QString &testo);
    // The page an error of Save shows.
    static int paginaErrore(long numero);

private:
    bool CaricaDittaInUso();
    void CreaNuovaDitta();
    void ScriviConnessione(const QString &database);
    void SalvaIntestazioni();

    // The text of a creation script of the data folder for database `nome`, and its run.
    QString EseguiScriptDatabase(const QString &nome, const QString &script) const;
    void EseguiEAttendi(const QString &testo) const;

    QString codice() const { return valori.ditta.codice.trimmed(); }
    QString percorso(const QString &file) const;
    // The server of page 0 (trimmed) with the port and user read.
    DatiDSN dati() const;
    Connessione apri(const QString &database) const;
    void scriviIni(const QString &sezione, const QString &chiave, const QString &valore) const;
    void scriviChiaviFattura() const;
    void scriviIntestazioni(const QString &sezione) const;

    QString m_cartella;
    DatiDSN m_dsn;
};

} // namespace impostazione
