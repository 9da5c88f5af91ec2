/*
 * Looks up a column's width in one fixed table whose keys are upper case, with 0 standing for a
 * name the table does not hold.
 */
#include "ldv/LarghezzeLdv.h"

namespace spedizioni {

namespace LarghezzeLdv {

const QHash<QString, int> &colonne()
{
    // Built at the first call and shared by the later ones, so the reference returned stays valid
    // between calls and costs no copy.
    static const QHash<QString, int> larghezze = {
        {QStringLiteral("LEFILI"), 2},  {QStringLiteral("LESIGL"), 50}, {QStringLiteral("LEDEST"), 80},
        {QStringLiteral("LEINDD"), 80}, {QStringLiteral("LECAPD"), 10}, {QStringLiteral("LELOCD"), 60},
        {QStringLiteral("LEPROD"), 5},  {QStringLiteral("LEDFIS"), 20}, {QStringLiteral("LEREGI"), 6},
        {QStringLiteral("LELIN1"), 6},  {QStringLiteral("LELIN2"), 6},  {QStringLiteral("LENATU"), 60},
        {QStringLiteral("LERIFE"), 40}, {QStringLiteral("LECMPE"), 2},  {QStringLiteral("LEDESO"), 80},
        {QStringLiteral("LEINDO"), 80}, {QStringLiteral("LECAPO"), 10}, {QStringLiteral("LELOCO"), 60},
        {QStringLiteral("LEPROC"), 5},  {QStringLiteral("LEFISC"), 20}, {QStringLiteral("LENOTE"), 500},
        {QStringLiteral("LECDS1"), 3},  {QStringLiteral("LEFLBC"), 5},  {QStringLiteral("LEFLPP"), 5},
        {QStringLiteral("LEFLIC"), 2},  {QStringLiteral("LEFLIA"), 2},  {QStringLiteral("LEFLIP"), 2},
        {QStringLiteral("LEBAN"), 60},  {QStringLiteral("LENRAS"), 30}, {QStringLiteral("LEPIAZ"), 60},
        {QStringLiteral("LETPIN"), 2},  {QStringLiteral("LEFINC"), 2},  {QStringLiteral("LERICO"), 1},
        {QStringLiteral("LECDS2"), 3},  {QStringLiteral("LEHHMM"), 5},  {QStringLiteral("LESTAT"), 2},
    };
    return larghezze;
}

int larghezza(const QString &colonna)
{
    // The keys are upper case and QHash compares exactly, so the name is folded first: "lecapd"
    // finds LECAPD and gives 10. Without the folding it would give 0, the same answer as for a
    // column that is not listed.
    return colonne().value(colonna.toUpper(), 0);
}

} // namespace LarghezzeLdv

} // namespace spedizioni
