#pragma once

#include "ContestoLibreria.h"
#include "RicercaFogliViaggio.h"
#include "ui/FinestraConUscita.h"

#include <QPointer>
#include <functional>

class CampoData;
class FinestraFoglioViaggio;
class ModelloRecordset;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

// "Ricerca Foglio Viaggio...": lists the travel sheets with their movements,
// newest first, narrowed by branch, sheet dates and plates, and opens the
// sheet chosen in the sheet window its library gives it (the shipments
// library's viewer, the full-loads library's editor). While that window is
// open the search hides; when it closes the search closes too. Announces its
// closing with Uscita.
class frmRicFoglio : public FinestraConUscita
{
    Q_OBJECT
public:
    // Makes the library's sheet window for the key given, reads it and shows it
    // modeless; an error leaves the search as it was.
    using ApriFoglio = std::function<FinestraFoglioViaggio *(const QString &idFoglio)>;

    struct Opzioni {
        QString titoloApplicazione;  // title of its messages
        QString titoloCampi = QStringLiteral("Campi Ricerca");
    };

    // Builds the window; reads nothing.
    frmRicFoglio(const ContestoLibreria &contesto, ApriFoglio apriFoglio, Opzioni opzioni, QWidget *parent = nullptr);
    ~frmRicFoglio() override;

    // The opening's read: the unfiltered list, run by the opener before it shows.
    void apri();

    // The key of the sheet chosen in the list; empty until a row is chosen.
    QString IdFoglio() const { return m_idFoglio; }
    void setIdFoglio(const QString &idFoglio) { m_idFoglio = idFoglio; }

    // The filters typed, as ImpostaFiltro applies them.
    FiltroFogliViaggio filtro() const;

    static inline const QString TestoDataNonValida = QStringLiteral("Inserire una data valida.");

protected:
    // OK with a numeric key: opens the sheet in the library's window and hides
    // the search until it closes. A window built on the search acts otherwise.
    virtual void conferma(const QString &idFoglio);
    // The OK button, for a window that gives it another caption and name.
    QPushButton *pulsanteConferma() const { return cmdOK; }

private:
    void ImpostaFiltro();
    void elenca(const FiltroFogliViaggio &filtro);
    bool dataValida(CampoData *campo);
    void rigaCorrente(const QModelIndex &indice);
    void cmdOK_Click();

    const ContestoLibreria &m_contesto;
    ApriFoglio m_apriFoglio;
    Opzioni m_opzioni;
    QString m_idFoglio;
    QPointer<FinestraFoglioViaggio> frm1;

    QGroupBox *fraCampi;
    QLineEdit *txtFiliale;
    CampoData *txtDataDa;
    CampoData *txtDataAL;
    QLineEdit *txtMotrice;
    QLineEdit *txtRimorchio;
    QPushButton *cmdFiltra;
    QTableView *Griglia;
    ModelloRecordset *m_modello;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
};
