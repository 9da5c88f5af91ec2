// The sheet: its header, its save (retried while the server is busy) and its print.

#include "fogli/frmBollCarichiInt.h"

#include "fogli/cSalvaInDatabase.h"
#include "fogli/frmDatiFoglioViaggio.h"

#include "OggettoStampa.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"
#include "fogli/SalvataggioFoglio.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/Messaggi.h"

#include <QDir>
#include <QTimer>
#include <QTreeWidget>

namespace spedizioni {

namespace {

constexpr int TentativiMassimi = 3;

} // namespace

void frmBollCarichiInt::cmdEsegui_Click()
{
    // A retry pending would save the header tables the dialog empties: it stops.
    timer->stop();
    if (m_stato == StatoCarichiInteri::MovimentoInserito) {
        // A client accepted: the movement on the screen is stored first, as by
        // "I&nserisci nel foglio viaggio".
        if (!ControlloCampiObbligatori())
            return;
        if (txtMittente->text().isEmpty()) {
            txtMittente_Validate();
            return;
        }
        SalvaMovimento();
        m_statoFoglio = StatoFoglio::DaStampare;
        ImpostaStatoSchermo();
    }
    frmDatiFoglioViaggio dati(m_contesto, this);
    Dialoghi::esegui(dati);
    if (!dati.OperazioneEseguita()) {
        // The sheet is not saved: the movements stay listed and stored.
        m_esciDopoSalvataggio = false;
        Messaggi::mostra(this, QStringLiteral("Stampa Foglio Viaggio interrotto."), TitoloApplicazione,
                         Messaggi::Icona::Critica);
        eliminaTabelleTestata();
        return;
    }
    // Each sheet gets its three attempts.
    m_tentativi = 0;
    SalvaFoglio();
}

void frmBollCarichiInt::eliminaTabelleTestata()
{
    const SalvataggioFoglio::Tabelle t = SalvataggioFoglio::Tabelle::diPostazione(m_contesto.PercorsoFileIni);
    Connessione conn = m_contesto.connessioni().apri();
    t.testata.elimina(conn);
    t.vettori.elimina(conn);
}

void frmBollCarichiInt::SalvaFoglio()
{
    cSalvaInDatabase objAggiornaDB(m_contesto, this);
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(&objAggiornaDB, &cSalvaInDatabase::EsecuzioneCompleta, this,
                    &frmBollCarichiInt::objAggiornaDB_EsecuzioneCompleta);
    confine.collega(&objAggiornaDB, &cSalvaInDatabase::Errore, this, &frmBollCarichiInt::objAggiornaDB_Errore);
    objAggiornaDB.Esegui();
}

void frmBollCarichiInt::objAggiornaDB_EsecuzioneCompleta(qint64 lngIdBorderau)
{
    m_tentativi = 0;
    // A failed print neither undoes nor repeats the save: it is reported, and the
    // sheet stays saved.
    ConfineErrori::di(this).esegui([this, lngIdBorderau] { StampaFoglioNuovo(lngIdBorderau); });
    try {
        m_movimenti.svuota();
    } catch (const std::exception &) {
        // Rows left behind are marked saved: the next opening discards them.
    }
    m_stato = StatoCarichiInteri::FoglioSalvato;
    m_statoFoglio = StatoFoglio::Salvato;
    ImpostaStatoSchermo();
    if (m_esciDopoSalvataggio)
        QTimer::singleShot(0, this, [this] { close(); });
}

void frmBollCarichiInt::objAggiornaDB_Errore(double, const QString &)
{
    Messaggi::mostra(this, QStringLiteral("Il salvataggio in database è momentaneamente impedito, attendere..."),
                     TitoloApplicazione, Messaggi::Icona::Informazione);
    // The next attempt comes a while after the message is closed.
    timer->start();
}

void frmBollCarichiInt::timer_Timer()
{
    ++m_tentativi;
    if (m_tentativi < TentativiMassimi) {
        SalvaFoglio();
        return;
    }
    m_tentativi = 0;
    m_esciDopoSalvataggio = false;
    Messaggi::mostra(this, QStringLiteral("Impossibile aggiornare il database per problemi di record duplicato"),
                     TitoloApplicazione, Messaggi::Icona::Critica);
}

void frmBollCarichiInt::StampaFoglioNuovo(qint64 idBorderau)
{
    const Recordset impostazioni = [this] {
        Connessione conn = m_contesto.connessioni().apri();
        return RigaImpostazioni::leggi(
            conn, {QStringLiteral("StampanteFoglioViaggio"), QStringLiteral("FlagLibero5"), QStringLiteral("FlagLibero4")});
    }();
    std::unique_ptr<IModuliStampa> m = OggettoStampa::ModuliStampa(2, m_contesto.PercorsoFileIni, Titolo);
    m->setConnessioneDatabase(m_contesto.PercorsoDatabase);
    m->setParametri(RichiestaFoglioViaggio{
        QDir(m_contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/FoglioViaggio.rep"))});
    m->setPercorsoIni(m_contesto.PercorsoFileIni);
    m->setAnteprima(impostazioni[QStringLiteral("FlagLibero5")].intero() != 0);
    m->setPercorsoLogo(m_contesto.PercorsoLogoIntestazione);
    m->setStampante(impostazioni[QStringLiteral("StampanteFoglioViaggio")].testo());
    m->setQualeStampa(IModuliStampa::FoglioViaggio);
    m->Stampa(QString::number(idBorderau), impostazioni[QStringLiteral("FlagLibero4")].intero() != 0);
}

} // namespace spedizioni
