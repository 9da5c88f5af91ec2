#pragma once

#include "Decimale.h"
#include "TabellaLavoro.h"
#include "importo/ValoriImporto.h"
#include "db/Connessione.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The workstation's pricing work table (name = cleaned computer name + "Fat"),
// shared by the freight engine and the invoice runs of the same workstation.
namespace TabellaFattura {

// The table of this workstation (suffix "Fat"): named, emptied and dropped through
// the work-table gateway; created by Crea, from its own definition.
TabellaLavoro Tabella();

// Creates the table with its 36 columns when it is missing. DDL: never call it
// inside a transaction.
void Crea(Connessione &conn, const QString &nome);

// Sums of CostoSped, DirittoFisso, ImpServ, ProvvAss and Varie (0 over no rows).
ValoriImporto Leggi(Connessione &conn, const QString &nome);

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
};

// Appends rows in multi-row INSERTs through prepared statements kept for the
// life of the object (one per batch size in use). Rows are sent when a batch is
// full and by scarica(); scarta() forgets the rows not yet sent.
class Scrittore
{
public:
    static constexpr int RighePerLotto = 200;

    Scrittore(Connessione &conn, const QString &nome);
    ~Scrittore();
    Scrittore(const Scrittore &) = delete;
    Scrittore &operator=(const Scrittore &) = delete;

    const QString &nome() const { return m_nome; }
    void aggiungi(const Riga &riga);
    void scarica();
    void scarta();

private:
    void invia();
    QString testo(int righe) const;

    Connessione &m_conn;
    QString m_nome;
    QString m_identificatore;
    Parametri m_valori;
    int m_inAttesa = 0;
    std::map<int, std::unique_ptr<Istruzione>> m_istruzioni;
};

} // namespace TabellaFattura
