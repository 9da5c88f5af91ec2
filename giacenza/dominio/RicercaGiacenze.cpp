/*
 * Builds and runs the picker's searches as one SELECT whose columns, tables, conditions and order
 * depend on the kind asked for. `colonne` and `dallaNota` write the parts the kinds have in
 * common, and RicercaGia adds the conditions, with the typed values passed as parameters and not
 * as SQL text. Within a kind, `visualizza` tells the opening list from the one asked for again,
 * and the two may filter differently. SuBordero reads one column of the result afterwards.
 */
#include "RicercaGiacenze.h"

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "db/Connessione.h"

namespace giacenza {

namespace {

bool numerico(const QString &testo)
{
    // Spaces around the digits are accepted: " 2024 " is a number, while an empty text or "20a" is
    // not.
    bool ok = false;
    testo.trimmed().toLongLong(&ok);
    return ok;
}

QString dallaNota(const QString &unione)
{
    // The join word decides what happens to a note without a record: LEFT keeps it with the
    // record's columns NULL, INNER drops it.
    return QStringLiteral("%1 l %2 JOIN %3 g ON %4")
        .arg(ArchivioLdv::Archivio, unione, ArchivioGiacenze::Archivio,
             ArchivioGiacenze::condizioneNota(QStringLiteral("g"), QStringLiteral("l")));
}

// A list's columns, each of the note (l) or of its record (g), under the
// name the list shows; the note's full key ends every row.
struct Colonna {
    char tabella;
    const char *colonna;
    const char *nome;
};
QString colonne(std::initializer_list<Colonna> elenco)
{
    QStringList c;
    for (const Colonna &x : elenco) {
        const QString colonna = QString::fromLatin1(x.colonna), nome = QString::fromLatin1(x.nome);
        // The " AS " belongs to the record's branch alone, since the note's helper takes the shown
        // name with the column.
        c << (x.tabella == 'l'
                  ? ArchivioLdv::elencoColonneConNomi({{colonna, nome}}, QStringLiteral("l"))
                  : ArchivioGiacenze::elencoColonne({colonna}, QStringLiteral("g")) + QStringLiteral(" AS ") + nome);
    }
    // Only branch and year are added, because each list already starts with the note's number, the
    // third part of the key.
    c << ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LEFILI"), QStringLiteral("Filiale_Ldv")},
                                            {QStringLiteral("LEANLV"), QStringLiteral("Anno_Ldv")}},
                                           QStringLiteral("l"));
    return c.join(QStringLiteral(", "));
}

} // namespace

Recordset RicercaGia(Connessione &conn, const FiltroRicercaGia &f)
{
    QString elenco, origine, ordine;
    // The client is compared on the note, even in the list of records, and its value is the first
    // parameter.
    QStringList condizioni{QStringLiteral("l.LECODI = ?")};
    Parametri p{f.cliente};
    // Each condition holds one `?`, and adding its value in the same step keeps the parameters in
    // the order of the placeholders.
    const auto condizione = [&](const QString &c, const Valore &v) {
        condizioni << c;
        p.push_back(v);
    };
    switch (f.tipo) {
    case FiltroRicercaGia::Riferimento:
        elenco = colonne({{'l', "LENRLV", "lenrlv"}, {'l', "LEFLBC", "Bord_Inv"}, {'l', "LERIFE", "Numero_Rif"},
                          {'l', "LERIFD", "Data_Rif"}, {'l', "LEDEST", "Destinatario"},
                          {'l', "LEDTLV", "Data_Emissione"}, {'g', "GINRGI", "Num_Giac"},
                          {'g', "GIANGI", "Anno_giac"}, {'l', "LERICO", "Riconsegna"}});
        origine = dallaNota(QStringLiteral("LEFT"));
        condizione(QStringLiteral("l.LERIFE >= ?"), f.riferimento);
        // The year narrows the opening list only; a year that is not a number is ignored instead
        // of matching nothing.
        if (!f.visualizza && numerico(f.anno))
            condizione(QStringLiteral("YEAR(l.LERIFD) = ?"), f.anno.trimmed().toLongLong());
        condizione(QStringLiteral("l.LEFILI = ?"), f.filiale);
        // The leading space is needed, as this text is put straight after the last condition.
        // Kinds that leave `ordine` empty get no ORDER BY.
        ordine = QStringLiteral(" ORDER BY l.LERIFE, l.LEDTLV");
        break;
    case FiltroRicercaGia::Numero:
        elenco = colonne({{'l', "LENRLV", "Num_Ldv"}, {'l', "LEDTLV", "Data_Emissione"}, {'l', "LEFLBC", "Bord_Inv"},
                          {'l', "LERIFE", "Numero_Rif"}, {'l', "LERIFD", "Data_Rif"}, {'l', "LEDEST", "Destinatario"},
                          {'g', "GINRGI", "Num_Giac"}, {'g', "GIANGI", "Anno_giac"}, {'l', "LERICO", "Riconsegna"}});
        origine = dallaNota(QStringLiteral("LEFT"));
        condizione(QStringLiteral("l.LEFILI = ?"), f.filiale);
        // The two ways of comparing give different lists. From "10" on, the value test leaves out
        // note 9, while the text test includes it, because '9' sorts after '1'. A typed number
        // that cannot be read becomes 0 and so sets no lower limit.
        if (f.visualizza) {
            // Numbers by their value; the years from the one typed on, as text.
            condizione(QStringLiteral("CAST(l.LENRLV AS UNSIGNED) >= ?"), f.numero.trimmed().toLongLong());
            if (!f.anno.isEmpty())
                condizione(QStringLiteral("CAST(l.LEANLV AS CHAR) >= ?"), f.anno);
        } else {
            // On opening the numbers compare as text.
            condizione(QStringLiteral("CAST(l.LENRLV AS CHAR) >= ?"), f.numero);
            if (numerico(f.anno))
                condizione(QStringLiteral("l.LEANLV = ?"), f.anno.trimmed().toLongLong());
        }
        // Sorted by value in both cases, so 9 comes before 10 even when the filter compared text.
        ordine = QStringLiteral(" ORDER BY CAST(l.LENRLV AS UNSIGNED), l.LEANLV");
        break;
    case FiltroRicercaGia::NoteGiacenza:
        elenco = colonne({{'l', "LENRLV", "Num_Ldv"}, {'l', "LEDTLV", "Data_Emissione"}, {'l', "LEFLBC", "Bord_Inv"},
                          {'l', "LERIFE", "Numero_Rif"}, {'l', "LERIFD", "Data_Rif"}, {'l', "LEDEST", "Destinatario"},
                          {'l', "LERICO", "Riconsegna"}});
        // Joined through the reference the notes carry (LERFGI, LEANGI) and not through the
        // record's own note, so that the redeliveries carrying the same reference are listed
        // beside the held note.
        origine = QStringLiteral("%1 l JOIN %2 g ON g.GIFILI = l.LEFILI AND g.GINRGI = l.LERFGI AND g.GIANGI = l.LEANGI")
                      .arg(ArchivioLdv::Archivio, ArchivioGiacenze::Archivio);
        condizione(QStringLiteral("g.GINRGI = ?"), f.giacenza);
        condizione(QStringLiteral("g.GIANGI = ?"), f.annoGiacenza);
        break;
    case FiltroRicercaGia::Giacenze:
        elenco = colonne({{'g', "GINRLV", "ginrlv"}, {'l', "LEDTLV", "ledtlv"}, {'g', "GINRGI", "Giacenza"},
                          {'g', "GIDTGI", "Data_Giac"}, {'g', "GICODI", "cod_cliente"}, {'l', "LERIFE", "Rif_Mitt"},
                          {'l', "LERIFD", "Data_Rif_Mitt"}, {'l', "LEDEST", "Destinatario"},
                          {'g', "GIDTBF", "Buon_Fine"}});
        origine = dallaNota(QStringLiteral("INNER"));
        // With typed values the list starts at a date and may run over several years; on opening
        // it is one year's records.
        if (f.visualizza)
            condizione(QStringLiteral("g.GIDTGI >= ?"), f.dataDa);
        else
            condizione(QStringLiteral("g.GIANGI = ?"), f.oggi.year());
        break;
    default:
        // An unknown kind gives an empty result without querying the database.
        return {};
    }
    // One `arg` call with all four texts fills the places in a single pass, so a percent sign
    // inside one text is not taken for a place of the next.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                            .arg(elenco, origine, condizioni.join(QStringLiteral(" AND ")), ordine);
    return conn.preparata(sql).interroga(p);
}

bool SuBordero(const Valore &v)
{
    if (v.nullo())
        return false;
    // Text is read as a number first: "0" is false and " 12 " true. Text that is no number counts
    // only when it is "True" in any case, so an empty text is false.
    if (v.eTesto()) {
        const QString t = v.testo().trimmed();
        bool numero = false;
        const qint64 n = t.toLongLong(&numero);
        return numero ? n != 0 : t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    }
    return v.intero() != 0;
}

} // namespace giacenza
