/*
 * Writes and reads the rows that the held-goods tests work on, directly on the connection given.
 * Clients and branches go in by plain SQL, notes and records through the archive classes. A test
 * inserts the note first and then the record that names its key, because inserting the record also
 * updates the note. Both inserts return the key, ready for the read helpers.
 */
#pragma once

// The held-goods tests' small world: the test company with the clients,
// branches and notes each test names.

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "CondizioniFatturazione.h"
#include "Contatori.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>

namespace aiuto_giacenza {

// Only today's date is set; the other options keep their defaults.
inline DittaDiProva::Opzioni conOggi(const QDate &oggi)
{
    DittaDiProva::Opzioni o;
    o.oggi = oggi;
    return o;
}

inline void cliente(Connessione &conn, qint64 codice, const QString &nome)
{
    conn.esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (?, ?)"), {codice, nome});
}

inline void filiale(Connessione &conn, const QString &codice, const QString &nome)
{
    // REPLACE lets a test name a branch the company already has: the old row gives way instead of
    // causing a duplicate key error.
    conn.esegui(QStringLiteral("REPLACE INTO filiali (Codice, Descrizione) VALUES (?, ?)"), {codice, nome});
}

// A note of the client: branch, number, date, sender's reference and its date.
struct Nota {
    QString filiale = QStringLiteral("01");
    qint64 numero = 0;
    // To be set by each test: its year becomes part of the note's key.
    QDate data = {};
    qint64 cliente = 100;
    QString riferimento = QStringLiteral("RIF");
    // Left unset, the note's own date is stored in its place.
    QDate dataRif = {};
    QString riconsegna = {};
    // The bordereau flag is stored as text, not as a boolean.
    QString bordero = QStringLiteral("False");
};

inline ChiaveLdv nota(Connessione &conn, const Nota &n)
{
    // The year is taken from the date: note 7 of branch 01 dated 10 January 2025 has the key 01,
    // 7, 2025.
    const ChiaveLdv chiave{n.filiale, n.numero, n.data.year()};
    // Names and values are matched by position, twelve of each, so a new column needs its value at
    // the same place. LEDTCO is two days after the note: 10 January gives 12 January.
    ArchivioLdv().inserisci(conn,
                            {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDTLV", "LERIFE", "LERIFD", "LEDEST",
                             "LERICO", "LEFLBC", "LEDTCO", "LEPORT"},
                            {n.filiale, n.numero, n.data.year(), n.cliente, n.data, n.riferimento,
                             n.dataRif.isValid() ? Valore(n.dataRif) : Valore(n.data), QStringLiteral("ROSSI SPA"),
                             n.riconsegna, n.bordero, n.data.addDays(2), 2});
    return chiave;
}

// A record held under a note (linked to it), with its notice and release state.
struct Giacenza {
    qint64 numero = 0;
    // To be set by each test, as its year is the second half of the record's key.
    QDate data = {};
    ChiaveLdv nota = {};
    qint64 cliente = 100;
    QString avvisi = {};  // GINRAV; empty: no notice
    QDate dataAvviso = {};
    // Left unset, it is stored as null: the record has not been released.
    QDate buonFine = {};
    QString descrizione = {};
};

inline ChiaveGiacenza inserisciGiacenza(Connessione &conn, const Giacenza &g)
{
    const ChiaveGiacenza chiave{g.numero, g.data.year()};
    // The note's branch fills both GIFILI and GIFIGI, so a record made here is held at the branch
    // of its note. Empty notices and unset dates go in as null, not as empty values.
    ArchivioGiacenze::inserisci(conn,
                                {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIFIGI", "GIDTGI",
                                 "GIDES1", "GINRAV", "GIDTAV", "GIDTBF"},
                                {g.numero, g.data.year(), g.nota.filiale, g.nota.numero, g.nota.anno, g.cliente,
                                 g.nota.filiale, g.data, g.descrizione,
                                 g.avvisi.isEmpty() ? Valore() : Valore(g.avvisi),
                                 g.dataAvviso.isValid() ? Valore(g.dataAvviso) : Valore(),
                                 g.buonFine.isValid() ? Valore(g.buonFine) : Valore()});
    // The other half of the link: the record already carries the note's key, and now the note gets
    // the record's number and year. The note must already be there to receive them.
    ArchivioLdv().aggiorna(conn, g.nota, {"LERFGI", "LEANGI"}, {g.numero, g.data.year()});
    return chiave;
}

// The client's storage terms for its standard tariff table: fixed fee, free
// days, daily rate, minimum.
inline void condizioni(Connessione &conn, qint64 cliente, const char *fisso, qint64 franchigia, const char *tariffa,
                       const char *minimo = "0")
{
    // Amounts are given as text to stay exact decimals. The result is dereferenced unchecked, so
    // the text must be a well-formed number.
    const auto dec = [](const char *t) { return *Decimale::daTesto(QString::fromLatin1(t)); };
    CondizioniFatturazione::inserisci(conn, {"FALCOD", "FACODI", "FACMPE", "FADFGI", "FAFRGI", "FATGIG", "FAMIGI"},
                                      {QStringLiteral("C"), cliente, QString(), dec(fisso), franchigia, dec(tariffa),
                                       dec(minimo)});
}

inline Recordset leggiGiacenza(Connessione &conn, const ChiaveGiacenza &chiave)
{
    return ArchivioGiacenze::leggi(conn, chiave);
}

inline Recordset leggiNota(Connessione &conn, const ChiaveLdv &chiave)
{
    // Only the link to the record and LEDTCO are read; a test that needs another column must add
    // it here.
    return ArchivioLdv().leggi(conn, chiave, {"LERFGI", "LEANGI", "LEDTCO"});
}

inline qint64 contatore(Connessione &conn)
{
    return Contatori::leggi(conn, Contatori::Contatore::Giacenza);
}

// Sets the same counter that contatore reads, so a test can start from a known number.
inline void impostaContatore(Connessione &conn, qint64 ultimo)
{
    Contatori::imposta(conn, Contatori::Contatore::Giacenza, ultimo);
}

inline qint64 righeGiacenze(Connessione &conn)
{
    // Counts the whole table, whatever the client, so a test can show that an operation added one
    // record or none.
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM giace00f")).intero();
}

} // namespace aiuto_giacenza
