#pragma once

#include <QWidget>
#include <vector>

class AdvancedBar;
class Libreria;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tabelle {

class ControlloDati;

// "Tabella Località di Destinazione": localities found by name ("Cerca": from
// the first name at or after the typed one, in name order), paged through the
// data control AdoTipoFatturazione, added, changed and deleted (after a
// question). The window reads nothing when it opens: Inserisci, Salva and
// Elimina wait for the first search. Its end raises Uscita.
class frmDestinazioni : public QWidget
{
    Q_OBJECT
public:
    explicit frmDestinazioni(Libreria &libreria, QWidget *parent = nullptr);
    ~frmDestinazioni() override;

    // Nothing to read: the window opens empty.
    void apri() {}

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QLineEdit *casella(const char *nome, const QString &colonna, const QString &didascalia, int limite,
                       QWidget *padre, int decimali = -1);
    void abilitaGruppi(bool abilita);
    void cmdCerca_Click();
    void cmdInserisci_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();

    Libreria &m_libreria;
    ControlloDati *AdoTipoFatturazione;
    QGroupBox *fraLocalita, *fraDettagli;
    QLineEdit *txtLONOME = nullptr, *txtLOREGI = nullptr;
    QCheckBox *chkLOCAPO;
    AdvancedBar *advRegione;
    QPushButton *cmdCerca, *cmdCambia, *cmdInserisci, *cmdSalva, *cmdElimina;
};

} // namespace tabelle
