/*
 * Builds the SQL of the shipment search lists, one shape per preset, and describes the columns
 * each result shows. A statement is put together from a SELECT, a WHERE gathered piece by piece
 * with its values, and an ORDER BY; it is returned with those values and not run here. The first
 * list and the filtered one share the same base conditions, and the filtered one adds the clerk's
 * criteria after them. The column names in the descriptions must match the aliases in the SELECT,
 * so the two change together.
 */
#include "SelezioniLdv.h"

#include "ArchivioLdv.h"
#include "Errore.h"
#include "ValoriDigitati.h"

namespace spedizioni::SelezioniLdv {

namespace {

const QString NessunaCliente = QStringLiteral("Non ci sono spedizioni per il cliente selezionato.");
const QString NessunaPeriodo = QStringLiteral("Non ci sono spedizioni per il periodo selezionato.");
const QString NessunaLocalita = QStringLiteral("Non ci sono spedizioni per la località e il periodo selezionato.");

QString c(const char *colonna)
{
    // Columns are qualified with `l`, the alias that selezione() gives the note table in its FROM
    // clause; the two must stay the same.
    return ArchivioLdv::elencoColonne({QString::fromLatin1(colonna)}, QStringLiteral("l"));
}

// A column read under the header the grid shows.
QString come(const char *colonna, const char *intestazione)
{
    return c(colonna) + QStringLiteral(" AS ") + QString::fromLatin1(intestazione);
}

// The flag rule: × for a pickup, or for a note on a bordereau.
QString ritiro(const char *intestazione = "Rit")
{
    return QStringLiteral("IF(%1 <> 0, '\u00D7', '') AS %2").arg(c("LERITI"), QString::fromLatin1(intestazione));
}

QString inBordero()
{
    // The flag is stored as text, "True" or "False", so it is compared as text and without regard
    // to case.
    return QStringLiteral("IF(UPPER(%1) = 'TRUE', '\u00D7', '') AS Bord_Inv").arg(c("LEFLBC"));
}

// Every list carries the note's branch, which the dialog hands back.
const QString Filiale = QStringLiteral("Filiale");

QString selezione(Preset preset)
{
    // Unknown presets are refused here. primo() and filtrato() call this function before the
    // others, so the default branches of iniziali() and ordine() are reached only by valid
    // presets.
    QStringList campi;
    switch (preset) {
    case ClienteRiferimento:
        campi = {ritiro(), come("LERIFE", "Numero_Rif"), inBordero(), come("LERIFD", "Data_Rif"),
                 come("LEDEST", "Destinatario"), come("LEDTLV", "Data_Emissione"), come("LEDTCO", "Data_Cons"),
                 come("LENRLV", "Num_Ldv")};
        break;
    case Destinatario:
        campi = {come("LEDEST", "Destinatario"), QStringLiteral("k.RagioneSociale AS Cliente"),
                 come("LERIFE", "Num_Rif"), come("LERIFD", "Data_Rif"), come("LEDTCO", "Data_cons"),
                 come("LENRLV", "Num_Ldv"), come("LEDTLV", "Data_LDV")};
        break;
    case ClienteData:
        campi = {come("LENRLV", "Num_Ldv"), come("LEDEST", "Destinatario"), come("LEDTLV", "Data_Immissione"),
                 come("LEDTCO", "Data_Consegna"), ritiro()};
        break;
    case Destinazione:
        // The number and date carry no alias here, so elenco() refers to them as LENRLV and LEDTLV
        // for this preset, and likewise for PrimoMittente.
        campi = {c("LENRLV"), c("LEDTLV"), ritiro(), come("LELOCD", "Loc_Dest"), come("LEDEST", "destinatario"),
                 come("LERIFD", "Data_Rif"), come("LERIFE", "riferimento"), come("LEDTCO", "Data_Consegna")};
        break;
    case Ldv:
        campi = {come("LENRLV", "NumLdv"), come("LEDTLV", "Data_Ldv"), ritiro(), come("LEDEST", "Destinatario"),
                 come("LEFIAR", "Data_Arrivo_Corr"), come("LEDTCO", "Data_Consegna")};
        break;
    case PrimoMittente:
        campi = {c("LENRLV"), c("LEDTLV"), ritiro(), come("LEDESO", "Mittente"), come("LEDEST", "Destinatario"),
                 come("LERIFD", "Data_Rif"), come("LERIFE", "Num_Rif"), come("LEDTCO", "Data_Cons")};
        break;
    default:
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Selezione spedizioni"),
                     QStringLiteral("Ricerca %1 senza elenco.").arg(int(preset)));
    }
    // Added after the switch, so a new preset gets the branch too. The alias must equal the
    // constant Filiale, by which elenco() names the column.
    campi << come("LEFILI", "Filiale");
    QString sql = QStringLiteral("SELECT %1 FROM %2 l").arg(campi.join(QStringLiteral(", ")), ArchivioLdv::Archivio);
    // Only this preset shows and sorts by the client's name. The inner join leaves out notes whose
    // client code is not in clien.
    if (preset == Destinatario)
        sql += QStringLiteral(" JOIN clien k ON k.Codice = l.LECODI");
    return sql;
}

QString ordine(Preset preset)
{
    switch (preset) {
    case ClienteRiferimento:
        return QStringLiteral(" ORDER BY l.LERIFE");
    case Destinatario:
        return QStringLiteral(" ORDER BY k.RagioneSociale, l.LEDEST");
    case ClienteData:
    case Ldv:
        return QStringLiteral(" ORDER BY l.LENRLV, l.LEDTLV");
    case Destinazione:
        return QStringLiteral(" ORDER BY l.LELOCD, l.LECODI");
    default:
        // Reached for PrimoMittente.
        return QStringLiteral(" ORDER BY l.LEDESO, l.LEDEST, l.LERIFD");
    }
}

// The conditions and values, gathered in order.
struct Condizioni {
    // Conditions and values grow together through aggiungi(), one placeholder to one value, so the
    // nth value belongs to the nth "?".
    QStringList testi;
    Parametri valori;
    void aggiungi(const QString &condizione, Valore valore)
    {
        testi << condizione;
        valori.push_back(std::move(valore));
    }
    QString where() const
    {
        // With no condition the result is empty, and the statement runs on to its ORDER BY without
        // a stray WHERE.
        return testi.isEmpty() ? QString() : QStringLiteral(" WHERE ") + testi.join(QStringLiteral(" AND "));
    }
};

// The conditions of the first list.
Condizioni iniziali(Preset preset, const QString &filiale, const QString &cliente)
{
    Condizioni k;
    switch (preset) {
    case ClienteRiferimento:
    case ClienteData:
        // The client's code arrives as text and is converted to a number; a failed conversion is
        // reported under the name "Cliente".
        k.aggiungi(QStringLiteral("l.LECODI = ?"), ValoriDigitati::intero(QStringLiteral("Cliente"), cliente, false));
        k.aggiungi(QStringLiteral("l.LEFILI = ?"), filiale);
        break;
    case Destinatario:
        k.aggiungi(QStringLiteral("l.LEFILI = ?"), filiale);
        break;
    default:
        // Destinazione, Ldv and PrimoMittente start with no condition, so their lists cover the
        // notes of all branches; `filiale` and `cliente` are ignored for them.
        break;
    }
    return k;
}

} // namespace

const Elenco &elenco(Preset preset)
{
    // Each description holds the headings shown, the columns giving the note's number and date,
    // the branch column, and the message for an empty result. The statics are built once, so the
    // reference returned stays valid after the call.
    static const Elenco rif{{QStringLiteral("Rit"), QStringLiteral("Numero_Rif"), QStringLiteral("Bord_Inv"),
                             QStringLiteral("Data_Rif"), QStringLiteral("Destinatario"),
                             QStringLiteral("Data_Emissione"), QStringLiteral("Data_Cons"), QStringLiteral("Num_Ldv")},
                            QStringLiteral("Num_Ldv"), QStringLiteral("Data_Emissione"), Filiale, NessunaCliente};
    static const Elenco dest{{QStringLiteral("Destinatario"), QStringLiteral("Cliente"), QStringLiteral("Num_Rif"),
                              QStringLiteral("Data_Rif"), QStringLiteral("Data_cons"), QStringLiteral("Num_Ldv"),
                              QStringLiteral("Data_LDV")},
                             QStringLiteral("Num_Ldv"), QStringLiteral("Data_LDV"), Filiale, NessunaCliente};
    static const Elenco data{{QStringLiteral("Num_Ldv"), QStringLiteral("Destinatario"),
                              QStringLiteral("Data_Immissione"), QStringLiteral("Data_Consegna"), QStringLiteral("Rit")},
                             QStringLiteral("Num_Ldv"), QStringLiteral("Data_Immissione"), Filiale, NessunaPeriodo};
    // LENRLV and LEDTLV are selected but not among the headings: they serve to identify the chosen
    // note. The same holds for PrimoMittente.
    static const Elenco loc{{QStringLiteral("Rit"), QStringLiteral("Loc_Dest"), QStringLiteral("destinatario"),
                             QStringLiteral("Data_Rif"), QStringLiteral("riferimento"), QStringLiteral("Data_Consegna")},
                            QStringLiteral("LENRLV"), QStringLiteral("LEDTLV"), Filiale, NessunaLocalita};
    static const Elenco ldv{{QStringLiteral("NumLdv"), QStringLiteral("Data_Ldv"), QStringLiteral("Rit"),
                             QStringLiteral("Destinatario"), QStringLiteral("Data_Arrivo_Corr"),
                             QStringLiteral("Data_Consegna")},
                            QStringLiteral("NumLdv"), QStringLiteral("Data_Ldv"), Filiale, NessunaPeriodo};
    static const Elenco mitt{{QStringLiteral("Rit"), QStringLiteral("Mittente"), QStringLiteral("Destinatario"),
                              QStringLiteral("Data_Rif"), QStringLiteral("Num_Rif"), QStringLiteral("Data_Cons")},
                             QStringLiteral("LENRLV"), QStringLiteral("LEDTLV"), Filiale, NessunaPeriodo};
    switch (preset) {
    case ClienteRiferimento:
        return rif;
    case Destinatario:
        return dest;
    case ClienteData:
        return data;
    case Destinazione:
        return loc;
    case Ldv:
        return ldv;
    case PrimoMittente:
        return mitt;
    default:
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Selezione spedizioni"),
                     QStringLiteral("Ricerca %1 senza elenco.").arg(int(preset)));
    }
}

Interrogazione primo(Preset preset, const QString &filiale, const QString &cliente)
{
    const QString base = selezione(preset);
    const Condizioni k = iniziali(preset, filiale, cliente);
    // The ORDER BY and WHERE pieces begin with their own blank, so they can be joined directly.
    return {base + k.where() + ordine(preset), k.valori};
}

Interrogazione filtrato(Preset preset, const QString &filiale, const QString &cliente, const Filtri &f)
{
    const QString base = selezione(preset);
    // Starts from the first list's conditions, so a filter narrows that list and never widens it.
    Condizioni k = iniziali(preset, filiale, cliente);
    switch (preset) {
    case ClienteRiferimento:
        // A lower bound, not a search by prefix: the list starts at the reference typed and runs
        // on to the end.
        k.aggiungi(QStringLiteral("l.LERIFE >= ?"), f.valore.trimmed());
        break;
    case Destinatario:
        // For branch "01", value "ROS" and year "2020" the clause becomes l.LEFILI = ? AND
        // l.LEDEST >= ? AND l.LEANLV >= ?, with "01", "ROS" and 2020 bound in that order. "ROSSI"
        // is listed, and so is "VERDI", which sorts after "ROS".
        k.aggiungi(QStringLiteral("l.LEDEST >= ?"), f.valore);
        if (!f.anno.trimmed().isEmpty())
            k.aggiungi(QStringLiteral("l.LEANLV >= ?"),
                       ValoriDigitati::intero(QStringLiteral("Anno"), f.anno.trimmed(), false));
        break;
    case ClienteData:
        // An invalid date means no date was given: the condition is left out and the first list
        // comes back whole.
        if (f.data.isValid())
            k.aggiungi(QStringLiteral("l.LEDTLV >= ?"), f.data);
        break;
    case Destinazione:
        // The place is matched exactly and is required even when blank, unlike the date after it,
        // which is an optional lower bound on the reference date.
        k.aggiungi(QStringLiteral("l.LELOCD = ?"), f.localita.trimmed());
        if (f.data.isValid())
            k.aggiungi(QStringLiteral("l.LERIFD >= ?"), f.data);
        break;
    case Ldv:
        // Number and date are independent: with "1200" and no valid date, the only condition is
        // l.LENRLV >= ?, bound to 1200. With neither, the list is the same as that of primo().
        if (!f.spedizione.trimmed().isEmpty())
            k.aggiungi(QStringLiteral("l.LENRLV >= ?"),
                       ValoriDigitati::intero(QStringLiteral("Num. Spedizione"), f.spedizione.trimmed(), false));
        if (f.data.isValid())
            k.aggiungi(QStringLiteral("l.LEDTLV >= ?"), f.data);
        break;
    case PrimoMittente:
        // Both names are added even when empty. The two bounds apply separately, so a later sender
        // does not bring back consignees that sort before `destinatario`.
        k.aggiungi(QStringLiteral("l.LEDESO >= ?"), f.mittente);
        k.aggiungi(QStringLiteral("l.LEDEST >= ?"), f.destinatario);
        if (f.data.isValid())
            k.aggiungi(QStringLiteral("l.LERIFD >= ?"), f.data);
        break;
    default:
        break;
    }
    return {base + k.where() + ordine(preset), k.valori};
}

} // namespace spedizioni::SelezioniLdv
