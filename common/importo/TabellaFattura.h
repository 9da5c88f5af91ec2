#pragma once

#include "Decimale.h"
#include "TabellaLavoro.h"
#include "importo/ValoriImporto.h"
#include "db/Connessione.h"
#include "db/InserimentoInBlocco.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The workstation's pricing work table (name = cleaned computer name + "Fat"),
// shared by the freight engine and the invoice runs of the same workstation.
namespace TabellaFattura {

// The table's 38 columns, the model the work-table gateway creates the table
// from and brings a workstation's existing table up to, and its index.
const QList<TabellaLavoro::Colonna> &Modello();
const QList<TabellaLavoro::Indice> &Indici();

// The table of this workstation (suffix "Fat"), reached through the work-table gateway.
TabellaLavoro Tabella();

// Sums of CostoSped, DirittoFisso, ImpServ, ProvvAss and Varie (0 over no rows).
ValoriImporto Leggi(Connessione &conn, const QString &nome);

// The workstation's use of the table, one at a time in any process: an invoice
// run or a pricing run holds a named server lock, taken without waiting, on its
// own connection while it lives. Another use is refused with `occupata`.
class Uso
{
public:
    Uso(Connessione &conn, const QString &occupata);
    ~Uso();
    Uso(const Uso &) = delete;
    Uso &operator=(const Uso &) = delete;

    // The lock's name: the company's database and the table (names are server-wide).
    static QString nome(Connessione &conn);

private:
    Connessione &m_conn;
    QString m_nome;
};

// The invoice's number and date on every row.
void Numera(Connessione &conn, const QString &nome, qint64 numero, const QDate &data);
// The rows of the table.
qint64 Righe(Connessione &conn, const QString &nome);
// Each row's extra-charge code and description, from its service code
// (empty texts where there is none).
void DescriviVarie(Connessione &conn, const QString &nome);

// A line's sender reference followed by its line-kind mark (" -  R", " -  G"):
// the mark kept whole, the reference cut to leave it room in RifMitt.
QString RifMittSegnato(const QString &riferimento, const QString &segno);

// One row written by a pricing run; money already rounded as the column keeps it.
struct Riga {
    Valore numeroLdv;
    Valore dataLdv;
    Valore codiceCliente;
    Valore destinatario;
    Valore destinazione;
    Valore provDest;
    Valore mittente;
    Valore rifMitt;
    Valore dataRifMitt;
    Valore colli;
    Valore peso;
    Valore volume;
    qint64 pesoTassato = 0;
    Decimale costoSped;
    Valore dirittoFisso;        // NULL when the terms have no fixed fee
    QString codPagamento = QStringLiteral("000");
    Valore tzPagina;
    Valore porto;
    Decimale aliqIva;
    Decimale totIva;
    Valore codServ;
    Decimale impServ;
    Valore note;
    Decimale provvAss;
    Decimale provvPortoAss;
    Decimale varie;
    Decimale giacenza;          // a held-goods line's charge: amount, days, fixed fee
    qint64 ggGiac = 0;
    Decimale giacDirFis;
    qint64 nrFoglio = 0;        // a full-load line's travel sheet: number, date, price
    Valore dataFoglio;
    Decimale costoF;
    Valore filialeLdv;          // the note's branch and year, NULL for a row of no note
    Valore annoLdv;
};

// Appends rows in blocks of RighePerLotto through one INSERT bound to
// parameter arrays, prepared once for the life of the object. The columns the
// run writes with the same constant in every row are in the statement, not in
// the rows. Rows are sent when a block is full and by scarica(); scarta()
// forgets the rows not yet sent.
class Scrittore
{
public:
    static constexpr int RighePerLotto = 2000;

    // `costanti`: column → the SQL constant every row of the run takes there.
    Scrittore(Connessione &conn, const QString &nome, const std::map<QString, QString> &costanti = {});
    ~Scrittore();
    Scrittore(const Scrittore &) = delete;
    Scrittore &operator=(const Scrittore &) = delete;

    const QString &nome() const { return m_nome; }
    void aggiungi(const Riga &riga);
    void scarica();
    void scarta();

private:
    QString m_nome;
    std::vector<bool> m_legata;  // per written column: bound (not a constant of the run)
    int m_parametri = 0;
    Parametri m_valori;
    int m_inAttesa = 0;
    std::unique_ptr<InserimentoInBlocco> m_inserimento;
};

} // namespace TabellaFattura
