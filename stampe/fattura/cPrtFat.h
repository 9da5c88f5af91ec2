#pragma once

#include "IPrtFat.h"
#include "db/Recordset.h"

#include <QObject>

namespace Pagine {
struct Documento;
}

namespace stampe {

// The invoice-page library's public class: the invoice's lines ten to a page
// (footer value 0 says how many lines to print), the header on every page with
// "i di n", the totals on the last; every page is built before any is sent,
// so values that cannot make the whole invoice send nothing and raise error 5.
// The pages go to the printer whose device name is exactly the one given, else
// to the default printer, in landscape.
class cPrtFat : public QObject, public IPrtFat
{
    Q_OBJECT
public:
    explicit cPrtFat(QObject *parent = nullptr);

    void AvviaStampa() override;
    void DatiDaStampare(const Recordset &righe) override { m_righe = righe; }
    void setNomeDispositivoStampa(const QString &nome) override { m_stampante = nome; }
    void setLogo(const QString &percorso) override { m_logo = percorso; }
    void setDatiIntestazione(const QVariantList &valori) override { m_intestazione = valori; }
    void setDatiPiePagina(const QVariantList &valori) override { m_piede = valori; }
    void setDescrizioneCampoLibero(const QString &titolo) override { m_titoloCampoLibero = titolo; }
    void setPercorsoFileIni(const QString &percorso) override { m_percorsoIni = percorso; }

    // The pages as AvviaStampa sends them.
    Pagine::Documento pagine() const;

private:
    QString stampante() const;

    Recordset m_righe;
    QString m_stampante;
    QString m_logo;
    QVariantList m_intestazione;
    QVariantList m_piede;
    QString m_titoloCampoLibero;
    QString m_percorsoIni;
};

} // namespace stampe
