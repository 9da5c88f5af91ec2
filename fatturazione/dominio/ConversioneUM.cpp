/*
 * Finds the divisor for a tariff type and remembers it in a hash, so a value changed in the table
 * later goes unseen by the same object. The connection is held by reference and must outlive it.
 */
#include "ConversioneUM.h"

#include "Errore.h"
#include "db/Connessione.h"

namespace fatturazione {

ConversioneUM::ConversioneUM(Connessione &conn) : m_conn(conn) {}

Decimale ConversioneUM::valore(const QString &tipo)
{
    if (const auto letto = m_letti.constFind(tipo); letto != m_letti.cend())
        return *letto;
    const Recordset r = m_conn.preparata(QStringLiteral("SELECT ValoreConversioneUM FROM tipofatturazione WHERE Codice = ?"))
                            .interroga({tipo});
    Decimale v = 1;
    if (!r.vuoto()) {
        const Valore campo = r.campo(QStringLiteral("ValoreConversioneUM"));
        // Halves round to even: 2.5 gives 2, while 0.5 gives 0 and is refused like a NULL.
        const qint64 intero = campo.nullo() ? 0 : campo.decimale().intero(Arrotondamento::MetaPari);
        if (intero == 0)
            throw Errore(NumeroErrore::DatoNonValido, QStringLiteral("Fatturazione"),
                         QStringLiteral("Il valore di conversione dell'unità di misura del tipo di fatturazione \"%1\" "
                                        "è zero o mancante: correggerlo nella tabella dei tipi di fatturazione.")
                             .arg(tipo));
        v = Decimale::daIntero(intero);
    }
    // The 1 of a type without a row is remembered too.
    m_letti.insert(tipo, v);
    return v;
}

} // namespace fatturazione
