#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "ui/ElencoNote.h"

#include <optional>

namespace incassi {

// The collections' note search over one client's notes of a branch: kind 12
// lists them with their collection state (what was collected of each amount,
// how, whether sent on), the latest reference first, those whose reference
// contains a text when one is given; kind 1 lists them from a reference on,
// with their held-goods record (the held-goods picker's list). Hands back the
// chosen note's number, date and full key. Shown modally through Dialoghi; the
// caller reads ChiaveScelta (none: nothing chosen).
class frmRicercaIncassi : public ElencoNote
{
    Q_OBJECT
public:
    explicit frmRicercaIncassi(const ContestoLibreria &contesto, QWidget *parent = nullptr);
    ~frmRicercaIncassi() override;

    enum Tipo { DaRiferimento = 1, StatoIncassi = 12 };

    int TipoRicerca = StatoIncassi;
    qint64 CodiceCliente = 0;
    QString RagioneSocialeCliente;
    QString Filiale;
    QString Titolo;
    QString CaptionLabel;
    QString RiferimentoCliente;
    QString AnnoRif_LDV;  // kind 1 on opening: the references of that year, when numeric

    // The chosen note's number and date (dd/mm/yyyy), empty when none was chosen.
    QString NumLetVett() const { return m_numero; }
    QString DataLdv() const { return m_data; }
    std::optional<ChiaveLdv> ChiaveScelta() const { return m_scelta; }

    // Runs the opening list; errors reach the caller.
    void apri();

private:
    void carica(const QString &riferimento, bool visualizza);
    void cmdVisualizza_Click();
    void cmdSeleziona_Click();
    void cmdEsci_Click();

    const ContestoLibreria &m_contesto;
    QString m_numero;
    QString m_data;
    std::optional<ChiaveLdv> m_scelta;
};

} // namespace incassi
