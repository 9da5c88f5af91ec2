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

// Every legacy error number the suite raises or tests for: the numbers the
// platform raised in the legacy system and the suite's own check numbers
// (513 and up). Database errors carry the server's number instead.
namespace NumeroErrore {
enum Numero : long {
    ArgomentoNonValido = 5,
    Overflow = 6,
    IndiceFuoriIntervallo = 9,
    DivisionePerZero = 11,
    TipoNonCorrispondente = 13,
    InterruzioneUtente = 18,           // a print cancelled while it was laid out
    FileNonTrovato = 53,
    ErroreIngressoUscita = 57,
    ErroreAccessoFile = 75,
    UsoNonValidoDiNull = 94,
    ComponenteNonDisponibile = 429,    // no class registered under an identifier
    MetodoNonSupportato = 438,         // a class without the interface of the member called
    ImmagineNonValida = 481,
    ErroreStampante = 482,
    DatoMancante = 513,                // an empty required value, a record not found
    DatoNonValido = 514,               // a value a rule refuses (note date order, repeated password)
    OperazioneNonEseguibile = 515,     // nothing to print, print settings missing, a script that failed
    CodiceEsistenteAutomatico = 600,   // a new party's code is taken, automatic coding
    CodiceEsistenteManuale = 601,      // a new party's code is taken, typed by hand
    CodiceMancante = 602,              // a new party without a code
    NessunRecordCorrente = 3021,
    OperazioneNonConsentita = 3219,    // a transaction nested wrongly, a lock or counter outside one
    ElementoNonTrovato = 3265,         // a field name not in the record
    OggettoChiuso = 3704,
    // The freight engine's own: the object-error base 0x80040000 plus 1000 and 1010.
    ImportoNessunMovimento = -2147220504,
    ImportoErroreInterno = -2147220494,
};
}
