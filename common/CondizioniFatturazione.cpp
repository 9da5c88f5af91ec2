#include "CondizioniFatturazione.h"

#include "ColonneTabelle.h"
#include "db/Connessione.h"

namespace CondizioniFatturazione {

const TabellaConChiave &tabella()
{
    static const TabellaConChiave t(QStringLiteral("tabfatturazione"), ColonneTabelle::di(QStringLiteral("tabfatturazione")),
                                    {QStringLiteral("FALCOD"), QStringLiteral("FACODI"), QStringLiteral("FACMPE")},
                                    QStringLiteral("Condizioni di fatturazione"));
    return t;
}

Recordset leggi(Connessione &conn, const ChiaveCondizioni &chiave)
{
    return tabella().leggi(conn, chiave.parametri());
}

QString istruzionePersonalizzate()
{
    return QStringLiteral("SELECT %1 AS facmpe, %2 AS fadefa FROM %3 WHERE FALCOD = ? AND FACODI = ? AND FACMPE <> '' "
                          "ORDER BY FACMPE")
        .arg(tabella().elencoColonne({QStringLiteral("FACMPE")}), tabella().elencoColonne({QStringLiteral("FADEFA")}),
             tabella().nomeSql());
}

Parametri parametriPersonalizzate(const QString &tipo, qint64 codice)
{
    return {tipo, codice};
}

void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori)
{
    tabella().inserisci(conn, colonne, valori);
}

qint64 aggiorna(Connessione &conn, const ChiaveCondizioni &chiave, const QStringList &colonne,
                const Parametri &valori)
{
    return tabella().aggiorna(conn, chiave.parametri(), colonne, valori);
}

QString istruzioneUsoPagamento()
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE FACODP = ? LIMIT 1")
        .arg(tabella().elencoColonne(tabella().chiave()), tabella().nomeSql());
}

QString istruzioneUsoTipo()
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE FATIPF = ? LIMIT 1")
        .arg(tabella().elencoColonne(tabella().chiave()), tabella().nomeSql());
}

Recordset aliquote(Connessione &conn)
{
    return conn.interroga(QStringLiteral("SELECT DISTINCT FAIVA FROM %1 ORDER BY FAIVA DESC").arg(tabella().nomeSql()));
}

qint64 sostituisciAliquota(Connessione &conn, Decimale vecchia, Decimale nuova)
{
    return conn.esegui(QStringLiteral("UPDATE %1 SET FAIVA = ? WHERE FAIVA = ?").arg(tabella().nomeSql()),
                       {nuova, vecchia});
}

} // namespace CondizioniFatturazione
