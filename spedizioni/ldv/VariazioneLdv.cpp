/*
 * Saves the changes made to a stored note, in letve00f and in the workstation's work table, within
 * one transaction. The screen's texts are first converted into a single set of column values. That
 * set is then completed under row locks with new label numbers and recalculated amounts where they
 * apply, and written unchanged to both tables. An exception at any step leaves before the
 * confirmation.
 */
#include "VariazioneLdv.h"

#include "ldv/TabellaPostazioneLdv.h"

#include "Errore.h"
#include "ErroriCampo.h"
#include "ModuloPrincipale.h"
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
    // Text that does not convert gives no value instead of an error, so LEDTCO stays out of the
    // UPDATE and keeps what the note already holds.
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
    ColonneDigitate::aggiungiMittente(r, s);
    ColonneDigitate::aggiungiValori(r, s);
    return r;
}

// Column names and values come from the same row object, so placeholders and parameters line up;
// the key values go last because the WHERE follows the SET. With only LESEGD and LESEGA in the
// row, the text has two assignments and five parameters.
void aggiorna(Connessione &conn, const QString &tabella, const RigaLdv &riga, const ChiaveLdv &chiave)
{
    QStringList assegnazioni;
    for (const QString &c : riga.colonne())
        assegnazioni << c + QStringLiteral(" = ?");
    Parametri p = riga.valori();
    p.insert(p.end(), {chiave.filiale, chiave.numero, chiave.anno});
    conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?")
                    .arg(ModuloPrincipale::IdentificatoreSql(tabella), assegnazioni.join(QStringLiteral(", "))),
                p);
}

} // namespace

EsitoVariazione VariazioneLdv::SalvaVariazioneLdv(const ChiaveLdv &chiave, const NuovaLdv &schermo,
                                                  const QString &segnacolloDa, const QString &segnacolloAl,
                                                  const QString &pallettCaricati)
{
    // Every text is converted before anything is written, by the checks and in
    // the order of a new note: the same text gives the same message.
    const qint64 segnacolli = RegoleLdv::QuantiSegnacolli(schermo.pallett, schermo.colli);
    RigaLdv riga = colonneVariate(schermo, segnacolloDa, segnacolloAl);

    // The work table is created outside the transaction: DDL would end it.
    TabellaPostazioneLdv lavoro(m_contesto);
    lavoro.prepara();

    Connessione conn(m_contesto.PercorsoDatabase);
    Transazione t(conn);

    // The lock holds the note until the transaction ends, so the LEPORT and LECODI read here still
    // apply when the amounts are written.
    Recordset nota = conn.interroga(
        QStringLiteral("SELECT LEPORT, LECODI FROM letve00f WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ? FOR UPDATE"),
        {chiave.filiale, chiave.numero, chiave.anno});
    if (nota.vuoto())
        throw Errore(NumeroErrore::DatoMancante, Origine, QStringLiteral("Lettera di vettura non trovata in database"));

    EsitoVariazione esito;
    // The comparison is between texts: "2" changed to "02" also counts as a change and takes new
    // numbers. With equal texts the typed label numbers are kept.
    if (schermo.pallett != pallettCaricati) {
        // Locking the counter row makes a second workstation wait here, so two notes cannot be
        // given the same label numbers.
        Recordset imp = conn.interroga(
            QStringLiteral("SELECT idTabella, UltimoNumSegnacollo FROM ekolvexfzn_tabge00f FOR UPDATE"));
        if (imp.vuoto())
            throw Errore(NumeroErrore::NessunRecordCorrente, Origine,
                         QStringLiteral("La tabella generale non contiene la riga delle impostazioni."));
        const auto s = RegoleLdv::NumeriSegnacollo(imp[QStringLiteral("UltimoNumSegnacollo")].intero(), segnacolli);
        conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumSegnacollo = ? WHERE idTabella = ?"),
                    {s.ultimo, imp[QStringLiteral("idTabella")]});
        // These replace the typed numbers already in the row, so both tables and the returned
        // result carry the new range.
        riga.imposta(QStringLiteral("LESEGD"), s.primo);
        riga.imposta(QStringLiteral("LESEGA"), s.ultimo);
        esito = {true, s.primo, s.ultimo};
    }

    // The stored note decides whether the amounts are recalculated, not the screen, while the
    // tariff code is the one on the screen. For other notes these four columns are left as they
    // are.
    if (nota[QStringLiteral("LEPORT")].intero() == RegoleLdv::PortoAssegnato) {
        const qint64 aliquota =
            RegoleLdv::AliquotaIvaCliente(conn, nota[QStringLiteral("LECODI")].testo(), schermo.codTar);
        const auto importi = RegoleLdv::CalcolaPortoAssegnato(riga.valore(QStringLiteral("LEIMSP")).decimale(), aliquota);
        riga.aggiungi(QStringLiteral("LETOIM"), importi.imponibile);
        riga.aggiungi(QStringLiteral("LETOIV"), importi.iva);
        riga.aggiungi(QStringLiteral("LEALIQ"), importi.aliquota);
        riga.aggiungi(QStringLiteral("LEIMPA"), importi.totale);
    }

    // An UPDATE that matches no row does not fail, so the note must be in the work table before
    // the change is written there. A copy already present is not refreshed: only the changed
    // columns are updated.
    if (!lavoro.contieneLdv(conn, chiave.filiale, QString::number(chiave.numero), QString::number(chiave.anno)))
        lavoro.copiaLdv(conn, chiave.filiale, QString::number(chiave.numero), QString::number(chiave.anno));

    try {
        aggiorna(conn, QStringLiteral("letve00f"), riga, chiave);
        aggiorna(conn, lavoro.nome(), riga, chiave);
    } catch (const ErroreDatabase &e) {
        // A database error that can be tied to a column is reported as that field's error; any
        // other goes on as it came.
        if (auto campo = ErroriCampo::traduci(e, OrigineAssegnaCampi, DidascaliaColonna))
            throw *campo;
        throw;
    }
    t.conferma();
    return esito;
}

} // namespace spedizioni
