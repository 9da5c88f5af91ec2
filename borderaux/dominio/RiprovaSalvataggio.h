#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace borderaux {

// A save tried up to three times: a try that fails with an error a retry can
// cure (a lock wait run out, a deadlock, a lost connection) is tried again
// after the interval, on the same thread; any other error ends it at once.
// The tries restart at every save. What became of it comes by `esito`.
class RiprovaSalvataggio : public QObject
{
    Q_OBJECT
public:
    enum class Esito {
        Salvato,      // a try completed
        InAttesa,     // a try failed and the next one waits for the interval
        Abbandonato,  // the third try failed too: "Impossibile aggiornare il database."
        Fallito,      // an error no retry cures: its number " - " description
    };
    static constexpr int Tentativi = 3;
    static inline const QString MessaggioAbbandono = QStringLiteral("Impossibile aggiornare il database.");

    explicit RiprovaSalvataggio(int intervalloMs = 5000, QObject *parent = nullptr);

    // Runs the first try now; a later one runs when the interval ends. A save
    // still waiting is dropped.
    void avvia(std::function<void()> tentativo);
    // Drops a try still waiting (the window closed).
    void ferma();
    bool inAttesa() const { return m_timer.isActive(); }
    int intervallo() const { return m_timer.interval(); }

signals:
    // After every try; `messaggio` is the text to show (empty when saved or waiting).
    void esito(borderaux::RiprovaSalvataggio::Esito esito, const QString &messaggio);

private:
    void prova();

    QTimer m_timer;
    std::function<void()> m_tentativo;
    int m_fatti = 0;
};

} // namespace borderaux
