/*
 * Copies records into a tree or table widget, using each column header as the name of the field to
 * read. Both widget kinds are wrapped in an AdattatoreLista, so the single loop in riempi serves
 * all the public functions.
 */
#include "ui/ListeRecordset.h"

#include "Errore.h"
#include "ui/AdattatoreLista.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/TestoCampo.h"

namespace ListeRecordset {
namespace {

void riempi(AdattatoreLista lista, Recordset &rs, long massimoRighe)
{
    const int colonne = lista.colonne();
    // Tested before the empty check, so a list without columns raises nothing even on an empty
    // recordset.
    if (colonne == 0)
        return;
    if (rs.vuoto())
        throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("Recordset"),
                     QStringLiteral("Nessun record corrente."));
    long contate = 0;
    for (rs.primo(); !rs.eof(); rs.successivo()) {
        ++contate;
        QStringList testi;
        for (int c = 0; c < colonne; ++c)
            testi.append(TestoCampo(rs.campo(lista.intestazione(c))));
        lista.aggiungiRiga(testi);
        // Equality never holds for 0 or below, as the count is already 1 here; a cap of 2 stops
        // after the second row.
        if (contate == massimoRighe)
            break;
    }
}

} // namespace

void RiempiListaDaCampi(QTreeWidget *lista, Recordset &rs, long massimoRighe)
{
    riempi(AdattatoreLista(lista), rs, massimoRighe);
}

void RiempiListaDaCampi(QTableWidget *lista, Recordset &rs, long massimoRighe)
{
    riempi(AdattatoreLista(lista), rs, massimoRighe);
}

void RiempiEAdattaLista(Recordset &rs, QTreeWidget *lista)
{
    RiempiListaDaCampi(lista, rs, 0);
    ModuloPrincipale::AdattaColonneLista(lista, true);
}

void RiempiEAdattaLista(Recordset &rs, QTableWidget *lista)
{
    RiempiListaDaCampi(lista, rs, 0);
    ModuloPrincipale::AdattaColonneLista(lista, true);
}

} // namespace ListeRecordset
