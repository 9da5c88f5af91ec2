#include "DatabaseDiProva.h"
#include "aiuto_archivio_note.h"
#include "fogli/NoteCliente.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace spedizioni {

namespace {

class ProvaNoteCliente : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<DatabaseDiProva>();
        conn = db->connetti();
    }
    std::unique_ptr<DatabaseDiProva> db;
    std::unique_ptr<Connessione> conn;
};

// A client's note list keeps only the notes of that user and client, on the
// date or from it on, of the branch when one is given; by date, then by number.
TEST_F(ProvaNoteCliente, PerFiltro)
{
    const ArchivioLdv archivio;
    const QStringList colonne = {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"),
                                 QStringLiteral("LESIGL"), QStringLiteral("LECODI"), QStringLiteral("LEDTLV"),
                                 QStringLiteral("LEDEST"), QStringLiteral("LEDTCO"), QStringLiteral("LERICO")};
    const QDate giorno(2026, 12, 16);
    const QString utente = QStringLiteral("D'ANGELO");
    struct Nota {
        const char *filiale;
        int numero;
        const char *utente;
        int cliente;
        QDate data;
    };
    const Nota note[] = {
        {"01", 100, "D'ANGELO", 1, giorno},           {"01", 9, "D'ANGELO", 1, giorno},
        {"01", 10, "D'ANGELO", 1, giorno},            {"01", 11, "LUCIA", 1, giorno},
        {"02", 12, "D'ANGELO", 1, giorno},            {"01", 13, "D'ANGELO", 2, giorno},
        {"01", 5, "D'ANGELO", 1, giorno.addDays(-13)}, {"01", 7, "D'ANGELO", 1, giorno.addDays(1)},
    };
    for (const Nota &n : note)
        archivio.inserisci(*conn, colonne,
                           {QString::fromLatin1(n.filiale), n.numero, 2026, QString::fromLatin1(n.utente), n.cliente,
                            n.data, QStringLiteral("DEST %1").arg(n.numero), giorno.addDays(2), QStringLiteral("R")});

    struct Caso {
        const char *nome;
        FiltroNoteCliente filtro;
        QList<qint64> numeri;
    };
    const Caso casi[] = {
        {"giorno e filiale", {utente, 1, giorno, false, QStringLiteral("01")}, {9, 10, 100}},
        {"ogni filiale", {utente, 1, giorno, false, {}}, {9, 10, 12, 100}},
        {"dalla data", {utente, 1, giorno.addDays(-20), true, QStringLiteral("01")}, {5, 9, 10, 100, 7}},
        {"dal giorno stesso", {utente, 1, giorno, true, {}}, {9, 10, 12, 100, 7}},
        {"altro utente", {QStringLiteral("LUCIA"), 1, giorno, false, {}}, {11}},
        {"altro cliente", {utente, 2, giorno, false, {}}, {13}},
        {"nessuna", {utente, 1, giorno.addDays(-1), false, {}}, {}},
        {"filiale senza note", {utente, 1, giorno, true, QStringLiteral("03")}, {}},
    };
    for (const Caso &c : casi) {
        const Recordset r = noteCliente(*conn, c.filtro);
        EXPECT_EQ(r.nomiCampi(), QStringList({"Numero_LDV", "Destinatario", "Data_LDV", "Data_Consegna", "Riconsegna",
                                              "Filiale"}))
            << c.nome;
        QList<qint64> numeri;
        for (int i = 0; i < r.conteggio(); ++i) {
            numeri << r.valore(i, QStringLiteral("Numero_LDV")).intero();
            const QString filiale = r.valore(i, QStringLiteral("Filiale")).testo();
            EXPECT_EQ(filiale, numeri.back() == 12 ? QStringLiteral("02") : QStringLiteral("01")) << c.nome;
        }
        EXPECT_EQ(numeri, c.numeri) << c.nome;
        if (!r.vuoto()) {
            const qint64 primo = numeri.front();
            EXPECT_EQ(r.valore(0, QStringLiteral("Destinatario")).testo(), QStringLiteral("DEST %1").arg(primo));
            EXPECT_EQ(r.valore(0, QStringLiteral("Data_Consegna")).data(), giorno.addDays(2)) << c.nome;
            EXPECT_EQ(r.valore(0, QStringLiteral("Riconsegna")).testo(), QStringLiteral("R")) << c.nome;
        }
    }
}

// How the server reads letve00f for the search: the plan's access type, index
// and remarks.
QString piano(Connessione &conn, const FiltroNoteCliente &filtro)
{
    const auto [sql, valori] = istruzioneNoteCliente(filtro);
    const Recordset r = conn.interroga(QStringLiteral("EXPLAIN ") + sql, valori);
    for (int i = 0; i < r.conteggio(); ++i)
        if (r.valore(i, QStringLiteral("table")).testo() == u"letve00f")
            return QStringLiteral("%1 %2 (%3)")
                .arg(r.valore(i, QStringLiteral("type")).testo(), r.valore(i, QStringLiteral("key")).testo(),
                     r.valore(i, QStringLiteral("Extra")).testo());
    return QStringLiteral("letve00f non compare nel piano");
}

// A range of the search's index read from the index alone, in the list's order:
// no full scan of the table or of an index, no row looked up, no sort.
bool dallIndice(const QString &piano)
{
    return (piano.startsWith(u"range idx_letve_ricerca ") || piano.startsWith(u"ref idx_letve_ricerca ")) &&
           piano.contains(u"Using index") && !piano.contains(u"filesort");
}

// On a generated archive the search reads the index made for it, for a big
// client (a tenth of the notes) and a small one, from the first day, for a
// month and for a day, of one branch or all: never a full scan of letve00f.
// Without the index the same check fails.
TEST_F(ProvaNoteCliente, PianoDallIndice)
{
    using namespace archivio_note;
    constexpr qint64 Note = 30000;
    genera(*conn, 1, Note, Note);
    conn->interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    const QDate giorno = giornoConNote(Note);
    std::vector<std::pair<std::string, FiltroNoteCliente>> casi;
    for (const auto &[cliente, nomeCliente] : {std::pair{ClienteGrande, "grande"}, std::pair{qint64(7), "piccolo"}})
        for (const QString &filiale : {QString(), QStringLiteral("01")}) {
            const std::string nome = std::string(nomeCliente) + (filiale.isEmpty() ? "" : " filiale 01");
            casi.push_back({nome + " dal primo giorno", {utente(0), cliente, PrimoGiorno, true, filiale}});
            casi.push_back({nome + " un mese", {utente(0), cliente, giorno.addMonths(-1), true, filiale}});
            casi.push_back({nome + " un giorno", {utente(0), cliente, giorno, false, filiale}});
        }
    // The big client's notes from the first day are many: the index's range is
    // what keeps the server off a full scan.
    ASSERT_GT(noteCliente(*conn, casi.front().second).conteggio(), int(Note / 100) - 10);
    // The day and the month hold notes of both clients.
    for (const auto &[nome, filtro] : casi)
        if (filtro.filiale.isEmpty())
            EXPECT_GT(noteCliente(*conn, filtro).conteggio(), 0) << nome;
    for (const auto &[nome, filtro] : casi) {
        const QString p = piano(*conn, filtro);
        EXPECT_TRUE(dallIndice(p)) << nome << ": " << p.toStdString();
        EXPECT_FALSE(p.startsWith(u"ALL ")) << nome;
    }

    conn->esegui(QStringLiteral("ALTER TABLE letve00f DROP INDEX idx_letve_ricerca"));
    conn->interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    for (const auto &[nome, filtro] : casi)
        EXPECT_FALSE(dallIndice(piano(*conn, filtro))) << nome;
}

} // namespace

} // namespace spedizioni
