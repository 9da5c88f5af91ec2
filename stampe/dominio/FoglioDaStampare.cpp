/*
 * Builds the travel sheet's SELECT from one fixed list of column names, so the statement and a
 * caller of colonne() work from the same names in the same order.
 */
#include "FoglioDaStampare.h"

namespace stampe::FoglioDaStampare {

const QStringList &colonne()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList nomi{
        QStringLiteral("IdBorderau"),   QStringLiteral("Nbord"),        QStringLiteral("DataBord"),
        QStringLiteral("targaMotrice"), QStringLiteral("TargaRimorchio"), QStringLiteral("Autista"),
        QStringLiteral("CassaMobile"),  QStringLiteral("DataImbarco"),  QStringLiteral("LuogoImbarco"),
        QStringLiteral("DataSbarco"),   QStringLiteral("LuogoSbarco"),  QStringLiteral("Vettori"),
        QStringLiteral("LENRLV"),       QStringLiteral("LEANLV"),       QStringLiteral("LECODI"),
        QStringLiteral("RagioneSociale"), QStringLiteral("LEDESO"),     QStringLiteral("LELOCO"),
        QStringLiteral("LEPROC"),       QStringLiteral("LEDEST"),       QStringLiteral("LELOCD"),
        QStringLiteral("LEPROD"),       QStringLiteral("LELIN1"),       QStringLiteral("LECOLL"),
        QStringLiteral("LEPESO"),       QStringLiteral("LEPALL"),       QStringLiteral("TotaleColli"),
        QStringLiteral("TotalePeso"),   QStringLiteral("TotalePallet"),
    };
    return nomi;
}

QString sql()
{
    // Only the text is returned: the caller binds the IdBorderau. The year, LEANLV, sorts before
    // the number, so note 90 of 2023 precedes note 5 of 2024.
    return QStringLiteral("SELECT %1 FROM vfoglio_viaggio3 WHERE IdBorderau = ? ORDER BY LEANLV, LENRLV")
        .arg(colonne().join(QStringLiteral(", ")));
}

} // namespace stampe::FoglioDaStampare
