#include "ldv/SalvataggioLdv.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "ldv/ColonneDigitate.h"
#include "ldv/ConnessioneLdv.h"
#include "ldv/RegoleLdv.h"
#include "ValoriDigitati.h"

namespace spedizioni {

namespace {

using namespace ColonneDigitate;
using namespace ValoriDigitati;

// The immediate invoice of freight collected from the consignee, on the typed cost.
void impostaPortoAssegnato(RigaLdv &r, const NuovaLdv &n, const RegoleLdv::ImportiPortoAssegnato &assegnato)
{
    r.imposta(QStringLiteral("LETOIM"), assegnato.imponibile);
    r.imposta(QStringLiteral("LETOIV"), assegnato.iva);
    r.imposta(QStringLiteral("LEALIQ"), assegnato.aliquota);
    r.imposta(QStringLiteral("LEIMPA"), assegnato.totale);
    r.imposta(QStringLiteral("LEDTFT"), n.dataLavoro);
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

namespace {

// The file that keeps the entry window's unknown outcome.
const QString Sospeso = QStringLiteral("LDV");

QString avviso(const ConnessioneLdv::NotaSospesa &nota)
{
    return nota.registrata
               ? QStringLiteral("La lettera di vettura %1 è stata registrata").arg(nota.registrata->numero)
               : QStringLiteral("L'ultima lettera di vettura non è stata registrata");
}

} // namespace

SalvataggioLdv::SalvataggioLdv(const ContestoLibreria &contesto)
    : m_conn(std::make_unique<ConnessioneLdv>(contesto, Sospeso, TabellaLavoro::ldv(contesto.PercorsoFileIni)))
{
}

SalvataggioLdv::~SalvataggioLdv() = default;

// In the order they are written; number, labels and immediate invoice are filled
// under the lock, the invoice's amounts once the client's VAT rate is known.
RigaLdv SalvataggioLdv::riga(const NuovaLdv &n)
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
    aggiungiMittente(r, n, n.porto == RegoleLdv::PortoAssegnato);
    r.aggiungi(QStringLiteral("LECDS1"), n.ser1);
    aggiungiValori(r, n);
    // Neither held goods nor a redelivery.
    r.aggiungi(QStringLiteral("LERFGI"), 0);
    r.aggiungi(QStringLiteral("LEANGI"), 0);
    r.aggiungi(QStringLiteral("LERICO"), QString());
    // A note, not a pickup.
    r.aggiungi(QStringLiteral("LERITI"), 0);
    // Not invoiced unless the freight is collected from the consignee.
    r.aggiungi(QStringLiteral("LETOIM"), 0);
    r.aggiungi(QStringLiteral("LETOIV"), 0);
    r.aggiungi(QStringLiteral("LEALIQ"), 0);
    r.aggiungi(QStringLiteral("LEIMPA"), 0);
    r.aggiungi(QStringLiteral("LENRFT"), 0);
    r.aggiungi(QStringLiteral("LEDTFT"), Valore());
    return r;
}

int SalvataggioLdv::ripetizioni() const
{
    return m_conn->ripetizioni();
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
    return registra(*m_conn, nota, SalvataggioLdv::riga(nota), segnacolli);
}

EsitoLdv SalvataggioLdv::registra(ConnessioneLdv &conn, const NuovaLdv &nota, const RigaLdv &riga,
                                  std::optional<qint64> segnacolli)
{
    using namespace RegoleLdv;
    const auto componi = [&](Connessione &tentativo) {
        // The client's VAT rate is read on the try's own connection.
        std::optional<ImportiPortoAssegnato> assegnato;
        if (nota.porto == PortoAssegnato)
            assegnato = CalcolaPortoAssegnato(riga.valore(QStringLiteral("LEIMSP")).decimale(),
                                              AliquotaIvaCliente(tentativo, nota.codiceCliente, nota.codTar));
        ConnessioneLdv::Nota n{riga, {segnacolli, assegnato.has_value()}};
        if (assegnato)
            impostaPortoAssegnato(n.riga, nota, *assegnato);
        return n;
    };
    std::optional<ConnessioneLdv::NotaSospesa> precedente;
    EsitoLdv esito = esitoDi(
        conn.registra(nota.dataLavoro, ConnessioneLdv::impronta(riga, {segnacolli, false}), componi, &precedente));
    if (precedente)
        esito.avvisoPrecedente = avviso(*precedente);
    return esito;
}

QString SalvataggioLdv::esitoSospeso(const ContestoLibreria &contesto)
{
    // Nothing to look up, no connection to open.
    if (!SalvataggioUnico::inSospeso(ConnessioneLdv::fileSospeso(contesto, Sospeso)))
        return {};
    const std::optional<ConnessioneLdv::NotaSospesa> sospesa = ConnessioneLdv(contesto, Sospeso, TabellaLavoro::ldv(contesto.PercorsoFileIni)).risolviSospesa();
    return sospesa ? avviso(*sospesa) : QString();
}

} // namespace spedizioni
