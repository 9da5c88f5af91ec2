/*
 * Runs a note change through the library's public entry point instead of building the window
 * directly. The constructor seeds the database and hands its paths to a cSpedizioni, apri() asks
 * that object for a note, and the field helpers then act on whichever window the library holds. No
 * window pointer is stored, so a window must be open before a field is read or written.
 */
#pragma once

// The note-change window opened the way the libraries open it, on the
// note-change company, with scripted messages and dialogs.

#include "aiuto_variazione.h"
#include "cSpedizioni.h"
#include "variazione/frmRicVarBoll.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/AdvancedBar.h"
#include "ui/VerticalMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace spedizioni {

namespace aiuto_variazione {

struct Variazione {
    // Declared first, so it is built before and destroyed after everything below that uses it.
    Ditta ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    std::unique_ptr<cSpedizioni> spedizioni;
    std::unique_ptr<QSignalSpy> fine;

    // `prima` seeds the company before anything opens.
    explicit Variazione(const std::function<void(Ditta &)> &prima = {})
    {
        // Today is set before the seeding and the library object, ten days after DataNota.
        Sistema::impostaOggi(QDate(2026, 3, 20));
        // The default is an empty std::function, and calling one throws.
        if (prima)
            prima(ditta);
        spedizioni = std::make_unique<cSpedizioni>();
        fine = std::make_unique<QSignalSpy>(spedizioni.get(), &cSpedizioni::fine);
        spedizioni->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        spedizioni->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        spedizioni->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
        spedizioni->setNomeSessione(ditta.contesto.NomeSessione);
    }
    ~Variazione()
    {
        fine.reset();
        spedizioni.reset();
    }

    // The window on a note, as another library opens it.
    frmRicVarBoll *apri(const ChiaveLdv &k = Chiave01, const QString &data = QStringLiteral("10/03/2026"))
    {
        // Both branches have a note 145, so k.filiale picks between them: Chiave02 sends "145" and
        // "02". k.anno is not sent; a key of another year needs a matching data.
        spedizioni->VariazioneLDV(QStringLiteral("1"), QString::number(k.numero), data, k.filiale);
        return finestra();
    }
    frmRicVarBoll *finestra() const
    {
        frmRicVarBoll *f = libreriaSpedizioni().finestra<frmRicVarBoll>();
        // With no window open the result is null.
        if (f)
            ProvaUi::apri(f);
        return f;
    }

    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra(), QString::fromLatin1(nome));
    }
    QString testo(const char *nome) const { return c<QLineEdit>(nome)->text(); }
    QString barra(const char *nome) const { return c<AdvancedBar>(nome)->Caption(); }
    QString lista(const char *nome) const { return c<QComboBox>(nome)->currentText(); }
    // setText emits textChanged but not textEdited and moves no focus.
    void scrivi(const char *nome, const QString &t) const { c<QLineEdit>(nome)->setText(t); }

    // A side-menu item, groups and items from 1.
    void menu(int gruppo, int voce) const
    {
        ProvaUi::clicca(c<VerticalMenu>("VerticalMenu")->voce(gruppo, voce));
        ProvaUi::attendi();
    }
    void salva() const
    {
        ProvaUi::clicca(c<QPushButton>("cmdSalva"));
        ProvaUi::attendi();
    }
};

} // namespace aiuto_variazione

} // namespace spedizioni
