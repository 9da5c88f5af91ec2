#pragma once

// The full-loads windows opened as the main program opens them, through
// cVandrel, on the full-loads company, with scripted messages and dialogs and
// the print service's jobs captured (the report library registered).

#include "aiuto_carichi.h"

#include "LibreriaCarichi.h"
#include "RegistraTarvix000.h"
#include "cVandrel.h"
#include "frmElencoVettori.h"
#include "frmRicFoglioNrData.h"
#include "frmVisFoglio.h"
#include "ui/frmLdv.h"

#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QDir>
#include <optional>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>

namespace aiuto_carichi {

struct FinestreCarichi : DittaCarichi {
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    // The print service's jobs, captured unless a test sends them to a queue.
    std::optional<CatturaStampe> stampe{std::in_place};
    std::unique_ptr<carichi::cVandrel> classe;
    std::unique_ptr<QSignalSpy> fine;

    void SetUp() override
    {
        DittaCarichi::SetUp();
        // The reprint's template, in the data folder's Modelli as delivered.
        QDir(ditta.cartella.path()).mkdir(QStringLiteral("Modelli"));
        copiaDalleSorgenti(QStringLiteral("config/Modelli/FoglioViaggio.rep"),
                           ditta.percorso(QStringLiteral("Modelli/FoglioViaggio.rep")));
        stampe::RegistraTarvix000();
        classe = std::make_unique<carichi::cVandrel>();
        fine = std::make_unique<QSignalSpy>(classe.get(), &carichi::cVandrel::fine);
        classe->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        classe->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
    }
    void TearDown() override
    {
        fine.reset();
        classe.reset();
    }

    static carichi::frmRicFoglioNrData *ricerca()
    {
        return carichi::libreriaCarichi().finestra<carichi::frmRicFoglioNrData>();
    }
    static carichi::frmVisFoglio *editor() { return carichi::libreriaCarichi().finestra<carichi::frmVisFoglio>(); }
    static carichi::ModificaFoglio *modifica() { return carichi::libreriaCarichi().modifica.get(); }

    template<class T = QWidget> static T *c(QWidget *finestra, const char *nome)
    {
        return ProvaUi::controllo<T>(finestra, QString::fromLatin1(nome));
    }
    static void clicca(QWidget *finestra, const char *nome) { ProvaUi::clicca(c<QPushButton>(finestra, nome)); }
    static void scrivi(QWidget *finestra, const char *nome, const QString &testo)
    {
        QWidget *w = c<QWidget>(finestra, nome);
        ProvaUi::fuoco(w);
        ProvaUi::sostituisci(testo, w);
    }

    // The search by number and date, filtered on branch "01" and sheet 12
    // (the number typed as `numero`), its first row chosen and opened.
    carichi::frmVisFoglio *apriEditore(const QString &numero = QStringLiteral("12"))
    {
        classe->RicercaXNrDataFViaggio();
        carichi::frmRicFoglioNrData *r = ricerca();
        ProvaUi::apri(r);
        scrivi(r, "txtFiliale", QStringLiteral("01"));
        scrivi(r, "txtNrFoglio", numero);
        clicca(r, "cmdFiltra");
        ProvaUi::cliccaRiga(c<QTableView>(r, "Griglia"), 0, 1);
        clicca(r, "cmdOK");
        carichi::frmVisFoglio *e = editor();
        if (e)
            ProvaUi::apri(e);
        return e;
    }

    // The picker the editor shows.
    static carichi::frmElencoVettori *picker()
    {
        return editor() ? editor()->findChild<carichi::frmElencoVettori *>() : nullptr;
    }
    // Answers the picker with a carrier and a line.
    static void scegliVettore(const QString &codice, const QString &linea)
    {
        carichi::frmElencoVettori *p = picker();
        ASSERT_NE(p, nullptr);
        ProvaUi::apri(p);
        scrivi(p, "txtCodVett", codice);
        scrivi(p, "txtLineaCli", linea);
        clicca(p, "cmdOk");
    }
    static void aggiungiVettore(const QString &codice, const QString &linea)
    {
        clicca(editor(), "cmdAggiungiVett");
        scegliVettore(codice, linea);
    }
    static void modificaVettore(int riga, const QString &codice, const QString &linea)
    {
        ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "listaVettori"), riga, 1);
        clicca(editor(), "cmdModificaVett");
        scegliVettore(codice, linea);
    }
    void eliminaMovimento(int riga)
    {
        ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "ListView"), riga, 0);
        messaggi.attendi(QStringLiteral("eliminare la spedizione selezionata?"), Messaggi::Risposta::Si);
        clicca(editor(), "cmdEliminaSped");
    }
    // The movement window the editor shows.
    static frmLdv *movimento()
    {
        if (editor())
            for (frmLdv *m : editor()->findChildren<frmLdv *>())
                if (m->isVisible())
                    return m;
        return nullptr;
    }
    static QLineEdit *dato(int indice)
    {
        return c<QLineEdit>(movimento(), QStringLiteral("txtDati_%1").arg(indice).toLatin1().constData());
    }
    // Opens the movement of list row `riga` in the movement window.
    static frmLdv *apriMovimento(int riga)
    {
        ProvaUi::apri(editor());
        ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "ListView"), riga, 0);
        clicca(editor(), "cmdVisualizzaSped");
        frmLdv *m = movimento();
        if (m)
            ProvaUi::apri(m);
        return m;
    }
    // Puts `testo` into a field of the movement window, the focus entering and leaving it.
    static void cambiaDato(int indice, const QString &testo)
    {
        QLineEdit *campo = dato(indice);
        ProvaUi::fuoco(campo);
        campo->setText(testo);
        ProvaUi::fuoco(dato(indice == 0 ? 1 : 0));
    }
    // Row 1's movement (502): weight "1250,5", terms "2 - ASSEGNATO", address emptied.
    static void modificaMovimento()
    {
        ASSERT_NE(apriMovimento(1), nullptr);
        cambiaDato(10, QStringLiteral("1250,5"));
        cambiaDato(9, QStringLiteral("2 - ASSEGNATO"));
        cambiaDato(1, QString());
        clicca(movimento(), "cmdEsci");
        ProvaUi::attendi();
    }

    // The texts of one column of a list, row by row.
    static QStringList colonna(const char *lista, int colonna)
    {
        QStringList testi;
        auto *l = c<QTreeWidget>(editor(), lista);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            testi << l->topLevelItem(i)->text(colonna);
        return testi;
    }
};

} // namespace aiuto_carichi
