#include "DatabaseDiProva.h"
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

} // namespace

} // namespace spedizioni
