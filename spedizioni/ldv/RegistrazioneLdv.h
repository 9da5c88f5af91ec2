#pragma once

#include "ldv/RigaLdv.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class Connessione;
class Istruzione;
class TabellaLavoro;

namespace spedizioni {

// The counters of the settings row `ekolvexfzn_tabge00f`.
struct ContatoriLdv {
    qint64 idTabella = 0;
    qint64 ultimoNumLdv = 0;
    qint64 ultimoNumSegnacollo = 0;
    qint64 ultimoNumFatPA = 0;
};

// Branch, number and year: the key of a note.
struct ChiaveLdv {
    QString filiale;
    qint64 numero = 0;
    int anno = 0;
    friend bool operator==(const ChiaveLdv &, const ChiaveLdv &) = default;
};

// Stores a numbered note in one transaction on one connection: reads the settings
// row under lock, applies the date rule, writes the note into `letve00f`, the
// counters back, and the same row into the workstation's work table. A failure
// leaves neither row nor a changed counter; a lock wait timeout or deadlock
// repeats the whole transaction a few times before it is reported.
class RegistrazioneLdv
{
public:
    // The composer receives the counters read under lock and fills what depends on
    // them: the row's columns and the counters to write back (the note number is
    // already set in both). It runs with the lock held: no database work in it.
    using Compositore = std::function<void(const ContatoriLdv &letti, ContatoriLdv &daScrivere, RigaLdv &riga)>;

    static constexpr int TentativiMassimi = 4;

    // Sets the connection's transactions to READ COMMITTED.
    explicit RegistrazioneLdv(Connessione &conn);
    ~RegistrazioneLdv();
    RegistrazioneLdv(const RegistrazioneLdv &) = delete;
    RegistrazioneLdv &operator=(const RegistrazioneLdv &) = delete;

    // `riga` must hold LEFILI, LENRLV and LEANLV; `tabellaLavoro` must exist with
    // the note's columns (TabellaLavoro::prepara beforehand: DDL would end the
    // transaction).
    ChiaveLdv registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                       const Compositore &componi);

    // Transactions repeated after a lock wait timeout or deadlock, since creation.
    int ripetizioni() const { return m_ripetizioni; }

private:
    ChiaveLdv tentativo(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, RigaLdv riga,
                        const Compositore &componi);
    Istruzione &istruzione(const QString &sql);
    // The two INSERT statements of a column list and work table, built once.
    const std::pair<QString, QString> &inserimenti(const QStringList &colonne, const TabellaLavoro &tabellaLavoro);

    Connessione &m_conn;
    QHash<QString, std::shared_ptr<Istruzione>> m_istruzioni;
    QHash<QStringList, std::pair<QString, QString>> m_inserimenti;
    int m_ripetizioni = 0;
};

} // namespace spedizioni
