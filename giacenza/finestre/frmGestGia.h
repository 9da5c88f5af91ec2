#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "FinestraGiacenzaComune.h"
#include "ui/CampiFinestra.h"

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
class frmGestGia : public FinestraGiacenzaComune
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
    void Attiva() override;

    // The record shown, as the search found it.
    std::optional<ChiaveGiacenza> GiacenzaMostrata() const { return m_giacenza; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraGiacenzaComune;
    template<class F, class V> friend void campiNotaGiacenza(std::vector<CampiFinestra::Campo<F, V>> &c, int r);
    static const std::vector<CampiFinestra::Riquadro<frmGestGia>> &riquadri();
    static const std::vector<Campo> &campi();

    void collegaComandi();
    bool txtNGiace_Validate();
    bool txtDataGiace_Validate();
    void cmdRicGiac_Click();
    void MostraDatiSpedizione(const Recordset &riga);
    void Svuota();
    void AbilitaAzioni(bool abilita);
    void cmdAvvisoGia_Click();
    void cmdBuonFine_Click();
    void cmdRistampa_Click();
    void EmissioneAvviso(bool ristampa, const QString &descrizione);
    void EmissioneBuonFine();

    std::optional<ChiaveGiacenza> m_giacenza;
    QString m_descrizione;  // the record's description as stored, lines joined by CR LF

    // Search.
    QGroupBox *fraRicerca;
    QLabel *lblDataLav;
    QLineEdit *txtNGiace;
    CampoData *txtDataGiace;
    QPushButton *cmdRicGiac;
    // The note and the record (the rest in FinestraGiacenzaComune).
    QPlainTextEdit *txtDescGia;
    QRadioButton *optCosti0;
    QRadioButton *optCosti1;
    // Commands.
    QPushButton *cmdAvvisoGia;
    QPushButton *cmdBuonFine;
    QPushButton *cmdRistampa;
    QPushButton *cmdEsci;
};

} // namespace giacenza
