#pragma once

// A held-goods window opened as the callers open it, through cGiacenza, on the
// test company with scripted messages and dialogs and a report object that
// records its prints.

#include "aiuto_giacenza.h"
#include "ModuliStampaFinti.h"

#include "cGiacenza.h"
#include "frmGestGia.h"
#include "frmGiacenza.h"
#include "frmRiconsegna.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <type_traits>

namespace aiuto_giacenza {

template<class F> struct FinestraDiProva {
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<giacenza::cGiacenza> classe;
    std::unique_ptr<QSignalSpy> fine;

    // Today is `oggi`; client 100 "MAGAZZINI ROSSI" and branch 02 exist; the
    // delivered settings name Tarvix000, which prints through the recorder.
    explicit FinestraDiProva(const QDate &oggi = QDate(2025, 1, 15)) : ditta(conOggi(oggi))
    {
        cliente(*ditta.conn, 100, QStringLiteral("MAGAZZINI ROSSI"));
        filiale(*ditta.conn, QStringLiteral("02"), QStringLiteral("SEDE DI CATANIA"));
        registraModuliStampaFinti(QStringLiteral("Tarvix000.cModuliStampa"));
        stampeRegistrate().clear();
        classe = std::make_unique<giacenza::cGiacenza>();
        fine = std::make_unique<QSignalSpy>(classe.get(), &giacenza::cGiacenza::fine);
        classe->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        classe->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
    }
    ~FinestraDiProva()
    {
        fine.reset();
        classe.reset();
    }

    F *finestra() const { return giacenza::libreriaGiacenza().finestra<F>(); }
    F *apri()
    {
        if constexpr (std::is_same_v<F, giacenza::frmGestGia>)
            classe->ConsultaGiacenza();
        else if constexpr (std::is_same_v<F, giacenza::frmRiconsegna>)
            classe->MostraRiconsegna();
        else
            classe->NuovaGiacenza();
        ProvaUi::apri(finestra());
        return finestra();
    }
    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra(), QString::fromLatin1(nome));
    }
    QLineEdit *e(const char *nome) const { return c<QLineEdit>(nome); }
    QString barra(const char *nome) const { return c<QWidget>(nome)->property("Caption").toString(); }

    void attiva() const
    {
        if (QApplication::activeWindow() != finestra()) {
            QApplication::setActiveWindow(finestra());
            ProvaUi::apri(finestra());
        }
    }
    // Types into a box after giving it the focus.
    void scrivi(const char *nome, const QString &testo)
    {
        attiva();
        QWidget *w = c<QWidget>(nome);
        ProvaUi::fuoco(w);
        ProvaUi::attendi();
        ProvaUi::sostituisci(testo, w);
    }
    // Leaves the focused box for another, which runs its check.
    void esci(const char *verso)
    {
        attiva();
        ProvaUi::fuoco(c<QWidget>(verso));
        ProvaUi::attendi();
    }
    void clicca(const char *nome)
    {
        attiva();
        ProvaUi::clicca(c<QWidget>(nome));
        ProvaUi::attendi();
    }
};

using FinestraGiacenza = FinestraDiProva<giacenza::frmGiacenza>;
using FinestraGestione = FinestraDiProva<giacenza::frmGestGia>;
using FinestraRiconsegna = FinestraDiProva<giacenza::frmRiconsegna>;

} // namespace aiuto_giacenza
