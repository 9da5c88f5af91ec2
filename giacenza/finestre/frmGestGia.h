#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <optional>

class Libreria;

namespace giacenza {

// The values of the management window the clerk may type.
struct ValoriGestGia {
    QString numero;
    QString data;
};

// "Consultazione Giacenza": finds a held-goods record by its number and date,
// shows it with its note, and acts on it: a refusal of the goods (recorded in
// the description and sent as a notice), the release order with the storage
// charges, a reprint of the notice. Every write goes through the record's
// save procedures, addressed by the record's key as the search found it.
// Opened modeless by cGiacenza; its end is Uscita.
class frmGestGia : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmGestGia, ValoriGestGia>;

    // Builds the window; reads nothing.
    explicit frmGestGia(Libreria &libreria, QWidget *parent = nullptr);
    ~frmGestGia() override;

    // The opening's reads (the goods natures) and today's dates, run by the
    // opener before it shows.
    void apri();
    // An activation: on top, the search boxes enabled.
    void Attiva();

    // The record shown, as the search found it.
    std::optional<ChiaveGiacenza> GiacenzaMostrata() const { return m_giacenza; }

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    template<class F, class V> friend void campiNotaGiacenza(std::vector<CampiFinestra::Campo<F, V>> &c, int r);
    static const std::vector<CampiFinestra::Riquadro<frmGestGia>> &riquadri();
    static const std::vector<Campo> &campi();

    void collegaComandi();
    Messaggi::Risposta avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo = {});
    bool txtNGiace_Validate();
    bool txtDataGiace_Validate();
    bool txtDataGia_Validate();
    void cmdRicGiac_Click();
    void MostraDatiSpedizione(const Recordset &riga);
    void Svuota();
    void AbilitaAzioni(bool abilita);
    void MostraGiorniSosta();
    void cmdAvvisoGia_Click();
    void cmdBuonFine_Click();
    void cmdRistampa_Click();
    void EmissioneAvviso(bool ristampa, const QString &descrizione);
    void EmissioneBuonFine();
    void aggiungiNaturaMerce();
    void CercaFiliale();

    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;
    std::optional<ChiaveGiacenza> m_giacenza;
    QString m_descrizione;  // the record's description as stored, lines joined by CR LF
    bool m_chiusa = false;

    // Search.
    QGroupBox *fraRicerca;
    QLabel *lblDataLav;
    QLineEdit *txtNGiace;
    CampoData *txtDataGiace;
    QPushButton *cmdRicGiac;
    // The note and the record.
    QGroupBox *Frame2;
    QLineEdit *txtFilSped;
    AdvancedBar *barFilSped;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtRiconsegna;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    QLineEdit *txtLinea;
    AdvancedBar *barLineaCli;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtRifMitt;
    QLineEdit *txtDataRifMitt;
    QComboBox *cmbPorto;
    QLineEdit *txtPesoKg;
    QLineEdit *txtColli;
    QLineEdit *txtVolume;
    QLineEdit *txtValMerce;
    QLineEdit *txtContrassegno;
    QLineEdit *txtAnticipo;
    QLineEdit *txtNoteLdv;
    QPlainTextEdit *txtDescGia;
    QLineEdit *txtFilialeGia;
    AdvancedBar *barFilialeGia;
    QLabel *lblNrGia;
    CampoData *txtDataGia;
    AdvancedBar *barGiorniSosta;
    QLabel *lblDataAvviso;
    QLabel *lblDataBuonFine;
    QLabel *lblFattura;
    QLineEdit *txtDataFatt;
    QLineEdit *txtImponibile;
    QLineEdit *txtCodFatt;
    QRadioButton *optCosti0;
    QRadioButton *optCosti1;
    // Commands.
    QPushButton *cmdAvvisoGia;
    QPushButton *cmdBuonFine;
    QPushButton *cmdRistampa;
    QPushButton *cmdEsci;
};

} // namespace giacenza
