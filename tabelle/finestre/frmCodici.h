#pragma once

#include "ControlloDati.h"
#include "TabelleCodici.h"

#include <QWidget>
#include <optional>
#include <vector>

class AdvancedBar;
class Libreria;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tabelle {

// One box of a code-table window: its object name, the column it is bound to,
// its caption and place in the editing group's grid (caption in column 2c, box
// in 2c + 1), and how it is typed.
struct CampoCodici {
    enum class Genere { Testo, Numero, Spunta, Note, Etichetta };
    const char *nome;
    QString colonna;
    QString didascalia;
    int riga;
    int colonnaGriglia = 0;
    int limite = 0;
    Genere genere = Genere::Testo;
    int decimali = 0;
};

// The look-up beside a code box: "Cambia" and the bar that names the code.
struct RicercaCodici {
    QString colonna;      // the column of the box it fills
    QString istruzione;   // the statement of the look-up list
    QString titolo;
    TabellaCodici tabellaDescrizioni;  // where the bar reads the code's description
    bool nelGruppo;       // the button is part of the editing group
};

// What one code-table window is: name, caption, table, code box and fields.
struct DescrizioneCodici {
    const char *nome;
    QString titolo;
    TabellaCodici tabella;
    QString didascaliaCodice;
    int limiteCodice;
    std::vector<CampoCodici> campi;
    std::optional<RicercaCodici> ricerca;

    static const DescrizioneCodici &Tariffe();
    static const DescrizioneCodici &Pagamenti();
    static const DescrizioneCodici &Zone();
    static const DescrizioneCodici &Filiali();
    static const DescrizioneCodici &Cap();
};

// A code-table window: the rows of its table paged through the data control
// AdoTipoFatturazione, with Inserisci, Salva, Elimina and Esci. Three states:
// browsing (a current row, the editing group on, the code read-only), empty
// (no current row, the group off) and entering (a new row, the code editable,
// Inserisci off). A code used by another table is not deleted. Its end raises
// Uscita.
class frmCodici : public QWidget
{
    Q_OBJECT
public:
    ~frmCodici() override;

    // The opening's reads: the table's rows, the first one current.
    void apri();

    const DescrizioneCodici &descrizione() const { return m_descrizione; }

signals:
    void Uscita();

protected:
    frmCodici(Libreria &libreria, const DescrizioneCodici &descrizione, QWidget *parent);
    void closeEvent(QCloseEvent *evento) override;

private:
    void costruisci();
    void abilitaGruppo(bool abilita);
    void statoRiga();
    void cmdInserisci_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdCambia_Click();
    void descrizioneCodice();
    QString didascalia(const QString &colonna) const;

    Libreria &m_libreria;
    const DescrizioneCodici &m_descrizione;
    QGroupBox *fraDati;
    QLineEdit *txtCodice;
    QLineEdit *m_casellaRicerca = nullptr;
    AdvancedBar *advDescrizione = nullptr;
    QPushButton *cmdCambia = nullptr;
    ControlloDati *AdoTipoFatturazione;
    QPushButton *cmdInserisci, *cmdSalva, *cmdElimina;
    std::vector<QWidget *> m_gruppo;
};

// "Inserisci Modifica codici tariffa...": tariff types.
class frmCodiciTariffa : public frmCodici
{
    Q_OBJECT
public:
    explicit frmCodiciTariffa(Libreria &libreria, QWidget *parent = nullptr);
};

// "Inserisci Modifica codici Pagamento...": payment terms.
class frmCodiciPagamento : public frmCodici
{
    Q_OBJECT
public:
    explicit frmCodiciPagamento(Libreria &libreria, QWidget *parent = nullptr);
};

// "Inserisci Modifica codici Zona...": zones, with the region look-up.
class frmCodiciZona : public frmCodici
{
    Q_OBJECT
public:
    explicit frmCodiciZona(Libreria &libreria, QWidget *parent = nullptr);
};

// "Tabella Filiali": branches.
class frmFiliali : public frmCodici
{
    Q_OBJECT
public:
    explicit frmFiliali(Libreria &libreria, QWidget *parent = nullptr);
};

// "Tabella codici CAP": postal codes, with the zone look-up.
class frmCodiceCap : public frmCodici
{
    Q_OBJECT
public:
    explicit frmCodiceCap(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace tabelle
