#pragma once

#include <QString>
#include <vector>

class Connessione;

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
    // row, in the transaction open on `conn` (an error without one). Returns the
    // first number taken of each, in the order asked; the counter then holds the
    // last. Asking for none takes nothing and returns the next number.
    static std::vector<qint64> prendi(Connessione &conn, const std::vector<Richiesta> &richieste);
    static qint64 prendi(Connessione &conn, Contatore contatore, qint64 quanti = 1);

    // Sets the last number issued.
    static void imposta(Connessione &conn, Contatore contatore, qint64 ultimo);

    // The settings row that holds the counters (its idTabella), read without lock,
    // for a statement that moves a counter together with other tables.
    static qint64 rigaContatori(Connessione &conn);

    // The last number issued, read without lock.
    static qint64 leggi(Connessione &conn, Contatore contatore);
};
