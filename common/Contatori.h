#pragma once

#include <QString>
#include <vector>

class Connessione;
class ErroreDatabase;

// The document counters of the settings row `ekolvexfzn_tabge00f`; each holds the
// last number issued. Numbers are taken under the row's lock inside the caller's
// transaction, so that they are issued together with the document that uses them
// and given back when it fails.
class Contatori
{
public:
    enum class Contatore {
        Ldv,                 // UltimoNumLDV
        FatturaImmediata,    // UltimoNumFatPA
        Segnacollo,          // UltimoNumSegnacollo
        FoglioViaggio,       // UltimoNrFoglioViaggio
        MovimentoFoglio,     // UltNrMovFoglio
        Fattura,             // UltimoNumFattura
        Bordereau,           // UltimoNumBordereau
        Giacenza,            // UltimoNumGiacenza
        DistintaVersamento,  // UltimoNumDistVersam
        CodiceCliente,       // UltimoCodCliente
        CodiceVettore,       // UltimoCodVettore
        Archiviazione,       // UltimoNumArchiviazione
        Accredito,           // UltimoNumAccredito
        Abbonamento,         // UltimoNumAbbonamento
    };
    static QString colonna(Contatore contatore);

    struct Richiesta {
        Contatore contatore;
        qint64 quanti = 1;
    };

    // Takes `quanti` consecutive numbers of each counter, all under one lock of the
    // row, in the transaction open on `conn` (an error without one), through the
    // server function PrendiNumeri, which the note save's RegistraLdv calls too
    // (its parameters follow the order of Contatore). Returns the
    // first number taken of each, in the order asked; the counter then holds the
    // last. Asking for none takes nothing and returns the next number.
    static std::vector<qint64> prendi(Connessione &conn, const std::vector<Richiesta> &richieste);
    static qint64 prendi(Connessione &conn, Contatore contatore, qint64 quanti = 1);

    // Sets the last number issued.
    static void imposta(Connessione &conn, Contatore contatore, qint64 ultimo);

    // The same taking inside a caller's statement: an SQL expression calling
    // PrendiNumeri for `quanti` numbers of one counter (its one parameter), its
    // value the last number taken. The statement evaluates it once.
    static QString ultimoPreso(Contatore contatore);
    // Rethrows a statement's error, a missing settings row as the counters' own message.
    [[noreturn]] static void rilancia(const ErroreDatabase &e);

    // The last number issued, read without lock.
    static qint64 leggi(Connessione &conn, Contatore contatore);
};
