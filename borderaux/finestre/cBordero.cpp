/*
 * Opens the library's editor and confirmation windows through mostraFinestra, giving it a factory
 * and the window's Uscita signal. The new-bordereau and change entries share one path and differ
 * only in the start value.
 */
#include "cBordero.h"


namespace borderaux {

cBordero::cBordero(QObject *parent) : ClasseLibreria(libreriaBordero(), AlRilascio::LasciaFinestre, parent) {}

cBordero::~cBordero() = default;

void cBordero::apriEditor(frmBorderaux::Avvio avvio)
{
    mostraFinestra<frmBorderaux>(
        [avvio] {
            // The unique_ptr frees the window if apri() throws; release() hands it over only once
            // it has opened.
            auto finestra = std::make_unique<frmBorderaux>(libreriaBordero(), avvio);
            finestra->apri();
            return finestra.release();
        },
        &frmBorderaux::Uscita);
}

void cBordero::MostraBordero()
{
    apriEditor(frmBorderaux::Avvio::Nuovo);
}

void cBordero::ModificaBordero()
{
    apriEditor(frmBorderaux::Avvio::Modifica);
}

void cBordero::ConfermaBorderò()
{
    mostraFinestra<frmConfermaBorde>(
        [] {
            auto finestra = std::make_unique<frmConfermaBorde>(libreriaBordero());
            finestra->apri();
            return finestra.release();
        },
        &frmConfermaBorde::Uscita);
}

// No commands are handled: both arguments are ignored and the result is an invalid QVariant.
QVariant cBordero::Esegui(const QString &, const QVariant &)
{
    return {};
}

} // namespace borderaux
