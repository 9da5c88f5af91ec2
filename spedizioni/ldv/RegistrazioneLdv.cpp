#include "ldv/RegistrazioneLdv.h"

#include "ErroriCampo.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/RegoleLdv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUuid>
#include <chrono>
#include <thread>

namespace spedizioni {

namespace {

const QString SqlRegistra = QStringLiteral("CALL RegistraLdv(?, ?, ?, ?, ?, ?, ?)");

// The procedure's own refusals (SQLSTATE 45000) by their error number.
constexpr long RifiutoDataLdv = NumeroErrore::DatoNonValido;
constexpr long RifiutoSenzaTabellaGenerale = NumeroErrore::NessunRecordCorrente;

// The note's values as the procedure reads them: a JSON array of texts the
// server converts to each column's type as it would a bound value, NULL as null.
QString valoriJson(const RigaLdv &riga)
{
    QJsonArray valori;
    for (const Valore &v : riga.valori()) {
        if (v.nullo())
            valori.append(QJsonValue::Null);
        else if (v.eData())
            valori.append(v.data().toString(Qt::ISODate));
        else if (v.eDataOra())
            valori.append(v.dataOra().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        else if (v.eDecimale())
            valori.append(v.decimale().testo());
        else if (v.eIntero())
            valori.append(QString::number(v.intero()));
        else
            valori.append(v.testo());
    }
    return QString::fromUtf8(QJsonDocument(valori).toJson(QJsonDocument::Compact));
}

// A value the server refused becomes a message naming the field; a duplicate
// number one naming the note. Anything else goes on unchanged.
[[noreturn]] void segnala(Connessione &conn, const ErroreDatabase &e)
{
    if (e.sqlState() == u"45000" && e.numero() == RifiutoDataLdv)
        throw RegoleLdv::ErroreDataLdvNonValida();
    if (e.sqlState() == u"45000" && e.numero() == RifiutoSenzaTabellaGenerale)
        throw Errore(NumeroErrore::NessunRecordCorrente, RegoleLdv::OrigineAssegnaCampi,
                     QStringLiteral("Manca la riga della tabella generale (ekolvexfzn_tabge00f): impossibile "
                                    "numerare la lettera di vettura."));
    QString duplicato;
    if (e.chiaveDuplicata()) {
        // The procedure leaves the key it was writing in the session.
        const Recordset r = conn.interroga(
            QStringLiteral("SELECT @kolvex_ldv_numero, @kolvex_ldv_anno, @kolvex_ldv_filiale"));
        duplicato = QStringLiteral("La lettera di vettura numero %1 dell'anno %2 (filiale %3) esiste già. "
                                   "Controllare l'ultimo numero lettera di vettura nella tabella generale")
                        .arg(r.campo(0).testo(), r.campo(1).testo(), r.campo(2).testo());
    }
    if (auto campo = ErroriCampo::traduci(e, RegoleLdv::OrigineAssegnaCampi, DidascaliaColonna, duplicato))
        throw *campo;
    throw e;
}

} // namespace

RegistrazioneLdv::RegistrazioneLdv(Connessione &conn) : m_conn(conn)
{
    // The date rule then sees the notes committed before it, in particular the
    // previous note of whoever held the counters' lock before us.
    m_conn.esegui(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
}

QString RegistrazioneLdv::nuovoGettone()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

NumeriPresi RegistrazioneLdv::registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                                       const NumeriLdv &richiesti, const QString &gettone)
{
    // Joining the caller's transaction: a failure is the caller's to handle.
    if (m_conn.inTransazione())
        return tentativo(gettone, dataNota, tabellaLavoro, riga, richiesti);
    for (int tentativo = 1;; ++tentativo) {
        try {
            return this->tentativo(gettone, dataNota, tabellaLavoro, riga, richiesti);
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

NumeriPresi RegistrazioneLdv::tentativo(const QString &gettone, const QDate &dataNota,
                                        const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                                        const NumeriLdv &richiesti)
{
    Transazione transazione(m_conn);
    // The work table's copy of the note, its key bound by the procedure.
    const QString copia = ArchivioLdv().istruzioneCopiaIn(tabellaLavoro, riga.colonne());
    Recordset r;
    try {
        r = m_conn.preparata(SqlRegistra)
                .interroga({gettone, dataNota, richiesti.segnacolli ? Valore(*richiesti.segnacolli) : Valore(),
                            richiesti.fatturaImmediata, copia, riga.colonne().join(u','), valoriJson(riga)});
    } catch (const ErroreDatabase &e) {
        if (e.attesaBloccoScaduta() || e.stallo() || e.serverNonRisponde())
            throw;
        segnala(m_conn, e);
    }
    transazione.conferma();

    NumeriPresi presi;
    presi.chiave = {riga.valore(QStringLiteral("LEFILI")).testo(), r.campo(0).intero(),
                    int(riga.valore(QStringLiteral("LEANLV")).intero())};
    presi.segnacolli = {r.campo(1).intero(), r.campo(2).intero()};
    presi.fatturaImmediata = r.campo(3).intero();
    return presi;
}

std::optional<NumeriPresi> RegistrazioneLdv::cerca(Connessione &conn, const QString &gettone)
{
    const Recordset r = ArchivioLdv::cercaGettone(conn, gettone);
    if (r.vuoto())
        return std::nullopt;
    NumeriPresi presi;
    presi.chiave = {r.campo(0).testo(), r.campo(1).intero(), int(r.campo(2).intero())};
    presi.segnacolli = {r.campo(3).intero(), r.campo(4).intero()};
    presi.fatturaImmediata = r.campo(5).intero();
    return presi;
}

} // namespace spedizioni
