#pragma once

#include "ArchivioSoggetti.h"
#include "ControlloCodice.h"
#include "db/FonteConnessioni.h"
#include "Errore.h"
#include "FinestraAnagrafica.h"
#include "ui/CampiFinestra.h"
#include "ui/Messaggi.h"

#include <QWidget>
#include <functional>
#include <memory>

class Libreria;
class QListWidget;
class QRadioButton;

namespace anagrafica {

class frmSoggetto;

// A party window's values struct: the window reads its controls itself, by column.
struct ValoriSoggetto {
};

// The texts of a party window that name its kind of party.
struct TestiSoggetto {
    QString nomeFinestra;         // object name
    QString titolo;               // caption
    QString titoloScheda;         // the record frame's caption
    QString nomeOpzioneCodice;    // the code search's option: object name
    QString opzioneCodice;        // ... and caption
    QString suggerimentoCodice;   // ... and tip
    QString messaggioNumerico;    // a code or VAT search with text that is not a number
    QString suggerimentoNuovo;    // tip of "&Nuovo Record"
    QString suggerimentoRicerca;  // tip of "&Ricerca"
    QString suggerimentoAltro;    // tip of "&Altro Record"
    QString domandaElimina;
    QString eliminaImpossibile;
    QString codiceEsistenteAutomatico;  // 600
    QString codiceEsistenteManuale;     // 601
    QString codiceMancante;             // 602
    QString ibanErrato;                 // the IBAN boxes differ from the coordinates
    QString ibanIncompleto;             // ABI, CAB or account missing, or the account too long
};

// One kind of party as its window shows it: tables, texts, its controls with
// their columns and captions, its code allocator and its contact window.
struct DescrizioneSoggetto {
    using Campo = CampiFinestra::Campo<frmSoggetto, ValoriSoggetto>;

    Soggetto soggetto;
    TestiSoggetto testi;
    std::vector<Campo> campi;
    // The column the seven IBAN boxes store, and the one the print-mode
    // options store (none: the window has no such controls).
    QString colonnaIban;
    QString colonnaModoStampa;
    // None: the code is the one the database gives the row.
    std::function<std::unique_ptr<IControlloCodice>()> controlloCodice;
    // Shows the party's contact window for `codice`.
    std::function<void(Libreria &, qint64 codice)> apriContatti;
    // Contacts disabled while a new party is typed (else left as they are).
    bool contattiDaStato = true;
    // After error 600 the code box is opened for a code typed by hand.
    bool codiceDopoEsistente = true;
};

// The party window design: a search (kind, match mode, text, result list), the
// party's record, new record, save, delete, the checks of tax code, VAT number,
// CIN and IBAN, and the contacts. Each kind of party is a subclass giving its
// description (frm_clienti).
class frmSoggetto : public FinestraAnagrafica
{
    Q_OBJECT
public:
    frmSoggetto(Libreria &libreria, const DescrizioneSoggetto &descrizione, QWidget *parent = nullptr);
    ~frmSoggetto() override;

    // Record controls, named as the table of the description gives them.
    QGroupBox *f_Scheda = nullptr;
    QGroupBox *fraBollettino = nullptr;
    QLineEdit *focodi = nullptr, *forags = nullptr, *foindi = nullptr, *foloca = nullptr, *focap = nullptr,
              *foprov = nullptr, *fopiva = nullptr, *fofisc = nullptr, *fotlf = nullptr, *fofax = nullptr,
              *fotelex = nullptr, *txtEmail = nullptr, *fobanc = nullptr, *foabi = nullptr, *focab = nullptr,
              *txtCin = nullptr, *txtC_C = nullptr, *focont = nullptr, *txtPagamento = nullptr,
              *TxtFiliale = nullptr, *txtCodiceAgente = nullptr;
    QLineEdit *txtIban0 = nullptr, *txtIban1 = nullptr, *txtIban2 = nullptr, *txtIban3 = nullptr,
              *txtIban4 = nullptr, *txtIban5 = nullptr, *txtIban6 = nullptr;
    QCheckBox *chkFoFLgc = nullptr, *chkFofloc = nullptr, *chkFoFtCo = nullptr, *chkContrDataMitt = nullptr;
    QRadioButton *optBollettino0 = nullptr, *optBollettino1 = nullptr, *optBollettino2 = nullptr,
                 *optBollettino3 = nullptr;
    QPushButton *cmdContact = nullptr, *cmdSalvaRec = nullptr, *cmdElimina = nullptr, *cmdAltro = nullptr,
                *cmdInserisci = nullptr, *cmd_uscita = nullptr;

    // The shared field checks (the tables of the descriptions use them).
    static bool verificaCodiceFiscale(frmSoggetto &f, QWidget &casella);
    static bool verificaPartitaIva(frmSoggetto &f, QWidget &casella);
    static bool verificaCin(frmSoggetto &f, QWidget &casella);
    static bool verificaIban(frmSoggetto &f, QWidget &casella);

    static inline const QString Titolo = QStringLiteral("Anagrafica");

protected:
    // The search box takes the focus while it is enabled.
    void attivata() override;

private:
    void creaRicerca(QBoxLayout &destra);
    void collega();

    void sceltaTipo(int tipo);
    void cmdRicerca_Click();
    void RiempiLista(const QString &testo, const Recordset &righe);
    void sceltaVoce();
    void MostraRecord(const Recordset &record);
    void SbloccaCampi();
    void BloccaCampi();
    void PulisciCampi();
    void AbilitaRicerca();
    void DisabilitaRicerca();
    void AbilitaPulsanti();
    void DisabilitaPulsanti();
    void StatoContatti();
    void cmdInserisci_Click();
    void cmdAltro_Click();
    void cmdSalvaRec_Click();
    void cmdElimina_Click();
    void cmdContact_Click();

    TabellaConChiave::Assegnazioni valori() const;
    QList<QLineEdit *> caselleIban() const;
    QList<QRadioButton *> opzioniStampa() const;
    QString ibanDigitato() const;
    void mostraErrore(const Errore &e, Messaggi::Icona icona);
    void avvisoRicerca(const QString &testo, bool codice);

    Libreria &m_libreria;
    const DescrizioneSoggetto &m_descrizione;
    ArchivioSoggetti m_archivio;
    FonteConnessioni m_fonte;
    ConnessioneTenuta m_connessione;
    ControlloCampi *m_controlli = nullptr;

    QGroupBox *fraRicerca = nullptr, *fraSelezione = nullptr, *fraTipoStringa = nullptr;
    QRadioButton *optCliente = nullptr, *optRagSoc = nullptr, *optIva = nullptr, *optLocalita = nullptr,
                 *optProvincia = nullptr, *optIniziale = nullptr, *optInterna = nullptr;
    QLabel *lblRicerca = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QLineEdit *txtCerca = nullptr;
    QPushButton *cmdRicerca = nullptr;
    QListWidget *lstCerca = nullptr;

    int TipoRicerca = 2;
    int ModoConfronto = 1;
    bool RicercaEsatta = false;
    bool RicercaAperta = false;
    bool NuovoRecord = false;
    QString CodiceIban;
    // The key of the party shown, for its save.
    Valore m_chiaveMostrata;
};

} // namespace anagrafica
