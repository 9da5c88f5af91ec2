#pragma once

// A run window (the total run's unless told) opened as the main program opens
// it, through cFatturazione, on the invoice runs' company, with the invoice template in the
// application folder, scripted messages and the report library registered.

#include "aiuto_fatturazione.h"

#include "IniSettings.h"
#include "LibreriaFatturazione.h"
#include "RegistraTarvix000.h"
#include "RigaImpostazioni.h"
#include "cFatturazione.h"
#include "FinestreCorsa.h"

#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace fatturazione {

class FinestraFatturazioneDb : public FatturazioneDb
{
protected:
    void SetUp() override
    {
        FatturazioneDb::SetUp();
        stampe::RegistraTarvix000();
        QDir(contesto.cartellaApplicazione()).mkpath(QStringLiteral("Modelli"));
        for (const QString nome : {QStringLiteral("FattTrasp.rep"), QStringLiteral("FattCarichiInt.rep")}) {
            const QString modello = QDir(contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/") + nome);
            QFile::remove(modello);
            copiaDalleSorgenti(QStringLiteral("config/Modelli/") + nome, modello);
        }
        impostaStampa(QString(), QStringLiteral("1"));
        classe = std::make_unique<cFatturazione>();
        classe->setPercorsoDatabase(contesto.PercorsoDatabase);
        classe->setPercorsoFileIni(contesto.PercorsoFileIni);
        classe->setPercorsoLogoIntestazione(contesto.PercorsoLogoIntestazione);
    }
    void TearDown() override
    {
        libreriaFatturazione().chiudiTutte();
        ProvaUi::attendi();
        classe.reset();
    }

    // StampanteFatture and [fatturaDifferita] NumeroCopie.
    void impostaStampa(const QString &stampante, const QString &copie)
    {
        RigaImpostazioni::imposta(*conn, {{QStringLiteral("StampanteFatture"), stampante}});
        IniSettings::scrivi(contesto.PercorsoFileIni, QStringLiteral("fatturaDifferita"), QStringLiteral("NumeroCopie"),
                            copie);
    }

    // The window a test drives: the total run's unless it chooses another.
    struct Scelta {
        void (IFatturazione::*mostra)();
        QString nome;
    };
    static inline const Scelta Totale{&IFatturazione::MostraFrmFatturazioneInteri, QStringLiteral("frmPricipale")};
    Scelta scelta = Totale;

    FinestraCorsa *finestra() const
    {
        for (QWidget *w : libreriaFatturazione().finestreAperte())
            if (w->objectName() == scelta.nome)
                return qobject_cast<FinestraCorsa *>(w);
        return nullptr;
    }
    FinestraCorsa *apri()
    {
        (static_cast<IFatturazione &>(*classe).*scelta.mostra)();
        ProvaUi::apri(finestra());
        return finestra();
    }
    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra(), QString::fromLatin1(nome));
    }
    // The window closed and gone.
    bool chiusa() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !finestra();
    }
    QString barra() const { return c<QWidget>("barCliente")->property("Caption").toString(); }
    void attiva() const
    {
        if (QApplication::activeWindow() != finestra()) {
            QApplication::setActiveWindow(finestra());
            ProvaUi::apri(finestra());
        }
    }
    // Types the code and leaves the box, which runs its check.
    void codice(const QString &testo)
    {
        attiva();
        ProvaUi::fuoco(c("txtCodiceCli"));
        ProvaUi::attendi();
        ProvaUi::sostituisci(testo, c("txtCodiceCli"));
        ProvaUi::fuoco(c("dataPar"));
        ProvaUi::attendi();
    }
    void clicca(const char *nome)
    {
        attiva();
        ProvaUi::clicca(c(nome));
        ProvaUi::attendi();
    }
    // The client chosen, the mode set, then Avvia.
    void avvia(bool emissione, bool anteprima = false)
    {
        codice(QString::number(Cliente));
        clicca(emissione ? "optSimulazione1" : "optSimulazione0");
        if (anteprima)
            clicca("chkAnteprima");
        clicca("cmdAvvia");
    }
    qint64 righeLavoro() { return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabellaFat)).intero(); }

    MessaggiAttesi messaggi;
    std::unique_ptr<cFatturazione> classe;
};

} // namespace fatturazione
