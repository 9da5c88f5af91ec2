/*
 * Opens a connection, reads a table or statement into a recordset and releases both, with the
 * caller owning the two objects. The source and its parameters are only stored by setSorgente;
 * istruzione turns them into SQL when ApriRecordset runs.
 */
#include "ui/TableAccessProvider.h"

#include "ColonneTabelle.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/FonteConnessioni.h"

#include <QRegularExpression>

void TableAccessProvider::setSorgente(const QString &tabellaOIstruzione, const Parametri &parametri)
{
    m_sorgente = tabellaOIstruzione;
    m_parametri = parametri;
}

QString TableAccessProvider::istruzione() const
{
    // A single word, with or without blanks around it, is taken as a table name; anything with a
    // blank inside, such as "SELECT 1", is passed on unchanged as a statement.
    static const QRegularExpression nome(QStringLiteral("^\\s*[A-Za-z0-9_$]+\\s*$"));
    if (nome.match(m_sorgente).hasMatch())
        return QStringLiteral("SELECT %1 FROM %2")
            .arg(ColonneTabelle::elenco(m_sorgente), IdentificatoriSql::IdentificatoreSql(m_sorgente.trimmed()));
    return m_sorgente;
}

void TableAccessProvider::ApriConnessione(std::unique_ptr<Connessione> &conn) const
{
    conn = FonteConnessioni(m_stringa).apriDaTenere();
}

void TableAccessProvider::ApriRecordset(std::unique_ptr<Connessione> &conn, Recordset &rs) const
{
    if (!conn)
        throw Errore(NumeroErrore::OggettoChiuso, QStringLiteral("TableAccessProvider"),
                     QStringLiteral("Operazione non consentita se l'oggetto è chiuso."));
    rs = conn->interroga(istruzione(), m_parametri);
    rs.primo();
}

void TableAccessProvider::ChiudiRecordset(Recordset &rs) const
{
    rs = Recordset();
}

void TableAccessProvider::ChiudiConnessione(std::unique_ptr<Connessione> &conn) const
{
    // Leaves the pointer null, so a later ApriRecordset raises OggettoChiuso until ApriConnessione
    // is called again.
    conn.reset();
}
