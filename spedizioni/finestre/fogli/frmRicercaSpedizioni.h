#pragma once

#include "ContestoLibreria.h"
#include "db/Recordset.h"

#include <QDialog>

class CampoData;
class Connessione;
class QLabel;
class QPushButton;
class QTableView;

namespace spedizioni {

class ModelloSpedizioni;

// "Ricerca spedizioni per cliente e per data": picks one consignment note of a
// client entered by the logged-in user. Lists the notes of the working date,
// or from another start date on, and hands back the chosen note's number and
// year (and branch). The caller sets NomeTabella, CodiceCliente, DataLavoro,
// optionally Filiale, then RagioneSocialeCliente (which builds the list), shows
// the dialog modally and reads NumLetVett. The pickup search is the same dialog
// over another list (frmRicercaRitiro).
class frmRicercaSpedizioni : public QDialog
{
    Q_OBJECT
public:
    explicit frmRicercaSpedizioni(const ContestoLibreria &contesto, QWidget *parent = nullptr);
    ~frmRicercaSpedizioni() override;

    void setCodiceCliente(const QString &codice) { m_codiceCliente = codice; }
    void setDataLavoro(const QString &data) { m_dataLavoro = data; }
    QString NomeTabella() const { return m_nomeTabella; }
    void setNomeTabella(const QString &tabella) { m_nomeTabella = tabella; }
    // Only the notes of this branch; empty: every branch.
    void setFiliale(const QString &filiale) { m_filiale = filiale; }
    // Shown at once; builds the opening list from the values set before it.
    void setRagioneSocialeCliente(const QString &ragioneSociale);

    // The chosen note's number, empty when none was chosen; reading it empties it.
    QString NumLetVett();
    int AnnoLdv() const { return m_annoLdv; }
    QString FilialeLdv() const { return m_filialeLdv; }

    // The text shown when nothing is listed.
    static inline const QString TestoNessuna =
        QStringLiteral("Non ci sono spedizioni per il cliente selezionato in data:");

protected:
    // The names of the list's number and date columns; the list also reads a
    // Filiale column, which it hides.
    struct Colonne {
        QString numero;
        QString data;
    };
    frmRicercaSpedizioni(const ContestoLibreria &contesto, const QString &nome, const QString &titolo,
                         Colonne colonne, QWidget *parent);
    // The rows listed: the client's of `data` (from `data` on when `dallaData`).
    virtual Recordset righe(Connessione &conn, const Valore &cliente, const QDate &data, bool dallaData) const;

    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void elenca(bool dallaData);
    void adattaColonne();
    void VerificaRisultato();
    void Visualizza();
    void Seleziona();
    void Esci();

    const ContestoLibreria &m_contesto;
    Colonne m_colonne;
    QString m_codiceCliente;
    QString m_dataLavoro;
    QString m_nomeTabella;
    QString m_filiale;
    QString m_numLetVett;
    QString m_filialeLdv;
    int m_annoLdv = 0;
    bool m_chiusuraAmmessa = false;
    bool m_elencata = false;

    QLabel *lblCliente;
    QTableView *Griglia;
    ModelloSpedizioni *m_modello;
    CampoData *txtDataInizio;
    QPushButton *cmdVisualizza;
    QPushButton *cmdSeleziona;
    QPushButton *cmdEsci;
    QLabel *lblRisposta;
};

} // namespace spedizioni
