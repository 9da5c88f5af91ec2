/*
 * Keeps the movements of a travel sheet under construction in a work table, through one held
 * connection. Typed texts pass through colonneSchermo, which converts them into column names and
 * values for both the insert and the update. Each of these then reads its row back through righe,
 * so the list shows what the table really holds. The table must exist before rows are listed or
 * resumed, so prepara comes first; inserisci can also make it again.
 */
#include "fogli/MovimentiFoglio.h"

#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "ldv/LettureBollettazione.h"

namespace spedizioni {

namespace {

using T = ArchivioFogliViaggio::Tabella;

// A movement's value as the window shows it: a number without its trailing
// zeros, with a decimal comma.
QString numeroMostrato(const Valore &v)
{
    // Zeros are cut only after a decimal point: 12.500 becomes "12,5", 3.000 becomes "3", and 100
    // stays "100". A null gives an empty text.
    if (v.nullo())
        return {};
    QString t = v.decimale().testo();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', u',');
}

QString dataMostrata(const Valore &v)
{
    return v.nullo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

// The columns the screen writes, with their values: everything but the key,
// the client and the working date.
struct Colonne {
    QStringList nomi;
    Parametri valori;
    // Names and values grow together, so the same position in both lists always means the same
    // column; the statements bind by that position.
    void aggiungi(const char *nome, Valore valore)
    {
        nomi << QString::fromLatin1(nome);
        valori.push_back(std::move(valore));
    }
};

// Converts every box before a statement is built, so a text that cannot be converted stops the
// write with the table untouched. The label passed with each value names the field in the error.
Colonne colonneSchermo(const MovimentoFoglio &m)
{
    using namespace ValoriDigitati;
    Colonne c;
    c.aggiungi("LEDEST", testo(QStringLiteral("Scarico presso"), m.destinatario));
    c.aggiungi("LEINDD", testo(QStringLiteral("Indirizzo"), m.indDestinatario));
    c.aggiungi("LECAPD", testo(QStringLiteral("CAP"), m.capDestinatario));
    c.aggiungi("LELOCD", testo(QStringLiteral("Località"), m.localitaDest));
    c.aggiungi("LEPROD", testo(QStringLiteral("Provincia"), m.provDest));
    c.aggiungi("LELIN1", testo(QStringLiteral("Linea cliente"), m.lineaCli));
    c.aggiungi("LENATU", testo(QStringLiteral("Natura Merce"), m.naturaMerce));
    c.aggiungi("LERIFE", testo(QStringLiteral("Riferimento mittente"), m.rifMitt));
    // An empty box becomes an invalid QDate, which stands for no date.
    c.aggiungi("LERIFD", data(QStringLiteral("Data Rif.mittente"), m.dataRifMitt).value_or(QDate()));
    c.aggiungi("LEPORT", m.porto);
    c.aggiungi("LECOLL", intero(QStringLiteral("Colli"), m.colli, true));
    c.aggiungi("LEPESO", numero(QStringLiteral("Peso in Kg"), m.pesoKg, true, 3));
    // Unlike the packages above, a text that is not a number is stored as 0 instead of being
    // refused.
    c.aggiungi("LEPALL", numeroDigitato(m.pallett) ? intero(QStringLiteral("Pallett"), m.pallett, true) : 0);
    c.aggiungi("LEDTCO", data(QStringLiteral("Data Consegna"), m.dataCons).value_or(QDate()));
    c.aggiungi("LEDESO", testo(QStringLiteral("Luogo Carico"), m.mittente));
    c.aggiungi("LEINDO", testo(QStringLiteral("Indirizzo"), m.indMitt));
    c.aggiungi("LECAPO", testo(QStringLiteral("CAP"), m.capMitt));
    c.aggiungi("LELOCO", testo(QStringLiteral("Località"), m.locMitt));
    c.aggiungi("LEPROC", testo(QStringLiteral("Provincia"), m.provMitt));
    c.aggiungi("LENOTE", testo(QStringLiteral("Note"), m.note));
    c.aggiungi("LECDS1", testo(QStringLiteral("Servizio Aggiuntivo"), m.ser1));
    c.aggiungi("LEIMS1", numero(QStringLiteral("Servizio Aggiuntivo"), m.valServ1, true, 2));
    c.aggiungi("Km", intero(QStringLiteral("Km percorrenza"), m.km, true));
    c.aggiungi("DocCommittente", testo(QStringLiteral("Doc. comittente"), m.docCommittente));
    // The values are not reordered here, so the checked names must come back in the same order and
    // number.
    c.nomi = ArchivioFogliViaggio::verificate(T::Movimenti, c.nomi);
    return c;
}

// The list's columns, from the work table under `m` joined with the clients under `c`.
const QString SelezioneRighe = QStringLiteral(
    "SELECT m.LENRLV, m.LEANLV, m.LERIFE, m.LERIFD, c.RagioneSociale, m.LEDEST, m.LELOCD, m.LECOLL, m.LEPESO "
    "FROM %1 m LEFT JOIN clien c ON c.Codice = m.LECODI");

} // namespace

MovimentiFoglio::MovimentiFoglio(FonteConnessioni fonte, TabellaLavoro tabella)
    : m_tabella(std::move(tabella)),
      m_conn(std::make_unique<ConnessioneTenuta>(std::move(fonte), ConnessioneTenuta::Ripresa::Riapri))
{
}

MovimentiFoglio::~MovimentiFoglio() = default;

void MovimentiFoglio::prepara()
{
    m_conn->esegui([this](Connessione &conn) { m_tabella.prepara(conn); });
}

// The condition is appended as it stands, so it must start with a space and use the aliases m and
// c; its values belong in the parameters. The LEFT JOIN still lists a movement whose client is not
// in clien.
QList<MovimentiFoglio::Riga> MovimentiFoglio::righe(const QString &condizione, const Parametri &parametri)
{
    const Recordset r = m_conn->interroga(SelezioneRighe.arg(m_tabella.identificatore()) + condizione, parametri);
    QList<Riga> elenco;
    for (int i = 0; i < r.conteggio(); ++i)
        elenco << Riga{r.valore(i, QStringLiteral("LENRLV")).intero(),
                       int(r.valore(i, QStringLiteral("LEANLV")).intero()),
                       r.valore(i, QStringLiteral("LERIFE")).testo(),
                       dataMostrata(r.valore(i, QStringLiteral("LERIFD"))),
                       r.valore(i, QStringLiteral("RagioneSociale")).testo(),
                       r.valore(i, QStringLiteral("LEDEST")).testo(),
                       r.valore(i, QStringLiteral("LELOCD")).testo(),
                       numeroMostrato(r.valore(i, QStringLiteral("LECOLL"))),
                       numeroMostrato(r.valore(i, QStringLiteral("LEPESO")))};
    return elenco;
}

MovimentiFoglio::Ripresa MovimentiFoglio::riprendi()
{
    Ripresa r;
    const QString t = m_tabella.identificatore();
    // The save marks the rows it stored inside its transaction: a marked row
    // belongs to a sheet that is saved already.
    if (m_conn->interroga(QStringLiteral("SELECT 1 FROM %1 WHERE LENRBR IS NOT NULL LIMIT 1").arg(t)).conteggio() > 0) {
        // One marked row is enough to empty the whole table, unmarked rows included. The result
        // then has no rows and a highest number of 0.
        svuota();
        return r;
    }
    r.righe = righe(QStringLiteral(" ORDER BY m.LENRLV"), {});
    // Rows numbered 1, 2 and 5 give 5; an empty table leaves 0.
    for (const Riga &riga : r.righe)
        r.massimo = std::max(r.massimo, riga.numero);
    return r;
}

MovimentiFoglio::Riga MovimentiFoglio::inserisci(const QString &filiale, qint64 numero, const QString &cliente,
                                                 const QDate &dataLavoro, const MovimentoFoglio &m)
{
    // Conversion comes before any database work, as does that of the client code below.
    Colonne c = colonneSchermo(m);
    // The key's year comes from the working date, not from today: 31/12/2024 stores the row under
    // 2024, and the same year is needed to find it again.
    const int anno = dataLavoro.year();
    QStringList nomi{QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"),
                     QStringLiteral("LECODI"), QStringLiteral("LEDTLV")};
    Parametri valori{filiale, numero, anno, ValoriDigitati::intero(QStringLiteral("Cliente"), cliente.trimmed(), true),
                     dataLavoro};
    // The screen's columns follow the five fixed ones, and the values below are joined in the same
    // order.
    nomi << c.nomi;
    valori.insert(valori.end(), c.valori.begin(), c.valori.end());
    QStringList segni;
    // One marker per column: 5 fixed and 24 from the screen make 29.
    for (qsizetype i = 0; i < nomi.size(); ++i)
        segni << QStringLiteral("?");
    m_conn->esegui([&](Connessione &conn) {
        // A table dropped meanwhile is made again from its model.
        if (!m_tabella.esiste(conn))
            m_tabella.prepara(conn);
        conn.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(m_tabella.identificatore(), nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
                    valori);
    });
    // Reads the stored row back by its full key; value(0) gives a default row, with number 0, if
    // none is found.
    return righe(QStringLiteral(" WHERE m.LEFILI = ? AND m.LENRLV = ? AND m.LEANLV = ?"), {filiale, numero, anno})
        .value(0);
}

Recordset MovimentiFoglio::leggi(const QString &filiale, qint64 numero, int anno)
{
    // Both joins are LEFT, so a movement without a known client or extra service is still
    // returned, with those descriptions null.
    return m_conn->interroga(QStringLiteral("SELECT %1, c.RagioneSociale, s.Descrizione AS SpeseAggiuntive "
                                            "FROM %2 m LEFT JOIN clien c ON c.Codice = m.LECODI "
                                            "LEFT JOIN speseaggiuntive s ON s.Codice = m.LECDS1 "
                                            "WHERE m.LEFILI = ? AND m.LENRLV = ? AND m.LEANLV = ?")
                                 .arg(ArchivioFogliViaggio::elencoColonne(T::Movimenti, {}, QStringLiteral("m")),
                                      m_tabella.identificatore()),
                             {filiale, numero, anno});
}

MovimentiFoglio::Riga MovimentiFoglio::aggiorna(const QString &filiale, qint64 numero, int anno,
                                                const MovimentoFoglio &m)
{
    const Colonne c = colonneSchermo(m);
    QStringList assegna;
    for (const QString &n : c.nomi)
        assegna << n + QStringLiteral(" = ?");
    Parametri valori = c.valori;
    // The key goes last because its markers stand in the WHERE, after all those of the SET.
    valori.insert(valori.end(), {filiale, numero, anno});
    m_conn->esegui([&](Connessione &conn) {
        conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE LEFILI = ? AND LENRLV = ? AND LEANLV = ?")
                        .arg(m_tabella.identificatore(), assegna.join(QStringLiteral(", "))),
                    valori);
    });
    // If the key matched nothing, the update changed no row and this returns a default row with
    // number 0.
    return righe(QStringLiteral(" WHERE m.LEFILI = ? AND m.LENRLV = ? AND m.LEANLV = ?"), {filiale, numero, anno})
        .value(0);
}

qint64 MovimentiFoglio::elimina(const QString &filiale, qint64 numero, int anno)
{
    // The count of deleted rows passes out through esegui; a key that matches nothing gives 0.
    return m_conn->esegui([&](Connessione &conn) {
        return m_tabella.svuota(conn, QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEANLV = ?"),
                                {filiale, numero, anno});
    });
}

qint64 MovimentiFoglio::svuota()
{
    // A table that does not exist counts as already empty and gives 0.
    return m_conn->esegui([this](Connessione &conn) { return m_tabella.esiste(conn) ? m_tabella.svuota(conn) : 0; });
}

} // namespace spedizioni
