#pragma once

#include "ContestoLibreria.h"
#include "variazione/SelezioniLdv.h"

#include <QDialog>

class CampoData;
class ControlloCampi;
class ModelloRecordset;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace spedizioni {

// The note-selection dialogs, one family: each lists notes on a first list,
// narrows it by its filter fields (cmdVisualizza) and hands back the note on
// the grid's current row (cmdSeleziona). The preset (TipoRicerca) chooses the
// member, whose object name it takes: frmSelezione (presets 1 and 4),
// frmSelezioneData (2), frmSelLocDestDataRif (3), frmSelezioneRicLDV (7),
// frmSelezioneMittente (5). The caller sets the inputs, shows it modally and
// reads NumLetVett (empty: nothing chosen), dataLdv and FilialeLdv, the
// chosen note's branch.
class frmSelezioneLdv : public QDialog
{
    Q_OBJECT
public:
    frmSelezioneLdv(const ContestoLibreria &contesto, SelezioniLdv::Preset preset, QWidget *parent = nullptr);
    ~frmSelezioneLdv() override;

    static QString nomeMembro(SelezioniLdv::Preset preset);

    SelezioniLdv::Preset TipoRicerca() const { return m_preset; }
    QString Titolo() const { return windowTitle(); }
    void setTitolo(const QString &titolo) { setWindowTitle(titolo); }
    QString Filiale() const { return m_filiale; }
    void setFiliale(const QString &filiale) { m_filiale = filiale; }
    void setCodiceCliente(const QString &codice) { m_codiceCliente = codice; }
    QString RagioneSocialeCliente() const { return m_ragioneSociale; }
    void setRagioneSocialeCliente(const QString &ragioneSociale) { m_ragioneSociale = ragioneSociale; }
    QString CaptionLabel() const;
    void setCaptionLabel(const QString &didascalia);

    QString NumLetVett() const { return m_numLetVett; }
    QString dataLdv() const { return m_dataLdv; }
    QString FilialeLdv() const { return m_filialeLdv; }

    // The first list (run by the opener before the dialog shows).
    void carica();

protected:
    bool event(QEvent *e) override;

private:
    void creaFiltri();
    void elenca(const SelezioniLdv::Interrogazione &interrogazione);
    void MostraRisposta();
    void cmdVisualizza_Click();
    void cmdSeleziona_Click();
    bool txtDataLDV_Validate();

    const ContestoLibreria &m_contesto;
    SelezioniLdv::Preset m_preset;
    QString m_filiale;
    QString m_codiceCliente;
    QString m_ragioneSociale;
    QString m_numLetVett;
    QString m_dataLdv;
    QString m_filialeLdv;
    ControlloCampi *m_controlli = nullptr;
    ModelloRecordset *m_modello = nullptr;

    QLabel *lblCliente = nullptr;
    QLabel *lblRisposta = nullptr;
    QTableView *Griglia = nullptr;
    // Filters: which exist depends on the member.
    QLabel *lblRif = nullptr;
    QLineEdit *txtValore = nullptr;
    QLabel *lblAnno = nullptr;
    QLineEdit *txtAnnoData = nullptr;
    QLineEdit *txtLocalita = nullptr;
    QLineEdit *txtSpedizione = nullptr;
    QLineEdit *txtMitt = nullptr;
    QLineEdit *txtDest = nullptr;
    CampoData *txtDataLDV = nullptr;
    QPushButton *cmdVisualizza = nullptr;
    QPushButton *cmdSeleziona = nullptr;
    QPushButton *cmdEsci = nullptr;
};

} // namespace spedizioni
