#pragma once

#include "IModuliStampa.h"
#include "IstruzioneStampa.h"

#include <QObject>
#include <QString>

class Errore;
class Recordset;
class TabellaLavoro;

namespace stampe {

// The report-document library's public class: one object serves one print.
// Stampa prints (or shows) the document chosen by QualeStampa before it
// returns, answers whether it did, and reports every failure in its own
// message box, titled "Moduli stampa" (a failure a report of the same series
// of prints has shown already is not shown again); it never passes an error
// to the caller.
//
// A job goes to the printer named by Stampante when one of that name is
// installed, else to the system default; the system default is never changed.
class cModuliStampa : public QObject, public IModuliStampa
{
    Q_OBJECT
public:
    static inline const QString Titolo = QStringLiteral("Moduli stampa");

    explicit cModuliStampa(QObject *parent = nullptr);

    int QualeStampa() const override { return m_qualeStampa; }
    void setQualeStampa(int codice) override { m_qualeStampa = codice; }
    QString ConnessioneDatabase() const override { return m_connessione; }
    void setConnessioneDatabase(const QString &stringa) override { m_connessione = stringa; }
    bool Anteprima() const override { return m_anteprima; }
    void setAnteprima(bool anteprima) override { m_anteprima = anteprima; }
    QString PercorsoLogo() const override { return m_percorsoLogo; }
    void setPercorsoLogo(const QString &percorso) override { m_percorsoLogo = percorso; }
    QString PercorsoIni() const override { return m_percorsoIni; }
    void setPercorsoIni(const QString &percorso) override { m_percorsoIni = percorso; }
    // "(Predefinita)", in any case, is kept as an empty text: the default printer.
    QString Stampante() const override { return m_stampante; }
    void setStampante(const QString &stampante) override;
    RichiestaStampa Parametri() const override { return m_parametri; }
    void setParametri(const RichiestaStampa &parametri) override { m_parametri = parametri; }
    bool EsitoStampa() const override { return m_esito; }

    bool Stampa(const QString &strIdDocumento = QString(), bool blnIntestazione = false) override;

    // The travel sheet and the parcel labels (every note of the work table in
    // key order, each its own label numbers); called directly they raise their errors.
    void StampaCaricoIntero(const QString &strIdDoc, bool blnRistampa = false) override;
    void StampaSegnacollo() override;

    // The remittance list's master and detail statements, from the code-8
    // request held in Parametri; error 13 for another request.
    TestataEDettaglio ShapeRimessaContr() const;

private:
    // The notes (or pickups) waiting in a work table as the note documents read
    // them; error 515 when there are none.
    Recordset noteDaStampare(const TabellaLavoro &tabella) const;
    void StampaLettereVettura();
    // The held-goods notice (code 5) or release order (code 6) of the record "number_year".
    void StampaGiacenza(const QString &strIdDocumento);
    void StampaRimessa();
    void StampaRitiri();
    // Code 7: the invoice from the caller's template and dataset query.
    void StampaFattura();
    // The request handed over, when it is of kind R; error 13 otherwise.
    template<class R> const R &richiesta() const;
    // The copies a settings-file key asks for.
    int numeroCopie(const QString &sezione, const QString &chiave) const;
    QString stampanteDelDocumento() const;
    // This print as the error log names it.
    QString dove() const;

    int m_qualeStampa = 0;
    QString m_connessione;
    bool m_anteprima = false;
    QString m_percorsoLogo;
    QString m_percorsoIni;
    QString m_stampante;
    RichiestaStampa m_parametri;
    bool m_esito = false;
};

} // namespace stampe
