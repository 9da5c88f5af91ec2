/*
 * Keeps the list of consignment notes a bordereau is made from, in a work table of the database
 * rather than in the object, which is why the methods can be const. Notes enter with the few
 * columns the list shows; once a bordereau has its links, a refresh copies the remaining columns
 * and the bordereau's number into their rows, then works out the taxable weights. That number, in
 * Borde, steers the rest: it selects the rows to print, and it tells a list already put on a
 * bordereau from one still being composed.
 */
#include "ElencoBorderau.h"

#include "ArchivioBorderaux.h"
#include "ArchivioLdv.h"
#include "RegoleImporto.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

namespace borderaux {

namespace {

using Colonna = TabellaLavoro::Colonna;

// The columns the list shows, as the list's captions name them.
const QString ColonneElenco = QStringLiteral(
    "NumeroLdv AS Num_LDV, RagioneSociale AS Cliente, Destinatario, DataLDV AS Data_emissione, Peso, Colli, "
    "lelin1 AS Linea_1, lelin2 AS Linea_2, Borde");

// The columns a note found or shown is added with.
const QStringList ColonneAggiunta{QStringLiteral("NumeroLdv"), QStringLiteral("anno"),   QStringLiteral("DataLDV"),
                                  QStringLiteral("RagioneSociale"), QStringLiteral("Destinatario"),
                                  QStringLiteral("Peso"),      QStringLiteral("Colli"),  QStringLiteral("lelin1"),
                                  QStringLiteral("lelin2"),    QStringLiteral("Ordine")};

// A note's columns a refresh copies into its row, by the row's column names.
const std::vector<std::pair<QString, QString>> ColonneNota{
    {QStringLiteral("LECODI"), QStringLiteral("Cliente")},        {QStringLiteral("LERIFE"), QStringLiteral("RifMitt")},
    {QStringLiteral("LEDESO"), QStringLiteral("Mittente")},       {QStringLiteral("LEINDD"), QStringLiteral("indirizzoDest")},
    {QStringLiteral("LELOCD"), QStringLiteral("Destinazione")},   {QStringLiteral("LEPALL"), QStringLiteral("Pallet")},
    {QStringLiteral("LEVOLU"), QStringLiteral("Volume")},         {QStringLiteral("LECNSS"), QStringLiteral("Contrassegno")},
    {QStringLiteral("LEIMPA"), QStringLiteral("PortoAssegnato")}, {QStringLiteral("LECOST"), QStringLiteral("Competenze")},
    {QStringLiteral("LECMPE"), QStringLiteral("lecmpe")},         {QStringLiteral("LESEGD"), QStringLiteral("lesegd")},
    {QStringLiteral("LESEGA"), QStringLiteral("lesega")},         {QStringLiteral("LENOTE"), QStringLiteral("lenote")},
    {QStringLiteral("LENATU"), QStringLiteral("Lenatu")},
};
// Written always: the texts (an empty one as empty text), then the numbers.
const QStringList Testi{QStringLiteral("RifMitt"),      QStringLiteral("Mittente"), QStringLiteral("indirizzoDest"),
                        QStringLiteral("Destinazione"), QStringLiteral("lecmpe"),   QStringLiteral("Lenatu")};
// Borde and Conteggio come from the bordereau's link row, not from the note. A null is written as
// null, unlike the texts, where it becomes empty text.
const QStringList Numeri{QStringLiteral("Cliente"),        QStringLiteral("Pallet"),     QStringLiteral("Contrassegno"),
                         QStringLiteral("PortoAssegnato"), QStringLiteral("Competenze"), QStringLiteral("Volume"),
                         QStringLiteral("Borde"),          QStringLiteral("Conteggio")};
// Written only when the note has them: no label numbers (0) or no note text keep the row's.
const QStringList SePresenti{QStringLiteral("lesegd"), QStringLiteral("lesega"), QStringLiteral("lenote")};

// Tells whether a refresh may overwrite the row's value: null, empty text and zero do not count.
// With a label number of 0 the row keeps its own, with 12 it takes 12.
bool presente(const Valore &v)
{
    if (v.nullo())
        return false;
    if (v.eTesto())
        return !v.testo().isEmpty();
    return v.decimale() != Decimale();
}

// Keeps a missing value apart from zero: calcolaPesiTassati skips a row without a weight but
// calculates one whose weight is 0.
std::optional<Decimale> decimaleONullo(const Valore &v)
{
    return v.nullo() ? std::nullopt : std::optional<Decimale>(v.decimale());
}

} // namespace

// righeDelBorderau builds its SELECT from this list too, so a column added here also reaches the
// rows to print. NumeroLdv is text although the archive's number is handled as an integer, hence
// the conversions to text wherever a row is looked up.
const QList<TabellaLavoro::Colonna> &ElencoBorderau::colonne()
{
    static const QList<Colonna> c{
        {QStringLiteral("NumeroLdv"), QStringLiteral("varchar(10)"), false},
        {QStringLiteral("anno"), QStringLiteral("smallint(6)"), false},
        {QStringLiteral("DataLDV"), QStringLiteral("date")},
        {QStringLiteral("Cliente"), QStringLiteral("int(11)")},
        {QStringLiteral("RagioneSociale"), QStringLiteral("varchar(80)")},
        {QStringLiteral("RifMitt"), QStringLiteral("varchar(40)")},
        {QStringLiteral("Mittente"), QStringLiteral("varchar(80)")},
        {QStringLiteral("Destinatario"), QStringLiteral("varchar(80)")},
        {QStringLiteral("indirizzoDest"), QStringLiteral("varchar(80)")},
        {QStringLiteral("Destinazione"), QStringLiteral("varchar(60)")},
        {QStringLiteral("Pallet"), QStringLiteral("int(11)")},
        {QStringLiteral("Colli"), QStringLiteral("int(11)")},
        {QStringLiteral("Peso"), QStringLiteral("decimal(12,3)")},
        {QStringLiteral("Volume"), QStringLiteral("decimal(12,3)")},
        {QStringLiteral("Contrassegno"), QStringLiteral("decimal(15,2)")},
        {QStringLiteral("PortoAssegnato"), QStringLiteral("decimal(15,2)")},
        {QStringLiteral("Competenze"), QStringLiteral("decimal(15,2)")},
        {QStringLiteral("lecmpe"), QStringLiteral("varchar(2)")},
        {QStringLiteral("lesegd"), QStringLiteral("int(11)")},
        {QStringLiteral("lesega"), QStringLiteral("int(11)")},
        {QStringLiteral("lenote"), QStringLiteral("varchar(500)")},
        {QStringLiteral("lelin1"), QStringLiteral("varchar(6)")},
        {QStringLiteral("lelin2"), QStringLiteral("varchar(6)")},
        {QStringLiteral("Lenatu"), QStringLiteral("varchar(60)")},
        {QStringLiteral("Borde"), QStringLiteral("int(11)")},
        {QStringLiteral("Conteggio"), QStringLiteral("int(11)")},
        {QStringLiteral("PesoTass"), QStringLiteral("int(11)")},
        // The order the notes were added in, which the list keeps.
        {QStringLiteral("Ordine"), QStringLiteral("int(11)")},
    };
    return c;
}

// The key is made of the first six characters of the number and the year. aggiungi relies on it:
// the server refuses a note already listed, so no search is made beforehand.
ElencoBorderau::ElencoBorderau()
    : m_tabella(QStringLiteral("BRD"), colonne(),
                {{QStringLiteral("PRIMARY"), {QStringLiteral("NumeroLdv(6)"), QStringLiteral("anno")}}})
{
}

// Adds all the customer's notes that match, in a single insert. If one of them is already listed
// the whole insert fails and the transaction ends unconfirmed, so the result is GiaInElenco even
// when other matches were new.
ElencoBorderau::Aggiunta ElencoBorderau::aggiungi(Connessione &conn, qint64 cliente, Ricerca ricerca,
                                                  const QString &chiave, const QDate &data) const
{
    // A reference is looked up together with its own date, LERIFD, a number together with the
    // note's date, LEDTLV. Both forms take the key first and the date second, so the same
    // parameters serve either.
    const QString condizione = ricerca == Ricerca::Riferimento
                                   ? QStringLiteral("l.LERIFE = ? AND l.LERIFD = ?")
                                   : QStringLiteral("l.LENRLV = ? AND l.LEDTLV = ?");
    // New rows continue after the highest Ordine: if that is 7, two notes found get 8 and 9, by
    // year and number. On an empty list COALESCE makes the first one 1. Only notes with LEFLBC
    // 'False' and a customer present in clien are found.
    const QString righe =
        QStringLiteral("SELECT l.LENRLV, l.LEANLV, l.LEDTLV, c.RagioneSociale, l.LEDEST, l.LEPESO, l.LECOLL, "
                       "l.LELIN1, l.LELIN2, "
                       "(SELECT COALESCE(MAX(Ordine), 0) FROM %1) + ROW_NUMBER() OVER (ORDER BY l.LEANLV, l.LENRLV) "
                       "FROM letve00f l JOIN clien c ON c.Codice = l.LECODI "
                       "WHERE l.LECODI = ? AND l.LEFLBC = 'False' AND %2")
            .arg(m_tabella.identificatore(), condizione);
    Transazione t(conn);
    try {
        const qint64 scritte = m_tabella.inserisci(conn, ColonneAggiunta, righe, {cliente, chiave.trimmed(), data});
        if (scritte == 0)
            return Aggiunta::NonTrovate;
    } catch (const ErroreDatabase &e) {
        // Only the duplicate key is an expected outcome; any other database error goes on to the
        // caller.
        if (e.chiaveDuplicata())
            return Aggiunta::GiaInElenco;
        throw;
    }
    t.conferma();
    return Aggiunta::Aggiunte;
}

// Puts the given notes in the list in the order received, without the LEFLBC condition of
// aggiungi. It does not empty the list first, and a note already there raises a duplicate key
// error that is not caught here, so the caller has to start from a list without these notes.
void ElencoBorderau::carica(Connessione &conn, const std::vector<NotaBorderau> &note) const
{
    Transazione t(conn);
    // Ordine is the position in the vector, from 1. A note not found in the archive adds no row
    // and leaves a gap: with the second of three missing, the rows get 1 and 3. LIMIT 1 takes the
    // first LEFILI when several notes share number and year, since two rows would clash on the
    // key.
    for (size_t i = 0; i < note.size(); ++i)
        m_tabella.inserisci(conn, ColonneAggiunta,
                            QStringLiteral("SELECT l.LENRLV, l.LEANLV, l.LEDTLV, c.RagioneSociale, l.LEDEST, l.LEPESO, "
                                           "l.LECOLL, l.LELIN1, l.LELIN2, ? FROM letve00f l "
                                           "JOIN clien c ON c.Codice = l.LECODI WHERE l.LENRLV = ? AND l.LEANLV = ? "
                                           "ORDER BY l.LEFILI LIMIT 1"),
                            {qint64(i + 1), note[i].numero, note[i].anno});
    t.conferma();
}

void ElencoBorderau::rimuovi(Connessione &conn, const NotaBorderau &nota) const
{
    // The number is passed as text to match the varchar column; compared with an integer, the
    // server would convert every row's value and could not use the key. The other rows keep their
    // Ordine.
    m_tabella.svuota(conn, QStringLiteral("NumeroLdv = ? AND anno = ?"), {QString::number(nota.numero), nota.anno});
}

void ElencoBorderau::svuota(Connessione &conn) const
{
    m_tabella.svuota(conn);
}

// Year and number only settle the order of rows with the same Ordine.
Recordset ElencoBorderau::righe(Connessione &conn) const
{
    return conn.interroga(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY Ordine, anno, NumeroLdv").arg(ColonneElenco, m_tabella.identificatore()));
}

// Returns the list left from before, if it is still being composed. A Borde in its first row means
// the list already went onto a bordereau: it is then emptied and an empty record set returned. The
// other rows are not looked at.
Recordset ElencoBorderau::ripristina(Connessione &conn) const
{
    Recordset r = righe(conn);
    if (!r.vuoto() && !r[QStringLiteral("Borde")].nullo()) {
        svuota(conn);
        return {};
    }
    return r;
}

// Copies the data of the notes linked to the bordereau into their rows of the list. A linked note
// that is not in the list is not added, and the result counts the linked notes read, not the rows
// changed.
qint64 ElencoBorderau::aggiornaDaBorderau(Connessione &conn, qint64 id) const
{
    Recordset note = conn.interroga(
        QStringLiteral("SELECT k.ldv AS NumeroLdv, k.anno, k.borde AS Borde, k.Conteggio, %1 FROM %2 k "
                       "JOIN %3 l ON %4 JOIN clien c ON c.Codice = l.LECODI WHERE k.borde = ? "
                       "ORDER BY l.LEANLV, l.LENRLV, l.LEFILI")
            .arg(ArchivioLdv::elencoColonneConNomi(ColonneNota, QStringLiteral("l")), ArchivioBorderaux::Legami,
                 ArchivioLdv::Archivio, ArchivioBorderaux::condizioneLegameNota(QStringLiteral("k"), QStringLiteral("l"))),
        {id});
    Transazione t(conn);
    for (note.primo(); !note.eof(); note.successivo()) {
        QStringList colonne;
        Parametri valori;
        for (const QString &c : Testi) {
            colonne << c;
            valori.push_back(note[c].nullo() ? Valore(QString()) : note[c]);
        }
        for (const QString &c : Numeri) {
            colonne << c;
            valori.push_back(note[c]);
        }
        // Column names and values grow in step, so the statement can have a different number of
        // columns from one note to the next.
        for (const QString &c : SePresenti)
            if (presente(note[c])) {
                colonne << c;
                valori.push_back(note[c]);
            }
        m_tabella.aggiorna(conn, colonne, valori, QStringLiteral("NumeroLdv = ? AND anno = ?"),
                           {note[QStringLiteral("NumeroLdv")].testo(), note[QStringLiteral("anno")]});
    }
    // This has to follow the loop, because the calculation reads Cliente, Volume and lecmpe, which
    // the loop has just written. Its own Transazione opens while this one is still open.
    if (!note.vuoto())
        calcolaPesiTassati(conn);
    t.conferma();
    return note.conteggio();
}

// Works through the whole list, not just one bordereau's rows. The billing conditions are those of
// type 'C' for the row's customer and lecmpe; a row without any is not read and keeps its
// PesoTass.
void ElencoBorderau::calcolaPesiTassati(Connessione &conn) const
{
    Recordset righe = conn.interroga(
        QStringLiteral("SELECT w.NumeroLdv, w.anno, w.Peso, w.Volume, f.FAARRO, f.FAPEMI, f.FARAVO FROM %1 w "
                       "JOIN tabfatturazione f ON f.FALCOD = 'C' AND f.FACODI = w.Cliente AND f.FACMPE = w.lecmpe "
                       "ORDER BY w.DataLDV, w.anno")
            .arg(m_tabella.identificatore()));
    Transazione t(conn);
    for (righe.primo(); !righe.eof(); righe.successivo()) {
        const RegoleImporto::Merce merce{decimaleONullo(righe[QStringLiteral("Peso")]),
                                         decimaleONullo(righe[QStringLiteral("Volume")])};
        const Valore &minimo = righe[QStringLiteral("FAPEMI")];
        // A null FAARRO counts as 0, while a missing minimum or volume ratio stays missing. The
        // minimum is rounded to a whole number, halves to the even one: 12.5 gives 12, 13.5 gives
        // 14.
        const RegoleImporto::CondizioniPeso condizioni{
            righe[QStringLiteral("FAARRO")].nullo() ? 0 : righe[QStringLiteral("FAARRO")].intero(),
            minimo.nullo() ? std::nullopt : std::optional<qint64>(minimo.decimale().intero(Arrotondamento::MetaPari)),
            decimaleONullo(righe[QStringLiteral("FARAVO")])};
        // A ratio of zero counts as none, so the volume is required only with a real ratio. A row
        // with weight 100 and no volume is skipped at ratio 300, keeping its PesoTass, but
        // calculated at ratio 0.
        const bool rapporto = condizioni.rapportoVolume && !condizioni.rapportoVolume->zero();
        if (!merce.peso || (rapporto && !merce.volume))
            continue;
        m_tabella.aggiorna(conn, {QStringLiteral("PesoTass")}, {RegoleImporto::CalcoloPeso(merce, condizioni)},
                           QStringLiteral("NumeroLdv = ? AND anno = ?"),
                           {righe[QStringLiteral("NumeroLdv")].testo(), righe[QStringLiteral("anno")]});
    }
    t.conferma();
}

// Finds rows only after aggiornaDaBorderau has written the number into Borde: in rows just added
// it is null, which equals no id. Each row also carries a constant 1 as Spedizione.
Recordset ElencoBorderau::righeDelBorderau(Connessione &conn, qint64 id) const
{
    QStringList nomi;
    for (const Colonna &c : colonne())
        nomi << c.nome;
    return conn.interroga(QStringLiteral("SELECT %1, 1 AS Spedizione FROM %2 WHERE Borde = ? ORDER BY Ordine, anno, NumeroLdv")
                              .arg(nomi.join(QStringLiteral(", ")), m_tabella.identificatore()),
                          {id});
}

// Looks in the archive, not in the work list. When several notes share number and date the first
// LEFILI decides; 0 is returned when there is no such note.
qint64 ElencoBorderau::clienteSpedizione(Connessione &conn, qint64 numero, const QDate &data)
{
    const Recordset r =
        conn.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE LENRLV = ? AND LEDTLV = ? ORDER BY LEFILI LIMIT 1")
                           .arg(ArchivioLdv::elencoColonne({QStringLiteral("LECODI")}), ArchivioLdv::Archivio),
                       {numero, data});
    return r.vuoto() ? 0 : r[QStringLiteral("LECODI")].intero();
}

} // namespace borderaux
