/*
 * Writes, deletes and counts the payment rows of a remittance through statements on the caller's
 * connection, leaving commit or rollback to the caller.
 */
#include "ArchivioContrassegni.h"

#include "db/Connessione.h"

namespace incassi {

namespace {

// Shared by elimina and conta so both pick the same rows; its placeholders take the number first,
// then the date.
const QString CondizioneDistinta = QStringLiteral("NrDistinta = ? AND DataDistinta = ?");

} // namespace

void ArchivioContrassegni::registra(Connessione &conn, const PagamentoRimessa &pagamento, int note)
{
    // Prepared once and run for each row with the same values; a count of zero or less inserts
    // nothing.
    Istruzione &ins = conn.preparata(QStringLiteral("INSERT INTO %1 (NrDistinta, DataDistinta, Riferimento, Banca, Importo) "
                                             "VALUES (?, ?, ?, ?, ?)")
                                  .arg(Archivio));
    for (int i = 0; i < note; ++i)
        ins.esegui({pagamento.numero, pagamento.data, pagamento.riferimento, pagamento.banca, pagamento.importo});
}

qint64 ArchivioContrassegni::elimina(Connessione &conn, qint64 numero, const QDate &data)
{
    return conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(Archivio, CondizioneDistinta), {numero, data});
}

qint64 ArchivioContrassegni::conta(Connessione &conn, qint64 numero, const QDate &data)
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Archivio, CondizioneDistinta),
                        {numero, data})
        .intero();
}

} // namespace incassi
