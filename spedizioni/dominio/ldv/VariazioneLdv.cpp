#include "VariazioneLdv.h"

#include "ldv/TabellaPostazioneLdv.h"

#include "ArchivioLdv.h"
#include "Contatori.h"
#include "Errore.h"
#include "ErroriCampo.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/ColonneDigitate.h"
#include "ldv/RegoleLdv.h"
#include "ldv/RigaLdv.h"
#include "ValoriDigitati.h"

#include <optional>

namespace spedizioni {

using namespace ValoriDigitati;

namespace {

// The delivery date is written only when the box holds a valid date.
std::optional<QDate> dataSeValida(const QString &testo)
{
    try {
        return data(QString(), testo);
    } catch (const Errore &) {
        return std::nullopt;
    }
}

// The columns a change writes, from the boxes' texts, converted in this order.
// Renewed labels are written apart, so their boxes are only checked.
RigaLdv colonneVariate(const NuovaLdv &s, const QString &segnacolloDa, const QString &segnacolloAl,
                       bool segnacolliRinnovati)
{
    RigaLdv r;
    Valore da = intero(QStringLiteral("Segnacollo dal"), segnacolloDa, true);
    Valore al = intero(QStringLiteral("Al"), segnacolloAl, true);
    if (!segnacolliRinnovati) {
        r.aggiungi(QStringLiteral("LESEGD"), std::move(da));
        r.aggiungi(QStringLiteral("LESEGA"), std::move(al));
    }
    ColonneDigitate::aggiungiSpedizione(r, s);
    if (const auto consegna = dataSeValida(s.dataCons))
        r.aggiungi(QStringLiteral("LEDTCO"), *consegna);
    // Whether the note is freight collect is read under the lock.
    ColonneDigitate::aggiungiMittente(r, s, false);
    ColonneDigitate::aggiungiValori(r, s);
    return r;
}

// Takes the renewed labels' numbers and writes them into the note and its
// work-table row in one statement, the last before COMMIT: the counters' row
// stays locked for that statement and the COMMIT only. The numbers are taken
// once, when the two rows are joined, before either is written.
RegoleLdv::Segnacolli rinnovaSegnacolli(Connessione &conn, const ArchivioLdv &archivio, const ArchivioLdv &lavoro,
                                        const ChiaveLdv &chiave, qint64 segnacolli)
{
    const QString sql =
        QStringLiteral("UPDATE %1 n JOIN %2 w ON %3 AND (@segnacolloUltimo := %4) IS NOT NULL "
                       "SET n.LESEGD = @segnacolloUltimo - ? + 1, n.LESEGA = @segnacolloUltimo, "
                       "w.LESEGD = @segnacolloUltimo - ? + 1, w.LESEGA = @segnacolloUltimo "
                       "WHERE %5")
            .arg(archivio.tabella(), lavoro.tabella(), ArchivioLdv::condizioneChiave(QStringLiteral("w")),
                 Contatori::ultimoPreso(Contatori::Contatore::Segnacollo),
                 ArchivioLdv::condizioneChiave(QStringLiteral("n")));
    try {
        conn.preparata(sql).esegui({chiave.filiale, chiave.numero, chiave.anno, segnacolli, segnacolli, segnacolli,
                                    chiave.filiale, chiave.numero, chiave.anno});
    } catch (const ErroreDatabase &e) {
        Contatori::rilancia(e);
    }
    // Read and cleared together: a statement that joined no row leaves it empty.
    const Recordset ultimo =
        conn.preparata(QStringLiteral("SELECT @segnacolloUltimo, @segnacolloUltimo := NULL")).interroga();
    if (ultimo.campo(0).nullo())
        throw Errore(NumeroErrore::DatoMancante, VariazioneLdv::Origine,
                     QStringLiteral("Lettera di vettura non trovata in database"));
    return RegoleLdv::NumeriSegnacollo(ultimo.campo(0).intero() - segnacolli, segnacolli);
}

} // namespace

EsitoVariazione VariazioneLdv::SalvaVariazioneLdv(const ChiaveLdv &chiave, const NuovaLdv &schermo,
                                                  const QString &segnacolloDa, const QString &segnacolloAl,
                                                  const QString &pallettCaricati)
{
    // The work table is created outside the transaction: DDL would end it.
    TabellaPostazioneLdv lavoro(m_contesto, TabellaLavoro::ldv(m_contesto.PercorsoFileIni));
    lavoro.prepara();

    Connessione conn = m_contesto.connessioni().apri();
    Transazione t(conn);
    const EsitoVariazione esito =
        Salva(conn, lavoro.tabella(), chiave, schermo, segnacolloDa, segnacolloAl, pallettCaricati);
    t.conferma();
    return esito;
}

EsitoVariazione VariazioneLdv::Salva(Connessione &conn, const TabellaLavoro &tabellaLavoro, const ChiaveLdv &chiave,
                                     const NuovaLdv &schermo, const QString &segnacolloDa,
                                     const QString &segnacolloAl, const QString &pallettCaricati)
{
    // Every text is converted before anything is written, by the checks and in
    // the order of a new note: the same text gives the same message.
    const qint64 segnacolli = RegoleLdv::QuantiSegnacolli(schermo.pallett, schermo.colli);
    const bool rinnova = schermo.pallett != pallettCaricati;
    RigaLdv riga = colonneVariate(schermo, segnacolloDa, segnacolloAl, rinnova);

    Transazione t(conn, Transazione::Partecipa{});
    const ArchivioLdv archivio;
    const Recordset nota = archivio.blocca(conn, chiave, {QStringLiteral("LEPORT"), QStringLiteral("LECODI")});
    if (nota.vuoto())
        throw Errore(NumeroErrore::DatoMancante, Origine, QStringLiteral("Lettera di vettura non trovata in database"));

    // A freight-collect note's invoice is made again from the cost: an emptied
    // box is refused before anything moves.
    const bool portoAssegnato = nota[QStringLiteral("LEPORT")].intero() == RegoleLdv::PortoAssegnato;
    const std::optional<Decimale> costoAssegnato =
        portoAssegnato ? std::optional(ColonneDigitate::costoPortoAssegnato(schermo.costo)) : std::nullopt;

    if (costoAssegnato) {
        const qint64 aliquota =
            RegoleLdv::AliquotaIvaCliente(conn, nota[QStringLiteral("LECODI")].testo(), schermo.codTar);
        const auto importi = RegoleLdv::CalcolaPortoAssegnato(*costoAssegnato, aliquota);
        riga.aggiungi(QStringLiteral("LETOIM"), importi.imponibile);
        riga.aggiungi(QStringLiteral("LETOIV"), importi.iva);
        riga.aggiungi(QStringLiteral("LEALIQ"), importi.aliquota);
        riga.aggiungi(QStringLiteral("LEIMPA"), importi.totale);
    }

    EsitoVariazione esito;
    const ArchivioLdv lavoro(tabellaLavoro.nome());
    if (!lavoro.contiene(conn, chiave))
        archivio.copiaIn(conn, chiave, tabellaLavoro);

    try {
        archivio.aggiorna(conn, chiave, riga.colonne(), riga.valori());
        lavoro.aggiorna(conn, chiave, riga.colonne(), riga.valori());
        if (rinnova) {
            const auto s = rinnovaSegnacolli(conn, archivio, lavoro, chiave, segnacolli);
            esito = {true, s.primo, s.ultimo};
        }
    } catch (const ErroreDatabase &e) {
        if (auto campo = ErroriCampo::traduci(e, OrigineAssegnaCampi, DidascaliaColonna))
            throw *campo;
        throw;
    }
    t.conferma();
    return esito;
}

} // namespace spedizioni
