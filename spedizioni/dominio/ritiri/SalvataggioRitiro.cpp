/*
 * Stores a new pickup by reshaping it into a note's row and passing that to the notes' own
 * registration. The connection object is created with this one and reused by each save.
 */
#include "ritiri/SalvataggioRitiro.h"

#include "Errore.h"
#include "TabellaLavoro.h"
#include "ValoriDigitati.h"
#include "ldv/ConnessioneLdv.h"
#include "ldv/SalvataggioLdv.h"

namespace spedizioni {

namespace {

// The file that keeps the pickup window's unknown outcome.
const QString Sospeso = QStringLiteral("RIT");

} // namespace

SalvataggioRitiro::SalvataggioRitiro(const ContestoLibreria &contesto)
    : m_conn(std::make_unique<ConnessioneLdv>(contesto, Sospeso, TabellaLavoro::ritiri(contesto.PercorsoFileIni)))
{
}

// Defined here, where ConnessioneLdv is a complete type: the header only declares it, and
// unique_ptr could not delete it there.
SalvataggioRitiro::~SalvataggioRitiro() = default;

RigaLdv SalvataggioRitiro::riga(const NuovaLdv &ritiro)
{
    // The boxes are emptied on a copy before the conversion, so text left in them never reaches
    // the row.
    NuovaLdv n = ritiro;
    n.utente.clear();
    n.contrassegno.clear();
    n.dataCons.clear();
    RigaLdv r = SalvataggioLdv::riga(n);
    r.imposta(QStringLiteral("LERITI"), 1);
    return r;
}

EsitoLdv SalvataggioRitiro::SalvaRitiro(const NuovaLdv &ritiro)
{
    if (!ritiro.dataLavoro.isValid())
        throw Errore(NumeroErrore::TipoNonCorrispondente, ValoriDigitati::OrigineAssegnaCampi,
                     QStringLiteral("La data di lavoro non è valida."));
    // Every typed value is converted before the database is touched.
    return SalvataggioLdv::registra(*m_conn, ritiro, riga(ritiro), std::nullopt);
}

int SalvataggioRitiro::ripetizioni() const
{
    return m_conn->ripetizioni();
}

} // namespace spedizioni
