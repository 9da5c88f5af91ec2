#pragma once

#include "ui/Dialoghi.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class QDialog;

// Scripted dialog service for a test, installed for the object's lifetime.
// Each modal dialog is shown (not run in a loop of its own) and handed to the
// next handler queued, which fills its fields and accepts or cancels it,
// through its buttons or accept()/reject(). A dialog with no handler, or with
// another object name than the one expected, fails the test and is cancelled;
// so is a dialog the handler left open. Handlers left unused fail the test.
//
//     DialoghiAttesi dialoghi;
//     dialoghi.gestisci("frmRicerca", [](QDialog &d) { ... ProvaUi::clicca(...); });
class DialoghiAttesi : public Dialoghi::Servizio
{
public:
    using Gestore = std::function<void(QDialog &)>;

    DialoghiAttesi();
    ~DialoghiAttesi() override;
    DialoghiAttesi(const DialoghiAttesi &) = delete;
    DialoghiAttesi &operator=(const DialoghiAttesi &) = delete;

    DialoghiAttesi &gestisci(Gestore gestore);
    // Only for a dialog whose objectName (or class name) is `nome`.
    DialoghiAttesi &gestisci(const QString &nome, Gestore gestore);

    // Object names of the dialogs shown so far.
    const QStringList &mostrati() const { return m_mostrati; }
    int inAttesa() const { return int(m_coda.size()); }

    int esegui(QDialog &dialogo) override;

private:
    struct Atteso {
        std::optional<QString> nome;
        Gestore gestore;
    };
    std::deque<Atteso> m_coda;
    QStringList m_mostrati;
    Dialoghi::Servizio *m_precedente;
};
