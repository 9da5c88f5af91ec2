#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Errore;

namespace stampe {

// The report-document library's public class: one object serves one print.
// The caller sets the properties, calls Stampa once and releases the object.
// Stampa prints (or shows) the document chosen by QualeStampa before it
// returns and reports every failure in its own message box, titled
// "Moduli stampa" (a failure a report of the same series of prints has
// shown already is not shown again); it never passes an error to the caller.
//
// A job goes to the printer named by Stampante when one of that name is
// installed, else to the system default; the system default is never changed.
class cModuliStampa : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int QualeStampa READ QualeStampa WRITE setQualeStampa)
    Q_PROPERTY(QString ConnessioneDatabase READ ConnessioneDatabase WRITE setConnessioneDatabase)
    Q_PROPERTY(bool Anteprima READ Anteprima WRITE setAnteprima)
    Q_PROPERTY(QString PercorsoLogo READ PercorsoLogo WRITE setPercorsoLogo)
    Q_PROPERTY(QString PercorsoIni READ PercorsoIni WRITE setPercorsoIni)
    Q_PROPERTY(QString Stampante READ Stampante WRITE setStampante)
    Q_PROPERTY(QVariant Parametri READ Parametri WRITE setParametri)
    Q_PROPERTY(bool EsitoStampa READ EsitoStampa)

public:
    // The print codes.
    enum Stampe {
        LDV = 1,
        Bordero = 2,
        FoglioViaggio = 3,
        RistampaFoglioViaggio = 4,
        AvvisoGiacenza = 5,
        BuonFineGiacenza = 6,
        fattura = 7,
        RimessaContrassegni = 8,
        Ritiri = 9,
        EtichettaTrasp = 10,
        MaxStampa = EtichettaTrasp,
    };
    Q_ENUM(Stampe)

    static inline const QString Titolo = QStringLiteral("Moduli stampa");

    explicit cModuliStampa(QObject *parent = nullptr);

    int QualeStampa() const { return m_qualeStampa; }
    void setQualeStampa(int codice) { m_qualeStampa = codice; }
    QString ConnessioneDatabase() const { return m_connessione; }
    void setConnessioneDatabase(const QString &stringa) { m_connessione = stringa; }
    bool Anteprima() const { return m_anteprima; }
    void setAnteprima(bool anteprima) { m_anteprima = anteprima; }
    QString PercorsoLogo() const { return m_percorsoLogo; }
    void setPercorsoLogo(const QString &percorso) { m_percorsoLogo = percorso; }
    QString PercorsoIni() const { return m_percorsoIni; }
    void setPercorsoIni(const QString &percorso) { m_percorsoIni = percorso; }
    // "(Predefinita)", in any case, is kept as an empty text: the default printer.
    QString Stampante() const { return m_stampante; }
    void setStampante(const QString &stampante);
    // Normally a list of texts, whose slots each print code reads by index.
    QVariant Parametri() const { return m_parametri; }
    void setParametri(const QVariant &parametri) { m_parametri = parametri; }
    // Whether the last Stampa printed or showed its document. Callers that
    // keep work for a failed print read it; Stampa itself reports nothing.
    bool EsitoStampa() const { return m_esito; }

    // Prints by QualeStampa. `strIdDocumento` names the document for the codes
    // that need one; `blnIntestazione` is handed to the travel sheet only.
    Q_INVOKABLE void Stampa(const QString &strIdDocumento = QString(), bool blnIntestazione = false);

    // The travel sheet and the parcel labels (every note of the work table in
    // key order, each its own label numbers); called directly they raise their errors.
    void StampaCaricoIntero(const QString &strIdDoc, bool blnRistampa = false);
    void StampaSegnacollo();

private:
    void StampaLettereVettura();
    QString parametro(int indice) const;
    int numeroCopie() const;
    QString stampanteDelDocumento() const;

    int m_qualeStampa = 0;
    QString m_connessione;
    bool m_anteprima = false;
    QString m_percorsoLogo;
    QString m_percorsoIni;
    QString m_stampante;
    QVariant m_parametri;
    bool m_esito = false;
};

} // namespace stampe
