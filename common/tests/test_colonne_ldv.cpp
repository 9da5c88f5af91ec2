#include "ColonneLdv.h"
#include "DatabaseDiProva.h"
#include "db/Connessione.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString leggiFile(const QString &percorso)
{
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The function's text as a schema script creates it: from its CREATE to its END//.
QString funzioneNelloScript(const QString &sql)
{
    const qsizetype inizio = sql.indexOf(QStringLiteral("CREATE OR REPLACE FUNCTION RegistraLdv("));
    const qsizetype fine = inizio < 0 ? -1 : sql.indexOf(QStringLiteral("END//"), inizio);
    return fine < 0 ? QString() : sql.mid(inizio, fine + 5 - inizio);
}

// The table the schema creates is the list: every column in its order, with
// its type and, for text, its width. A column added to one and not the other,
// moved, retyped or widened fails here.
TEST(ColonneLdv, LaTabellaComeLaLista)
{
    DatabaseDiProva db;
    const Recordset r = db.connetti()->interroga(QStringLiteral(
        "SELECT COLUMN_NAME, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'letve00f' ORDER BY ORDINAL_POSITION"));
    // The server shows integers with their display width: int(11).
    static const QRegularExpression larghezzaIntero(QStringLiteral("^((?:tiny|small|medium|big)?int)\\(\\d+\\)$"));
    QStringList sulServer, nellaLista;
    for (int i = 0; i < r.conteggio(); ++i) {
        QString tipo = r.valore(i, QStringLiteral("COLUMN_TYPE")).testo();
        tipo.replace(larghezzaIntero, QStringLiteral("\\1"));
        sulServer << QStringLiteral("%1 %2 %3")
                         .arg(r.valore(i, QStringLiteral("COLUMN_NAME")).testo(), tipo.toUpper())
                         .arg(r.valore(i, QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).intero());
    }
    for (const ColonneLdv::Colonna &c : ColonneLdv::tutte())
        nellaLista << QStringLiteral("%1 %2 %3").arg(c.nome, c.tipo).arg(c.larghezza());
    ASSERT_FALSE(sulServer.isEmpty());
    EXPECT_EQ(nellaLista, sulServer);
    EXPECT_EQ(ColonneLdv::nomi().size(), sulServer.size());

    // Widths by any case; none for a number or an unknown column.
    EXPECT_EQ(ColonneLdv::larghezza(QStringLiteral("ledeso")), 80);
    EXPECT_EQ(ColonneLdv::larghezza(QStringLiteral("LENOTE")), 500);
    EXPECT_EQ(ColonneLdv::larghezza(QStringLiteral("LEPESO")), 0);
    EXPECT_EQ(ColonneLdv::larghezza(QStringLiteral("NONCE")), 0);
}

// The note-storing function in the schema is the one the list writes: a column
// the save gains in the list and not in sql/kolvex.sql fails here, with the
// program that writes it named.
TEST(ColonneLdv, LaFunzioneDelloSchemaComeLaLista)
{
    const QString schema = leggiFile(DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/kolvex.sql")));
    EXPECT_EQ(funzioneNelloScript(schema), ColonneLdv::funzioneRegistraLdv())
        << "sql/kolvex.sql va riscritto con: colonne-ldv sql/kolvex.sql";

    // Every column the save writes goes into the note, the numbers from the counters.
    const QString testo = ColonneLdv::funzioneRegistraLdv();
    for (const QString &c : ColonneLdv::registrate()) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(c))));
        EXPECT_EQ(testo.contains(QStringLiteral("p%1 ").arg(c)), c != u"LENRLV");
    }
    EXPECT_EQ(ColonneLdv::numeroPreso(QStringLiteral("LENRLV")), QStringLiteral("numero"));
    EXPECT_EQ(ColonneLdv::numeroPreso(QStringLiteral("LESEGA")), QStringLiteral("segnacolloUltimo"));
    EXPECT_TRUE(ColonneLdv::numeroPreso(QStringLiteral("LEDEST")).isEmpty());
}

// The program that writes the function replaces it in a script and nothing
// else: a stale function in a copy of the schema comes back as the list makes it.
TEST(ColonneLdv, IlProgrammaRiscriveLaFunzione)
{
    const QString schema = leggiFile(DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/kolvex.sql")));
    QString vecchio = schema;
    const QString funzione = funzioneNelloScript(schema);
    ASSERT_FALSE(funzione.isEmpty());
    vecchio.replace(funzione, QStringLiteral("CREATE OR REPLACE FUNCTION RegistraLdv(pVecchio INT)\n"
                                             "  RETURNS INT\nBEGIN\n  RETURN 0;\nEND//"));
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("kolvex.sql"));
    {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio.toUtf8());
    }
    const QString programma = QStringLiteral(KOLVEX_PROGRAMMI_COMUNE "/colonne-ldv");
    EXPECT_EQ(QProcess::execute(programma, {copia}), 0);
    EXPECT_EQ(leggiFile(copia), schema);

    QProcess stampa;
    stampa.start(programma, {});
    ASSERT_TRUE(stampa.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(stampa.readAllStandardOutput()), ColonneLdv::funzioneRegistraLdv() + u'\n');

    // A script without the function is left as it is, with an error.
    const QString altro = cartella.filePath(QStringLiteral("altro.sql"));
    {
        QFile f(altro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT 1;\n");
    }
    EXPECT_NE(QProcess::execute(programma, {altro}), 0);
    EXPECT_EQ(leggiFile(altro), QStringLiteral("SELECT 1;\n"));
}

} // namespace
