#pragma once

// The collections tests' small world: the test company with a client and the
// notes each test names, their amounts due and collected.

#include "ArchivioLdv.h"
#include "Contatori.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>

namespace aiuto_incassi {

inline DittaDiProva::Opzioni conOggi(const QDate &oggi, bool datiDemo = false)
{
    DittaDiProva::Opzioni o;
    o.oggi = oggi;
    o.datiDemo = datiDemo;
    return o;
}

inline void cliente(Connessione &conn, qint64 codice, const QString &nome)
{
    conn.esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (?, ?)"), {codice, nome});
}

// A note of the client with its cash on delivery collected: `codice` the
// collection code (LEFLIC), on `incasso` (LEDTIN), not sent on.
struct Nota {
    QString filiale = QStringLiteral("01");
    qint64 numero = 0;
    QDate data = QDate(2025, 3, 1);
    qint64 cliente = 100;
    QString riferimento = QStringLiteral("RIF");
    QString contrassegno = QStringLiteral("75.30");  // LECNSS
    QString incassato = QStringLiteral("75.30");     // LEIMCS
    int codice = 1;
    QDate incasso = QDate(2025, 3, 4);
};

inline ChiaveLdv nota(Connessione &conn, const Nota &n)
{
    const ChiaveLdv chiave{n.filiale, n.numero, n.data.year()};
    ArchivioLdv().inserisci(conn,
                            {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDTLV", "LERIFE", "LERIFD", "LEDEST",
                             "LECNSS", "LEIMCS", "LEFLIC", "LEDTIN", "LEBAN", "LENRAS", "LEPIAZ"},
                            {n.filiale, n.numero, n.data.year(), n.cliente, n.data, n.riferimento, n.data,
                             QStringLiteral("ROSSI SPA"), *Decimale::daTesto(n.contrassegno),
                             *Decimale::daTesto(n.incassato), QString::number(n.codice), n.incasso,
                             QStringLiteral("BANCA VECCHIA"), QStringLiteral("N0"), QStringLiteral("ROMA")});
    return chiave;
}

inline Recordset leggi(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne)
{
    return ArchivioLdv().leggi(conn, chiave, colonne);
}

inline qint64 contatore(Connessione &conn)
{
    return Contatori::leggi(conn, Contatori::Contatore::DistintaVersamento);
}

inline qint64 righeContrassegni(Connessione &conn)
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM contrassegni")).intero();
}

} // namespace aiuto_incassi
