/*
 * Turns stored collection states and amounts into the short texts of the list's cells, giving an
 * empty text where there is nothing to show.
 */
#include "TestiIncasso.h"

#include "FormatoNumero.h"

namespace incassi {

QString testoStatoIncasso(const QString &stato)
{
    // "2.1" splits into "2" and "1" and gives "Ass.Mitt.-inviato"; "4" has no second part, so it
    // gives plain "Bonifico".
    const QString codice = stato.section(u'.', 0, 0).trimmed();
    const QString inviato = stato.section(u'.', 1, 1).trimmed();
    bool numero = false;
    const int n = codice.toInt(&numero);
    static const char *const nomi[] = {"Cassa", "Ass.Mitt.", "Ns.Ass.", "Bonifico"};
    if (!numero || n < 1 || n > 4)
        return {};
    QString testo = QString::fromLatin1(nomi[n - 1]);
    if (!inviato.isEmpty() && inviato != u"0")
        testo += QStringLiteral("-inviato");
    return testo;
}

QString testoImportoIncasso(const Valore &importo)
{
    if (importo.nullo())
        return {};
    const Decimale d = importo.decimale();
    return d.zero() ? QString() : FormatoNumero::testo(d, QStringLiteral("€ #,##0.00"));
}

} // namespace incassi
