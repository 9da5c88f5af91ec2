/*
 * Sets up the company, its database and one connection before each test, and offers helpers to
 * prepare the counters and notes and to read back what a save left. Saves run on connections of
 * their own, opened through `contesto` or `db`, while the helpers query through `conn`. A count
 * taken during an open save transaction therefore shows only what is already committed.
 */
#pragma once

// Fixture of the consignment-note storing tests: the test company on a workstation
// of its own, with a fixed today.

#include "aiuto_note_demo.h"

#include "ContestoLibreria.h"
#include "DittaDiProva.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "ldv/NuovaLdv.h"
#include "ldv/RegistrazioneLdv.h"

#include <gtest/gtest.h>
#include <memory>

namespace spedizioni {

// The counters a note takes, as the settings row holds them.
struct ContatoriLdv {
    qint64 idTabella = 0;
    qint64 ultimoNumLdv = 0;
    qint64 ultimoNumSegnacollo = 0;
    qint64 ultimoNumFatPA = 0;
};

class ProvaLdv : public ::testing::Test
{
protected:
    static inline const QDate Oggi{2025, 3, 10};
    // Matches the workstation name given in `SetUp`, in upper case and followed by LDV. In derived
    // fixtures this member hides the class of the same name, which must be written
    // `::TabellaLavoro`.
    static inline const QString TabellaLavoro = QStringLiteral("PCPROVALDV");

    void SetUp() override
    {
        ditta = std::make_unique<DittaDiProva>(
            DittaDiProva::Opzioni{.postazione = QStringLiteral("pcprova"), .utente = QStringLiteral("MROSSI"), .oggi = Oggi});
        db = &ditta->db;
        contesto = ditta->contesto;
        // Moves the connection out, so from here on `ditta->conn` is empty and tests must use
        // `conn`.
        conn = std::move(ditta->conn);
    }

    void TearDown() override
    {
        // The connection goes before the company whose database it uses. A derived fixture must
        // likewise release its own connections before calling this, and `db` dangles afterwards.
        conn.reset();
        ditta.reset();
    }

    // A prepaid note of demo client 1, every box filled as a clerk would.
    NuovaLdv notaFranco() const { return note_demo::notaFranco(Oggi, QStringLiteral("MROSSI")); }

    // Each value is the last number used, not the next: with 10 and 100, a note of two labels
    // becomes note 11 with labels 101 to 102.
    void impostaContatori(qint64 ldv, qint64 segnacollo, qint64 fatturaImmediata)
    {
        conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ?, UltimoNumSegnacollo = ?, "
                                    "UltimoNumFatPA = ? WHERE idTabella = 8"),
                     {ldv, segnacollo, fatturaImmediata});
    }

    ContatoriLdv contatori()
    {
        const Recordset r = conn->interroga(QStringLiteral(
            "SELECT idTabella, UltimoNumLDV, UltimoNumSegnacollo, UltimoNumFatPA FROM ekolvexfzn_tabge00f"));
        return {r.campo(0).intero(), r.campo(1).intero(), r.campo(2).intero(), r.campo(3).intero()};
    }

    // A note already stored, with just its key and date.
    void notaEsistente(qint64 numero, int anno, const QDate &data, const QString &filiale = QStringLiteral("01"))
    {
        // The counters stay untouched, so after storing note 1 of 2024 the first note of 2025
        // still gets number 1.
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) VALUES (?, ?, ?, 1, ?)"),
                     {filiale, numero, anno, data});
    }

    Recordset nota(qint64 numero, int anno, const QString &filiale = QStringLiteral("01"))
    {
        return conn->interroga(
            QStringLiteral("SELECT * FROM letve00f WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?"),
            {filiale, numero, anno});
    }

    Recordset righeLavoro()
    {
        return conn->interroga(QStringLiteral("SELECT * FROM PCPROVALDV ORDER BY LENRLV"));
    }

    bool tabellaLavoroEsiste()
    {
        // Asks the schema rather than the table, so it also answers before any save has created
        // it; `righeLavoro` needs the table to exist.
        return !conn->interroga(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                               "DATABASE() AND table_name = ?"),
                                {TabellaLavoro.toLower()})
                    .vuoto();
    }

    // Counts every year and branch, including rows added by `notaEsistente`.
    qint64 quanteNote() { return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(); }

    // The text must be a valid number, since the parsed result is dereferenced unchecked.
    static Decimale dec(const char *testo) { return *Decimale::daTesto(QString::fromLatin1(testo)); }

    std::unique_ptr<DittaDiProva> ditta;
    DatabaseDiProva *db = nullptr;
    ContestoLibreria contesto;
    std::unique_ptr<Connessione> conn;
};

// Compares two rows column by column, naming the first that differs.
inline ::testing::AssertionResult righeUguali(const Recordset &a, int rigaA, const Recordset &b, int rigaB)
{
    // Column names must match first, because the loop looks up both rows by the names of `a`.
    if (a.nomiCampi() != b.nomiCampi())
        return ::testing::AssertionFailure() << "colonne diverse";
    for (const QString &c : a.nomiCampi())
        if (!(a.valore(rigaA, c) == b.valore(rigaB, c)))
            return ::testing::AssertionFailure() << "colonna " << c.toStdString() << ": "
                                                 << a.valore(rigaA, c).testo().toStdString() << " <> "
                                                 << b.valore(rigaB, c).testo().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace spedizioni
