#include "ArchivioLdv.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "TabellaLavoro.h"
#include "db/ErroreDatabase.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

class ProvaArchivio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<DatabaseDiProva>();
        conn = db->connetti();
        tipi = conn->interroga(QStringLiteral(
            "SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
            "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'letve00f' "
            "ORDER BY ORDINAL_POSITION"));
    }

    // A value for every column, filling it to its limits, from the server's own
    // description of the table; `variante` makes each set differ from the other.
    Parametri valori(int variante) const
    {
        Parametri p;
        const QString lettere = variante ? QStringLiteral("àé€'z") : QStringLiteral("Città d'Ostia ");
        for (int i = 0; i < tipi.conteggio(); ++i) {
            const QString tipo = tipi.valore(i, QStringLiteral("DATA_TYPE")).testo();
            if (tipo == u"varchar") {
                const qint64 n = tipi.valore(i, QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).intero();
                p.emplace_back(lettere.repeated(int(n / lettere.size()) + 1).left(n));
            } else if (tipo == u"decimal") {
                const qint64 cifre = tipi.valore(i, QStringLiteral("NUMERIC_PRECISION")).intero();
                const qint64 decimali = tipi.valore(i, QStringLiteral("NUMERIC_SCALE")).intero();
                // Whole digits up to what an exact decimal holds.
                QString t = QString(std::min<qint64>(cifre - decimali, 12), QChar(u'1' + (i + variante) % 9)) + u'.' +
                            QString(decimali, QChar(u'9' - variante));
                p.emplace_back(*Decimale::daTesto(variante ? u'-' + t : t));
            } else if (tipo == u"date") {
                p.emplace_back(QDate(2025, 1, 1).addDays(i * 3 + variante * 400));
            } else if (tipo == u"tinyint") {
                p.emplace_back(variante ? -128 + i : 127 - i);
            } else if (tipo == u"smallint") {
                p.emplace_back(variante ? 2026 : 32767 - i);
            } else {
                EXPECT_EQ(tipo, QStringLiteral("int"));
                p.emplace_back(variante ? -2147483647 + i : 2147483647 - i);
            }
        }
        return p;
    }

    static ChiaveLdv chiaveDi(const Parametri &p) { return {p[0].testo(), p[1].intero(), int(p[2].intero())}; }

    void uguale(const Recordset &r, const QStringList &colonne, const Parametri &attesi)
    {
        ASSERT_EQ(r.conteggio(), 1);
        for (qsizetype i = 0; i < colonne.size(); ++i)
            EXPECT_EQ(r[colonne[i]], attesi[size_t(i)]) << colonne[i].toStdString();
    }

    std::unique_ptr<DatabaseDiProva> db;
    std::unique_ptr<Connessione> conn;
    Recordset tipi;
};

// The gateway's one column list is the table's, in order: a column added to
// the table and not to the list fails here.
TEST_F(ProvaArchivio, ColonneComeLaTabella)
{
    QStringList sulServer;
    for (int i = 0; i < tipi.conteggio(); ++i)
        sulServer << tipi.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_EQ(ArchivioLdv::colonne(), sulServer);
}

// Every column at its limits goes in, comes back, changes, is copied into a
// table made from the archive and is deleted, by the note's full key only.
TEST_F(ProvaArchivio, AndataERitornoDiOgniColonna)
{
    const QStringList tutte = ArchivioLdv::colonne();
    const Parametri primi = valori(0);
    const ChiaveLdv chiave = chiaveDi(primi);
    const ArchivioLdv archivio;
    archivio.inserisci(*conn, tutte, primi);
    // A neighbour differing in one part of the key only is never touched.
    Parametri vicino = primi;
    vicino[2] = int(chiave.anno) - 1;
    archivio.inserisci(*conn, tutte, vicino);
    uguale(archivio.leggi(*conn, chiave), tutte, primi);

    // Every column but the key changes.
    const QStringList resto = tutte.mid(3);
    const Parametri secondi = valori(1);
    const Parametri nuovi(secondi.begin() + 3, secondi.end());
    EXPECT_EQ(archivio.aggiorna(*conn, chiave, resto, nuovi), 1);
    Parametri attesi = primi;
    std::copy(nuovi.begin(), nuovi.end(), attesi.begin() + 3);
    uguale(archivio.leggi(*conn, chiave), tutte, attesi);
    uguale(archivio.leggi(*conn, chiaveDi(vicino)), tutte, vicino);

    // A few columns, named in any case, come back under the archive's spelling.
    const Recordset parte = archivio.leggi(*conn, chiave, {QStringLiteral("lenote"), QStringLiteral("PESOTASSATO")});
    EXPECT_EQ(parte.nomiCampi(), QStringList({QStringLiteral("LENOTE"), QStringLiteral("PesoTassato")}));

    const TabellaLavoro tabellaLavoro(QStringLiteral("PROVALDV"), ArchivioLdv::Archivio);
    conn->esegui(QStringLiteral("CREATE TABLE %1 LIKE letve00f").arg(tabellaLavoro.identificatore()));
    EXPECT_EQ(archivio.copiaIn(*conn, chiave, tabellaLavoro), 1);
    const ArchivioLdv lavoro(tabellaLavoro.nome());
    uguale(lavoro.leggi(*conn, chiave), tutte, attesi);
    EXPECT_FALSE(lavoro.contiene(*conn, chiaveDi(vicino)));
    EXPECT_EQ(archivio.copiaIn(*conn, {chiave.filiale, chiave.numero + 1, chiave.anno}, tabellaLavoro), 0);

    EXPECT_EQ(archivio.elimina(*conn, chiave), 1);
    EXPECT_FALSE(archivio.contiene(*conn, chiave));
    EXPECT_TRUE(archivio.contiene(*conn, chiaveDi(vicino)));
    EXPECT_TRUE(lavoro.contiene(*conn, chiave));
    EXPECT_EQ(archivio.aggiorna(*conn, chiave, resto, nuovi), 0);
    EXPECT_TRUE(archivio.leggi(*conn, chiave).vuoto());
}

// A feature's own read is built on the gateway's lists and key: the columns it
// names (qualified, under names of its own, every one when none is named) and
// the note's key condition read the note and nothing else.
TEST_F(ProvaArchivio, LetturaDiUnaFunzione)
{
    const ArchivioLdv archivio;
    const ChiaveLdv chiave{QStringLiteral("01"), 7, 2025};
    const QStringList colonne = {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"),
                                 QStringLiteral("LEDEST")};
    archivio.inserisci(*conn, colonne, {chiave.filiale, chiave.numero, chiave.anno, QStringLiteral("ROSSI")});
    archivio.inserisci(*conn, colonne, {chiave.filiale, chiave.numero, chiave.anno + 1, QStringLiteral("BIANCHI")});

    const QString sql = QStringLiteral("SELECT %1, p.Descrizione FROM letve00f l JOIN porto p ON p.idPorto = l.LEPORT "
                                       "WHERE %2")
                            .arg(ArchivioLdv::elencoColonneConNomi(
                                     {{QStringLiteral("ledest"), QStringLiteral("Località `x`")},
                                      {QStringLiteral("LENRLV"), QStringLiteral("Numero")}},
                                     QStringLiteral("l")),
                                 ArchivioLdv::condizioneChiave(QStringLiteral("l")));
    const Recordset r = conn->interroga(sql, ArchivioLdv::parametriChiave(chiave));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.nomiCampi(), QStringList({QStringLiteral("Località `x`"), QStringLiteral("Numero"),
                                          QStringLiteral("Descrizione")}));
    EXPECT_EQ(r.campo(0).testo(), QStringLiteral("ROSSI"));

    const Recordset tutte = conn->interroga(
        QStringLiteral("SELECT %1 FROM letve00f t WHERE %2")
            .arg(ArchivioLdv::elencoColonne(QStringList(), QStringLiteral("t")),
                 ArchivioLdv::condizioneChiave(QStringLiteral("t"))),
        ArchivioLdv::parametriChiave(chiave));
    EXPECT_EQ(tutte.nomiCampi(), ArchivioLdv::colonne());
}

// Column names come from the archive's list only; the lock needs a transaction
// and holds another workstation off the note until it ends.
TEST_F(ProvaArchivio, ColonneVerificateEBlocco)
{
    const ArchivioLdv archivio;
    const ChiaveLdv chiave{QStringLiteral("01"), 7, 2025};
    const QStringList chiavi = {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV")};
    archivio.inserisci(*conn, chiavi, {chiave.filiale, chiave.numero, chiave.anno});

    const QStringList cattive[] = {{QStringLiteral("LENOTE = 'x', LEPESO")}, {QStringLiteral("*")},
                                   {QStringLiteral("NONESISTE")}};
    for (const QStringList &c : cattive) {
        EXPECT_THROW(archivio.leggi(*conn, chiave, c), Errore) << c.front().toStdString();
        EXPECT_THROW(archivio.aggiorna(*conn, chiave, c, {1}), Errore) << c.front().toStdString();
    }
    EXPECT_THROW(archivio.aggiorna(*conn, chiave, {QStringLiteral("LENOTE")}, {}), Errore);
    // A feature's read takes its columns from the same list.
    for (const QStringList &c : cattive) {
        EXPECT_THROW(ArchivioLdv::elencoColonne(c), Errore) << c.front().toStdString();
        EXPECT_THROW(ArchivioLdv::elencoColonneConNomi({{c.front(), QStringLiteral("Nome")}}), Errore);
    }
    EXPECT_THROW(ArchivioLdv::elencoColonne({QStringLiteral("LENRLV")}, QStringLiteral("l; DROP")), Errore);
    EXPECT_THROW(archivio.istruzioneInserisci({}, QStringLiteral("VALUES ()")), Errore);
    EXPECT_THROW(ArchivioLdv(QStringLiteral("letve00f; DROP TABLE x")), Errore);

    try {
        archivio.blocca(*conn, chiave);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonConsentita);
    }

    Transazione t(*conn);
    EXPECT_EQ(archivio.blocca(*conn, chiave, {QStringLiteral("LENRLV")}).campo(0).intero(), 7);
    auto altra = db->connetti();
    altra->esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    Transazione t2(*altra);
    try {
        archivio.blocca(*altra, chiave);
        FAIL() << "nessuna attesa";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.attesaBloccoScaduta());
    }
}

} // namespace
