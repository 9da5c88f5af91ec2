#include "ui/Libreria.h"

#include "RegistroErrori.h"
#include "ui/Disposizione.h"

#include <QApplication>

Libreria::Libreria(QString nome, QObject *parent)
    : QObject(parent)
    , m_nome(std::move(nome))
{
}

Libreria::~Libreria() = default;

QWidget *Libreria::cerca(const char *classe) const
{
    for (const Voce &v : m_finestre)
        if (v.finestra && v.classe == classe)
            return v.finestra;
    return nullptr;
}

void Libreria::registra(const char *classe, QWidget *finestra)
{
    std::erase_if(m_finestre, [](const Voce &v) { return v.finestra.isNull(); });
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    m_finestre.push_back(Voce{QByteArray(classe), finestra});
}

void Libreria::mostra(QWidget *finestra)
{
    // A window shown for the first time opens over the one it was opened from.
    if (!finestra->isVisible() && !finestra->testAttribute(Qt::WA_Moved))
        Disposizione::CentraSopra(finestra, QApplication::activeWindow());
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

QList<QWidget *> Libreria::finestreAperte() const
{
    QList<QWidget *> elenco;
    for (const Voce &v : m_finestre)
        if (v.finestra)
            elenco.append(v.finestra);
    return elenco;
}

void Libreria::chiudiTutte()
{
    // Guarded from the start: closing one window may close or delete the others
    // (a class released on its closing closes them all again).
    QList<QPointer<QWidget>> finestre;
    for (QWidget *f : finestreAperte())
        finestre.append(f);
    for (const QPointer<QWidget> &guardia : finestre) {
        if (!guardia)
            continue;
        guardia->close();
        // A closed window goes now, not at the next turn of the event loop.
        if (guardia && !guardia->isVisible())
            delete guardia.data();
    }
}

ClasseLibreria::ClasseLibreria(Libreria &libreria, AlRilascio alRilascio, QObject *parent)
    : QObject(parent)
    , m_libreria(libreria)
    , m_alRilascio(alRilascio)
{
    connect(this, &ClasseLibreria::fine, this, [this] {
        // A copy: the action may replace itself.
        if (const std::function<void()> azione = m_suFine)
            azione();
    });
}

ClasseLibreria::~ClasseLibreria()
{
    // The windows must not call back into a half-destroyed object.
    for (QObject *f : std::as_const(m_collegate))
        disconnect(f, nullptr, this, nullptr);
    if (m_alRilascio == AlRilascio::ChiudiFinestre) {
        try {
            m_libreria.chiudiTutte();
        } catch (const std::exception &e) {
            // Releasing the class ignores every error; the log keeps it.
            RegistroErrori::scrivi(m_libreria.nome(), e);
        } catch (...) {
        }
    }
}
