#pragma once

#include "IGiacenza.h"
#include "IIncassi.h"
#include "ISpedizioni.h"

#include "db/Recordset.h"
#include "ui/FinestraConUscita.h"

#include <QString>
#include <memory>
#include <optional>

class CampoData;
class ModelloRecordset;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace borderaux {

class LibreriaBordero;

// "Conferma Borderau": the notes of one bordereau, found by branch, number and
// date (view vbordero), handed one at a time to the held-goods, collections or
// shipments library. While that library's window is open this one is hidden;
// the library's end searches again and shows it. Announces its closing with Uscita.
class frmConfermaBorde : public FinestraConUscita
{
    Q_OBJECT
public:
    static inline const QString TitoloApplicazione = QStringLiteral("Borderaux");
    static inline const QString TestoNessunImporto =
        QStringLiteral("La lettera di vettura selezionata non ha importi da incassare.");

    explicit frmConfermaBorde(LibreriaBordero &libreria, QWidget *parent = nullptr);
    ~frmConfermaBorde() override;

    // The opening: today's date, the grid's columns and no rows.
    void apri();

private:
    void cmdRicerca_Click();
    bool txtDataBorde_Valida();
    void mostra(Recordset note);
    void cerca(const QString &filiale, qint64 numero, const QDate &data);
    // The marked row's note: number, date, branch, client (cells 0, 2, 1, 10); none without a mark.
    struct NotaScelta {
        QString numero, data, filiale, cliente;
    };
    std::optional<NotaScelta> notaScelta();
    void cmdGiacenza_Click();
    void cmdIncasso_Click();
    void cmdSelezione_Click();
    // The end of a library's window: the object released, the search run again, the window shown.
    void fineLibreria();
    template<class I> std::unique_ptr<I> crea(const QString &identificativo);

    LibreriaBordero &m_libreria;
    std::optional<int> m_rigaSegnata;
    std::unique_ptr<IGiacenza> Gia;
    std::unique_ptr<IIncassi> Incass;
    std::unique_ptr<ISpedizioni> Sped;

    QLineEdit *txtFiliale;
    QLineEdit *txtNBorde;
    CampoData *txtDataBorde;
    QPushButton *cmdRicerca;
    QLabel *lblBordero;
    QTableView *Griglia;
    ModelloRecordset *m_modello;
    QPushButton *cmdSelezione;
    QPushButton *cmdGiacenza;
    QPushButton *cmdIncasso;
    QPushButton *cmdExit;
};

} // namespace borderaux
