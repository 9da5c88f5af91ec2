#pragma once

#include <QString>
#include <stdexcept>

// The suite's one error type: a number (the legacy numbering: 513-521 field and
// form checks, 1000 the freight engine, database errors carry the server's number),
// the source that raised it and an Italian description for the user.
class Errore : public std::runtime_error
{
public:
    Errore(long numero, QString origine, QString descrizione);

    long numero() const { return m_numero; }
    const QString &origine() const { return m_origine; }
    const QString &descrizione() const { return m_descrizione; }

    // "numero - descrizione", the form the windows show.
    QString testoMessaggio() const;

private:
    long m_numero;
    QString m_origine;
    QString m_descrizione;
};

// Numbers the platform raised in the legacy system and that callers test for.
namespace NumeroErrore {
constexpr long TipoNonCorrispondente = 13;
constexpr long ArgomentoNonValido = 5;
constexpr long Overflow = 6;
constexpr long DivisionePerZero = 11;
constexpr long NessunRecordCorrente = 3021;
constexpr long OperazioneNonConsentita = 3219;
}
