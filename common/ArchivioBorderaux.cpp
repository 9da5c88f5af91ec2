#include "ArchivioBorderaux.h"

#include "db/Connessione.h"
#include "db/InserimentoInBlocco.h"

namespace {

const TabellaConChiave &testate()
{
    static const TabellaConChiave t(ArchivioBorderaux::Testate, QStringLiteral("IdBorderau"),
                                    {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("CodVett"),
                                     QStringLiteral("TipoBorderau"), QStringLiteral("Targa"),
                                     QStringLiteral("Autista"), QStringLiteral("Costo"), QStringLiteral("Consegna"),
                                     QStringLiteral("FilialeDestinazione"), QStringLiteral("Corrispondente"),
                                     QStringLiteral("Note")});
    return t;
}

} // namespace

qint64 ArchivioBorderaux::inserisciTestata(Connessione &conn, const TabellaConChiave::Assegnazioni &valori)
{
    return testate().inserisci(conn, valori).intero();
}

void ArchivioBorderaux::inserisciLegami(Connessione &conn, qint64 borde, const std::vector<Nota> &note)
{
    if (note.empty())
        return;
    Parametri valori;
    valori.reserve(note.size() * 3);
    for (const auto &[numero, anno] : note) {
        valori.emplace_back(borde);
        valori.emplace_back(numeroLdv(numero));
        valori.emplace_back(anno);
    }
    InserimentoInBlocco(conn, QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (?, ?, ?)"), 3)
        .esegui(valori);
}

std::optional<QString> ArchivioBorderaux::consegna(Connessione &conn, qint64 numero, int anno)
{
    const Recordset r = conn.preparata(QStringLiteral("SELECT b.Consegna FROM borderaux b "
                                                      "JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                                      "WHERE c.ldv = ? AND c.anno = ? ORDER BY c.Conteggio LIMIT 1"))
                            .interroga({numeroLdv(numero), anno});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("Consegna")].testo();
}

qint64 ArchivioBorderaux::aggiornaConsegna(Connessione &conn, qint64 numero, int anno, const QString &consegna)
{
    return conn
        .preparata(QStringLiteral("UPDATE borderaux b JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                  "SET b.Consegna = ? WHERE c.ldv = ? AND c.anno = ?"))
        .esegui({consegna, numeroLdv(numero), anno});
}

qint64 ArchivioBorderaux::eliminaLegami(Connessione &conn, qint64 numero, int anno)
{
    return conn.preparata(QStringLiteral("DELETE FROM coll_borde_ldv WHERE ldv = ? AND anno = ?"))
        .esegui({numeroLdv(numero), anno});
}
