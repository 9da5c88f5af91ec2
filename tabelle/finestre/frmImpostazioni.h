#pragma once

#include "ImpostazioniStampa.h"

#include <QWidget>
#include <vector>

class Libreria;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tabelle {

// One field of a print-settings window and where it is kept: a column of the
// settings row or a key of the settings file.
struct CampoStampa {
    enum class Genere {
        Testo,      // as typed
        Stampante,  // as typed, or chosen with "Seleziona Stampante" (`pulsante`)
        Spunta,     // 1 ticked, 0 not
        Centimetri, // a size of the form, stored as a number
    };
    const char *nome;
    QString didascalia;
    int riquadro;
    Genere genere = Genere::Testo;
    QString colonna = {};
    ImpostazioniStampa::ChiaveIni chiave = {};
    int limite = 0;
    const char *pulsante = nullptr;
};

struct RiquadroStampa {
    const char *nome;
    QString titolo;
    int scheda;  // the tab it stands on; -1 on a window without tabs
};

// What one print-settings window is.
struct DescrizioneStampa {
    const char *nome;
    QString titolo;
    QStringList schede;
    std::vector<RiquadroStampa> riquadri;
    std::vector<CampoStampa> campi;
    int riquadroCarattere = -1;  // the frame of the pre-printed note's font, when the window has it

    static const DescrizioneStampa &Ldv();
    static const DescrizioneStampa &Bordero();
    static const DescrizioneStampa &FoglioViaggio();
    static const DescrizioneStampa &Fattura();
};

// A print-settings window: loads its columns of the settings row and its keys
// of the settings file when it opens and writes both back when it closes,
// whichever way ("&Esci" or its own close box): exactly its own columns, so a
// counter moved on by another workstation meanwhile stays as it is. A size of
// the form that is not a number keeps the window open with a message naming
// the field; any other failure to write is reported and the window closes.
// Its end raises Uscita.
class frmImpostazioni : public QWidget
{
    Q_OBJECT
public:
    frmImpostazioni(Libreria &libreria, const DescrizioneStampa &descrizione, QWidget *parent = nullptr);
    ~frmImpostazioni() override;

    // The opening's reads: the row's columns and the file's keys.
    void apri();

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *campo(const CampoStampa &c) const;
    void scegliStampante(QLineEdit *casella);
    void cmdCambia_Click();
    void mostraCarattere();
    // Writes the row and the file; false when a value keeps the window open.
    bool salva();

    Libreria &m_libreria;
    const DescrizioneStampa &m_descrizione;
    std::vector<QWidget *> m_campi;  // one per field of the description
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *txtCarattere = nullptr;
    QPushButton *cmdCambia = nullptr;
    QPushButton *cmdEsci;
    ImpostazioniStampa::Carattere m_carattere;
};

} // namespace tabelle
