#pragma once

// A company for the note-change suites: two branches, notes of one number in
// both, one of them on bordereaux, a carrier and history.

#include "aiuto_boll.h"

#include "ArchivioLdv.h"
#include "db/Connessione.h"

#include <QDate>

namespace spedizioni {

namespace aiuto_variazione {

inline const QDate DataNota(2026, 3, 10);
constexpr int Numero = 145;
constexpr int Anno = 2026;
inline const ChiaveLdv Chiave01{QStringLiteral("01"), Numero, Anno};
inline const ChiaveLdv Chiave02{QStringLiteral("02"), Numero, Anno};

struct Ditta : aiuto_boll::Ditta {
    explicit Ditta(const QString &postazione = QStringLiteral("PROVAVAR"),
                   const StringaConnessione &server = serverDiProva())
        : aiuto_boll::Ditta(postazione, server)
    {
        conn->esegui(QStringLiteral("INSERT INTO filiali (Codice, Descrizione) VALUES ('02', 'SEDE DI ROMA')"));
        // Note 145 of branch 01 is on bordereau 57 (delivered in the morning),
        // note 145 of branch 02 on bordereau 58: the links carry no branch.
        for (const ChiaveLdv &k : {Chiave01, Chiave02})
            ldvSalvata(k.filiale, int(k.numero), k.anno, 1, DataNota, QStringLiteral("UFFICIO2"));
        conn->esegui(QStringLiteral("UPDATE letve00f SET LECDVE = 100, LEFLBC = 'True', LENRBR = ?, "
                                    "LEDTBD = '2026-03-11', LEDTCO = '2026-03-12', LERIFE = 'DDT 9', "
                                    "LERIFD = '2026-03-09', LEDESO = 'BIANCHI LOGISTICA SPA', "
                                    "LENATU = 'VEDI DDT'"),
                     {57});
        conn->esegui(QStringLiteral("UPDATE letve00f SET LENRBR = 58 WHERE LEFILI = '02'"));
        bordero(57, QStringLiteral("MATTINA"), {Numero});
        bordero(58, QStringLiteral("POMERIGGIO"), {Numero});
    }

    // A bordereau numbered `numero` carrying the notes of `Anno` numbered so.
    qint64 bordero(int numero, const QString &consegna, std::initializer_list<int> note)
    {
        conn->esegui(QStringLiteral("INSERT INTO borderaux (Nbord, DataBord, CodVett, Consegna) "
                                    "VALUES (?, '2026-03-11', 100, ?)"),
                     {numero, consegna});
        const qint64 id = conn->scalare(QStringLiteral("SELECT LAST_INSERT_ID()")).intero();
        for (int n : note)
            conn->esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (?, ?, ?)"),
                         {id, QString::number(n), Anno});
        return id;
    }

    Valore colonna(const ChiaveLdv &k, const QString &c)
    {
        return conn->scalare(
            QStringLiteral("SELECT %1 FROM letve00f WHERE %2").arg(ArchivioLdv::elencoColonne({c}), ArchivioLdv::condizioneChiave()),
            ArchivioLdv::parametriChiave(k));
    }
    QString consegna(int nbord)
    {
        return conn->scalare(QStringLiteral("SELECT Consegna FROM borderaux WHERE Nbord = ?"), {nbord}).testo();
    }
    qint64 conta(const QString &sql, const Parametri &p = {}) { return conn->scalare(sql, p).intero(); }
};

} // namespace aiuto_variazione

} // namespace spedizioni
