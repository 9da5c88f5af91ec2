#pragma once

#include "FinestraAnagrafica.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"

class Libreria;

namespace anagrafica {

class frm_generale;

// The values struct of the settings window: it reads its controls by column.
struct ValoriGenerale {
};

// "Tabella dati Generali": the settings row's branch, counters, accounts,
// default carrier, automatic-coding switches and heading switches. "AGGIORNA"
// writes only the fields changed since the row was shown, and only while each
// still holds the value shown (RigaImpostazioni); "ESCI" writes nothing.
class frm_generale : public FinestraAnagrafica
{
    Q_OBJECT
public:
    explicit frm_generale(Libreria &libreria, QWidget *parent = nullptr);
    ~frm_generale() override;

    // Reads the row and shows it; run before the window shows.
    void apri();

    using Campo = CampiFinestra::Campo<frm_generale, ValoriGenerale>;
    static const std::vector<Campo> &campi();

    QGroupBox *fraContatori = nullptr, *fraFatturaLibera = nullptr, *fraInformazioni = nullptr,
              *fraBordereau = nullptr, *fraGiacenza = nullptr, *fraDistinte = nullptr, *fraVettore = nullptr,
              *fraCodifica = nullptr;
    QLineEdit *txtCodFiliale = nullptr, *txtUltimoNumLDV = nullptr, *txtUltimoNumFattura = nullptr,
              *txtUltimoNumFatPA = nullptr, *txtUltimoNumArchiviazione = nullptr, *txtUltimoNumBordereau = nullptr,
              *txtUltimoNrFoglioViaggio = nullptr, *txtUltimoNumDistVersam = nullptr,
              *txtCodIncassoContrass = nullptr, *txtCodRicavVendite = nullptr, *txtUltimoNumGiacenza = nullptr,
              *txtUltimoNumSegnacollo = nullptr, *txtUltimoNumAccredito = nullptr, *txtUltimoNumAbbonamento = nullptr,
              *txtUltimoCodCliente = nullptr, *txtUltimoCodVettore = nullptr;
    QCheckBox *chkFlagIntAziendFattLibera = nullptr, *chkFlagGestAutomezzi = nullptr, *chkFlagIntestoRimesse = nullptr,
              *chkFlagPrintCompetPadroncino = nullptr, *chkFlagPrintSegnacollo = nullptr,
              *chkFlagPrintNaturaMerce = nullptr, *chkFlagIntestazioneAzien = nullptr,
              *chkFlagRiepilogoBorde = nullptr, *chkFlagRigheIndirizzoBorde = nullptr,
              *chkFlagIntestazGiacenza = nullptr, *chkIntestazioneDistinte = nullptr,
              *chkCodificaAutomaticaCliente = nullptr, *chkCodificaAutomaticaVettore = nullptr;
    QLabel *lblCodVettore = nullptr, *lblNomeVettore = nullptr;
    QPushButton *cmdCambia = nullptr, *cmdAggiorna = nullptr, *cmdEsci = nullptr;

    static inline const QString Titolo = QStringLiteral("Anagrafica");

private:
    void mostraVettore();
    void cmdCambia_Click();
    void cmdAggiorna_Click();
    void caselleCodifica();

    Libreria &m_libreria;
    FonteConnessioni m_fonte;
    ConnessioneTenuta m_connessione;
    ControlloCampi *m_controlli = nullptr;
    // The row as shown: the values each edit is checked against.
    Recordset m_mostrata;
};

} // namespace anagrafica
