#pragma once

// Small fixtures with domain names for the entry-window suites.

#include "aiuto_note_demo.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "Sistema.h"
#include "ldv/NuovaLdv.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace spedizioni {

namespace aiuto_boll {

// A company database with the demo data, a settings file and listbox.dat in a
// folder of their own, and a workstation name of its own (its work tables).
struct Ditta {
    DatabaseDiProva db;
    QTemporaryDir cartella;
    ContestoLibreria contesto;
    std::unique_ptr<Connessione> conn;

    explicit Ditta(const QString &postazione = QStringLiteral("PROVABOLL"),
                   const StringaConnessione &server = serverDiProva())
        : db(server, true)
    {
        QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/imp")), cartella.filePath(QStringLiteral("imp")));
        QFile::setPermissions(cartella.filePath(QStringLiteral("imp")), QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/listbox.dat")),
                    cartella.filePath(QStringLiteral("listbox.dat")));
        QFile::setPermissions(cartella.filePath(QStringLiteral("listbox.dat")), QFile::ReadOwner | QFile::WriteOwner);
        contesto.PercorsoDatabase = db.stringaConnessione();
        contesto.PercorsoFileIni = cartella.filePath(QStringLiteral("imp"));
        contesto.PercorsoLogoIntestazione = cartella.filePath(QStringLiteral("logo.bmp"));
        contesto.NomeSessione = QStringLiteral("MARIO");
        conn = db.connetti();
        Sistema::impostaNomeComputer(postazione);
    }
    ~Ditta()
    {
        Sistema::impostaNomeComputer(std::nullopt);
        Sistema::impostaOggi(std::nullopt);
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
