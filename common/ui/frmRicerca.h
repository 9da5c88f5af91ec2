#pragma once

#include "db/Recordset.h"
#include "ui/SearchDataProvider.h"

#include <QDialog>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// What differs between the libraries that carry the search dialog.
struct OpzioniRicerca {
    QString titoloApplicazione = QStringLiteral("Spedizioni");  // title of its message boxes
    QString captionAnnulla = QStringLiteral("Annulla &Ricerca");
    bool inPrimoPiano = true;  // stays above other windows while active
    // Tables library: the result is read as the chosen row's identifier (IdRecordTesto), and
    // a code or VAT search that finds nothing says so.
    bool idRecordTesto = false;

    // Shipments library.
    static OpzioniRicerca Spedizioni() { return {}; }
    // Full-loads, held-goods and collections libraries (on top) or invoicing,
    // bordereau and tariff-print libraries (not on top).
    static OpzioniRicerca Libreria(const QString &titolo, bool inPrimoPiano)
    {
        return {titolo, QStringLiteral("Annulla"), inPrimoPiano, false};
    }
    // Tables library.
    static OpzioniRicerca Tabelle(const QString &titolo) { return {titolo, QStringLiteral("Annulla"), false, true}; }
    // Master-data library (its party search, on top).
    static OpzioniRicerca Anagrafica() { return {QStringLiteral("Anagrafica"), QStringLiteral("Annulla"), true, false}; }
};

// Search dialog for a client, supplier (carrier) or consignee: by code, company
// name, VAT number, locality or province. Code and VAT searches return their
// result at once; the others list the rows for the clerk to choose from.
//
// Set Clienti_Fornitori, NomeTabella and PercorsoDatabase, show it through
// Dialoghi::esegui, then read IdRecord (and NonTrovataOccorrenza).
class frmRicerca : public QDialog
{
    Q_OBJECT
public:
    explicit frmRicerca(OpzioniRicerca opzioni = {}, QWidget *parent = nullptr);
    ~frmRicerca() override;

    int Clienti_Fornitori() const { return m_tipo; }
    void setClienti_Fornitori(int tipo) { m_tipo = tipo; }
    QString NomeTabella() const { return m_tabella; }
    void setNomeTabella(const QString &tabella) { m_tabella = tabella; }
    QString PercorsoDatabase() const { return m_percorsoDatabase; }
    void setPercorsoDatabase(const QString &percorso) { m_percorsoDatabase = percorso; }

    // The result positioned on the chosen record; nullptr after cancel or when
    // the dialog closed without a choice. Code and VAT searches hand back the
    // whole result as it is (possibly empty).
    std::shared_ptr<Recordset> IdRecord() const { return m_idRecord; }
    // Tables library: the first column of the chosen record (the row identifier
    // idclien, IdForni), "" when there is none.
    QString IdRecordTesto() const;
    bool NonTrovataOccorrenza() const { return m_nonTrovata; }

    const OpzioniRicerca &opzioni() const { return m_opzioni; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void costruisci();
    void carica();
    void sceltaCampo(int campo, int modo, bool tipoAttivo);
    void avviaRicerca();
    bool controllaTesto();
    void erroreTesto(const QString &messaggio, QList<QLabel *> segni, bool svuota);
    void riempiLista();
    void scegli(QListWidgetItem *voce);
    void coloraLista(bool attiva);

    OpzioniRicerca m_opzioni;
    int m_tipo = 0;
    QString m_tabella;
    QString m_percorsoDatabase;

    std::optional<SearchDataProvider> m_provider;
    std::shared_ptr<Recordset> m_risultato;
    std::shared_ptr<Recordset> m_idRecord;
    bool m_nonTrovata = false;
    bool m_listaMostrata = false;

    QLabel *Label1;
    QLineEdit *txtCerca;
    QGroupBox *fraSelezione;
    QRadioButton *optCodice, *optRagSoc, *optIva, *optLocalita, *optProvincia;
    QGroupBox *fraTipoStringa;
    QRadioButton *optIniziale, *optInterna;
    QListWidget *lstCerca;
    QPushButton *cmdRicerca, *cmdAnnulla;
    QLabel *Image2, *Image3, *Image4;
};
