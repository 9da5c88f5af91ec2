#pragma once

#include "TariffeZona.h"
#include "TerminiFatturazione.h"
#include "ui/Messaggi.h"

#include <QWidget>
#include <array>
#include <optional>

class AdvancedBar;
class ControlloCampi;
class Libreria;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabelle {

// What sets the suppliers' zone-tariff window apart from the clients' one.
struct VarianteTariffe {
    const char *nome;
    QString titolo;
    const TipoParte *tipo;
    QString etichettaParte;
    QString inesistente;             // no party with the code or id
    bool letturaComeParametri;       // a party read that fails: "Selezionare i parametri di ricerca"
    QString perIlCodice;             // the start of the missing-terms messages
    QString fineSenzaTabella;        // their end for the standard tariff table
    Messaggi::Icona iconaVisualizza; // the icon of the two "Visualizza" messages
    bool fuocoDopoControllo;         // a failed check sends the focus to the party box
    bool fuocoDopoTabella;           // a tariff table picked sends the focus to the branch box
    bool pulisciAVisualizza;         // "Visualizza" on an open row empties the boxes
    bool pulisciPrimaDellaZona;      // leaving the zone box empties the boxes first
    bool pulisciAllaRiga;            // a row found empties the boxes before loading them
    int limiteFascia;                // the reference-band box

    static const VarianteTariffe &Clienti();
    static const VarianteTariffe &Fornitori();
};

// "Tabella Tariffe Linee Clienti": one zone-tariff row (party, tariff table,
// branch, zone, page) opened by "Visualizza", its ten weight bands and costs
// edited and saved (inserted when the key has no row). frmTabTariffeLineeFornitori
// is the same window for suppliers. Every value is moved by the window; the
// rows are TariffeZona's. Every box is checked before a save writes anything.
// Its end raises Uscita.
class frmTabTariffeLinee : public QWidget
{
    Q_OBJECT
public:
    ~frmTabTariffeLinee() override;

    // The opening: "01" proposed as the branch, the focus in the party box.
    void apri();
    const VarianteTariffe &variante() const { return m_variante; }

signals:
    void Uscita();

protected:
    frmTabTariffeLinee(Libreria &libreria, const VarianteTariffe &variante, QWidget *parent);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void costruisci();
    void collega();

    void MostraDettaglio();
    void NascondiDettaglio();
    void PulisciCampi();
    // Closes the row open: its boxes emptied and the frame hidden.
    void chiudiRiga(bool svuotaTabella = false);
    bool CaricaAnagrafica(bool perId);
    std::optional<QString> ControlloParametri();
    void PreparaTariffa(const Recordset &riga);
    void CaricaTariffa(const Recordset &riga);
    TestiTariffa testi() const;

    bool txtCliente_Validate();
    bool txtZona_Validate();
    void txtFiliale_Change();
    void txtPersonalizzata_Change();
    void cmdCerca_Click();
    void cerca(int ricerca, const QString &istruzione, const Parametri &parametri, const QString &titolo);
    void CercaTabelle_ValoreDiRitorno(const QString &valore);
    void cmdVisualizza_Click();
    void cmdSalva_Click();
    void messaggio(const QString &testo, Messaggi::Icona icona, const QString &titolo = {});

    Libreria &m_libreria;
    const VarianteTariffe &m_variante;
    QString m_codiceAnagrafica;
    bool m_nuovoRecord = false;
    int m_ricercaInCorso = 0;
    std::optional<ChiaveTariffa> m_rigaAperta;  // the key of the row viewed, while it is open
    ControlloCampi *m_controlli;

public:
    QGroupBox *fraAnagrafica, *fraCozzo;
    QLabel *lblParte, *lblRegione;
    QLineEdit *txtCliente, *txtPersonalizzata, *txtFiliale, *txtZona, *txtPagina;
    AdvancedBar *barCliente, *txtDescPersonalizzata, *barFiliale, *barDescZona, *barProv, *barDescReg;
    QPushButton *cmdCerca, *cmdCercaPersonalizzata, *cmdCercaFiliale, *cmdCercaZona, *cmdVisualizza;
    QLineEdit *txtLineaP, *txtLineaA, *txtFascia, *txtCostoKg, *txtCostoBancale, *txtCostoInoltro,
        *txtCostoSpedizione, *txtGGcons;
    std::array<QLineEdit *, TestiTariffa::Fasce> txtScaglione{}, txtArrotondamento{}, txtImporto{};
    QLineEdit *txtTipoCodice, *txtCodice;
    QPushButton *cmdSalva, *cmdEsci;
};

// "Tabella Tariffe Linee Clienti": the clients' zone tariffs.
class frmTabTariffeLineeCli : public frmTabTariffeLinee
{
    Q_OBJECT
public:
    explicit frmTabTariffeLineeCli(Libreria &libreria, QWidget *parent = nullptr);
};

// "Tariffe linee fornitori": the suppliers' and carriers' zone tariffs.
class frmTabTariffeLineeFornitori : public frmTabTariffeLinee
{
    Q_OBJECT
public:
    explicit frmTabTariffeLineeFornitori(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace tabelle
