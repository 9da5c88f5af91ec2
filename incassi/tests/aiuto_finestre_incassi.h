#pragma once

// The collections' windows opened as the callers open them, through cIncassi,
// on the test company with scripted messages and dialogs.

#include "aiuto_incassi.h"

#include "LibreriaIncassi.h"
#include "cIncassi.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace aiuto_incassi {

struct FinestreIncassi {
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<incassi::cIncassi> classe;
    std::unique_ptr<QSignalSpy> fine;

    // Today is `oggi`; client 100 "ROSSI SPA" and branch 01 "SEDE" exist.
    explicit FinestreIncassi(const QDate &oggi = QDate(2025, 3, 20)) : ditta(conOggi(oggi))
    {
        cliente(*ditta.conn, 100, QStringLiteral("ROSSI SPA"));
        ditta.conn->esegui(QStringLiteral("REPLACE INTO filiali (Codice, Descrizione) VALUES ('01', 'SEDE')"));
        classe = std::make_unique<incassi::cIncassi>();
        fine = std::make_unique<QSignalSpy>(classe.get(), &incassi::cIncassi::fine);
        classe->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        classe->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
    }
    ~FinestreIncassi()
    {
        fine.reset();
        classe.reset();
    }

    template<class F> F *finestra() const { return incassi::libreriaIncassi().finestra<F>(); }
    template<class F, class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra<F>(), QString::fromLatin1(nome));
    }

    template<class F> void attiva() const
    {
        if (QApplication::activeWindow() != finestra<F>()) {
            QApplication::setActiveWindow(finestra<F>());
            ProvaUi::apri(finestra<F>());
        }
    }
    // Types into a box after giving it the focus.
    template<class F> void scrivi(const char *nome, const QString &testo)
    {
        attiva<F>();
        QWidget *w = c<F>(nome);
        ProvaUi::fuoco(w);
        ProvaUi::attendi();
        ProvaUi::sostituisci(testo, w);
    }
    // Gives the focus to another control, which runs the check of the one left.
    template<class F> void esci(const char *verso)
    {
        attiva<F>();
        ProvaUi::fuoco(c<F>(verso));
        ProvaUi::attendi();
    }
    template<class F> void clicca(const char *nome)
    {
        attiva<F>();
        ProvaUi::clicca(c<F>(nome));
        ProvaUi::attendi();
    }
    template<class F> void scegli(const char *lista, const QString &voce)
    {
        auto *combo = c<F, QComboBox>(lista);
        const int i = combo->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        ProvaUi::attendi();
    }
};

} // namespace aiuto_incassi
