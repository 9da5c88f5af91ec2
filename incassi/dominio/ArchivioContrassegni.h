#pragma once

#include "Decimale.h"

#include <QDate>
#include <QString>

class Connessione;

namespace incassi {

// The firm's own payment of a remittance (cheque or bank transfer), the same on
// every note the remittance carries.
struct PagamentoRimessa {
    qint64 numero = 0;
    QDate data;
    QString riferimento;
    QString banca;
    Decimale importo;
};

// The remittance payments `contrassegni`: one row per remitted note, found by
// the remittance's number and date (they repeat: no unique key on them). The
// operations join the transaction open on the connection they are given.
class ArchivioContrassegni
{
public:
    static inline const QString Archivio = QStringLiteral("contrassegni");

    // Writes `note` equal rows of the payment.
    static void registra(Connessione &conn, const PagamentoRimessa &pagamento, int note);
    // Deletes the rows of the remittance; returns how many there were.
    static qint64 elimina(Connessione &conn, qint64 numero, const QDate &data);
    // How many rows the remittance has.
    static qint64 conta(Connessione &conn, qint64 numero, const QDate &data);
};

} // namespace incassi
