#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "RiconsegnaGiacenza.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace giacenza {

class LibreriaGiacenza;

// The values of the redelivery window the clerk may type.
struct ValoriRiconsegna {
    QString codiceCliente;
};

// "Riconsegna a Destinatario" or "Reso a Mittente" (the caption is the kind
// the class was given): the clerk confirms a client, picks one of its
// held-goods records, and issues a new consignment note for the held note,
// through the shipments library's note save, in one transaction with the
// record's check. Opened modeless by cGiacenza; its end is Uscita.
class frmRiconsegna : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmRiconsegna, ValoriRiconsegna>;

    // Builds the window; reads nothing.
    explicit frmRiconsegna(LibreriaGiacenza &libreria, QWidget *parent = nullptr);
    ~frmRiconsegna() override;

    // The opening's reads (the goods natures), today's date and the caption.
    void apri();
    // An activation: the window on top.
    void Attiva();

    // The held note shown and its record, as the search found them.
    std::optional<ChiaveLdv> NotaMostrata() const { return m_nota; }
    std::optional<ChiaveGiacenza> GiacenzaMostrata() const { return m_giacenza; }

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    template<class F, class V> friend void campiNotaGiacenza(std::vector<CampiFinestra::Campo<F, V>> &c, int r);
    static const std::vector<CampiFinestra::Riquadro<frmRiconsegna>> &riquadri();
    static const std::vector<Campo> &campi();

    void collegaComandi();
    Messaggi::Risposta avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo = {},
                              Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);
    bool txtCodiceCli_Validate();
    void cmdCercaCliente_Click();
    void cmdRicGiac_Click();
    void cmdRicSped_Click();
    void MostraDatiSpedizione(const Recordset &riga);
    bool txtDataGia_Validate();
    void MostraGiorniSosta();
    void cmdRiconsegna_Click();
    void aggiungiNaturaMerce();
    void CercaFiliale();

    LibreriaGiacenza &m_libreria;
    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;
    bool m_clienteConfermato = false;
    qint64 m_cliente = 0;
    std::optional<ChiaveLdv> m_nota;
    std::optional<ChiaveGiacenza> m_giacenza;
    // The "save once", kept from one press to the next.
    std::unique_ptr<EmissioneRiconsegna> m_emissione;
    bool m_chiusa = false;

    // Client.
    QGroupBox *fraCliente;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLabel *lblDataLav;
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
    // Commands.
    QPushButton *cmdRiconsegna;
    QPushButton *cmdRicSped;
    QPushButton *cmdEsci;
};

} // namespace giacenza
