#include "ArchivioLdv.h"

#include "Errore.h"
#include "IdentificatoriSql.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"

#include <algorithm>

namespace {

const QString Origine = QStringLiteral("Archivio lettere di vettura");
const QString CondizioneChiave = ArchivioLdv::condizioneChiave();
const QString Chiave = QStringLiteral(" WHERE ") + CondizioneChiave;

Parametri parametriChiave(const ChiaveLdv &chiave)
{
    return {chiave.filiale, chiave.numero, chiave.anno};
}

void stessoNumero(const QStringList &colonne, const Parametri &valori)
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Colonne e valori della lettera di vettura non corrispondono."));
}

} // namespace

const QStringList &ArchivioLdv::colonne()
{
    static const QStringList elenco = QStringLiteral(
        "LEFILI LENRLV LEANLV LECODI LEDTLV LESIGL LEDEST LEINDD LECAPD LELOCD LEPROD LEDFIS LECDVE LEREGI LELIN1 "
        "LELIN2 LENATU LESEGD LESEGA LERIFE LERIFD LEPORT LECOLL LEPESO LEVOLU LEPALL LECAAP LECADI LECNSS LECMPE "
        "LEPAIA LEDTCO LEDESO LEINDO LECAPO LELOCO LEPROC LEFISC LEIMSP LENOTE LECDS1 LEIMS1 LEVAME LETOIM LETOIV "
        "LEALIQ LEIMPA LENRFT LEDTFT PesoTassato LENRBR LEDTBD LEFLBC LEFLPP LECOST LERFGI LEANGI LEANPC LEIMAP "
        "LEINPA LEIMCS LEFLIC LEFLIA LEFLIP LEFLSC LEFLSA LEFLSP LEFLCO LEBAN LENRAS LEPIAZ LETPIN LEFINC LEDTIN "
        "LENDIV LEDTIV LENDAP LEDTAP LENDVC LEDTVC LERITI LERICO LECDS2 LEIMS2 LEFIAR LECBOR LECBOA LEDTTA LEHHMM "
        "LESTAT LECODE LEADDC LENOFA LESPES LETAAB LERFLA LERFLP LEDTAR").split(u' ');
    return elenco;
}

QStringList ArchivioLdv::verificate(const QStringList &richieste)
{
    if (richieste.isEmpty())
        return colonne();
    QStringList nomi;
    for (const QString &c : richieste) {
        const auto trovata = std::find_if(colonne().begin(), colonne().end(),
                                          [&](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
        if (trovata == colonne().end())
            throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                         QStringLiteral("La colonna \"%1\" non fa parte delle lettere di vettura.").arg(c));
        nomi << *trovata;
    }
    return nomi;
}

QString ArchivioLdv::condizioneChiave(const QString &alias, bool conFiliale)
{
    const QString a = alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
    QString c = QStringLiteral("%1LENRLV = ? AND %1LEANLV = ?").arg(a);
    return conFiliale ? QStringLiteral("%1LEFILI = ? AND ").arg(a) + c : c;
}

ArchivioLdv::ArchivioLdv(const QString &tabella)
    : m_nome(tabella), m_tabella(IdentificatoriSql::IdentificatoreSql(tabella))
{
}

void ArchivioLdv::inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori) const
{
    stessoNumero(colonne, valori);
    const QStringList nomi = verificate(colonne);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                            .arg(m_tabella, nomi.join(QStringLiteral(", ")),
                                 QStringLiteral(", ?").repeated(nomi.size() - 1));
    conn.preparata(sql).esegui(valori);
}

qint64 ArchivioLdv::aggiorna(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                             const Parametri &valori) const
{
    stessoNumero(colonne, valori);
    QStringList assegnazioni;
    for (const QString &c : verificate(colonne))
        assegnazioni << c + QStringLiteral(" = ?");
    Parametri p = valori;
    const Parametri k = parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    const QString sql = QStringLiteral("UPDATE %1 SET %2").arg(m_tabella, assegnazioni.join(QStringLiteral(", ")));
    return conn.preparata(sql + Chiave).esegui(p);
}

Recordset ArchivioLdv::seleziona(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                                 const QString &coda) const
{
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(verificate(colonne).join(QStringLiteral(", ")), m_tabella);
    return conn.preparata(sql + Chiave + coda).interroga(parametriChiave(chiave));
}

Recordset ArchivioLdv::leggi(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne) const
{
    return seleziona(conn, chiave, colonne, {});
}

Recordset ArchivioLdv::blocca(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne) const
{
    // Outside a transaction the lock would end with the statement.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Una lettera di vettura si blocca solo dentro una transazione."));
    return seleziona(conn, chiave, colonne, QStringLiteral(" FOR UPDATE"));
}

bool ArchivioLdv::contiene(Connessione &conn, const ChiaveLdv &chiave) const
{
    const QString sql = QStringLiteral("SELECT 1 FROM %1").arg(m_tabella) + Chiave + QStringLiteral(" LIMIT 1");
    return !conn.preparata(sql).interroga(parametriChiave(chiave)).vuoto();
}

qint64 ArchivioLdv::elimina(Connessione &conn, const ChiaveLdv &chiave) const
{
    return conn.preparata(QStringLiteral("DELETE FROM %1").arg(m_tabella) + Chiave).esegui(parametriChiave(chiave));
}

Recordset ArchivioLdv::noteCliente(Connessione &conn, const FiltroNoteCliente &filtro) const
{
    QString sql = QStringLiteral("SELECT LENRLV AS Numero_LDV, LEDEST AS Destinatario, LEDTLV AS Data_LDV, "
                                 "LEDTCO AS Data_Consegna, LERICO AS Riconsegna, LEFILI AS Filiale FROM %1 "
                                 "WHERE LESIGL = ? AND LECODI = ? AND LEDTLV %2 ?")
                      .arg(m_tabella, filtro.dallaData ? u">=" : u"=");
    Parametri p{filtro.utente, filtro.cliente, filtro.data};
    if (!filtro.filiale.isEmpty()) {
        sql += QStringLiteral(" AND LEFILI = ?");
        p.push_back(filtro.filiale);
    }
    sql += QStringLiteral(" ORDER BY LEDTLV, CAST(LENRLV AS UNSIGNED)");
    return conn.preparata(sql).interroga(p);
}

qint64 ArchivioLdv::copiaIn(Connessione &conn, const ChiaveLdv &chiave, const TabellaLavoro &destinazione,
                            const QStringList &colonne) const
{
    const QStringList nomi = colonne.isEmpty() ? destinazione.colonne(conn) : verificate(colonne);
    return conn.preparata(destinazione.istruzioneCopia(m_nome, nomi, CondizioneChiave)).esegui(parametriChiave(chiave));
}

