#pragma once

// The travel-sheet windows of the shipments library on the demo company with
// three saved sheets, opened the way the main program opens them.

#include "aiuto_boll_finestra.h"

#include "FogliDiProva.h"
#include "RegistraTarvix000.h"
#include "fogli/frmBorderaux.h"
#include "fogli/frmVisFoglio.h"
#include "ui/frmRicFoglio.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTreeWidget>

namespace spedizioni::aiuto_fogli_consultazione {

// Carriers 31 and 44; sheet 12 of 02/03/2026 with movements 201 (client 1,
// 1 000,25 kg), 202 (client 2, 2 000 kg) and 203 (client 1, 1,25 kg); sheet 9
// of 05/03/2026 with movement 204 (client 2); sheet 15 of 06/03/2026 without
// movements; sheet 8 of 02/03/2025 with movement 205 (client 2).
struct FogliSalvati {
    qint64 foglio12 = 0, foglio9 = 0, foglio15 = 0, foglio8 = 0;

    void semina(Connessione &conn, const QString &cartellaDati)
    {
        stampe::RegistraTarvix000();
        QDir(cartellaDati).mkpath(QStringLiteral("Modelli"));
        QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli/FoglioViaggio.rep")),
                    QDir(cartellaDati).filePath(QStringLiteral("Modelli/FoglioViaggio.rep")));
        conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'AUTOTRASPORTI PRIMI'), "
                                   "(44, 'LINEE SECONDE SRL')"));
        auto movimento = [](qint64 numero, qint64 cliente, const char *peso, int colli) {
            MovimentoDiProva m;
            m.numero = numero;
            m.cliente = cliente;
            m.data = QDate(2026, 3, 1);
            m.peso = *Decimale::daTesto(QString::fromLatin1(peso));
            m.colli = colli;
            m.destinatario = QStringLiteral("SCARICO %1").arg(numero);
            return m;
        };
        FoglioDiProva f;
        f.numero = 12;
        f.data = QDate(2026, 3, 2);
        f.vettori = {{31, QStringLiteral("MIP")}, {44, QStringLiteral("TOP")}};
        f.movimenti = {movimento(201, 1, "1000.25", 1), movimento(202, 2, "2000", 3), movimento(203, 1, "1.25", 2)};
        foglio12 = scriviFoglio(conn, f);
        f.numero = 9;
        f.data = QDate(2026, 3, 5);
        f.motrice = QStringLiteral("NOVE999");
        f.vettori = {{100, QStringLiteral("RM")}};
        f.movimenti = {movimento(204, 2, "10", 1)};
        foglio9 = scriviFoglio(conn, f);
        f.numero = 15;
        f.data = QDate(2026, 3, 6);
        f.movimenti.clear();
        foglio15 = scriviFoglio(conn, f);
        f.numero = 8;
        f.data = QDate(2025, 3, 2);
        f.movimenti = {movimento(205, 2, "5", 1)};
        f.movimenti[0].data = QDate(2025, 3, 1);
        foglio8 = scriviFoglio(conn, f);
    }

    // Rows of the sheet in each of the four tables: header, carriers, links and
    // its movements numbered from `primo` to `ultimo`.
    static QList<qint64> righe(Connessione &conn, qint64 id, qint64 primo = 201, qint64 ultimo = 203)
    {
        QList<qint64> n;
        for (const char *sql : {"SELECT COUNT(*) FROM foglioviaggio WHERE IdBorderau = ?",
                                "SELECT COUNT(*) FROM vetlinee WHERE IdFoglioViaggio = ?",
                                "SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?"})
            n << conn.scalare(QString::fromLatin1(sql), {id}).intero();
        n << conn.scalare(QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV BETWEEN ? AND ?"),
                          {primo, ultimo})
                 .intero();
        return n;
    }
};

// The texts of a list view, row by row.
inline QList<QStringList> righeLista(const QTreeWidget *lista)
{
    QList<QStringList> righe;
    for (int r = 0; r < lista->topLevelItemCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < lista->columnCount(); ++c)
            riga << lista->topLevelItem(r)->text(c);
        righe << riga;
    }
    return righe;
}

// Clicks a row of a list view as the clerk does.
inline void cliccaVoce(QTreeWidget *lista, int riga)
{
    ProvaUi::cliccaRiga(lista, riga);
    ProvaUi::attendi();
}

} // namespace spedizioni::aiuto_fogli_consultazione
