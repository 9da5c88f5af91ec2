#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "RicercaGiacenze.h"
#include "ui/ElencoNote.h"

#include <optional>

namespace giacenza {

// The held-goods picker: lists one client's notes from a reference on (kind 1)
// or a note number on (7), the notes of one record (10) or the client's
// records (11), and hands back the chosen row: its note number and date, and
// the note's full key (for kind 11 the record's branch GIFILI). Shown modally
// through Dialoghi; the caller reads NumLetVett (empty: nothing chosen).
class frmRicercaGia : public ElencoNote
{
    Q_OBJECT
public:
    explicit frmRicercaGia(const ContestoLibreria &contesto, QWidget *parent = nullptr);
    ~frmRicercaGia() override;

    void setCodiceCliente(qint64 codice) { m_filtro.cliente = codice; }
    QString RagioneSocialeCliente;
    QString Filiale;
    int TipoRicerca = FiltroRicercaGia::Numero;
    QString Titolo;
    QString CaptionLabel;
    QString AnnoOdata;
    QString RiferimentoCliente;
    QString AnnoRif_LDV;
    QString NumLetVett;
    qint64 Giacenza = 0;
    int AnnoGiacenza = 0;

    // The chosen note's date (dd/mm/yyyy) and full key.
    QString DataLdv() const { return m_dataLdv; }
    std::optional<ChiaveLdv> ChiaveScelta() const { return m_scelta; }

    // Runs the opening list and lays the window out for its kind; errors reach
    // the caller.
    void apri();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void carica();
    void cmdVisualizza_Click();
    void cmdSeleziona_Click();
    void cmdEsci_Click();

    const ContestoLibreria &m_contesto;
    FiltroRicercaGia m_filtro;
    QString m_dataLdv;
    std::optional<ChiaveLdv> m_scelta;

    QLabel *lblAnno;
    QLineEdit *txtAnnoData;
};

} // namespace giacenza
