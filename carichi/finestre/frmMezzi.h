#pragma once

#include "ui/FinestraConUscita.h"

class AdvancedBar;
class CampoData;
class QLineEdit;
class QPushButton;
class Recordset;

namespace carichi {

class LibreriaCarichi;

// "Anagrafica Mezzi": the vehicle register, one vehicle at a time. A plate
// typed for a new vehicle is looked up on leaving its field; a registered
// vehicle (looked up or just inserted) keeps its plate read-only until Nuovo,
// so that Salva always writes the row it shows. The kilometres are summed
// from the travel sheets each time a vehicle is shown. Announces its closing
// with Uscita.
class frmMezzi : public FinestraConUscita
{
    Q_OBJECT
public:
    static inline const QString TestoDataNonValida = QStringLiteral("Inserire una data valida.");
    static inline const QString TestoSalvato = QStringLiteral("Salvataggio dati completato");
    static inline const QString TitoloSalvato = QStringLiteral("Anagrafica mezzi.");

    explicit frmMezzi(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmMezzi() override;

    // Whether a registered vehicle is shown: Salva updates it.
    bool MezzoCaricato() const { return m_caricato; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void txtTarga_Esci();
    void cmdCercaMezzo_Click();
    void Cerca_ValoreDiRitorno(const QStringList &valori);
    void riempi(const Recordset &rs);
    void txtCodVettore_Cambia(const QString &testo);
    bool txtCodVettore_Valida();
    void cercaVettore();
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void impostaCaricato(bool caricato);

    LibreriaCarichi &m_libreria;
    bool m_caricato = false;

    QLineEdit *txtTarga;
    QLineEdit *txtDescrizione;
    QLineEdit *txtTelaio;
    QLineEdit *txtMotore;
    QLineEdit *txtAutTrasporto;
    QLineEdit *txtATP;
    QLineEdit *txtAutista;
    QLineEdit *txtCodVettore;
    AdvancedBar *barVettore;
    QPushButton *cmdCercaMezzo;
    QLineEdit *txtKm;
    QLineEdit *txtKmPrecedenti;
    QLineEdit *txtCarb;
    QLineEdit *txtCarbPrec;
    QLineEdit *txtOlio;
    QLineEdit *txtOlioPrec;
    QLineEdit *txtPolizza;
    QLineEdit *txtAgenziaASS;
    CampoData *txtScPolizza;
    CampoData *txtScBollo;
    CampoData *txtScRevisione;
    CampoData *txtScATP;
    QLineEdit *txtPesoVuoto;
    QLineEdit *txtTara;
    QLineEdit *txtPesoComplessivo;
    QPushButton *cmdNuovo;
    QPushButton *cmdEsciSalva;
    QPushButton *cmdSalva;
};

} // namespace carichi
