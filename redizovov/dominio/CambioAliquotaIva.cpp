/*
 * Reads, checks and replaces a VAT rate; sostituisci takes both rates as given, so the range check
 * and the lookup are up to its caller.
 */
#include "CambioAliquotaIva.h"

#include "CondizioniFatturazione.h"
#include "db/Connessione.h"

namespace redizovov {

std::optional<Decimale> CambioAliquotaIva::numero(const QString &digitato)
{
    if (digitato.trimmed().isEmpty())
        return std::nullopt;
    return Decimale::daTestoItaliano(digitato);
}

bool CambioAliquotaIva::aliquotaAmmessa(Decimale aliquota)
{
    // Rounding must change nothing: 22.5 stays 22.5 and passes, while 22.125 has a third decimal
    // and is refused.
    return aliquota >= Decimale(0) && aliquota <= Decimale(100) && aliquota.arrotonda(2) == aliquota;
}

QStringList CambioAliquotaIva::aliquoteInUso(Connessione &conn)
{
    QStringList aliquote;
    const Recordset rs = CondizioniFatturazione::aliquote(conn);
    for (int i = 0; i < rs.conteggio(); ++i) {
        const Valore aliquota = rs.valore(i, QStringLiteral("FAIVA"));
        // A null rate keeps its place in the list as an empty string.
        aliquote << (aliquota.nullo() ? QString() : aliquota.decimale().testoItaliano(-1, false));
    }
    return aliquote;
}

bool CambioAliquotaIva::inUso(const QStringList &aliquote, const QString &vecchiaDigitata)
{
    return aliquote.contains(vecchiaDigitata);
}

qint64 CambioAliquotaIva::sostituisci(Connessione &conn, Decimale vecchia, Decimale nuova)
{
    Transazione t(conn);
    const qint64 righe = CondizioniFatturazione::sostituisciAliquota(conn, vecchia, nuova);
    // Confirmed before the count is returned; if the update throws, this line is not reached.
    t.conferma();
    return righe;
}

} // namespace redizovov
