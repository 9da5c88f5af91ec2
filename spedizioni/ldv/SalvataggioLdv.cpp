#include "ldv/SalvataggioLdv.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/ColonneDigitate.h"
#include "ldv/RegistrazioneLdv.h"
#include "ldv/RegoleLdv.h"
#include "ValoriDigitati.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace spedizioni {

namespace {

using namespace ColonneDigitate;
using namespace ValoriDigitati;

// The columns of a new note in the order they are written; number, labels and
// immediate invoice are filled under the lock.
RigaLdv rigaDellaNota(const NuovaLdv &n)
{
    RigaLdv r;
    r.aggiungi(QStringLiteral("LEFILI"), n.codiceFiliale);
    r.aggiungi(QStringLiteral("LENRLV"), 0);
    r.aggiungi(QStringLiteral("LEANLV"), n.dataLavoro.year());
    r.aggiungi(QStringLiteral("LECODI"), intero(QStringLiteral("Cliente"), n.codiceCliente.trimmed(), false));
    r.aggiungi(QStringLiteral("LEDTLV"), n.dataLavoro);
    r.aggiungi(QStringLiteral("LESIGL"), n.utente);
    aggiungiSpedizione(r, n);
    r.aggiungi(QStringLiteral("LESEGD"), 0);
    r.aggiungi(QStringLiteral("LESEGA"), 0);
    // A delivery date that is no date stops the save.
    r.aggiungi(QStringLiteral("LEDTCO"), dataONulla(QStringLiteral("Data Consegna"), n.dataCons));
    aggiungiMittente(r, n);
    r.aggiungi(QStringLiteral("LECDS1"), n.ser1);
    aggiungiValori(r, n);
    return r;
}

// The immediate invoice of freight collected from the consignee, on the typed cost.
void aggiungiPortoAssegnato(RigaLdv &r, const NuovaLdv &n,
                            const std::optional<RegoleLdv::ImportiPortoAssegnato> &assegnato)
{
    if (assegnato) {
        r.aggiungi(QStringLiteral("LETOIM"), assegnato->imponibile);
        r.aggiungi(QStringLiteral("LETOIV"), assegnato->iva);
        r.aggiungi(QStringLiteral("LEALIQ"), assegnato->aliquota);
        r.aggiungi(QStringLiteral("LEIMPA"), assegnato->totale);
        r.aggiungi(QStringLiteral("LENRFT"), 0);
        r.aggiungi(QStringLiteral("LEDTFT"), n.dataLavoro);
    }
}

EsitoLdv esitoDi(const NumeriPresi &presi)
{
    EsitoLdv esito;
    esito.filiale = presi.chiave.filiale;
    esito.numero = presi.chiave.numero;
    esito.anno = presi.chiave.anno;
    esito.primoSegnacollo = presi.segnacolli.primo;
    esito.ultimoSegnacollo = presi.segnacolli.ultimo;
    esito.numeroFatturaImmediata = presi.fatturaImmediata;
    return esito;
}

} // namespace

SalvataggioLdv::SalvataggioLdv(const ContestoLibreria &contesto)
    : m_contesto(contesto)
{
    connessione();
}

SalvataggioLdv::~SalvataggioLdv() = default;

QString SalvataggioLdv::tabellaLavoro() const
{
    return TabellaLavoro::ldv().nome();
}

int SalvataggioLdv::ripetizioni() const
{
    return m_ripetizioniPrecedenti + (m_registrazione ? m_registrazione->ripetizioni() : 0);
}

void SalvataggioLdv::chiudiConnessione()
{
    if (m_registrazione)
        m_ripetizioniPrecedenti += m_registrazione->ripetizioni();
    m_registrazione.reset();
    m_conn.reset();
}

Connessione &SalvataggioLdv::connessione()
{
    if (!m_conn) {
        m_conn = std::make_unique<Connessione>(m_contesto.PercorsoDatabase);
        m_registrazione = std::make_unique<RegistrazioneLdv>(*m_conn);
    }
    return *m_conn;
}

EsitoLdv SalvataggioLdv::AssegnaCampiDatabase(const NuovaLdv &nota)
{
    using namespace RegoleLdv;
    if (!nota.dataLavoro.isValid())
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                     QStringLiteral("La data di lavoro non è valida."));

    // Everything the clerk typed is converted, in the order a change converts
    // it, before the database is touched: a bad value stops the save with
    // nothing written.
    const qint64 segnacolli = QuantiSegnacolli(nota.pallett, nota.colli);
    const RigaLdv riga = rigaDellaNota(nota);

    // One token for every try of this save; a save whose outcome is unknown keeps
    // its own until it is found or known not stored.
    const QString gettone = m_gettoneIncerto.isEmpty() ? RegistrazioneLdv::nuovoGettone() : m_gettoneIncerto;
    QElapsedTimer durata;
    durata.start();
    for (int tentativo = 1;; ++tentativo) {
        try {
            Connessione &conn = connessione();
            if (!m_gettoneIncerto.isEmpty()) {
                const std::optional<NumeriPresi> salvata = RegistrazioneLdv::cerca(conn, gettone);
                m_gettoneIncerto.clear();
                if (salvata)
                    return esitoDi(*salvata);
            }
            return registra(conn, nota, riga, segnacolli, gettone);
        } catch (const ErroreDatabase &e) {
            // The work table may have been dropped meanwhile: probe it again next time.
            m_tabellaPronta.clear();
            if (!e.serverNonRisponde())
                throw;
            // The lost reply may have been the commit's: the token tells, once connected again.
            chiudiConnessione();
            m_gettoneIncerto = gettone;
            // Told as a server that does not answer; the token waits for the next press.
            if (tentativo >= TentativiConnessione || durata.hasExpired(DurataMassimaTentativi))
                throw;
            // A server starting again needs a moment; the first try again is at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(tentativo == 1 ? 0 : 100 << tentativo));
        } catch (...) {
            m_tabellaPronta.clear();
            throw;
        }
    }
}

EsitoLdv SalvataggioLdv::registra(Connessione &conn, const NuovaLdv &nota, RigaLdv riga, qint64 segnacolli,
                                  const QString &gettone)
{
    using namespace RegoleLdv;
    std::optional<ImportiPortoAssegnato> assegnato;
    if (nota.porto == PortoAssegnato)
        assegnato = CalcolaPortoAssegnato(riga.valore(QStringLiteral("LEIMSP")).decimale(),
                                          AliquotaIvaCliente(conn, nota.codiceCliente, nota.codTar));
    aggiungiPortoAssegnato(riga, nota, assegnato);

    // The work table is made ready outside the transaction (DDL would commit it).
    const TabellaLavoro lavoro = TabellaLavoro::ldv(m_contesto.PercorsoFileIni);
    const QString tabella = lavoro.nome();
    if (m_tabellaPronta != tabella) {
        lavoro.prepara(conn);
        m_tabellaPronta = tabella;
    }

    return esitoDi(m_registrazione->registra(nota.dataLavoro, lavoro, riga, {segnacolli, assegnato.has_value()},
                                             gettone));
}

} // namespace spedizioni
