#include "cBordero.h"

#include "frmBorderaux.h"

namespace borderaux {

cBordero::cBordero(QObject *parent) : ClasseLibreria(libreriaBordero(), AlRilascio::LasciaFinestre, parent) {}

cBordero::~cBordero() = default;

void cBordero::MostraBordero()
{
    mostraFinestra<frmBorderaux>(
        [] {
            auto finestra = std::make_unique<frmBorderaux>(libreriaBordero());
            finestra->apri();
            return finestra.release();
        },
        &frmBorderaux::Uscita);
}

QVariant cBordero::Esegui(const QString &, const QVariant &)
{
    return {};
}

} // namespace borderaux
