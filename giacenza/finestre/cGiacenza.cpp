/*
 * Opens the library's windows for outside callers. Each opening hands mostraFinestra a factory and
 * the window's Uscita signal, then calls Attiva() on the window it gets back. The factory runs
 * apri(), so the opening reads are done before the first activation.
 */
#include "cGiacenza.h"

#include "frmGestGia.h"
#include "frmGiacenza.h"
#include "frmRiconsegna.h"

namespace giacenza {

cGiacenza::cGiacenza(QObject *parent) : ClasseLibreria(libreriaGiacenza(), AlRilascio::ChiudiFinestre, parent) {}

cGiacenza::~cGiacenza() = default;

frmGiacenza *cGiacenza::apriGiacenza()
{
    Libreria &l = libreria();
    return mostraFinestra<frmGiacenza>(
        [&l] {
            auto finestra = std::make_unique<frmGiacenza>(l);
            // The unique_ptr still owns the window here, so a read that throws destroys it;
            // release() hands over only a window that is ready.
            finestra->apri();
            return finestra.release();
        },
        &frmGiacenza::Uscita);
}

void cGiacenza::NuovaGiacenza()
{
    apriGiacenza()->Attiva();
}

void cGiacenza::NuovaGiacenzaEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                                 const QString &strCliente)
{
    frmGiacenza *f = apriGiacenza();
    // These values must be in place before Attiva(), which uses them to look up the delivery note.
    f->NLettVett = strLdv;
    f->DataLdv = strDataLdv;
    f->Filiale = strFiliale;
    f->CodiceCliente = strCliente;
    f->Attiva();
}

void cGiacenza::setTipoReso(int tipo)
{
    // Any value other than ResoMittente selects redelivery to the recipient.
    libreriaGiacenza().DescrizioneReso = tipo == ResoMittente ? QStringLiteral("Reso a Mittente")
                                                              : QStringLiteral("Riconsegna a Destinatario");
}

void cGiacenza::MostraRiconsegna()
{
    mostraFinestra<frmRiconsegna>(
        [] {
            auto finestra = std::make_unique<frmRiconsegna>(libreriaGiacenza());
            finestra->apri();
            return finestra.release();
        },
        &frmRiconsegna::Uscita)
        ->Attiva();
}

void cGiacenza::ConsultaGiacenza()
{
    Libreria &l = libreria();
    mostraFinestra<frmGestGia>(
        [&l] {
            auto finestra = std::make_unique<frmGestGia>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmGestGia::Uscita)
        ->Attiva();
}

QVariant cGiacenza::Esegui(const QString &, const QVariant &)
{
    return {};
}

} // namespace giacenza
