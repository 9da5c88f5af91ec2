/*
 * Builds database errors from the driver's number, state and texts, and derives from one error the
 * log line or a copy whose message tells the time waited.
 */
#include "db/ErroreDatabase.h"

ErroreDatabase::ErroreDatabase(long nativo, QString sqlState, QString messaggio, QString istruzione,
                               QString operazione, QString testoDriver)
    : Errore(nativo, std::move(operazione), std::move(messaggio)),
      m_sqlState(std::move(sqlState)), m_istruzione(std::move(istruzione)), m_testoDriver(std::move(testoDriver))
{
}

QString ErroreDatabase::diagnostica() const
{
    // The texts go into one multi-argument arg(), so a "%1" inside a statement is not replaced in
    // turn.
    return QStringLiteral("%1: errore %2 [%3] %4%5%6")
        .arg(origine())
        .arg(numero())
        .arg(m_sqlState, descrizione(),
             m_testoDriver.isEmpty() ? QString() : QStringLiteral(" (") + m_testoDriver + u')',
             m_istruzione.isEmpty() ? QString() : QStringLiteral(" -- istruzione: ") + m_istruzione);
}

ErroreDatabase ErroreDatabase::dopoAttesa(qint64 millisecondi) const
{
    // Whole seconds in the message: 15300 ms reads as 15; m_attesa keeps the milliseconds.
    ErroreDatabase e(numero(), m_sqlState,
                     QStringLiteral("%1 (attesa del server: %2 secondi)").arg(descrizione()).arg(millisecondi / 1000),
                     m_istruzione, origine(), m_testoDriver);
    e.m_attesa = millisecondi;
    return e;
}
