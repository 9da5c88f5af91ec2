#pragma once

#include "Errore.h"

// A failed database call: the server's native number, the SQLSTATE and the
// statement it ran (never the connection string, which holds the password).
class ErroreDatabase : public Errore
{
public:
    // `testoDriver`: the driver's own text, when the message given is ours.
    ErroreDatabase(long nativo, QString sqlState, QString messaggio, QString istruzione, QString operazione,
                   QString testoDriver = {});

    long nativo() const { return numero(); }
    const QString &sqlState() const { return m_sqlState; }
    const QString &istruzione() const { return m_istruzione; }

    bool chiaveDuplicata() const { return numero() == 1062 || (numero() == 0 && m_sqlState == u"23000"); }
    bool attesaBloccoScaduta() const { return numero() == 1205; }
    bool stallo() const { return numero() == 1213; }
    // The server closed the connection or cannot be reached through it; the
    // driver's own read and write errors on its socket (5013, 5014: a statement
    // sent on a connection already closed) are the same loss.
    bool connessionePersa() const
    {
        return numero() == 2006 || numero() == 2013 || numero() == 2055 || numero() == 5013 || numero() == 5014 ||
               m_sqlState.startsWith(u"08");
    }
    // The server cannot be reached: connection lost, refused, or its host unknown.
    bool serverIrraggiungibile() const
    {
        return connessionePersa() || numero() == 2002 || numero() == 2003 || numero() == 2005;
    }
    // No answer: the connection is lost, cannot be made, or a wait ran out.
    bool serverNonRisponde() const
    {
        return connessionePersa() || numero() == 2002 || numero() == 2003 || m_sqlState.startsWith(u"HYT");
    }

    // Full diagnostic for the log: operation, statement, number, SQLSTATE.
    QString diagnostica() const;

    // The same error after the server was waited for `millisecondi` in vain:
    // the message says how long.
    ErroreDatabase dopoAttesa(qint64 millisecondi) const;
    // Whole seconds waited for the server before giving up; 0 when no wait.
    qint64 secondiAttesi() const { return m_attesa / 1000; }

private:
    QString m_sqlState;
    QString m_istruzione;
    QString m_testoDriver;
    qint64 m_attesa = 0;
};
