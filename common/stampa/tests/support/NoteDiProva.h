/*
 * Sets up everything a print test needs before it runs: a database, a temporary folder with copies
 * of the settings file and templates, and a library context that points at both. The constructor
 * copies the files, fills the context, names the computer, then connects and prepares the work
 * table whose name the insert and count methods reuse. A test adjusts settings, adds notes,
 * prints, and reads the texts back from the document by control name. The computer name is set
 * outside the object, so the destructor has to undo it.
 */
#pragma once

// Fixtures of the print suites: a demo company, a settings folder with the
// delivered settings file and templates, a workstation of its own with its
// note work table, and notes put there with plain INSERTs.

#include "ContestoLibreria.h"
#include "Documento.h"
#include "DatabaseDiProva.h"
#include "IniSettings.h"
#include "IdentificatoriSql.h"
#include "Sistema.h"
#include "TabellaLavoro.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <utility>

// Members are destroyed in reverse order, so the connection goes before the folder and the
// database it was opened from. Keep `conn` declared after `db`.
struct NoteDiProva {
    DatabaseDiProva db{true};
    QTemporaryDir cartella;
    ContestoLibreria contesto;
    std::unique_ptr<Connessione> conn;
    QString tabella;

    explicit NoteDiProva(const QString &postazione = QStringLiteral("PROVASTAMPA"))
    {
        const QString imp = cartella.filePath(QStringLiteral("imp"));
        QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/imp")), imp);
        // QFile::copy carries over the permissions of the source, so a read-only source file would
        // give a copy that `ini` could not write to.
        QFile::setPermissions(imp, QFile::ReadOwner | QFile::WriteOwner);
        // The folder has to exist before the loop below, because QFile::copy does not create
        // missing folders.
        QDir(cartella.path()).mkdir(QStringLiteral("Modelli"));
        const QDir modelli(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli")));
        for (const QString &f : modelli.entryList(QDir::Files))
            QFile::copy(modelli.filePath(f), cartella.filePath(QStringLiteral("Modelli/") + f));
        contesto.PercorsoDatabase = db.stringaConnessione();
        contesto.PercorsoFileIni = imp;
        // Only the path is set: the constructor puts no logo there, so a test that wants one
        // writes the file itself.
        contesto.PercorsoLogoIntestazione = cartella.filePath(QStringLiteral("logo.bmp"));
        contesto.NomeSessione = QStringLiteral("MARIO");
        // Comes before the work table is chosen below, since that table belongs to the
        // workstation.
        Sistema::impostaNomeComputer(postazione);
        conn = db.connetti();
        const TabellaLavoro lavoro = TabellaLavoro::ldv(imp);
        lavoro.prepara(*conn);
        tabella = lavoro.nome();
    }
    // Clears the name for the whole process, so two fixtures alive together would disturb each
    // other: the first one destroyed takes the name away from both.
    ~NoteDiProva() { Sistema::impostaNomeComputer(std::nullopt); }

    QString modelloEtichette() const { return cartella.filePath(QStringLiteral("Modelli/etichettaTrasp.rep")); }

    // Writes to the temporary copy, so the delivered settings file stays unchanged for other
    // tests.
    void ini(const QString &sezione, const QString &chiave, const QString &valore) const
    {
        IniSettings::scrivi(contesto.PercorsoFileIni, sezione, chiave, valore);
    }

    // Print columns of the settings row.
    void impostazioni(const QString &colonna, const Valore &valore) const
    {
        // Without a WHERE clause the update reaches every row of the table. The column name has to
        // be part of the statement text, because a placeholder can stand only for a value.
        conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET %1 = ?").arg(IdentificatoriSql::IdentificatoreSql(colonna)),
                     {valore});
    }

    // A complete note of client 1 (BIANCHI LOGISTICA SPA, Milan) to Rome in the
    // work table; `campi` replace the columns they name.
    void nota(int numero, std::initializer_list<std::pair<const char *, Valore>> campi = {}) const
    {
        std::vector<std::pair<QString, Valore>> c = {
            {QStringLiteral("LEFILI"), Valore(QStringLiteral("01"))},
            {QStringLiteral("LENRLV"), Valore(numero)},
            {QStringLiteral("LEANLV"), Valore(2026)},
            {QStringLiteral("LECODI"), Valore(1)},
            {QStringLiteral("LEDTLV"), Valore(QDate(2026, 3, 10))},
            {QStringLiteral("LESIGL"), Valore(QStringLiteral("MARIO"))},
            {QStringLiteral("LEDEST"), Valore(QStringLiteral("SUPERMERCATI ESPOSITO SRL"))},
            {QStringLiteral("LEINDD"), Valore(QStringLiteral("VIA TIBURTINA 500"))},
            {QStringLiteral("LECAPD"), Valore(QStringLiteral("00159"))},
            {QStringLiteral("LELOCD"), Valore(QStringLiteral("ROMA"))},
            {QStringLiteral("LEPROD"), Valore(QStringLiteral("RM"))},
            {QStringLiteral("LEDFIS"), Valore(QStringLiteral("05556660586"))},
            {QStringLiteral("LECDVE"), Valore(100)},
            {QStringLiteral("LELIN1"), Valore(QStringLiteral("003"))},
            {QStringLiteral("LENATU"), Valore(QStringLiteral("VEDI DDT"))},
            {QStringLiteral("LERIFE"), Valore(QStringLiteral("ORD-77"))},
            {QStringLiteral("LEPORT"), Valore(1)},
            {QStringLiteral("LECOLL"), Valore(3)},
            {QStringLiteral("LEPESO"), Valore(*Decimale::daTesto(u"120.5"))},
            {QStringLiteral("LECNSS"), Valore(*Decimale::daTesto(u"100"))},
            {QStringLiteral("LECMPE"), Valore(QString(""))},
            {QStringLiteral("LEDESO"), Valore(QStringLiteral("BIANCHI LOGISTICA SPA"))},
            {QStringLiteral("LEINDO"), Valore(QStringLiteral("VIA TORINO 8"))},
            {QStringLiteral("LECAPO"), Valore(QStringLiteral("20123"))},
            {QStringLiteral("LELOCO"), Valore(QStringLiteral("MILANO"))},
            {QStringLiteral("LEPROC"), Valore(QStringLiteral("MI"))},
            {QStringLiteral("LETOIM"), Valore(*Decimale::daTesto(u"1012.3"))},
            {QStringLiteral("LETOIV"), Valore(*Decimale::daTesto(u"222.7"))},
            {QStringLiteral("LEIMPA"), Valore(*Decimale::daTesto(u"1234.5"))},
        };
        // Names match in any letter case: {"lecoll", Valore(7)} turns the 3 packages above into 7.
        // A column not listed above is added to the insert, and when `campi` names a column twice
        // the last value wins.
        for (const auto &[nome, valore] : campi) {
            const QString n = QString::fromLatin1(nome);
            auto i = std::find_if(c.begin(), c.end(), [&](const auto &p) { return p.first.compare(n, Qt::CaseInsensitive) == 0; });
            if (i == c.end())
                c.emplace_back(n, valore);
            else
                i->second = valore;
        }
        // The three lists grow together in one pass, so the nth column, the nth "?" and the nth
        // value belong to each other.
        QStringList colonne, segni;
        Parametri valori;
        for (const auto &[nome, valore] : c) {
            colonne << IdentificatoriSql::IdentificatoreSql(nome);
            segni << QStringLiteral("?");
            valori.push_back(valore);
        }
        conn->esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(IdentificatoriSql::IdentificatoreSql(tabella), colonne.join(u','), segni.join(u',')),
                     valori);
    }

    // Asks the database instead of counting calls to `nota`, so rows added or removed by the code
    // under test show up too.
    int righe() const
    {
        return int(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(IdentificatoriSql::IdentificatoreSql(tabella))).intero());
    }
};

// `testo` must be a valid number with a dot as decimal separator, such as "120.5": the parsed
// result is dereferenced directly.
inline Decimale dec(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

// The texts the control `nome` printed, page after page.
inline QStringList testiDi(const Pagine::Documento &d, const QString &nome)
{
    // A control printed on three pages gives at least three entries, equal texts included; a name
    // found nowhere gives an empty list.
    QStringList r;
    for (const Pagine::Pagina &p : d.pagine)
        for (const Pagine::Testo *t : p.testiDi(nome))
            r << t->testo;
    return r;
}
