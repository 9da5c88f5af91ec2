/*
 * Reads a saved bordereau back for the editor and changes, deletes or thins it out. A note's
 * membership is held twice, as a link row and as marks on the note itself, so the writers below
 * change both inside one transaction. Each of them opens its Transazione first and reaches
 * conferma() only after its last write. Fees are written after the links and marks, from a header
 * and the list of notes that the caller passes.
 */
#include "ModificaBorderau.h"

#include "ArchivioBorderaux.h"
#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "NoteBorderau.h"
#include "db/Connessione.h"

namespace borderaux::ModificaBorderau {

namespace {

// Paired by position with ValoriLiberazione. LEFLBC back at 'False' is what lets a note match the
// searches for free notes, and pass bloccaLibere, again.
const QStringList Liberazione{QStringLiteral("LEFLBC"), QStringLiteral("LENRBR"), QStringLiteral("LEDTBD"),
                              QStringLiteral("LEDTCO")};
const Parametri ValoriLiberazione{QStringLiteral("False"), Valore(), Valore(), Valore()};

// The fees and coppie(note) are both taken from the same vector, so its order is what ties a fee
// to its note.
void scriviCosti(Connessione &conn, const TestataBorderau &testata, const std::vector<NotaBorderau> &note)
{
    std::vector<Parametri> costi;
    // One single-value row per note, since aggiornaNote takes the values that differ by note as a
    // list of Parametri.
    for (const Decimale &c : CostiVettore(conn, testata, note))
        costi.push_back({c});
    // The two empty arguments are the columns and values shared by all the notes, which the other
    // calls here fill; LECOST differs by note.
    ArchivioLdv().aggiornaNote(conn, NoteBorderau::coppie(note), {}, {}, {QStringLiteral("LECOST")}, costi);
}

std::vector<NotaBorderau> noteLegate(Connessione &conn, qint64 id)
{
    std::vector<NotaBorderau> note;
    for (const auto &[numero, anno] : ArchivioBorderaux::legami(conn, id))
        note.push_back({numero, anno});
    return note;
}

} // namespace

Recordset noteDelBorderau(Connessione &conn, qint64 numero, const QDate &data)
{
    // Inner joins: a linked note whose client is not in clien gives no row. The link holds number
    // and year alone, so a number used by two branches in one year gives two rows.
    return conn.interroga(
        QStringLiteral("SELECT b.IdBorderau AS idborderau, %1, c.RagioneSociale AS Cliente FROM borderaux b "
                       "JOIN coll_borde_ldv k ON k.borde = b.IdBorderau "
                       "JOIN letve00f l ON l.LENRLV = k.ldv AND l.LEANLV = k.anno "
                       "JOIN clien c ON c.Codice = l.LECODI "
                       "WHERE b.Nbord = ? AND b.DataBord = ? AND b.FoglioViaggio = 'FALSE' "
                       "ORDER BY l.LEANLV, l.LENRLV")
            .arg(ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LENRLV"), QStringLiteral("Num_LDV")},
                                                    {QStringLiteral("LELIN1"), QStringLiteral("Linea_1")},
                                                    {QStringLiteral("LELIN2"), QStringLiteral("Linea_2")},
                                                    {QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
                                                    {QStringLiteral("LEDTLV"), QStringLiteral("Data_emissione")},
                                                    {QStringLiteral("LECOLL"), QStringLiteral("Colli")},
                                                    {QStringLiteral("LEPESO"), QStringLiteral("Peso")}},
                                                   QStringLiteral("l"))),
        {numero, data});
}

ValoriTestata valoriTestata(Connessione &conn, qint64 id)
{
    const Recordset r = ArchivioBorderaux::leggiTestata(conn, id);
    ValoriTestata v;
    // No header row leaves every field as ValoriTestata builds it.
    if (r.vuoto())
        return v;
    const qint64 vettore = r[QStringLiteral("CodVett")].intero();
    // A stored carrier of 0 means none and is shown as empty text: 0 gives "", 12 gives "12".
    v.vettore = vettore == 0 ? QString() : QString::number(vettore);
    v.tipo = r[QStringLiteral("TipoBorderau")].testo();
    v.consegna = r[QStringLiteral("Consegna")].testo();
    v.targa = r[QStringLiteral("Targa")].testo();
    v.autista = r[QStringLiteral("Autista")].testo();
    const Decimale costo = r[QStringLiteral("Costo")].decimale();
    v.costo = costo.zero() ? QStringLiteral("0") : costo.testoItaliano(-1, false);
    v.filialeDestinazione = r[QStringLiteral("FilialeDestinazione")].testo();
    v.corrispondente = r[QStringLiteral("Corrispondente")].testo();
    v.note = r[QStringLiteral("Note")].testo();
    return v;
}

std::optional<TestataBorderau> testataPerNumero(Connessione &conn, qint64 numero, const QDate &data)
{
    const auto id = ArchivioBorderaux::cerca(conn, numero, data);
    if (!id)
        return std::nullopt;
    // The stored header goes through its dialog form, so testataDa reads it the same way as one
    // typed by the user.
    return testataDa(valoriTestata(conn, *id));
}

// `aggiunte` holds just the notes to link now, `elenco` the whole list whose fees are rewritten. A
// NotaPartita thrown by the lock leaves before any link is written and before conferma().
void salvaModifiche(Connessione &conn, const BorderauMostrato &b, const TestataBorderau &testata,
                    const std::vector<NotaBorderau> &aggiunte, const std::vector<NotaBorderau> &elenco,
                    const QDate &dataLavoro)
{
    Transazione t(conn);
    TabellaConChiave::Assegnazioni testa{{QStringLiteral("Targa"), testata.targa},
                                         {QStringLiteral("Autista"), testata.autista},
                                         {QStringLiteral("Costo"), testata.costo},
                                         {QStringLiteral("Consegna"), testata.consegna.toUpper()},
                                         {QStringLiteral("FilialeDestinazione"), testata.filialeDestinazione},
                                         {QStringLiteral("Corrispondente"), testata.corrispondente},
                                         {QStringLiteral("TipoBorderau"), testata.tipo},
                                         {QStringLiteral("Note"), testata.note}};
    // Without a carrier the column stays out of the update, so the stored CodVett is kept.
    if (testata.vettore)
        testa.emplace_back(QStringLiteral("CodVett"), *testata.vettore);
    ArchivioBorderaux::aggiornaTestata(conn, b.id, testa);
    // With no notes condizione() would give empty text, and the count in bloccaLibere would then
    // hold "AND ()", which is not valid SQL.
    if (!aggiunte.empty()) {
        // Must come before the links and marks: the check wants LEFLBC still 'False', and the
        // update below turns it to 'True'.
        NoteBorderau::bloccaLibere(conn, aggiunte);
        ArchivioBorderaux::inserisciLegami(conn, b.id, NoteBorderau::coppie(aggiunte));
        QStringList colonne{QStringLiteral("LEFLBC"), QStringLiteral("LEDTBD"), QStringLiteral("LEDTCO"),
                            QStringLiteral("LENRBR")};
        // Same order as `colonne`: the work date goes to both LEDTBD and LEDTCO, the bordereau's
        // number to LENRBR.
        Parametri valori{QStringLiteral("True"), dataLavoro, dataLavoro, b.numero};
        // The carrier is added to both lists together, to keep columns and values paired.
        if (testata.vettore) {
            colonne << QStringLiteral("LECDVE");
            valori.emplace_back(*testata.vettore);
        }
        ArchivioLdv().aggiornaNote(conn, NoteBorderau::coppie(aggiunte), colonne, valori);
    }
    // Every note is written, not just the added ones, because the fees are worked out from the
    // header and the list as a whole.
    scriviCosti(conn, testata, elenco);
    t.conferma();
}

bool elimina(Connessione &conn, qint64 numero, const QDate &data)
{
    Transazione t(conn);
    const auto id = ArchivioBorderaux::cerca(conn, numero, data);
    if (!id)
        return false;
    // Read before anything is removed: the links are the only source here for which notes to free,
    // and the last step deletes them.
    const std::vector<NotaBorderau> note = noteLegate(conn, *id);
    if (!note.empty()) {
        ArchivioLdv().aggiornaNote(conn, NoteBorderau::coppie(note), Liberazione, ValoriLiberazione);
        Parametri p;
        // Fills `p` with number and year of each note, in the order of the placeholders in the
        // text, so both must be passed on together.
        const QString condizione = NoteBorderau::condizione(note, p, QStringLiteral("l"));
        // GIDTBF is emptied and the other three columns are set to 0, by position.
        ArchivioGiacenze::aggiornaDaNote(conn, condizione, p,
                                         {QStringLiteral("GIDTBF"), QStringLiteral("GIGGSO"),
                                          QStringLiteral("FissoGiacenza"), QStringLiteral("GIIMGI")},
                                         {Valore(), 0, 0, 0}, ArchivioGiacenze::Riconsegne::Tutte);
    }
    ArchivioBorderaux::elimina(conn, *id);
    t.conferma();
    return true;
}

// `restanti` is the list without `nota`; the fees are spread over what it holds.
void rimuoviNota(Connessione &conn, const BorderauMostrato &b, const NotaBorderau &nota,
                 const std::vector<NotaBorderau> &restanti)
{
    Transazione t(conn);
    ArchivioBorderaux::eliminaLegame(conn, b.id, nota.numero, nota.anno);
    ArchivioLdv().aggiornaNote(conn, {nota.coppia()}, Liberazione, ValoriLiberazione);
    // The header is read back from the database, so unsaved edits in the editor do not touch the
    // fees. If it is no longer found, the note is still freed and the fees stay as they are.
    if (const auto testata = testataPerNumero(conn, b.numero, b.data))
        scriviCosti(conn, *testata, restanti);
    t.conferma();
}

} // namespace borderaux::ModificaBorderau
