#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "IncassoNota.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/FinestraConUscita.h"

#include <optional>

class Libreria;

namespace incassi {

// The values the clerk types, as the checks and the save read them.
struct ValoriIncasso {
    QString codiceCliente;
    QString riferimento;
    QString filialeIncasso;
    int incassoCon = 0;
    QString banca;
    QString numeroAssegno;
    QString piazza;
    QString incContrassegno;
    int codContrassegno = 0;
    QString incAnticipata;
    int codAnticipata = 0;
    QString incAssegnato;
    int codAssegnato = 0;
    QString dataIncasso;
};

// "Incasso contrassegni": the clerk chooses the client, finds one of its notes
// (by reference and date, or from the list of F12) and records what was
// collected of its cash on delivery, advance and freight collect, how and
// when; "&Salva" stores it on the note shown. Opened modeless by cIncassi,
// empty or preset with one note; its end is Uscita.
class frmIncassi : public FinestraConUscita
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmIncassi, ValoriIncasso>;

    // Builds the window and empties it; reads nothing.
    explicit frmIncassi(Libreria &libreria, QWidget *parent = nullptr);
    ~frmIncassi() override;

    // The note preset by MostraIncassiEXT.
    QString NLdv, DataLdv, Filiale, CodiceCliente;

    // An activation: the class showed the window or brought it forward, or a
    // dialog the window opened closed. With the four presets (and a valid date)
    // the client is checked and the preset note found and shown.
    void Attiva();

    // The entry checks of the save, each failing one told; true when all pass.
    bool ControlloCampi();
    // Empties the collection fields (with `tutto` the search fields too).
    void PulisciCampi(bool tutto);

    // The note shown (its full key), when one is.
    std::optional<ChiaveLdv> NotaMostrata() const { return m_nota; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // --- areas and fields (frmIncassiCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmIncassi>> &riquadri();
    static const std::vector<Campo> &campi();

    // --- client, searches, showing a note (frmIncassiRicerche.cpp)
    bool txtCodiceCli_Validate();
    bool ControllaCliente();
    void cmdCercaCliente_Click();
    bool txtDataRif_Validate();
    bool ClienteScelto();
    // The client's notes listed (kind 12 of frmRicercaIncassi, or 1 from the
    // reference typed), the one chosen shown.
    void CercaNote(int tipo);
    void MostraDatiIncasso(const Recordset &nota);
    void MostraNotaScelta(const std::optional<ChiaveLdv> &chiave);

    // --- the kinds and the save (frmIncassi.cpp)
    void AbilitaIncasso(int tipo, bool abilita);
    void cmdSalva_Click();
    IncassoNota incasso(const ValoriIncasso &v) const;
    ValoriIncasso valori() const;
    Messaggi::Risposta avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo);

    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;
    bool m_clienteConfermato = false;
    std::optional<ChiaveLdv> m_nota;

    QGroupBox *Frame1;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLineEdit *txtFiliale;
    QLineEdit *txtLDV;
    CampoData *txtDataLdv;
    QLineEdit *txtRiferimento;
    CampoData *txtDataRif;
    QPushButton *cmdCerca;
    QLabel *lblF12;

    QGroupBox *Frame2;
    QLineEdit *txtFilInc;
    QComboBox *cmbIncassoCon;
    QLineEdit *txtBanca;
    QLineEdit *txtNrAssegno;
    QLineEdit *txtPiazza;

    QGroupBox *fraImporti;
    QLabel *lblImpContr;
    QLabel *lblImpAnt;
    QLabel *lblImpAssegnato;
    QLabel *lblImpTot;

    QGroupBox *fraIncasso;
    QLineEdit *txtIncContrassegno;
    QComboBox *cmbCodIncContr;
    QCheckBox *chkInvioContr;
    QLineEdit *txtIncAnticipata;
    QComboBox *cmbCodIncAnt;
    QCheckBox *chkInvioAnticipata;
    QLineEdit *txtIncAssegnato;
    QComboBox *cmbCodIncAssegnato;
    QCheckBox *chkInvioAssegnato;
    CampoData *txtDataInc;
    QCheckBox *chkPassCont;

    QGroupBox *Frame3;
    AdvancedBar *barDistintaContr;
    AdvancedBar *barAnticipata;
    AdvancedBar *barInvioSede;
    AdvancedBar *barFattAssegnato;

    QPushButton *cmdSalva;
    QPushButton *cmdEsci;
};

} // namespace incassi
