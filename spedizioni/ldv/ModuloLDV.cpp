/*
 * Turns a ready record into a new consignment note dated today, stores it, prints it on request
 * and then removes its work-table row. The key returned by the registration ties the steps
 * together: it tells the print and the deletion which row to take, and it is what the caller
 * receives. The connection is kept between calls and replaced when the context's database or
 * settings path changes.
 */
#include "ldv/ModuloLDV.h"

#include "ArchivioLdv.h"
#include "TabellaLavoro.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/Recordset.h"
#include "ldv/ConnessioneLdv.h"
#include "ldv/RegoleLdv.h"

namespace spedizioni {

namespace {

// Columns copied from the record as they are, in the order written.
const char *const ColonneDestinazione[] = {
    "LEDEST", "LEINDD", "LECAPD", "LELOCD", "LEPROD", "LEDFIS", "LECDVE", "LEREGI", "LELIN1", "LELIN2", "LENATU",
    "LERIFE", "LERIFD", "LEPORT", "LECOLL", "LEPESO", "LEVOLU", "LEPALL", "LECAAP", "LECADI", "LECNSS", "LECMPE",
    "LEPAIA", "LEDTCO", "LEDESO", "LEINDO", "LECAPO", "LELOCO", "LEPROC", "LEFISC", "LEIMSP",
};
// Kept apart from the first list because LENOTE, which may not come from the record, is written
// between the two.
const char *const ColonneImporti[] = {
    "LECDS1", "LEIMS1", "LEVAME", "LETOIM", "LETOIV", "LEALIQ", "LEIMPA",
};
const char *const ColonneGiacenza[] = {"LERFGI", "LEANGI"};

} // namespace

ModuloLDV::ModuloLDV(const ContestoLibreria &contesto) : m_contesto(contesto) {}

ModuloLDV::~ModuloLDV() = default;

// Opened at the first note, again when the library has moved to another
// company or settings file.
ConnessioneLdv &ModuloLDV::connessione()
{
    // Replacing the object destroys the old connection, so a reference obtained from an earlier
    // call must not be kept.
    if (!m_conn || m_conn->contesto().PercorsoDatabase != m_contesto.PercorsoDatabase ||
        m_conn->contesto().PercorsoFileIni != m_contesto.PercorsoFileIni)
        m_conn = std::make_unique<ConnessioneLdv>(m_contesto);
    return *m_conn;
}

ChiaveLdv ModuloLDV::InserisciLdvDaRecord(const Recordset &RecNew)
{
    // Read once, so that the year, the note's date and the date passed to the registration agree
    // even if midnight passes during the call.
    const QDate oggi = Sistema::oggi();

    // The new note: today's date and year, not yet invoiced; the rest copied.
    RigaLdv riga;
    riga.aggiungi(QStringLiteral("LEFILI"), RecNew.campo(QStringLiteral("LEFILI")));
    // Zero only holds the column's place; the number assigned comes back in the key from the
    // registration.
    riga.aggiungi(QStringLiteral("LENRLV"), 0);
    riga.aggiungi(QStringLiteral("LEANLV"), oggi.year());
    riga.aggiungi(QStringLiteral("LECODI"), RecNew.campo(QStringLiteral("LECODI")));
    riga.aggiungi(QStringLiteral("LEDTLV"), oggi);
    riga.aggiungi(QStringLiteral("LESIGL"), QString());
    riga.aggiungi(QStringLiteral("LESEGD"), 0);
    riga.aggiungi(QStringLiteral("LESEGA"), 0);
    for (const char *c : ColonneDestinazione)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    riga.aggiungi(QStringLiteral("LENOTE"), NoteLDV.isEmpty() ? RecNew.campo(QStringLiteral("LENOTE")) : Valore(NoteLDV));
    for (const char *c : ColonneImporti)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    riga.aggiungi(QStringLiteral("LENRFT"), 0);
    // A null date goes with the zero invoice number, whatever invoice the source record carries.
    riga.aggiungi(QStringLiteral("LEDTFT"), Valore());
    for (const char *c : ColonneGiacenza)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    // Set from the flag alone: a mark already in the source record is not carried over.
    riga.aggiungi(QStringLiteral("LERICO"), Riconsegna ? QStringLiteral("R") : QString());

    ConnessioneLdv &conn = connessione();
    const ChiaveLdv nota = conn.registra(oggi, [&](Connessione &) { return ConnessioneLdv::Nota{riga, {}}; }).chiave;
    const QString lavoro = TabellaLavoro::ldv().nome();

    // Printing follows the registration because it needs the key. An error here, from a missing
    // print function or from the print itself, skips the deletion below, so the row stays in the
    // work table. Calling the method again builds another note from the record and does not resume
    // the failed print. When no print is asked for, the row is deleted straight away.
    if (EmissioneStampaLDV) {
        if (!m_stampa)
            throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                         QStringLiteral("La stampa delle lettere di vettura non è disponibile: la lettera di vettura "
                                        "numero %1 è registrata e resta fra quelle da stampare.")
                             .arg(nota.numero));
        m_stampa(lavoro, nota);
    }
    // Only the row added here: other windows' notes keep waiting for their print.
    conn.esegui([&](Connessione &c) { ArchivioLdv(lavoro).elimina(c, nota); });
    return nota;
}

} // namespace spedizioni
