#pragma once

// The full-load run's company: the invoice runs' client with the terms and
// zone tariff of the full loads, and its travel sheets of March; on the run's
// company (FatturazioneDb) or with its windows (FinestraFatturazioneDb).

#include "aiuto_fatturazione.h"

#include "FogliDiProva.h"

namespace fatturazione {

template<class Base> class ConFogli : public Base
{
protected:
    using Base::Cliente;
    using Base::conn;
    using Base::D;
    using Base::TabellaFat;
    static inline const QDate Giorno{2024, 3, 4};

    void SetUp() override
    {
        Base::SetUp();
        for (const char *t : {"coll_foglio_movimenti", "vetlinee", "movfviaggio", "foglioviaggio", "tabzo00f"})
            conn->esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        this->make_cliente(Cliente, {.dirittoFisso = "1", .iva = "22", .codicePagamento = "RD"});
        // A fixed price to 100 kg, then per quintal to 5000 kg: no band beyond.
        this->make_tariffa(Cliente, QStringLiteral("001"), 1, 1, {{100, "15"}, {5000, "33"}});
    }

    struct Movimento {
        int numero;
        const char *peso;
        const char *imposto;           // LEIMSP: 0 = priced from the tariff
        const char *servizio = "2";    // LEIMS1
        QDate data = Giorno;
        int cliente = Cliente;
    };

    // A travel sheet of the day after `Giorno` with its price and movements,
    // carriage paid on line 001.
    void foglio(int numero, const char *prezzo, std::initializer_list<Movimento> movimenti)
    {
        FoglioDiProva f;
        f.numero = numero;
        f.data = Giorno.addDays(1);
        f.costo = D(prezzo);
        for (const Movimento &m : movimenti) {
            MovimentoDiProva p;
            p.numero = m.numero;
            p.cliente = m.cliente;
            p.data = m.data;
            p.linea = QStringLiteral("001");
            p.peso = D(m.peso);
            f.movimenti.push_back(p);
        }
        scriviFoglio(*conn, f);
        for (const Movimento &m : movimenti)
            conn->esegui(QStringLiteral("UPDATE movfviaggio SET LEIMSP = ?, LEIMS1 = ?, LECDS1 = 'S1' "
                                        "WHERE LENRLV = ? AND LEANLV = ?"),
                         {D(m.imposto), D(m.servizio), m.numero, m.data.year()});
    }

    // The sheets of the full-load figures: 31 and 32 priced 300,00 (31 with "8"
    // and "11" of one day, 32 with "14", weighing beyond every band), 33 without
    // price with "20", freight 50,00.
    void fogliDelleProve()
    {
        foglio(31, "300", {{8, "80", "0"}, {11, "40", "40"}});
        foglio(32, "300", {{14, "6000", "0"}});
        foglio(33, "0", {{20, "500", "50"}});
    }

    // A held-goods record of the client on movement `numero` of 2024, which points to it.
    void giacenzaMovimento(int record, int numero, const char *importo, const char *fisso)
    {
        ArchivioGiacenze::inserisci(*conn,
                                    {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI", "GIGGSO",
                                     "GIIMGI", "FissoGiacenza"},
                                    {record, 2024, QStringLiteral("01"), numero, 2024, Cliente, Giorno, 10,
                                     D(importo), D(fisso)});
        conn->esegui(QStringLiteral("UPDATE movfviaggio SET LERFGI = ?, LEANGI = 2024 WHERE LENRLV = ?"),
                     {record, numero});
    }

    Recordset righeCarichi()
    {
        return conn->interroga(QStringLiteral("SELECT NumeroLdv, NrFoglio, DataFoglio, CostoF, CostoSped, ImpServ, "
                                              "DirittoFisso, Varie, TotIva, ProvvAss, PesoTassato, CodServ, Giacenza, "
                                              "GiacDirFis, NumFat FROM %1 ORDER BY NrFoglio, DataLdv, NumeroLdv, Giacenza")
                                   .arg(TabellaFat));
    }

    Recordset movimento(int numero)
    {
        return conn->interroga(QStringLiteral("SELECT LENRFT, LEDTFT, PesoTassato, LETOIM, LEALIQ, LETOIV "
                                              "FROM movfviaggio WHERE LENRLV = ? AND LEANLV = 2024"),
                               {numero});
    }
};

using CarichiInteriDb = ConFogli<FatturazioneDb>;

} // namespace fatturazione
