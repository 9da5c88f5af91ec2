/*
 * Stands in for the modal dialog service: gestisci queues handlers and esegui uses them in order,
 * opening each dialog and calling its handler within the same call. The constructor keeps the
 * service it replaces and the destructor puts it back, so nested objects must end in reverse order
 * of creation.
 */
#include "DialoghiAttesi.h"

#include "ProvaFinestre.h"

#include <QDialog>
#include <gtest/gtest.h>

DialoghiAttesi::DialoghiAttesi()
    : m_precedente(Dialoghi::installa(this))
{
}

DialoghiAttesi::~DialoghiAttesi()
{
    Dialoghi::installa(m_precedente);
    for (const Atteso &a : m_coda)
        ADD_FAILURE() << "dialogo atteso e non mostrato: " << a.nome.value_or(QStringLiteral("(qualsiasi)")).toStdString();
}

DialoghiAttesi &DialoghiAttesi::gestisci(Gestore gestore)
{
    m_coda.push_back(Atteso{std::nullopt, std::move(gestore)});
    return *this;
}

DialoghiAttesi &DialoghiAttesi::gestisci(const QString &nome, Gestore gestore)
{
    m_coda.push_back(Atteso{nome, std::move(gestore)});
    return *this;
}

int DialoghiAttesi::esegui(QDialog &dialogo)
{
    const QString nome = dialogo.objectName().isEmpty() ? QString::fromLatin1(dialogo.metaObject()->className())
                                                        : dialogo.objectName();
    m_mostrati.append(nome);
    if (m_coda.empty()) {
        ADD_FAILURE() << "dialogo inatteso: " << nome.toStdString();
        return QDialog::Rejected;
    }
    // Taken off the queue before the handler runs, so a dialog opened from inside it gets the next
    // entry.
    const Atteso a = m_coda.front();
    m_coda.pop_front();
    if (a.nome && *a.nome != nome && *a.nome != QString::fromLatin1(dialogo.metaObject()->className())) {
        ADD_FAILURE() << "dialogo diverso dall'atteso: mostrato " << nome.toStdString() << ", atteso "
                      << a.nome->toStdString();
        return QDialog::Rejected;
    }
    // Clears the result of an earlier run, so a dialog hidden without accept counts as cancelled.
    dialogo.setResult(QDialog::Rejected);
    ProvaUi::apri(&dialogo);
    a.gestore(dialogo);
    if (dialogo.isVisible()) {
        ADD_FAILURE() << "il dialogo " << nome.toStdString() << " è rimasto aperto";
        dialogo.reject();
    }
    return dialogo.result();
}
