/*
 * Prints an invoice in two steps: prepara stores the settings and resolves the printer, then
 * stampa builds a request from them and passes it to a report component. The order matters,
 * because stampa reads m_impostazioni as prepara left it. It changes nothing in the object, so a
 * failed print can be repeated.
 */
#include "StampaFattura.h"

#include "Errore.h"
#include "OggettoStampa.h"
#include "QueryFattura.h"
#include "RegistroClassi.h"
#include "ServizioStampa.h"
#include "importo/TabellaFattura.h"

#include <QDir>

namespace fatturazione {

namespace {

const QString Identificativo = QStringLiteral("Tarvix000.cModuliStampa");

} // namespace

StampaFattura::StampaFattura(ContestoLibreria contesto, QString modello)
    : m_contesto(std::move(contesto)), m_modello(std::move(modello))
{
}

QString StampaFattura::modello() const
{
    return QDir(m_contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/") + m_modello);
}

void StampaFattura::prepara(Connessione &conn)
{
    m_impostazioni = ImpostazioniFattura::leggi(conn, m_contesto.PercorsoFileIni);
    ServizioStampa::risolvi(m_impostazioni.stampante);
}

bool StampaFattura::stampa(qint64 cliente, bool simulata, bool anteprima, const QDate &oggi) const
{
    std::unique_ptr<IModuliStampa> moduli = RegistroClassi::crea<IModuliStampa>(Identificativo);
    // A component that can't be created throws, while a print that fails returns false; a caller's
    // retry loop covers just the second case.
    if (!moduli)
        throw Errore(NumeroErrore::ComponenteNonDisponibile, QStringLiteral("Fatturazione"),
                     QStringLiteral("Il componente di stampa \"%1\" non è disponibile.").arg(Identificativo));
    ::RichiestaFattura r;  // the print request of code 7, not the run's
    r.intestazioneAltro = m_impostazioni.intestazioneAltro;
    r.descrizioneAltro = m_impostazioni.descrizioneAltro;
    r.modello = modello();
    r.queryDataset = QueryFattura(TabellaFattura::Tabella().nome(), cliente);
    // With copies set to 3, an issued invoice prints 3 when sent straight to the printer and 1 in
    // preview.
    r.numeroCopie = QString::number(simulata || anteprima ? 1 : m_impostazioni.copie);
    // A count made on 4 March 2024 is marked "XX - 04/03/2024"; an issued invoice gets a null
    // string.
    r.marcaProva = simulata ? QStringLiteral("XX - ") + oggi.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    r.ditta = OggettoStampa::LeggiIntestazioneDitta(m_contesto.PercorsoFileIni);
    moduli->setConnessioneDatabase(m_contesto.PercorsoDatabase);
    moduli->setPercorsoIni(m_contesto.PercorsoFileIni);
    moduli->setAnteprima(anteprima);
    moduli->setPercorsoLogo(m_contesto.PercorsoLogoIntestazione);
    moduli->setStampante(m_impostazioni.stampante);
    moduli->setParametri(r);
    moduli->setQualeStampa(IModuliStampa::fattura);
    return moduli->Stampa(QString(), true);
}

} // namespace fatturazione
