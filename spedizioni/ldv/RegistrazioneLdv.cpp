#include "ldv/RegistrazioneLdv.h"

#include "ErroriCampo.h"
#include "ModuloPrincipale.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/RegoleLdv.h"

#include <QRandomGenerator>
#include <chrono>
#include <thread>

namespace spedizioni {

namespace {

const QString SqlLeggiContatori = QStringLiteral(
    "SELECT idTabella, UltimoNumLDV, UltimoNumSegnacollo, UltimoNumFatPA FROM ekolvexfzn_tabge00f "
    "ORDER BY idTabella LIMIT 1 FOR UPDATE");
const QString SqlScriviContatori = QStringLiteral(
    "UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ?, UltimoNumSegnacollo = ?, UltimoNumFatPA = ? "
    "WHERE idTabella = ?");

ChiaveLdv chiaveDi(const RigaLdv &riga)
{
    return {riga.valore(QStringLiteral("LEFILI")).testo(), riga.valore(QStringLiteral("LENRLV")).intero(),
            int(riga.valore(QStringLiteral("LEANLV")).intero())};
}

// A value the server refused becomes a message naming the field; a duplicate
// number one naming the note. Anything else goes on unchanged.
[[noreturn]] void segnala(const ErroreDatabase &e, const ChiaveLdv &chiave)
{
    const QString duplicato =
        QStringLiteral("La lettera di vettura numero %1 dell'anno %2 (filiale %3) esiste già. "
                       "Controllare l'ultimo numero lettera di vettura nella tabella generale")
            .arg(chiave.numero)
            .arg(chiave.anno)
            .arg(chiave.filiale);
    if (auto campo = ErroriCampo::traduci(e, RegoleLdv::OrigineAssegnaCampi, DidascaliaColonna, duplicato))
        throw *campo;
    throw e;
}

} // namespace

RegistrazioneLdv::RegistrazioneLdv(Connessione &conn) : m_conn(conn)
{
    // Every read of the date rule then sees the notes committed before it, in
    // particular the previous note of whoever held the counters' lock before us.
    m_conn.esegui(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
}

RegistrazioneLdv::~RegistrazioneLdv() = default;

Istruzione &RegistrazioneLdv::istruzione(const QString &sql)
{
    auto &i = m_istruzioni[sql];
    if (!i)
        i = std::make_shared<Istruzione>(m_conn, sql);
    return *i;
}

const std::pair<QString, QString> &RegistrazioneLdv::inserimenti(const QStringList &colonne,
                                                                 const TabellaLavoro &tabellaLavoro)
{
    QStringList chiave = colonne;
    chiave.prepend(tabellaLavoro.nome());
    auto i = m_inserimenti.find(chiave);
    if (i != m_inserimenti.end())
        return *i;
    QStringList nomi;
    for (const QString &c : colonne)
        nomi << ModuloPrincipale::IdentificatoreSql(c);
    const QString elenco = nomi.join(QStringLiteral(", "));
    const QString segnaposti = QStringLiteral("?") + QStringLiteral(", ?").repeated(colonne.size() - 1);
    // The work-table row is copied from the note itself, so the two are identical.
    return *m_inserimenti.insert(
        chiave, {QStringLiteral("INSERT INTO letve00f (%1) VALUES (%2)").arg(elenco, segnaposti),
                 tabellaLavoro.istruzioneCopia(QStringLiteral("letve00f"), colonne,
                                               QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEANLV = ?"))});
}

ChiaveLdv RegistrazioneLdv::registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                                     const Compositore &componi)
{
    for (int tentativo = 1;; ++tentativo) {
        try {
            return this->tentativo(dataNota, tabellaLavoro, riga, componi);
        } catch (const ErroreDatabase &e) {
            if (!(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= TentativiMassimi)
                throw;
            ++m_ripetizioni;
            // A short random pause so that the contenders do not meet again at once.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(QRandomGenerator::global()->bounded(10, 50) * tentativo));
        }
    }
}

ChiaveLdv RegistrazioneLdv::tentativo(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, RigaLdv riga,
                                      const Compositore &componi)
{
    Transazione transazione(m_conn);

    const Recordset r = istruzione(SqlLeggiContatori).interroga();
    if (r.vuoto())
        throw Errore(NumeroErrore::NessunRecordCorrente, RegoleLdv::OrigineAssegnaCampi,
                     QStringLiteral("Manca la riga della tabella generale (ekolvexfzn_tabge00f): impossibile "
                                    "numerare la lettera di vettura."));
    ContatoriLdv letti;
    letti.idTabella = r.campo(0).intero();
    letti.ultimoNumLdv = r.campo(1).intero();
    letti.ultimoNumSegnacollo = r.campo(2).intero();
    letti.ultimoNumFatPA = r.campo(3).intero();

    const qint64 numero = letti.ultimoNumLdv + 1;
    const Valore precedente = istruzione(RegoleLdv::SqlDataLdvPrecedente)
                                  .interroga({dataNota.year(), numero - 1})
                                  .campo(0);
    if (!RegoleLdv::DataSuccessivaAmmessa(precedente, dataNota))
        throw RegoleLdv::ErroreDataLdvNonValida();

    ContatoriLdv daScrivere = letti;
    daScrivere.ultimoNumLdv = numero;
    riga.imposta(QStringLiteral("LENRLV"), numero);
    componi(letti, daScrivere, riga);
    const ChiaveLdv chiave = chiaveDi(riga);

    const auto &[sqlNota, sqlLavoro] = inserimenti(riga.colonne(), tabellaLavoro);
    try {
        istruzione(sqlNota).esegui(riga.valori());
        const qint64 aggiornate = istruzione(SqlScriviContatori)
                                      .esegui({daScrivere.ultimoNumLdv, daScrivere.ultimoNumSegnacollo,
                                               daScrivere.ultimoNumFatPA, letti.idTabella});
        if (aggiornate != 1)
            throw Errore(NumeroErrore::NessunRecordCorrente, RegoleLdv::OrigineAssegnaCampi,
                         QStringLiteral("I contatori della tabella generale non sono stati aggiornati."));
        istruzione(sqlLavoro).esegui({chiave.filiale, chiave.numero, chiave.anno});
    } catch (const ErroreDatabase &e) {
        if (e.attesaBloccoScaduta() || e.stallo())
            throw;
        segnala(e, chiave);
    }
    transazione.conferma();
    return chiave;
}

} // namespace spedizioni
