#pragma once

#include "IStampe.h"
#include "ui/Libreria.h"

namespace stampe {

class LibreriaStampe;

// The tariff-print library's public class: Tipo and Filiale choose what the
// dialog prints, Avvia opens it (one instance; a second call brings it to the
// front). Released, it leaves the dialog open; it never ends by itself.
class cTariffa : public ClasseLibreria, public IStampe
{
    Q_OBJECT
public:
    explicit cTariffa(QObject *parent = nullptr);

    int Tipo() const override;
    void setTipo(int tipo) override;
    QString Filiale() const override;
    void setFiliale(const QString &filiale) override;
    void Avvia() override;

private:
    LibreriaStampe &m_libreria;
};

} // namespace stampe
