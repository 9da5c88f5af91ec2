#pragma once

// The held-goods tests' small world: the test company with the clients,
// branches and notes each test names.

#include "ArchivioLdv.h"
#include "Contatori.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>

namespace aiuto_giacenza {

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
    conn.esegui(QStringLiteral("REPLACE INTO filiali (Codice, Descrizione) VALUES (?, ?)"), {codice, nome});
}

// A note of the client: branch, number, date, sender's reference and its date.
struct Nota {
    QString filiale = QStringLiteral("01");
    qint64 numero = 0;
    QDate data = {};
    qint64 cliente = 100;
    QString riferimento = QStringLiteral("RIF");
    QDate dataRif = {};
    QString riconsegna = {};
    QString bordero = QStringLiteral("False");
};

inline ChiaveLdv nota(Connessione &conn, const Nota &n)
{
    const ChiaveLdv chiave{n.filiale, n.numero, n.data.year()};
    ArchivioLdv().inserisci(conn,
                            {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDTLV", "LERIFE", "LERIFD", "LEDEST",
                             "LERICO", "LEFLBC", "LEDTCO", "LEPORT"},
                            {n.filiale, n.numero, n.data.year(), n.cliente, n.data, n.riferimento,
                             n.dataRif.isValid() ? Valore(n.dataRif) : Valore(n.data), QStringLiteral("ROSSI SPA"),
                             n.riconsegna, n.bordero, n.data.addDays(2), 2});
    return chiave;
}

inline Recordset leggiNota(Connessione &conn, const ChiaveLdv &chiave)
{
    return ArchivioLdv().leggi(conn, chiave, {"LERFGI", "LEANGI", "LEDTCO"});
}

inline qint64 contatore(Connessione &conn)
{
    return Contatori::leggi(conn, Contatori::Contatore::Giacenza);
}

inline void impostaContatore(Connessione &conn, qint64 ultimo)
{
    Contatori::imposta(conn, Contatori::Contatore::Giacenza, ultimo);
}

inline qint64 righeGiacenze(Connessione &conn)
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM giace00f")).intero();
}

} // namespace aiuto_giacenza
