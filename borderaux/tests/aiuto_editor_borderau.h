/*
 * Drives the bordereau editor in tests as a user would, by typing, leaving boxes and clicking, and
 * reads back what it shows. Building the fixture fills the test company and prepares the class but
 * opens no window; apri() does that, and the helpers that reach into the window need it first.
 * Focus changes and clicks are followed by a wait, so that a test reads the state after the editor
 * has reacted.
 */
#pragma once

// The bordereau editor opened as the main program opens it, through cBordero,
// on the test company with scripted messages and dialogs.

#include "aiuto_borderaux.h"

#include "ElencoBorderau.h"
#include "cBordero.h"
#include "frmBorderaux.h"

#include "CatturaStampe.h"
#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace aiuto_borderaux {

// Member order matters: conn refers into ditta, so ditta comes first, and members are destroyed in
// reverse, which keeps the company and the scripted answers alive longer than the class.
struct Editor {
    DittaDiProva ditta;
    Connessione &conn;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    // The prints, caught; a test that prints to a queue drops it.
    std::unique_ptr<CatturaStampe> stampe = std::make_unique<CatturaStampe>();
    std::unique_ptr<borderaux::cBordero> classe;
    std::unique_ptr<QSignalSpy> fine;

    // Workstation "uff2pc7", today 11/06/2025; client 7 "MAGAZZINI ROSSI",
    // carrier 31 "TRASPORTI BIANCHI".
    Editor() : ditta(opzioni(QDate(2025, 6, 11), QStringLiteral("uff2pc7"))), conn(*ditta.conn)
    {
        aiuto_borderaux::cliente(conn, 7, QStringLiteral("MAGAZZINI ROSSI"));
        vettore(conn, 31, QStringLiteral("TRASPORTI BIANCHI"));
        classe = std::make_unique<borderaux::cBordero>();
        fine = std::make_unique<QSignalSpy>(classe.get(), &borderaux::cBordero::fine);
        classe->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        classe->setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
        classe->setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
    }
    ~Editor()
    {
        // The window is closed while the class still exists, and the spy goes before the object it
        // watches. No window is open if the test never called apri().
        if (auto *f = finestra())
            f->Chiudi();
        fine.reset();
        classe.reset();
    }

    borderaux::frmBorderaux *finestra() const
    {
        return borderaux::libreriaBordero().finestra<borderaux::frmBorderaux>();
    }
    borderaux::frmBorderaux *apri()
    {
        classe->MostraBordero();
        ProvaUi::apri(finestra());
        // A short retry interval, so that tests of repeated attempts do not wait long; it can be
        // set only once the window exists.
        finestra()->impostaIntervalloTentativi(20);
        return finestra();
    }
    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(finestra(), QString::fromLatin1(nome));
    }
    // Read through the Caption property, so the bar's own type is not needed here.
    QString barra(const char *nome) const { return c<QWidget>(nome)->property("Caption").toString(); }
    QString pannello(int n) const
    {
        return c<QLabel>(QStringLiteral("Pannello%1").arg(n).toLatin1().constData())->text();
    }
    QTreeWidget *lista() const { return c<QTreeWidget>("ListView"); }
    QStringList numeri() const
    {
        QStringList n;
        for (int i = 0; i < lista()->topLevelItemCount(); ++i)
            n << lista()->topLevelItem(i)->text(0);
        return n;
    }
    qint64 righeLavoro() const
    {
        // The table name is the workstation uff2pc7 in capitals plus BRD; changing the workstation
        // in the constructor means changing it here.
        return conta(const_cast<Connessione &>(conn), QStringLiteral("SELECT COUNT(*) FROM UFF2PC7BRD"));
    }

    void attiva() const
    {
        // Input needs the editor to be the active window; another one may have taken that place,
        // so it is brought back only then.
        if (QApplication::activeWindow() != finestra()) {
            QApplication::setActiveWindow(finestra());
            ProvaUi::apri(finestra());
        }
    }
    // Types into a box after giving it the focus.
    void scrivi(const char *nome, const QString &testo)
    {
        // Activation comes before the focus, and the focus before the text, which replaces what
        // the box held.
        attiva();
        QLineEdit *w = c<QLineEdit>(nome);
        ProvaUi::fuoco(w);
        ProvaUi::sostituisci(testo, w);
    }
    // The client typed and the box left.
    void cliente(const QString &codice)
    {
        // Typing alone is not enough: moving the focus to txtRiferimento makes the code box lose
        // it, as when a user leaves the field.
        scrivi("txtCodice", codice);
        ProvaUi::fuoco(c<QLineEdit>("txtRiferimento"));
        ProvaUi::attendi();
    }
    void clicca(const char *nome)
    {
        attiva();
        ProvaUi::clicca(c<QPushButton>(nome));
        ProvaUi::attendi();
    }
    std::pair<borderaux::Modo, int> stato() const { return {finestra()->modo(), finestra()->sottostato()}; }
};

} // namespace aiuto_borderaux
