#pragma once

#include "ui/FinestraConUscita.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace carichi {

class LibreriaCarichi;
class frmVisFoglio;

// "Logistica automezzi": one travel sheet's vehicles, goods and destination,
// from its last movement. "&Dettaglio Foglio" opens the sheet in the editor
// with its deletion disabled, hiding the detail until the editor closes;
// "&Visualizza mappa" opens the destination on a web map in the browser.
// Announces its closing with Uscita.
class frmDettaglioPos : public FinestraConUscita
{
    Q_OBJECT
public:
    explicit frmDettaglioPos(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmDettaglioPos() override;

    QString IdFoglio() const { return m_idFoglio; }
    void setIdFoglio(const QString &idFoglio) { m_idFoglio = idFoglio; }
    // Reads the sheet of IdFoglio into the fields (empty when it has no row).
    void apri();

private:
    void cmdVisFoglio_Click();
    void cmdCartina_Click();
    void frm1_Uscita();

    LibreriaCarichi &m_libreria;
    QString m_idFoglio;
    QPointer<frmVisFoglio> frm1;

    QLineEdit *txtTarga;
    QLineEdit *txtDescrizione;
    QLineEdit *txtAutista;
    QLineEdit *txtFoglio;
    QLineEdit *txtDataFoglio;
    QLineEdit *txtPartenza;
    QLineEdit *txtLinea;
    QLineEdit *txtPeso;
    QLineEdit *txtColli;
    QLineEdit *txtPallet;
    QLineEdit *txtDestinazione;
    QLineEdit *txtProv;
    QLineEdit *txtPosizionamento;
    QLineEdit *txtDataPos;
    QLineEdit *txtDataArrivo;
    QLineEdit *txtTargaRimorchio;
    QLineEdit *txtDescrRimorchio;
    QLineEdit *txtPosizRimorchio;
    QLineEdit *txtDataPosRimorchio;
    QLineEdit *txtIndirizzo;
    QLineEdit *txtCap;
    QPushButton *cmdVisFoglio;
    QPushButton *cmdCartina;
    QPushButton *cmdUscita;
};

} // namespace carichi
