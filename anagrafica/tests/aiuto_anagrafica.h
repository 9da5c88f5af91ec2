/*
 * Test fixture that creates the master-data object through the class registry on a test company
 * and drives its windows as a user would. A test opens a window with apriFinestra(), works its
 * controls by name through c() and cerca(), and checks the outcome with voci(), conta() or the
 * counter fini.
 */
#pragma once

#include "AiutiProve.h"
#include "DittaDiProva.h"
#include "IAnagrafica.h"
#include "LibreriaAnagrafica.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "RegistraAnagrafica.h"
#include "RegistroClassi.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The library's class made as the menu makes it, on a company without demo
// data, with the helpers that drive a party window offscreen.
inline DittaDiProva::Opzioni senzaDatiDemo()
{
    DittaDiProva::Opzioni o;
    o.datiDemo = false;
    return o;
}

// conn refers into ditta, so ditta must stay declared before it.
struct ProvaAnagrafica : ::testing::Test {
    DittaDiProva ditta{senzaDatiDemo()};
    Connessione &conn = *ditta.conn;
    MessaggiAttesi messaggi;
    std::unique_ptr<IAnagrafica> anagrafica;
    int fini = 0;

    ProvaAnagrafica()
    {
        // Registration has to come first: crea() finds the class by its registered name.
        anagrafica::RegistraAnagrafica();
        anagrafica = RegistroClassi::crea<IAnagrafica>(QStringLiteral("Anagrafica.cAnagrafica"));
        anagrafica->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        anagrafica->setPercorsoIniFile(ditta.contesto.PercorsoFileIni);
        anagrafica->suFine([this] { ++fini; });
    }
    // Releases the object before any member is destroyed, while the company and its connection
    // still exist.
    ~ProvaAnagrafica() override { anagrafica.reset(); }

    qint64 conta(const QString &sql, const Parametri &p = {}) { return conn.scalare(sql, p).intero(); }

    // The library's window F, opened by `membro` and shown.
    template<class F> F *apriFinestra(void (IAnagrafica::*membro)())
    {
        (anagrafica.get()->*membro)();
        F *f = anagrafica::libreriaAnagrafica().finestra<F>();
        // The opening method returns nothing, so the window is looked up by type; the exception
        // makes the test fail here instead of on a null pointer later.
        if (!f)
            throw std::runtime_error("finestra non aperta");
        ProvaUi::apri(f);
        return f;
    }
    template<class T = QLineEdit> T *c(QWidget *f, const char *nome)
    {
        return ProvaUi::controllo<T>(f, QString::fromLatin1(nome));
    }
    void cerca(QWidget *f, const char *opzione, const QString &testo, bool speciale = false)
    {
        // The search options are set before the text is typed and the button pressed, so the
        // search runs with them.
        ProvaUi::clicca(c<QRadioButton>(f, opzione));
        ProvaUi::clicca(c<QRadioButton>(f, speciale ? "optInterna" : "optIniziale"));
        ProvaUi::fuoco(c(f, "txtCerca"));
        ProvaUi::sostituisci(testo);
        ProvaUi::clicca(c<QPushButton>(f, "cmdRicerca"));
    }
    QStringList voci(QWidget *f)
    {
        QStringList r;
        auto *l = c<QListWidget>(f, "lstCerca");
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
};
