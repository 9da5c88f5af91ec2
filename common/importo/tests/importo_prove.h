/*
 * Puts terms, tariffs, charges and notes in the test database, builds engines on them and reads
 * back the work table. A test calls the `make_` helpers first, then runs the engine with
 * `GeneraImporto`, and reads `righeFat` before `OttieniValore`, which empties the table. The
 * company and its connection are shared by the whole suite and the fixture removes nothing between
 * tests, so stored rows stay visible to the tests that follow. Tests therefore mostly price
 * clients of their own.
 */
#pragma once

#include "importo/cImportoFattura.h"

#include "AiutiProve.h"
#include "ContestoLibreria.h"
#include "Errore.h"
#include "DittaDiProva.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The test company, one per test program, on a fixed workstation and date, and
// helpers that put invoicing terms, zone tariffs, charges and notes in place.
class ImportoDb : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ditta = new DittaDiProva({.postazione = QStringLiteral("pcprova"), .oggi = Oggi});
    }
    static void TearDownTestSuite()
    {
        delete ditta;
        // Cleared so that a repeated suite starts from null and builds a new company.
        ditta = nullptr;
    }


    // `Dati` rows carry this date as note date and sender reference date, and the tests compare
    // against it.
    static inline const QDate Oggi{2024, 3, 15};
    // The workstation name given in `SetUpTestSuite`, in capitals, followed by `Fat`. Change the
    // two together, or `righeFat` looks at a table the engine does not fill.
    static inline const QString TabellaFat = QStringLiteral("PCPROVAFat");

    // Callers name these members in designated initialisers, which C++20 accepts only in
    // declaration order, so reordering them breaks the tests. Amounts are text, turned into exact
    // decimals by `D`.
    struct Condizioni {
        int arrotondamento = 0;
        int pesoMinimo = 0;
        const char *rapportoVolume = "0";
        const char *dirittoFisso = "0";
        const char *iva = "22";
        const char *codicePagamento = "RD";
        // Percentage, lower and upper bound. 2 % of 1000 is 20; a maximum of 15 cuts it to 15,
        // while a maximum of 0 means no cap. With nothing to collect, a minimum of 5 still gives
        // 5.
        const char *provvContrassegno = "0", *minContrassegno = "0", *maxContrassegno = "0";
        const char *provvPorto = "0", *minPorto = "0", *maxPorto = "0";
    };

    // The limit is inclusive: with a last limit of 1000 on page 1, 1000 kg stays there and 1001 kg
    // goes to page 2. The price may be flat or per quintal: with `fasceFisse` 5, 80 kg in a band
    // priced 10 costs 10; with 0, 1000 kg in page 1's band priced 20 costs 200.
    struct Fascia {
        int limite;
        const char *prezzo;
        int arrotondamento = 0;
    };

    // A client of clien with invoicing terms for the tariff code.
    void make_cliente(int codice, const Condizioni &c, const QString &tariffa = QString());
    // One page of the client's zone tariff; bands from band 1 on, band 10 as `fascia10`.
    void make_tariffa(int cliente, const QString &zona, int pagina, int fasceFisse, std::initializer_list<Fascia> fasce,
                      const QString &filiale = QStringLiteral("01"), const QString &tariffa = QString(),
                      std::optional<Fascia> fascia10 = std::nullopt);
    void make_spesa(const QString &codice, const char *importo, const QString &tipo);
    // Does not create the client. For a code missing from `clien`, such as 999, the engine falls
    // back to the general charge.
    void make_spesa_cliente(int cliente, const QString &codice, const char *importo, const QString &tipo);

    struct Nota {
        int numero;
        int cliente = 1;
        QString linea = QStringLiteral("001");
        const char *peso = "0";
        const char *volume = "0";
        // 0 leaves the freight to the tariff; 80 makes the freight 80 whatever the weight.
        const char *imposto = "0";
        QString spesa{};
        const char *contrassegno = "0";
        const char *importoNota = "0";
        QDate data = QDate(2024, 3, 1);
        QString tariffa{};
        QString filiale = QStringLiteral("01");
    };
    void make_nota(const Nota &n);

    // A `Dati` engine for a shipment of the demo client 1 unless told otherwise.
    std::unique_ptr<cImportoFattura> make_motore(const QString &cliente, const QString &linea, const QString &peso,
                                                 const QString &volume = QStringLiteral("0"),
                                                 const QString &impSpediz = QStringLiteral("0"),
                                                 const QString &spesa = QString(),
                                                 const QString &tariffa = QString());

    Recordset righeFat() const;
    bool esisteFat() const;

    // Pass only text that `daTesto` can parse, because the result is dereferenced directly.
    static Decimale D(const char *testo) { return *Decimale::daTesto(QString::fromLatin1(testo)); }

    // Must be set before a test object is built: the initialisers of the two members below
    // dereference it.
    static inline DittaDiProva *ditta = nullptr;
    // A test's own copy of the company's context; the company's connection.
    ContestoLibreria contesto = ditta->contesto;
    std::unique_ptr<Connessione> &conn = ditta->conn;
};

inline void ImportoDb::make_cliente(int codice, const Condizioni &c, const QString &tariffa)
{
    // An existing client is kept, while the terms below are replaced, so a test can call this
    // repeatedly for one client with different bounds.
    conn->esegui(QStringLiteral("INSERT IGNORE INTO clien (Codice, RagioneSociale) VALUES (?, ?)"),
                 {codice, QStringLiteral("CLIENTE %1").arg(codice)});
    conn->esegui(QStringLiteral("REPLACE INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FAARRO, "
                                "FAPEMI, FARAVO, FADIRF, FAIVA, FACODP, FAPRCO, FAQTMI, FAQTMA, FAPRPA, FAQMIP, FAQMAP) "
                                "VALUES ('C', ?, ?, 'PROVA', 'P', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {codice, tariffa, c.arrotondamento, c.pesoMinimo, D(c.rapportoVolume), D(c.dirittoFisso), D(c.iva),
                  QString::fromLatin1(c.codicePagamento), D(c.provvContrassegno), D(c.minContrassegno),
                  D(c.maxContrassegno), D(c.provvPorto), D(c.minPorto), D(c.maxPorto)});
}

inline void ImportoDb::make_tariffa(int cliente, const QString &zona, int pagina, int fasceFisse,
                             std::initializer_list<Fascia> fasce, const QString &filiale, const QString &tariffa,
                             std::optional<Fascia> fascia10)
{
    QStringList colonne = {QStringLiteral("TZTIPF"), QStringLiteral("TZCODI"), QStringLiteral("TZFILI"),
                           QStringLiteral("TZZONA"), QStringLiteral("TZPAGI"), QStringLiteral("TZCMPE"),
                           QStringLiteral("TZFAS")};
    Parametri valori = {QStringLiteral("C"), cliente, filiale, zona, pagina, tariffa, fasceFisse};
    // Starts at 1 because the suffix 0 belongs to band 10; the list is meant for bands 1 to 9.
    int k = 1;
    for (const Fascia &f : fasce) {
        colonne << QStringLiteral("TZPES%1").arg(k) << QStringLiteral("TZTAR%1").arg(k)
                << QStringLiteral("TZARR%1").arg(k);
        valori.insert(valori.end(), {f.limite, D(f.prezzo), f.arrotondamento});
        ++k;
    }
    if (fascia10) {
        colonne << QStringLiteral("TZPES0") << QStringLiteral("TZTAR0") << QStringLiteral("TZARR0");
        valori.insert(valori.end(), {fascia10->limite, D(fascia10->prezzo), fascia10->arrotondamento});
    }
    // One placeholder per column: one band without band 10 gives 7 + 3 = 10 columns, so nine "?,"
    // and a closing "?". Names and values must be appended in the same order.
    const QString segnaposti = QStringLiteral("?,").repeated(colonne.size() - 1) + u'?';
    // REPLACE writes a whole new row, so bands left out take the column defaults instead of
    // keeping those of an earlier call.
    conn->esegui(QStringLiteral("REPLACE INTO tabzo00f (%1) VALUES (%2)").arg(colonne.join(u','), segnaposti), valori);
}

inline void ImportoDb::make_spesa(const QString &codice, const char *importo, const QString &tipo)
{
    conn->esegui(QStringLiteral("REPLACE INTO speseaggiuntive (Codice, Descrizione, importo, TipoSpesa) "
                                "VALUES (?, 'PROVA', ?, ?)"),
                 {codice, D(importo), tipo});
}

inline void ImportoDb::make_spesa_cliente(int cliente, const QString &codice, const char *importo, const QString &tipo)
{
    conn->esegui(QStringLiteral("REPLACE INTO spesepersonalizzate (CodClien, CodiceSpesa, Descrizione, importo, "
                                "TipoSpesa) VALUES (?, ?, 'PROVA', ?, ?)"),
                 {cliente, codice, D(importo), tipo});
}

inline void ImportoDb::make_nota(const Nota &n)
{
    // The year column comes from the note's date, so a note dated 2023 is not selected for 2024.
    // The date is bound twice, for the note and for the sender's reference. Being a plain INSERT,
    // it never overwrites an earlier note.
    conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LELOCD, "
                                "LEPROD, LEDESO, LERIFE, LERIFD, LELIN1, LECOLL, LEPESO, LEVOLU, LEIMSP, LECDS1, "
                                "LECNSS, LETOIM, LEPORT, LENOTE, LECMPE) "
                                "VALUES (?, ?, ?, ?, ?, 'ROSSI SPA', 'ROMA', 'RM', 'BIANCHI', 'DDT 7', ?, ?, 2, "
                                "?, ?, ?, ?, ?, ?, 2, 'FRAGILE', ?)"),
                 {n.filiale, n.numero, n.data.year(), n.cliente, n.data, n.data, n.linea, D(n.peso), D(n.volume), D(n.imposto),
                  n.spesa, D(n.contrassegno), D(n.importoNota), n.tariffa});
}

inline std::unique_ptr<cImportoFattura> ImportoDb::make_motore(const QString &cliente, const QString &linea,
                                                       const QString &peso, const QString &volume,
                                                       const QString &impSpediz, const QString &spesa,
                                                       const QString &tariffa)
{
    // Only sets properties; text is checked when `GeneraImporto` runs, so a weight of "abc" fails
    // there and not here. A test may still change a property before the run.
    auto m = std::make_unique<cImportoFattura>(contesto);
    m->setCodiceCliente(cliente);
    m->setLinea(linea);
    m->setPeso(peso);
    m->setVolume(volume);
    m->setImpSpediz(impSpediz);
    m->setCodSpeseVarie(spesa);
    m->setCodTariffa(tariffa);
    m->setColli(QStringLiteral("2"));
    return m;
}

inline Recordset ImportoDb::righeFat() const
{
    return conn->interroga(QStringLiteral("SELECT * FROM %1 ORDER BY TZPagina").arg(TabellaFat));
}

inline bool ImportoDb::esisteFat() const
{
    // Asks the schema rather than the table, so a dropped table gives false instead of a failed
    // query.
    return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                        "WHERE table_schema = DATABASE() AND table_name = ?"),
                         {TabellaFat}).intero() == 1;
}

// The number of the error `f` raises, 0 when none; its description in `descrizione`.
inline long erroreDi(const std::function<void()> &f, QString *descrizione = nullptr)
{
    // Error numbers are negative, 0x800403E8 being -2147220504, so check for failure with "not 0",
    // not "greater than 0".
    return numeroErrore(f, descrizione);
}
