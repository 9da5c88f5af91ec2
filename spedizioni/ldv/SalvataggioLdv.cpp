#include "ldv/SalvataggioLdv.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/ColonneDigitate.h"
#include "ldv/RegistrazioneLdv.h"
#include "ldv/RegoleLdv.h"
#include "ValoriDigitati.h"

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
    if (m_conn && m_ultimoUso.isValid() && m_ultimoUso.hasExpired(m_inattivitaMassima)) {
        try {
            m_conn->scalare(QStringLiteral("SELECT 1"));
        } catch (const ErroreDatabase &e) {
            if (!e.connessionePersa())
                throw;
            chiudiConnessione();
        }
    }
    if (!m_conn) {
        m_conn = std::make_unique<Connessione>(m_contesto.PercorsoDatabase);
        m_registrazione = std::make_unique<RegistrazioneLdv>(*m_conn);
    }
    m_ultimoUso.start();
    return *m_conn;
}

EsitoLdv SalvataggioLdv::AssegnaCampiDatabase(const NuovaLdv &nota)
{
    using namespace RegoleLdv;
    if (!nota.dataLavoro.isValid())
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                     QStringLiteral("La data di lavoro non è valida."));

    // Everything the clerk typed is converted, in the order a change converts
    // it, and the VAT rate read, before the counters are locked: a bad value
    // stops the save with nothing written.
    const qint64 segnacolli = QuantiSegnacolli(nota.pallett, nota.colli);
    RigaLdv riga = rigaDellaNota(nota);
    Connessione &conn = connessione();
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

    EsitoLdv esito;
    try {
        const NumeriPresi presi = m_registrazione->registra(nota.dataLavoro, lavoro, riga,
                                                            {segnacolli, assegnato.has_value()});
        esito.filiale = presi.chiave.filiale;
        esito.numero = presi.chiave.numero;
        esito.anno = presi.chiave.anno;
        esito.primoSegnacollo = presi.segnacolli.primo;
        esito.ultimoSegnacollo = presi.segnacolli.ultimo;
        esito.numeroFatturaImmediata = presi.fatturaImmediata;
    } catch (const ErroreDatabase &e) {
        // Whether a lost connection committed is unknown: the clerk is told, and
        // the next note goes through a new connection.
        if (e.connessionePersa())
            chiudiConnessione();
        m_tabellaPronta.clear();
        throw;
    } catch (...) {
        // The work table may have been dropped meanwhile: probe it again next time.
        m_tabellaPronta.clear();
        throw;
    }
    return esito;
}

} // namespace spedizioni
