#pragma once

#include "db/Recordset.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace spedizioni {

// "Elenco LDV da Stampare": lists the notes (or pickups) left in a workstation's
// work table and asks whether to print them or drop them from the print list.
// The caller sets ElencoSpedizioni, shows the dialog modally and reads EseguiStampa.
class frmLdvDaStampare : public QDialog
{
    Q_OBJECT
public:
    explicit frmLdvDaStampare(QWidget *parent = nullptr);

    // The waiting rows; the dialog only reads them.
    void setElencoSpedizioni(const Recordset &elenco);
    // True when the dialog was last closed with "&Stampa", false with "&Elimina";
    // closed otherwise, the last choice made while the program runs (false before any).
    static bool EseguiStampa();
    // True when this showing ended with "&Elimina"; false with "&Stampa" or
    // when the dialog was closed otherwise (nothing to drop then).
    bool Eliminati() const { return m_eliminati; }

    static const QStringList &Colonne();

protected:
    bool event(QEvent *e) override;

private:
    void scegli(bool stampa);

    QLabel *Label1;
    QTreeWidget *ListaFoglio;
    QPushButton *cmdStampa;
    QPushButton *cmdElimina;
    bool m_eliminati = false;
};

} // namespace spedizioni
