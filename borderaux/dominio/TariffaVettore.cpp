/*
 * Prices one note on a carrier's tariff in two reads: the note's weight, volume and zone keys,
 * then the carrier's terms joined to each matching tariff page. The pages are tried in order until
 * one has a band for the taxable weight, and the fixed fee is added to that price. A missing note
 * or tariff ends early with zero.
 */
#include "TariffaVettore.h"

#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "Errore.h"
#include "db/Connessione.h"
#include "importo/RigaSorgente.h"

namespace borderaux {

Decimale TariffaVettore(Connessione &conn, const NotaBorderau &nota, qint64 vettore)
{
    using namespace RegoleImporto;
    // Number and year can match notes of several branches; the lowest LEFILI is the one priced.
    const Recordset n = conn.interroga(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY LEFILI LIMIT 1")
            .arg(ArchivioLdv::elencoColonne({QStringLiteral("LEPESO"), QStringLiteral("LEVOLU"),
                                             QStringLiteral("LELIN1"), QStringLiteral("LECMPE")}),
                 ArchivioLdv::Archivio, ArchivioLdv::condizioneChiave({}, false)),
        {nota.numero, nota.anno});
    if (n.vuoto())
        return {};
    const Recordset t = conn.interroga(
        QStringLiteral("SELECT %1, %2 FROM tabfatturazione f JOIN tabzo00f z ON f.FALCOD = z.TZTIPF "
                       "AND f.FACODI = z.TZCODI AND f.FACMPE = z.TZCMPE "
                       "WHERE f.FALCOD = 'F' AND f.FACODI = ? AND z.TZZONA = ? AND f.FACMPE = ? "
                       "ORDER BY z.TZPAGI, z.TZFILI")
            .arg(ColonneTabelle::elenco(QStringLiteral("tabfatturazione"), QStringLiteral("f")),
                 ColonneTabelle::elenco(QStringLiteral("tabzo00f"), QStringLiteral("z"))),
        {vettore, n[QStringLiteral("LELIN1")].testo(), n[QStringLiteral("LECMPE")].testo()});
    if (t.vuoto())
        return {};
    const ColonneTariffa colonne(t);
    const Merce merce{ValoriSorgente::decimale(n[QStringLiteral("LEPESO")]),
                      ValoriSorgente::decimale(n[QStringLiteral("LEVOLU")])};
    // Each joined row repeats the carrier's terms, so the first row supplies the weight rule and
    // the fixed fee for the whole calculation.
    const RigaTariffa prima = colonne.leggi(t.riga(0));
    const qint64 peso = CalcoloPeso(merce, prima.condizioni.peso);
    const RegolaTariffa regola{PrezzoAPeso::SoloFasciaAperta, 100};
    Decimale nolo;
    // Lives outside the loop because it carries the last limit of one page over to the next, where
    // band 1 begins.
    qint64 limite = 0;
    for (int i = 0; i < t.conteggio(); ++i) {
        const RigaTariffa riga = i == 0 ? prima : colonne.leggi(t.riga(i));
        const EsitoTariffa esito = CalcoloTariffa(riga.pagina, merce, riga.condizioni.peso, peso, limite, regola);
        // Band 0 means this page doesn't hold the weight. If no page does, nolo stays 0 and the
        // result is the fixed fee alone.
        if (esito.fascia != 0) {
            nolo = esito.nolo;
            break;
        }
    }
    if (!prima.condizioni.dirittoFisso)
        throw Errore(ErroreValoreNullo, QStringLiteral("Tariffa vettore"),
                     QStringLiteral("Il vettore %1 non ha il diritto fisso.").arg(vettore));
    // A band price of 12.30 with a fixed fee of 5.00 gives 17.30.
    return Colonna2(nolo + *prima.condizioni.dirittoFisso);
}

} // namespace borderaux
