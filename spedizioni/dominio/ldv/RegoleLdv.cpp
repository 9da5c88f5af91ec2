/*
 * Works out what a new note is stored with besides its own number: how many parcel labels it takes
 * and their range, the amounts of collected freight, and the client's VAT rate. The label count
 * needs only the typed text, so SalvataggioLdv takes it before the database is touched. The rate
 * is read on the connection of the save and then passed to the amounts calculation.
 */
#include "ldv/RegoleLdv.h"

#include "LettureTabelle.h"
#include "db/Connessione.h"
#include "ValoriDigitati.h"

namespace spedizioni {

namespace RegoleLdv {

Errore ErroreDataLdvNonValida()
{
    return Errore(NumeroErrore::DatoNonValido, OrigineAssegnaCampi,
                  QStringLiteral("Data lettera di vettura non valida o numero lettera di vettura non consecutivo. "
                                 "Controllare la data immessa o l'ultimo numero lettera di vettura nella tabella "
                                 "generale"));
}

qint64 QuantiSegnacolli(const QString &pallett, const QString &colli)
{
    if (!pallett.trimmed().isEmpty()) {
        // Pallets that are not a number simply do not count, as an empty box.
        if (const auto p = Decimale::daTestoItaliano(pallett, 0)) {
            // The rounded number decides: "0,5" pallets become 0, so the packages are counted
            // instead.
            const qint64 n = p->intero();
            if (n >= 1)
                return n;
        }
    }
    const qint64 n = ValoriDigitati::intero(QStringLiteral("Colli"), colli, false);
    // Zero passes; only a negative count stops the save.
    if (n < 0)
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                     QStringLiteral("Il numero di colli non può essere negativo."));
    return n;
}

Segnacolli NumeriSegnacollo(qint64 ultimoEmesso, qint64 quanti)
{
    // With 120 issued and 3 asked, the labels are 121 to 123; with 0 asked the last stays 120, an
    // empty range.
    return {ultimoEmesso + 1, ultimoEmesso + quanti};
}

ImportiPortoAssegnato CalcolaPortoAssegnato(Decimale imponibile, qint64 aliquota)
{
    ImportiPortoAssegnato r;
    // Rounded before the VAT is taken, so that the stored taxable amount and VAT add up to the
    // total.
    r.imponibile = imponibile.arrotonda(2);
    r.aliquota = aliquota;
    // 10,75 at 22% gives 2,365, a half that goes to the even cent: VAT 2,36, total 13,11.
    r.iva = (r.imponibile * Decimale::daIntero(aliquota) / Decimale(100)).arrotonda(2, Arrotondamento::MetaPari);
    r.totale = r.imponibile + r.iva;
    return r;
}

qint64 AliquotaIvaCliente(Connessione &conn, const QString &codiceCliente, const QString &codiceTariffa)
{
    try {
        return LettureTabelle::AliquotaIvaTariffa(conn, QStringLiteral("C"), codiceCliente.trimmed(), codiceTariffa);
    } catch (const Errore &e) {
        // Only a missing record is reworded, under the same error number; other errors pass on
        // unchanged.
        if (e.numero() != NumeroErrore::NessunRecordCorrente)
            throw;
        const QString tariffa = codiceTariffa.isEmpty() ? QStringLiteral("normale") : u'"' + codiceTariffa + u'"';
        throw Errore(e.numero(), OrigineAssegnaCampi,
                     QStringLiteral("Il cliente %1 non ha condizioni di fatturazione per la tariffa %2: impossibile "
                                    "calcolare l'IVA del porto assegnato.")
                         .arg(codiceCliente.trimmed(), tariffa));
    }
}

} // namespace RegoleLdv

} // namespace spedizioni
