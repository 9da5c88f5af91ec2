#pragma once

#include "ContestoLibreria.h"
#include "variazione/SelezioniLdv.h"

#include <QObject>
#include <QVariantList>

class QWidget;

namespace spedizioni {

// One consignment-note search preset: the caller sets QualeRicerca and calls
// AvviaRicerca, which reads the installation's branch, asks for a client
// where the preset is a client's, opens the preset's selection dialog and
// emits Completato before it returns. Valori: (0) 3 when a note was chosen,
// else 0; then its number, its date and its branch, the chosen note's own.
// Presets 6, 8 and 9 search nothing.
class ImpostaRicerche : public QObject
{
    Q_OBJECT
public:
    ImpostaRicerche(const ContestoLibreria &contesto, QWidget *padre);

    int QualeRicerca() const { return m_quale; }
    // 1 to 9; another value raises error 5 and keeps the preset.
    void setQualeRicerca(int quale);
    // Kept and returned; every search runs on the library's connections.
    QString ConnectDatabase() const { return m_connectDatabase; }
    void setConnectDatabase(const QString &stringa) { m_connectDatabase = stringa; }

    void AvviaRicerca();
    void RicClieData(const QString &strCodCli, const QString &strRagSoc);
    void RicMitt();

    static inline const QString Origine = QStringLiteral("ImpostaRicerche");

signals:
    void Completato(const QVariantList &Valori);

private:
    void LeggiFiliale();
    void RicCliente();
    // One dialog run; `elementi` the array's size when nothing is chosen.
    void esegui(SelezioniLdv::Preset preset, const QString &titolo, const QString &codiceCliente = {},
                const QString &ragioneSociale = {}, const QString &didascalia = {});
    void nessuna(int elementi = 4);

    const ContestoLibreria &m_contesto;
    QWidget *m_padre;
    int m_quale = 0;
    QString m_connectDatabase;
    QString m_filiale;
};

} // namespace spedizioni
