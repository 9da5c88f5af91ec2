/*
 * Turns the header dialog's texts into the typed header that the save takes, with unreadable
 * numbers becoming absent values instead of errors.
 */
#include "TestataDialogo.h"

namespace borderaux {

std::optional<qint64> codiceDigitato(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    // " 12 " gives 12, while "12a" and an empty text give none.
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<Decimale> costoDigitato(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return std::nullopt;
    return Decimale::daTestoItaliano(testo.trimmed());
}

TestataBorderau testataDa(const ValoriTestata &v)
{
    TestataBorderau t;
    t.vettore = codiceDigitato(v.vettore);
    t.tipo = v.tipo;
    t.consegna = v.consegna;
    t.targa = v.targa;
    t.autista = v.autista;
    // Blank or unreadable becomes zero, which makes the save charge each note by tariff.
    t.costo = costoDigitato(v.costo).value_or(Decimale());
    t.filialeDestinazione = v.filialeDestinazione;
    t.corrispondente = v.corrispondente;
    t.note = v.note;
    return t;
}

} // namespace borderaux
