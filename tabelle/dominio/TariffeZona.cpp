/*
 * Reads and writes one zone tariff, addressed by its six key columns. The boxes arrive as text;
 * valori converts them all into column and value pairs, using didascalia to name the box in an
 * error, and salva turns those pairs into an INSERT or an UPDATE. The band arrays run from 0 to 9
 * while the columns end in 1 to 9 and then 0, and suffisso is the bridge between them. The key
 * columns and the key values are kept in two separate lists that must stay in the same order.
 */
#include "TariffeZona.h"

#include "ColonneTabelle.h"
#include "Errore.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"

#include <QHash>

namespace tabelle {

namespace {

const QString Tabella = QStringLiteral("tabzo00f");
// The order here must match parametriChiave, since the placeholders are positional: a swap would
// compare, say, the zone with the branch column.
const QStringList ChiaveColonne = {QStringLiteral("TZTIPF"), QStringLiteral("TZCODI"), QStringLiteral("TZFILI"),
                                   QStringLiteral("TZZONA"), QStringLiteral("TZPAGI"), QStringLiteral("TZCMPE")};

Valore intero(const QString &colonna, const QString &testo)
{
    return Valore(ValoriDigitati::intero(TariffeZona::didascalia(colonna), testo, true));
}

Valore numero(const QString &colonna, const QString &testo, int decimali)
{
    return Valore(ValoriDigitati::numero(TariffeZona::didascalia(colonna), testo, true, decimali));
}

} // namespace

QString TariffeZona::suffisso(int fascia)
{
    // Band 0 gives (0 + 1) % 10 = 1, band 8 gives 9, and band 9 gives 10 % 10 = 0, the column of
    // the tenth band.
    return QString::number((fascia + 1) % TestiTariffa::Fasce);
}

QString TariffeZona::condizioneChiave()
{
    QStringList c;
    for (const QString &colonna : ChiaveColonne)
        c << colonna + QStringLiteral(" = ?");
    return c.join(QStringLiteral(" AND "));
}

Parametri TariffeZona::parametriChiave(const ChiaveTariffa &k)
{
    // One value for each name in ChiaveColonne, in that order; used for the WHERE of a read or an
    // update and for the first columns of an insert.
    return {k.tipo, k.codice, k.filiale, k.zona, k.pagina, k.tabella};
}

Recordset TariffeZona::leggi(Connessione &conn, const ChiaveTariffa &chiave)
{
    return conn.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                              .arg(ColonneTabelle::elenco(Tabella), Tabella, condizioneChiave()),
                          parametriChiave(chiave));
}

QString TariffeZona::didascalia(const QString &colonna)
{
    static const QHash<QString, QString> fisse = {
        {QStringLiteral("TZPART"), QStringLiteral("Linea P.")},
        {QStringLiteral("TZARRI"), QStringLiteral("Linea A.")},
        {QStringLiteral("TZFAS"), QStringLiteral("Fascia di riferimento")},
        {QStringLiteral("TZC1KG"), QStringLiteral("Oltre costo al Kg/Collo")},
        {QStringLiteral("TZSFUS"), QStringLiteral("Costo Bancale")},
        {QStringLiteral("TZINOL"), QStringLiteral("Costo Inoltro")},
        {QStringLiteral("TZSPED"), QStringLiteral("Costo Sped. Sing")},
        {QStringLiteral("TZGIOC"), QStringLiteral("GG. cons.")},
    };
    const QString c = colonna.toUpper();
    // The fixed captions must be tried first: TZARRI also has six letters and begins with TZARR,
    // so the band rule below would take it for a rounding column with "I" as its digit.
    if (const auto i = fisse.constFind(c); i != fisse.constEnd())
        return *i;
    static const QHash<QString, QString> fasce = {{QStringLiteral("TZPES"), QStringLiteral("Scaglione %1")},
                                                  {QStringLiteral("TZARR"), QStringLiteral("Arrotondamento %1")},
                                                  {QStringLiteral("TZTAR"), QStringLiteral("Importo %1")}};
    // A band column is a stem of five letters plus one digit, so any other length is left to the
    // fallback, which returns the name as it was given.
    if (c.size() == 6)
        if (const auto i = fasce.constFind(c.left(5)); i != fasce.constEnd()) {
            // The reverse of suffisso: TZTAR3 gives "Importo 3", and TZTAR0 gives "Importo 10"
            // because suffix 0 is the tenth band.
            const int n = c.at(5).digitValue();
            return i->arg(n == 0 ? TestiTariffa::Fasce : n);
        }
    return colonna;
}

TabellaConChiave::Assegnazioni TariffeZona::valori(const TestiTariffa &t)
{
    TabellaConChiave::Assegnazioni v;
    v.emplace_back(QStringLiteral("TZPART"), Valore(ValoriDigitati::testo(didascalia(QStringLiteral("TZPART")), t.TZPART)));
    v.emplace_back(QStringLiteral("TZARRI"), Valore(ValoriDigitati::testo(didascalia(QStringLiteral("TZARRI")), t.TZARRI)));
    // The same suffix builds the column name and, through didascalia, the caption, so an error in
    // pesi[9] is stored under TZPES0 but reported as "Scaglione 10".
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        const QString s = suffisso(i);
        v.emplace_back(QStringLiteral("TZPES") + s, intero(QStringLiteral("TZPES") + s, t.pesi[size_t(i)]));
    }
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        const QString s = suffisso(i);
        v.emplace_back(QStringLiteral("TZARR") + s, intero(QStringLiteral("TZARR") + s, t.arrotondamenti[size_t(i)]));
    }
    for (int i = 0; i < TestiTariffa::Fasce; ++i) {
        const QString s = suffisso(i);
        v.emplace_back(QStringLiteral("TZTAR") + s, numero(QStringLiteral("TZTAR") + s, t.importi[size_t(i)], 2));
    }
    v.emplace_back(QStringLiteral("TZFAS"), intero(QStringLiteral("TZFAS"), t.TZFAS));
    // The cost per kilo or parcel is read with three decimals, the other amounts with two.
    v.emplace_back(QStringLiteral("TZC1KG"), numero(QStringLiteral("TZC1KG"), t.TZC1KG, 3));
    v.emplace_back(QStringLiteral("TZSFUS"), numero(QStringLiteral("TZSFUS"), t.TZSFUS, 2));
    v.emplace_back(QStringLiteral("TZINOL"), numero(QStringLiteral("TZINOL"), t.TZINOL, 2));
    v.emplace_back(QStringLiteral("TZSPED"), numero(QStringLiteral("TZSPED"), t.TZSPED, 2));
    v.emplace_back(QStringLiteral("TZGIOC"), intero(QStringLiteral("TZGIOC"), t.TZGIOC));
    return v;
}

void TariffeZona::salva(Connessione &conn, const ChiaveTariffa &chiave, bool nuova, const TestiTariffa &testi)
{
    // All boxes are converted before any SQL is built, so a text that is refused leaves the table
    // untouched.
    const TabellaConChiave::Assegnazioni v = valori(testi);
    QStringList nomi;
    Parametri parametri;
    if (nuova) {
        // Key names and key values both go in first and the other columns follow in step, so the
        // nth name always meets the nth value.
        nomi = ChiaveColonne;
        parametri = parametriChiave(chiave);
        for (const auto &[colonna, valore] : v) {
            nomi << colonna;
            parametri.push_back(valore);
        }
        const QStringList segni(nomi.size(), QStringLiteral("?"));
        conn.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Tabella, nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
                    parametri);
        return;
    }
    for (const auto &[colonna, valore] : v) {
        nomi << colonna + QStringLiteral(" = ?");
        parametri.push_back(valore);
    }
    // In the UPDATE the placeholders of SET come before those of WHERE, so the key values must be
    // appended last, the opposite of the insert.
    for (const Valore &k : parametriChiave(chiave))
        parametri.push_back(k);
    // No row counted means the key no longer exists; without this test the clerk's changes would
    // vanish with no message.
    if (conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Tabella, nomi.join(QStringLiteral(", ")), condizioneChiave()),
                    parametri) == 0)
        throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("TariffeZona"),
                     QStringLiteral("La tariffa non esiste più: è stata eliminata da un'altra postazione."));
}

std::optional<TariffeZona::DatiZona> TariffeZona::zona(Connessione &conn, const QString &codice)
{
    // The LEFT JOIN keeps the zone even when its region code matches no region; an inner join
    // would make such a zone look missing. The aliases tell apart the two Descrizione columns.
    const Recordset rs = conn.interroga(
        QStringLiteral("SELECT z.Descrizione AS Descrizione, z.Provincia AS Provincia, z.CodiceRegione AS CodiceRegione, "
                       "r.Descrizione AS DescrizioneRegione FROM codicizona z "
                       "LEFT JOIN regioni r ON r.Codice = z.CodiceRegione WHERE z.Codice = ?"),
        {codice});
    if (rs.vuoto())
        return std::nullopt;
    return DatiZona{rs[QStringLiteral("Descrizione")].testo(), rs[QStringLiteral("Provincia")].testo(),
                    rs[QStringLiteral("CodiceRegione")].testo(), rs[QStringLiteral("DescrizioneRegione")].testo()};
}

} // namespace tabelle
