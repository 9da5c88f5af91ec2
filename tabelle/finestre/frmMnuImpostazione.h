#pragma once

#include "frmImpostazioni.h"

#include <QPointer>
#include <QWidget>
#include <array>

class AdvancedBar;
class Libreria;
class QPushButton;

namespace tabelle {

// "Impostazione Stampe": the menu of the print-settings windows (notes,
// bordereaux, travel sheets, invoices). A choice opens its window and hides
// the menu, which shows itself again when that window closes. "&Chiudi"
// closes it; its end raises Uscita.
class frmMnuImpostazione : public QWidget
{
    Q_OBJECT
public:
    explicit frmMnuImpostazione(Libreria &libreria, QWidget *parent = nullptr);
    ~frmMnuImpostazione() override;

    void apri() {}
    // The window of the choice open now, if any.
    frmImpostazioni *finestraAperta() const { return m_aperta; }

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void cmdScegli_Click(int indice);

    Libreria &m_libreria;
    std::array<QPushButton *, 4> cmdScegli{};
    std::array<AdvancedBar *, 4> barSel{};
    QPushButton *cmdAnnulla;
    QPointer<frmImpostazioni> m_aperta;
};

} // namespace tabelle
