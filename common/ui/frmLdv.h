#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>

class AdvancedBar;
class Connessione;
class QLineEdit;
class QPushButton;
class Recordset;

// "Visualizza Lettera di Vettura": one movement of a travel sheet: branch,
// number, date and client, loading and unloading place, shipment data. Its
// opener (a travel-sheet window) sets NumLdv and dataLdv and loads it on the
// opener's connection; it reads its movement only then, and writes nothing.
// Read-only, or editable for an editor of the sheet: then, once the clerk has
// left one of its fields, its closing hands back 21 of its texts (Uscita).
class frmLdv : public QDialog
{
    Q_OBJECT
public:
    explicit frmLdv(QWidget *parent = nullptr);
    ~frmLdv() override;

    QString NumLdv() const { return m_numLdv; }
    void setNumLdv(const QString &numero) { m_numLdv = numero; }
    QString dataLdv() const { return m_dataLdv; }
    void setdataLdv(const QString &data) { m_dataLdv = data; }

    // Reads the movement of NumLdv and dataLdv and shows it; when there is none
    // (or its branch, freight terms or client is missing) says so and stays
    // empty. False then.
    bool carica(Connessione &conn);

    // Fields the clerk can change, whose texts the closing hands back.
    void setModificabile(bool modificabile);
    // The texts handed back, in their order: the unloading place's five
    // fields, line, sender's reference and its date, freight terms, weight,
    // parcels, cash on delivery, the loading place's five fields, pallets,
    // delivery date, kilometres, customer's document.
    QStringList testiRestituiti() const;

    // The opening from a travel-sheet window: the view of `apritore` (one per
    // opener, closed with it) is made and loaded on `conn` when there is none,
    // else the open one, which keeps what it shows, is brought forward.
    // `modificabile`: a new view is made editable.
    static frmLdv *mostra(QPointer<frmLdv> &vista, QWidget *apritore, const QString &numLdv, const QString &dataLdv,
                          Connessione &conn, bool modificabile = false);

    static inline const QString TestoNonTrovata = QStringLiteral("Impossibile visualizzare la spedizione.");
    static inline const QString Titolo = QStringLiteral("Gestione Borderau");

signals:
    // Raised when it closes, any way: the handed-back texts when the clerk
    // left one of its fields (an editable view only), else no value.
    void Uscita(const QVariant &valori);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Esc closes the window as its close box does.
    void reject() override;

private:
    bool CaricaMovimento(const Recordset &rs);
    QLineEdit *dato(int indice) const { return txtDati.at(indice); }

    QString m_numLdv;
    QString m_dataLdv;
    bool m_modificabile = false;
    bool m_cambiato = false;
    bool m_chiusa = false;

    AdvancedBar *barfiliale;
    AdvancedBar *barNumLdv;
    AdvancedBar *barDataLdv;
    AdvancedBar *barCliente;
    std::map<int, QLineEdit *> txtDati;
    QPushButton *cmdEsci;
};
