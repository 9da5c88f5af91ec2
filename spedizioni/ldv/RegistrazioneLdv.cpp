#include "ldv/RegistrazioneLdv.h"

#include "Contatori.h"
#include "ErroriCampo.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/RegoleLdv.h"

#include <QRandomGenerator>
#include <chrono>
#include <thread>

namespace spedizioni {

namespace {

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

NumeriPresi RegistrazioneLdv::registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro,
                                       const RigaLdv &riga, const NumeriLdv &richiesti)
{
    // Joining the caller's transaction: a failure is the caller's to handle.
    if (m_conn.inTransazione())
        return tentativo(dataNota, tabellaLavoro, riga, richiesti);
    for (int tentativo = 1;; ++tentativo) {
        try {
            return this->tentativo(dataNota, tabellaLavoro, riga, richiesti);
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

NumeriPresi RegistrazioneLdv::tentativo(const QDate &dataNota, const TabellaLavoro &tabellaLavoro,
                                        RigaLdv riga, const NumeriLdv &richiesti)
{
    using C = Contatori::Contatore;
    Transazione transazione(m_conn);

    std::vector<Contatori::Richiesta> richieste{{C::Ldv, 1}};
    if (richiesti.segnacolli)
        richieste.push_back({C::Segnacollo, *richiesti.segnacolli});
    if (richiesti.fatturaImmediata)
        richieste.push_back({C::FatturaImmediata, 1});
    const std::vector<qint64> primi = Contatori::prendi(m_conn, richieste);

    NumeriPresi presi;
    const qint64 numero = primi[0];
    if (!RegoleLdv::DataLdvValida(m_conn, numero - 1, dataNota))
        throw RegoleLdv::ErroreDataLdvNonValida();
    riga.imposta(QStringLiteral("LENRLV"), numero);
    size_t prossimo = 1;
    if (richiesti.segnacolli) {
        presi.segnacolli = RegoleLdv::NumeriSegnacollo(primi[prossimo++] - 1, *richiesti.segnacolli);
        riga.imposta(QStringLiteral("LESEGD"), presi.segnacolli.primo);
        riga.imposta(QStringLiteral("LESEGA"), presi.segnacolli.ultimo);
    }
    if (richiesti.fatturaImmediata) {
        presi.fatturaImmediata = primi[prossimo];
        riga.imposta(QStringLiteral("LENRFT"), presi.fatturaImmediata);
    }
    presi.chiave = chiaveDi(riga);

    const ArchivioLdv archivio;
    try {
        archivio.inserisci(m_conn, riga.colonne(), riga.valori());
        // The work-table row is copied from the note itself, so the two are identical.
        archivio.copiaIn(m_conn, presi.chiave, tabellaLavoro, riga.colonne());
    } catch (const ErroreDatabase &e) {
        if (e.attesaBloccoScaduta() || e.stallo())
            throw;
        segnala(e, presi.chiave);
    }
    transazione.conferma();
    return presi;
}

} // namespace spedizioni
