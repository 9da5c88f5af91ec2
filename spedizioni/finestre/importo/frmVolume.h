#pragma once

#include "ContestoLibreria.h"
#include "Decimale.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace spedizioni {

// "Calcolo Volume": the volume of a consignment in cubic metres from the
// dimensions of one parcel and the number of parcels. The caller sets Colli,
// shows the dialog modally and reads Volume (0 unless the clerk took a value).
// The four boxes are txtVolume_0 (base) to txtVolume_3 (parcels).
class frmVolume : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Colli READ Colli WRITE setColli)

public:
    explicit frmVolume(const ContestoLibreria &contesto, QWidget *parent = nullptr);

    QString Colli() const { return m_colli; }
    void setColli(const QString &colli) { m_colli = colli; }
    Decimale Volume() const { return m_volume; }
    void setVolume(Decimale volume) { m_volume = volume; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void cmdCalcolo_Click();
    void cmdUtilizzo_Click();

    const ContestoLibreria &m_contesto;
    QString m_colli;
    Decimale m_volume;
    std::array<QLineEdit *, 4> txtVolume{};
    QLabel *lblVol = nullptr;
    QPushButton *cmdCalcolo = nullptr;
    QPushButton *cmdUtilizzo = nullptr;
    QPushButton *cmdUscita = nullptr;
};

} // namespace spedizioni
