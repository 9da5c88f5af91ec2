/*
 * Lets a suite describe a sheet by setting only the fields it cares about, as the structs fill in
 * the rest. The header row is inserted first, because its id ties the carriers and the movement
 * links to it; the transaction is confirmed once all rows are in.
 */
#pragma once

// Travel sheets written straight through the gateway, for the suites that read
// them: a header, its carriers in order and its movements with their links.

#include "ArchivioFogliViaggio.h"
#include "Decimale.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// The number and the year of the date form the movement's key, so movements of the same year need
// different numbers; the default 0 serves for one at most.
struct MovimentoDiProva {
    qint64 numero = 0;
    qint64 cliente = 1;
    QString filiale = QStringLiteral("01");
    QDate data = QDate(2025, 3, 1);
    QString mittente = QStringLiteral("MAGAZZINO NORD");
    QString localitaMittente = QStringLiteral("MILANO");
    QString destinatario = QStringLiteral("ROSSI SPA");
    QString localitaDestinatario = QStringLiteral("ROMA");
    QString provinciaDestinatario = QStringLiteral("RM");
    QString linea = QStringLiteral("RM");
    int colli = 1;
    Decimale peso = Decimale::daIntero(100);
    int pallet = 0;
    Decimale contrassegno;
    int porto = 1;
};

struct FoglioDiProva {
    int numero = 1;
    QDate data = QDate(2025, 3, 4);
    QString motrice = QStringLiteral("AB123CD");
    QString rimorchio = QStringLiteral("XY987ZW");
    QString autista = QStringLiteral("GIUSEPPE VERDI");
    // The dereference relies on this literal being a valid decimal.
    Decimale costo = *Decimale::daTesto(u"850.50");
    std::vector<std::pair<qint64, QString>> vettori;  // carrier and line, in order
    std::vector<MovimentoDiProva> movimenti;
};

// Writes the sheet in one transaction and returns its IdBorderau.
inline qint64 scriviFoglio(Connessione &conn, const FoglioDiProva &f)
{
    Transazione t(conn);
    // Names and values pair up by position, so a column added to one list needs its value at the
    // same place in the other. The boarding dates follow the sheet's: 4 March gives 5 March for
    // boarding and 6 March for landing.
    const qint64 id = ArchivioFogliViaggio::inserisciFoglio(
        conn,
        {"Nbord", "DataBord", "targaMotrice", "TargaRimorchio", "Autista", "costo", "Corrispondente", "CassaMobile",
         "DataImbarco", "LuogoImbarco", "DataSbarco", "LuogoSbarco"},
        {f.numero, f.data, f.motrice, f.rimorchio, f.autista, f.costo, 12, "CM-77",
         f.data.addDays(1), "GENOVA", f.data.addDays(2), "OLBIA"});
    int sequenza = 0;
    // The increment comes before use, so the first carrier gets sequence 1.
    for (const auto &[vettore, linea] : f.vettori)
        ArchivioFogliViaggio::inserisciVettore(conn, id, vettore, linea, ++sequenza);
    for (const MovimentoDiProva &m : f.movimenti) {
        // The year comes from the movement's own date, not the sheet's: number 5 of 1 March 2025
        // has the key 5, 2025.
        const ChiaveMovimento chiave{m.numero, m.data.year()};
        ArchivioFogliViaggio::inserisciMovimento(
            conn,
            {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDTLV", "LEDESO", "LELOCO", "LEDEST", "LELOCD", "LEPROD",
             "LELIN1", "LECOLL", "LEPESO", "LEPALL", "LECNSS", "LEPORT", "LENRBR", "LEDTBD", "Km"},
            {m.filiale, m.numero, chiave.anno, m.cliente, m.data, m.mittente, m.localitaMittente, m.destinatario,
             m.localitaDestinatario, m.provinciaDestinatario, m.linea, m.colli, m.peso, m.pallet, m.contrassegno,
             m.porto, f.numero, f.data, 300});
        // Uses the same key as the row just inserted, so the link and the movement agree.
        ArchivioFogliViaggio::inserisciLegame(conn, id, chiave);
    }
    t.conferma();
    return id;
}
