#pragma once

// Small fixtures with domain names for the entry-window suites.

#include "aiuto_note_demo.h"

#include "DittaDiProva.h"
#include "Sistema.h"
#include "ldv/NuovaLdv.h"

#include <QDate>

namespace spedizioni {

namespace aiuto_boll {

// The test company, on the entry window's workstation by default, with the
// seeding the entry-window suites share.
struct Ditta : DittaDiProva {
    explicit Ditta(const QString &postazione = QStringLiteral("PROVABOLL"),
                   const StringaConnessione &server = serverDiProva())
        : DittaDiProva({.postazione = postazione, .server = server})
    {
    }

    // A delivery line (codicizona) with a zone tariff of the client on it.
    void lineaConTariffa(const QString &linea, int cliente, const QString &codiceTariffa = {})
    {
        conn->esegui(QStringLiteral("INSERT IGNORE INTO codicizona (Codice, Descrizione) VALUES (?, ?)"),
                     {linea, QStringLiteral("LINEA ") + linea});
        conn->esegui(QStringLiteral("REPLACE INTO tabzo00f (TZTIPF, TZCODI, TZZONA, TZCMPE, TZPES1, TZTAR1, TZFAS) "
                                    "VALUES ('C', ?, ?, ?, 99999, 10, 1)"),
                     {cliente, linea, codiceTariffa});
    }

    // A stored note of a client, with only the columns a test cares about.
    void ldvSalvata(const QString &filiale, int numero, int anno, int cliente, const QDate &data,
                    const QString &utente = QStringLiteral("MARIO"), const QString &destinatario = QStringLiteral("ROSSI SRL"))
    {
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, "
                                    "LELOCD, LELIN1, LECOLL, LEPESO, LEPORT) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 'ROMA', 'RM', 3, 120.5, 1)"),
                     {filiale, numero, anno, cliente, data, utente, destinatario});
    }
};

// A note as a clerk would type it for client 1 (BIANCHI) to Rome, on the standard tariff.
inline NuovaLdv notaPerRoma(const Ditta &ditta, const QDate &data = QDate(2026, 3, 10))
{
    NuovaLdv n;
    n.codiceFiliale = QStringLiteral("01");
    n.codiceCliente = QStringLiteral("1");
    n.dataLavoro = data;
    n.utente = ditta.contesto.NomeSessione;
    n.porto = 1;
    note_demo::destinatarioRoma(n);
    n.vettore = QStringLiteral("100");
    n.lineaReg = QStringLiteral("12");
    n.lineaCli = QStringLiteral("003");
    n.lineaVett = QStringLiteral("003");
    n.naturaMerce = QStringLiteral("VEDI DDT");
    n.rifMitt = QStringLiteral("DDT 45");
    n.dataRifMitt = QStringLiteral("09/03/2026");
    n.colli = QStringLiteral("10");
    n.pesoKg = QStringLiteral("250");
    n.pallett = QStringLiteral("2");
    n.dataCons = QStringLiteral("12/03/2026");
    n.mittente = QStringLiteral("BIANCHI LOGISTICA SPA");
    n.costo = QStringLiteral("150,50");
    return n;
}

} // namespace aiuto_boll

} // namespace spedizioni
