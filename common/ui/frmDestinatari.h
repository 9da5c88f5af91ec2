#pragma once

#include "ContestoLibreria.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// "destinatari": stores a consignee typed on a note into the register. The caller
// hands over the six details with InserisciValori and shows the window modeless;
// the clerk completes the other details and stores the row with "&Aggiorna", or
// drops it with "&Annulla". The caller receives nothing back. The entry windows
// of the shipments library and the full-loads library's added shipment open it;
// its messages are titled with the opening library's title.
class frmDestinatari : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NumeroCampi = 12;

    static inline const QString TitoloApplicazione = QStringLiteral("Spedizioni");

    explicit frmDestinatari(const ContestoLibreria &contesto, QWidget *parent = nullptr,
                            const QString &titolo = TitoloApplicazione);

    // Company name, address, postal code, locality, province and VAT number into
    // boxes 1, 2, 5, 3, 4 and 6; starts a new consignee (the other boxes empty).
    void InserisciValori(const QString &ragioneSociale, const QString &indirizzo, const QString &cap,
                         const QString &localita, const QString &provincia, const QString &iva);
    // Stores boxes 1 to 11 as a new row of `destinatari`; the register assigns the
    // code, shown in box 0. Returns the code.
    qint64 AssegnaAlDatabase();

    // Box i (0 the code, 1 to 11 the columns of the table after it).
    QLineEdit *txtFields(int indice) const { return m_txtFields.at(size_t(indice)); }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Aggiorna();

    const ContestoLibreria &m_contesto;
    QString m_titolo;
    std::array<QLineEdit *, NumeroCampi> m_txtFields{};
    std::array<QLabel *, NumeroCampi> m_lblLabels{};
    QWidget *picButtons;
    QWidget *picStatBox;
    QPushButton *cmdUpdate;
    QPushButton *cmdCancel;
};

