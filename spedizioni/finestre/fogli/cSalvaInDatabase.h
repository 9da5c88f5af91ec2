#pragma once

#include "ContestoLibreria.h"

#include <QObject>
#include <QString>

namespace spedizioni {

// One attempt at saving the travel sheet built in the workstation's work
// tables (movements, header, carriers): the outcome is told by EsecuzioneCompleta
// (saved and committed; the header tables still there while its handler
// runs, dropped afterwards), by Errore (a lock wait, a deadlock or a server that
// did not answer: nothing stored, the work tables intact, to be tried again by a
// new object) or by a message box (any other failure: "<number> Errore durante
// il salvataggio del foglio viaggio.", the header tables dropped). No error
// reaches the caller. A save whose outcome was lost with its connection is
// looked up by the next attempt, never stored twice. The save runs off the GUI
// thread; a parent widget shows the wait (FinestraOccupata).
class cSalvaInDatabase : public QObject
{
    Q_OBJECT
public:
    static inline const QString Titolo = QStringLiteral("Spedizioni");

    explicit cSalvaInDatabase(const ContestoLibreria &contesto, QObject *parent = nullptr);

    QString NomeTabellaMomentaneaLDV() const;
    QString TabBorderau() const;
    QString tabVetLinee() const;

    void Esegui();

signals:
    void EsecuzioneCompleta(qint64 lngIdBorderau);
    void Errore(double ERRnumber, const QString &ERRdescrizione);

private:
    const ContestoLibreria &m_contesto;
};

} // namespace spedizioni
