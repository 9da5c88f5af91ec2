#pragma once

#include "ContestoLibreria.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QPushButton;

namespace spedizioni {

// "Importo Nolo": what one stored consignment note earns, priced by the freight
// engine from its client's invoicing terms and zone tariff. The caller sets
// NumeroLdv and AnnoLdv and shows the dialog modally; nothing is read back.
class frmNolo : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString NumeroLdv READ NumeroLdv WRITE setNumeroLdv)

public:
    explicit frmNolo(const ContestoLibreria &contesto, QWidget *parent = nullptr);

    QString NumeroLdv() const { return m_numeroLdv; }
    void setNumeroLdv(const QString &numero) { m_numeroLdv = numero; }
    QString AnnoLdv() const { return m_annoLdv; }
    // A value that is not a number is ignored.
    void setAnnoLdv(const QVariant &anno);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void calcola();

    const ContestoLibreria &m_contesto;
    QString m_numeroLdv;
    QString m_annoLdv;
    QLabel *lblRicavo = nullptr;
    QPushButton *cmdEsci = nullptr;
};

} // namespace spedizioni
