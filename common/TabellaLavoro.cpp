#include "TabellaLavoro.h"

#include "Errore.h"
#include "IniSettings.h"
#include "ModuloPrincipale.h"
#include "db/ErroreDatabase.h"

using ModuloPrincipale::IdentificatoreSql;

namespace {

constexpr long TabellaGiaEsistente = 1050;
constexpr long ColonnaGiaEsistente = 1060;

// A column of the model: its name and its definition as ALTER TABLE … ADD COLUMN
// wants it.
struct ColonnaModello {
    QString nome;
    QString definizione;
};

// The columns of the model, in its order, and those of the work table (in lower
// case: names are compared without regard to case, as the server does).
struct ColonneDelleTabelle {
    QList<ColonnaModello> modello;
    QStringList lavoro;
    bool lavoroEsiste = false;

    bool nelLavoro(const QString &colonna) const { return lavoro.contains(colonna.toLower()); }
};

ColonneDelleTabelle leggiColonne(Connessione &conn, const QString &modello, const QString &lavoro)
{
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, CHARACTER_SET_NAME, "
                       "COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME IN (?, ?) ORDER BY ORDINAL_POSITION"),
        {modello, lavoro});
    ColonneDelleTabelle c;
    for (const auto &riga : r.righe()) {
        const QString nome = riga[1].testo();
        if (riga[0].testo().compare(lavoro, Qt::CaseInsensitive) == 0) {
            c.lavoroEsiste = true;
            c.lavoro << nome.toLower();
            continue;
        }
        QString d = IdentificatoreSql(nome) + u' ' + riga[2].testo();
        if (!riga[5].nullo())
            d += QStringLiteral(" CHARACTER SET %1 COLLATE %2").arg(riga[5].testo(), riga[6].testo());
        d += riga[3].testo() == u"YES" ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
        // The server gives the default as an expression: 'text', a number, NULL.
        if (!riga[4].nullo())
            d += QStringLiteral(" DEFAULT ") + riga[4].testo();
        c.modello.append({nome, d});
    }
    return c;
}

} // namespace

TabellaLavoro::TabellaLavoro(const QString &suffisso, const QString &modello, const QString &percorsoFileIni)
    : m_nome(ModuloPrincipale::NomeTabellaPostazione(suffisso)), m_modello(modello),
      m_percorsoFileIni(percorsoFileIni)
{
}

TabellaLavoro TabellaLavoro::ldv(const QString &percorsoFileIni)
{
    return TabellaLavoro(QStringLiteral("LDV"), QStringLiteral("LETVE00F"), percorsoFileIni);
}

QString TabellaLavoro::identificatore() const
{
    return IdentificatoreSql(m_nome);
}

bool TabellaLavoro::esiste(Connessione &conn) const
{
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                       "AND TABLE_NAME = ?"),
                        {m_nome})
               .intero()
           > 0;
}

void TabellaLavoro::fuoriTransazione(Connessione &conn, const QString &operazione) const
{
    if (conn.inTransazione())
        throw Errore(NumeroErrore::ArgomentoNonValido, operazione,
                     QStringLiteral("La tabella di lavoro %1 non può essere modificata durante una transazione.")
                         .arg(m_nome));
}

void TabellaLavoro::crea(Connessione &conn) const
{
    const QString schema = IniSettings::leggi(m_percorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                                              QStringLiteral("STRCREATABELLA"));
    QString sql = ModuloPrincipale::SostituisciSegnaposto(schema, identificatore());
    sql = ModuloPrincipale::SostituisciSegnaposto(sql, IdentificatoreSql(m_modello));
    try {
        conn.esegui(sql);
    } catch (const ErroreDatabase &e) {
        if (e.numero() != TabellaGiaEsistente)
            throw;
    }
}

void TabellaLavoro::prepara(Connessione &conn) const
{
    const QString origine = QStringLiteral("Tabella di lavoro");
    fuoriTransazione(conn, origine);
    if (m_modello.isEmpty())
        throw Errore(NumeroErrore::ArgomentoNonValido, origine,
                     QStringLiteral("La tabella di lavoro %1 non ha un modello da cui crearla.").arg(m_nome));
    ColonneDelleTabelle c = leggiColonne(conn, m_modello, m_nome);
    if (!c.lavoroEsiste) {
        crea(conn);
        c = leggiColonne(conn, m_modello, m_nome);
    }
    for (const ColonnaModello &colonna : c.modello) {
        if (c.nelLavoro(colonna.nome))
            continue;
        try {
            conn.esegui(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(identificatore(), colonna.definizione));
        } catch (const ErroreDatabase &e) {
            if (e.numero() != ColonnaGiaEsistente)  // added meanwhile by another window
                throw;
        }
    }
}

qint64 TabellaLavoro::svuota(Connessione &conn, const QString &condizione, const Parametri &parametri) const
{
    if (condizione.isEmpty())
        return conn.esegui(QStringLiteral("DELETE FROM %1").arg(identificatore()));
    return conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(identificatore(), condizione), parametri);
}

void TabellaLavoro::elimina(Connessione &conn) const
{
    fuoriTransazione(conn, QStringLiteral("Tabella di lavoro"));
    conn.esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(identificatore()));
}

QStringList TabellaLavoro::colonne(Connessione &conn) const
{
    const ColonneDelleTabelle c = leggiColonne(conn, m_modello, m_nome);
    QStringList comuni;
    for (const ColonnaModello &colonna : c.modello)
        if (c.nelLavoro(colonna.nome))
            comuni << colonna.nome;
    return comuni;
}

qint64 TabellaLavoro::copia(Connessione &conn, const QString &origine, const QStringList &colonne,
                            const QString &condizione, const Parametri &parametri) const
{
    QStringList nomi;
    for (const QString &c : colonne)
        nomi << IdentificatoreSql(c);
    const QString elenco = nomi.join(QStringLiteral(", "));
    return conn.esegui(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                           .arg(identificatore(), elenco, IdentificatoreSql(origine), condizione),
                       parametri);
}
