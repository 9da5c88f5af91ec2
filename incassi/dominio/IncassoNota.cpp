/*
 * Updates the collection data of one note, writing just the columns that have something to store.
 * SalvaIncasso gathers column names and values, then locks the row and updates it in one
 * transaction. A database error goes through ErroriCampo, which gets DidascaliaIncasso to name the
 * columns.
 */
#include "IncassoNota.h"

#include "ErroriCampo.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QHash>

namespace incassi {

QString DidascaliaIncasso(const QString &colonna)
{
    static const QHash<QString, QString> didascalie = {
        {QStringLiteral("LEFINC"), QStringLiteral("Filiale di incasso")},
        {QStringLiteral("LETPIN"), QStringLiteral("Incasso con")},
        {QStringLiteral("LEBAN"), QStringLiteral("Banca")},
        {QStringLiteral("LENRAS"), QStringLiteral("Nr. Assegno")},
        {QStringLiteral("LEPIAZ"), QStringLiteral("Piazza emissione")},
        {QStringLiteral("LEIMCS"), QStringLiteral("Incasso contrass.")},
        {QStringLiteral("LEIMAP"), QStringLiteral("Incasso anticipata")},
        {QStringLiteral("LEINPA"), QStringLiteral("Incasso porto assegnato")},
        {QStringLiteral("LEDTIN"), QStringLiteral("Data incasso")},
    };
    // Keys are upper case, so "leban" also finds "Banca"; an unknown column comes back as given.
    return didascalie.value(colonna.toUpper(), colonna);
}

bool SalvaIncasso(Connessione &conn, const ChiaveLdv &nota, const IncassoNota &incasso)
{
    QStringList colonne;
    Parametri valori;
    // Name and value are added together because the update pairs the two lists by position.
    const auto scrivi = [&](const char *colonna, const Valore &valore) {
        colonne << QString::fromLatin1(colonna);
        valori.push_back(valore);
    };
    // Any length but two leaves the stored branch untouched, so an empty field does not clear it.
    if (incasso.filialeIncasso.size() == 2)
        scrivi("LEFINC", incasso.filialeIncasso);
    if (!incasso.banca.isEmpty())
        scrivi("LEBAN", incasso.banca);
    if (incasso.incassoCon > 0)
        scrivi("LETPIN", QString::number(incasso.incassoCon));
    if (!incasso.numeroAssegno.isEmpty())
        scrivi("LENRAS", incasso.numeroAssegno);
    if (!incasso.piazza.isEmpty())
        scrivi("LEPIAZ", incasso.piazza);
    // A missing amount skips its code and sent flag too; a zero that is present is still written.
    const auto importo = [&](const ImportoIncassato &i, const char *colImporto, const char *colCodice,
                             const char *colInviato) {
        if (!i.importo)
            return;
        scrivi(colImporto, *i.importo);
        scrivi(colCodice, QString::number(i.codice));
        scrivi(colInviato, i.inviato ? 1 : 0);
    };
    importo(incasso.contrassegno, "LEIMCS", "LEFLIC", "LEFLSC");
    importo(incasso.anticipata, "LEIMAP", "LEFLIA", "LEFLSA");
    importo(incasso.assegnato, "LEINPA", "LEFLIP", "LEFLSP");
    if (incasso.dataIncasso)
        scrivi("LEDTIN", *incasso.dataIncasso);
    // Written unconditionally, so the column list is never empty and an earlier 1 can return to 0.
    scrivi("LEFLCO", incasso.passaggioContabile ? 1 : 0);

    const ArchivioLdv archivio;
    try {
        Transazione t(conn);
        // Locking first tells a missing note, which returns false with nothing updated, from one
        // whose values simply do not change.
        if (archivio.blocca(conn, nota, {QStringLiteral("LENRLV")}).vuoto())
            return false;
        archivio.aggiorna(conn, nota, colonne, valori);
        t.conferma();
    } catch (const ErroreDatabase &e) {
        // An error that matches no field is rethrown below with its original type.
        if (auto campo = ErroriCampo::traduci(e, OrigineIncasso, DidascaliaIncasso))
            throw *campo;
        throw;
    }
    return true;
}

} // namespace incassi
