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
RigaLdv colonneVariate(const NuovaLdv &s, const QString &segnacolloDa, const QString &segnacolloAl)
{
    RigaLdv r;
    r.aggiungi(QStringLiteral("LESEGD"), intero(QStringLiteral("Segnacollo dal"), segnacolloDa, true));
    r.aggiungi(QStringLiteral("LESEGA"), intero(QStringLiteral("Al"), segnacolloAl, true));
    ColonneDigitate::aggiungiSpedizione(r, s);
    if (const auto consegna = dataSeValida(s.dataCons))
        r.aggiungi(QStringLiteral("LEDTCO"), *consegna);
    // Whether the note is freight collect is read under the lock.
    ColonneDigitate::aggiungiMittente(r, s, false);
    ColonneDigitate::aggiungiValori(r, s);
    return r;
}

} // namespace

EsitoVariazione VariazioneLdv::SalvaVariazioneLdv(const ChiaveLdv &chiave, const NuovaLdv &schermo,
                                                  const QString &segnacolloDa, const QString &segnacolloAl,
                                                  const QString &pallettCaricati)
{
    // The work table is created outside the transaction: DDL would end it.
    TabellaPostazioneLdv lavoro(m_contesto);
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
    RigaLdv riga = colonneVariate(schermo, segnacolloDa, segnacolloAl);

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

    EsitoVariazione esito;
    if (schermo.pallett != pallettCaricati) {
        const auto s = RegoleLdv::NumeriSegnacollo(
            Contatori::prendi(conn, Contatori::Contatore::Segnacollo, segnacolli) - 1, segnacolli);
        riga.imposta(QStringLiteral("LESEGD"), s.primo);
        riga.imposta(QStringLiteral("LESEGA"), s.ultimo);
        esito = {true, s.primo, s.ultimo};
    }

    if (costoAssegnato) {
        const qint64 aliquota =
            RegoleLdv::AliquotaIvaCliente(conn, nota[QStringLiteral("LECODI")].testo(), schermo.codTar);
        const auto importi = RegoleLdv::CalcolaPortoAssegnato(*costoAssegnato, aliquota);
        riga.aggiungi(QStringLiteral("LETOIM"), importi.imponibile);
        riga.aggiungi(QStringLiteral("LETOIV"), importi.iva);
        riga.aggiungi(QStringLiteral("LEALIQ"), importi.aliquota);
        riga.aggiungi(QStringLiteral("LEIMPA"), importi.totale);
    }

    const ArchivioLdv lavoro(tabellaLavoro.nome());
    if (!lavoro.contiene(conn, chiave))
        archivio.copiaIn(conn, chiave, tabellaLavoro);

    try {
        archivio.aggiorna(conn, chiave, riga.colonne(), riga.valori());
        lavoro.aggiorna(conn, chiave, riga.colonne(), riga.valori());
    } catch (const ErroreDatabase &e) {
        if (auto campo = ErroriCampo::traduci(e, OrigineAssegnaCampi, DidascaliaColonna))
            throw *campo;
        throw;
    }
    t.conferma();
    return esito;
}

} // namespace spedizioni
