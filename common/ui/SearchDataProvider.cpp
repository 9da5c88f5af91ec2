/*
 * Builds and runs one parameterised query from the public fields of the provider. Esegui turns the
 * field number into a fixed column name with colonna, chooses between equality and LIKE, and binds
 * the search text as the only parameter. An unknown field number raises before a connection is
 * opened.
 */
#include "ui/SearchDataProvider.h"

#include "ColonneTabelle.h"
#include "Decimale.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

namespace {

// LIKE with '!' as escape character, whatever the server's sql_mode.
QString protettoPerLike(const QString &testo)
{
    QString t;
    for (QChar c : testo) {
        // Wildcards in the text must match themselves: "5%_a!" becomes "5!%!_a!!".
        if (c == u'!' || c == u'%' || c == u'_')
            t += u'!';
        t += c;
    }
    return t;
}

} // namespace

QString SearchDataProvider::colonna(int campo)
{
    switch (campo) {
    case Codice: return QStringLiteral("Codice");
    case RagioneSociale: return QStringLiteral("RagioneSociale");
    case Iva: return QStringLiteral("Iva");
    case Localita: return QStringLiteral("Localita");
    case Provincia: return QStringLiteral("Provincia");
    }
    throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("SearchDataProvider"),
                 QStringLiteral("Campo di ricerca non valido: %1").arg(campo));
}

void SearchDataProvider::Esegui(Recordset &risultato) const
{
    const QString tabella = IdentificatoriSql::IdentificatoreSql(NomeTabella);
    const QString col = colonna(CampoRicerca);
    QString condizione;
    Valore valore;
    if (TipoRicerca == Esatta) {
        condizione = col + QStringLiteral(" = ?");
        // An exact code is compared as a number when the text reads as one, otherwise as text.
        // Other fields stay text even if they are all digits, which keeps leading zeros
        // significant.
        const auto numero = CampoRicerca == Codice ? Decimale::daTestoItaliano(TestoRicerca) : std::nullopt;
        valore = numero ? Valore(*numero) : Valore(TestoRicerca);
    } else {
        // The cast lets a code be matched by its digits: "12" at the start finds 12, 120 and 1234.
        const QString colonnaTesto = CampoRicerca == Codice ? QStringLiteral("CAST(Codice AS CHAR)") : col;
        condizione = colonnaTesto + QStringLiteral(" LIKE ? ESCAPE '!'");
        const QString t = protettoPerLike(TestoRicerca);
        // Any mode other than Esatta and Interna searches from the start. An empty text becomes a
        // bare "%", which matches every row whose column is not NULL.
        valore = TipoRicerca == Interna ? QStringLiteral("%") + t + u'%' : t + u'%';
    }
    // The caller reads the chosen row's columns: all of them, named.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, RagioneSociale, Codice")
                            .arg(ColonneTabelle::elenco(NomeTabella), tabella, condizione, col);
    Connessione conn = FonteConnessioni(PercorsoDatabase).apri();
    risultato = conn.interroga(sql, {valore});
    risultato.primo();
}

void SearchDataProvider::Rilascia(Recordset &risultato) const
{
    risultato = Recordset();
}
