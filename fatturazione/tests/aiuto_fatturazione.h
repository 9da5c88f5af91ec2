#pragma once

// The invoice runs' company: one client's terms, zone tariff (two pages), the
// invoice counter at 57, and helpers that add notes and held-goods records and
// read what a run left.

#include "importo_prove.h"

#include "ArchivioGiacenze.h"
#include "Contatori.h"
#include "CorsaFattura.h"

namespace fatturazione {

// The total run on the test company: one client's notes and held goods of March.
class FatturazioneDb : public ImportoDb
{
protected:
    static constexpr int Cliente = 50;

    void SetUp() override
    {
        for (const char *t : {"letve00f", "giace00f", "tabzo00f", "tabfatturazione"})
            conn->esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        make_cliente(Cliente, {.arrotondamento = 10, .dirittoFisso = "1.50", .iva = "22", .codicePagamento = "RD",
                               .provvContrassegno = "1.5", .minContrassegno = "15", .provvPorto = "2",
                               .minPorto = "0.50"});
        // Band 1 a fixed price to 100 kg, band 2 per quintal; a second page too.
        for (int pagina : {1, 2})
            make_tariffa(Cliente, QStringLiteral("001"), pagina, 1, {{100, "12"}, {99999, "8"}});
        Contatori::imposta(*conn, Contatori::Contatore::Fattura, 57);
    }

    // A note of the client carriage paid, with its service, cash on delivery
    // and held-goods record when given.
    void nota(int numero, const char *peso, const char *imposto, const char *servizio, const char *contrassegno,
              const QString &filiale = QStringLiteral("01"), int cliente = Cliente)
    {
        make_nota({.numero = numero, .cliente = cliente, .peso = peso, .imposto = imposto, .filiale = filiale});
        conn->esegui(QStringLiteral("UPDATE letve00f SET LEPORT = '1', LEIMS1 = ?, LECNSS = ?, LETOIM = 0 "
                                    "WHERE LEFILI = ? AND LENRLV = ?"),
                     {D(servizio), D(contrassegno), filiale, numero});
    }

    // A held-goods record of the client on note `numero` of branch 01, which points to it.
    void giacenza(int record, int numero, int giorni, const char *importo, const char *fisso)
    {
        ArchivioGiacenze::inserisci(*conn,
                                    {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI", "GIDTGI", "GIGGSO",
                                     "GIIMGI", "FissoGiacenza"},
                                    {record, 2024, QStringLiteral("01"), numero, 2024, Cliente, QDate(2024, 3, 5),
                                     giorni, D(importo), D(fisso)});
        conn->esegui(QStringLiteral("UPDATE letve00f SET LERFGI = ?, LEANGI = 2024 WHERE LEFILI = '01' AND LENRLV = ?"),
                     {record, numero});
    }

    // The terms `c` on one page: a flat band to 100 kg at 15,00 and an open
    // band at 33,00; the client's tariff type converts by 1000.
    void tariffaConConversione(const Condizioni &c)
    {
        conn->esegui(QStringLiteral("DELETE FROM tabzo00f"));
        make_cliente(Cliente, c);
        make_tariffa(Cliente, QStringLiteral("001"), 1, 1, {{100, "15"}, {99999, "33"}});
        conversione("1000");
    }
    void conversione(const char *valore)
    {
        conn->esegui(QStringLiteral("REPLACE INTO tipofatturazione (Codice, Descrizione, ValoreConversioneUM) "
                                    "VALUES ('P', 'PROVA', ?)"),
                     {D(valore)});
    }

    // A redelivery note (LERICO 'R') of the client, carriage paid.
    void riconsegna(int numero, const char *peso, const char *servizio = "0", const char *contrassegno = "0")
    {
        nota(numero, peso, "0", servizio, contrassegno);
        conn->esegui(QStringLiteral("UPDATE letve00f SET LERICO = 'R' WHERE LENRLV = ?"), {numero});
    }

    EsitoFattura esegui(bool emissione, CorsaFattura::Cedi cedi = {}, const TipoCorsa &tipo = TipoCorsa::Totale)
    {
        CorsaFattura corsa(contesto.connessioni(), std::move(cedi), tipo);
        return corsa.esegui({.cliente = Cliente, .dal = QDate(2024, 3, 1), .al = QDate(2024, 3, 31),
                             .emissione = emissione});
    }

    Recordset righe()
    {
        return conn->interroga(QStringLiteral("SELECT NumeroLdv, RifMitt, PesoTassato, CostoSped, TotIva, ImpServ, "
                                              "ProvvAss, ProvvPortoAss, Varie, Giacenza, GGGiac, GiacDirFis, "
                                              "DirittoFisso, NumFat, DataFat, CodPagamento FROM %1 "
                                              "ORDER BY NumeroLdv, Giacenza")
                                   .arg(TabellaFat));
    }

    Recordset notaLetta(int numero, const QString &filiale = QStringLiteral("01"))
    {
        return conn->interroga(QStringLiteral("SELECT LENRFT, LEDTFT, PesoTassato, LETOIM, LEALIQ, LETOIV "
                                              "FROM letve00f WHERE LEFILI = ? AND LENRLV = ?"),
                               {filiale, numero});
    }

    qint64 marcaGiacenza(int record)
    {
        return conn->scalare(QStringLiteral("SELECT GINRFA FROM giace00f WHERE GINRGI = ? AND GIANGI = 2024"), {record})
            .intero();
    }
};

} // namespace fatturazione
