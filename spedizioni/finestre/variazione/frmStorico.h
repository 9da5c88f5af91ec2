#pragma once

#include "ContestoLibreria.h"

#include <QDialog>

class AdvancedBar;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace spedizioni {

// "Visualizza Storico Rimesse in giro": the history rows of one note, read
// only. The caller sets NumLdv and AnnoLdv and shows it modally; the rows are
// read when it shows (RicavaStorico).
class frmStorico : public QDialog
{
    Q_OBJECT
public:
    explicit frmStorico(const ContestoLibreria &contesto, QWidget *parent = nullptr);

    QString NumLdv() const { return m_numLdv; }
    void setNumLdv(const QString &numero) { m_numLdv = numero; }
    QString AnnoLdv() const { return m_annoLdv; }
    void setAnnoLdv(const QString &anno) { m_annoLdv = anno; }

    void RicavaStorico();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    const ContestoLibreria &m_contesto;
    QString m_numLdv;
    QString m_annoLdv;

    AdvancedBar *barNumLdv;
    QLabel *lblCliente;
    QTreeWidget *Lista;
    QPushButton *cmdEsci;
};

} // namespace spedizioni
