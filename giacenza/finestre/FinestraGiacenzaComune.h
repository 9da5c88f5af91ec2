#pragma once

#include "ContestoLibreria.h"
#include "db/FonteConnessioni.h"
#include "ui/CampiFinestra.h"
#include "ui/FinestraConUscita.h"
#include "ui/Messaggi.h"

class AdvancedBar;
class CampoData;
class Libreria;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace giacenza {

// What the held-goods library's entry windows share: a modeless window of the
// library (its connections, its message title) whose end is Uscita, emitted
// once whichever way it closes; the controls of the held note and its record;
// the goods-nature list's F11, the holding branch's F12 lookup and the storage
// days of the record shown.
class FinestraGiacenzaComune : public FinestraConUscita
{
    Q_OBJECT
public:
    // An activation: the window on top. A window that does more on it says so.
    virtual void Attiva();

    // Adds the box's text to the shared goods-nature list and reloads it.
    void aggiungiNaturaMerce(QComboBox *box);
    // "Ricerca Filiale": the branch chosen into `codice` and its name into `descrizione`.
    void cercaFiliale(QLineEdit *codice, AdvancedBar *descrizione);
    // The held-goods date left: not a date gives its message (the focus kept
    // there when `trattieni`); a date shows the storage days.
    bool controllaDataGiacenza(CampoData *data, const QLabel *buonFine, AdvancedBar *giorni, bool trattieni);
    // The storage days from the held-goods date to the release date shown, or to today.
    static void mostraGiorniSosta(const CampoData *data, const QLabel *buonFine, AdvancedBar *giorni);

protected:
    FinestraGiacenzaComune(Libreria &libreria, const QString &nome, QWidget *parent);

    // Lays the window `f` out from its tables (F::riquadri(), F::campi(), which
    // let this class read them), with the fixed freight-terms list and nothing chosen.
    template<class F> void costruisci(F &f)
    {
        auto *controlli = new ControlloCampi(this);
        controlli->escSenzaControllo();
        auto *colonna = new QVBoxLayout(this);
        colonna->setContentsMargins(4, 4, 4, 4);
        colonna->setSpacing(4);
        CampiFinestra::costruisci(f, F::riquadri(), F::campi(), *colonna, *controlli, this);
        cmbPorto->addItems(
            {QStringLiteral("1 - FRANCO"), QStringLiteral("2 - ASSEGNATO"), QStringLiteral("3 - SERVIZIO")});
        cmbPorto->setCurrentIndex(-1);
    }

    Messaggi::Risposta avvisa(const QString &testo, Messaggi::Icona icona, const QString &titolo = {},
                              Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);

    ContestoLibreria &m_contesto;
    FonteConnessioni m_fonte;

    // The held note and its record, as each window's table of fields lays them out.
    QGroupBox *Frame2;
    QLineEdit *txtFilSped;
    AdvancedBar *barFilSped;
    QLineEdit *txtDestinatario;
    QLineEdit *txtIndDestinatario;
    QLineEdit *txtCapDestinatario;
    QLineEdit *txtLocalitaDest;
    QLineEdit *txtProvDest;
    QLineEdit *txtRiconsegna;
    QLineEdit *txtVettore;
    AdvancedBar *barVettore;
    QLineEdit *txtLinea;
    AdvancedBar *barLineaCli;
    QComboBox *cmbNaturaMerce;
    QLineEdit *txtRifMitt;
    QLineEdit *txtDataRifMitt;
    QComboBox *cmbPorto;
    QLineEdit *txtPesoKg;
    QLineEdit *txtColli;
    QLineEdit *txtVolume;
    QLineEdit *txtValMerce;
    QLineEdit *txtContrassegno;
    QLineEdit *txtAnticipo;
    QLineEdit *txtNoteLdv;
    QLineEdit *txtFilialeGia;
    AdvancedBar *barFilialeGia;
    QLabel *lblNrGia;
    CampoData *txtDataGia;
    AdvancedBar *barGiorniSosta;
    QLabel *lblDataAvviso;
    QLabel *lblDataBuonFine;
    QLabel *lblFattura;
    QLineEdit *txtDataFatt;
    QLineEdit *txtImponibile;
    QLineEdit *txtCodFatt;

};

} // namespace giacenza
