/*
 * Saves the invoicing terms of a client or supplier and looks up the party they belong to. One
 * table, colonne(), drives the saving: each entry ties a column to its box, its caption and its
 * way of being stored, so the names and the values are produced by walking the same list. salva
 * converts the texts first, then opens a transaction and hands names and values to the
 * CondizioniFatturazione gateway. The lookups choose between the client and the supplier table by
 * the party's falcod.
 */
#include "TerminiFatturazione.h"

#include "ValoriDigitati.h"
#include "db/Connessione.h"

namespace tabelle {

// A single shared object created on first use; the reference stays valid until the program ends,
// so callers may keep it.
const TipoParte &TipoParte::Clienti()
{
    static const TipoParte t{QStringLiteral("C"), QStringLiteral("clien"), QStringLiteral("idclien"), 1};
    return t;
}

const TipoParte &TipoParte::Fornitori()
{
    static const TipoParte t{QStringLiteral("F"), QStringLiteral("Forni"), QStringLiteral("IdForni"), 2};
    return t;
}

namespace TerminiFatturazione {

namespace {
// Negative markers cannot be mistaken for a number of decimals, where 0 is a real value meaning a
// whole number.
constexpr int Testo = -1;
constexpr int TestoRidotto = -2;
} // namespace

const std::vector<Colonna> &colonne()
{
    using T = TestiTermini;
    // The order matters only in that names and values both follow it. A new term needs a field in
    // TestiTermini and an entry here; valori and salva then pick it up without change.
    static const std::vector<Colonna> c = {
        {QStringLiteral("FADEFA"), &T::FADEFA, QStringLiteral("Tabella personalizzata"), Testo},
        {QStringLiteral("FATIPF"), &T::FATIPF, QStringLiteral("Tipo fatturazione"), TestoRidotto},
        {QStringLiteral("FAARRO"), &T::FAARRO, QStringLiteral("Arrotondamento"), 0},
        {QStringLiteral("FARAVO"), &T::FARAVO, QStringLiteral("Rapporto Peso - Volume"), 3},
        {QStringLiteral("FADIRF"), &T::FADIRF, QStringLiteral("Diritto fisso"), 2},
        {QStringLiteral("FAPRCO"), &T::FAPRCO, QStringLiteral("Provv. contr."), 2},
        {QStringLiteral("FAQTMA"), &T::FAQTMA, QStringLiteral("Provv. contr. Massima"), 2},
        {QStringLiteral("FAQTMI"), &T::FAQTMI, QStringLiteral("Provv. contr. Minima"), 2},
        {QStringLiteral("FAQTFI"), &T::FAQTFI, QStringLiteral("Provv. contr. Fissa"), 2},
        {QStringLiteral("FAPRPA"), &T::FAPRPA, QStringLiteral("Provv. P. Ass."), 2},
        {QStringLiteral("FAQMAP"), &T::FAQMAP, QStringLiteral("Provv. P. Ass. Massima"), 2},
        {QStringLiteral("FAQMIP"), &T::FAQMIP, QStringLiteral("Provv. P. Ass. Minima"), 2},
        {QStringLiteral("FAQTFP"), &T::FAQTFP, QStringLiteral("Provv. P. Ass. Fissa"), 2},
        {QStringLiteral("FAPEMI"), &T::FAPEMI, QStringLiteral("Peso minimo fatturabile"), 0},
        {QStringLiteral("FAIMME"), &T::FAIMME, QStringLiteral("Fattura Immediata"), 0},
        {QStringLiteral("FAIVA"), &T::FAIVA, QStringLiteral("Aliquota Iva"), 2},
        {QStringLiteral("FAESEN"), &T::FAESEN, QStringLiteral("Codice esente Iva"), Testo},
        {QStringLiteral("FATGIG"), &T::FATGIG, QStringLiteral("Tariffa Giacenza giorno"), 2},
        {QStringLiteral("FADFGI"), &T::FADFGI, QStringLiteral("Diritto fisso Giacenza"), 2},
        {QStringLiteral("FAMIGI"), &T::FAMIGI, QStringLiteral("Minimo Giacenza fattur."), 2},
        {QStringLiteral("FAFRGI"), &T::FAFRGI, QStringLiteral("Franchigia Giacenza"), 0},
        {QStringLiteral("FASPFO"), &T::FASPFO, QStringLiteral("Quota fissa in fattura"), 2},
        {QStringLiteral("FACOCO"), &T::FACOCO, QStringLiteral("Conto contrassegni"), Testo},
        {QStringLiteral("FACODP"), &T::FACODP, QStringLiteral("Codice di pagamento"), Testo},
        {QStringLiteral("FAMAPE"), &T::FAMAPE, QStringLiteral("Maggiorazione peso %"), 2},
        {QStringLiteral("FAMATA"), &T::FAMATA, QStringLiteral("Maggiorazione Tar. %"), 2},
        {QStringLiteral("FASCTA"), &T::FASCTA, QStringLiteral("Sconto su tariffe %"), 2},
        {QStringLiteral("FASCAL"), &T::FASCAL, QStringLiteral("Scalare"), 0},
    };
    return c;
}

Parametri valori(const TestiTermini &testi)
{
    Parametri v;
    for (const Colonna &c : colonne()) {
        // The entry holds a pointer to a member, so this reads the box that belongs to the column,
        // for example testi.FARAVO when c is the FARAVO entry.
        const QString &t = testi.*c.testo;
        if (c.decimali == Testo)
            v.emplace_back(ValoriDigitati::testo(c.didascalia, t));
        else if (c.decimali == TestoRidotto)
            v.emplace_back(ValoriDigitati::testo(c.didascalia, t).trimmed());
        else
            v.emplace_back(ValoriDigitati::numero(c.didascalia, t, true, c.decimali));
    }
    return v;
}

void salva(Connessione &conn, const ChiaveCondizioni &chiave, bool nuova, const TestiTermini &testi)
{
    QStringList nomi;
    for (const Colonna &c : colonne())
        nomi << c.nome;
    // Converted before the transaction starts, so a refused box ends the call with no transaction
    // opened.
    Parametri v = valori(testi);
    Transazione t(conn);
    if (nuova) {
        // The three key names are put in front of the 28 terms, giving 31 columns, and the key
        // values are put in front of v below. chiave.parametri() must therefore yield them in the
        // order FALCOD, FACODI, FACMPE.
        nomi = QStringList{QStringLiteral("FALCOD"), QStringLiteral("FACODI"), QStringLiteral("FACMPE")} + nomi;
        // Held in a variable because both iterators of the insert must come from the same
        // container; two calls to parametri() could return two different ones.
        const Parametri chiavi = chiave.parametri();
        v.insert(v.begin(), chiavi.begin(), chiavi.end());
        CondizioniFatturazione::inserisci(conn, nomi, v);
    } else {
        // Here the names and values hold only the terms; the key travels separately, as it selects
        // the row and is not rewritten.
        CondizioniFatturazione::aggiorna(conn, chiave, nomi, v);
    }
    // Reached only when the write has returned normally; an exception from the gateway leaves the
    // transaction unconfirmed.
    t.conferma();
}

std::optional<Parte> parteDaId(Connessione &conn, const TipoParte &tipo, qint64 id)
{
    // Both statements are fixed texts chosen by falcod, and any value other than "C" reads the
    // suppliers. The identifier column differs between the tables, while the code column used by
    // nomeDaCodice has the same name in both.
    const Recordset rs = conn.interroga(
        tipo.falcod == u"C" ? QStringLiteral("SELECT Codice, RagioneSociale FROM clien WHERE idclien = ?")
                            : QStringLiteral("SELECT Codice, RagioneSociale FROM forni WHERE IdForni = ?"),
        {id});
    if (rs.vuoto())
        return std::nullopt;
    return Parte{rs.valore(0, QStringLiteral("Codice")).intero(), rs.valore(0, QStringLiteral("RagioneSociale")).testo()};
}

std::optional<QString> nomeDaCodice(Connessione &conn, const TipoParte &tipo, qint64 codice)
{
    // An empty optional means there is no such party, which a caller can tell apart from a party
    // whose name is blank.
    const Recordset rs = conn.interroga(tipo.falcod == u"C"
                                            ? QStringLiteral("SELECT RagioneSociale FROM clien WHERE Codice = ?")
                                            : QStringLiteral("SELECT RagioneSociale FROM forni WHERE Codice = ?"),
                                        {codice});
    if (rs.vuoto())
        return std::nullopt;
    return rs.valore(0, QStringLiteral("RagioneSociale")).testo();
}

} // namespace TerminiFatturazione

} // namespace tabelle
