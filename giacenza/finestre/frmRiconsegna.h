#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "FinestraGiacenzaComune.h"
#include "RiconsegnaGiacenza.h"
#include "ui/CampiFinestra.h"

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
class frmRiconsegna : public FinestraGiacenzaComune
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmRiconsegna, ValoriRiconsegna>;

    // Builds the window; reads nothing.
    explicit frmRiconsegna(LibreriaGiacenza &libreria, QWidget *parent = nullptr);
    ~frmRiconsegna() override;

    // The opening's reads (the goods natures), today's date and the caption.
    void apri();

    // The held note shown and its record, as the search found them.
    std::optional<ChiaveLdv> NotaMostrata() const { return m_nota; }
    std::optional<ChiaveGiacenza> GiacenzaMostrata() const { return m_giacenza; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraGiacenzaComune;
    template<class F, class V> friend void campiNotaGiacenza(std::vector<CampiFinestra::Campo<F, V>> &c, int r);
    static const std::vector<CampiFinestra::Riquadro<frmRiconsegna>> &riquadri();
    static const std::vector<Campo> &campi();

    void collegaComandi();
    bool txtCodiceCli_Validate();
    void cmdCercaCliente_Click();
    void cmdRicGiac_Click();
    void cmdRicSped_Click();
    void MostraDatiSpedizione(const Recordset &riga);
    void cmdRiconsegna_Click();

    LibreriaGiacenza &m_libreria;
    bool m_clienteConfermato = false;
    qint64 m_cliente = 0;
    std::optional<ChiaveLdv> m_nota;
    std::optional<ChiaveGiacenza> m_giacenza;
    // The "save once", kept from one press to the next.
    std::unique_ptr<EmissioneRiconsegna> m_emissione;

    // Client.
    QGroupBox *fraCliente;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QLabel *lblDataLav;
    QPushButton *cmdRicGiac;
    // The note and the record (the rest in FinestraGiacenzaComune).
    QPlainTextEdit *txtDescGia;
    // Commands.
    QPushButton *cmdRiconsegna;
    QPushButton *cmdRicSped;
    QPushButton *cmdEsci;
};

} // namespace giacenza
