#include "db/ErroreDatabase.h"

ErroreDatabase::ErroreDatabase(long nativo, QString sqlState, QString messaggio, QString istruzione,
                               QString operazione)
    : Errore(nativo, std::move(operazione), std::move(messaggio)),
      m_sqlState(std::move(sqlState)), m_istruzione(std::move(istruzione))
{
}

QString ErroreDatabase::diagnostica() const
{
    return QStringLiteral("%1: errore %2 [%3] %4%5")
        .arg(origine())
        .arg(numero())
        .arg(m_sqlState, descrizione(),
             m_istruzione.isEmpty() ? QString() : QStringLiteral(" -- istruzione: ") + m_istruzione);
}
