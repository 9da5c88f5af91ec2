#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "IniSettings.h"
#include "IdentificatoriSql.h"
#include "NomiPostazione.h"
#include "Sistema.h"
#include "TabellaLavoro.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TabellaLavoroDb : public ::testing::Test
{
protected:
    static inline const QString Modello = QStringLiteral("CREATE TABLE ? AS SELECT * FROM ? WHERE 1=0");

    void SetUp() override
    {
        db = std::make_unique<DatabaseDiProva>();
        conn = db->connetti();
        ini = cartella.filePath(QStringLiteral("imp"));
        IniSettings::scrivi(ini, QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("STRCREATABELLA"), Modello);
        Sistema::impostaNomeComputer(QStringLiteral("pcprova"));
    }
    void TearDown() override
    {
        conn.reset();
        Sistema::impostaNomeComputer(std::nullopt);
    }

    TabellaLavoro ldv() const { return TabellaLavoro::ldv(ini); }

    void nota(qint64 numero, const Parametri &altri = {}, const QString &altreColonne = {})
    {
        Parametri p{QStringLiteral("01"), numero, 2025, 1};
        p.insert(p.end(), altri.begin(), altri.end());
        QString segnaposti;
        for (size_t i = 0; i < altri.size(); ++i)
            segnaposti += QStringLiteral(", ?");
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI%1) VALUES (?, ?, ?, ?%2)")
                         .arg(altreColonne, segnaposti),
                     p);
    }

    qint64 copiaNota(const TabellaLavoro &t, qint64 numero)
    {
        return t.copia(*conn, QStringLiteral("letve00f"), t.colonne(*conn),
                       QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEANLV = ?"), {QStringLiteral("01"), numero, 2025});
    }

    QStringList colonneDi(const QString &tabella)
    {
        return conn->interroga(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(tabella)).nomiCampi();
    }

    std::unique_ptr<DatabaseDiProva> db;
    std::unique_ptr<Connessione> conn;
    QTemporaryDir cartella;
    QString ini;
};

// The name is the workstation name and the suffix; the table is created
// empty from its model (a view works too) on first use, and a second preparation
// leaves it and its rows alone.
TEST_F(TabellaLavoroDb, CreataDalModello)
{
    const TabellaLavoro t = ldv();
    EXPECT_EQ(t.nome(), QStringLiteral("PCPROVALDV"));
    EXPECT_EQ(t.identificatore(), QStringLiteral("`PCPROVALDV`"));
    EXPECT_FALSE(t.esiste(*conn));
    t.prepara(*conn);
    EXPECT_TRUE(t.esiste(*conn));
    EXPECT_EQ(colonneDi(QStringLiteral("PCPROVALDV")), colonneDi(QStringLiteral("letve00f")));
    EXPECT_EQ(t.colonne(*conn), colonneDi(QStringLiteral("letve00f")));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 0);

    nota(1);
    EXPECT_EQ(copiaNota(t, 1), 1);
    t.prepara(*conn);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 1);

    conn->esegui(QStringLiteral("CREATE VIEW vprova AS SELECT LEFILI, LENRLV FROM letve00f"));
    const TabellaLavoro vista(QStringLiteral("VISTA"), QStringLiteral("vprova"), ini);
    vista.prepara(*conn);
    EXPECT_EQ(colonneDi(QStringLiteral("PCPROVAVISTA")), (QStringList{"LEFILI", "LENRLV"}));
}

// Two workstations whose names share their first nine characters have a table
// each: one's waiting notes are not the other's. Their table under the name
// before (shared then) becomes the first one's, waiting notes and all, once; a
// name with letters outside ASCII makes a table too.
TEST_F(TabellaLavoroDb, UnaTabellaPerPostazione)
{
    nota(1);
    nota(2);
    Sistema::impostaNomeComputer(QStringLiteral("UFFICIO-PC01"));
    const QString precedente = NomiPostazione::NomeTabellaPostazionePrecedente(QStringLiteral("LDV"));
    EXPECT_EQ(precedente, QStringLiteral("UFFICIOPCLDV"));
    conn->esegui(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM letve00f WHERE LENRLV = 1")
                     .arg(IdentificatoriSql::IdentificatoreSql(precedente)));
    const TabellaLavoro primo = ldv();
    primo.prepara(*conn);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(primo.identificatore())).intero(), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                           "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                            {precedente})
                  .intero(),
              0);

    Sistema::impostaNomeComputer(QStringLiteral("UFFICIO-PC02"));
    const TabellaLavoro secondo = ldv();
    EXPECT_NE(secondo.nome(), primo.nome());
    secondo.prepara(*conn);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(secondo.identificatore())).intero(), 0);
    EXPECT_EQ(copiaNota(secondo, 2), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT LENRLV FROM %1").arg(secondo.identificatore())).intero(), 2);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT LENRLV FROM %1").arg(primo.identificatore())).intero(), 1);

    Sistema::impostaNomeComputer(QString::fromUtf8("BÜRO-1"));
    const TabellaLavoro estero = ldv();
    estero.prepara(*conn);
    EXPECT_EQ(copiaNota(estero, 1), 1);
}

// The model changed after the work table was made: a column added, a column
// widened, a column dropped (still in the work table, where it took no default).
// Preparing brings the table to the model, keeping the rows waiting there; a note
// copied afterwards carries the new values whole.
TEST_F(TabellaLavoroDb, ModelloCambiato)
{
    const TabellaLavoro t = ldv();
    t.prepara(*conn);
    conn->esegui(QStringLiteral("ALTER TABLE PCPROVALDV ADD COLUMN LEVECC INT NOT NULL"));
    nota(1);

    conn->esegui(QStringLiteral("ALTER TABLE letve00f ADD COLUMN LENUOV VARCHAR(12) NOT NULL DEFAULT 'nessuna', "
                                "ADD COLUMN LEIMNU DECIMAL(9,2) NULL AFTER LECODI, MODIFY LESIGL VARCHAR(70) NOT NULL"));
    ASSERT_THROW(copiaNota(t, 1), Errore);  // LEVECC takes no default
    t.prepara(*conn);
    ASSERT_EQ(copiaNota(t, 1), 1);
    const QString lunga = QString(60, u'S');
    nota(2, {QStringLiteral("àèì €"), Decimale::daTesto(QStringLiteral("12.34")).value(), lunga},
         QStringLiteral(", LENUOV, LEIMNU, LESIGL"));
    const QStringList delLavoro = t.colonne(*conn), delModello = colonneDi(QStringLiteral("letve00f"));
    EXPECT_EQ(delLavoro, delModello);
    ASSERT_EQ(copiaNota(t, 2), 1);

    const Recordset righe = conn->interroga(
        QStringLiteral("SELECT LENRLV, LENUOV, LEIMNU, LESIGL, LEVECC FROM PCPROVALDV ORDER BY LENRLV"));
    ASSERT_EQ(righe.conteggio(), 2);
    EXPECT_EQ(righe.valore(0, QStringLiteral("LENUOV")).testo(), QStringLiteral("nessuna"));
    EXPECT_TRUE(righe.valore(0, QStringLiteral("LEIMNU")).nullo());
    EXPECT_EQ(righe.valore(1, QStringLiteral("LENUOV")).testo(), QStringLiteral("àèì €"));
    EXPECT_EQ(righe.valore(1, QStringLiteral("LEIMNU")).decimale(), Decimale::daTesto(QStringLiteral("12.34")).value());
    EXPECT_EQ(righe.valore(1, QStringLiteral("LESIGL")).testo(), lunga);
    EXPECT_TRUE(righe.valore(1, QStringLiteral("LEVECC")).nullo());
    const Recordset colonna = conn->interroga(
        QStringLiteral("SELECT IS_NULLABLE, COLUMN_DEFAULT, COLUMN_TYPE FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'pcprovaldv' AND COLUMN_NAME = 'LENUOV'"));
    EXPECT_EQ(colonna.valore(0, QStringLiteral("IS_NULLABLE")).testo(), QStringLiteral("NO"));
    EXPECT_EQ(colonna.valore(0, QStringLiteral("COLUMN_DEFAULT")).testo(), QStringLiteral("'nessuna'"));
    EXPECT_EQ(colonna.valore(0, QStringLiteral("COLUMN_TYPE")).testo(), QStringLiteral("varchar(12)"));

    // Up to date: nothing more to change.
    t.prepara(*conn);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 2);
}

// Copies name their columns: a subset goes where asked, the rest keeps its default.
// Emptying takes a condition or empties all; dropping twice is no error.
TEST_F(TabellaLavoroDb, CopiaSvuotaElimina)
{
    const TabellaLavoro t = ldv();
    t.prepara(*conn);
    for (qint64 n = 1; n <= 3; ++n)
        nota(n, {QStringLiteral("Destinatario %1").arg(n)}, QStringLiteral(", LEDEST"));
    EXPECT_EQ(t.copia(*conn, QStringLiteral("letve00f"), {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"),
                                                          QStringLiteral("LEANLV")},
                      QStringLiteral("LENRLV >= ?"), {2}),
              2);
    const Recordset r = conn->interroga(QStringLiteral("SELECT LENRLV, LEDEST FROM PCPROVALDV ORDER BY LENRLV"));
    ASSERT_EQ(r.conteggio(), 2);
    EXPECT_EQ(r.valore(0, QStringLiteral("LENRLV")).intero(), 2);
    EXPECT_EQ(r.valore(0, QStringLiteral("LEDEST")).testo(), QString());

    EXPECT_EQ(t.svuota(*conn, QStringLiteral("LENRLV = ?"), {3}), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 1);
    EXPECT_EQ(t.svuota(*conn), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 0);
    EXPECT_TRUE(t.esiste(*conn));
    t.elimina(*conn);
    EXPECT_FALSE(t.esiste(*conn));
    t.elimina(*conn);  // already gone: no error
}

// What must not run does not: DDL inside a transaction (which it would commit),
// no template, a name that is no identifier, a table without a model.
TEST_F(TabellaLavoroDb, Rifiuti)
{
    const TabellaLavoro t = ldv();
    {
        Transazione tr(*conn);
        nota(1);
        // The number the connection gives any statement that would end a transaction.
        EXPECT_EQ(numeroErrore([&] { t.prepara(*conn); }), NumeroErrore::OperazioneNonConsentita);
        EXPECT_EQ(numeroErrore([&] { t.elimina(*conn); }), NumeroErrore::OperazioneNonConsentita);
    }
    EXPECT_FALSE(t.esiste(*conn));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(), 0);

    QTemporaryDir altra;
    const TabellaLavoro senzaModello(QStringLiteral("LDV"), QStringLiteral("LETVE00F"),
                                     altra.filePath(QStringLiteral("imp")));
    EXPECT_THROW(senzaModello.prepara(*conn), Errore);
    EXPECT_FALSE(t.esiste(*conn));

    EXPECT_THROW(TabellaLavoro(QStringLiteral("x`; DROP TABLE letve00f; --"), QStringLiteral("LETVE00F"), ini)
                     .prepara(*conn),
                 Errore);
    EXPECT_THROW(TabellaLavoro(QStringLiteral("LDV"), QStringLiteral("letve00f`; --"), ini).prepara(*conn), Errore);
    EXPECT_THROW(TabellaLavoro(QStringLiteral("Fat"), QString(), ini).prepara(*conn), Errore);
    EXPECT_FALSE(colonneDi(QStringLiteral("letve00f")).isEmpty());
}

// The cash-on-delivery view has one row per note; the remittance's work table
// made from it holds the remittance's number, date, reference, bank and amount
// whole (a reference of sixty letters, accents and all; an exact amount).
TEST_F(TabellaLavoroDb, RimessaDallaVistaDeiContrassegni)
{
    for (qint64 n = 1; n <= 3; ++n)
        nota(n, {Decimale::daTesto(QStringLiteral("100.50")).value()}, QStringLiteral(", LECNSS"));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM vdaticontrassegni")).intero(), 3);

    const TabellaLavoro t = TabellaLavoro::rimessa(ini);
    t.prepara(*conn);
    EXPECT_EQ(t.nome(), QStringLiteral("PCPROVARimessa"));
    EXPECT_EQ(t.copia(*conn, QStringLiteral("vdaticontrassegni"), t.colonne(*conn), QStringLiteral("LENRLV = ?"), {2}),
              1);
    const QString riferimento = QString::fromUtf8("BONIFICO è ") + QString(49, u'X');
    const Decimale importo = Decimale::daTesto(QStringLiteral("1234567890123.45")).value();
    conn->esegui(QStringLiteral("UPDATE %1 SET NrDistinta = ?, DataDistinta = ?, Riferimento = ?, Banca = ?, "
                                "Importo = ?")
                     .arg(t.identificatore()),
                 {12, QDate(2025, 3, 4), riferimento, QStringLiteral("BANCA D'ITALIA"), importo});
    const Recordset r = conn->interroga(QStringLiteral("SELECT LENRLV, LECNSS, NrDistinta, DataDistinta, Riferimento, "
                                                       "Banca, Importo FROM %1")
                                            .arg(t.identificatore()));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["LENRLV"].intero(), 2);
    EXPECT_EQ(r["LECNSS"].decimale(), Decimale::daTesto(QStringLiteral("100.50")).value());
    EXPECT_EQ(r["NrDistinta"].intero(), 12);
    EXPECT_EQ(r["DataDistinta"].data(), QDate(2025, 3, 4));
    EXPECT_EQ(r["Riferimento"].testo(), riferimento);
    EXPECT_EQ(r["Banca"].testo(), QStringLiteral("BANCA D'ITALIA"));
    EXPECT_EQ(r["Importo"].decimale(), importo);
}

} // namespace
