#pragma once

#include "SpedizioneAggiunta.h"
#include "ui/CampiFinestra.h"

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <vector>

class Pellinor;

namespace carichi {

class LibreriaCarichi;

// "Aggiungi Spedizione": one shipment added to the travel sheet open in the
// editor, as a movement of `movfviaggio` with its link to the sheet. The
// editor gives it the sheet (DatiVari: branch code, sheet key, sheet date as
// shown) and shows it modal; the movement is written on the editor's
// connection inside its transaction (SpedizioneAggiunta::salva). After it
// closes, DatiVari holds the row to list (eight texts) or no value.
class frmInsSpedizioni : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmInsSpedizioni, SpedizioneDigitata>;
    static inline const QString Titolo = QStringLiteral("Aggiungi Spedizione");
    static inline const QString TestoLocalitaInesistente =
        QStringLiteral("Località inesistente, inserirla nella tabella località");
    static inline const QString TestoClienteInesistente = QStringLiteral("Codice Cliente Inesistente");
    static inline const QString TestoDataNonValida = QStringLiteral("Inserire una data valida.");

    // Builds the dialog; reads nothing.
    explicit frmInsSpedizioni(LibreriaCarichi &libreria, QWidget *parent = nullptr);
    ~frmInsSpedizioni() override;

    QVariant DatiVari() const { return m_datiVari; }
    void setDatiVari(const QVariant &dati) { m_datiVari = dati; }

    // The opening's reads, run before the dialog shows: the branch's name, the
    // goods natures, the freight terms.
    void apri();

    // The table lookups: 1 the unloading locality, 3 the extra service; any
    // other kind does nothing.
    enum Ricerca { RicercaLocalita = 1, RicercaSpesaAggiuntiva = 3 };
    void GestioneRicerche(int tipo);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void reject() override;

private:
    // --- areas and fields (frmInsSpedizioniCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmInsSpedizioni>> &riquadri();
    static const std::vector<Campo> &campi();

    QString datoFoglio(int indice) const;
    SpedizioneDigitata valori() const;
    void mostraCampo(SpedizioneAggiunta::Messaggio messaggio, Messaggi::Icona icona = Messaggi::Icona::Nessuna,
                     const QString &titolo = {});
    void mostra(const QString &testo, Messaggi::Icona icona);
    static void maiuscolo(QLineEdit *campo);

    // --- field checks
    bool nonVuoto(QLineEdit *campo, SpedizioneAggiunta::Messaggio messaggio);
    bool txtCodiceCli_Validate();
    bool txtDestinatario_Validate();
    bool txtLocalita_Validate();
    bool controllaLocalita();
    bool txtLinea_Validate();
    void txtLinea_Change();
    bool txtRifMitt_Validate();
    bool txtNumero_Validate(QLineEdit *campo);
    bool txtMittente_Validate();
    bool txtDataRifMitt_Validate();
    bool txtDataCons_Validate();
    bool cmbNaturaMerce_Validate();
    bool maiuscolo_Validate(QWidget &campo);
    bool controllaCampo(SpedizioneAggiunta::Campo campo);

    // --- commands
    void cmdCercaCliente_Click();
    void cmdCercaDest_Click();
    void cmdSalvaAnagraf_Click();
    void cmdSalva_Click();
    void cmdAnnulla_Click();
    void caricaNaturaMerce();
    void aggiungiNaturaMerce();
    void CercaTabelle_ValoreDiRitorno(const QStringList &valori);

    LibreriaCarichi &m_libreria;
    QVariant m_datiVari;
    bool m_salvata = false;
    ControlloCampi *m_controlli = nullptr;
    int m_tipoRicerca = 0;
    QPointer<Pellinor> m_cercaTabelle;

    // "Estremi documento:"
    QGroupBox *fraDocumento;
    AdvancedBar *barfiliale;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    // "Luogo Scarico"
    QGroupBox *fraScarico;
    QLineEdit *txtDati0;
    QLineEdit *txtDati1;
    QLineEdit *txtDati2;
    QLineEdit *txtDati3;
    QLineEdit *txtDati4;
    QPushButton *cmdCercaDest;
    QPushButton *cmdSalvaAnagraf;
    // "Luogo Carico"
    QGroupBox *fraCarico;
    QLineEdit *txtDati15;
    QLineEdit *txtDati16;
    QLineEdit *txtDati17;
    QLineEdit *txtDati18;
    QLineEdit *txtDati19;
    // The shipment
    QGroupBox *fraSpedizione;
    QLineEdit *txtDati5;
    AdvancedBar *barLineaCli;
    QLineEdit *txtDati26;
    QLineEdit *txtDati7;
    CampoData *txtDataRifMitt;
    QComboBox *cmbPorto;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtDati27;
    QLineEdit *txtDati10;
    QLineEdit *txtDati11;
    QLineEdit *txtDati20;
    CampoData *txtDataCons;
    QPlainTextEdit *txtNote;
    QLineEdit *txtSer1;
    AdvancedBar *barServ1;
    QLineEdit *txtValServ1;
    QLabel *lblRicerca;
    // The commands
    QPushButton *cmdSalva;
    QPushButton *cmdAnnulla;
};

} // namespace carichi
