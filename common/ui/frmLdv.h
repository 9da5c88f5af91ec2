#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <map>

class AdvancedBar;
class Connessione;
class QLineEdit;
class QPushButton;
class Recordset;

// "Visualizza Lettera di Vettura": one movement of a travel sheet, read-only:
// branch, number, date and client, loading and unloading place, shipment data.
// Its opener (a travel-sheet window) sets NumLdv and dataLdv and loads it on
// the opener's connection; it reads its movement only then, and writes nothing.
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

    // The opening from a travel-sheet window: the view of `apritore` (one per
    // opener, closed with it) is made and loaded on `conn` when there is none,
    // else the open one, which keeps what it shows, is brought forward.
    static frmLdv *mostra(QPointer<frmLdv> &vista, QWidget *apritore, const QString &numLdv, const QString &dataLdv,
                          Connessione &conn);

    static inline const QString TestoNonTrovata = QStringLiteral("Impossibile visualizzare la spedizione.");
    static inline const QString Titolo = QStringLiteral("Gestione Borderau");

protected:
    bool event(QEvent *e) override;

private:
    bool CaricaMovimento(const Recordset &rs);
    QLineEdit *dato(int indice) const { return txtDati.at(indice); }

    QString m_numLdv;
    QString m_dataLdv;

    AdvancedBar *barfiliale;
    AdvancedBar *barNumLdv;
    AdvancedBar *barDataLdv;
    AdvancedBar *barCliente;
    std::map<int, QLineEdit *> txtDati;
    QPushButton *cmdEsci;
};
