/*
 * Keeps one table that pairs each menu form's name with the functions that describe and create it,
 * built on the first call of elenco and searched by cerca.
 */
#include "MenuForms.h"

#include "frmMenuAnagrafica.h"
#include "frmMenuBordero.h"
#include "frmMenuCarichi.h"
#include "frmMenuFatturazione.h"
#include "frmMenuGiacenza.h"
#include "frmMenuIncassi.h"
#include "frmMenuSpedizioni.h"
#include "frmMenuStampeTariffe.h"
#include "frmMenuTabelle.h"

namespace redizovov {

namespace {
template<class F> MenuForms::Voce voce()
{
    // Only the name is read now; modello asks F for its description at each call, and each crea
    // makes a new form.
    return {F::modello().nome, &F::modello, [](mdiMenu &principale) -> frmMenu * { return new F(principale); }};
}
} // namespace

const QList<MenuForms::Voce> &MenuForms::elenco()
{
    static const QList<Voce> forms{
        voce<frmMenuAnagrafica>(),   voce<frmMenuTabelle>(), voce<frmMenuSpedizioni>(),
        voce<frmMenuFatturazione>(), voce<frmMenuStampeTariffe>(), voce<frmMenuBordero>(),
        voce<frmMenuGiacenza>(),     voce<frmMenuIncassi>(), voce<frmMenuCarichi>(),
    };
    return forms;
}

const MenuForms::Voce *MenuForms::cerca(const QString &nome)
{
    // The result points into the static list, so it stays valid and the caller must not delete it.
    for (const Voce &v : elenco())
        if (v.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

} // namespace redizovov
