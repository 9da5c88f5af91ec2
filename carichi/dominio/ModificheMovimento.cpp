/*
 * Turns the texts a window hands back into the columns and values of an update. One constant table
 * fixes, by position, the column of each text and the rule it must meet. The texts and the table
 * are walked side by side, and a text that fails its rule simply drops out without an error.
 */
#include "ModificheMovimento.h"

#include "Decimale.h"

#include <QDate>
#include <optional>

namespace carichi::ModificheMovimento {

namespace {

enum class Regola { Testo, Data, Porto, Numero, Intero };

struct Elemento {
    const char *colonna;
    Regola regola;
    int decimali = 0;  // the column's places, for a number
};

// Position is the link: entry i describes text i, so the rows must follow the order of the
// window's texts. A row too many does not compile, but a missing one would leave a null column
// name at the end.
constexpr Elemento Elementi[NumeroTesti] = {
    {"LEDEST", Regola::Testo},  {"LEINDD", Regola::Testo},  {"LECAPD", Regola::Testo},
    {"LELOCD", Regola::Testo},  {"LEPROD", Regola::Testo},  {"LELIN1", Regola::Testo},
    {"LERIFE", Regola::Testo},  {"LERIFD", Regola::Data},   {"LEPORT", Regola::Porto},
    {"LEPESO", Regola::Numero, 3}, {"LECOLL", Regola::Intero}, {"LECNSS", Regola::Numero, 2},
    {"LEDESO", Regola::Testo},  {"LEINDO", Regola::Testo},  {"LECAPO", Regola::Testo},
    {"LELOCO", Regola::Testo},  {"LEPROC", Regola::Testo},  {"LEPALL", Regola::Intero},
    {"LEDTCO", Regola::Data},   {"Km", Regola::Intero},     {"DocCommittente", Regola::Testo},
};

// A date as the workstation writes it: day, month, year.
QDate data(const QString &testo)
{
    const QString t = testo.trimmed();
    // Two-digit days and months are tried first, then the short form, so 5/3/2024 is read as well;
    // when neither fits, the result is an invalid date.
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate d = QDate::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

std::optional<Decimale> numero(const QString &testo, int decimali)
{
    return Decimale::daTestoItaliano(testo.trimmed(), decimali);
}

// The value the text gives its column, or none when the text does not qualify.
std::optional<Valore> valore(const Elemento &e, const QString &testo)
{
    switch (e.regola) {
    case Regola::Testo:
        // Tested and stored untrimmed: a single space qualifies.
        if (!testo.isEmpty())
            return Valore(testo);
        break;
    case Regola::Data:
        if (const QDate d = data(testo); d.isValid())
            return Valore(d);
        break;
    case Regola::Porto:
        // The field shows the code, " - " and its description: the code is
        // its first character, a digit.
        if (!testo.isEmpty() && testo.front().isDigit())
            return Valore(qint64(testo.front().digitValue()));
        break;
    case Regola::Numero:
        if (const auto n = numero(testo, e.decimali))
            return Valore(*n);
        break;
    case Regola::Intero:
        if (const auto n = numero(testo, 0))
            return Valore(qint64(n->intero()));
        break;
    }
    return std::nullopt;
}

} // namespace

const QStringList &colonne()
{
    static const QStringList nomi = [] {
        QStringList l;
        for (const Elemento &e : Elementi)
            l << QString::fromLatin1(e.colonna);
        return l;
    }();
    return nomi;
}

Assegnazioni assegnazioni(const QStringList &testi)
{
    Assegnazioni a;
    // With another count the positions would no longer point at the right columns, so both lists
    // come back empty.
    if (testi.size() != NumeroTesti)
        return a;
    for (int i = 0; i < NumeroTesti; ++i)
        if (std::optional<Valore> v = valore(Elementi[i], testi.at(i))) {
            // The two lists grow together: if only texts 0 and 9 qualify, they hold LEDEST and
            // LEPESO with their values at indexes 0 and 1.
            a.colonne << colonne().at(i);
            a.valori.push_back(std::move(*v));
        }
    return a;
}

} // namespace carichi::ModificheMovimento
