#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "FinestraGiacenzaComune.h"
#include "ui/CampiFinestra.h"

#include <memory>
#include <optional>

class Libreria;

namespace giacenza {

// The values the clerk types, as the save and the searches read them.
struct ValoriGiacenza {
    QString codiceCliente;
    QString filiale;
    QString ldv;
    QString dataLdv;
    QString riferimento;
    QString dataRif;
    QString rifMitt;
    QString descGia;
    QString filialeGia;
    QString dataGia;
    QString imponibile;
    QString giaOld;
    QString dataGiaOld;
};

// "Immissione Giacenze": opens a held-goods record for one consignment note of
// the client: the note is found by number and date or by the sender's
// reference and date (or picked from a list), shown with the record it may
// already have; "&Inserisci giacenza" numbers and stores the record, links the
// note to it and sends the first notice. Opened modeless by cGiacenza; its end
// is Uscita.
class frmGiacenza : public FinestraGiacenzaComune
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmGiacenza, ValoriGiacenza>;

    // Builds the window; reads nothing.
    explicit frmGiacenza(Libreria &libreria, QWidget *parent = nullptr);
    ~frmGiacenza() override;

    // The opening's reads (the goods natures), run by the opener before it shows.
    void apri();

    // The note preset by NuovaGiacenzaEXT.
    QString NLettVett, DataLdv, Filiale, CodiceCliente;

    // An activation: the class showed the window or brought it forward, or a
    // dialog the window opened closed. With the four presets (and a valid date)
    // the client is checked and the preset note found and shown.
    void Attiva() override;

    // Inserts the record of the shown note and links the note; true when stored.
    bool AggiungiGiacenza();

    // The note shown (its full key), when one is.
    std::optional<ChiaveLdv> NotaMostrata() const { return m_nota; }
    // The record of the shown note, when it has one.
    std::optional<ChiaveGiacenza> GiacenzaMostrata() const { return m_giacenza; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraGiacenzaComune;
    enum class TipoRicerca { Riferimento = 1, Numero = 7 };

    // --- areas and fields (frmGiacenzaCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmGiacenza>> &riquadri();
    static const std::vector<Campo> &campi();

    // --- commands (frmGiacenza.cpp)
    void collegaComandi();
    bool txtCodiceCli_Validate();
    bool ControllaCliente();
    void cmdCercaCliente_Click();
    void cmdData_Click();
    void cmdSalva_Click();
    void cmdAvvisoGia_Click();
    void EmissioneAvviso();

    // --- searches and showing a note (frmGiacenzaRicerche.cpp)
    bool txtDataLdv_Validate();
    bool txtDataRif_Validate();
    void CercaNota(TipoRicerca tipo, bool conPicker);
    bool ControlloDatiRicerca(TipoRicerca tipo);
    bool ClienteScelto();
    void ImpostaTipoRicerca(TipoRicerca tipo);
    void MostraDatiSpedizione(const Recordset &nota);
    void PulisciCampi();
    ValoriGiacenza valori() const;

    bool m_clienteConfermato = false;
    std::optional<ChiaveLdv> m_nota;
    std::optional<ChiaveGiacenza> m_giacenza;

    // Search area.
    QGroupBox *Frame1;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLineEdit *txtFiliale;
    QLineEdit *txtLDV;
    CampoData *txtDataLdv;
    QLineEdit *txtRiferimento;
    CampoData *txtDataRif;
    QLabel *lblDataLav;
    QPushButton *cmdData;
    // The note and the record (the rest in FinestraGiacenzaComune).
    QLineEdit *txtDescGia;
    QLineEdit *txtGiaOld;
    CampoData *txtDataGiaOld;
    // Commands.
    QPushButton *cmdSalva;
    QPushButton *cmdAvvisoGia;
    QPushButton *cmdBuonFine;
    QPushButton *cmdFatturaDest;
    QPushButton *cmdEsci;
};

} // namespace giacenza
