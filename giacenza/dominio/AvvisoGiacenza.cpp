/*
 * Reads and advances the notice count and date kept on a held-goods record. RegistraAvviso locks
 * the record, takes its state through stato, looks for a release, writes the description if one is
 * given, and only then decides whether the day calls for a new count. LeggiStatoAvviso goes
 * through the same stato, so both refuse a count that has no date.
 */
#include "AvvisoGiacenza.h"

#include "Errore.h"
#include "db/Connessione.h"

#include <limits>

namespace giacenza {

namespace {

const QString Origine = QStringLiteral("Avviso giacenza");
const QStringList ColonneAvviso{QStringLiteral("GINRAV"), QStringLiteral("GIDTAV")};

StatoAvviso stato(const Recordset &rs)
{
    // A missing record and an empty count both read as no notice, whatever GIDTAV holds.
    if (rs.vuoto() || rs[QStringLiteral("GINRAV")].testo().isEmpty())
        return {};
    const Valore &data = rs[QStringLiteral("GIDTAV")];
    if (data.nullo())
        throw Errore(NumeroErrore::TipoNonCorrispondente, Origine, QStringLiteral("Tipo non corrispondente"));
    return {rs[QStringLiteral("GINRAV")].testo(), data.data()};
}

} // namespace

StatoAvviso LeggiStatoAvviso(Connessione &conn, const ChiaveGiacenza &chiave)
{
    return stato(ArchivioGiacenze::leggi(conn, chiave, ColonneAvviso));
}

EsitoAvviso RegistraAvviso(Connessione &conn, const ChiaveGiacenza &chiave, const QDate &oggi,
                           const std::optional<QString> &descrizione)
{
    Transazione transazione(conn);
    const Recordset record =
        ArchivioGiacenze::blocca(conn, chiave, {QStringLiteral("GINRAV"), QStringLiteral("GIDTAV"), QStringLiteral("GIDTBF")});
    const StatoAvviso prima = stato(record);
    if (descrizione) {
        // A missing record has no column to read, so a default Valore takes its place; the const
        // reference keeps that temporary alive to the end of the if. A release found under the
        // lock returns before conferma, so nothing is stored.
        if (const Valore &rilascio = record.vuoto() ? Valore() : record[QStringLiteral("GIDTBF")]; !rilascio.nullo())
            return {false, prima, rilascio.data()};
        ArchivioGiacenze::registraDescrizione(conn, chiave, *descrizione);
    }
    QString numero = QStringLiteral("1");
    if (!prima.nessuno()) {
        // A last notice dated after `oggi` counts like one of the same day: the number does not
        // move.
        if (prima.data >= oggi) {
            // The description may already have been written above; without this commit it would be
            // lost although no notice is counted.
            transazione.conferma();
            return {false, prima, {}};
        }
        bool numerico = false;
        const int conteggio = prima.numero.trimmed().toInt(&numerico);
        if (!numerico)
            throw Errore(NumeroErrore::TipoNonCorrispondente, Origine, QStringLiteral("Tipo non corrispondente"));
        // The limit is tested before adding: 32766 still becomes 32767, while 32767 is refused.
        if (conteggio >= std::numeric_limits<qint16>::max())
            throw Errore(NumeroErrore::Overflow, Origine, QStringLiteral("Overflow"));
        numero = QString::number(conteggio + 1);
    }
    ArchivioGiacenze::registraAvviso(conn, chiave, numero, oggi);
    transazione.conferma();
    return {true, {numero, oggi}, {}};
}

QString IdentificativoAvviso(const ChiaveGiacenza &chiave)
{
    return QStringLiteral("%1_%2").arg(chiave.numero).arg(chiave.anno);
}

} // namespace giacenza
