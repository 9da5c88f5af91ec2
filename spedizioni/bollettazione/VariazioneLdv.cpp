/*
 * Writes the changes made to an existing note into table letve00f and into the workstation's work
 * table. colonneVariate turns the screen texts into one row of columns and values,
 * SalvaVariazioneLdv completes that row inside a transaction with new label numbers and VAT totals
 * when they are due, and aggiorna applies the same row to both tables. The order matters: texts
 * are converted first, the work table is prepared next, and the note and the settings row are
 * locked before anything depending on them is written.
 */
#include "VariazioneLdv.h"

#include "bollettazione/TabellaPostazioneLdv.h"

#include "Errore.h"
#include "ModuloPrincipale.h"
#include "db/Connessione.h"
#include "ldv/RegoleLdv.h"
#include "ldv/RigaLdv.h"
#include "ldv/ValoriDigitati.h"

#include <optional>

using namespace ValoriDigitati;

namespace {

// Amounts are rounded to two decimals before they enter the row, so 12.344 goes in as 12.34 and
// the VAT totals start from the same figure that is stored.
Valore importo(const QString &campo, const QString &testo, bool vuotoZero)
{
    return numero(campo, testo, vuotoZero).arrotonda(2);
}

// Weight and volume keep the three decimals their columns hold, as a new note does.
Valore misura(const QString &campo, const QString &testo, bool vuotoZero)
{
    return numero(campo, testo, vuotoZero).arrotonda(3);
}

// A date box left without a date yields a default Valore, so the column is still part of the
// UPDATE and an old date does not survive.
Valore dataODiNulla(const QString &campo, const QString &testo)
{
    const auto d = data(campo, testo);
    return d ? Valore(*d) : Valore();
}

// The delivery date is written only when the box holds a valid date.
std::optional<QDate> dataSeValida(const QString &testo)
{
    // The field name is empty because the error is swallowed here and its text never reaches the
    // clerk.
    try {
        return data(QString(), testo);
    } catch (const Errore &) {
        return std::nullopt;
    }
}

// The columns a change writes, in order, from the boxes' texts.
RigaLdv colonneVariate(const NuovaLdv &s, const QString &segnacolloDa, const QString &segnacolloAl)
{
    // The order of these calls fixes the order of the placeholders in aggiorna. The last argument
    // of the number helpers tells whether an empty text counts as zero: it does for most
    // quantities and amounts, but not for packages and weight.
    RigaLdv r;
    r.aggiungi(QStringLiteral("ledest"), s.destinatario);
    r.aggiungi(QStringLiteral("leindd"), s.indDestinatario);
    r.aggiungi(QStringLiteral("lecapd"), s.capDestinatario);
    r.aggiungi(QStringLiteral("lelocd"), s.localitaDest);
    r.aggiungi(QStringLiteral("leprod"), s.provDest);
    r.aggiungi(QStringLiteral("lesegd"), intero(QStringLiteral("Segnacollo dal"), segnacolloDa, true));
    r.aggiungi(QStringLiteral("lesega"), intero(QStringLiteral("Al"), segnacolloAl, true));
    r.aggiungi(QStringLiteral("ledfis"), s.pivaDest);
    r.aggiungi(QStringLiteral("lecdve"), intero(QStringLiteral("Vettore"), s.vettore, true));
    r.aggiungi(QStringLiteral("leregi"), s.lineaReg);
    r.aggiungi(QStringLiteral("lelin1"), s.lineaCli);
    r.aggiungi(QStringLiteral("lelin2"), s.lineaVett);
    r.aggiungi(QStringLiteral("lenatu"), s.naturaMerce);
    r.aggiungi(QStringLiteral("lerife"), s.rifMitt);
    r.aggiungi(QStringLiteral("lerifd"), dataODiNulla(QStringLiteral("Data Rif.mittente"), s.dataRifMitt));
    r.aggiungi(QStringLiteral("leport"), s.porto);
    r.aggiungi(QStringLiteral("lecoll"), intero(QStringLiteral("Colli"), s.colli, false));
    r.aggiungi(QStringLiteral("lepeso"), misura(QStringLiteral("Peso in Kg"), s.pesoKg, false));
    r.aggiungi(QStringLiteral("levolu"), misura(QStringLiteral("Volume"), s.volume, true));
    r.aggiungi(QStringLiteral("lepall"), intero(QStringLiteral("Pallett"), s.pallett, true));
    r.aggiungi(QStringLiteral("lecaap"), intero(QStringLiteral("Capi Appesi"), s.capiApp, true));
    r.aggiungi(QStringLiteral("lecadi"), intero(QStringLiteral("Capi distesi"), s.capiDist, true));
    r.aggiungi(QStringLiteral("lecnss"), importo(QStringLiteral("Contrassegno"), s.contrassegno, true));
    r.aggiungi(QStringLiteral("lecmpe"), s.codTar);
    r.aggiungi(QStringLiteral("lepaia"), intero(QStringLiteral("Paia"), s.paia, true));
    // Without a valid date the column is left out of the UPDATE, so the stored delivery date stays
    // as it was; emptying the box does not erase it.
    if (const auto consegna = dataSeValida(s.dataCons))
        r.aggiungi(QStringLiteral("ledtco"), *consegna);
    r.aggiungi(QStringLiteral("ledeso"), s.mittente);
    r.aggiungi(QStringLiteral("leindo"), s.indMitt);
    r.aggiungi(QStringLiteral("lecapo"), s.capMitt);
    r.aggiungi(QStringLiteral("leloco"), s.locMitt);
    r.aggiungi(QStringLiteral("leproc"), s.provMitt);
    r.aggiungi(QStringLiteral("lefisc"), s.pivaMitt);
    r.aggiungi(QStringLiteral("leimsp"), importo(QStringLiteral("Costo"), s.costo, true));
    r.aggiungi(QStringLiteral("lenote"), s.note);
    r.aggiungi(QStringLiteral("leims1"), importo(QStringLiteral("Servizio Aggiuntivo"), s.valServ1, true));
    r.aggiungi(QStringLiteral("levame"), importo(QStringLiteral("Valore Merce"), s.valMerce, true));
    return r;
}

// Values are bound by position: first those of the row, then the three parts of the key. A row
// holding ledest and leindd gives "SET ledest = ?, leindd = ?" and five parameters. The row must
// hold at least one column, or the SET list would be empty.
void aggiorna(Connessione &conn, const QString &tabella, const RigaLdv &riga, const ChiaveLdv &chiave)
{
    QStringList assegnazioni;
    for (const QString &c : riga.colonne())
        assegnazioni << c + QStringLiteral(" = ?");
    Parametri p = riga.valori();
    p.insert(p.end(), {chiave.filiale, chiave.numero, chiave.anno});
    // A table name cannot be a bound parameter, so it goes into the text through
    // IdentificatoreSql.
    conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?")
                    .arg(ModuloPrincipale::IdentificatoreSql(tabella), assegnazioni.join(QStringLiteral(", "))),
                p);
}

} // namespace

EsitoVariazione VariazioneLdv::SalvaVariazioneLdv(const ChiaveLdv &chiave, const NuovaLdv &schermo,
                                                  const QString &segnacolloDa, const QString &segnacolloAl,
                                                  const QString &pallettCaricati)
{
    // Every text is converted before anything is written.
    RigaLdv riga = colonneVariate(schermo, segnacolloDa, segnacolloAl);

    // The work table is created outside the transaction: DDL would end it.
    TabellaPostazioneLdv lavoro(m_contesto);
    lavoro.prepara();

    Connessione conn(m_contesto.PercorsoDatabase);
    Transazione t(conn);

    // FOR UPDATE locks the note until the transaction ends, so the port and client code read here
    // cannot change before the row is written.
    Recordset nota = conn.interroga(
        QStringLiteral("SELECT LEPORT, LECODI FROM letve00f WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ? FOR UPDATE"),
        {chiave.filiale, chiave.numero, chiave.anno});
    if (nota.vuoto())
        throw Errore(513, Origine, QStringLiteral("Lettera di vettura non trovata in database"));

    EsitoVariazione esito;
    // The comparison is between texts, so "4" and "04" count as different. Only a changed pallet
    // text draws new label numbers; a change to the packages alone keeps the range typed on
    // screen.
    if (schermo.pallett != pallettCaricati) {
        // Locking the settings row makes a second change wait here until this one ends, so both
        // cannot start from the same last number.
        Recordset imp = conn.interroga(
            QStringLiteral("SELECT idTabella, UltimoNumSegnacollo FROM ekolvexfzn_tabge00f FOR UPDATE"));
        if (imp.vuoto())
            throw Errore(NumeroErrore::NessunRecordCorrente, Origine,
                         QStringLiteral("La tabella generale non contiene la riga delle impostazioni."));
        const auto s = RegoleLdv::NumeriSegnacollo(imp[QStringLiteral("UltimoNumSegnacollo")].intero(),
                                                   RegoleLdv::QuantiSegnacolli(schermo.pallett, schermo.colli));
        conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumSegnacollo = ? WHERE idTabella = ?"),
                    {s.ultimo, imp[QStringLiteral("idTabella")]});
        // Both columns are already in the row from the typed texts, so their values are replaced;
        // adding them again would name each column twice in the UPDATE.
        riga.imposta(QStringLiteral("lesegd"), s.primo);
        riga.imposta(QStringLiteral("lesega"), s.ultimo);
        esito = {true, s.primo, s.ultimo};
    }

    // The port stored in the note decides here, not the one on screen. The client code also comes
    // from the stored note, while the tariff code and the cost come from the screen.
    if (nota[QStringLiteral("LEPORT")].intero() == RegoleLdv::PortoAssegnato) {
        const qint64 aliquota =
            RegoleLdv::AliquotaIvaCliente(conn, nota[QStringLiteral("LECODI")].testo(), schermo.codTar);
        const auto importi = RegoleLdv::CalcolaPortoAssegnato(riga.valore(QStringLiteral("leimsp")).decimale(), aliquota);
        riga.aggiungi(QStringLiteral("LETOIM"), importi.imponibile);
        riga.aggiungi(QStringLiteral("LETOIV"), importi.iva);
        riga.aggiungi(QStringLiteral("lealiq"), importi.aliquota);
        riga.aggiungi(QStringLiteral("leimpa"), importi.totale);
    }

    // The work table needs its own copy of the note, otherwise the second UPDATE below would match
    // no row and the change would be missing there.
    if (!lavoro.contieneLdv(conn, chiave.filiale, QString::number(chiave.numero), QString::number(chiave.anno)))
        lavoro.copiaLdv(conn, chiave.filiale, QString::number(chiave.numero), QString::number(chiave.anno));

    aggiorna(conn, QStringLiteral("letve00f"), riga, chiave);
    aggiorna(conn, lavoro.nome(), riga, chiave);
    // Confirmation comes last, after both tables and the label counter are written, so that the
    // three go together.
    t.conferma();
    return esito;
}
