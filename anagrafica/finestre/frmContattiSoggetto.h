#pragma once

#include "ArchivioSoggetti.h"
#include "ui/Libreria.h"

#include <QWidget>

class ModelloRecordset;
class QPushButton;
class QTableView;

namespace anagrafica {

// The contact window design: the contact rows of one party in an editable
// grid ("&Inserisci" writes a row for the party at once, a changed row is
// written when the grid leaves it, "&Elimina" deletes the current row). Each
// kind of party is a subclass giving its table and the heading of the party
// column (frmContattiClienti).
class frmContattiSoggetto : public QWidget
{
    Q_OBJECT
public:
    frmContattiSoggetto(Libreria &libreria, const Soggetto &soggetto, const QString &nome,
                        const QString &intestazioneSoggetto, QWidget *parent = nullptr);
    ~frmContattiSoggetto() override;

    // The party whose contacts the window shows and to which new rows belong:
    // its rows are read (again).
    void impostaSoggetto(qint64 codice);
    qint64 soggetto() const { return m_codice; }

    // Shows the library's contact window F for party `codice`, its rows read
    // (again, when it is open) before it shows.
    template<class F> static void mostra(Libreria &libreria, qint64 codice)
    {
        bool nuova = false;
        F *f = libreria.apri<F>(
            [&libreria, codice] {
                auto nuovaFinestra = std::make_unique<F>(libreria);
                nuovaFinestra->impostaSoggetto(codice);
                return nuovaFinestra.release();
            },
            &nuova);
        if (!nuova)
            f->impostaSoggetto(codice);
    }

    static inline const QString Titolo = QStringLiteral("Anagrafica");

protected:
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    void cmdInserisci_Click();
    void cmdElimina_Click();

    ArchivioSoggetti m_archivio;
    ModelloRecordset *m_modello;
    QTableView *GrigliaDati;
    QPushButton *cmdInserisci;
    QPushButton *cmdElimina;
    QPushButton *cmdChiudi;
    qint64 m_codice = 0;
};

} // namespace anagrafica
