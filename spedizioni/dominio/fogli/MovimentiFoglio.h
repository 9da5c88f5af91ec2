#pragma once

#include "ArchivioFogliViaggio.h"
#include "TabellaLavoro.h"
#include "db/FonteConnessioni.h"
#include "db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace spedizioni {

// A movement of a travel sheet as the full-load entry window holds it: the texts
// of its boxes as typed, converted only when the movement is written.
struct MovimentoFoglio {
    QString destinatario;     // txtDestinatario, LEDEST
    QString indDestinatario;  // txtIndDestinatario, LEINDD
    QString capDestinatario;  // txtCapDestinatario, LECAPD
    QString localitaDest;     // txtLocalitaDest, LELOCD
    QString provDest;         // txtProvDest, LEPROD
    QString lineaCli;         // txtLineaCli, LELIN1
    QString naturaMerce;      // cmbNaturaMerce, LENATU
    QString rifMitt;          // txtRifMitt, LERIFE
    QString dataRifMitt;      // txtDataRifMitt, LERIFD (dd/mm/yyyy)
    int porto = 1;            // cmbPorto's idPorto, LEPORT
    QString colli;            // txtColli, LECOLL
    QString pesoKg;           // txtPesoKg, LEPESO
    QString pallett;          // txtPallett, LEPALL: 0 when no number
    QString dataCons;         // txtDataCons, LEDTCO: no date when empty
    QString mittente;         // txtMittente, LEDESO
    QString indMitt;          // txtIndMitt, LEINDO
    QString capMitt;          // txtCapMitt, LECAPO
    QString locMitt;          // txtLocMitt, LELOCO
    QString provMitt;         // txtProvMitt, LEPROC
    QString note;             // txtNote, LENOTE
    QString ser1;             // txtSer1, LECDS1
    QString valServ1;         // txtValServ1, LEIMS1: 0 when empty
    QString km;               // txtKm, Km: 0 when empty
    QString docCommittente;   // txtDocComm, DocCommittente
};

// The movements of the travel sheet being built, in the workstation's work table
// `_FMov` (columns of movfviaggio): stored under provisional numbers, listed,
// read back, changed and deleted by their key (branch, number, year). A sheet
// the save stored marks its rows with its number (LENRBR): such rows are never
// taken for a sheet still being built. Every statement on a connection of the
// library's source kept between calls; a bad typed value raises error 13 naming
// the field before anything is written.
class MovimentiFoglio
{
public:
    MovimentiFoglio(FonteConnessioni fonte, TabellaLavoro tabella);
    ~MovimentiFoglio();

    const TabellaLavoro &tabella() const { return m_tabella; }

    // A row of the window's list, with the key of its movement.
    struct Riga {
        qint64 numero = 0;
        int anno = 0;
        QString rifMitt;
        QString dataRifMitt;  // dd/mm/yyyy
        QString cliente;      // RagioneSociale of clien
        QString luogoScarico;
        QString localitaScarico;
        QString colli;
        QString peso;
    };

    // Makes the table, or brings one made before to the model (DDL: no transaction open).
    void prepara();

    // The rows found at opening: the movements left by an abnormal end, in the
    // order they were stored; a table holding a sheet already saved is emptied
    // and lists nothing.
    struct Ripresa {
        QList<Riga> righe;
        qint64 massimo = 0;  // the highest provisional number found
    };
    Ripresa riprendi();

    // Writes the movement under `numero` (branch, year of the working date,
    // client, working date as given) and returns its list row.
    Riga inserisci(const QString &filiale, qint64 numero, const QString &cliente, const QDate &dataLavoro,
                   const MovimentoFoglio &m);
    // The movement with its client's name (RagioneSociale) and the
    // description of its extra service (SpeseAggiuntive); no row when missing.
    Recordset leggi(const QString &filiale, qint64 numero, int anno);
    // Writes the screen back to the movement in one statement: everything but
    // its key, client and working date; returns its list row.
    Riga aggiorna(const QString &filiale, qint64 numero, int anno, const MovimentoFoglio &m);
    // Deletes the movement; returns the rows deleted.
    qint64 elimina(const QString &filiale, qint64 numero, int anno);
    // Deletes every row; returns how many.
    qint64 svuota();

private:
    QList<Riga> righe(const QString &condizione, const Parametri &parametri);

    TabellaLavoro m_tabella;
    std::unique_ptr<ConnessioneTenuta> m_conn;
};

} // namespace spedizioni
