/*
 * Keeps the kind and the branch in the shared library context, not in the object, so a value set
 * through one cTariffa is read by the others and by the dialog that Avvia opens.
 */
#include "cTariffa.h"

#include "LibreriaStampe.h"
#include "frmTariffeClienti.h"

namespace stampe {

cTariffa::cTariffa(QObject *parent)
    : ClasseLibreria(libreriaStampe(), AlRilascio::LasciaFinestre, parent), m_libreria(libreriaStampe())
{
}

int cTariffa::Tipo() const
{
    // A kind not yet set reads as FORNITORE_F.
    return m_libreria.tipo == QStringLiteral("C") ? CLIENTE_C : FORNITORE_F;
}

void cTariffa::setTipo(int tipo)
{
    m_libreria.tipo = tipo == CLIENTE_C ? QStringLiteral("C") : QStringLiteral("F");
}

QString cTariffa::Filiale() const
{
    return m_libreria.filiale;
}

void cTariffa::setFiliale(const QString &filiale)
{
    m_libreria.filiale = filiale;
}

void cTariffa::Avvia()
{
    LibreriaStampe &libreria = m_libreria;
    libreria.apri<frmTariffeClienti>([&libreria] { return new frmTariffeClienti(libreria); });
}

} // namespace stampe
