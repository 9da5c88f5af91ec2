#include "ldv/ModuloLDV.h"

#include "ArchivioLdv.h"
#include "TabellaLavoro.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/Recordset.h"
#include "ldv/RegoleLdv.h"

namespace spedizioni {

namespace {

// Columns copied from the record as they are, in the order written.
const char *const ColonneDestinazione[] = {
    "LEDEST", "LEINDD", "LECAPD", "LELOCD", "LEPROD", "LEDFIS", "LECDVE", "LEREGI", "LELIN1", "LELIN2", "LENATU",
    "LERIFE", "LERIFD", "LEPORT", "LECOLL", "LEPESO", "LEVOLU", "LEPALL", "LECAAP", "LECADI", "LECNSS", "LECMPE",
    "LEPAIA", "LEDTCO", "LEDESO", "LEINDO", "LECAPO", "LELOCO", "LEPROC", "LEFISC", "LEIMSP",
};
const char *const ColonneImporti[] = {
    "LECDS1", "LEIMS1", "LEVAME", "LETOIM", "LETOIV", "LEALIQ", "LEIMPA",
};
const char *const ColonneGiacenza[] = {"LERFGI", "LEANGI"};

} // namespace

ModuloLDV::ModuloLDV(const ContestoLibreria &contesto) : m_contesto(contesto) {}

ChiaveLdv ModuloLDV::InserisciLdvDaRecord(const Recordset &RecNew)
{
    const QDate oggi = Sistema::oggi();

    // The new note: today's date and year, not yet invoiced; the rest copied.
    RigaLdv riga;
    riga.aggiungi(QStringLiteral("LEFILI"), RecNew.campo(QStringLiteral("LEFILI")));
    riga.aggiungi(QStringLiteral("LENRLV"), 0);
    riga.aggiungi(QStringLiteral("LEANLV"), oggi.year());
    riga.aggiungi(QStringLiteral("LECODI"), RecNew.campo(QStringLiteral("LECODI")));
    riga.aggiungi(QStringLiteral("LEDTLV"), oggi);
    for (const char *c : ColonneDestinazione)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    riga.aggiungi(QStringLiteral("LENOTE"), NoteLDV.isEmpty() ? RecNew.campo(QStringLiteral("LENOTE")) : Valore(NoteLDV));
    for (const char *c : ColonneImporti)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    riga.aggiungi(QStringLiteral("LENRFT"), 0);
    riga.aggiungi(QStringLiteral("LEDTFT"), Valore());
    for (const char *c : ColonneGiacenza)
        riga.aggiungi(QLatin1String(c), RecNew.campo(QLatin1String(c)));
    if (Riconsegna)
        riga.aggiungi(QStringLiteral("LERICO"), QStringLiteral("R"));

    Connessione conn(m_contesto.PercorsoDatabase);
    const TabellaLavoro lavoro = TabellaLavoro::ldv(m_contesto.PercorsoFileIni);
    lavoro.prepara(conn);  // DDL before the transaction
    const ChiaveLdv nota = RegistrazioneLdv(conn).registra(oggi, lavoro, riga).chiave;

    if (EmissioneStampaLDV) {
        if (!m_stampa)
            throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                         QStringLiteral("La stampa delle lettere di vettura non è disponibile: la lettera di vettura "
                                        "numero %1 è registrata e resta fra quelle da stampare.")
                             .arg(nota.numero));
        m_stampa(lavoro.nome(), nota);
    }
    // Only the row added here: other windows' notes keep waiting for their print.
    ArchivioLdv(lavoro.nome()).elimina(conn, nota);
    return nota;
}

} // namespace spedizioni
