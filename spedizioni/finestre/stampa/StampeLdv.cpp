/*
 * Sends the notes and parcel labels of the work table to print and empties the table once all that
 * was asked for has gone out. StampaPerModo drives the sequence; StampaLdv reads the settings row
 * and takes either the pre-printed route, which reports failure by exception, or the report route,
 * which reports it by returning false. Labels and report notes share stampaSuReport, which sets up
 * one print object per document.
 */
#include "StampeLdv.h"

#include "Errore.h"
#include "EventiReport.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "OggettoStampa.h"
#include "StampaPrefincato.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "db/Connessione.h"

#include <QDir>

namespace spedizioni {

StampeLdv::StampeLdv(ContestoLibreria contesto) : m_contesto(std::move(contesto))
{
}

QString StampeLdv::modelloEtichette() const
{
    // filePath only joins the names; it does not check that the template exists.
    return QDir(m_contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/etichettaTrasp.rep"));
}

bool StampeLdv::StampaPerModo(int modoStampa, bool stampaSegnacolli, const std::function<bool()> &stampaNota)
{
    // The note and its labels failing on the same missing printer say so once.
    const EventiReport::SerieDiStampe serie;
    auto nota = [&] { return stampaNota ? stampaNota() : StampaLdv(); };
    bool riuscita = true;
    switch (modoStampa) {
    case 0:
        riuscita = nota();
        // StampaEtichette stands first in the && so that labels are tried even when the note
        // failed. With a failed note and printed labels the result is false and the rows stay.
        if (stampaSegnacolli)
            riuscita = StampaEtichette() && riuscita;
        break;
    case 1:
        riuscita = nota();
        break;
    case 2:
        if (stampaSegnacolli)
            riuscita = StampaEtichette();
        break;
    default:
        break;
    }
    // riuscita starts as true, so mode 2 without labels, or a mode such as 7, prints nothing yet
    // empties the table and returns true. An exception from a print skips this step and leaves the
    // rows.
    if (riuscita)
        SvuotaTabellaPostazione();
    return riuscita;
}

bool StampeLdv::StampaLdv()
{
    ImpostazioniStampaLdv imp;
    {
        // The inner block closes over conn, which is destroyed before the print starts; the
        // pre-printed route opens its own connection.
        Connessione conn = m_contesto.connessioni().apri();
        imp = ImpostazioniStampaLdv::leggi(conn);
    }
    if (imp.prefincato) {
        const StampaPrefincato::Formato f = StampaPrefincato::Formato::da(imp);
        StampaLdvPrefincato(f.stampante, f.carattere, f.dimensioneCarattere, f.stileCarattere, f.anteprima,
                            f.altezzaModulo, f.larghezzaModulo, f.direzione);
        // Reaching this line means success, since failures on this route are thrown.
        return true;
    }
    return stampaSuReport(IModuliStampa::LDV,
                          RichiestaLdv{OggettoStampa::LeggiIntestazioneDitta(m_contesto.PercorsoFileIni)},
                          imp.anteprima, imp.stampante);
}

void StampeLdv::StampaLdvPrefincato(const QString &stampante, const QString &carattere, int dimensioneCarattere,
                                    int stileCarattere, bool anteprima, double altezzaModulo, double larghezzaModulo,
                                    int direzione)
{
    StampaPrefincato::stampa(m_contesto, TabellaLavoro::ldv(), ModelloPrefincato::Trasportatore::PerIdentificativo,
                             {stampante, carattere, dimensioneCarattere, stileCarattere, anteprima, altezzaModulo,
                              larghezzaModulo, direzione});
}

bool StampeLdv::StampaEtichette()
{
    ImpostazioniStampaLdv imp;
    {
        Connessione conn = m_contesto.connessioni().apri();
        imp = ImpostazioniStampaLdv::leggi(conn);
    }
    // The false turns preview off for labels, whatever imp.anteprima holds.
    return stampaSuReport(IModuliStampa::EtichettaTrasp, RichiestaSegnacolli{modelloEtichette()}, false,
                          imp.stampanteSegnacolli);
}

void StampeLdv::SvuotaTabellaPostazione()
{
    TabellaPostazioneLdv(m_contesto, TabellaLavoro::ldv(m_contesto.PercorsoFileIni)).svuota();
}

bool StampeLdv::stampaSuReport(int qualeStampa, const RichiestaStampa &richiesta, bool anteprima,
                               const QString &stampante)
{
    std::unique_ptr<IModuliStampa> m =
        OggettoStampa::ModuliStampa(1, m_contesto.PercorsoFileIni, QStringLiteral("Stampa LDV"));
    m->setConnessioneDatabase(m_contesto.PercorsoDatabase);
    m->setParametri(richiesta);
    m->setPercorsoIni(m_contesto.PercorsoFileIni);
    if (qualeStampa == IModuliStampa::LDV)
        m->setPercorsoLogo(m_contesto.PercorsoLogoIntestazione);
    m->setAnteprima(anteprima);
    if (!stampante.isEmpty())
        m->setStampante(stampante);
    m->setQualeStampa(qualeStampa);
    return m->Stampa();
}

} // namespace spedizioni
