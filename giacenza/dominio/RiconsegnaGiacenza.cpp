/*
 * Tells the state of a held-goods record and issues a further note for it. ControlloRiconsegne
 * gives the state that is shown to the clerk, and Emetti asks it again under the record's lock: if
 * the two answers differ, the exception Cambiato ends the save and the new state goes back to the
 * caller. The stored note's key is kept as text by `documento` and read back by `daDocumento`, so
 * their formats must change together.
 */
#include "RiconsegnaGiacenza.h"

#include "Errore.h"
#include "LettureGestione.h"
#include "db/Connessione.h"

namespace giacenza {

namespace {

// The record's state changed since the clerk saw it: the transaction is rolled back.
struct Cambiato {
    ControlloRiconsegna ora;
};

QString documento(const ChiaveLdv &k)
{
    return QStringLiteral("%1/%2/%3").arg(k.filiale).arg(k.numero).arg(k.anno);
}

ChiaveLdv daDocumento(const QString &testo)
{
    const QStringList parti = testo.split(u'/');
    return {parti.value(0), parti.value(1).toLongLong(), parti.value(2).toInt()};
}

} // namespace

ControlloRiconsegna ControlloRiconsegne(Connessione &conn, const ChiaveGiacenza &chiave)
{
    const LettureGestione::NoteGiacenza note = LettureGestione::noteGiacenza(conn, chiave);
    if (note.note == 0)
        return {ControlloRiconsegna::GiacenzaAssente, 0, {}};
    // Tested before the count, so a released record is Chiusa even when redeliveries exist. The
    // count includes the held note itself, hence the minus one: 3 notes mean 2 issued.
    if (note.dataBuonFine.isValid())
        return {ControlloRiconsegna::Chiusa, note.note - 1, note.dataBuonFine};
    if (note.note > 1)
        return {ControlloRiconsegna::GiaEmesse, note.note - 1, {}};
    return {ControlloRiconsegna::Emettibile, 0, {}};
}

// `fonte` is not moved, because two arguments use it and the language leaves their order of
// evaluation open.
EmissioneRiconsegna::EmissioneRiconsegna(FonteConnessioni fonte)
    : m_salvataggio(fonte, Tipo, SalvataggioUnico::fileSospeso(fonte, Tipo))
{
}

EmissioneRiconsegna::Esito EmissioneRiconsegna::Emetti(const ChiaveLdv &nota, const ChiaveGiacenza &giacenza,
                                                       int porto,
                                                       const std::optional<ControlloRiconsegna> &controllo,
                                                       const Prepara &prepara, const Registra &registra)
{
    m_salvataggio.connessione().esegui(prepara);
    Esito esito;
    try {
        m_salvataggio.salva(
            [&](Connessione &conn) {
                if (controllo) {
                    // The lock comes before the new check, so that the state compared is still the
                    // state when the note is stored.
                    ArchivioGiacenze::blocca(conn, giacenza, {QStringLiteral("GINRGI")});
                    // The whole state is compared, count and date included: if the clerk accepted
                    // 1 note issued and there are now 2, the save stops although both are
                    // GiaEmesse.
                    if (const ControlloRiconsegna ora = ControlloRiconsegne(conn, giacenza); !(ora == *controllo))
                        throw Cambiato{ora};
                }
                Recordset tenuta = ArchivioLdv().leggi(conn, nota);
                if (tenuta.vuoto())
                    throw Errore(NumeroErrore::DatoMancante, QStringLiteral("Riconsegna"),
                                 QStringLiteral("Lettera di vettura non presente in database."));
                tenuta.primo();
                // The terms are changed in the row handed to `registra`, so this must come before
                // that call.
                if (porto > 0)
                    tenuta.impostaValore(0, tenuta.indiceCampo(QStringLiteral("LEPORT")), qint64(porto));
                esito.nota = registra(conn, tenuta);
                return documento(*esito.nota);
            },
            [&](Connessione &, const QString &testo) { esito.nota = daDocumento(testo); });
    } catch (const Cambiato &c) {
        return {std::nullopt, c.ora};
    }
    return esito;
}

} // namespace giacenza
