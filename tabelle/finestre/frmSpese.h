#pragma once

#include "SpeseCliente.h"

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
class QRadioButton;

namespace tabelle {

class ControlloDati;

// The extra-charges windows: a charge's code, description, amount and kind
// (three options over the hidden txtTipoSpesa) paged through the data control
// AdoTipoFatturazione, with "&Inserisci", "&Salva", "Elimina" and "&Esci". The
// code is typed only into a new row; a charge that a consignment note names
// (LECDS1, LECDS2) is not deleted; closing writes nothing. Its end raises Uscita.
class frmSpese : public QWidget
{
    Q_OBJECT
public:
    ~frmSpese() override;

signals:
    void Uscita();

protected:
    frmSpese(Libreria &libreria, const char *nome, const QString &titolo, const QString &colonnaCodice,
             QWidget *parent);
    void closeEvent(QCloseEvent *evento) override;

    void AbilitaCampi();
    void DisabilitaCampi();
    // The charge frame on when there is a current row.
    void campiSecondoRighe();

    virtual void cmdInserisci_Click() = 0;
    QString codiceSpesa() const;

    Libreria &m_libreria;
    ControlloDati *AdoTipoFatturazione;
    QGroupBox *fraSpesa;
    std::array<QLineEdit *, 3> txtPag{};
    std::array<QLabel *, 3> lblPag{};
    QGroupBox *fraTipoSpesa;
    std::array<QRadioButton *, 3> optTipoSpesa{};
    QLineEdit *txtTipoSpesa;
    QPushButton *cmdInserisci, *cmdSalva, *cmdElimina, *cmdEsci;

private:
    void statoRiga();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void txtTipoSpesa_Change();
};

// "Spese Varie": the general extra charges (speseaggiuntive).
class frmSpeseVarie : public frmSpese
{
    Q_OBJECT
public:
    explicit frmSpeseVarie(Libreria &libreria, QWidget *parent = nullptr);

    // The opening's reads: every general charge, the first one current.
    void apri();

private:
    void cmdInserisci_Click() override;
};

// "Spese Personalizzate cliente": a client's own charges (spesepersonalizzate),
// each made from a general charge picked in the look-up "Spese Aggiuntive",
// then given its own amount and kind. The client is found by its code or
// through the party search; a charge is added only for a client found.
class frmSpesePersonalizzate : public frmSpese
{
    Q_OBJECT
public:
    explicit frmSpesePersonalizzate(Libreria &libreria, QWidget *parent = nullptr);

    // Nothing is read until a client is chosen.
    void apri() {}

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void cmdInserisci_Click() override;
    void cmdCercaCliente_Click();
    bool txtCodiceCli_Validate();
    void mostraCliente(const SpeseCliente::Cliente &cliente);
    void CaricaSpeseCliente();
    void CercaTabella_ValoreDiRitorno(const QString &codice);

    std::optional<SpeseCliente::Cliente> m_cliente;
    ControlloCampi *m_controlli;
    QLineEdit *txtCodiceCli;
    QPushButton *cmdCercaCliente;
    AdvancedBar *barCliente, *barIndirizzo, *barLocalita, *barProv;
};

} // namespace tabelle
