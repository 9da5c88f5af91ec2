#include "ldv/ModuloLDV.h"

#include "ArchivioLdv.h"
#include "TabellaLavoro.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "db/Recordset.h"
#include "ldv/ConnessioneLdv.h"
#include "ldv/RegoleLdv.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace spedizioni {

ModuloLDV::ModuloLDV(const ContestoLibreria &contesto) : m_contesto(contesto) {}

ModuloLDV::~ModuloLDV() = default;

// Opened at the first note, again when the library has moved to another
// company or settings file.
ConnessioneLdv &ModuloLDV::connessione()
{
    if (!m_conn || m_conn->contesto().PercorsoDatabase != m_contesto.PercorsoDatabase ||
        m_conn->contesto().PercorsoFileIni != m_contesto.PercorsoFileIni)
        m_conn = std::make_unique<ConnessioneLdv>(m_contesto, QStringLiteral("LDV-consegnate"),
                                                  TabellaLavoro::ldv(m_contesto.PercorsoFileIni));
    return *m_conn;
}

RigaLdv ModuloLDV::rigaNuova(const Recordset &RecNew, const QDate &oggi) const
{
    // The new note: today's date and year, no user or labels, not yet invoiced,
    // a redelivery when asked, a note and not a pickup; every other stored column
    // copied from the record.
    const std::pair<QString, Valore> proprie[] = {
        {QStringLiteral("LENRLV"), 0},
        {QStringLiteral("LEANLV"), oggi.year()},
        {QStringLiteral("LEDTLV"), oggi},
        {QStringLiteral("LESIGL"), QString()},
        {QStringLiteral("LESEGD"), 0},
        {QStringLiteral("LESEGA"), 0},
        {QStringLiteral("LENOTE"), NoteLDV.isEmpty() ? RecNew.campo(QStringLiteral("LENOTE")) : Valore(NoteLDV)},
        {QStringLiteral("LENRFT"), 0},
        {QStringLiteral("LEDTFT"), Valore()},
        {QStringLiteral("LERICO"), Riconsegna ? QStringLiteral("R") : QString()},
        {QStringLiteral("LERITI"), 0},
    };
    RigaLdv riga;
    for (const QString &c : RegistrazioneLdv::colonne()) {
        const auto propria =
            std::find_if(std::begin(proprie), std::end(proprie), [&](const auto &p) { return p.first == c; });
        riga.aggiungi(c, propria != std::end(proprie) ? propria->second : RecNew.campo(c));
    }
    return riga;
}

ChiaveLdv ModuloLDV::InserisciLdvDaRecord(const Recordset &RecNew)
{
    const QDate oggi = Sistema::oggi();
    const RigaLdv riga = rigaNuova(RecNew, oggi);
    const QString lavoro = TabellaLavoro::ldv().nome();
    const QByteArray impronta = ConnessioneLdv::impronta(riga, {});
    const auto componi = [&](Connessione &) { return ConnessioneLdv::Nota{riga, {}}; };
    // A note stored by an earlier call whose print failed, handed over again
    // unchanged: the caller could not tell that it was stored (a print cut off
    // from the server fails as a save does), so it is printed, not stored again.
    const bool giaRegistrata = m_nonStampata && m_nonStampata->impronta == impronta;
    ChiaveLdv nota;
    attendi([&] {
        ConnessioneLdv &conn = connessione();
        // Rows of notes stored by earlier calls whose removal could not be done then.
        for (auto k = m_daTogliere.begin(); k != m_daTogliere.end();) {
            try {
                conn.esegui([&](Connessione &c) { ArchivioLdv(k->first).elimina(c, k->second); });
                k = m_daTogliere.erase(k);
            } catch (const ErroreDatabase &) {
                ++k;
            }
        }
        if (giaRegistrata)
            nota = m_nonStampata->nota;
        else
            nota = EmissioneStampaLDV
                       ? conn.registra(oggi, impronta, componi).chiave
                       : conn.registra(oggi, impronta, componi, nullptr, ConnessioneLdv::RigaDiLavoro::Tolta).chiave;
    });
    m_nonStampata.reset();
    if (!EmissioneStampaLDV) {
        // Its row waited in the work table for the print that failed.
        if (giaRegistrata)
            togli(lavoro, nota);
        return nota;
    }

    // Known from here until the print is done.
    m_nonStampata = NonStampata{impronta, nota};
    stampa(lavoro, nota);
    m_nonStampata.reset();
    togli(lavoro, nota);
    return nota;
}

void ModuloLDV::PreparaLavoro(Connessione &conn) const
{
    TabellaLavoro::ldv(m_contesto.PercorsoFileIni).prepara(conn);
}

ChiaveLdv ModuloLDV::InserisciLdvInTransazione(Connessione &conn, const Recordset &RecNew)
{
    Transazione transazione(conn, Transazione::Partecipa{});
    const QDate oggi = Sistema::oggi();
    const TabellaLavoro lavoro = TabellaLavoro::ldv();
    const ChiaveLdv nota = RegistrazioneLdv(conn).registra(oggi, lavoro, rigaNuova(RecNew, oggi)).chiave;
    // A note nobody prints leaves no row behind.
    if (!EmissioneStampaLDV)
        ArchivioLdv(lavoro.nome()).elimina(conn, nota);
    transazione.conferma();
    return nota;
}

void ModuloLDV::StampaLdvRegistrata(const ChiaveLdv &nota)
{
    const QString lavoro = TabellaLavoro::ldv().nome();
    stampa(lavoro, nota);
    togli(lavoro, nota);
}

void ModuloLDV::stampa(const QString &lavoro, const ChiaveLdv &nota)
{
    if (!m_stampa)
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                     QStringLiteral("La stampa delle lettere di vettura non è disponibile: la lettera di vettura "
                                    "numero %1 è registrata e resta fra quelle da stampare.")
                         .arg(nota.numero));
    m_stampa(lavoro, nota);
}

// Only the row of that note: other windows' notes keep waiting for their print.
// The note is stored: a removal that fails is done at the next call, and never
// fails this one.
void ModuloLDV::togli(const QString &lavoro, const ChiaveLdv &nota)
{
    attendi([&] {
        try {
            connessione().esegui([&](Connessione &c) { ArchivioLdv(lavoro).elimina(c, nota); });
        } catch (const ErroreDatabase &) {
            m_daTogliere.emplace_back(lavoro, nota);
        }
    });
}

void ModuloLDV::attendi(const std::function<void()> &opera)
{
    m_attesa ? m_attesa(opera) : opera();
}

} // namespace spedizioni
