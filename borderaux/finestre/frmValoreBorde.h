#pragma once

#include "ValoreBorderau.h"

#include "ContestoLibreria.h"
#include "Decimale.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace borderaux {

// "Valore del Borderò": what the bordereau being gathered is worth. The
// revenue prices the notes of the work list `NomeTabella` with their clients'
// tariffs; the cost is the header's (`Costo` above 0) or else the notes priced
// with their carriers' tariffs; the margin is the difference. A part that
// cannot be valued leaves its label and the margin empty (a failure is shown
// as number " - " description; a selection without notes says nothing).
// Modal, opened by the header dialog's "Calcola Valore".
class frmValoreBorde : public QDialog
{
    Q_OBJECT
public:
    explicit frmValoreBorde(const ContestoLibreria &contesto, QWidget *parent = nullptr);
    ~frmValoreBorde() override;

    QString NomeTabella;
    // The header's cost; 0 (the default) has it computed.
    void setCosto(const Decimale &costo) { m_costo = costo; }
    const Decimale &Costo() const { return m_costo; }

    // Computes and shows the three values; run before showing the window.
    void apri();

private:
    std::optional<Decimale> valuta(ValoreBorderau::Parte parte);

    const ContestoLibreria &m_contesto;
    Decimale m_costo;

    QLabel *lblRicavo;
    QLabel *lblCosto;
    QLabel *lblGuadagno;
    QPushButton *cmdEsci;
};

} // namespace borderaux
