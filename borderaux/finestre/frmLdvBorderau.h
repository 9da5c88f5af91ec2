#pragma once

#include <QDialog>
#include <QString>
#include <array>

class AdvancedBar;
class Connessione;
class QLineEdit;
class QPushButton;

namespace borderaux {

// "Visualizza Lettera di Vettura" of the bordereau editor: one note of its
// list, read-only: branch, number, date and redelivery mark, the consignee,
// lines, sender's reference, freight terms, weight, parcels, volume and the
// two collected amounts. Modeless; its opener sets NumLdv and DataLdv (the
// list's dd/mm/yyyy) and loads it on the editor's connection, again at each
// request.
class frmLdv : public QDialog
{
    Q_OBJECT
public:
    explicit frmLdv(QWidget *parent = nullptr);
    ~frmLdv() override;

    QString NumLdv;
    QString DataLdv;

    // Reads the note of NumLdv and DataLdv and shows it; when there is none
    // (or its branch or freight terms are missing) the boxes are emptied and
    // "Impossibile visualizzare la spedizione." is shown. False then.
    bool carica(Connessione &conn);

    static inline const QString TestoNonTrovata = QStringLiteral("Impossibile visualizzare la spedizione.");

private:
    void svuota();

    AdvancedBar *barfiliale;
    AdvancedBar *barNumLdv;
    AdvancedBar *barDataLdv;
    AdvancedBar *barRiconsegna;
    std::array<QLineEdit *, 15> txtDati{};
    QPushButton *cmdEsci;
};

} // namespace borderaux
