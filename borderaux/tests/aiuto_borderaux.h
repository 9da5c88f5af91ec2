/*
 * Inserts the rows that bordereau tests start from, one function for each kind of record, with
 * defaults that let a test name only what matters to it. Each function writes straight through the
 * given connection and looks up nothing first, so rows that belong together must be given matching
 * codes by the test. Amounts are passed as text and turned into decimals here.
 */
#pragma once

// The bordereau tests' small world on the test company: a client, a carrier
// with its terms and zone tariff, notes and held goods.

#include "ArchivioLdv.h"
#include "Contatori.h"
#include "Decimale.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>
#include <initializer_list>

namespace aiuto_borderaux {

// The text must be a valid number, since the parsed result is dereferenced without a test. Text
// rather than double keeps values such as 0.1 exact.
inline Decimale D(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

// A fixed day keeps results the same whenever the tests run.
inline DittaDiProva::Opzioni opzioni(const QDate &oggi = QDate(2025, 6, 11), const QString &postazione = QStringLiteral("PROVA"))
{
    DittaDiProva::Opzioni o;
    o.oggi = oggi;
    o.postazione = postazione;
    return o;
}

inline void cliente(Connessione &conn, qint64 codice, const QString &nome)
{
    conn.esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (?, ?)"), {codice, nome});
}

// A carrier: a supplier whose code is the carrier code.
inline void vettore(Connessione &conn, qint64 codice, const QString &nome)
{
    conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (?, ?)"), {codice, nome});
}

// The carrier's terms ('F') for the tariff table `tabella`.
struct Condizioni {
    // The two ratios and rights kept as text go through D on insertion, so they must parse; the
    // defaults are all zero.
    qint64 arrotondamento = 0;
    qint64 pesoMinimo = 0;
    const char *rapportoVolume = "0";
    const char *dirittoFisso = "0";
};

// Give the same codice and tabella to paginaVettore when terms and tariff pages are to carry the
// same keys.
inline void condizioniVettore(Connessione &conn, qint64 codice, const Condizioni &c, const QString &tabella = {})
{
    conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FATIPF, FAARRO, FAPEMI, FARAVO, "
                               "FADIRF) VALUES ('F', ?, ?, 'P', ?, ?, ?, ?)"),
                {codice, tabella, c.arrotondamento, c.pesoMinimo, D(c.rapportoVolume), D(c.dirittoFisso)});
}

struct Fascia {
    qint64 limite;
    const char *prezzo;
};

// One page of the carrier's zone tariff: bands 1.. in order, band 10 when given.
inline void paginaVettore(Connessione &conn, qint64 codice, const QString &zona, int pagina,
                          std::initializer_list<Fascia> fasce, std::optional<Fascia> decima = std::nullopt,
                          const QString &tabella = {})
{
    // Column names and values grow side by side; a column added to one list needs its value at the
    // same place in the other.
    QStringList colonne{QStringLiteral("TZTIPF"), QStringLiteral("TZCODI"), QStringLiteral("TZZONA"),
                        QStringLiteral("TZPAGI"), QStringLiteral("TZCMPE")};
    Parametri valori{QStringLiteral("F"), codice, zona, pagina, tabella};
    // Numbers the bands from 1: two bands fill TZPES1, TZTAR1, TZPES2 and TZTAR2. Pass nine at
    // most, because the tenth band's columns end in 0, not 10.
    int k = 1;
    for (const Fascia &f : fasce) {
        colonne << QStringLiteral("TZPES%1").arg(k) << QStringLiteral("TZTAR%1").arg(k);
        valori.insert(valori.end(), {f.limite, D(f.prezzo)});
        ++k;
    }
    if (decima) {
        colonne << QStringLiteral("TZPES0") << QStringLiteral("TZTAR0");
        valori.insert(valori.end(), {decima->limite, D(decima->prezzo)});
    }
    // One mark for each column: seven columns give six times "?," and a closing "?".
    conn.esegui(QStringLiteral("INSERT INTO tabzo00f (%1) VALUES (%2)")
                    .arg(colonne.join(u','), QStringLiteral("?,").repeated(colonne.size() - 1) + u'?'),
                valori);
}

// A note of the client.
struct Nota {
    // The holding number and year are only written into the note; the held-goods row itself comes
    // from giacenza().
    qint64 numero = 0;
    QDate data = QDate(2025, 6, 5);
    qint64 cliente = 7;
    const char *peso = "0";
    QString linea = QStringLiteral("MI");
    QString riferimento = QStringLiteral("RIF");
    QString riconsegna = {};
    qint64 giacenza = 0;
    int annoGiacenza = 0;
    QString filiale = QStringLiteral("01");
    // The flag is stored as text, not as a boolean.
    QString bordero = QStringLiteral("False");
};

// The key's year is taken from the note's date, as is LEANLV, so the returned key matches the row.
// The same date also serves as the sender's reference date, and each note has one parcel.
inline ChiaveLdv nota(Connessione &conn, const Nota &n)
{
    const ChiaveLdv chiave{n.filiale, n.numero, n.data.year()};
    ArchivioLdv().inserisci(conn,
                            {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDTLV", "LERIFE", "LERIFD", "LEDEST", "LEPESO",
                             "LECOLL", "LELIN1", "LERICO", "LERFGI", "LEANGI", "LEFLBC"},
                            {n.filiale, n.numero, n.data.year(), n.cliente, n.data, n.riferimento, n.data,
                             QStringLiteral("ROSSI SPA"), D(n.peso), 1, n.linea, n.riconsegna, n.giacenza,
                             n.annoGiacenza, n.bordero});
    return chiave;
}

inline void giacenza(Connessione &conn, qint64 numero, int anno)
{
    // The branch is fixed at 01, the default branch of Nota.
    conn.esegui(QStringLiteral("INSERT INTO giace00f (GINRGI, GIANGI, GIFILI) VALUES (?, ?, '01')"), {numero, anno});
}

inline qint64 conta(Connessione &conn, const QString &sql, const Parametri &p = {})
{
    return conn.scalare(sql, p).intero();
}

} // namespace aiuto_borderaux
