#pragma once

// Consignment notes on the demo company as a clerk types them, shared by the
// note-storing tests, the entry-window tests and the save benchmark.

#include "IniSettings.h"
#include "ldv/NuovaLdv.h"

#include <QDate>
#include <QString>

namespace spedizioni {

namespace note_demo {

// The settings-file key a note save needs: the template of the workstation's work table.
inline void scriviModelloTabellaLavoro(const QString &percorsoIni)
{
    IniSettings::scrivi(percorsoIni, QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("STRCREATABELLA"),
                        QStringLiteral("CREATE TABLE ? AS SELECT * FROM ? WHERE 1=0"));
}

// Demo consignee 1, in Rome: name and address.
inline void destinatarioRoma(NuovaLdv &n)
{
    n.destinatario = QStringLiteral("SUPERMERCATI ESPOSITO SRL");
    n.indDestinatario = QStringLiteral("VIA TIBURTINA 500");
    n.capDestinatario = QStringLiteral("00159");
    n.localitaDest = QStringLiteral("ROMA");
    n.provDest = QStringLiteral("RM");
}

// A prepaid note of demo client 1 from branch 01, every box filled.
inline NuovaLdv notaFranco(const QDate &dataLavoro, const QString &utente)
{
    NuovaLdv n;
    n.codiceFiliale = QStringLiteral("01");
    n.codiceCliente = QStringLiteral("1");
    n.dataLavoro = dataLavoro;
    n.utente = utente;
    n.porto = 1;
    destinatarioRoma(n);
    n.pivaDest = QStringLiteral("05556660586");
    n.vettore = QStringLiteral("100");
    n.lineaReg = QStringLiteral("12");
    n.lineaCli = QStringLiteral("RM");
    n.lineaVett = QStringLiteral("RM");
    n.naturaMerce = QStringLiteral("VEDI DDT");
    n.rifMitt = QStringLiteral("DDT 4711");
    n.dataRifMitt = QStringLiteral("08/03/2025");
    n.colli = QStringLiteral("10");
    n.pesoKg = QStringLiteral("1.234,5");
    n.volume = QStringLiteral("2,75");
    n.pallett = QString();
    n.capiApp = QString();
    n.capiDist = QStringLiteral("4");
    n.contrassegno = QStringLiteral("99,9");
    n.codTar = QString();
    n.paia = QString();
    n.dataCons = QStringLiteral("__/__/____");
    n.mittente = QStringLiteral("BIANCHI LOGISTICA SPA");
    n.indMitt = QStringLiteral("VIA TORINO 8");
    n.capMitt = QStringLiteral("20123");
    n.locMitt = QStringLiteral("MILANO");
    n.provMitt = QStringLiteral("MI");
    n.pivaMitt = QStringLiteral("12345670157");
    n.costo = QStringLiteral("150,50");
    n.note = QStringLiteral("Consegna mattina; scarico a mano l'ultimo bancale");
    n.ser1 = QStringLiteral("CON");
    n.valServ1 = QStringLiteral("5");
    n.valMerce = QStringLiteral("2.500");
    return n;
}

} // namespace note_demo

} // namespace spedizioni
