/*
 * Builds the error, copying the description into the base's what() before the member takes it by
 * move.
 */
#include "Errore.h"

Errore::Errore(long numero, QString origine, QString descrizione)
    : std::runtime_error(descrizione.toStdString()),
      m_numero(numero), m_origine(std::move(origine)), m_descrizione(std::move(descrizione))
{
}

QString Errore::testoMessaggio() const
{
    return QString::number(m_numero) + QStringLiteral(" - ") + m_descrizione;
}
