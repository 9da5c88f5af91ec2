/*
 * Describes the pricing work table and carries out the work done on it. Tabella joins the suffix,
 * the column model and the index for the gateway; Scrittore fills the table through one block
 * INSERT, and the free functions then run single statements over all its rows. Rows waiting in a
 * Scrittore are not in the table yet, so sums, counts and updates see them only after scarica().
 * Uso guards the table between processes with a server lock tied to one connection. The column
 * list, the model and the value array in aggiungi describe the same columns and must change
 * together.
 */
#include "importo/TabellaFattura.h"

#include "Errore.h"
#include "IdentificatoriSql.h"

namespace TabellaFattura {

namespace {

// Columns a pricing run writes, in table order; the others belong to the invoice runs.
const QStringList &colonneScritte()
{
    // The order must match the value array in aggiungi position by position, because values are
    // bound by place and not by name. Of the 38 columns of the model, the four absent here are
    // NumFat and DataFat, set by Numera, and CodVarie and DescVarie, set by DescriviVarie.
    static const QStringList c = {
        QStringLiteral("NumeroLdv"),    QStringLiteral("DataLdv"),       QStringLiteral("CodiceCliente"),
        QStringLiteral("Destinatario"), QStringLiteral("Destinazione"),  QStringLiteral("ProvDest"),
        QStringLiteral("Mittente"),     QStringLiteral("RifMitt"),       QStringLiteral("DataRifMitt"),
        QStringLiteral("Colli"),        QStringLiteral("Peso"),          QStringLiteral("Volume"),
        QStringLiteral("PesoTassato"),  QStringLiteral("CostoSped"),     QStringLiteral("DirittoFisso"),
        QStringLiteral("CodPagamento"), QStringLiteral("TZPagina"),      QStringLiteral("Porto"),
        QStringLiteral("AliqIVA"),      QStringLiteral("TotIva"),        QStringLiteral("CodServ"),
        QStringLiteral("ImpServ"),      QStringLiteral("Note"),          QStringLiteral("ProvvAss"),
        QStringLiteral("ProvvPortoAss"), QStringLiteral("Varie"),        QStringLiteral("Giacenza"),
        QStringLiteral("GGGiac"),       QStringLiteral("GiacDirFis"),    QStringLiteral("NrFoglio"),
        QStringLiteral("DataFoglio"),   QStringLiteral("CostoF"),        QStringLiteral("FilialeLdv"),
        QStringLiteral("AnnoLdv"),
    };
    return c;
}

// The width of RifMitt.
constexpr int LarghezzaRifMitt = 40;

} // namespace

// RifMitt takes its width from the constant that RifMittSegnato cuts to, so the column and the cut
// stay in step.
const QList<TabellaLavoro::Colonna> &Modello()
{
    // Text columns are as wide as the note columns they receive, amounts are exact.
    static const QList<TabellaLavoro::Colonna> colonne = {
        {QStringLiteral("NumeroLdv"), QStringLiteral("varchar(10)"), false, {}},
        {QStringLiteral("DataLdv"), QStringLiteral("date"), true, {}},
        {QStringLiteral("NumFat"), QStringLiteral("mediumint(9)"), true, {}},
        {QStringLiteral("DataFat"), QStringLiteral("date"), true, {}},
        {QStringLiteral("CodiceCliente"), QStringLiteral("int(11)"), true, {}},
        {QStringLiteral("Destinatario"), QStringLiteral("varchar(100)"), true, {}},
        {QStringLiteral("Destinazione"), QStringLiteral("varchar(60)"), true, {}},
        {QStringLiteral("ProvDest"), QStringLiteral("varchar(5)"), true, {}},
        {QStringLiteral("Mittente"), QStringLiteral("varchar(80)"), true, {}},
        {QStringLiteral("RifMitt"), QStringLiteral("varchar(%1)").arg(LarghezzaRifMitt), true, {}},
        {QStringLiteral("DataRifMitt"), QStringLiteral("date"), true, {}},
        {QStringLiteral("Colli"), QStringLiteral("int(11)"), true, {}},
        {QStringLiteral("Peso"), QStringLiteral("int(11)"), true, {}},
        {QStringLiteral("Volume"), QStringLiteral("decimal(12,3)"), true, {}},
        {QStringLiteral("PesoTassato"), QStringLiteral("int(11)"), true, {}},
        {QStringLiteral("CostoSped"), QStringLiteral("decimal(15,2)"), true, {}},
        {QStringLiteral("DirittoFisso"), QStringLiteral("decimal(15,2)"), true, {}},
        {QStringLiteral("CodPagamento"), QStringLiteral("varchar(5)"), true, QStringLiteral("'000'")},
        {QStringLiteral("TZPagina"), QStringLiteral("smallint(6)"), true, {}},
        {QStringLiteral("Porto"), QStringLiteral("char(1)"), true, {}},
        {QStringLiteral("AliqIVA"), QStringLiteral("decimal(5,2)"), false, {}},
        {QStringLiteral("TotIva"), QStringLiteral("decimal(15,2)"), false, {}},
        {QStringLiteral("CodServ"), QStringLiteral("varchar(3)"), true, {}},
        {QStringLiteral("ImpServ"), QStringLiteral("decimal(15,2)"), false, {}},
        {QStringLiteral("Note"), QStringLiteral("varchar(500)"), true, {}},
        {QStringLiteral("ProvvAss"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("ProvvPortoAss"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("Varie"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("Giacenza"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("CodVarie"), QStringLiteral("varchar(3)"), true, {}},
        {QStringLiteral("DescVarie"), QStringLiteral("varchar(60)"), true, {}},
        {QStringLiteral("GGGiac"), QStringLiteral("smallint(6)"), false, QStringLiteral("0")},
        {QStringLiteral("GiacDirFis"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("NrFoglio"), QStringLiteral("int(10) unsigned"), false, QStringLiteral("0")},
        {QStringLiteral("DataFoglio"), QStringLiteral("date"), true, {}},
        {QStringLiteral("CostoF"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        // The note's branch and year: with NumeroLdv, the key an issued invoice
        // writes its data back by.
        {QStringLiteral("FilialeLdv"), QStringLiteral("varchar(2)"), true, {}},
        {QStringLiteral("AnnoLdv"), QStringLiteral("smallint(6)"), true, {}},
    };
    return colonne;
}

const QList<TabellaLavoro::Indice> &Indici()
{
    // Branch comes first in the index, so a search by note number alone cannot use it to narrow
    // the rows.
    static const QList<TabellaLavoro::Indice> indici = {
        {QStringLiteral("idx_fat_ldv"),
         {QStringLiteral("FilialeLdv"), QStringLiteral("NumeroLdv"), QStringLiteral("AnnoLdv")}},
    };
    return indici;
}

TabellaLavoro Tabella()
{
    return TabellaLavoro(QStringLiteral("Fat"), Modello(), Indici());
}

ValoriImporto Leggi(Connessione &conn, const QString &nome)
{
    // A table name cannot be a bound parameter, so it goes into the text through
    // IdentificatoreSql. An aggregate without GROUP BY returns one row even over an empty table,
    // which is why the fields are read without a check for rows.
    Recordset r = conn.interroga(QStringLiteral("SELECT SUM(CostoSped) AS CostoSped, SUM(DirittoFisso) AS DirittoFisso, "
                                                "SUM(ImpServ) AS ImpServ, SUM(ProvvAss) AS ProvvAss, SUM(Varie) AS Varie "
                                                "FROM %1")
                                     .arg(IdentificatoriSql::IdentificatoreSql(nome)));
    ValoriImporto s;
    s.costo = r.campo(QStringLiteral("CostoSped")).decimale();
    s.diritto = r.campo(QStringLiteral("DirittoFisso")).decimale();
    s.servizi = r.campo(QStringLiteral("ImpServ")).decimale();
    s.provvigioni = r.campo(QStringLiteral("ProvvAss")).decimale();
    // ProvvPortoAss has no sum of its own: it is counted only inside Varie, which the pricing
    // fills with service plus both commissions.
    s.altriCosti = r.campo(QStringLiteral("Varie")).decimale();
    return s;
}

// The name is asked of the server once and kept, so that the destructor releases exactly the lock
// taken here. The connection is held by reference and must outlive this object.
Uso::Uso(Connessione &conn, const QString &occupata) : m_conn(conn), m_nome(nome(conn))
{
    // With a timeout of 0 GET_LOCK answers at once: 1 when the lock is obtained, 0 when another
    // session holds it. When this throws, the destructor does not run, so a lock that was not
    // obtained is not released either.
    if (m_conn.scalare(QStringLiteral("SELECT GET_LOCK(?, 0)"), {m_nome}).intero() != 1)
        throw Errore(NumeroErrore::DatoNonValido, QStringLiteral("Tabella di lavoro"), occupata);
}

Uso::~Uso()
{
    try {
        // Only the session that took the lock can release it, hence the same connection. An
        // exception leaving a destructor would end the program, so a failure stops here.
        m_conn.scalare(QStringLiteral("SELECT RELEASE_LOCK(?)"), {m_nome});
    } catch (...) {
        // A lost connection took the lock with it.
    }
}

QString Uso::nome(Connessione &conn)
{
    // On a database "ditta" with a table "PC1Fat" the name is "ditta.fattura.PC1Fat". The
    // connection needs a current database, since CONCAT gives NULL when DATABASE() is NULL.
    return conn.scalare(QStringLiteral("SELECT CONCAT(DATABASE(), '.fattura.', ?)"), {Tabella().nome()}).testo();
}

void Numera(Connessione &conn, const QString &nome, qint64 numero, const QDate &data)
{
    // There is no WHERE: the whole table is taken as one invoice. Rows written later do not get
    // the number, because Scrittore leaves both columns out of its INSERT.
    conn.esegui(QStringLiteral("UPDATE %1 SET NumFat = ?, DataFat = ?").arg(IdentificatoriSql::IdentificatoreSql(nome)),
                {numero, data});
}

qint64 Righe(Connessione &conn, const QString &nome)
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(IdentificatoriSql::IdentificatoreSql(nome)))
        .intero();
}

QString RifMittSegnato(const QString &riferimento, const QString &segno)
{
    // The mark " -  R" has 5 characters, so a reference of 38 is cut to 35 and the result fills
    // the 40 exactly. The mark must not be longer than the column.
    return riferimento.left(LarghezzaRifMitt - segno.size()) + segno;
}

void DescriviVarie(Connessione &conn, const QString &nome)
{
    // The LEFT JOIN also reaches rows whose code is missing or unknown to speseaggiuntive; an
    // inner join would leave them untouched. An unknown code is kept in CodVarie with an empty
    // description.
    conn.esegui(QStringLiteral("UPDATE %1 f LEFT JOIN speseaggiuntive s ON s.Codice = f.CodServ "
                               "SET f.CodVarie = COALESCE(f.CodServ, ''), f.DescVarie = COALESCE(s.Descrizione, '')")
                    .arg(IdentificatoriSql::IdentificatoreSql(nome)));
}

// --- Scrittore -------------------------------------------------------------------

Scrittore::Scrittore(Connessione &conn, const QString &nome, const std::map<QString, QString> &costanti)
    : m_nome(nome)
{
    const QStringList &colonne = colonneScritte();
    QStringList valori;
    // Each column becomes either a "?" or the constant itself, and m_legata remembers which, in
    // the same order. A constant enters the statement as raw SQL, so a text must bring its own
    // quotes, as in "'1'". The seven constants of the engine's `Dati` run leave 27 of the 34
    // columns bound.
    for (const QString &c : colonne) {
        const auto costante = costanti.find(c);
        m_legata.push_back(costante == costanti.end());
        valori << (m_legata.back() ? QStringLiteral("?") : costante->second);
        m_parametri += m_legata.back() ? 1 : 0;
    }
    // Built after the loop, which settles both the VALUES list and the number of parameters.
    m_inserimento = std::make_unique<InserimentoInBlocco>(
        conn,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(IdentificatoriSql::IdentificatoreSql(nome), colonne.join(u','), valori.join(u',')),
        m_parametri);
    // Room for a full block, for example 2000 × 27 = 54000 values, so that filling it does not
    // reallocate.
    m_valori.reserve(size_t(RighePerLotto) * size_t(m_parametri));
}

// Sends nothing: rows still waiting are lost unless scarica() was called before.
Scrittore::~Scrittore() = default;

void Scrittore::aggiungi(const Riga &r)
{
    // Same order as colonneScritte. The assertion below checks only the number of values, so two
    // swapped entries would still compile and land in each other's columns.
    const Valore riga[] = {r.numeroLdv, r.dataLdv, r.codiceCliente, r.destinatario, r.destinazione, r.provDest,
                           r.mittente, r.rifMitt, r.dataRifMitt, r.colli, r.peso, r.volume, Valore(r.pesoTassato),
                           Valore(r.costoSped), r.dirittoFisso, Valore(r.codPagamento), r.tzPagina, r.porto,
                           Valore(r.aliqIva), Valore(r.totIva), r.codServ, Valore(r.impServ), r.note,
                           Valore(r.provvAss), Valore(r.provvPortoAss), Valore(r.varie), Valore(r.giacenza),
                           Valore(r.ggGiac), Valore(r.giacDirFis), Valore(r.nrFoglio), r.dataFoglio,
                           Valore(r.costoF), r.filialeLdv, r.annoLdv};
    static_assert(std::size(riga) == 34);
    // Values are laid end to end, row after row. A field whose column is a constant of the run is
    // passed over, whatever the row holds there.
    for (size_t i = 0; i < std::size(riga); ++i)
        if (m_legata[i])
            m_valori.push_back(riga[i]);
    if (++m_inAttesa == RighePerLotto)
        scarica();
}

void Scrittore::scarica()
{
    if (m_inAttesa == 0)
        return;
    // If this throws, the rows stay waiting and the caller has to drop them with scarta(): a count
    // left at 2000 would step past the equality test in aggiungi and no later block would be sent
    // by it.
    m_inserimento->esegui(m_valori);
    scarta();
}

void Scrittore::scarta()
{
    // Count and values are reset together, since the block sent must hold m_inAttesa × m_parametri
    // values.
    m_inAttesa = 0;
    m_valori.clear();
}

} // namespace TabellaFattura
