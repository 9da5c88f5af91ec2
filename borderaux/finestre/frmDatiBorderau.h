#pragma once

#include "TestataDialogo.h"

#include "ContestoLibreria.h"
#include "ui/CampiFinestra.h"

#include <QDialog>

namespace borderaux {

// "Richiesta parametri Borderò distribuzione": the header of a bordereau
// (carrier, kind, delivery, plate, driver, cost, destination branch,
// correspondent, notes), asked modally by the editor when a bordereau is
// issued (use 1) or its header changed (use 2). It writes nothing: it only
// names the carrier. OK refuses a carrier code that is no number or names no
// supplier; Annulla and the close box return what came in, not confirmed.
class frmDatiBorderau : public QDialog
{
    Q_OBJECT
public:
    using Campo = CampiFinestra::Campo<frmDatiBorderau, ValoriTestata>;
    enum Utilizzo { Nuovo = 1, Modifica = 2 };

    frmDatiBorderau(const ContestoLibreria &contesto, Utilizzo utilizzo, const ValoriTestata &ingresso = {},
                    QWidget *parent = nullptr);
    ~frmDatiBorderau() override;

    // The work table the value window reads.
    QString NomeTabellaMoment;

    // What the dialog returns: the boxes after OK, what came in otherwise.
    const ValoriTestata &ValoriDiRitorno() const { return m_valori; }

    // The carrier search (F12 in the code box).
    void GestioneRicerche();

    static inline const QString Titolo = QStringLiteral("Gestione Borderau");

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void reject() override;

private:
    static const std::vector<CampiFinestra::Riquadro<frmDatiBorderau>> &riquadri();
    static const std::vector<Campo> &campi();

    bool txtVettore_Validate();
    bool txtCosto_Validate();
    void cmdValore_Click();
    void abilitaOK(const QString &testo);
    void cmdOK_Click();
    // The carrier's name from the supplier table; empty when there is none.
    QString nomeVettore(qint64 codice);

    const ContestoLibreria &m_contesto;
    ValoriTestata m_valori;
    bool m_daRicerca = false;
    ControlloCampi *m_controlli = nullptr;

    QGroupBox *Frame1;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    QComboBox *cmbConsegna;
    QLineEdit *txtTarga;
    QLineEdit *txtAutista;
    QLineEdit *txtCosto;
    QLineEdit *txtFilialeDest;
    QLineEdit *txtCorrispondente;
    QPlainTextEdit *txtNote;
    QRadioButton *optDistribuzione;
    QRadioButton *optTrazione;
    QPushButton *cmdValore;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
};

} // namespace borderaux
