#pragma once

// The entry window opened the way the main program opens it, on a seeded
// company, with scripted messages and dialogs.

#include "aiuto_boll.h"
#include "bollettazione/frmBollCarichi.h"
#include "cSpedizioni.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/Pellinor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace spedizioni {

namespace aiuto_boll {

// The company, the scripted services and the library's class, and the window
// driven by object name; the derived fixture seeds the company and opens the
// window with apri. Today is 10/03/2026.
template<class Finestra> struct ProvaFinestra {
    Ditta ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<cSpedizioni> spedizioni;
    std::unique_ptr<QSignalSpy> fine;
    Finestra *finestra = nullptr;

    ProvaFinestra(const QString &postazione, const StringaConnessione &server) : ditta(postazione, server)
    {
        Sistema::impostaOggi(QDate(2026, 3, 10));
    }
    ~ProvaFinestra()
    {
        fine.reset();
        spedizioni.reset();
    }

    // The library's class on the company; `mostra` opens the window.
    void apri(void (cSpedizioni::*mostra)())
    {
        spedizioni = std::make_unique<cSpedizioni>();
        fine = std::make_unique<QSignalSpy>(spedizioni.get(), &cSpedizioni::fine);
        spedizioni->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        spedizioni->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        spedizioni->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
        spedizioni->setNomeSessione(ditta.contesto.NomeSessione);
        (spedizioni.get()->*mostra)();
        finestra = libreriaSpedizioni().finestra<Finestra>();
        if (finestra)
            ProvaUi::apri(finestra);
    }

    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra, QString::fromLatin1(nome));
    }
    QLineEdit *e(const char *nome) const { return c<QLineEdit>(nome); }
    QString testo(const char *nome) const { return e(nome)->text(); }
    QString barra(const char *nome) const { return c<QWidget>(nome)->property("Caption").toString(); }

    // Offscreen, closing a modal dialog activates nothing: the window is made
    // active again before the focus is moved.
    void attiva() const
    {
        if (QApplication::activeWindow() != finestra) {
            // A hidden dialog can stay the active window offscreen.
            QApplication::setActiveWindow(finestra);
            ProvaUi::apri(finestra);
        }
    }

    // Types into a box after giving it the focus (the box left before is checked).
    void scrivi(const char *nome, const QString &testo)
    {
        attiva();
        QWidget *w = c<QWidget>(nome);
        ProvaUi::fuoco(w);
        ProvaUi::attendi();
        if (testo.isEmpty()) {
            // Emptied as a clerk would: everything selected, then Delete.
            if (auto *casella = qobject_cast<QLineEdit *>(w))
                casella->selectAll();
            ProvaUi::premi(Qt::Key_Delete, Qt::NoModifier, w);
        } else {
            ProvaUi::sostituisci(testo, w);
        }
    }
    // Leaves the focused box for another one, which runs its check.
    void esci(const char *verso = "txtCodiceCli")
    {
        attiva();
        ProvaUi::fuoco(c<QWidget>(verso));
        ProvaUi::attendi();
    }

    // F12 in the box; the lookup dialog shows the codes of its rows to `verifica`,
    // then picks row `riga` (-1: leaves with Annulla), or the row of `codice`.
    void cercaConF12(const char *campo, int riga,
                     const std::function<void(Pellinor &, QStringList)> &verifica = {},
                     const QString &codice = {})
    {
        dialoghi.gestisci(QStringLiteral("Pellinor"), [riga, verifica, codice](QDialog &d) mutable {
            auto &p = static_cast<Pellinor &>(d);
            auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
            QStringList codici;
            for (int r = 0; r < griglia->model()->rowCount(); ++r)
                codici << griglia->model()->index(r, 0).data().toString();
            if (verifica)
                verifica(p, codici);
            if (!codice.isEmpty())
                riga = int(codici.indexOf(codice));
            if (riga < 0) {
                ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla")));
                return;
            }
            griglia->setCurrentIndex(griglia->model()->index(riga, 0));
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
        });
        attiva();
        ProvaUi::fuoco(c<QWidget>(campo));
        ProvaUi::premi(Qt::Key_F12);
        ProvaUi::attendi();
    }

    void cercaConF12(const char *campo, const QString &codice) { cercaConF12(campo, 0, {}, codice); }

    // The search dialog frmRicerca answered by a code search.
    void rispondiRicercaPerCodice(const QString &codice)
    {
        dialoghi.gestisci(QStringLiteral("frmRicerca"), [codice](QDialog &d) {
            ProvaUi::clicca(ProvaUi::controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
            ProvaUi::fuoco(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCerca")));
            ProvaUi::sostituisci(codice);
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
        });
    }

    void confermaCliente(const QString &codice = QStringLiteral("1"))
    {
        scrivi("txtCodiceCli", codice);
        ProvaUi::tab();
        ProvaUi::attendi();
    }
};

struct Bollettazione : ProvaFinestra<frmBollCarichi> {
    // Client 1 prints as asked (3: nothing); Rome is line RM with a tariff of
    // client 1. `prima` runs before the window opens. The company is made on `server`.
    explicit Bollettazione(int modoStampa = 3, const std::function<void(Bollettazione &)> &prima = {},
                           const StringaConnessione &server = serverDiProva())
        : ProvaFinestra(QStringLiteral("PROVABOLL"), server)
    {
        ditta.conn->esegui(QStringLiteral("UPDATE clien SET CLSTAM = ? WHERE Codice = 1"), {modoStampa});
        ditta.lineaConTariffa(QStringLiteral("RM"), 1);
        ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = 56, UltimoNumSegnacollo = 100"));
        if (prima)
            prima(*this);
        apri(&cSpedizioni::MostraFrmBollettazione);
    }

    // A note to Rome typed field by field, leaving each box through its check.
    void compilaNota()
    {
        scrivi("txtDestinatario", QStringLiteral("Supermercati Esposito"));
        scrivi("txtIndDestinatario", QStringLiteral("via Tiburtina 500"));
        scrivi("txtLocalitaDest", QStringLiteral("roma"));
        scrivi("txtRifMitt", QStringLiteral("DDT 45"));
        scrivi("txtDataRifMitt", QStringLiteral("09032026"));
        scrivi("txtColli", QStringLiteral("10"));
        scrivi("txtPesoKg", QStringLiteral("250,5"));
        scrivi("txtPallett", QStringLiteral("2"));
        scrivi("txtMittente", QStringLiteral("Bianchi Logistica"));
        scrivi("txtCosto", QStringLiteral("150,5"));
        esci("txtNote");
    }

    qint64 note() const { return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(); }
    Valore colonnaNota(const QString &colonna, int numero = 57) const
    {
        return ditta.conn->scalare(
            QStringLiteral("SELECT %1 FROM letve00f WHERE LEFILI = '01' AND LENRLV = ? AND LEANLV = 2026").arg(colonna),
            {numero});
    }
    qint64 righeLavoro() const
    {
        return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PROVABOLLLDV")).intero();
    }
};

} // namespace aiuto_boll

} // namespace spedizioni
